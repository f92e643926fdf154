#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "platform/sync_client/sync_database.h"
#include "repositories/repository_changes.h"
#include "repositories/repository_stream.h"

// The two kinds of watch the sources keep live.

// A local watch's results, each mapped in arrival order; a mapping that gives nothing
// emits nothing.
template <typename T, typename Rows = SqlRows>
Stream<T> mappedLocalWatch(Stream<Rows> rows, std::function<QCoro::Task<std::optional<T>>(Rows)> map) {
    using Out = RepositoryStream<T>;
    return Out::create([rows, map](typename Out::Ptr out) -> QCoro::Task<void> {
        out->follow(rows, map);
        co_return;
    });
}

// Rows: the JSON rows of SyncDatabase::watch or the typed ones of watchTyped.
template <typename T, typename Rows = SqlRows>
Stream<T> localWatch(Stream<Rows> rows, std::function<T(const Rows&)> convert) {
    std::function<QCoro::Task<std::optional<T>>(Rows)> map = [convert](Rows r) -> QCoro::Task<std::optional<T>> {
        co_return std::optional<T>(convert(r));
    };
    return mappedLocalWatch<T, Rows>(std::move(rows), std::move(map));
}

// A backend read now and again after every write the repositories make to the table,
// so the watch stays live without the local database. A read that fails shows nothing
// that time; the next write reads again.
template <typename T>
Stream<T> backendWatch(RepositoryChanges& changes, const QString& table, std::function<QCoro::Task<T>()> read) {
    using Out = RepositoryStream<T>;
    Stream<int> ticks = changes.ticks(table);
    return Out::create([read, ticks](typename Out::Ptr out) -> QCoro::Task<void> {
        std::function<QCoro::Task<std::optional<T>>(int)> reread = [read](int) -> QCoro::Task<std::optional<T>> {
            try {
                co_return co_await read();
            } catch (const std::exception&) {
                co_return std::nullopt;
            }
        };
        out->follow(ticks, std::move(reread));
        co_return;
    });
}

// Local rows, or while they are still empty (the first download runs) the backend's;
// the local ones when the backend cannot answer.
template <typename Rows>
QCoro::Task<Rows> backendWhileEmpty(Rows local, std::function<QCoro::Task<Rows>()> backend) {
    if (!local.isEmpty()) co_return local;
    try {
        co_return co_await backend();
    } catch (const std::exception&) {
        co_return local;
    }
}
