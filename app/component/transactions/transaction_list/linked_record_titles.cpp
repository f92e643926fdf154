/*
 * Turns loaded look-up lists into hashes from record id to title, then answers for one movement
 * row which title to show. A build fills the four hashes once, so naming a row costs one hash
 * look-up rather than a walk through a list.
 */
#include "component/transactions/transaction_list/linked_record_titles.h"

#include "component/transactions/transaction_list/transaction_list_entry.h"
#include "component/transactions/transaction_list/transaction_lookups.h"

namespace {

// First row of an id wins even when its title is null: (5, null) then (5, "Car") leaves 5 with an
// empty title. Rows without an id are skipped, and a list that has not loaded gives an empty hash.
template <typename Row, typename Key, typename Title>
QHash<qint64, QString> titlesBy(const std::optional<QList<Row>>& rows, Key key, Title title) {
    QHash<qint64, QString> titles;
    if (!rows) return titles;
    for (const Row& row : *rows) {
        const std::optional<qint64> id = key(row);
        if (id && !titles.contains(*id)) titles.insert(*id, title(row).value_or(QString()));
    }
    return titles;
}

QString ownOrLinked(const QString& own, const QHash<qint64, QString>& titles, std::optional<qint64> id) {
    if (!own.isEmpty() || !id) return own;
    return titles.value(*id);
}

}  // namespace

LinkedRecordTitles LinkedRecordTitles::of(const TransactionLookups& lookups) {
    auto id = [](const auto& row) { return row.id(); };
    auto title = [](const auto& row) { return row.title(); };
    LinkedRecordTitles t;
    t.goals = titlesBy(lookups.savings, id, title);
    t.debts = titlesBy(lookups.debts, id, title);
    t.loans = titlesBy(lookups.loans, id, title);
    t.challenges = titlesBy(
        lookups.challenges, [](const ChallengeMembersSavingsViewRow& row) { return row.savingsId(); },
        [](const ChallengeMembersSavingsViewRow& row) { return row.challengeTitle(); });
    return t;
}

QString LinkedRecordTitles::titleOf(const TransactionListEntry& e) const {
    if (e.type == u"Savings") return ownOrLinked(e.details().savingsTitle, goals, e.details().linkingSavingsId);
    if (e.type == u"Debt") return ownOrLinked(e.details().debtTitle, debts, e.details().linkingDebtId);
    if (e.type == u"Challenge") return ownOrLinked(e.details().savingsTitle, challenges, e.details().linkingSavingsId);
    // The linking id takes precedence; loanId is used only when that one is null.
    if (e.type == u"Lend" || e.type == u"Borrow")
        return ownOrLinked(e.details().loanTitle, loans, e.details().linkingLoanId ? e.details().linkingLoanId : e.details().loanId);
    return {};
}
