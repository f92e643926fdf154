#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

// Asks before a challenge is deleted for all its members, then deletes it (the backend
// takes the members, their savings rows and every transaction of it along). Once
// deleted it reports `deleted` (the view closes the dialog) and closes the page under
// the dialog. A failed delete keeps the dialog open with the app's message; while the
// delete runs, the dialog cannot be cancelled.
class ConfirmDeleteChallengeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The user's row of the challenge (its "challenge_id" and "challenge_title" are read).
    Q_PROPERTY(QVariantMap challenge READ challenge WRITE setChallenge NOTIFY challengeChanged)
    Q_PROPERTY(QString question READ question NOTIFY challengeChanged)
    Q_PROPERTY(bool deleting READ deleting NOTIFY deletingChanged)
public:
    explicit ConfirmDeleteChallengeModel(QObject* parent = nullptr);

    QVariantMap challenge() const { return challenge_; }
    void setChallenge(const QVariantMap& row);
    QString question() const;
    bool deleting() const { return deleting_; }

    // The Confirm button; true when deleted. A row without a challenge id deletes nothing.
    Q_INVOKABLE QCoro::QmlTask deleteTask();
    QCoro::Task<bool> runDelete();

signals:
    void challengeChanged();
    void deletingChanged();
    void deleted();

private:
    QVariantMap challenge_;
    bool deleting_ = false;
};
