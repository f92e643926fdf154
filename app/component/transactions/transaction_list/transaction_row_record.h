#pragma once

#include <QObject>
#include <QPointer>
#include <optional>
#include <qcoro/qcorotask.h>

#include "component/transactions/transaction_list/transaction_list_entry.h"
#include "component/transactions/transaction_list/transaction_lookups.h"

// The goal, debt or challenge a movement row opens, when the loaded look-ups lack it
// (made after they were read, or their read failed): read by its id, so its page still
// opens with it. The look-ups come back with the record added; none when the record is
// gone, so the caller opens nothing and says so. Rows of other kinds, rows whose record
// is loaded or names none, and a read that fails leave the look-ups as they are.
QCoro::Task<std::optional<TransactionLookups>> lookupsWithRowRecord(TransactionListEntry entry,
                                                                    TransactionLookups lookups, QString userId);

// A tapped movement row: its page opened (openTransactionRowRoute) with the look-ups
// completed as above; a row whose goal, debt or challenge is gone opens nothing and is
// told in a toast where the tap was. Nothing opens once `page` is gone.
QCoro::Task<void> openTransactionRow(TransactionListEntry entry, TransactionLookups lookups, bool editNeedsWallets,
                                     QPointer<QObject> page);
