/*
 * Repairs a copy of the parser's reply entry by entry: first the date, then the category, looked
 * up in the wallet's own list. The helpers only read that list, and the caller gets the repaired
 * copy back.
 */
#include "app_pages/onboarding/onboarding_add_chat_mode/onboarding_reply_entries.h"

#include "repositories/category_repository.h"

namespace OnboardingReplyEntries {

namespace {

// An exact type match wins at once; otherwise the first Uncategorised category of another type is
// kept in hand. Null means the wallet has none. The result points into `categories`, so it is
// valid only while that list is.
const CategoryDataStruct* uncategorisedOf(const QList<CategoryDataStruct>& categories, const QString& type) {
    const CategoryDataStruct* anyType = nullptr;
    for (const CategoryDataStruct& c : categories) {
        if (!CategoryRepository::isUncategorisedTitle(c.title())) continue;
        if (c.type() == type) return &c;
        if (!anyType) anyType = &c;
    }
    return anyType;
}

bool isWalletCategory(const QList<CategoryDataStruct>& categories, qint64 id) {
    for (const CategoryDataStruct& c : categories)
        if (c.id() == id) return true;
    return false;
}

}  // namespace

TransactionDataMultipleApiResponseStruct loggable(TransactionDataMultipleApiResponseStruct reply,
                                                  const QList<CategoryDataStruct>& walletCategories,
                                                  const QDate& today) {
    QList<TransactionDataApiResponseStruct> entries = reply.transactions();
    for (TransactionDataApiResponseStruct& t : entries) {
        if (!QDate::fromString(t.date(), QStringLiteral("yyyy-MM-dd")).isValid())
            t.date = today.toString(QStringLiteral("yyyy-MM-dd"));
        if (t.categoryId() > 0 && isWalletCategory(walletCategories, t.categoryId())) continue;
        if (const CategoryDataStruct* fallback = uncategorisedOf(walletCategories, t.type())) {
            t.categoryId = fallback->id();
            t.categoryTitle = fallback->title();
        }
    }
    // `entries` is a separate list, so the repairs reach the reply only through this assignment.
    reply.transactions = entries;
    return reply;
}

QString titleAndId(const QString& title, qint64 id) {
    return title + QStringLiteral("(id:") + QString::number(id) + QLatin1Char(')');
}

}  // namespace OnboardingReplyEntries
