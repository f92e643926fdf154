#pragma once

#include <chrono>
#include <functional>

#include "platform/remote_config/remote_config_util.h"
#include "repositories/local_database.h"
#include "repositories/repository_stream.h"

// A watch that starts on the backend and moves to the local database once the table
// becomes local-first (remote configuration fetched, database opened): the backend
// watch's results until then, the local watch's after. A table that stays on the
// backend keeps the backend watch. With waitForDatabase, it first gives the local
// database up to 600 ms to open, so a quick start goes local at once.
template <typename T>
Stream<T> upgradableStream(LocalDatabase& database, std::function<bool()> localFirst, bool waitForDatabase,
                           std::function<Stream<T>()> remote, std::function<Stream<T>()> local) {
    using Out = RepositoryStream<T>;
    LocalDatabase* db = &database;
    return Out::create([db, localFirst, waitForDatabase, remote, local](typename Out::Ptr out) -> QCoro::Task<void> {
        if (waitForDatabase) {
            co_await db->waitReady(std::chrono::milliseconds(600));
            if (out->stopped()) co_return;
        }
        if (!localFirst()) {
            out->follow(remote());
            co_await remoteConfigReady(std::chrono::seconds(15));
            co_await db->waitReady();
            if (out->stopped() || !localFirst()) co_return;
        }
        out->follow(local());
    });
}
