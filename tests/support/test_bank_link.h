#pragma once

#include <QJsonArray>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "backend_http.h"

// Links at dovra-backend's test bank, done over HTTP the way the app's pages do them.
// The bank_connection rows they leave are the server's own: clients cannot write them.

inline HttpResult callBankFunction(BackendHttp& http, const char* function, const QJsonObject& body, const TestUser& user) {
    return http.post(QStringLiteral("/functions/v1/") + function, body, user.token, {});
}

// Starts a link of the wallet (its row: grant_id "pending:<state>"); the create reply.
inline QJsonObject startTestBankLink(BackendHttp& http, qint64 wallet, const TestUser& user) {
    const HttpResult created = callBankFunction(
        http, "cas-link-v1", {{"action", "create"}, {"wallet_id", wallet}, {"language", "en"}, {"resume", true}}, user);
    EXPECT_EQ(created.status, 200) << created.body.constData();
    return created.object();
}

// The link started, its page's Continue followed and the token exchanged: the exchange
// reply (the accounts, the state).
inline QJsonObject exchangeTestBankLink(BackendHttp& http, qint64 wallet, const TestUser& user) {
    const QJsonObject created = startTestBankLink(http, wallet, user);
    const QString state = created.value("state").toString();
    const HttpResult redirect = http.get("/test-bank/link/continue?state=" + state, user.token);
    EXPECT_EQ(redirect.status, 303);
    const QUrlQuery callback(QUrl(QString::fromUtf8(redirect.header("Location"))));
    EXPECT_EQ(callback.queryItemValue("state"), state);
    return callBankFunction(http, "cas-link-v1",
                            {{"action", "exchange"}, {"public_token", callback.queryItemValue("publicToken")}, {"state", state}},
                            user)
        .object();
}

// Confirms the first account of an exchange (or resumed link) reply: the connection's id.
inline qint64 confirmTestBankLink(BackendHttp& http, const QJsonObject& accounts, int historyMonths, const TestUser& user) {
    const HttpResult confirmed = callBankFunction(
        http, "cas-link-v1",
        {{"action", "confirm"}, {"state", accounts.value("state")},
         {"accounts", QJsonArray{accounts.value("accounts").toArray().first()}}, {"history_months", historyMonths}},
        user);
    EXPECT_EQ(confirmed.status, 200) << confirmed.body.constData();
    return confirmed.object().value("connections").toArray().first().toObject().value("id").toInteger();
}

// The whole link: an active connection of the wallet.
inline qint64 connectTestBank(BackendHttp& http, qint64 wallet, const TestUser& user, int historyMonths = 0) {
    return confirmTestBankLink(http, exchangeTestBankLink(http, wallet, user), historyMonths, user);
}
