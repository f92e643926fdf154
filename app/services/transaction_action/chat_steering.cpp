/*
 * Helpers for replies that steer the app: they collect the rows of an exchange, take them out of
 * the AI context, name the sheet's tab and build the card row of a transaction. The ids from
 * exchangeRowIds have the form leaveAssistantMemory takes, including the empty list. They keep no
 * state of their own.
 */
#include "services/transaction_action/chat_steering.h"

#include "repositories/chat_history_repository.h"
#include "repositories/repository_registry.h"

// The assistant's id comes first and a missing one is skipped, so the list holds zero to two ids.
QList<qint64> exchangeRowIds(std::optional<qint64> assistantRowId, std::optional<qint64> userRowId) {
    QList<qint64> ids;
    if (assistantRowId) ids << *assistantRowId;
    if (userRowId) ids << *userRowId;
    return ids;
}

QCoro::Task<void> leaveAssistantMemory(QList<qint64> rowIds) {
    // With no ids the repository is not called at all.
    if (rowIds.isEmpty()) co_return;
    co_await RepositoryRegistry::instance().chatHistory().excludeFromAiContext(rowIds);
}

// The match is exact and case-sensitive: "lend_borrow" gives "LendBorrow", while "Savings" or an
// empty string gives none.
std::optional<QString> moveFundTabName(const QString& moveFundType) {
    if (moveFundType == u"savings") return QStringLiteral("Savings");
    if (moveFundType == u"debt") return QStringLiteral("Debt");
    if (moveFundType == u"challenge") return QStringLiteral("Challenge");
    if (moveFundType == u"lend_borrow") return QStringLiteral("LendBorrow");
    if (moveFundType == u"transfer") return QStringLiteral("Transfer");
    return std::nullopt;
}

// Sets no message, so the row is told apart as a card by is_transaction and its transaction_id.
QJsonObject transferCardValues(qint64 walletId, qint64 transactionId) {
    QJsonObject card;
    card.insert(QStringLiteral("wallet_id"), walletId);
    card.insert(QStringLiteral("role"), QStringLiteral("assistant"));
    card.insert(QStringLiteral("is_transaction"), true);
    card.insert(QStringLiteral("transaction_id"), transactionId);
    return card;
}
