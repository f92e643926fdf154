/*
 * Loads the icons used by categories into the image cache ahead of need, until one pass counts as
 * done for the process. It reads the distinct icon urls from the local database, skips those with
 * a built-in asset and fetches the rest one after another. An exception is logged and leaves the
 * flag unset, so a later call tries again.
 */
#include "component/category_icon/icon_precache_service.h"

#include <QJsonObject>
#include <QUrl>

#include "component/category_icon/category_icon_asset.h"
#include "component/category_icon/category_icon_source.h"
#include "kivo/util/log.h"
#include "platform/image_cache/image_cache.h"
#include "services/connectivity/connectivity_service.h"
#include "services/powersync/power_sync_service.h"

namespace {
bool& precached() {
    static bool flag = false;
    return flag;
}
}  // namespace

bool IconPrecacheService::done() { return precached(); }

void IconPrecacheService::resetForTesting() { precached() = false; }

QCoro::Task<void> IconPrecacheService::precacheCategoryIcons() {
    if (precached() || !PowerSyncService::instance().initialized() || !ConnectivityService::instance().isConnected())
        co_return;
    try {
        const auto rows = co_await PowerSyncService::instance().db().getAll(QStringLiteral(
            "SELECT DISTINCT icon_image_url FROM category WHERE icon_image_url IS NOT NULL AND icon_image_url <> ''"));
        // No categories yet, perhaps because they have not synced; the flag stays false for a
        // later call.
        if (rows.isEmpty()) co_return;
        int builtIn = 0, fetched = 0;
        for (const QJsonObject& row : rows) {
            const QString url = row.value(QStringLiteral("icon_image_url")).toString();
            if (url.isEmpty()) continue;
            if (categoryIconAsset(url)) {
                ++builtIn;
                continue;
            }
            // Only the configured backend's storage objects are fetched.
            if (!CategoryIconSource::isUnderStoragePrefix(url)) continue;
            if (co_await ImageCache::instance().fetch(QUrl(url))) ++fetched;
        }
        // With 5 urls, 3 of them built in and both fetches failing, fetched is 0 and 3 is not 5,
        // so the pass does not count as done.
        if (fetched > 0 || builtIn == rows.size()) precached() = true;
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[IconPrecache]"), QString::fromUtf8(e.what()));
    }
}
