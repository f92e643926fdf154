/*
 * Builds the release answer by laying an operator's file over the built-in defaults.
 */
#include "core/app_release.h"

#include "core/operator_file.h"

namespace AppRelease {

QJsonObject defaults() { return QJsonObject{{"version", QStringLiteral(DOVRA_VERSION)}, {"release_page", ""}}; }

QJsonObject latest(const QString& file) {
    QJsonObject out = defaults();
    const std::optional<QJsonObject> overrides = readOperatorObject(file, "app-release");
    if (!overrides) return out;
    for (const char* key : {"version", "release_page"}) {
        const QJsonValue value = overrides->value(QLatin1String(key));
        // A value that is no text, such as the number 2 for version, leaves the default in place.
        if (value.isString()) out.insert(QLatin1String(key), value.toString().trimmed());
    }
    return out;
}

}  // namespace AppRelease
