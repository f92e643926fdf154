/*
 * Clears the archived flag on the signed-in user's own membership through the wallet repository,
 * and turns a thrown std::exception into a logged false, so callers test the result instead of
 * catching.
 */
#include "component/wallet/archived_wallets/unarchive_wallet.h"

#include <QJsonObject>

#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/util/log.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

QCoro::Task<bool> unarchiveWallet(qint64 walletId, QString tag) {
    QJsonObject data;
    data.insert(QStringLiteral("is_archived"), false);
    try {
        co_await RepositoryRegistry::instance().wallet().updateMember(data, signedInUserId(), walletId);
        co_return true;
    } catch (const std::exception& e) {
        logLine(tag, QStringLiteral("unarchive failed: ") + QString::fromUtf8(e.what()));
    }
    co_return false;
}
