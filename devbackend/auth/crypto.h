#pragma once

#include <QByteArray>
#include <QString>

// The few cryptographic steps the backend needs, all from OpenSSL.
namespace Crypto {

QByteArray randomBytes(int count);
QString randomToken(int bytes = 32);  // base64url without padding
QByteArray hmacSha256(const QByteArray& key, const QByteArray& data);
QByteArray sha256(const QByteArray& data);
QString sha256Hex(const QByteArray& data);
bool constantTimeEquals(const QByteArray& a, const QByteArray& b);
QString newUuid();  // random (version 4) uuid text

}  // namespace Crypto
