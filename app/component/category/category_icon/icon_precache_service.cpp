/*
 * Walks through the icon URLs of the local categories and fetches those that are neither built in
 * nor outside the backend's storage. A process-wide flag stops later runs once one has succeeded.
 */
#include "component/category/category_icon/icon_precache_service.h"

#include <QUrl>

#include "component/category/category_icon/category_icon_asset.h"
#include "component/category/category_icon/category_icon_source.h"
#include "kivo/util/log.h"
#include "platform/image_cache/image_cache.h"
#include "repositories/category_repository.h"
#include "repositories/repository_registry.h"
#include "services/connectivity/connectivity_service.h"

namespace {
bool& precached() {
    static bool flag = false;
    return flag;
}
}  // namespace

bool IconPrecacheService::done() { return precached(); }

void IconPrecacheService::resetForTesting() { precached() = false; }

QCoro::Task<void> IconPrecacheService::precacheCategoryIcons() {
    if (precached() || !ConnectivityService::instance().isConnected()) co_return;
    try {
        const QStringList urls = co_await RepositoryRegistry::instance().category().queryIconUrlsInLocalCopy();
        // Leaves the flag down: with no rows yet, 0 built in would equal 0 URLs and count as done.
        if (urls.isEmpty()) co_return;
        int builtIn = 0, fetched = 0;
        for (const QString& url : urls) {
            if (categoryIconAsset(url)) {
                ++builtIn;
                continue;
            }
            // Only the configured backend's storage objects are fetched.
            if (!CategoryIconSource::isUnderStoragePrefix(url)) continue;
            // One at a time; an icon that is not fetched does not stop the rest.
            if (co_await ImageCache::instance().fetch(QUrl(url))) ++fetched;
        }
        // With 10 URLs, 7 built in and 3 not fetched, 7 differs from 10 and a later call tries
        // again; a single fetched icon is enough to finish.
        if (fetched > 0 || builtIn == urls.size()) precached() = true;
    } catch (const std::exception& e) {
        // Errors end here, so the caller can await this without a handler.
        logLine(QStringLiteral("[IconPrecache]"), QString::fromUtf8(e.what()));
    }
}
