#pragma once

#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/wallet_view_with_members.h"

// The sheet of the user's archived wallets (`walletList`, its own copy), where each
// can be unarchived: only the user's own membership changes, so the wallet returns to
// its old place in their order. A wallet whose write runs is busy and ignores further
// taps; a failed write shows a message and the row stays. The sheet asks to close
// when its last row has gone.
class ArchivedWalletsSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList walletList READ walletList WRITE setWalletList NOTIFY walletsChanged)
    // {walletId, name, busy}.
    Q_PROPERTY(QVariantList wallets READ wallets NOTIFY walletsChanged)
    // title, subtitle, unarchive: the texts written in code, in the current language.
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY textsChanged)
public:
    explicit ArchivedWalletsSheetState(QObject* parent = nullptr);

    QVariantList walletList() const;
    void setWalletList(const QVariantList& rows);
    QVariantList wallets() const;
    QVariantMap texts() const;

    Q_INVOKABLE QCoro::QmlTask unarchive(qint64 walletId);
    QCoro::Task<void> runUnarchive(qint64 walletId);

signals:
    void walletsChanged();
    void textsChanged();
    void closeRequested();

private:
    QList<WalletViewWithMembersRow> wallets_;
    QSet<qint64> busy_;
};
