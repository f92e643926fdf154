/*
 * Answers from the lists already loaded: the month start of the first profile row, or the title of
 * a challenge found by scanning.
 */
#include "component/transactions/transaction_list/transaction_lookups.h"


std::optional<int> TransactionLookups::monthStart() const {
    if (!profiles || profiles->isEmpty()) return std::nullopt;
    const std::optional<qint64> day = profiles->first().monthStart();
    return day ? std::optional<int>(int(*day)) : std::nullopt;
}

QString TransactionLookups::challengeTitle(const QString& challengeId) const {
    if (!challenges) return {};
    for (const auto& c : *challenges) {
        // The first matching row decides, even when its title is unset.
        if (c.challengeId() == challengeId) return c.challengeTitle().value_or(QString());
    }
    return {};
}
