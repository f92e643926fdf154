/*
 * Checks the CSV import from the inside out: first the cell parsers for amounts and dates, then
 * CsvImport::read on whole files, then importCSV, which also publishes the outcome in FFAppState.
 * Most file tests go through readText with the same fixed categories and subcategories, so
 * expected ids refer to those lists. A run can return transactions and still report a status other
 * than success, which is why status, skipped rows and missing titles are checked separately.
 */
#include <QJsonObject>
#include <gtest/gtest.h>

#include "app_state.h"
#include "app_state_fixture.h"
#include "services/csv_transfer/csv_import.h"
#include "services/csv_transfer/csv_import_cells.h"

namespace {

CategoryDataStruct category(qint64 id, const char* title, const char* type) {
    CategoryDataStruct c;
    c.id = id;
    c.title = QString::fromUtf8(title);
    c.type = QString::fromUtf8(type);
    return c;
}

SubcategoryDataStruct subcategory(qint64 id, const char* title) {
    SubcategoryDataStruct s;
    s.id = id;
    s.title = QString::fromUtf8(title);
    return s;
}

// The two Gift entries are equal once case and outer spaces are ignored, so a title alone cannot
// tell them apart and the type column has to.
const QList<CategoryDataStruct> kCategories{category(1, "Food", "Expense"), category(2, "Salary", "Income"),
                                            category(3, "Gift", "Expense"), category(4, "gift ", "Income")};
const QList<SubcategoryDataStruct> kSubcategories{subcategory(10, "Lunch"), subcategory(11, "Bonus")};

CsvImport readText(const QString& text) { return CsvImport::read(text.toUtf8(), kCategories, kSubcategories); }

// The date column is recognised by this full name. A file whose header says just date is refused
// in FileLevelOutcomes.
const QString kHeader = QStringLiteral("item,amount,date (dd/mm/yyyy),category_title\n");

}  // namespace

TEST(CsvImportCells, NormalisesAmounts) {
    struct Case { const char* cell; const char* text; };
    // With both separators present the last one is the decimal mark, so 1.234,56 gives 1234.56. A
    // single comma is decimal before one or two digits (12,5 gives 12.5) but groups thousands
    // before three (1,500 gives 1500). Minus signs, brackets, currency text and apostrophes are
    // dropped. Repeated dots are left in place, which makes the text unreadable as a number.
    const Case cases[] = {{"€ 1.234,56", "1234.56"}, {"$1,234.56", "1234.56"}, {"12,5", "12.5"},
                          {"1,500", "1500"},          {"-45.00", "45.00"},      {"(12.50)", "12.50"},
                          {"abc", "0"},               {"-12,50", "12.50"},      {"1,234,567", "1234567"},
                          {"1.234.567", "1.234.567"}, {"1'000.5 IDR", "1000.5"}};
    for (const Case& c : cases) EXPECT_EQ(normalizeAmount(QString::fromUtf8(c.cell)), QString::fromLatin1(c.text)) << c.cell;
    // A cell without a digit or whose text is no number gives no amount (its row is skipped).
    EXPECT_EQ(importedAmount(QStringLiteral("-12,50")), 12.5);
    // normalizeAmount turns this cell into 0, so its result cannot tell a missing amount from a
    // real zero. importedAmount must keep the two apart: abc gives nothing, while a written 0
    // gives 0.0.
    EXPECT_EQ(importedAmount(QStringLiteral("abc")), std::nullopt);
    EXPECT_EQ(importedAmount(QStringLiteral("1.234.567")), std::nullopt);
    EXPECT_EQ(importedAmount(QStringLiteral("0")), 0.0);
}

TEST(CsvImportCells, ParsesDates) {
    const QDate fifthOfMarch(2024, 3, 5);
    // Slashes and hyphens work in both day-first and year-first order. A date with a time keeps
    // the day as written: 23:30 at -05:00 is already 6 March in UTC, yet the result stays 5 March.
    for (const char* cell : {"05/03/2024", "05-03-2024", "2024/03/05", "2024-03-05", " 2024-03-05T10:00:00 ",
                             "2024-03-05T23:30:00-05:00", "2024-03-05T10:00:00.123Z"})
        EXPECT_EQ(parseDate(QString::fromLatin1(cell)), fifthOfMarch) << cell;
    // An impossible day is refused and not carried into the next month, so 31/02/2024 does not
    // become 2 March.
    for (const char* cell : {"31/02/2024", "5 March 2024", "", "   ", "2024-13-01"})
        EXPECT_EQ(parseDate(QString::fromLatin1(cell)), std::nullopt) << cell;
}

TEST(CsvImport, FileLevelOutcomes) {
    struct Case { QString text; QString status; };
    // emptyFile means no data row was found, importError that there are rows but the header lacks
    // the needed names. A lone carriage return does not begin a new row, and an unclosed quote
    // swallows the rest of the text, so both of those files end up with a header alone.
    const Case cases[] = {
        {kHeader, CsvImportStatus::emptyFile},
        {kHeader + "\n\n \n", CsvImportStatus::emptyFile},
        {QStringLiteral("item,amount,date (dd/mm/yyyy),category_title\rx,1,05/03/2024,Food"), CsvImportStatus::emptyFile},
        {QStringLiteral("item,amount,date,category_title\nx,1,05/03/2024,Food"), CsvImportStatus::importError},
        {QStringLiteral("\"unclosed,amount\nx"), CsvImportStatus::emptyFile},
        {QStringLiteral("picture\x01\x02,x\ny,z"), CsvImportStatus::importError},
    };
    for (const Case& c : cases) {
        const CsvImport result = readText(c.text);
        EXPECT_EQ(result.status, c.status) << c.text.toStdString();
        EXPECT_TRUE(result.transactions.isEmpty());
    }
}

TEST(CsvImport, ReadsRowsByHeaderNamesWithAnyDelimiterAndOrder) {
    // Header names are matched without regard to case, outer spaces or order, and the semicolon is
    // detected from the text. That leaves the comma in € -1.234,56 free to be the decimal mark.
    const CsvImport result = readText(QStringLiteral(
        " Category_Title ; Item ;Date (dd/mm/yyyy) ; Amount ;note;subcategory_title;category_type;image_url\n"
        "food;  Nasi goreng ;05/03/2024;€ -1.234,56; spicy ;LUNCH;;\n"
        ";;;\n"
        "\"\";\" \";;\n"
        "Gift;Ring;2024-03-06;10;;bonus;INCOME;  http://x/y.png \n"
        "Gift;Scarf;2024-03-07;(5);;Nope;;\n"));
    EXPECT_EQ(result.status, CsvImportStatus::success);
    EXPECT_EQ(result.skippedRows, 0);  // blank rows are passed over uncounted
    ASSERT_EQ(result.transactions.size(), 3);
    const TransactionDataStruct& nasi = result.transactions[0];
    EXPECT_EQ(nasi.item(), QStringLiteral("  Nasi goreng "));  // the item stays as written
    EXPECT_EQ(nasi.amount(), 1234.56);
    EXPECT_EQ(nasi.date(), QStringLiteral("2024-03-05"));
    EXPECT_EQ(nasi.categoryId(), 1);
    EXPECT_EQ(nasi.type(), QStringLiteral("Expense"));
    EXPECT_EQ(nasi.note(), QStringLiteral("spicy"));
    EXPECT_EQ(nasi.subcategoryId(), 10);
    // The title comes from the matched subcategory, not from the cell, which says LUNCH.
    EXPECT_EQ(nasi.subcategoryTitle(), QStringLiteral("Lunch"));
    // A blank optional cell leaves the field unset, which is different from setting it to an empty
    // text.
    EXPECT_FALSE(nasi.imageUrl.isSet());
    // Equal titles: the category type chooses, else the oldest.
    EXPECT_EQ(result.transactions[1].categoryId(), 4);
    EXPECT_EQ(result.transactions[1].type(), QStringLiteral("Income"));
    EXPECT_EQ(result.transactions[1].subcategoryId(), 11);
    EXPECT_EQ(result.transactions[1].imageUrl(), QStringLiteral("http://x/y.png"));
    // This row has no category type, so both Gift entries fit and id 3 is taken over id 4.
    EXPECT_EQ(result.transactions[2].categoryId(), 3);
    // An unknown subcategory does not cost the row. It is imported without one, whereas an unknown
    // category skips the row.
    EXPECT_FALSE(result.transactions[2].subcategoryId.isSet());
    EXPECT_FALSE(result.transactions[2].note.isSet());
}

TEST(CsvImport, SkipsRowsItCannotTakeAndNamesUnmatchedTitles) {
    const CsvImport result = readText(kHeader +
                                      "a,1,05/03/2024,FOOD \n"        // matched, case aside
                                      "b,1,05/03/2024,TAXI\n"
                                      "c,1,05/03/2024,taxi\n"
                                      "d,1,not a date,taxi\n"         // the title is looked at first
                                      "e,1,05/03/2024,\n"             // blank title: skipped, not named
                                      "f,1,31/02/2024,Food\n"
                                      "g,abc,05/03/2024,Food\n"
                                      "h,1.234.567,05/03/2024,Food\n"
                                      "i,2\n");                       // short row: padded, no title
    // One unmatched title is enough for this status, even though the good row is still returned.
    EXPECT_EQ(result.status, CsvImportStatus::categoryNotFound);
    // Titles are listed as written, in file order and once per spelling: TAXI and taxi both
    // appear, but the second taxi in row d adds nothing.
    EXPECT_EQ(result.missingCategories, QStringLiteral("TAXI, taxi"));
    // Rows b to i are skipped for whatever reason, including the ones whose titles are not named;
    // only row a is taken.
    EXPECT_EQ(result.skippedRows, 8);
    ASSERT_EQ(result.transactions.size(), 1);
    EXPECT_EQ(result.transactions[0].item(), QStringLiteral("a"));

    // A blank title alone leaves the run a success.
    EXPECT_EQ(readText(kHeader + "a,1,05/03/2024,\nb,1,05/03/2024,Food").status, CsvImportStatus::success);
}

TEST(CsvImport, ReadsAtMostAThousandDataRows) {
    // The two counts sit on either side of the limit: 1000 rows are a plain success, and one more
    // changes the status while the first 1000 are still returned.
    for (int dataRows : {1000, 1001}) {
        QString text = kHeader;
        // Row 1001 is the one with an unknown category, so reading it by mistake would show up in
        // the missing titles and the skipped count.
        for (int i = 1; i <= dataRows; ++i)
            text += QStringLiteral("row %1,%1,05/03/2024,%2\n").arg(i).arg(i == 1001 ? "Nope" : "Food");
        const CsvImport result = readText(text);
        EXPECT_EQ(result.status, dataRows == 1000 ? CsvImportStatus::success : CsvImportStatus::rowLimitExceeded);
        EXPECT_EQ(result.transactions.size(), 1000);
        EXPECT_EQ(result.missingCategories, QString());  // row 1001 is neither read nor counted
        EXPECT_EQ(result.skippedRows, 0);
    }
    QString text = kHeader;
    // Here the unknown title is in row 7, inside the limit, so it is counted and named although
    // the status reports the limit.
    for (int i = 1; i <= 1001; ++i) text += QStringLiteral("r,1,05/03/2024,%1\n").arg(i == 7 ? "Nope" : "Food");
    const CsvImport result = readText(text);
    EXPECT_EQ(result.status, CsvImportStatus::rowLimitExceeded);  // wins over the unmatched title
    EXPECT_EQ(result.missingCategories, QStringLiteral("Nope"));
    EXPECT_EQ(result.skippedRows, 1);
}

using CsvImportAppStateTest = AppStateTest;

TEST_F(CsvImportAppStateTest, WritesItsOutcomeToTheAppState) {
    FFAppState& state = FFAppState::instance();
    int notified = 0;
    QObject::connect(&state, &FFAppState::changed, [&] { ++notified; });

    // One row fails on its category and one succeeds, so the returned list and all three state
    // values have something to show.
    const auto rows = importCSV((kHeader + "a,1,05/03/2024,Taxi\nb,2,05/03/2024,Food").toUtf8(), kCategories, {});
    EXPECT_EQ(rows.size(), 1);
    EXPECT_EQ(state.importStatus(), CsvImportStatus::categoryNotFound);
    EXPECT_EQ(state.importMissingCategories(), QStringLiteral("Taxi"));
    EXPECT_EQ(state.importSkippedRows(), 1);
    // Status, missing titles and skipped count change together under a single signal, so a
    // listener does not see a half-written outcome.
    EXPECT_EQ(notified, 1);

    // A file that is not read writes the status alone.
    importCSV(kHeader.toUtf8(), kCategories, {});
    // The missing titles and skipped count still belong to the previous import, so a reader of the
    // state must look at the status before using them.
    EXPECT_EQ(state.importStatus(), CsvImportStatus::emptyFile);
    EXPECT_EQ(state.importMissingCategories(), QStringLiteral("Taxi"));
    EXPECT_EQ(state.importSkippedRows(), 1);
}
