#pragma once

#include <chrono>
#include <optional>
#include <qcoro/qcorotask.h>

class SyncDatabase;

// The local database the repositories' local sources read and write: the signed-in
// user's sync database. The registry hands it in, so no repository reaches the sync
// service itself.
class LocalDatabase {
public:
    virtual ~LocalDatabase() = default;
    virtual bool isOpen() const = 0;
    // Only while open.
    virtual SyncDatabase& db() const = 0;
    // Waits until the database is open (at most limit); true when it is.
    virtual QCoro::Task<bool> waitReady(std::optional<std::chrono::milliseconds> limit = std::nullopt) = 0;
};
