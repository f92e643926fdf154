#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "event_loop.h"
#include "repositories/category_repository.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/subcategory_repository.h"
#include "repositories/wallet_repository.h"

// The user's wallet "Cash" with the expense category "Food" and its subcategory "Lunch",
// for tests that read entries back by wallet, category or subcategory.
struct DatedLunchEntries {
    qint64 wallet = 0;
    qint64 category = 0;
    qint64 subcategory = 0;
};

// Creates that wallet and adds an entry of 5 in "Lunch" for each item at its date, on the
// backend and in the local copy.
inline DatedLunchEntries addDatedLunchEntries(const QString& userId,
                                              const std::vector<std::pair<QString, QString>>& itemsAndDates) {
    RepositoryRegistry& repos = RepositoryRegistry::instance();
    DatedLunchEntries made;
    made.wallet = runTask(repos.wallet().insert({{"name", "Cash"}, {"user_id", userId}})).id();
    made.category = runTask(repos.category().insert(
        {{"title", "Food"}, {"type", "Expense"}, {"user_id", userId}, {"wallet_id", made.wallet}})).id();
    made.subcategory = runTask(repos.subcategory().insert(
        {{"title", "Lunch"}, {"category_id", made.category}, {"user_id", userId}, {"wallet_id", made.wallet}})).id();
    for (const auto& [item, date] : itemsAndDates) {
        runTask(repos.input().insertConfirmed({{"item", item}, {"amount", 5}, {"wallet_id", made.wallet},
                                               {"user_id", userId}, {"date", date}, {"category_id", made.category},
                                               {"subcategory_id", made.subcategory}}));
    }
    return made;
}
