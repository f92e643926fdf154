#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/wallet_invites.h"
#include "backend/supabase/database/tables/wallet_members.h"

// The page a wallet invitation link opens. It keeps the invitation in the app state
// across sign-in (signed out: to the welcome page), checks that the invitation is still
// open (else the invalid-link notice, then home), and turns it into a membership on
// Accept. Only Accept, Decline and that check leave the page.
class WalletInvitationWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString inviteId READ inviteId WRITE setInviteId NOTIFY routeChanged)
    Q_PROPERTY(bool isOnboarding READ isOnboarding WRITE setIsOnboarding NOTIFY routeChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY invitationChanged)
    // Empty: the fallback word.
    Q_PROPERTY(QString inviterName READ inviterName NOTIFY invitationChanged)
    Q_PROPERTY(QString walletName READ walletName NOTIFY invitationChanged)
public:
    enum class Check { Running, Ready, Failed, Left };
    Q_ENUM(Check)

    explicit WalletInvitationWidgetState(QObject* parent = nullptr) : QObject(parent) {}

    QString inviteId() const { return inviteId_; }
    void setInviteId(const QString& id);
    bool isOnboarding() const { return isOnboarding_; }
    void setIsOnboarding(bool onboarding);
    bool loading() const { return loading_; }
    QString inviterName() const;
    QString walletName() const;
    Check check() const { return check_; }

    // When the page is shown: takes up the link's invitation and runs the start-up check.
    Q_INVOKABLE void pageShown();
    Q_INVOKABLE QCoro::QmlTask accept();
    Q_INVOKABLE void decline();

    QCoro::Task<void> runStartupCheck();
    QCoro::Task<bool> runAccept();
    // The inviter line and the wallet's name in a language (empty names: the fallback
    // word); the arguments carry the binding's dependencies.
    Q_INVOKABLE QVariantMap texts(const QString& languageCode, const QString& inviter, const QString& wallet) const;

signals:
    void routeChanged();
    void invitationChanged();

private:
    QCoro::Task<void> loadShownInvitation();
    static void clearInvitation();
    // Makes the joined wallet current, from the row the member now sees.
    static QCoro::Task<void> switchToWallet(qint64 walletId, QString walletName);

    QString inviteId_;
    bool isOnboarding_ = false;
    bool shown_ = false;
    bool loading_ = true;
    Check check_ = Check::Running;
    std::optional<WalletInvitesRow> shownInvite_;
    std::optional<WalletInvitesRow> checkedInvite_;
    QList<WalletMembersRow> memberships_;
};
