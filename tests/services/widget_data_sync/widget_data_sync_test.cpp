/*
 * Checks how the home page's figures reach the widget store. The net change and the date range are
 * worked out from values alone; the remaining tests write for a signed-in user. syncWithData
 * stores the figures it is given at once and the wallet rows after a delay, and syncFromQuery
 * reads from the backend before it writes. The clock and the sync instance are shared by the whole
 * process, so the tests put them back when they end.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "kivo/internationalization/ff_localizations.h"
#include "backend_http.h"
#include "demo_backend_fixture.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store.h"
#include "services/widget_data_sync/widget_data_sync.h"
#include "services/widget_wallets/widget_wallet_sets.h"

namespace {

// The two ends of a move are left out unless given, so income and expense rows carry neither.
InputViewRow row(const char* type, double amount, qint64 wallet, std::optional<qint64> from = {},
                 std::optional<qint64> to = {}) {
    QJsonObject o{{"category_type", type}, {"amount", amount}, {"wallet_id", wallet}};
    if (from) o.insert("source_wallet_id", *from);
    if (to) o.insert("destination_wallet_id", *to);
    return InputViewRow(o);
}

}  // namespace

TEST(WidgetDataSyncFigures, NetChangeCountsIncomeExpenseAndMovesOfTheGivenWallets) {
    // The moves are 20 from wallet 1 to wallet 2, and 5 from wallet 3 to wallet 1. The second has
    // wallet_id 2, which is neither of its ends.
    const QList<InputViewRow> rows{row("Income", 100, 1), row("Expense", 30, 1), row("Transfer", 20, 1, 1, 2),
                                   row("Transfer", 5, 2, 3, 1)};
    struct Case {
        QList<qint64> wallets;
        bool allTime;
        double net;
    };
    // Wallet 1 gets 100 - 30 - 20 + 5 = 55, and all time adds the 50 passed in, 105. With wallets
    // 1 and 2 the move of 20 leaves one and enters the other, so it cancels out: 75. Wallet 9 is
    // at neither end of a move and still gets 100 - 30 = 70, so income and expense rows count
    // whatever their wallet_id.
    for (const Case& c : {Case{{1}, false, 100 - 30 - 20 + 5}, Case{{1}, true, 100 - 30 - 20 + 5 + 50},
                          Case{{1, 2}, false, 100 - 30 - 20 + 20 + 5}, Case{{9}, false, 70}}) {
        EXPECT_DOUBLE_EQ(WidgetDataSync::periodNetChange(rows, c.wallets, 50, c.allTime, false, false), c.net)
            << c.wallets.size() << " all time " << c.allTime;
    }
}

TEST(WidgetDataSyncFigures, PeriodRangeFollowsTheHomePeriod) {
    Clock::install(std::make_unique<FixedClock>(QDateTime(QDate(2025, 3, 14), QTime(9, 0))));
    WidgetHomeView view;
    // With no month chosen the clock decides: 14 March 2025 gives 1 to 31 March.
    view.month = std::nullopt;
    view.week = QDateTime(QDate(2025, 3, 10), QTime(0, 0));
    // Another year than the clock's, so the year case can only pass when the view's own year is
    // used.
    view.year = QDateTime(QDate(2024, 1, 1), QTime(0, 0));
    struct Case {
        int period;
        QDate start, end;
        const char* text;
    };
    // Day and custom give the whole month, just like month itself, and differ only in their text.
    // The week runs from its stored Monday to Sunday the 16th, and all time has fixed bounds. An
    // unknown period such as 42 is treated as month.
    for (const Case& c : {Case{3, {2025, 3, 1}, {2025, 3, 31}, "month"}, Case{1, {2025, 3, 1}, {2025, 3, 31}, "day"},
                          Case{2, {2025, 3, 10}, {2025, 3, 16}, "week"}, Case{4, {2024, 1, 1}, {2024, 12, 31}, "year"},
                          Case{5, {2020, 1, 1}, {2030, 1, 1}, "all_time"}, Case{6, {2025, 3, 1}, {2025, 3, 31}, "custom"},
                          Case{42, {2025, 3, 1}, {2025, 3, 31}, "month"}}) {
        view.period = c.period;
        const auto [start, end] = view._periodRange();
        EXPECT_EQ(start.date(), c.start) << c.period;
        EXPECT_EQ(end.date(), c.end) << c.period;
        EXPECT_EQ(view.periodText(), c.text);
    }
    // Taken out again, or the fixed day would stay in place for the tests that run later.
    Clock::install(nullptr);
}

// The summary written for the demo user on a real backend, into this test's own store.
class WidgetDataSyncTest : public DemoBackendTest {
protected:
    void SetUp() override {
        DemoBackendTest::SetUp();
        // A skip or fatal failure in the base ends only the base's SetUp, so it is checked again
        // before the user is needed.
        if (IsSkipped() || HasFatalFailure()) return;
        // The wallet names and period texts are written in the interface language.
        runTask(FFLocalizations::initialize());
        WidgetStore::setGroupId(QStringLiteral("group.summary.test"));
        // The instance outlives a test and doesn't write figures equal to its last ones, so each
        // test has to start it afresh.
        WidgetDataSync::instance().reset();
        wallets = runTask(WidgetWallets::activeWallets(userId));
        // The lines below take the first wallet unchecked.
        ASSERT_FALSE(wallets.isEmpty());
        view.walletIds = {*wallets.first().id()};
        view.walletNames = {wallets.first().name().value_or(QString())};
        view.shownCurrency.code = wallets.first().currencyCode().value_or("USD");
    }
    // The sync is reset before the base takes its backend down.
    void TearDown() override {
        WidgetDataSync::instance().reset();
        Clock::install(nullptr);
        DemoBackendTest::TearDown();
    }
    static WidgetStore& store() { return WidgetStore::instance(); }
    // Takes milliseconds since the epoch, the number lastUpdate then holds as text.
    void at(qint64 ms) { Clock::install(std::make_unique<FixedClock>(QDateTime::fromMSecsSinceEpoch(ms))); }
    // Signed out means stored values, not missing keys: get() gives an optional, and an empty one
    // would equal none of these, not even the empty text.
    void expectSignedOutValues() {
        EXPECT_EQ(store().get(WidgetKeys::authStatus), "logged_out");
        for (const auto& key : {WidgetKeys::income, WidgetKeys::expense, WidgetKeys::balance})
            EXPECT_EQ(store().get(key), 0.0) << key.name;
        EXPECT_EQ(store().get(WidgetKeys::lastUpdate), "0");
        EXPECT_EQ(store().get(WidgetKeys::walletMode), "all");
        EXPECT_EQ(store().get(WidgetKeys::summaryWallets), "");
    }

    QList<WalletViewWithMembersRow> wallets;
    WidgetHomeView view;
};

TEST_F(WidgetDataSyncTest, TheSameFiguresAreWrittenOnceAndTheWalletRowsFollow) {
    at(1'000'000);
    // The arguments are balance, expense and income, in that order: 40 = 100 - 60.
    WidgetDataSync::instance().syncWithData(40, 60, 100, view);
    EXPECT_EQ(store().get(WidgetKeys::income), 100.0);
    EXPECT_EQ(store().get(WidgetKeys::expense), 60.0);
    EXPECT_EQ(store().get(WidgetKeys::balance), 40.0);
    EXPECT_EQ(store().get(WidgetKeys::walletMode), "single");
    EXPECT_EQ(store().get(WidgetKeys::walletNames), view.walletNames.first());
    EXPECT_EQ(store().get(WidgetKeys::walletCount), "1");
    EXPECT_EQ(store().get(WidgetKeys::authStatus), "logged_in");
    EXPECT_EQ(store().get(WidgetKeys::lastUpdate), "1000000");

    at(2'000'000);
    WidgetDataSync::instance().syncWithData(40, 60, 100, view);
    EXPECT_EQ(store().get(WidgetKeys::lastUpdate), "1000000") << "unchanged figures are not written again";
    WidgetDataSync::instance().syncWithData(40, 61, 100, view);
    EXPECT_EQ(store().get(WidgetKeys::lastUpdate), "2000000");

    EXPECT_FALSE(store().get(WidgetKeys::summaryWallets)) << "the wallet rows wait 600 ms";
    ASSERT_TRUE(waitUntil([&] { return store().get(WidgetKeys::summaryWallets).has_value(); }, 5000));
    const QJsonArray rows = QJsonDocument::fromJson(store().get(WidgetKeys::summaryWallets)->toUtf8()).array();
    // A row with the id "all" comes first and the wallets follow it, so even a single wallet makes
    // two rows.
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0]["id"].toString(), "all");
    EXPECT_EQ(rows[1]["id"].toString(), QString::number(*wallets.first().id()));
    EXPECT_EQ(rows[1]["label"].toString(), "single");
    // Pins the number of keys in a row: adding or dropping one has to change this count too.
    EXPECT_EQ(QJsonDocument(rows[0].toObject()).object().keys().size(), 8);
}

TEST_F(WidgetDataSyncTest, SignOutLeavesTheSignedOutValuesEvenWhenAReadWasUnderWay) {
    WidgetDataSync::instance().syncWithData(40, 60, 100, view);
    BackendHttp http(backend);
    // Delays one read of input_view by 1.5 seconds, long enough for the sign-out below to fall in
    // the middle of it.
    http.admin("POST", QStringLiteral("/admin/v1/faults"),
               QJsonObject{{"path", "/rest/v1/input_view"}, {"delay_ms", 1500}, {"times", 1}}, kAdminToken);
    bool done = false;
    // The lambda needs a name: its captures live in the lambda object, which has to outlast the
    // coroutine that uses them after co_await.
    auto query = [&]() -> QCoro::Task<void> {
        co_await WidgetDataSync::instance().syncFromQuery(view);
        done = true;
    };
    startTask(query(), QStringLiteral("[test]"));
    waitUntil([] { return false; }, 200);  // the read is held by the backend
    // The store is cleared while the read is still held, so the late answer finds the signed-out
    // values in place and must not write over them.
    WidgetDataSync::instance().clearWidgetData();
    runTask(client->signOut());
    ASSERT_TRUE(waitUntil([&] { return done; }, 10000));
    // 800 ms outlasts the 600 ms that wallet rows wait.
    waitUntil([] { return false; }, 800);  // no wallet rows arrive late either
    expectSignedOutValues();

    // Figures handed in directly skip the read, so this shows that the signed-in check also guards
    // the write itself.
    WidgetDataSync::instance().syncWithData(1, 2, 3, view);
    EXPECT_EQ(store().get(WidgetKeys::authStatus), "logged_out") << "nobody signed in: nothing to show";
}
