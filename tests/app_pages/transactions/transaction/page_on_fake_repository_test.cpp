#include <QJsonArray>
#include <gtest/gtest.h>

#include "app_pages/transactions/transaction/transaction_widget_state.h"
#include "app_state.h"
#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/presenter/app_presenter.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

namespace {

// Transactions kept in memory in place of the backend. Its watch is the remote
// source's own: it reads again after every write the repository makes.
class FakeInputSource : public InputRemoteSource {
public:
    using InputRemoteSource::InputRemoteSource;

    QList<QJsonObject> rows;
    QList<QJsonObject> removals;  // each remove call's match

    QCoro::Task<QList<InputViewRow>> queryView(InputViewFilter filter) override {
        QList<InputViewRow> out;
        for (const QJsonObject& row : rows) {
            const qint64 wallet = row.value("wallet_id").toInteger();
            if (filter.ids && !filter.ids->contains(wallet)) continue;
            out << InputViewRow(row);
        }
        co_return out;
    }
    QCoro::Task<void> remove(QJsonObject match) override {
        removals << match;
        const QJsonArray ids = match.value("id").toArray();
        QList<QJsonObject> kept;
        for (const QJsonObject& row : rows)
            if (!ids.contains(row.value("id"))) kept << row;
        rows = kept;
        co_return;
    }
};

class PageOnFakeRepositoryTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        FFAppState::install(FFAppState::createFresh());
        AppPresenter::install(nullptr);
        FFAppState& s = FFAppState::instance();
        s.setHomePageSelectedStats(3);
        s.setSelectedMonthState(QDateTime(QDate(2025, 5, 1), QTime(0, 0)));
        s.setCurrentWalletIdList({7});
        RepositoryRegistry& registry = RepositoryRegistry::instance();
        registry.installSourceChoice([](const QString&) { return false; });
        auto source = std::make_unique<FakeInputSource>(registry.changes());
        fake = source.get();
        fake->rows = {row(1, "Coffee", 7, "Expense"), row(2, "To savings", 7, "Transfer", 3),
                      row(3, "From main", 8, "Transfer", 2), row(4, "Elsewhere", 9, "Expense")};
        registry.installInput(std::make_unique<InputRepository>(registry.contextFor("input"), std::move(source)));
    }
    void TearDown() override {
        RepositoryRegistry::instance().installInput(nullptr);
        RepositoryRegistry::instance().installSourceChoice(nullptr);
        AppPresenter::install(nullptr);
        FFAppState::install(nullptr);
        DataRootTest::TearDown();
    }
    static QJsonObject row(qint64 id, const QString& item, qint64 wallet, const QString& type, qint64 linked = 0) {
        QJsonObject r{{"id", id}, {"item", item}, {"amount", 5}, {"wallet_id", wallet}, {"type", type},
                      {"date", "2025-05-03"}, {"created_at", QString("2025-05-03T10:0%1:00").arg(id)}};
        if (linked) r.insert("linking_transfer_id", linked);
        return r;
    }
    static QStringList items(const TransactionWidgetState& s) {
        QStringList out;
        for (const auto& e : s.filteredEntries()) out << e.item;
        return out;
    }

    FakeInputSource* fake = nullptr;
};

}  // namespace

TEST_F(PageOnFakeRepositoryTest, TabListsTheFakesRowsAndDeletesATransferPairInOneCall) {
    TransactionWidgetState tab;
    ASSERT_TRUE(waitUntil([&] { return tab.hasList(); }));
    EXPECT_EQ(items(tab), (QStringList{"Coffee", "To savings"})) << "only the selected wallet's rows";

    // The outgoing leg is chosen; its other leg goes with it, in one call.
    QList<TransactionListEntry> chosen;
    for (const auto& e : tab.filteredEntries())
        if (e.item == "To savings") chosen << e;
    ASSERT_TRUE(runTask(tab.deleteChosen(chosen)));
    ASSERT_EQ(fake->removals.size(), 1);
    EXPECT_EQ(fake->removals.first().value("id").toArray(), (QJsonArray{2, 3}));

    // Without a local database the feed still follows the repository's own write.
    ASSERT_TRUE(waitUntil([&] { return items(tab) == QStringList{"Coffee"}; }));
}
