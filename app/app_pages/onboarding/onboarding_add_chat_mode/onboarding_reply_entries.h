#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "backend/schema/structs/category_data_struct.h"
#include "backend/schema/structs/transaction_data_multiple_api_response_struct.h"

// The parser's reply made safe to log in this wallet: an entry whose category id is
// missing or not one of the wallet's goes to the wallet's Uncategorised category of its
// type (of any type when it has none of that type), never to 0, and takes its title
// (which asks the user for a category when it is "Uncategorised" or the shown
// language's). A date that is not "yyyy-MM-dd" reads as `today`.
namespace OnboardingReplyEntries {

TransactionDataMultipleApiResponseStruct loggable(TransactionDataMultipleApiResponseStruct reply,
                                                  const QList<CategoryDataStruct>& walletCategories,
                                                  const QDate& today);

// "Groceries(id:12)": how a category names itself to the parser.
QString titleAndId(const QString& title, qint64 id);

}  // namespace OnboardingReplyEntries
