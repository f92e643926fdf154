#pragma once

#include <QList>
#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

#include "backend/supabase/database/tables/input_view.h"
#include "component/transactions/transaction_list/transaction_list_entry.h"

// Reads a delivery's rows into list entries on a pool thread, so that a page shows its
// first rows at once and fills in the rest when they are read. The entries come back
// unconverted for the totals (TransactionListEntry::fromRowsUnconverted). A newer read
// or a cancel drops what an older read brings, and nothing comes after the page is gone.
class OffThreadEntriesReading {
public:
    using Done = std::function<void(QList<TransactionListEntry>)>;

    ~OffThreadEntriesReading() { cancel(); }

    // `done` runs on the UI thread with the entries, while `page` lives.
    void start(QList<InputViewRow> rows, QObject* page, Done done);
    void cancel() { ++*generation_; reading_ = false; }
    bool isReading() const { return reading_; }
    // The read came back: the page took its entries.
    void finished() { reading_ = false; }

private:
    std::shared_ptr<std::atomic<quint64>> generation_ = std::make_shared<std::atomic<quint64>>(0);
    bool reading_ = false;
};
