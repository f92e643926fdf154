#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/profile.h"
#include "backend/supabase/database/tables/wallet_invites.h"
#include "backend/supabase/database/tables/wallet_view_with_members.h"
#include "component/wallet/wallet_invite_detail/wallet_invite_detail_model.h"

// The dialog between the owner's "Create invite link" and a new link: it says what a
// link does and what those who join may do, and "Create link" writes a new open
// invitation (named after the inviter's profile, when it has loaded) and sends its id
// in `created`. Offline, or when the write fails, the dialog stays and writes nothing.
class WalletInviteDetailWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap wallet READ wallet WRITE setWallet NOTIFY walletChanged)
public:
    explicit WalletInviteDetailWidgetState(QObject* parent = nullptr) : QObject(parent) {}

    QVariantMap wallet() const { return wallet_.data().toVariantMap(); }
    void setWallet(const QVariantMap& row);

    // When the dialog opens: the inviter's profile, for the name the invitation carries.
    Q_INVOKABLE QCoro::QmlTask loadProfile();
    Q_INVOKABLE QCoro::QmlTask createLink();
    QCoro::Task<void> runLoadProfile();
    QCoro::Task<bool> runCreateLink();
    const std::optional<WalletInvitesRow>& createdInvite() const { return _model->createdInvite; }

signals:
    void walletChanged();
    void created(const QString& inviteId);

private:
    WalletViewWithMembersRow wallet_{QJsonObject()};
    PageModel<WalletInviteDetailModel> _model;
};
