/*
 * Turns a password into a self-describing text and checks a password against such a text. hash
 * draws a new 16-byte salt each time, so equal passwords give different texts; verify reads the
 * salt and iteration count back from the stored text and derives again.
 */
#include "auth/password_hasher.h"

#include <openssl/evp.h>

#include <QStringList>

#include "auth/crypto.h"

namespace PasswordHasher {
namespace {

// Applies to new hashes only: verify uses the count stored in each hash, so changing this leaves
// existing ones valid.
constexpr int kIterations = 210000;

QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
    const QByteArray utf8 = password.toUtf8();
    QByteArray out(32, Qt::Uninitialized);
    PKCS5_PBKDF2_HMAC(utf8.constData(), utf8.size(), reinterpret_cast<const unsigned char*>(salt.constData()),
                      salt.size(), iterations, EVP_sha256(), out.size(), reinterpret_cast<unsigned char*>(out.data()));
    return out;
}

}  // namespace

QString hash(const QString& password) {
    const QByteArray salt = Crypto::randomBytes(16);
    return QStringLiteral("pbkdf2-sha256$%1$%2$%3")
        .arg(kIterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(derive(password, salt, kIterations).toBase64()));
}

bool verify(const QString& password, const QString& stored) {
    const QStringList parts = stored.split(QLatin1Char('$'));
    // Base64 text has no '$', so a text made by hash splits into exactly four parts.
    if (parts.size() != 4 || parts[0] != "pbkdf2-sha256") return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1) return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    return Crypto::constantTimeEquals(derive(password, salt, iterations), QByteArray::fromBase64(parts[3].toLatin1()));
}

}  // namespace PasswordHasher
