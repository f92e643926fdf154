#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

// 16 bytes from the system's secure random source, base64url with padding: 24
// characters ending in "==".
QString generateRawNonce();
// SHA-256 of the nonce's UTF-8 bytes as 64 lower-case hex digits.
QString sha256OfNonce(const QString& rawNonce);

// The Apple sign-in: the sheet gets the hashed nonce, the backend the raw one, and
// checks that they belong together. None when the sheet was closed.
QCoro::Task<std::optional<QJsonObject>> appleSignInFunc();
