#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "core/backend_settings.h"
#include "core/caller.h"
#include "core/database.h"
#include "core/http_reply.h"

// The stand-in for the bank-data provider behind "cas-link-v1" and "cas-sync-v1": one
// fake institution, "Demo Bank", with two accounts and a few transactions a month.
//
// A link runs create -> the provider's link page (served by this backend: the bank, its
// accounts and Continue, which redirects to the app's callback with a public token) ->
// exchange -> confirm. The link is a bank_connection row from create on, its grant_id
// "pending:<state>", then "exchanged:<state>", active at confirm. Sync imports the
// institution's transactions into the connection's wallet as input rows, each one once,
// filed into the wallet's categories. Only this class writes bank_connection.
class BankSync {
public:
    // linkPageBase: this backend's own address.
    BankSync(Database& db, QString linkPageBase, BackendSettings::Bank settings);
    ~BankSync();

    // Replies carry the app's error form {"error": code, ...} with the status.
    HttpReply link(const Caller& caller, const QJsonObject& request);
    HttpReply sync(const Caller& caller, const QJsonObject& request);
    // The test bank's page for a link state (HTML); none for an unknown state.
    std::optional<QString> linkPage(const QString& state);
    // Where the page's Continue sends the browser: the app's callback with the public
    // token and the state; empty for an unknown state.
    QString linkPageRedirect(const QString& state);
    // The bank's own page that confirms a removal: it marks the removal and sends the
    // browser to the callback with the state and no token; empty for an unknown state.
    // The connection goes a few seconds later.
    QString removalRedirect(const QString& state);
    // Sets a connection's status ("login_required", ...) as the bank would; false when
    // there is no such connection.
    bool setStatus(qint64 connectionId, const QString& status);

private:
    QJsonObject syncConnection(const Caller& caller, const QJsonObject& request);
    QJsonObject create(const Caller& caller, const QJsonObject& request);
    QJsonObject exchange(const Caller& caller, const QJsonObject& request);
    QJsonObject confirm(const Caller& caller, const QJsonObject& request);
    QJsonObject update(const Caller& caller, const QJsonObject& request);
    QJsonObject disconnect(const Caller& caller, const QJsonObject& request);
    // Imports the institution's transactions of one month; returns how many were new.
    int importMonth(qint64 connectionId, qint64 walletId, const QString& userId, const QDate& month, int* duplicates);
    void removeConnection(std::int64_t connectionId);
    // Removals whose time has come (the bank confirmed them a while ago).
    void removeConfirmedConnections();

    Database& db_;
    QString linkPageBase_;
    BackendSettings::Bank settings_;
    std::mutex removalsMutex_;
    std::condition_variable removalsWake_;
    bool stopping_ = false;
    std::thread removals_;
};
