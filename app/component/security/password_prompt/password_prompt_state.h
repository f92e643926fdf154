#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "platform/device_authentication/device_authentication.h"

// The login password prompt the device check opens: why it asks, what PAM said of the
// last try, the hidden field and Cancel / Unlock. The typed password goes straight into
// the opener's slot and is never kept here.
class PasswordPromptState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through askLoginPassword")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString reason READ reason CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
    Q_PROPERTY(QString passwordHint READ passwordHint CONSTANT)
    Q_PROPERTY(QString unlockText READ unlockText CONSTANT)
    Q_PROPERTY(QString cancelText READ cancelText CONSTANT)
    // Shown over the lock screen, which covers every other dialog.
    Q_PROPERTY(bool overCover READ overCover CONSTANT)
public:
    using AnswerSlot = std::shared_ptr<std::optional<QString>>;
    PasswordPromptState(PasswordRequest request, AnswerSlot answer, QObject* parent = nullptr);

    QString title() const;
    QString reason() const { return request_.reason; }
    // PAM's texts of the refused try, or the app's own when PAM gave none; empty at first.
    QString message() const;
    QString passwordHint() const;
    QString unlockText() const;
    QString cancelText() const;
    bool overCover() const { return true; }

    // An empty password is no try.
    Q_INVOKABLE void submit(const QString& password);
    Q_INVOKABLE void cancel();

private:
    PasswordRequest request_;
    AnswerSlot answer_;
};

// The app's password prompt for the device check (installed at start-up): none when
// the user cancelled.
QCoro::Task<std::optional<QString>> askLoginPassword(PasswordRequest request);
