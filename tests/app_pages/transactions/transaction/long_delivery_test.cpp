// A delivery longer than the tab reads at once: it shows the first rows straight away
// and then the whole list, which is the list, the totals and the day headers a read of
// every row at once gives (combined totals in another currency included); a later
// delivery wins over a read still running, and a list of the feed stays on screen until
// the next one is read.
#include <QJsonObject>
#include <QTest>
#include <gtest/gtest.h>

#include "app_pages/transactions/transaction/transaction_widget_state.h"
#include "event_loop.h"
#include "in_memory_input_fixture.h"
#include "local_delivery.h"
#include "rate_table.h"
#include "services/currency/main_currency_service.h"

namespace {

constexpr int kLong = 3 * TransactionWidgetState::kRowsReadAtOnce;

// A feed that never delivers by itself: the test hands the tab its deliveries.
class SilentSource : public InputRemoteSource {
public:
    using InputRemoteSource::InputRemoteSource;
    QCoro::Task<QList<InputViewRow>> queryView(InputViewFilter) override { co_return QList<InputViewRow>{}; }
};

// `count` rows of May 2025, newest first, over two wallets in two currencies, with
// transfers between them; `item` names every row.
QList<InputViewRow> monthOf(int count, const QString& item) {
    QList<QJsonObject> rows;
    for (int i = 0; i < count; ++i) {
        const bool income = i % 9 == 0;
        const bool transfer = i % 13 == 0;
        const qint64 wallet = i % 3 == 0 ? 2 : 1;
        QJsonObject row{{"id", i + 1},
                        {"type", transfer ? "Transfer" : income ? "Income" : "Expense"},
                        {"category_type", income ? "Income" : "Expense"},
                        {"category_title", income ? "Salary" : "Food"},
                        {"item", QStringLiteral("%1 %2").arg(item).arg(i % 7)},
                        {"amount", 1 + (i * 37 % 500) / 10.0},
                        {"date", QDate(2025, 5, 31 - i * 31 / count).toString(Qt::ISODate)},
                        {"wallet_id", wallet},
                        {"wallet_currency_code", wallet == 2 ? "EUR" : "USD"},
                        {"wallet_currency_symbol", wallet == 2 ? "€" : "$"}};
        if (transfer) {
            row.insert("source_wallet_id", wallet);
            row.insert("destination_wallet_id", wallet == 1 ? 2 : 1);
        }
        rows.append(row);
    }
    return asLocalDelivery(rows);
}

class LongDeliveryTest : public InMemoryInputTest {
protected:
    void SetUp() override {
        InMemoryInputTest::SetUp();
        installFreshRates({{"EUR", 0.9}, {"USD", 1.0}});
        MainCurrencyService::install(std::make_unique<MainCurrencyService>());
        CurrencyDataStruct euro;
        euro.code = QStringLiteral("EUR");
        euro.symbol = QStringLiteral("€");
        runTask(MainCurrencyService::instance().setMain(euro));
        // Both wallets at once: totals are combined in euros.
        showMayOfWallet(1);
        FFAppState::instance().setMultipleWalletMode(true);
        FFAppState::instance().setCurrentWalletIdList({1, 2});
        readTransactionsFrom<SilentSource>();
        tab = std::make_unique<TransactionWidgetState>();
        ASSERT_TRUE(waitUntil([&] { return tab->hasList(); }));
    }
    void TearDown() override {
        tab.reset();
        MainCurrencyService::install(nullptr);
        ExchangeRateService::install(nullptr);
        InMemoryInputTest::TearDown();
    }

    // The tab's list against a read of every row at once, as a short delivery is read.
    void expectReadAtOnce(const QList<InputViewRow>& rows) {
        const QList<TransactionListEntry> expected = TransactionListEntry::fromRows(rows);
        const TransactionListRows& shown = tab->filteredEntries();
        ASSERT_EQ(shown.size(), expected.size());
        for (qsizetype i = 0; i < expected.size(); ++i) {
            ASSERT_TRUE(shown[i].sameColumns(expected[i])) << "row " << i;
            ASSERT_EQ(shown[i].amountForTotals, expected[i].amountForTotals) << "row " << i;
            ASSERT_EQ(shown[i].unconvertedInTotals, expected[i].unconvertedInTotals) << "row " << i;
            ASSERT_EQ(shown[i].day, expected[i].day) << "row " << i;
        }
        const PeriodTotals totals = periodTotals(expected, {1, 2});
        EXPECT_DOUBLE_EQ(tab->totals().expense, totals.expense);
        EXPECT_DOUBLE_EQ(tab->totals().income, totals.income);
        EXPECT_DOUBLE_EQ(tab->totals().net(), totals.net());
        TransactionListModel fresh;
        fresh.setEntries(expected, tab->listModel()->display());
        ASSERT_EQ(tab->listModel()->rowCount(), fresh.rowCount());
        for (int row = 0; row < fresh.rowCount(); row += 97) {
            for (const int role : {TransactionListModel::ShowHeaderRole, TransactionListModel::HeaderTotalRole,
                                   TransactionListModel::AmountRole, TransactionListModel::ItemRole}) {
                EXPECT_EQ(tab->listModel()->data(tab->listModel()->index(row), role), fresh.data(fresh.index(row), role))
                    << "row " << row << " role " << role;
            }
        }
    }

    std::unique_ptr<TransactionWidgetState> tab;
};

}  // namespace

TEST_F(LongDeliveryTest, ShowsTheFirstRowsAtOnceThenTheWholeListAsOneRead) {
    const QList<InputViewRow> rows = monthOf(kLong, QStringLiteral("Coffee"));
    tab->_onFeedRows(rows);
    ASSERT_TRUE(tab->isReadingRows());
    ASSERT_EQ(tab->filteredEntries().size(), TransactionWidgetState::kRowsShownFirst);
    EXPECT_EQ(tab->listModel()->rowCount(), TransactionWidgetState::kRowsShownFirst);
    EXPECT_EQ(tab->filteredEntries().first().item, "Coffee 0");

    // Typed while the rest is read: the search holds for the whole list.
    tab->setSearchText(QStringLiteral(" coffee 3 "));
    ASSERT_TRUE(waitUntil([&] { return !tab->isReadingRows(); }));
    ASSERT_EQ(tab->filteredEntries().size(), kLong / 7 + (kLong % 7 > 3 ? 1 : 0));
    tab->setSearchText(QString());
    expectReadAtOnce(rows);
}

TEST_F(LongDeliveryTest, TheLatestDeliveryWinsAndAShownListStaysUntilTheNextIsRead) {
    const QList<InputViewRow> first = monthOf(kLong, QStringLiteral("First"));
    const QList<InputViewRow> second = monthOf(kLong + 11, QStringLiteral("Second"));
    const QList<InputViewRow> third = monthOf(kLong - 5, QStringLiteral("Third"));
    const QList<InputViewRow> shortOne = monthOf(40, QStringLiteral("Short"));

    // A delivery while the read of the one before runs: only the later one lands.
    tab->_onFeedRows(first);
    tab->_onFeedRows(second);
    ASSERT_TRUE(waitUntil([&] { return !tab->isReadingRows(); }));
    expectReadAtOnce(second);

    // Over a shown list of the feed, the next long delivery replaces it only when read.
    tab->_onFeedRows(third);
    EXPECT_TRUE(tab->isReadingRows());
    EXPECT_EQ(tab->filteredEntries().size(), second.size()) << "the shown list stays while the next is read";
    ASSERT_TRUE(waitUntil([&] { return !tab->isReadingRows(); }));
    expectReadAtOnce(third);

    // A short delivery is read at once, and a long read it overtakes never lands.
    tab->_onFeedRows(first);
    tab->_onFeedRows(shortOne);
    EXPECT_FALSE(tab->isReadingRows());
    expectReadAtOnce(shortOne);
    QTest::qWait(300);
    expectReadAtOnce(shortOne);
}
