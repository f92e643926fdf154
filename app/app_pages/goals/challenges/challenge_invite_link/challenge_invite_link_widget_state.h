#pragma once

#include <QObject>
#include <QRectF>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The invite sheet of a challenge: its invitation link, made from the challenge's id
// alone (nothing is read or written), copied as it is or shared with the invitation
// text in the app's language.
class ChallengeInviteLinkWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString challengeId READ challengeId WRITE setChallengeId NOTIFY linkChanged)
    Q_PROPERTY(QString link READ link NOTIFY linkChanged)
public:
    explicit ChallengeInviteLinkWidgetState(QObject* parent = nullptr) : QObject(parent) {}

    QString challengeId() const { return challengeId_; }
    void setChallengeId(const QString& id);
    // Empty while there is no challenge id.
    QString link() const { return link_; }

    // Both do nothing without a link.
    Q_INVOKABLE void copyLink();
    // `anchor`: the share button's rectangle in the window.
    Q_INVOKABLE void shareLink(const QRectF& anchor);

signals:
    void linkChanged();

private:
    QString challengeId_;
    QString link_;
};
