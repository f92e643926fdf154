#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>

#include "core/caller.h"
#include "core/database.h"
#include "core/http_reply.h"

// The stand-in for the bank-data provider behind "cas-link-v1" and "cas-sync-v1": one
// fake institution, "Demo Bank", with two accounts and a few transactions a month.
//
// A link runs create -> the provider's link page (served by this backend, it
// redirects to the app's callback with a public token) -> exchange -> confirm, which
// makes the bank_connection row. Sync imports the institution's transactions into
// the connection's wallet as input rows, each one once.
class BankSync {
public:
    // linkPageBase: this backend's own address; callbackUrl: where the link page sends
    // the browser when it is done (the app's "/cas_callback").
    BankSync(Database& db, QString linkPageBase, QString callbackUrl);

    // Replies carry the app's error form {"error": code, ...} with the status.
    HttpReply link(const Caller& caller, const QJsonObject& request);
    HttpReply sync(const Caller& caller, const QJsonObject& request);
    // The address the fake link page redirects to for a link state; empty for an
    // unknown state.
    QString linkPageRedirect(const QString& state);

private:
    QJsonObject syncConnection(const Caller& caller, const QJsonObject& request);
    QJsonObject create(const Caller& caller, const QJsonObject& request);
    QJsonObject exchange(const Caller& caller, const QJsonObject& request);
    QJsonObject confirm(const Caller& caller, const QJsonObject& request);
    QJsonObject update(const Caller& caller, const QJsonObject& request);
    QJsonObject disconnect(const Caller& caller, const QJsonObject& request);
    // Imports the institution's transactions of one month; returns how many were new.
    int importMonth(qint64 connectionId, qint64 walletId, const QString& userId, const QDate& month, int* duplicates);

    Database& db_;
    QString linkPageBase_;
    QString callbackUrl_;
};
