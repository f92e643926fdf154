#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <qcoro/qcorotask.h>

#include "component/transactions/transaction_list/transaction_lookups.h"

// Reads the signed-in user's wallets, goals, debts, loans, challenges and profile into
// `lookups`, side by side, while `page` lives. A list that fails to load stays unset
// (its rows' pages then open without it) and is logged under `tag`.
QCoro::Task<void> loadTransactionLookups(QPointer<QObject> page, TransactionLookups* lookups, QString tag);
