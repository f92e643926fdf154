#include "services/transaction_action/transaction_action_context.h"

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

bool TransactionActionContext::hasCategory(qint64 categoryId) const {
    for (const CategoryDataStruct& c : categories)
        if (c.id() == categoryId) return true;
    return false;
}
