#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

// The Apple part of the sign-in service.
class AppleSignInManager {
public:
    // 16 bytes from the system's secure random source, base64url with padding: 24
    // characters ending in "==".
    static QString generateRawNonce();
    // SHA-256 of the nonce's UTF-8 bytes as 64 lower-case hex digits.
    static QString sha256OfNonce(const QString& rawNonce);
    // The sheet gets the hashed nonce, the backend the raw one, and checks that they
    // belong together. None when the sheet was closed.
    static QCoro::Task<std::optional<QJsonObject>> signIn();
};
