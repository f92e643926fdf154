/*
 * Wraps OpenSSL's random, hash and MAC calls so that callers pass and receive Qt types. Random
 * values all start in randomBytes, on which randomToken and newUuid build, so a failing random
 * source throws there instead of handing out a predictable token or id. The functions share no
 * state.
 */
#include "auth/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <stdexcept>

namespace Crypto {

QByteArray randomBytes(int count) {
    QByteArray bytes(count, Qt::Uninitialized);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw std::runtime_error("no secure random source");
    return bytes;
}

QString randomToken(int bytes) {
    // 32 bytes give 43 characters: 256 bits at 6 per character, with the padding left off.
    return QString::fromLatin1(randomBytes(bytes).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray hmacSha256(const QByteArray& key, const QByteArray& data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.constData(), key.size(), reinterpret_cast<const unsigned char*>(data.constData()),
         static_cast<size_t>(data.size()), out, &length);
    return QByteArray(reinterpret_cast<const char*>(out), static_cast<int>(length));
}

QByteArray sha256(const QByteArray& data) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(data.constData(), static_cast<size_t>(data.size()), out, &length, EVP_sha256(), nullptr);
    return QByteArray(reinterpret_cast<const char*>(out), static_cast<int>(length));
}

QString sha256Hex(const QByteArray& data) { return QString::fromLatin1(sha256(data).toHex()); }

bool constantTimeEquals(const QByteArray& a, const QByteArray& b) {
    // The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both
    // buffers.
    return a.size() == b.size() && CRYPTO_memcmp(a.constData(), b.constData(), static_cast<size_t>(a.size())) == 0;
}

QString newUuid() {
    QByteArray b = randomBytes(16);
    // The high half of byte 6 becomes the version, so 0xa7 turns into 0x47; byte 8 then gets 10 as
    // its top two bits, the variant.
    b[6] = static_cast<char>((b[6] & 0x0f) | 0x40);
    b[8] = static_cast<char>((b[8] & 0x3f) | 0x80);
    const QString hex = QString::fromLatin1(b.toHex());
    return hex.mid(0, 8) + '-' + hex.mid(8, 4) + '-' + hex.mid(12, 4) + '-' + hex.mid(16, 4) + '-' + hex.mid(20);
}

}  // namespace Crypto
