#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

class SyncDatabase;

// A queued transaction the backend will not accept (refused again with a fresh session)
// leaves the upload queue so the entries behind it can go up. Its entries stay in the
// database with the refusal, for the user to see; nothing is dropped.
QCoro::Task<void> setTransactionAside(SyncDatabase& database, qint64 transactionId, QString error);
// How many entries are set aside.
QCoro::Task<int> setAsideEntryCount(SyncDatabase& database);
