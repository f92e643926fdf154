/*
 * Reads the command line first, checks the ranges, and then fills in what hangs on the database
 * path: secrets, directories and default file names. The order matters, since those paths are
 * built from databasePath, which is known only after the argument loop. Bad arguments, unreadable
 * secret files and files that cannot be created end in std::runtime_error, so no half-filled
 * settings are returned.
 */
#include "core/backend_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "auth/crypto.h"

namespace {

const char* kUsage =
    "usage: dovra-backend --db FILE [--port N] [--host ADDRESS] [--seed demo] [--print-anon-key]\n"
    "                     [--token-lifetime SECONDS] [--refresh-reuse-window-ms N]\n"
    "                     [--admin-token-file FILE] [--remote-config FILE]\n"
    "                     [--no-local-copy] [--app-release FILE]\n"
    "                     [--allow-redirect URL-PREFIX]... [--sync-log-keep N]\n"
    "                     [--sync-keepalive-ms N] [--exchange-rates FILE] [--recurring-period-s N]\n"
    "                     [--read-workers N] [--read-range-values N]";

// Trimming drops the line break that often ends a hand-written file and would otherwise become
// part of the secret. An empty file gives an empty array, not an error.
QByteArray readTrimmed(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    return f.readAll().trimmed();
}

// A secret from the environment, else from its file, made with owner-only access on first use.
QByteArray secret(const char* env, const QString& file) {
    // A variable set to nothing counts as unset, so the file decides then.
    const QByteArray fromEnv = qgetenv(env);
    if (!fromEnv.isEmpty()) return fromEnv;
    // Once made, the file is read again on later starts, which keeps the secret the same across
    // restarts.
    if (QFileInfo::exists(file)) return readTrimmed(file);
    const QByteArray made = Crypto::randomToken(48).toLatin1();
    QFile f(file);
    // NewOnly makes the open fail if the file has appeared since the check above, so two starts at
    // once cannot overwrite each other's secret.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw std::runtime_error("cannot create " + file.toStdString());
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    f.write(made);
    return made;
}

}  // namespace

BackendSettings BackendSettings::fromArguments(int argc, char** argv) {
    BackendSettings s;
    QString adminTokenFile;
    // Takes the word after an option and moves i onto it, which is why i is a reference: for
    // "--port 8080" at index 1, i becomes 2 here and the loop goes on at 3. An option that ends
    // the line without its value throws the usage text.
    auto value = [&](int& i) -> QString {
        if (i + 1 >= argc) throw std::runtime_error(kUsage);
        return QString::fromLocal8Bit(argv[++i]);
    };
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == "--db") s.databasePath = value(i);
        else if (arg == "--port") s.port = value(i).toInt();
        else if (arg == "--host") s.host = value(i);
        else if (arg == "--seed") s.seedDemo = value(i) == "demo";
        else if (arg == "--print-anon-key") s.printAnonKey = true;
        else if (arg == "--token-lifetime") s.tokenLifetimeSeconds = value(i).toInt();
        else if (arg == "--refresh-reuse-window-ms") s.refreshReuseWindowMs = value(i).toInt();
        else if (arg == "--admin-token-file") adminTokenFile = value(i);
        else if (arg == "--remote-config") s.remoteConfigFile = value(i);
        else if (arg == "--no-local-copy") s.localCopy = false;
        else if (arg == "--app-release") s.appReleaseFile = value(i);
        else if (arg == "--exchange-rates") s.exchangeRatesFile = value(i);
        else if (arg == "--allow-redirect") s.allowedRedirects << value(i);
        else if (arg == "--sync-log-keep") s.syncLogKeep = value(i).toLongLong();
        else if (arg == "--sync-keepalive-ms") s.syncKeepAliveMs = value(i).toInt();
        else if (arg == "--recurring-period-s") s.recurringPeriodSeconds = value(i).toInt();
        else if (arg == "--read-workers") s.readWorkers = value(i).toInt();
        else if (arg == "--read-range-values") s.readRangeValues = value(i).toInt();
        else throw std::runtime_error(std::string("unknown argument ") + argv[i] + "\n" + kUsage);
    }
    // toInt() yields 0 for text that is no number, so "--port abc" is refused here too, by the
    // port <= 0 test.
    if (s.databasePath.isEmpty() || s.port <= 0 || s.tokenLifetimeSeconds <= 0 || s.refreshReuseWindowMs < 0 || s.syncLogKeep < 1 ||
        s.syncKeepAliveMs < 1 || s.recurringPeriodSeconds < 0 || s.readWorkers < 1 ||
        s.readRangeValues < 1)
        throw std::runtime_error(kUsage);
    if (const QByteArray lifetime = qgetenv("DOVRA_BACKEND_TOKEN_LIFETIME"); !lifetime.isEmpty())
        s.tokenLifetimeSeconds = lifetime.toInt();

    // A relative path is resolved against the working directory: "--db data/dev.db" started in
    // /srv gives /srv/data. The directory has to exist before secret() runs, which creates files
    // in it but no directories.
    const QString dir = QFileInfo(s.databasePath).absolutePath();
    QDir().mkpath(dir);
    s.jwtSecret = secret("DOVRA_BACKEND_JWT_SECRET", s.databasePath + ".jwt-secret");
    s.idpKey = secret("DOVRA_BACKEND_IDP_KEY", s.databasePath + ".idp-key");
    s.bankDataClientId = secret("DOVRA_BACKEND_BANK_DATA_CLIENT_ID", s.databasePath + ".bank-data-client-id");
    s.bankDataClientSecret = secret("DOVRA_BACKEND_BANK_DATA_CLIENT_SECRET", s.databasePath + ".bank-data-client-secret");
    // Unlike the secrets above, this one is not generated when absent. A token file named on the
    // command line replaces the environment's value.
    s.adminToken = qgetenv("DOVRA_BACKEND_ADMIN_TOKEN");
    if (!adminTokenFile.isEmpty()) s.adminToken = readTrimmed(adminTokenFile);
    s.outboxDir = dir + "/outbox";
    s.storageDir = dir + "/storage";
    if (s.remoteConfigFile.isEmpty()) s.remoteConfigFile = dir + "/remote-config.json";
    if (s.appReleaseFile.isEmpty()) s.appReleaseFile = dir + "/app-release.json";
    if (s.exchangeRatesFile.isEmpty()) s.exchangeRatesFile = dir + "/exchange-rates.json";
    if (const QByteArray callback = qgetenv("DOVRA_BACKEND_BANK_CALLBACK"); !callback.isEmpty())
        s.bank.callbackUrl = QString::fromUtf8(callback);
    // Negative numbers and text that is no number both end up as 0; an unset variable keeps the
    // default.
    if (const QByteArray syncs = qgetenv("DOVRA_BACKEND_BANK_DAILY_SYNCS"); !syncs.isEmpty())
        s.bank.dailyManualSyncs = qMax(0, syncs.toInt());
    // Just the exact value "1" turns this on; "true" leaves it off.
    s.bank.disconnectNeedsOtp = qgetenv("DOVRA_BACKEND_BANK_DISCONNECT_OTP") == "1";
    if (const QByteArray delay = qgetenv("DOVRA_BACKEND_BANK_REMOVAL_DELAY_MS"); !delay.isEmpty())
        s.bank.removalDelayMs = qMax(0, delay.toInt());
    if (const QByteArray demo = qgetenv("DOVRA_BACKEND_DEMO_PASSWORD"); !demo.isEmpty())
        s.demoPassword = QString::fromUtf8(demo);
    if (const QByteArray domain = qgetenv("DOVRA_BACKEND_CAPTURE_DOMAIN"); !domain.isEmpty())
        s.captureMailDomain = QString::fromUtf8(domain);
    // Appended to the prefixes from --allow-redirect, so giving that option does not remove these.
    s.allowedRedirects << "http://127.0.0.1" << "http://localhost" << "dovra://";
    return s;
}
