#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QVariantMap>
#include <exception>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

// The onboarding invite-link box, in the presenter's view frame: once shown it takes the
// user's open invitation of the current wallet (made when there is none) and shows its
// attribution link to copy or share. A failed read or write is told with Retry, and
// copy and share wait for a link. Continue goes on to the reminder step.
class OnboardingInviteLinkWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by the wallet-invite step")
    // Empty until there is an invitation.
    Q_PROPERTY(QString link READ link NOTIFY inviteChanged)
    Q_PROPERTY(bool creating READ creating NOTIFY inviteChanged)
    // Whether the last try made no invitation.
    Q_PROPERTY(bool failed READ failed NOTIFY inviteChanged)
public:
    // `userName`: the inviter's display name written into a new invitation.
    explicit OnboardingInviteLinkWidgetState(std::optional<QString> userName = std::nullopt, QObject* parent = nullptr);

    QString link() const { return link_; }
    bool creating() const { return creating_; }
    bool failed() const { return bool(failure_); }
    // Why the last try made no invitation, in the language; empty when it did not fail.
    Q_INVOKABLE QString errorText(const QString& languageCode) const;
    QString inviteId() const { return inviteId_; }

    // title, explanation, continue, retry in the language.
    Q_INVOKABLE QVariantMap texts(const QString& languageCode) const;
    // After the box's first frame; later calls do nothing.
    Q_INVOKABLE void start();
    // Another try after a failure; nothing while one runs or once there is a link.
    Q_INVOKABLE void retry();
    QCoro::Task<void> createInvite();
    Q_INVOKABLE void copyLink();
    Q_INVOKABLE void shareLink(const QRectF& anchor);
    Q_INVOKABLE void continueOn();

signals:
    void inviteChanged();

private:
    std::optional<QString> userName_;
    bool started_ = false;
    bool creating_ = false;
    QString inviteId_;
    QString link_;
    std::exception_ptr failure_;
};
