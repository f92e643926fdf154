#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

// Backend sign-in with e-mail and password as typed; the session's user.
QCoro::Task<std::optional<QJsonObject>> emailSignInFunc(QString email, QString password);
// Backend sign-up; the user only when it was signed in at once (a project that wants
// the address confirmed first gives no session and no sign-in time: none).
QCoro::Task<std::optional<QJsonObject>> emailCreateAccountFunc(QString email, QString password);
