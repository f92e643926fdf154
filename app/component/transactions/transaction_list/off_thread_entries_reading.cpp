/*
 * Reads rows on a pool thread and queues the entries back to the application's thread, where a
 * generation number decides whether they still count.
 */
#include "component/transactions/transaction_list/off_thread_entries_reading.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

void OffThreadEntriesReading::start(QList<InputViewRow> rows, QObject* page, Done done) {
    const quint64 mine = ++*generation_;
    reading_ = true;
    std::shared_ptr<std::atomic<quint64>> generation = generation_;
    QPointer<QObject> alive(page);
    QThreadPool::globalInstance()->start([rows = std::move(rows), generation, mine, alive, done = std::move(done)] {
        QList<TransactionListEntry> entries = TransactionListEntry::fromRowsUnconverted(rows);
        // A read no one waits for any more is freed here, not on the UI thread.
        if (*generation != mine) return;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [entries = std::move(entries), generation, mine, alive, done]() mutable {
                // Checked again because a newer start or a cancel can come while this call waits
                // in the queue, and the page can be destroyed meanwhile.
                if (!alive || *generation != mine) return;
                done(std::move(entries));
            },
            Qt::QueuedConnection);
    });
}
