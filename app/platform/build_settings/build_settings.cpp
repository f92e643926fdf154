/*
 * Builds the app's settings in layers and keeps one copy for the whole process. load() starts from
 * the struct's defaults, lays the settings file over them and then the environment; instance()
 * does this on first use, unless install() has supplied settings before. Optional addresses stay
 * empty in the stored settings, and the effective getters derive them on each call, so they follow
 * the final backend address or web host whichever layer set it.
 */
#include "platform/build_settings/build_settings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

#include "kivo/util/log.h"
#include "platform/app_directories/app_directories.h"

namespace {

// Empty until the first instance() or install(). Being a function's static, it is constructed on
// first use and so doesn't depend on the start-up order of other globals.
std::optional<BuildSettings>& installed() {
    static std::optional<BuildSettings> settings;
    return settings;
}

// Only a string replaces the target: an absent key, null or a number keeps the default.
void readString(const QJsonObject& file, const char* key, QString& target) {
    const QJsonValue v = file.value(QLatin1String(key));
    if (v.isString()) target = v.toString();
}

// Tests whether the variable is set, not whether it has text, so an empty one can clear a value
// from the file.
void readEnv(const char* name, QString& target) {
    if (qEnvironmentVariableIsSet(name)) target = qEnvironmentVariable(name);
}

QString trimmedBase(const QString& url) {
    QString base = url;
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    return base;
}

}  // namespace

// A set address is used as it is, without trimming; the other effective getters treat theirs the
// same way.
QString BuildSettings::effectiveSyncUrl() const {
    return syncUrl.isEmpty() ? trimmedBase(backendUrl) + QStringLiteral("/sync/stream") : syncUrl;
}

// The health endpoint is a fallback, not an addition: once any endpoint is configured, only the
// configured ones are returned.
QStringList BuildSettings::effectiveProbeEndpoints() const {
    if (!probeEndpoints.isEmpty()) return probeEndpoints;
    return {trimmedBase(backendUrl) + QStringLiteral("/auth/v1/health")};
}

QString BuildSettings::effectiveRemoteConfigUrl() const {
    return remoteConfigUrl.isEmpty() ? trimmedBase(backendUrl) + QStringLiteral("/remote-config/v1")
                                     : remoteConfigUrl;
}

QString BuildSettings::effectiveAppReleaseUrl() const {
    return appReleaseUrl.isEmpty() ? trimmedBase(backendUrl) + QStringLiteral("/app-release/v1/latest") : appReleaseUrl;
}

QString BuildSettings::effectiveIdentityProviderUrl() const {
    return identityProviderUrl.isEmpty() ? trimmedBase(backendUrl) + QStringLiteral("/test-idp")
                                         : identityProviderUrl;
}

QString BuildSettings::passwordResetRedirectUrl() const {
    return QStringLiteral("https://") + webHost + QStringLiteral("/updatePassword");
}

QString BuildSettings::effectiveAttributionInviteLinkBase() const {
    return attributionInviteLinkBase.isEmpty() ? QStringLiteral("https://") + webHost + QStringLiteral("/invite")
                                               : attributionInviteLinkBase;
}

// Never fails: whatever can't be read leaves the values of the layer below. appVersion comes from
// neither the file nor the environment.
BuildSettings BuildSettings::load() {
    BuildSettings s;
    QString path = qEnvironmentVariable("DOVRA_SETTINGS_FILE");
    // An empty DOVRA_SETTINGS_FILE counts as unset here, unlike the variables read through
    // readEnv.
    if (path.isEmpty()) path = AppDirectories::root() + QStringLiteral("/settings.json");
    QFile file(path);
    // A file that can't be opened is passed over without a log line, as having none is normal; one
    // that opens but holds no JSON object is logged and otherwise ignored.
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
        if (doc.isObject()) {
            const QJsonObject o = doc.object();
            readString(o, "backendUrl", s.backendUrl);
            readString(o, "anonKey", s.anonKey);
            readString(o, "syncUrl", s.syncUrl);
            readString(o, "analyticsKey", s.analyticsKey);
            readString(o, "analyticsHost", s.analyticsHost);
            readString(o, "appGroupId", s.appGroupId);
            readString(o, "remoteConfigUrl", s.remoteConfigUrl);
            readString(o, "appReleaseUrl", s.appReleaseUrl);
            readString(o, "identityProviderUrl", s.identityProviderUrl);
            readString(o, "deepLinkHost", s.deepLinkHost);
            readString(o, "webHost", s.webHost);
            readString(o, "attributionInviteLinkBase", s.attributionInviteLinkBase);
            readString(o, "captureMailDomain", s.captureMailDomain);
            readString(o, "supportEmail", s.supportEmail);
            readString(o, "crossAppPromoUrl", s.crossAppPromoUrl);
            readString(o, "googleClientId", s.googleClientId);
            readString(o, "googleServerClientId", s.googleServerClientId);
            readString(o, "appleServiceId", s.appleServiceId);
            s.bankData.readFile(o);
            if (o.value(QLatin1String("probeEndpoints")).isArray()) {
                s.probeEndpoints.clear();
                // Entries that aren't strings are dropped, so ["a", 5] gives just "a"; a list left
                // empty falls back to the health endpoint.
                for (const QJsonValue& v : o.value(QLatin1String("probeEndpoints")).toArray())
                    if (v.isString()) s.probeEndpoints << v.toString();
            }
        } else {
            logLine(QStringLiteral("[settings]"), QStringLiteral("settings file is not a JSON object: ") + path);
        }
    }
    // Must come after the file, because the later assignment wins.
    readEnv("DOVRA_BACKEND_URL", s.backendUrl);
    readEnv("DOVRA_ANON_KEY", s.anonKey);
    readEnv("DOVRA_SYNC_URL", s.syncUrl);
    readEnv("DOVRA_ANALYTICS_KEY", s.analyticsKey);
    readEnv("DOVRA_ANALYTICS_HOST", s.analyticsHost);
    readEnv("DOVRA_APP_GROUP_ID", s.appGroupId);
    readEnv("DOVRA_REMOTE_CONFIG_URL", s.remoteConfigUrl);
    readEnv("DOVRA_APP_RELEASE_URL", s.appReleaseUrl);
    readEnv("DOVRA_IDENTITY_PROVIDER_URL", s.identityProviderUrl);
    readEnv("DOVRA_DEEP_LINK_HOST", s.deepLinkHost);
    readEnv("DOVRA_WEB_HOST", s.webHost);
    readEnv("DOVRA_ATTRIBUTION_INVITE_LINK_BASE", s.attributionInviteLinkBase);
    readEnv("DOVRA_CAPTURE_MAIL_DOMAIN", s.captureMailDomain);
    readEnv("DOVRA_SUPPORT_EMAIL", s.supportEmail);
    readEnv("DOVRA_CROSS_APP_PROMO_URL", s.crossAppPromoUrl);
    readEnv("DOVRA_GOOGLE_CLIENT_ID", s.googleClientId);
    readEnv("DOVRA_GOOGLE_SERVER_CLIENT_ID", s.googleServerClientId);
    readEnv("DOVRA_APPLE_SERVICE_ID", s.appleServiceId);
    s.bankData.readEnvironment();
    // Replaces the file's list as a whole. Empty parts are skipped, so "a,,b" gives two endpoints
    // and an empty variable gives none, which brings the health endpoint back.
    if (qEnvironmentVariableIsSet("DOVRA_PROBE_ENDPOINTS"))
        s.probeEndpoints = qEnvironmentVariable("DOVRA_PROBE_ENDPOINTS").split(QLatin1Char(','), Qt::SkipEmptyParts);
    return s;
}

// Loads once; later changes to the file or the environment aren't seen.
const BuildSettings& BuildSettings::instance() {
    auto& s = installed();
    if (!s) s = load();
    return *s;
}

// Assigns into the same storage, so a reference already taken from instance() sees the new values.
// Called before the first instance(), it means load() isn't run there at all.
void BuildSettings::install(const BuildSettings& settings) { installed() = settings; }
