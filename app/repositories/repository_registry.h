#pragma once

#include <QString>
#include <QStringList>
#include <qcoro/qcorotask.h>
#include <QCoro/QCoroTask>
#include <functional>
#include <memory>

#include "repositories/local_database.h"
#include "repositories/repository_changes.h"

class BackendSource;
class InputRepository;
class WalletRepository;
class CategoryRepository;
class SubcategoryRepository;
class ProfileRepository;
class GoalRepository;
class ChatHistoryRepository;
class CategorisationRuleRepository;
class BudgetRepository;
class RecurringRepository;
class WalletInviteRepository;
class CaptureAliasRepository;
class WalletIntakeRepository;
class BankConnectionRepository;
class FinverseRepository;
class BadgeAwardRepository;
class DovraIslandRepository;
class FeatureRequestRepository;

// What the registry hands each repository: the local database, the notices of the
// repositories' own writes, and the one choice between the local and the backend
// source for the repository's table.
struct RepositoryContext {
    QString table;
    LocalDatabase* local = nullptr;
    RepositoryChanges* changes = nullptr;
    std::function<bool()> localFirst;
};

// One repository of each kind, and the switch that decides per table whether the
// repositories read and write the local database or the backend. Tests install their
// own repositories (built on fake sources) or their own choice of source.
class RepositoryRegistry {
public:
    static RepositoryRegistry& instance();
    ~RepositoryRegistry();

    // The tables that live only on the backend (the sync database keeps no copy): their
    // repositories read and write them there, whatever "powersync_tables" names.
    static const QStringList& backendOnlyTables();
    static bool isBackendOnly(const QString& table);
    // True when the local database is open, "powersync_enabled" is on and the table is
    // named in "powersync_tables" (comma-separated, blanks ignored, exact names) and is
    // not backend only. "wallet" also governs wallet_members and the local wallet view.
    static bool useLocalFirst(const QString& table);
    // How many local writes still wait to be uploaded; throws without a local database.
    static QCoro::Task<int> queuedUploadCount();
    // Ends once the table's rows are the user's: at once when the table is read from the
    // backend, else after the local database's first sync.
    static QCoro::Task<void> waitForFirstSync(QString table);

    // The choice the repositories follow: useLocalFirst unless one is installed (none
    // puts useLocalFirst back); a backend-only table is never local first.
    using SourceChoice = std::function<bool(const QString& table)>;
    void installSourceChoice(SourceChoice choice);
    bool localFirst(const QString& table) const;
    // The context of a repository of the table.
    RepositoryContext contextFor(const QString& table);
    // The source of a repository of backend-only tables; raises for a table that is not
    // on backendOnlyTables().
    static BackendSource backendSourceFor(const QStringList& tables);
    RepositoryChanges& changes() { return changes_; }

    InputRepository& input();
    WalletRepository& wallet();
    CategoryRepository& category();
    SubcategoryRepository& subcategory();
    ProfileRepository& profile();
    GoalRepository& goals();
    ChatHistoryRepository& chatHistory();
    CategorisationRuleRepository& categorisationRules();
    BudgetRepository& budget();
    RecurringRepository& recurring();
    WalletInviteRepository& walletInvites();
    CaptureAliasRepository& captureAlias();
    WalletIntakeRepository& walletIntake();
    FinverseRepository& finverse();
    BankConnectionRepository& bankConnections();
    BadgeAwardRepository& badgeAwards();
    DovraIslandRepository& dovraIsland();
    FeatureRequestRepository& featureRequests();

    // A repository in place of the standard one; none puts a standard one back.
    void installInput(std::unique_ptr<InputRepository> repository);
    void installWallet(std::unique_ptr<WalletRepository> repository);

private:
    RepositoryRegistry();
    std::unique_ptr<LocalDatabase> syncDatabase_;
    SourceChoice choice_;
    RepositoryChanges changes_;
    std::unique_ptr<InputRepository> input_;
    std::unique_ptr<WalletRepository> wallet_;
    std::unique_ptr<CategoryRepository> category_;
    std::unique_ptr<SubcategoryRepository> subcategory_;
    std::unique_ptr<ProfileRepository> profile_;
    std::unique_ptr<GoalRepository> goals_;
    std::unique_ptr<ChatHistoryRepository> chatHistory_;
    std::unique_ptr<CategorisationRuleRepository> categorisationRules_;
    std::unique_ptr<BudgetRepository> budget_;
    std::unique_ptr<RecurringRepository> recurring_;
    std::unique_ptr<WalletInviteRepository> walletInvites_;
    std::unique_ptr<CaptureAliasRepository> captureAlias_;
    std::unique_ptr<WalletIntakeRepository> walletIntake_;
    std::unique_ptr<FinverseRepository> finverse_;
    std::unique_ptr<BankConnectionRepository> bankConnections_;
    std::unique_ptr<BadgeAwardRepository> badgeAwards_;
    std::unique_ptr<DovraIslandRepository> dovraIsland_;
    std::unique_ptr<FeatureRequestRepository> featureRequests_;
};
