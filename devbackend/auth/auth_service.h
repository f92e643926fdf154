#pragma once

#include <QJsonObject>
#include <QString>
#include <map>
#include <string>

#include "auth/session_tokens.h"
#include "core/backend_settings.h"
#include "core/database.h"
#include "core/http_reply.h"

struct AuthRequest {
    std::string method;
    QString path;  // after "/auth/v1"
    std::multimap<std::string, std::string> params;
    QByteArray body;
    QString authorization;
    QString apikey;
};

// "/auth/v1": sign-up, the token grants (password, refresh_token, id_token), password
// recovery by mail link, the user record and sign-out. Errors are ApiErrors whose code
// is the error_code of the auth form.
class AuthService {
public:
    AuthService(Database& db, const BackendSettings& settings, SessionTokens& tokens)
        : db_(db), settings_(settings), tokens_(tokens) {}

    HttpReply handle(const AuthRequest& request);
    // Creates a user with a password (also used by the demo seed); gives the id.
    QString createUser(const QString& email, const QString& password, const QJsonObject& metadata);

private:
    HttpReply signUp(const QJsonObject& body);
    HttpReply token(const QString& grant, const QJsonObject& body);
    HttpReply idTokenGrant(const QJsonObject& body);
    HttpReply recover(const AuthRequest& request, const QJsonObject& body);
    HttpReply verifyLink(const AuthRequest& request);
    HttpReply verifyToken(const QJsonObject& body);
    HttpReply user(const AuthRequest& request, const QJsonObject& body);
    HttpReply logout(const AuthRequest& request);

    QString redirectTarget(const QString& requested) const;
    // The user of an unused, unexpired recovery token, marking it used; empty if none.
    QString redeemRecoveryToken(const QString& token);

    Database& db_;
    const BackendSettings& settings_;
    SessionTokens& tokens_;
};
