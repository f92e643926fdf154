/*
 * Runs the transactions tab on a repository whose remote source is an in-memory list, checking
 * what is listed and what a delete sends. SetUp selects wallet 7, installs the fake source and
 * fills its rows before a test builds the tab, so the tab's read finds them. A delete goes from
 * the tab to the fake's remove, which records the match and drops the rows; the next queryView
 * then returns the shorter list.
 */
#include <QJsonArray>
#include <gtest/gtest.h>

#include "app_pages/transactions/transaction/transaction_widget_state.h"
#include "event_loop.h"
#include "in_memory_input_fixture.h"
#include "repositories/input_repository.h"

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
            // Without an id list in the filter, rows of every wallet pass.
            if (filter.ids && !filter.ids->contains(wallet)) continue;
            out << InputViewRow(row);
        }
        co_return out;
    }
    QCoro::Task<void> remove(QJsonObject match) override {
        removals << match;
        // The ids must come as an array: a bare number would turn into an empty array here and
        // remove nothing.
        const QJsonArray ids = match.value("id").toArray();
        QList<QJsonObject> kept;
        for (const QJsonObject& row : rows)
            if (!ids.contains(row.value("id"))) kept << row;
        rows = kept;
        co_return;
    }
};

class PageOnFakeRepositoryTest : public InMemoryInputTest {
protected:
    void SetUp() override {
        InMemoryInputTest::SetUp();
        showMayOfWallet(7);
        fake = readTransactionsFrom<FakeInputSource>();
        // Rows 2 and 3 are legs that name each other, in wallets 7 and 8. With wallet 7 selected,
        // just rows 1 and 2 are listed.
        fake->rows = {row(1, "Coffee", 7, "Expense"), row(2, "To savings", 7, "Transfer", 3),
                      row(3, "From main", 8, "Transfer", 2), row(4, "Elsewhere", 9, "Expense")};
    }
    static QJsonObject row(qint64 id, const QString& item, qint64 wallet, const QString& type, qint64 linked = 0) {
        // The id fills one digit of the minutes, so id 3 gives 10:03:00; ids must stay below 10.
        QJsonObject r{{"id", id}, {"item", item}, {"amount", 5}, {"wallet_id", wallet}, {"type", type},
                      {"date", "2025-05-03"}, {"created_at", QString("2025-05-03T10:0%1:00").arg(id)}};
        // Zero means no link, and the key is then left out altogether.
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
