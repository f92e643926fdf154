#pragma once

#include <QString>
#include <chrono>
#include <functional>

#include "platform/remote_config/remote_config_util.h"
#include "repositories/repository_registry.h"
#include "repositories/repository_stream.h"
#include "services/powersync/power_sync_service.h"

// A watch that starts on the backend and moves to the local database once the table
// becomes local-first (remote configuration fetched, database opened): one backend
// result (none when that read fails), then the local watch's results, or the end
// when the table stays on the backend. With waitForDatabase, it first gives the local
// database up to 600 ms to open, so a quick start goes local at once.
template <typename T>
Stream<T> upgradableStream(QString table, bool waitForDatabase, std::function<QCoro::Task<T>()> fromBackend,
                           std::function<Stream<T>()> local) {
    using Out = RepositoryStream<T>;
    return Out::create([table, waitForDatabase, fromBackend, local](typename Out::Ptr out) -> QCoro::Task<void> {
        PowerSyncService& sync = PowerSyncService::instance();
        if (waitForDatabase) {
            co_await sync.waitReady(std::chrono::milliseconds(600));
            if (out->stopped()) co_return;
        }
        if (!RepositoryRegistry::useLocalFirst(table)) {
            try {
                out->add(co_await fromBackend());
            } catch (const std::exception&) {
                // Nothing to show from the backend; the local watch may still follow.
            }
            co_await remoteConfigReady(std::chrono::seconds(15));
            co_await sync.waitReady();
            if (out->stopped()) co_return;
            if (!RepositoryRegistry::useLocalFirst(table)) {
                out->close();
                co_return;
            }
        }
        out->follow(local());
    });
}
