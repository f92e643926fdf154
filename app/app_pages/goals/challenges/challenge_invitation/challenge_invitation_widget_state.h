#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "repositories/goal_repository.h"

// The page a challenge invitation link opens. It keeps the invitation in the app state
// across sign-in (signed out: to the welcome page), reads what the link invites to
// (the challenge's title and creator, nothing of its members), or gives the
// invalid-link notice and goes home, and joins on Accept, then shows the challenge.
// Accept waits for that check. Only Accept, Decline and the check leave the page, and
// each replaces the stack.
class ChallengeInvitationWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString challengeId READ challengeId WRITE setChallengeId NOTIFY routeChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY invitationChanged)
    // Empty: the fallback word.
    Q_PROPERTY(QString inviterName READ inviterName NOTIFY invitationChanged)
    Q_PROPERTY(QString challengeTitle READ challengeTitle NOTIFY invitationChanged)
public:
    enum class Check { Running, Ready, Failed, Left };
    Q_ENUM(Check)

    explicit ChallengeInvitationWidgetState(QObject* parent = nullptr) : QObject(parent) {}

    QString challengeId() const { return challengeId_; }
    void setChallengeId(const QString& id);
    bool loading() const { return check_ == Check::Running; }
    QString inviterName() const { return invitation_ ? invitation_->inviterName : QString(); }
    QString challengeTitle() const { return invitation_ ? invitation_->title : QString(); }
    Check check() const { return check_; }

    // When the page is shown: takes up the link's invitation, and runs the check once
    // the page is in place.
    Q_INVOKABLE void pageShown();
    Q_INVOKABLE QCoro::QmlTask accept();
    Q_INVOKABLE void decline();
    QCoro::Task<void> runCheck();
    // True when joined (or already a member) and the challenge is shown.
    QCoro::Task<bool> runAccept();
    // The inviter line and the title in a language (empty: the fallback words); the
    // arguments carry the binding's dependencies.
    Q_INVOKABLE QVariantMap texts(const QString& languageCode, const QString& inviter, const QString& title) const;

signals:
    void routeChanged();
    void invitationChanged();

private:
    static void clearInvitation();
    void setCheck(Check check);

    QString challengeId_;
    bool shown_ = false;
    Check check_ = Check::Running;
    std::optional<GoalRepository::Invitation> invitation_;
};
