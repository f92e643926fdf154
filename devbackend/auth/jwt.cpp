/*
 * Builds and checks tokens of three dot-separated parts: header, claims and signature, in
 * base64url without padding. sign computes an HMAC over the first two encoded parts; verify
 * recomputes it with the same secret before it decodes the claims, so callers see only claims
 * whose signature matched. Every refusal is the same empty optional, with no reason given.
 */
#include "auth/jwt.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QList>

#include "auth/crypto.h"

namespace Jwt {
namespace {

constexpr auto kBase64Url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

QByteArray encodePart(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toBase64(kBase64Url);
}

std::optional<QJsonObject> decodePart(const QByteArray& part) {
    const auto decoded = QByteArray::fromBase64Encoding(part, QByteArray::Base64UrlEncoding);
    if (!decoded) return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(*decoded);
    if (!doc.isObject()) return std::nullopt;
    return doc.object();
}

}  // namespace

QByteArray sign(const QJsonObject& claims, const QByteArray& secret) {
    const QByteArray head = encodePart(QJsonObject{{"alg", "HS256"}, {"typ", "JWT"}}) + '.' + encodePart(claims);
    return head + '.' + Crypto::hmacSha256(secret, head).toBase64(kBase64Url);
}

std::optional<QJsonObject> verify(const QByteArray& token, const QByteArray& secret, bool allowNoExpiry) {
    const QList<QByteArray> parts = token.split('.');
    if (parts.size() != 3) return std::nullopt;
    const auto header = decodePart(parts[0]);
    // Only HS256: a token naming another algorithm (or "none") is refused outright.
    if (!header || header->value("alg").toString() != "HS256") return std::nullopt;
    // The HMAC covers the parts as received, not re-encoded JSON, so the sender's key order and
    // spacing don't matter.
    const QByteArray expected = Crypto::hmacSha256(secret, parts[0] + '.' + parts[1]).toBase64(kBase64Url);
    if (!Crypto::constantTimeEquals(expected, parts[2])) return std::nullopt;
    const auto claims = decodePart(parts[1]);
    if (!claims) return std::nullopt;
    const QJsonValue exp = claims->value("exp");
    // With exp 1000 a token passes at second 999 and is refused at 1000. An exp that is not a
    // number reads as 0 and so counts as expired.
    if (exp.isUndefined()) {
        if (!allowNoExpiry) return std::nullopt;
    } else if (exp.toDouble() <= static_cast<double>(QDateTime::currentSecsSinceEpoch())) {
        return std::nullopt;
    }
    return claims;
}

}  // namespace Jwt
