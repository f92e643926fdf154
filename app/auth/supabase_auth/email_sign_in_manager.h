#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

// The e-mail part of the sign-in service: sign-in and sign-up with the address and
// password as typed.
class EmailSignInManager {
public:
    // Backend sign-in; the session's user.
    static QCoro::Task<std::optional<QJsonObject>> signIn(QString email, QString password);
    // Backend sign-up; the user only when it was signed in at once (a project that wants
    // the address confirmed first gives no session and no sign-in time: none).
    static QCoro::Task<std::optional<QJsonObject>> createAccount(QString email, QString password);
};
