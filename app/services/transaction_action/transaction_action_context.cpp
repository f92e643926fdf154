/*
 * Reads a parsed reply for the transaction action and answers its two category questions. The
 * readers cope with a missing reply by giving an empty list or none, so callers need not test for
 * it first. The category checks use the wallet's list and the title alone, not the reply.
 */
#include "services/transaction_action/transaction_action_context.h"

#include "l10n/app_strings.h"
#include "repositories/category_repository.h"

QList<TransactionDataApiResponseStruct> TransactionActionContext::transactions() const {
    return reply ? reply->transactions() : QList<TransactionDataApiResponseStruct>{};
}

std::optional<QString> TransactionActionContext::intent() const {
    if (!reply) return std::nullopt;
    return reply->intent();
}

std::optional<QString> TransactionActionContext::message() const {
    if (!reply) return std::nullopt;
    return reply->message();
}

std::optional<qint64> TransactionActionContext::editTransactionId() const {
    if (!reply) return std::nullopt;
    return reply->editTransactionId();
}

// With an empty category list every id is refused, and addTransaction and handleEditTransaction
// throw when they get that answer.
bool TransactionActionContext::hasCategory(qint64 categoryId) const {
    for (const CategoryDataStruct& c : categories)
        if (c.id() == categoryId) return true;
    return false;
}

bool TransactionActionContext::asksForCategory(const QString& categoryTitle) const {
    if (!uncategorisedInShownLanguageOnly) return CategoryRepository::isUncategorisedTitle(categoryTitle);
    return categoryTitle == u"Uncategorised" || categoryTitle == AppStrings::uncategorised();
}
