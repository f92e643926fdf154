/*
 * Looks up values in rows that are already loaded, and runs the queries that load such rows. The
 * look-ups treat a list that isn't set like an empty one and return an empty result. The queries
 * are coroutines; those for savings, debts, loans and challenges share one template that filters
 * by user.
 */
#include "transaction_lookups.h"

#include "auth/supabase_auth/auth_util.h"
#include "backend/supabase/supa_flow.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

std::optional<int> TransactionLookups::monthStart() const {
    // The empty check has to come before first(), which requires at least one element.
    if (!profiles || profiles->isEmpty()) return std::nullopt;
    const std::optional<qint64> day = profiles->first().monthStart();
    return day ? std::optional<int>(int(*day)) : std::nullopt;
}

QString TransactionLookups::challengeTitle(const QString& challengeId) const {
    if (!challenges) return {};
    for (const auto& c : *challenges) {
        // A row without an id matches nothing here, not even an empty challengeId, whereas
        // challengeTitles() files it under the empty string.
        if (c.challengeId() == challengeId) return c.challengeTitle().value_or(QString());
    }
    return {};
}

QHash<QString, QString> TransactionLookups::challengeTitles() const {
    QHash<QString, QString> titles;
    if (!challenges) return titles;
    // The first row of a challenge wins, as a look-up from the front would find it.
    for (const auto& c : *challenges) {
        const QString id = c.challengeId().value_or(QString());
        // A first row without a title still wins: its empty text is stored and later rows with
        // that id are ignored.
        if (!titles.contains(id)) titles.insert(id, c.challengeTitle().value_or(QString()));
    }
    return titles;
}

// userId is taken by value because the coroutine can outlive the caller's string while it is
// suspended.
QCoro::Task<QList<WalletWithMembersRow>> queryActiveWallets(QString userId) {
    SupabaseTable<WalletWithMembersRow>::ApplyQuery filter = [userId](PostgrestQuery q) {
        return q.eq(QStringLiteral("member_user_id"), userId)
            .eq(QStringLiteral("to_be_deleted"), false)
            .eq(QStringLiteral("is_archived"), false)
            .order(QStringLiteral("sequence"), true);
    };
    co_return co_await WalletWithMembersTable().queryRows(std::move(filter));
}

QCoro::Task<QList<WalletWithMembersRow>> queryActiveWalletsFromRepository(QString userId) {
    const auto rows = co_await RepositoryRegistry::instance().wallet().queryWalletView(userId);
    QList<WalletWithMembersRow> wallets;
    wallets.reserve(rows.size());
    // Each row is rebuilt from its raw data. No filter or order is added here, so both are up to
    // the repository.
    for (const auto& row : rows) wallets.append(WalletWithMembersRow(row.data()));
    co_return wallets;
}

namespace {

// Table must yield Row from queryRows. No order is requested, so callers can't rely on one.
template <typename Row, typename Table>
QCoro::Task<QList<Row>> queryOwnRows(QString userId) {
    typename Table::ApplyQuery filter = [userId](PostgrestQuery q) { return q.eq(QStringLiteral("user_id"), userId); };
    co_return co_await Table().queryRows(std::move(filter));
}

}  // namespace

QCoro::Task<QList<SavingsWithTotalRow>> querySavingsOf(QString userId) {
    co_return co_await queryOwnRows<SavingsWithTotalRow, SavingsWithTotalTable>(userId);
}
QCoro::Task<QList<DebtWithTotalRow>> queryDebtsOf(QString userId) {
    co_return co_await queryOwnRows<DebtWithTotalRow, DebtWithTotalTable>(userId);
}
QCoro::Task<QList<LoanWithTotalRow>> queryLoansOf(QString userId) {
    co_return co_await queryOwnRows<LoanWithTotalRow, LoanWithTotalTable>(userId);
}
QCoro::Task<QList<ChallengeMembersSavingsViewRow>> queryChallengesOf(QString userId) {
    co_return co_await queryOwnRows<ChallengeMembersSavingsViewRow, ChallengeMembersSavingsViewTable>(userId);
}

