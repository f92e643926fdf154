/*
 * Ties writing and removing demonstration entries to one set of columns: mark builds the values
 * that such a row carries, and remove passes the same values as its delete condition. A change to
 * mark therefore affects both sides, including which existing rows are found.
 */
#include "component/onboarding/onboarding_demo_entries/onboarding_demo_entries.h"

#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

namespace OnboardingDemoEntries {

QJsonObject mark(qint64 walletId, const QString& userId) {
    QJsonObject columns;
    columns.insert(QStringLiteral("wallet_id"), walletId);
    columns.insert(QStringLiteral("user_id"), userId);
    columns.insert(QStringLiteral("is_onboarding"), true);
    return columns;
}

QCoro::Task<void> remove(qint64 walletId, QString userId) {
    // Signed out there is no user to match: nothing is deleted.
    if (userId.isEmpty()) co_return;
    co_await RepositoryRegistry::instance().input().deleteConfirmedWhere(mark(walletId, userId));
}

}  // namespace OnboardingDemoEntries
