#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// A signed-in session: the tokens, when the access token runs out, and the user.
struct AuthSession {
    QString accessToken;
    QString refreshToken;
    qint64 expiresAt = 0;  // seconds since 1970, 0 when unknown
    QJsonObject user;

    QString userId() const { return user.value(QStringLiteral("id")).toString(); }
    // Reads a token reply ({access_token, refresh_token, expires_in|expires_at, user}).
    static std::optional<AuthSession> fromJson(const QJsonObject& reply, qint64 nowSeconds);
    QJsonObject toJson() const;
};

enum class AuthChangeEvent { InitialSession, SignedIn, SignedOut, TokenRefreshed, UserUpdated, PasswordRecovery };

struct AuthState {
    AuthChangeEvent event = AuthChangeEvent::InitialSession;
    std::optional<AuthSession> session;
};
