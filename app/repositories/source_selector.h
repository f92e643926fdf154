#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <type_traits>
#include <qcoro/qcorotask.h>

#include "kivo/util/log.h"
#include "repositories/repository_registry.h"
#include "repositories/upgradable_stream.h"

// A repository's two sources, its local one (SQL on the sync database) and its backend
// one (REST), and the one place that chooses between them by the registry's switch for
// the repository's table. Source is the interface both implement. The local source is
// built on the context's database, and given the backend source when it reads from it
// too (while its first download runs, or to join the backend's rows with its own).
template <typename Source, typename Local, typename Remote>
class SourceSelector {
public:
    SourceSelector(RepositoryContext context, std::unique_ptr<Remote> remote)
        : context_(std::move(context)), remote_(std::move(remote)), local_(makeLocal()) {}

    // The source reads and writes go to at the moment.
    Source& current() const {
        if (readsLocal()) return *local_;
        return *remote_;
    }
    // Whether current() is the local source.
    bool readsLocal() const { return context_.localFirst(); }
    Local& local() const { return *local_; }
    // Whether the signed-in user's local database is open.
    bool localOpen() const { return context_.local->isOpen(); }
    Remote& remote() const { return *remote_; }

    // Repeats a backend write that already succeeded in the local copy, when the table
    // is local-first and the database open. A copy never fails the write that called
    // it: its errors are logged, and the local copy catches up through sync.
    QCoro::Task<void> mirror(std::function<QCoro::Task<void>(Local&)> copy) const {
        if (!context_.localFirst() || !context_.local->isOpen()) co_return;
        try {
            co_await copy(*local_);
        } catch (const std::exception& e) {
            logLine(QStringLiteral("[repository]"),
                    QStringLiteral("local mirror of %1 skipped: %2").arg(context_.table, QString::fromUtf8(e.what())));
        }
    }

    // A watch of the current source that, while the table is on the backend, moves to
    // the local database once the table becomes local-first (see upgradableStream).
    template <typename T>
    Stream<T> watch(std::function<Stream<T>(Source&)> open, bool waitForDatabase) const {
        if (context_.localFirst()) return open(*local_);
        Local* local = local_.get();
        Remote* remote = remote_.get();
        std::function<Stream<T>()> fromBackend = [open, remote] { return open(*remote); };
        std::function<Stream<T>()> fromLocal = [open, local] { return open(*local); };
        return upgradableStream(*context_.local, context_.localFirst, waitForDatabase, std::move(fromBackend),
                                std::move(fromLocal));
    }

    // Tells the table's backend watches that the repository wrote to it.
    void wrote() const { context_.changes->wrote(context_.table); }
    // One tick at once, then one after every write of the repositories to the table.
    Stream<int> writes() const { return context_.changes->ticks(context_.table); }

private:
    std::unique_ptr<Local> makeLocal() {
        if constexpr (std::is_constructible_v<Local, LocalDatabase&, Remote&>)
            return std::make_unique<Local>(*context_.local, *remote_);
        else
            return std::make_unique<Local>(*context_.local);
    }

    RepositoryContext context_;
    std::unique_ptr<Remote> remote_;  // before local_, which may hold on to it
    std::unique_ptr<Local> local_;
};
