/*
 * Checks the texts built for a parser request: one line per category with its subcategories, and
 * the chat history as role and content pairs. The helpers build rows from just the columns a case
 * names, so a case can leave a column out, set it to null or leave it blank and see each handled
 * in its own way.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include "services/transaction_action/parser_request_texts.h"

using namespace ParserRequestTexts;

namespace {

// The title is a QJsonValue so that a case can pass null.
SubcategoryRow sub(qint64 id, qint64 categoryId, const QJsonValue& title) {
    return SubcategoryRow(QJsonObject{{"id", id}, {"category_id", categoryId}, {"title", title}});
}

CategoryDataStruct category(qint64 id, const QString& title) {
    CategoryDataStruct c;
    c.id = id;
    c.title = title;
    return c;
}

ChatHistoryWithInputViewRow chat(const QJsonObject& columns) { return ChatHistoryWithInputViewRow(columns); }

}  // namespace

TEST(ParserRequestTexts, CategoryLinesCarryTheirSubcategories) {
    // "Loose" has no category_id and so turns up in none of the lines.
    const QList<SubcategoryRow> subs{sub(40, 12, "Lunch"), sub(41, 12, "Coffee"), sub(50, 13, QJsonValue::Null),
                                     sub(51, 13, "Bus"), SubcategoryRow(QJsonObject{{"id", 60}, {"title", "Loose"}})};
    const QStringList lines = parserCategoryList({category(12, "Food"), category(13, "Transport"), category(14, "Gifts")}, subs);
    EXPECT_EQ(lines, (QStringList{"Food(id:12)(subcategory:Lunch (id:40), Coffee (id:41))",
                                  // A subcategory without a title no longer pairs titles with ids.
                                  "Transport(id:13)(subcategory:)", "Gifts(id:14)(subcategory:)"}));
    EXPECT_TRUE(parserCategoryList({}, subs).isEmpty());
    // Titles and ids are paired by position, so unequal counts, here one title for two ids, give
    // an empty text. Transport above is the same case: one title, "Bus", for the ids 50 and 51.
    EXPECT_EQ(combineText({"a"}, {1, 2}), QString());
    EXPECT_EQ(combineText({}, {}), QString());
}

TEST(ParserRequestTexts, HistoryKeepsTheLastTenRowsAndMarksLoggedEntries) {
    QList<ChatHistoryWithInputViewRow> rows;
    // Eleven rows, m0 to m10, against a limit of ten: m0 goes and m1 leads.
    for (int i = 0; i < 11; ++i) rows << chat({{"role", "user"}, {"message", QStringLiteral(" m%1 ").arg(i)}});
    QJsonArray out = listOfSupabaseChatToJSON(rows);
    ASSERT_EQ(out.size(), 10);
    EXPECT_EQ(out.first().toObject().value("content").toString(), "m1") << "the oldest is dropped, text trimmed";

    // The first row is excluded but belongs to a transaction, so its text gives way to the marked
    // entry. "Steering" is excluded without a transaction and drops out. The edited row gives two
    // entries, its own text under "unknown" for want of a role and then the marked one. The blank
    // user row stays, with empty content.
    rows = {chat({{"role", "assistant"}, {"message", "Logged"}, {"excluded_from_ai_context", true}, {"is_transaction", true},
                  {"transaction_id", 881}, {"item", "Lunch"}, {"amount", 12.5}, {"note", QJsonValue::Null}}),
            chat({{"role", "assistant"}, {"message", "Steering"}, {"excluded_from_ai_context", true}}),
            chat({{"message", "edited"}, {"is_edited", true}, {"transaction_id", 7}, {"amount", 3}, {"item", ""}, {"note", "n"}}),
            chat({{"role", "user"}, {"message", "   "}})};
    out = listOfSupabaseChatToJSON(rows);
    // The marked text leaves out an empty item but keeps the label of a null note, and a whole
    // amount is written with a decimal: 3 becomes 3.0.
    const QJsonArray expected{
        QJsonObject{{"role", "assistant"},
                    {"content", "[Already logged — do not re-add] transaction_id: 881, item: Lunch, amount: 12.5, note: "}},
        QJsonObject{{"role", "unknown"}, {"content", "edited"}},
        QJsonObject{{"role", "assistant"}, {"content", "[Already logged — do not re-add] transaction_id: 7, amount: 3.0, note: n"}},
        QJsonObject{{"role", "user"}, {"content", ""}}};
    EXPECT_EQ(out, expected);
}
