#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/wallet_view_with_members.h"

// What the delete and leave dialogs share: "Confirm" runs the dialog's removal of the
// wallet (`wallet`, only its id is used), sends `finished` so the dialog closes, and
// goes on with the wallets the user has left. Offline, or without the row's id,
// nothing happens and the dialog stays; a failed removal says so and leaves the dialog
// open.
class WalletRemovalDialogState : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariantMap wallet READ wallet WRITE setWallet NOTIFY walletChanged)
public:
    using QObject::QObject;

    QVariantMap wallet() const { return row_.data().toVariantMap(); }
    void setWallet(const QVariantMap& row);

    Q_INVOKABLE QCoro::QmlTask confirm();
    QCoro::Task<bool> runConfirm();

signals:
    void walletChanged();
    void finished();

protected:
    virtual QCoro::Task<void> removeWallet(qint64 walletId, QString userId) = 0;
    virtual QString logTag() const = 0;
    // Whether the user no longer belongs to the wallet once it is removed (left, not deleted).
    virtual bool removalLeavesWallet() const { return false; }

private:
    WalletViewWithMembersRow row_{QJsonObject()};
};
