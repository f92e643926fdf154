#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// The session and device side of deleting the signed-in account, for the removal sheet:
// it reaches the backend client and the sync database only through here.

// A fresh access token if the session can be refreshed, else the last one seen (the
// backend decides on it).
QCoro::Task<QString> accountDeletionToken();

// Removes the deleted account's copy of its data from this device; a failure is logged
// (the account is gone either way).
QCoro::Task<void> removeDeletedAccountsLocalCopy(QString userId);
