#include <gtest/gtest.h>

#include <stdexcept>

#include "backend/supabase/database/tables/budget.h"
#include "backend/supabase/database/tables/input.h"
#include "repositories/backend_source.h"
#include "repositories/budget_repository.h"
#include "repositories/capture_alias_repository.h"
#include "repositories/categorisation_rule_repository.h"
#include "repositories/chat_history_repository.h"
#include "repositories/goal_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/recurring_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_intake_repository.h"
#include "repositories/wallet_invite_repository.h"

// The registry hands a backend source out only for tables on its backend-only list, and
// the source gives only the tables its repository named.
TEST(BackendSource, OnlyBackendOnlyTablesAndOnlyTheNamedOnes) {
    EXPECT_THROW(RepositoryRegistry::backendSourceFor({QStringLiteral("budget"), QStringLiteral("input")}),
                 std::logic_error)
        << "a synced table never gets a backend-only source";
    EXPECT_THROW(RepositoryRegistry::backendSourceFor({QStringLiteral("no_such_table")}), std::logic_error);

    const BackendSource budgets = RepositoryRegistry::backendSourceFor({QStringLiteral("budget")});
    EXPECT_EQ(budgets.table<BudgetTable>().tableName(), QStringLiteral("budget"));
    EXPECT_THROW(budgets.table<InputTable>(), std::logic_error);
    EXPECT_THROW(budgets.from(QStringLiteral("profile")), std::logic_error);
}

// Every repository of backend-only tables names only tables on the list: building each
// one (as the registry does on first use) raises nothing.
TEST(BackendSource, EveryBackendOnlyRepositoryNamesListedTables) {
    RepositoryRegistry& registry = RepositoryRegistry::instance();
    EXPECT_NO_THROW(registry.budget());
    EXPECT_NO_THROW(registry.captureAlias());
    EXPECT_NO_THROW(registry.categorisationRules());
    EXPECT_NO_THROW(registry.chatHistory());
    EXPECT_NO_THROW(registry.goals());
    EXPECT_NO_THROW(registry.profile());
    EXPECT_NO_THROW(registry.recurring());
    EXPECT_NO_THROW(registry.walletIntake());
    EXPECT_NO_THROW(registry.walletInvites());
}
