/*
 * Holds the app's repositories and decides, table by table, whether they work on the local sync
 * database or the backend. Repositories are built on first request and receive a context whose
 * choice of source is worked out each time it is asked, so a change in configuration or sync state
 * takes effect without rebuilding them. A fixed list of backend-only tables overrides every other
 * setting. The sync service supplies the open state, the database and the waiting.
 */
#include "repositories/repository_registry.h"

#include <QCoro/QCoroSignal>
#include <QStringList>

#include "platform/remote_config/remote_config_util.h"
#include "repositories/backend_source.h"
#include "repositories/categorisation_rule_repository.h"
#include "repositories/budget_repository.h"
#include "repositories/recurring_repository.h"
#include "repositories/capture_alias_repository.h"
#include "repositories/wallet_intake_repository.h"
#include "repositories/bank_connection_repository.h"
#include "repositories/badge_award_repository.h"
#include "repositories/dovra_island_repository.h"
#include "repositories/feature_request_repository.h"
#include "repositories/finverse_repository.h"
#include "repositories/category_repository.h"
#include "repositories/chat_history_repository.h"
#include "repositories/goal_repository.h"
#include "repositories/input_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/subcategory_repository.h"
#include "repositories/wallet_invite_repository.h"
#include "repositories/wallet_repository.h"
#include "services/powersync/power_sync_service.h"

namespace {

// The signed-in user's sync database, as the sync service holds it at the moment.
class SyncServiceDatabase : public LocalDatabase {
public:
    // Nothing is stored here; each call asks the service again, so the answer follows the database
    // as it opens and closes.
    bool isOpen() const override { return PowerSyncService::instance().initialized(); }
    SyncDatabase& db() const override { return PowerSyncService::instance().db(); }
    QCoro::Task<bool> waitReady(std::optional<std::chrono::milliseconds> limit) override {
        co_return co_await PowerSyncService::instance().waitReady(limit);
    }
};

}  // namespace

// Built on the first call and shared from then on; the language makes that first construction
// thread-safe.
RepositoryRegistry& RepositoryRegistry::instance() {
    static RepositoryRegistry registry;
    return registry;
}

RepositoryRegistry::RepositoryRegistry() : syncDatabase_(std::make_unique<SyncServiceDatabase>()) {}
// Defined here, where the repository types are complete; the header only declares them, and their
// unique pointers need the full types to destroy them.
RepositoryRegistry::~RepositoryRegistry() = default;

// A table must be listed here before a repository can get a source from backendSourceFor. Listing
// it also rules out local-first reads, whatever the configuration or an installed choice says.
const QStringList& RepositoryRegistry::backendOnlyTables() {
    static const QStringList tables{
        // budgets, their links and their flat view
        QStringLiteral("budget"), QStringLiteral("budget_wallet_links"), QStringLiteral("budget_category_links"),
        QStringLiteral("budget_multi_wallet_flat_view"), QStringLiteral("budget_category_links_flat_view"),
        QStringLiteral("categorisation_rule"),
        QStringLiteral("chat_history"), QStringLiteral("chat_history_with_input_view"),
        QStringLiteral("recurring_transactions"), QStringLiteral("recurring_transactions_view"),
        QStringLiteral("wallet_invites"),
        // the records movement rows point at, and their views with totals
        QStringLiteral("savings"), QStringLiteral("savings_with_total"), QStringLiteral("debt"),
        QStringLiteral("debt_with_total"),
        QStringLiteral("loan"), QStringLiteral("loan_with_total"),
        // savings challenges, their members and the members' view
        QStringLiteral("challenge"), QStringLiteral("challenge_members"), QStringLiteral("challenge_members_savings_view"),
        QStringLiteral("input_challenge_view"),
        // a goal's deposits and a debt's repayments, with their wallet legs
        QStringLiteral("input_savings_view"), QStringLiteral("input_debt_view"),
        // how transactions arrive in a wallet by themselves
        QStringLiteral("bank_connection"), QStringLiteral("capture_inbox"), QStringLiteral("finverse"),
        // the profile's joined views and the assistant's personalities
        QStringLiteral("profile_with_dovra_personality"), QStringLiteral("profile_badges_view"),
        QStringLiteral("dovra_personality"),
        QStringLiteral("wallet_delete_request"),
        QStringLiteral("remote_config"),
        // milestone awards and their counters
        QStringLiteral("badge_award"), QStringLiteral("badge_reward"),
        // the island's copy that follows the user to another device
        QStringLiteral("dovra_island"),
        // the feature request catalogue, the user's votes and suggestions
        QStringLiteral("feature_request"), QStringLiteral("users_feature_request"),
        QStringLiteral("other_feature_request"),
    };
    return tables;
}

// Names are compared exactly, including case.
bool RepositoryRegistry::isBackendOnly(const QString& table) { return backendOnlyTables().contains(table); }

BackendSource RepositoryRegistry::backendSourceFor(const QStringList& tables) {
    for (const QString& table : tables) {
        // One unlisted name rejects the whole request: remote_config passes, while profile throws
        // because it can also be read locally. This stops a repository from bypassing the choice
        // of source by mistake.
        if (!isBackendOnly(table)) throw std::logic_error("not a backend-only table: " + table.toStdString());
    }
    return BackendSource(tables);
}

// Every condition must hold, and any that fails means the backend. The settings are read on each
// call, so the answer can change while the app runs.
bool RepositoryRegistry::useLocalFirst(const QString& table) {
    if (isBackendOnly(table)) return false;
    if (!PowerSyncService::instance().initialized()) return false;
    if (!isPowerSyncEnabled()) return false;
    const QString tables = powerSyncTablesCsv();
    if (tables.isEmpty()) return false;
    for (const QString& part : tables.split(QLatin1Char(','))) {
        // With "profile, wallet" the parts are "profile" and " wallet"; trimming lets the second
        // match wallet. Whole names are compared, so wallet does not match an entry
        // wallet_invites.
        if (part.trimmed() == table) return true;
    }
    return false;
}

void RepositoryRegistry::installSourceChoice(SourceChoice choice) { choice_ = std::move(choice); }

bool RepositoryRegistry::localFirst(const QString& table) const {
    // Checked before the installed choice as well, because that choice could otherwise send a
    // table with no local copy to the local database.
    if (isBackendOnly(table)) return false;
    return choice_ ? choice_(table) : useLocalFirst(table);
}

// The context borrows the database and the change notices from the registry, so a repository must
// not outlive it.
RepositoryContext RepositoryRegistry::contextFor(const QString& table) {
    RepositoryContext context;
    context.table = table;
    context.local = syncDatabase_.get();
    context.changes = &changes_;
    // Passed as a function, not a result: a repository made before the local database opens can
    // still turn to it later. The table name is captured by value, since the caller's string may
    // be gone by then.
    context.localFirst = [this, table] { return localFirst(table); };
    return context;
}

template <typename R>
static R& lazily(std::unique_ptr<R>& slot, RepositoryRegistry& registry) {
    // An empty slot is filled with a standard repository, and a filled one is returned as it is.
    // This is why an installed repository stays in use and why installing none brings the standard
    // one back on the next request. The slot is not locked, so first requests must not run at the
    // same time on several threads.
    if (!slot) slot = std::make_unique<R>(registry);
    return *slot;
}

// The accessors return references to objects the registry owns; callers must not delete them.
InputRepository& RepositoryRegistry::input() { return lazily(input_, *this); }
WalletRepository& RepositoryRegistry::wallet() { return lazily(wallet_, *this); }
CategoryRepository& RepositoryRegistry::category() { return lazily(category_, *this); }
SubcategoryRepository& RepositoryRegistry::subcategory() { return lazily(subcategory_, *this); }
ProfileRepository& RepositoryRegistry::profile() { return lazily(profile_, *this); }
GoalRepository& RepositoryRegistry::goals() { return lazily(goals_, *this); }
ChatHistoryRepository& RepositoryRegistry::chatHistory() { return lazily(chatHistory_, *this); }
CategorisationRuleRepository& RepositoryRegistry::categorisationRules() { return lazily(categorisationRules_, *this); }
BudgetRepository& RepositoryRegistry::budget() { return lazily(budget_, *this); }
RecurringRepository& RepositoryRegistry::recurring() { return lazily(recurring_, *this); }
WalletInviteRepository& RepositoryRegistry::walletInvites() { return lazily(walletInvites_, *this); }
CaptureAliasRepository& RepositoryRegistry::captureAlias() { return lazily(captureAlias_, *this); }
WalletIntakeRepository& RepositoryRegistry::walletIntake() { return lazily(walletIntake_, *this); }
FinverseRepository& RepositoryRegistry::finverse() { return lazily(finverse_, *this); }
BankConnectionRepository& RepositoryRegistry::bankConnections() { return lazily(bankConnections_, *this); }
BadgeAwardRepository& RepositoryRegistry::badgeAwards() { return lazily(badgeAwards_, *this); }
DovraIslandRepository& RepositoryRegistry::dovraIsland() { return lazily(dovraIsland_, *this); }
FeatureRequestRepository& RepositoryRegistry::featureRequests() { return lazily(featureRequests_, *this); }

// The repository held before is destroyed here, so references taken earlier from input() must not
// be used afterwards. The same holds for wallet() below.
void RepositoryRegistry::installInput(std::unique_ptr<InputRepository> repository) { input_ = std::move(repository); }
void RepositoryRegistry::installWallet(std::unique_ptr<WalletRepository> repository) { wallet_ = std::move(repository); }

QCoro::Task<void> RepositoryRegistry::waitForFirstSync(QString table) {
    PowerSyncService& sync = PowerSyncService::instance();
    // Must come before the test below: useLocalFirst is false while the database is not open, and
    // the wait would then end too early for a table that is about to be read locally.
    co_await sync.waitReady();
    // The signal is awaited only if the first sync is still to come; after a finished sync,
    // waiting for it could last for ever. The test uses useLocalFirst directly, so an installed
    // source choice has no effect on this wait.
    if (useLocalFirst(table) && !sync.hasSynced()) co_await qCoro(&sync, &PowerSyncService::firstSyncCompleted);
}

QCoro::Task<int> RepositoryRegistry::queuedUploadCount() {
    // Counts the entries of the whole upload queue, not those of one table.
    co_return co_await PowerSyncService::instance().queuedEntryCount();
}
