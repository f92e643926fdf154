/*
 * Runs the device check and remembers which wallets have been opened, and by which user. The two
 * halves are separate: verify() records nothing, so a caller must call open() after a pass for
 * isOpen() to answer true.
 */
#include "component/wallet/locked_wallet_access/locked_wallet_access.h"

#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/wallet_strings.h"
#include "platform/device_authentication/device_authentication.h"

namespace {
const QString kTag = QStringLiteral("[LockedWallet]");
}

LockedWalletAccess& LockedWalletAccess::instance() {
    static LockedWalletAccess access;
    return access;
}

QCoro::Task<bool> LockedWalletAccess::verify(QPointer<QObject> context) {
    // Please authenticate to view wallet transactions and details.
    const QString failure = co_await askDevice(LocalizationsScope::instance().getText(QStringLiteral("or9cy7tv")));
    // A context that has gone only suppresses the message; the result is still returned.
    if (!failure.isEmpty() && context) showAppSnackBar(failure);
    co_return failure.isEmpty();
}

QCoro::Task<QString> LockedWalletAccess::askDevice(QString reason) {
    DeviceAuthentication& device = DeviceAuthentication::instance();
    // No check to fail: saying it failed would send the user to try again for nothing.
    if (!co_await device.isSupported()) co_return WalletStrings::authenticationUnavailable();
    try {
        // A refusal returns false and falls through to the same failure text as a thrown error;
        // only the error is logged.
        if (co_await device.authenticate(reason)) co_return QString();
    } catch (const DeviceAuthenticationError& e) {
        logLine(kTag, QStringLiteral("authentication could not run: ") + QString::fromUtf8(e.what()));
    }
    co_return WalletStrings::authenticationFailed();
}

bool LockedWalletAccess::isOpen(qint64 walletId) const {
    // The set belongs to one user, so the owner is compared before the id counts.
    return openedBy_ == signedInUserId() && opened_.contains(walletId);
}

void LockedWalletAccess::open(qint64 walletId) {
    const QString userId = signedInUserId();
    // Another user's openings are dropped before the owner changes: if one user opened 4 and the
    // next opens 9, only 9 remains.
    if (openedBy_ != userId) opened_.clear();
    openedBy_ = userId;
    opened_.insert(walletId);
}

void LockedWalletAccess::keepOnly(const QList<qint64>& selectedIds) {
    // erase() returns the following iterator, so the loop advances by itself only past kept ids;
    // an empty selection clears the set.
    for (auto it = opened_.begin(); it != opened_.end();) {
        if (selectedIds.contains(*it)) ++it;
        else it = opened_.erase(it);
    }
}
