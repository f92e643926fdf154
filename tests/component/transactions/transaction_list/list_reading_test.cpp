#include <QJsonArray>
#include <gtest/gtest.h>
#include <stdexcept>

#include "component/transactions/transaction_list/transaction_list_entry.h"
#include "list_rows.h"
#include "local_delivery.h"

namespace {

// Each reading runs on the rows as the backend's JSON and as the local database's typed
// values: both roads read alike.
class ListReading : public ::testing::TestWithParam<bool> {
protected:
    static bool local() { return GetParam(); }
    static QList<InputViewRow> delivered(const QList<InputViewRow>& rows) {
        return local() ? asLocalDelivery(rows) : rows;
    }
};

INSTANTIATE_TEST_SUITE_P(Roads, ListReading, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LocalDatabase" : "Backend"; });

// What each row's own getters give, for the columns a delivery's reading shares
// between rows.
void expectReadAsItsGetters(const TransactionListEntry& e, const InputViewRow& row, int r) {
    EXPECT_EQ(e.id, row.id()) << r;
    EXPECT_EQ(e.type, row.type().value_or(QString())) << r;
    EXPECT_EQ(e.type.isNull(), !row.type().has_value()) << r << ": null stays apart from empty";
    EXPECT_EQ(e.item, row.item().value_or(QString())) << r;
    EXPECT_EQ(e.details().note.isNull(), !row.note().has_value()) << r;
    EXPECT_EQ(e.details().note, row.note().value_or(QString())) << r;
    EXPECT_EQ(e.categoryTitle, row.categoryTitle()) << r;
    EXPECT_EQ(e.details().walletName, row.walletName()) << r;
    EXPECT_EQ(e.details().walletCurrencySymbol, row.walletCurrencySymbol()) << r;
    EXPECT_EQ(e.amount, row.amount()) << r;
    EXPECT_EQ(e.walletId, row.walletId()) << r;
    EXPECT_EQ(e.date, row.date().value_or(QDateTime())) << r;
    EXPECT_EQ(e.itemLower, row.item().value_or(QString()).toLower()) << r;
}

// Rows read one after the other share their repeated texts: each must still read as
// its own getters read it, whatever the row before it held.
TEST_P(ListReading, EveryRowReadsAsItsOwnGettersWhateverTheRowsBeforeIt) {
    const QList<InputViewRow> rows = delivered({
        listRow({{"id", 1}, {"type", "Expense"}, {"item", "Café au lait"}, {"note", ""}, {"wallet_name", "Main"},
                 {"amount", 2.5}, {"date", "2025-05-05"}}),
        // The same texts again, then the same texts as null, missing, empty and other.
        listRow({{"id", 2}, {"type", "Expense"}, {"item", "Café au lait"}, {"note", ""}, {"wallet_name", "Main"},
                 {"amount", 3}, {"date", "2025-05-05"}}),
        listRow({{"id", 3}, {"type", QJsonValue::Null}, {"item", QJsonValue::Null}, {"note", QJsonValue::Null},
                 {"wallet_name", QJsonValue::Null}, {"wallet_currency_symbol", QJsonValue::Null},
                 {"date", QJsonValue::Null}}),
        listRow({{"id", 4}, {"type", ""}, {"item", ""}, {"note", "日本語のメモ"}, {"wallet_name", "Main"}}),
        listRow({{"id", 9007199254740993LL}, {"type", "Expense"}, {"item", "CAFÉ"}, {"wallet_name", "Ünïcödé 👛"},
                 {"amount", -0.1}, {"date", "2025-05-04T23:30:00"}}),
        listRow({{"id", 6.0}, {"item", "Café au lait"}, {"note", ""}, {"wallet_name", "Main"}}),
    });
    ASSERT_EQ(rows.first().typedRow().isNull(), !local());
    const QList<TransactionListEntry> read = TransactionListEntry::fromRows(rows);
    ASSERT_EQ(read.size(), rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        expectReadAsItsGetters(read[r], rows[r], r);
        EXPECT_TRUE(read[r].sameColumns(TransactionListEntry::fromRow(rows[r]))) << r << ": as the row read alone";
    }
    EXPECT_EQ(read[4].id, 9007199254740993LL) << "a whole number keeps every digit";
}

// A text column holding another kind of value fails as the row's getter fails (the
// local database holds no lists).
TEST_P(ListReading, AValueOfTheWrongKindFailsAsTheGetterDoes) {
    QList<QJsonValue> wrongs{QJsonValue(5), QJsonValue(true)};
    if (!local()) wrongs << QJsonValue(QJsonArray{"a"});
    for (const QJsonValue& wrong : wrongs) {
        const QList<InputViewRow> rows = delivered({expenseRow(1, "2025-05-05", 1), listRow({{"id", 2}, {"item", wrong}})});
        EXPECT_THROW(rows[1].item(), std::exception);
        EXPECT_THROW(TransactionListEntry::fromRows(rows), std::exception) << wrong.type();
    }
}

}  // namespace
