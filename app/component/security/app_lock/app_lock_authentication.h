#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// The check the app lock asks for: the device's own check of its holder with `reason`.
// True only when the user passed it. Without a usable check (none on this device, or
// the facility failing) it gives false: the app never opens unprotected, and the lock
// cannot be turned on where it could not be opened again.
QCoro::Task<bool> authenticateForAppLock(QString reason);

// Whether the device offers a check the lock can use at all.
QCoro::Task<bool> appLockAvailable();
