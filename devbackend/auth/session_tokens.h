#pragma once

#include <QJsonObject>
#include <QString>

#include "auth/rotated_refresh_tokens.h"
#include "core/backend_settings.h"
#include "core/caller.h"
#include "core/database.h"

// Which sessions of the caller's user a sign-out ends: every one, the caller's own, or
// every one but the caller's.
enum class SignOutScope { Global, Local, Others };

// Sessions: HS256 access tokens, rotating refresh tokens (kept only as hashes), and
// the reading of a request's bearer token into a Caller.
class SessionTokens {
public:
    SessionTokens(Database& db, const BackendSettings& settings)
        : db_(db), settings_(settings), rotated_(settings.refreshReuseWindowMs) {}

    // The project's public key: a token with role anon that never expires.
    QString anonKey() const;
    // A new session for the user: the token response the auth endpoints answer.
    QJsonObject startSession(const QString& userId);
    // Trades a refresh token for a new session; throws ApiError when it is unknown, its
    // session ended, or it was used before the reuse window (then it gives the session
    // with its current refresh token).
    QJsonObject refresh(const QString& refreshToken);
    void endSessions(const Caller& caller, SignOutScope scope);
    // The caller of a request from its Authorization and apikey headers; throws
    // ApiError 401 for a missing, forged, expired or signed-out token.
    Caller callerFor(const QString& authorization, const QString& apikey) const;

    QJsonObject userJson(const QString& userId) const;

private:
    // A new refresh token for the session, and the token response with it.
    QJsonObject sessionFor(const QString& userId, const QString& sessionId);
    // The token response of the session with a fresh access token and the given refresh token.
    QJsonObject sessionWith(const QString& userId, const QString& sessionId, const QString& refreshToken) const;
    bool isUnusedToken(const QString& refreshToken, const QString& sessionId) const;

    Database& db_;
    const BackendSettings& settings_;
    RotatedRefreshTokens rotated_;
};
