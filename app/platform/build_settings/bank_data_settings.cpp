/*
 * Fills the bank-data settings from the settings file and the environment, and derives the two
 * service addresses from the backend's address where none is set. Each reader overwrites only what
 * its source supplies, so the one called last wins.
 */
#include "platform/build_settings/bank_data_settings.h"

#include <utility>

namespace {

QString withoutTrailingSlash(QString url) {
    while (url.endsWith(QLatin1Char('/'))) url.chop(1);
    return url;
}

}  // namespace

QString BankDataSettings::effectiveBaseUrl(const QString& backendUrl) const {
    return baseUrl.isEmpty() ? withoutTrailingSlash(backendUrl) + QStringLiteral("/bank-data/v1")
                             : withoutTrailingSlash(baseUrl);
}

// Unlike the base address, the derived one ends in a slash and a set one is returned exactly as
// written, so a caller can't count on either ending.
QString BankDataSettings::effectiveParseWorkerUrl(const QString& backendUrl) const {
    return parseWorkerUrl.isEmpty() ? withoutTrailingSlash(backendUrl) + QStringLiteral("/parse-worker/")
                                    : parseWorkerUrl;
}

void BankDataSettings::readFile(const QJsonObject& settingsFile) {
    const QJsonObject o = settingsFile.value(QLatin1String("bankData")).toObject();
    const std::pair<const char*, QString*> fields[] = {
        {"baseUrl", &baseUrl},         {"clientId", &clientId},       {"clientSecret", &clientSecret},
        {"customerAppId", &customerAppId}, {"redirectUri", &redirectUri}, {"parseWorkerUrl", &parseWorkerUrl}};
    for (const auto& [key, target] : fields) {
        const QJsonValue v = o.value(QLatin1String(key));
        // A missing key or a value of another type, such as a number, keeps the earlier value; an
        // empty string replaces it.
        if (v.isString()) *target = v.toString();
    }
}

void BankDataSettings::readEnvironment() {
    const std::pair<const char*, QString*> fields[] = {{"DOVRA_BANK_DATA_URL", &baseUrl},
                                                       {"DOVRA_BANK_DATA_CLIENT_ID", &clientId},
                                                       {"DOVRA_BANK_DATA_CLIENT_SECRET", &clientSecret},
                                                       {"DOVRA_BANK_DATA_CUSTOMER_APP_ID", &customerAppId},
                                                       {"DOVRA_BANK_DATA_REDIRECT_URI", &redirectUri},
                                                       {"DOVRA_PARSE_WORKER_URL", &parseWorkerUrl}};
    // A variable that is set but empty counts: it clears the field, and for the two addresses this
    // brings the derived one back.
    for (const auto& [name, target] : fields)
        if (qEnvironmentVariableIsSet(name)) *target = qEnvironmentVariable(name);
}
