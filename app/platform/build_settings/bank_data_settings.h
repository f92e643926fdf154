#pragma once

#include <QJsonObject>
#include <QString>

// Where the bank-data service and the transaction-parse worker are, and the app's
// client credentials at the bank-data service. Read like the other settings: the
// settings file's "bankData" object, then the environment:
//   DOVRA_BANK_DATA_URL, DOVRA_BANK_DATA_CLIENT_ID, DOVRA_BANK_DATA_CLIENT_SECRET,
//   DOVRA_BANK_DATA_CUSTOMER_APP_ID, DOVRA_BANK_DATA_REDIRECT_URI, DOVRA_PARSE_WORKER_URL.
// No credential is built in, and none is ever logged or shown.
struct BankDataSettings {
    QString baseUrl;       // empty: the backend's own stand-in at "/bank-data/v1"
    QString clientId;
    QString clientSecret;
    QString customerAppId;
    QString redirectUri;
    QString parseWorkerUrl;  // empty: the backend's own stand-in at "/parse-worker"

    QString effectiveBaseUrl(const QString& backendUrl) const;
    QString effectiveParseWorkerUrl(const QString& backendUrl) const;

    void readFile(const QJsonObject& settingsFile);
    void readEnvironment();
};
