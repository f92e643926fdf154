#include "repositories/repository_registry.h"

#include <QStringList>

#include "platform/remote_config/remote_config_util.h"
#include "repositories/category_repository.h"
#include "repositories/input_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/subcategory_repository.h"
#include "repositories/wallet_repository.h"
#include "services/powersync/power_sync_service.h"

RepositoryRegistry& RepositoryRegistry::instance() {
    static RepositoryRegistry registry;
    return registry;
}

RepositoryRegistry::RepositoryRegistry() = default;
RepositoryRegistry::~RepositoryRegistry() = default;

bool RepositoryRegistry::useLocalFirst(const QString& table) {
    if (!PowerSyncService::instance().initialized()) return false;
    if (!isPowerSyncEnabled()) return false;
    const QString tables = powerSyncTablesCsv();
    if (tables.isEmpty()) return false;
    for (const QString& part : tables.split(QLatin1Char(','))) {
        if (part.trimmed() == table) return true;
    }
    return false;
}

template <typename R>
static R& lazily(std::unique_ptr<R>& slot) {
    if (!slot) slot = std::make_unique<R>();
    return *slot;
}

InputRepository& RepositoryRegistry::input() { return lazily(input_); }
WalletRepository& RepositoryRegistry::wallet() { return lazily(wallet_); }
CategoryRepository& RepositoryRegistry::category() { return lazily(category_); }
SubcategoryRepository& RepositoryRegistry::subcategory() { return lazily(subcategory_); }
ProfileRepository& RepositoryRegistry::profile() { return lazily(profile_); }
