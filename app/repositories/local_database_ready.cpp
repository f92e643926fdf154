/*
 * Hands the wait and its limit to the shared PowerSync service.
 */
#include "repositories/local_database_ready.h"

#include "services/powersync/power_sync_service.h"

QCoro::Task<bool> waitForLocalDatabase(std::chrono::milliseconds limit) {
    co_return co_await PowerSyncService::instance().waitReady(limit);
}
