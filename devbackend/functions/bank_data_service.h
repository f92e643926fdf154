#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <mutex>

#include "core/database.h"
#include "core/http_reply.h"

// The stand-in for the bank-data service the older bank import talks to, under
// "/bank-data/v1": the app's customer token from its client credentials, a bank
// login's token refresh (which rotates the refresh token) and an account's
// transactions, newest first, paged by offset and limit. Logins and postings are kept
// in the database; tokens live in memory for an hour.
class BankDataService {
public:
    // Without client credentials every token request is refused.
    BankDataService(Database& db, QByteArray clientId, QByteArray clientSecret);

    HttpReply customerToken(const QJsonObject& request);
    HttpReply refreshLogin(const QString& bearer, const QJsonObject& request);
    HttpReply transactions(const QString& bearer, const QString& accountId, int offset, int limit);

    // A new login to an account with its postings ({transaction_id, description,
    // amount: {value, currency}, posted_date}); returns the login's refresh token.
    QString addLogin(const QString& accountId, const QJsonArray& postings);
    // More postings for an account already known.
    void addPostings(const QString& accountId, const QJsonArray& postings);

private:
    struct Grant {
        QString accountId;  // empty for a customer token
        QDateTime expires;
    };
    QString issue(const QString& accountId);
    bool valid(const QString& token, Grant* grant);

    Database& db_;
    QByteArray clientId_;
    QByteArray clientSecret_;
    std::mutex mutex_;
    QHash<QString, Grant> grants_;
};
