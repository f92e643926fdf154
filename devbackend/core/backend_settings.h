#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// How this backend runs: from the command line, the environment and files kept
// beside the database. Secrets are never taken from the command line (it shows in
// process lists); they come from the environment or owner-only files.
struct BackendSettings {
    QString databasePath;
    QString host = QStringLiteral("127.0.0.1");
    int port = 54321;
    bool seedDemo = false;
    bool printAnonKey = false;

    QByteArray jwtSecret;   // DOVRA_BACKEND_JWT_SECRET, else <db>.jwt-secret, made on first start
    QByteArray idpKey;      // DOVRA_BACKEND_IDP_KEY, else <db>.idp-key: the test identity provider's key
    QByteArray adminToken;  // DOVRA_BACKEND_ADMIN_TOKEN or --admin-token-file; empty: no admin endpoints
    int tokenLifetimeSeconds = 3600;  // --token-lifetime or DOVRA_BACKEND_TOKEN_LIFETIME
    // How long a rotated refresh token still gives its session's current one
    // (--refresh-reuse-window-ms); 0: never.
    int refreshReuseWindowMs = 10000;
    QString outboxDir;         // recovery mails, one JSON file each
    QString storageDir;        // uploaded objects
    QString remoteConfigFile;  // --remote-config, else remote-config.json beside the database
    // Whether the remote configuration turns the app's local copy on (--no-local-copy
    // turns it off: every table is then read from this backend).
    bool localCopy = true;
    QString appReleaseFile;    // --app-release, else app-release.json beside the database
    QString exchangeRatesFile;  // --exchange-rates, else exchange-rates.json beside the database
    QStringList allowedRedirects;  // prefixes a recovery link may send the browser to
    // How many recorded changes the sync log keeps for resuming streams (--sync-log-keep);
    // a client whose checkpoint is older gets a full snapshot.
    qint64 syncLogKeep = 100000;
    // How long a sync stream may stay without a line before it gets a keep-alive
    // (--sync-keepalive-ms).
    int syncKeepAliveMs = 10000;
    // How often the job that books due recurring transactions runs, in seconds, first at
    // start (--recurring-period-s); 0 turns it off (the admin endpoint still runs it).
    int recurringPeriodSeconds = 60;
    // How many connections and threads one long list read may use at once
    // (--read-workers); 1 reads every list on the request's own connection.
    int readWorkers = 4;
    // Values (rows times columns) each range of a split list read gets at least
    // (--read-range-values): below that the extra pass and threads cost more than they save.
    int readRangeValues = 60000;
    QString demoPassword = QStringLiteral("demo-password");  // DOVRA_BACKEND_DEMO_PASSWORD
    // The domain of the wallets' capture addresses (DOVRA_BACKEND_CAPTURE_DOMAIN); the
    // app's build settings name the same one.
    QString captureMailDomain = QStringLiteral("in.dovra.app");
    // The test bank: where its link page sends the browser when done
    // (DOVRA_BACKEND_BANK_CALLBACK), how many manual syncs a connection gets a day
    // (DOVRA_BACKEND_BANK_DAILY_SYNCS), whether a removal waits for the bank's own page
    // (DOVRA_BACKEND_BANK_DISCONNECT_OTP=1) and how long after that page the connection
    // goes (DOVRA_BACKEND_BANK_REMOVAL_DELAY_MS).
    struct Bank {
        QString callbackUrl = QStringLiteral("http://localhost/cas_callback");
        int dailyManualSyncs = 5;
        bool disconnectNeedsOtp = false;
        int removalDelayMs = 3000;
    } bank;

    // The client credentials the bank-data stand-in accepts (DOVRA_BACKEND_BANK_DATA_CLIENT_ID
    // and DOVRA_BACKEND_BANK_DATA_CLIENT_SECRET, else owner-only files beside the database,
    // made on first start); the app is given the same through its own settings.
    QByteArray bankDataClientId;
    QByteArray bankDataClientSecret;

    QString publicUrl() const { return QStringLiteral("http://%1:%2").arg(host).arg(port); }

    // Throws std::runtime_error with a usage text on bad arguments.
    static BackendSettings fromArguments(int argc, char** argv);
};
