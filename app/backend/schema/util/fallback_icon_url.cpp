/*
 * Builds public icon addresses from the configured backend address, whose trailing slashes are cut
 * so that exactly one separates it from the path.
 */
#include "backend/schema/util/fallback_icon_url.h"

#include "platform/build_settings/build_settings.h"

QString categoryIconUrl(const QString& path) {
    QString base = BuildSettings::instance().backendUrl;
    while (base.endsWith(u'/')) base.chop(1);
    return base + QStringLiteral("/storage/v1/object/public/category-icon-current/") + path;
}

QString fallbackIconUrl() { return categoryIconUrl(QStringLiteral("General%20Misc/unknown.png")); }
