#pragma once

#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <qcoro/qcorotask.h>

// Opening a locked wallet: the device's own check of its holder, and the wallets it
// opened in this run. An opening lasts while the wallet stays selected and its user
// signed in, and never outlives the process, so after a restart a locked wallet shows
// its "****" again until its holder passes the check anew.
class LockedWalletAccess {
public:
    static LockedWalletAccess& instance();

    // Asks the device (the reason "Please authenticate to view wallet transactions
    // and details."); true when its holder passed. A refusal or a fault of the facility
    // shows "Authentication failed. Please try again.", a device without the facility
    // says that the check is not available here (neither when the context is gone); both
    // give false.
    QCoro::Task<bool> verify(QPointer<QObject> context);

    // The device's check with the given reason, and the snack bar text when it did not
    // pass (empty when it passed).
    static QCoro::Task<QString> askDevice(QString reason);

    // For the signed-in user (a wallet opened by another user is shut for them).
    bool isOpen(qint64 walletId) const;
    void open(qint64 walletId);
    // Forgets the wallets that are no longer selected: they ask again when chosen anew.
    void keepOnly(const QList<qint64>& selectedIds);
    // Forgets every opening (sign-out, tests).
    void reset() { opened_.clear(); }

private:
    QSet<qint64> opened_;
    QString openedBy_;
};
