/*
 * Builds rows from JSON, exports them with supabaseToCSV and checks the result at three depths:
 * the raw bytes, the cells read back through the CSV reader, and the transactions CsvImport makes
 * of the same bytes. The importer therefore serves as the counterpart that proves the export can
 * be undone. A last test feeds one set of objects through both the JSON and the typed row form and
 * expects identical bytes. The tests share no state and may run in any order.
 */
#include <QJsonObject>
#include <gtest/gtest.h>

#include "kivo/custom_functions/csv_reader.h"
#include "services/csv_transfer/csv_export.h"
#include "services/csv_transfer/csv_import.h"

namespace {

InputViewRow viewRow(QJsonObject data) { return InputViewRow(std::move(data)); }

// Decodes with the importer's csvText and finds the delimiter from the text, so the tests compare
// unquoted cell values rather than the exact quoting in the bytes.
QList<QStringList> readBack(const QByteArray& bytes) {
    const QString text = csvText(bytes);
    return readCsv(text, csvDelimiter(text));
}

}  // namespace

TEST(CsvExport, WritesTheHeaderAndOneRowPerTransaction) {
    // An empty list gives no file at all, not a file with just a header, so callers must check the
    // optional before dereferencing it as the tests below do with non-empty lists.
    EXPECT_EQ(supabaseToCSV({}), std::nullopt);
    const QList<InputViewRow> rows{
        viewRow({{"item", "Lunch, taxi"}, {"amount", 25}, {"date", "2024-03-05T12:00:00"}, {"type", "Expense"},
                 {"category_title", "Food"}, {"category_type", "Expense"}, {"note", "said \"hi\"\nthen"},
                 {"user_name", "Ana"}}),
        viewRow({{"item", "Move"}, {"amount", -3.5}, {"date", "not a date"}, {"type", "Transfer"}}),
        viewRow({{"item", QJsonValue::Null}}),
    };
    const QByteArray bytes = *supabaseToCSV(rows);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(bytes.endsWith("\n"));
    // Four records have three separators because the last one gets no line end. The line break
    // inside the note is a bare \n and so does not add to the count.
    EXPECT_EQ(bytes.count("\r\n"), 3);
    const QList<QStringList> table = readBack(bytes);
    ASSERT_EQ(table.size(), 4);
    EXPECT_EQ(table[0], (QStringList{"item", "amount", "date (dd/mm/yyyy)", "record_type", "category_title",
                                     "category_type", "subcategory_title", "note", "image_url", "user_name"}));
    // A whole amount keeps one decimal, so 25 becomes 25.0. The time of day is dropped and the day
    // comes first: 2024-03-05T12:00:00 becomes 05/03/2024.
    EXPECT_EQ(table[1], (QStringList{"Lunch, taxi", "25.0", "05/03/2024", "Expense", "Food", "Expense", "",
                                     "said \"hi\"\nthen", "", "Ana"}));
    // An unreadable date empties its own cell but keeps the row.
    EXPECT_EQ(table[2], (QStringList{"Move", "-3.5", "", "Transfer", "", "", "", "", "", ""}));
    // With nothing but a null item, the row still has all ten cells. A missing amount is written
    // as 0, unlike the 25.0 form of a present one, and a missing type becomes Other.
    EXPECT_EQ(table[3], (QStringList{"", "0", "", "Other", "", "", "", "", "", ""}));
}

TEST(CsvExport, FileNameCarriesTheLocalTime) {
    // The time uses hyphens where a clock time has colons, and milliseconds are padded to three
    // digits, so 42 ms is written as 042.
    EXPECT_EQ(csvExportFileName(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 42))),
              QStringLiteral("dovra_2024-03-05T14-07-09.042.csv"));
}

TEST(CsvExport, AnExportedFileImportsAsTheSameTransactions) {
    // Combines a leading equals sign, a comma, quotes, a line break and a character outside the
    // basic plane, so quoting, escaping and UTF-8 must all survive the round trip together.
    const QString tricky = QStringLiteral("=HYPERLINK(\"x\"), \"quoted\"\nnext 🍜");
    const QList<InputViewRow> rows{
        viewRow({{"item", tricky}, {"amount", -12.5}, {"date", "2024-03-05T00:00:00"}, {"category_title", "Food"},
                 {"category_type", "Expense"}, {"subcategory_title", "-Lunch"}, {"note", "@note, too"},
                 {"image_url", "http://img/a.png"}}),
        viewRow({{"item", "+salary"}, {"amount", 1500}, {"date", "2024-12-31T23:59:00"}, {"category_title", "Pay"},
                 {"category_type", "Income"}}),
    };
    CategoryDataStruct food, pay;
    food.id = 7, food.title = QStringLiteral("Food"), food.type = QStringLiteral("Expense");
    pay.id = 8, pay.title = QStringLiteral("Pay"), pay.type = QStringLiteral("Income");
    SubcategoryDataStruct lunch;
    lunch.id = 70, lunch.title = QStringLiteral("-Lunch");

    const CsvImport result = CsvImport::read(*supabaseToCSV(rows), {food, pay}, {lunch});
    EXPECT_EQ(result.status, CsvImportStatus::success);
    ASSERT_EQ(result.transactions.size(), 2);
    const TransactionDataStruct& first = result.transactions[0];
    EXPECT_EQ(first.item(), tricky);
    // The sign does not survive: -12.5 comes back as 12.5, and whether money came in or went out
    // is carried by the type instead.
    EXPECT_EQ(first.amount(), 12.5);
    EXPECT_EQ(first.date(), QStringLiteral("2024-03-05"));
    // Ids are not in the file. They are found again by matching the title cells against the
    // categories and subcategories given to read.
    EXPECT_EQ(first.categoryId(), 7);
    EXPECT_EQ(first.subcategoryId(), 70);
    EXPECT_EQ(first.note(), QStringLiteral("@note, too"));
    EXPECT_EQ(first.imageUrl(), QStringLiteral("http://img/a.png"));
    EXPECT_EQ(result.transactions[1].item(), QStringLiteral("+salary"));
    EXPECT_EQ(result.transactions[1].amount(), 1500);
    EXPECT_EQ(result.transactions[1].date(), QStringLiteral("2024-12-31"));
    // The exported row had no type of its own, so Income comes from the matched category.
    EXPECT_EQ(result.transactions[1].type(), QStringLiteral("Income"));
}

// Rows of the local database (typed values) and of the backend (JSON) write the same
// cells; a date with a zone shows the device's day, one without it its written day.
TEST(CsvExport, LocalAndBackendRowsWriteTheSameCellsAndDatesTheirLocalDay) {
    const QDateTime lateUtc(QDate(2024, 3, 5), QTime(23, 30), Qt::UTC);
    // Worked out with the machine's own zone so the test holds anywhere: 23:30 UTC is still 5
    // March in UTC but already 6 March one hour east of it.
    const QString localDayOfLateUtc = lateUtc.toLocalTime().date().toString(QStringLiteral("dd/MM/yyyy"));
    struct Case {
        QJsonValue date;
        QString cell;
    };
    // Impossible values such as 30 February or 24:00 must give an empty cell and not roll over to
    // the next valid day.
    const QList<Case> cases{
        {"2024-03-05", "05/03/2024"},
        {"2024-03-05T10:00:00.123", "05/03/2024"},
        {"2024-03-05 23:59", "05/03/2024"},
        {"2024-03-05T23:30:00.000+00:00", localDayOfLateUtc},
        {"2024-03-05T23:30:00Z", localDayOfLateUtc},
        {"2024-02-30T10:00:00", ""},
        {"2024-03-05T24:00:00", ""},
        {"5 March", ""},
        {QJsonValue::Null, ""},
    };
    QList<QJsonObject> objects;
    for (const Case& c : cases)
        objects << QJsonObject{{"item", "=1+1"}, {"amount", 7}, {"date", c.date}, {"category_type", "Expense"}};
    // Both row forms start from the same objects, so a difference in the bytes can come only from
    // how a typed value is read compared with a JSON one.
    const TypedRows typed = TypedRows::fromJson(objects);
    QList<InputViewRow> backendRows, localRows;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        backendRows << viewRow(objects[i]);
        localRows << InputViewRow(typed.at(i));
    }
    const QByteArray bytes = *supabaseToCSV(backendRows);
    EXPECT_EQ(*supabaseToCSV(localRows), bytes);
    const QList<QStringList> table = readBack(bytes);
    ASSERT_EQ(table.size(), cases.size() + 1);
    for (qsizetype i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(table[i + 1][2], cases[i].cell) << cases[i].date.toString().toStdString();
        // Text that starts with an equals sign is written with an apostrophe in front, so a
        // spreadsheet shows it as text. The import has to take it off again, as the round trip
        // above expects.
        EXPECT_EQ(table[i + 1][0], QStringLiteral("'=1+1"));
        EXPECT_EQ(table[i + 1][1], QStringLiteral("7.0"));
    }
}
