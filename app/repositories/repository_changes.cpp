/*
 * Passes word of writes from the repositories to their watches, with one stream controller per
 * table, created on first use by whichever side comes first.
 */
#include "repositories/repository_changes.h"

#include "repositories/repository_stream.h"

StreamController<int>& RepositoryChanges::writes(const QString& table) {
    std::shared_ptr<StreamController<int>>& slot = writes_[table];
    if (!slot) slot = std::make_shared<StreamController<int>>();
    // The controller lives behind a shared pointer, so this reference holds even when the hash
    // grows and moves its slots.
    return *slot;
}

// The count runs across all tables: a write to wallet and then one to profile send 1 and 2. It
// marks a new write, not how many the table has had.
void RepositoryChanges::wrote(const QString& table) { writes(table).add(++count_); }

Stream<int> RepositoryChanges::ticks(const QString& table) {
    Stream<int> later = writes(table).stream();
    return RepositoryStream<int>::create([later](RepositoryStream<int>::Ptr out) -> QCoro::Task<void> {
        // The first tick lets a watch read at once, without waiting for a write.
        out->add(0);
        out->follow(later);
        co_return;
    });
}
