#include "platform/backend_client/auth_session.h"

std::optional<AuthSession> AuthSession::fromJson(const QJsonObject& reply, qint64 nowSeconds) {
    AuthSession s;
    s.accessToken = reply.value("access_token").toString();
    s.refreshToken = reply.value("refresh_token").toString();
    if (s.accessToken.isEmpty()) return std::nullopt;
    const qint64 expiresAt = reply.value("expires_at").toInteger();
    const qint64 expiresIn = reply.value("expires_in").toInteger();
    s.expiresAt = expiresAt > 0 ? expiresAt : (expiresIn > 0 ? nowSeconds + expiresIn : 0);
    s.user = reply.value("user").toObject();
    return s;
}

QJsonObject AuthSession::toJson() const {
    return QJsonObject{{"access_token", accessToken}, {"refresh_token", refreshToken},
                       {"expires_at", expiresAt}, {"user", user}};
}
