#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

#include "backend/schema/structs/category_data_struct.h"
#include "backend/supabase/database/tables/chat_history_with_input_view.h"
#include "backend/supabase/database/tables/subcategory.h"

// The texts every parse request carries: one line per category with its subcategories,
// which the parser picks ids from, and the recent chat history, which tells it what was
// already logged.
namespace ParserRequestTexts {

// "Lunch (id:40), Coffee (id:41)"; the empty text when the lists differ in length.
QString combineText(const QStringList& titles, const QList<qint64>& ids);

// "Food(id:12)(subcategory:Lunch (id:40), Coffee (id:41))": the category's line. A
// subcategory without a title empties the list, since the titles no longer pair up
// with the ids.
QString categoryLine(const QString& title, qint64 id, const QList<SubcategoryRow>& subcategoriesOfCategory);

// One line per category, in the categories' order.
QStringList parserCategoryList(const QList<CategoryDataStruct>& categories, const QList<SubcategoryRow>& subcategories);

// The subcategories by category id, in their order; rows without a category are left out.
QHash<qint64, QList<SubcategoryRow>> groupByCategory(const QList<SubcategoryRow>& subcategories);

// {"role", "content"} entries of the last ten rows (oldest first), plus a marker entry
// for every logged transaction so the parser does not add it again.
QJsonArray listOfSupabaseChatToJSON(const QList<ChatHistoryWithInputViewRow>& rows);

// The amount as the history writes it: shortest form, always with a decimal point.
QString historyAmountText(double amount);

}  // namespace ParserRequestTexts
