#pragma once

#include <QObject>
#include <QRectF>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/wallet_view_with_members.h"
#include "component/wallet/wallet_members/wallet_members_model.h"
#include "services/connectivity/connectivity_mixin.h"

// The sheet of who shares a wallet, read from the backend. The wallet's owner also
// manages its invite link (create, copy, share, remove) and removes members. Offline
// it shows the offline message in place of the list and hides the invite section.
class WalletMembersWidgetState : public QObject, public ConnectivityMixin {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap wallet READ wallet WRITE setWallet NOTIFY walletChanged)
    Q_PROPERTY(bool isOwner READ isOwner NOTIFY walletChanged)
    Q_PROPERTY(bool online READ online NOTIFY connectionChanged)
    Q_PROPERTY(bool showInviteSection READ showInviteSection NOTIFY connectionChanged)
    Q_PROPERTY(bool membersLoading READ membersLoading NOTIFY listChanged)
    Q_PROPERTY(bool membersFailed READ membersFailed NOTIFY listChanged)
    // Each member: memberName (empty: the fallback word), ownerRole, canRemove, row.
    Q_PROPERTY(QVariantList memberRows READ memberRows NOTIFY listChanged)
    Q_PROPERTY(bool hasInvite READ hasInvite NOTIFY inviteChanged)
    Q_PROPERTY(QString inviteLink READ inviteLink NOTIFY inviteChanged)
public:
    explicit WalletMembersWidgetState(QObject* parent = nullptr);
    ~WalletMembersWidgetState() override;

    QVariantMap wallet() const { return wallet_.data().toVariantMap(); }
    void setWallet(const QVariantMap& row);
    bool isOwner() const;
    bool online() const { return online_; }
    bool showInviteSection() const { return online_ && isOwner(); }
    bool membersLoading() const;
    bool membersFailed() const;
    QVariantList memberRows() const;
    bool hasInvite() const;
    QString inviteLink() const { return inviteLink_.value_or(QString()); }
    WalletMembersModel& model() { return *model_; }

    // After the sheet's first frame: the wallet's open invitation.
    Q_INVOKABLE QCoro::QmlTask start();
    // The invite dialog created an invitation with this id.
    Q_INVOKABLE void inviteCreated(const QString& inviteId);
    Q_INVOKABLE void copyLink();
    // `anchor`: the share button's rectangle in the window.
    Q_INVOKABLE void shareLink(const QRectF& anchor);
    Q_INVOKABLE QCoro::QmlTask removeInvite();
    // The remove-member dialog closed, whatever its outcome: the list is read again.
    Q_INVOKABLE QCoro::QmlTask memberDialogClosed();
    // The sheet closed: later answers change nothing.
    Q_INVOKABLE void dispose();

    QCoro::Task<void> loadActiveInvite(bool ignoreFailure);
    QCoro::Task<bool> runRemoveInvite();
    QCoro::Task<bool> runMemberDialogClosed();
    void onConnectivityChanged(bool connected) override;

signals:
    void walletChanged();
    void connectionChanged();
    void listChanged();
    void inviteChanged();

private:
    void setInviteId(const std::optional<QString>& inviteId);
    // What a build does: takes the connection state and starts the member query when
    // none is stored.
    void rebuild();
    QCoro::Task<void> queryMembers(std::shared_ptr<WalletMembersModel::MemberRequest> request);

    WalletViewWithMembersRow wallet_{QJsonObject()};
    std::shared_ptr<WalletMembersModel> model_;
    std::optional<QString> inviteLink_;
    bool online_ = true;
    bool disposed_ = false;
};
