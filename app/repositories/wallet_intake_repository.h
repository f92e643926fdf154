#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "repositories/backend_source.h"

class RepositoryRegistry;

// Whether transactions already arrive in a wallet by themselves, as the wallet settings
// page marks its rows: a live bank connection, the user's invitation to bank sync, and
// forwarded e-mail receipts that were logged. Backend only; each throws when the
// request fails.
class WalletIntakeRepository {
public:
    explicit WalletIntakeRepository(RepositoryRegistry& registry);

    // An active bank_connection of the wallet whose grant is neither pending nor only
    // exchanged.
    QCoro::Task<bool> hasLiveBankConnection(qint64 walletId);
    // The user's profile has "bank_sync_enabled" true.
    QCoro::Task<bool> bankSyncInvited(QString userId);
    // A capture_inbox row of the wallet from e-mail with status "logged".
    QCoro::Task<bool> emailCaptureUsed(qint64 walletId);
    // The "parsed" value of the wallet's newest capture_inbox row with status "logged"
    // created at or after the moment; none when there is no such row.
    QCoro::Task<std::optional<QJsonValue>> newestLoggedCaptureSince(qint64 walletId, QDateTime since);

private:
    RepositoryRegistry& registry_;
    BackendSource backend_;
};
