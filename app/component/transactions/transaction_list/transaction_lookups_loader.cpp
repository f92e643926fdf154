/*
 * Starts one coroutine per list and then waits for them all. Each writes its own field of the
 * shared look-ups, so they may finish in any order.
 */
#include "component/transactions/transaction_list/transaction_lookups_loader.h"

#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/util/log.h"
#include "repositories/goal_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

namespace {

// The parameters are taken by value because the coroutine outlives the call that starts it;
// `target` stays a plain pointer, so what it points at must live as long as `page`.
template <typename Row>
QCoro::Task<void> loadInto(QPointer<QObject> page, std::optional<QList<Row>>* target, QCoro::Task<QList<Row>> query,
                           QString tag) {
    try {
        QList<Row> rows = co_await std::move(query);
        // The page may go away during the wait, so it is checked after the rows arrive and before
        // `target` is touched.
        if (page) *target = std::move(rows);
    } catch (const std::exception& e) {
        logLine(tag, QStringLiteral("lookup failed: ") + QString::fromUtf8(e.what()));
    }
}

// Wraps the single profile as a list of one or none, so that it loads like the others; no profile
// gives a set but empty list.
QCoro::Task<QList<ProfileRow>> currentProfileRows(QString userId) {
    const std::optional<ProfileRow> profile = co_await RepositoryRegistry::instance().profile().queryCurrent(userId);
    co_return profile ? QList<ProfileRow>{*profile} : QList<ProfileRow>{};
}

}  // namespace

QCoro::Task<void> loadTransactionLookups(QPointer<QObject> page, TransactionLookups* lookups, QString tag) {
    const QString uid = signedInUserId();
    RepositoryRegistry& repos = RepositoryRegistry::instance();
    // A QCoro task runs as soon as it is created, so all six reads are under way before the first
    // wait below.
    auto wallets = loadInto<WalletWithMembersRow>(page, &lookups->wallets, repos.wallet().queryActiveWallets(uid), tag);
    auto savings = loadInto<SavingsWithTotalRow>(page, &lookups->savings, repos.goals().querySavingsOf(uid), tag);
    auto debts = loadInto<DebtWithTotalRow>(page, &lookups->debts, repos.goals().queryDebtsOf(uid), tag);
    auto loans = loadInto<LoanWithTotalRow>(page, &lookups->loans, repos.goals().queryLoansOf(uid), tag);
    auto challenges = loadInto<ChallengeMembersSavingsViewRow>(page, &lookups->challenges,
                                                               repos.goals().queryChallengesOf(uid), tag);
    auto profiles = loadInto<ProfileRow>(page, &lookups->profiles, currentProfileRows(uid), tag);
    co_await std::move(wallets);
    co_await std::move(savings);
    co_await std::move(debts);
    co_await std::move(loans);
    co_await std::move(challenges);
    co_await std::move(profiles);
}
