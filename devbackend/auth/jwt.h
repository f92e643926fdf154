#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <optional>

// HS256 JSON Web Tokens: the sessions the backend issues, its anonymous key and the
// test identity provider's id tokens.
namespace Jwt {

QByteArray sign(const QJsonObject& claims, const QByteArray& secret);
// The claims when the signature matches and the token has not expired; "exp" is
// required unless allowNoExpiry.
std::optional<QJsonObject> verify(const QByteArray& token, const QByteArray& secret, bool allowNoExpiry = false);

}  // namespace Jwt
