#include <QJsonArray>
#include <gtest/gtest.h>

#include "component/transactions/transaction_list/delivery_column_reader.h"

namespace {

// Rows read one after the other: the same columns, the same number of other columns,
// fewer, none, and more; each read (its value, type and text) must equal a lookup by name.
TEST(DeliveryColumnReader, ReadsEachRowAsALookupByNameWhateverItsColumns) {
    const QList<QLatin1StringView> columns{QLatin1StringView("amount"), QLatin1StringView("id"),
                                           QLatin1StringView("note"), QLatin1StringView("wallet_id")};
    const QList<QJsonObject> rows{
        {{"id", 1}, {"note", "a"}, {"amount", 2.5}},
        {{"id", 2}, {"note", "b"}, {"amount", 3}},
        {{"id", 3}, {"wallet_id", 7}, {"amount", 4}},  // as many columns, one of them another
        {{"note", "c"}},
        {},
        {{"id", QJsonValue::Null}, {"note", "d"}, {"amount", 1}, {"wallet_id", 8}, {"extra", QJsonArray{1}}},
        {{"id", 4}, {"note", "e"}, {"amount", 5}},  // the first layout again
    };
    DeliveryColumnReader reader(columns);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        reader.setRow(rows[r]);
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QJsonValue byName = rows[r].value(columns[c]);
            EXPECT_EQ(reader.value(c), byName) << "row " << r << ", column " << c;
            EXPECT_EQ(reader.type(c), byName.type()) << "row " << r << ", column " << c;
            if (byName.isString()) EXPECT_EQ(reader.string(c), byName.toString()) << "row " << r << ", column " << c;
        }
    }
}

}  // namespace
