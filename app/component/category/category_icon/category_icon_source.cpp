/*
 * Decides which URL an icon component shows and whether the app's own resources can draw it.
 * effectiveUrl() replaces unusable URLs by the default icon's, and assetSource() builds on it.
 */
#include "component/category/category_icon/category_icon_source.h"

#include "backend/schema/util/fallback_icon_url.h"
#include "component/category/category_icon/category_icon_asset.h"
#include "component/category/category_icon/category_icon_table.h"
#include "platform/build_settings/build_settings.h"

bool CategoryIconSource::isUnderStoragePrefix(const QString& url) {
    QString base = BuildSettings::instance().backendUrl;
    while (base.endsWith(u'/')) base.chop(1);
    // With no backend configured nothing matches; otherwise a bare path beginning with the marker
    // would.
    return !base.isEmpty() && url.startsWith(base + QStringLiteral("/storage/v1/object/"));
}

QString CategoryIconSource::effectiveUrl(const QString& iconImageUrl) {
    if (iconImageUrl.isEmpty()) return fallbackIconUrl();
    // The built-in test comes first, so a known icon's URL is kept even when its host is not the
    // configured one.
    if (categoryIconAsset(iconImageUrl) || isUnderStoragePrefix(iconImageUrl)) return iconImageUrl;
    return fallbackIconUrl();
}

QString CategoryIconSource::assetSource(const QString& iconImageUrl) {
    const std::optional<QString> asset = categoryIconAsset(effectiveUrl(iconImageUrl));
    return asset ? CategoryIconTable::resourceUrl(*asset) : QString();
}
