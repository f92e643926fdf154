#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/wallet_invites.h"

// The sheet shown right after a wallet was made for inviting others: once it is shown
// online it writes a new open invitation of the current wallet, then shows its link to
// copy or share. Offline it writes nothing and does not try again. Close goes home.
class CreateWalletInviteLinkWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(QString link READ link NOTIFY linkChanged)
public:
    explicit CreateWalletInviteLinkWidgetState(QObject* parent = nullptr) : QObject(parent) {}

    // The inviter's display name; empty is sent as none.
    QString userName() const { return userName_; }
    void setUserName(const QString& name);
    QString link() const { return link_.value_or(QString()); }

    // After the sheet's first frame; later calls do nothing.
    Q_INVOKABLE QCoro::QmlTask start();
    Q_INVOKABLE void copyLink();
    Q_INVOKABLE void shareLink(const QRectF& anchor);
    Q_INVOKABLE void close();
    QCoro::Task<void> createInvite();

signals:
    void userNameChanged();
    void linkChanged();

private:
    QString userName_;
    bool started_ = false;
    std::optional<WalletInvitesRow> invite_;
    std::optional<QString> link_;
};
