#pragma once

#include <QJsonObject>
#include <QString>

#include "core/backend_settings.h"
#include "core/caller.h"
#include "core/database.h"

// Sessions: HS256 access tokens, rotating refresh tokens (kept only as hashes), and
// the reading of a request's bearer token into a Caller.
class SessionTokens {
public:
    SessionTokens(Database& db, const BackendSettings& settings) : db_(db), settings_(settings) {}

    // The project's public key: a token with role anon that never expires.
    QString anonKey() const;
    // A new session for the user: the token response the auth endpoints answer.
    QJsonObject startSession(const QString& userId);
    // Trades a refresh token for a new session; throws ApiError when it is unknown or used.
    QJsonObject refresh(const QString& refreshToken);
    void endSession(const QString& sessionId);
    // The caller of a request from its Authorization and apikey headers; throws
    // ApiError 401 for a missing, forged, expired or signed-out token.
    Caller callerFor(const QString& authorization, const QString& apikey) const;

    QJsonObject userJson(const QString& userId) const;

private:
    QJsonObject sessionFor(const QString& userId, const QString& sessionId);

    Database& db_;
    const BackendSettings& settings_;
};
