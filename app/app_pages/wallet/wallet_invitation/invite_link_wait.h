#pragma once

#include <qcoro/qcorotask.h>

// Whether an invitation link is being handled: true as soon as either invitation
// flag is set, checked every 100 ms for 1.5 s; the wallet flag first.
QCoro::Task<bool> waitForDeepLink();
