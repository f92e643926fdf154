/*
 * Checks writing tables as CSV, reading them back, and the apostrophe that guards text which looks
 * like a formula. Reading takes three calls in order: csvText turns bytes into tidy text,
 * csvDelimiter picks the separator from it, and readCsv splits it into rows.
 */
#include <gtest/gtest.h>

#include "kivo/custom_functions/csv_reader.h"
#include "kivo/custom_functions/csv_writer.h"

TEST(CsvWriter, QuotesOnlyWhatNeedsItAndFramesTheFile) {
    // A comma, a quote, a line feed or a carriage return puts a cell in quotes; outer blanks do
    // not. Rows are joined by CRLF, with none after the last.
    const QByteArray bytes = writeCsv({{"a", "b, c", "say \"hi\""}, {"line\nbreak", "cr\rhere", " blank "}});
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF"
                                "a,\"b, c\",\"say \"\"hi\"\"\"\r\n"
                                "\"line\nbreak\",\"cr\rhere\", blank "));
}

TEST(CsvReader, CleansTextAndChoosesTheDelimiterFromTheFirstLine) {
    EXPECT_EQ(csvText(QByteArray("\xEF\xBB\xBF  a,b\r\nc\xEF\xBB\xBF,d\r\n\n ")), QStringLiteral("a,b\nc,d"));
    // The literal is split because a hex escape would otherwise take the b as another digit. The
    // invalid byte becomes one replacement character.
    EXPECT_EQ(csvText(QByteArray("a\xFF" "b")), QStringLiteral("a\uFFFDb"));
    struct Case { const char* text; QChar delimiter; };
    // One of each is a tie: comma wins over semicolon, and semicolon over tab. Separators on later
    // lines do not count, and a first line with none gives a comma.
    for (const Case& c : {Case{"a;b,c\nx", u','}, Case{"a;b\tc\nx,y", u';'}, Case{"a\tb\nx,y", u'\t'},
                          Case{"abc\nx;y", u','}}) {
        EXPECT_EQ(csvDelimiter(QString::fromLatin1(c.text)), c.delimiter) << c.text;
    }
}

TEST(CsvReader, ReadsQuotingLeniently) {
    struct Case { const char* text; QList<QStringList> rows; };
    const Case cases[] = {
        {"a,\"b,\nc\",\"x\"\"y\"", {{"a", "b,\nc", "x\"y"}}},
        {"a\n\nb", {{"a"}, {""}, {"b"}}},
        {"ab\"c\",d", {{"ab\"c\"", "d"}}},       // a quote inside a cell is text
        {"\"open,never closed\nx", {{"open,never closed\nx"}}},
        {"\"q\"tail,z", {{"qtail", "z"}}},       // text after a closing quote is kept
        {"a\rb,c", {{"a\rb", "c"}}},             // a lone CR is no line break
        {",,", {{"", "", ""}}},
    };
    for (const Case& c : cases) EXPECT_EQ(readCsv(QString::fromUtf8(c.text), u','), c.rows) << c.text;
}

TEST(CsvTable, WrittenTablesReadBackUnchanged) {
    const QList<QStringList> table{{"item", "note"},
                                   {"Lunch, taxi", "He said \"no\"\nthen left"},
                                   {"🍕 pizza", ""},
                                   {"", "trailing,"}};
    // csvText trims the whole text, so a table whose first cell began with an unquoted blank would
    // not come back unchanged.
    const QString text = csvText(writeCsv(table));
    EXPECT_EQ(readCsv(text, csvDelimiter(text)), table);
}

TEST(CsvFormulaGuard, GuardsFormulaTextAndReadsEveryTextBack) {
    struct Case { const char* text; const char* written; };
    // Text that already has an apostrophe before a formula sign gets a second one. Otherwise '=a
    // would be written as it is and read back as =a.
    const Case cases[] = {{"=SUM(A1)", "'=SUM(A1)"}, {"+1", "'+1"},     {"-x", "'-x"},   {"@me", "'@me"},
                          {"'=a", "''=a"},            {"'plain", "'plain"}, {"a=b", "a=b"}, {"", ""}, {"'", "'"}};
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(withFormulaGuard(text), QString::fromUtf8(c.written)) << c.text;
        EXPECT_EQ(withoutFormulaGuard(withFormulaGuard(text)), text) << c.text;
    }
}
