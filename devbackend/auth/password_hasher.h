#pragma once

#include <QString>

// Salted PBKDF2-HMAC-SHA256 password hashes: "pbkdf2-sha256$<iterations>$<salt>$<hash>".
namespace PasswordHasher {

QString hash(const QString& password);
bool verify(const QString& password, const QString& stored);

}  // namespace PasswordHasher
