#pragma once

#include <chrono>
#include <qcoro/qcorotask.h>

// Waits, at most `limit`, for the local copy of the user's data to be open, so a read
// that must come from it (an offline start) is not sent to the backend instead. True
// once it is open.
QCoro::Task<bool> waitForLocalDatabase(std::chrono::milliseconds limit);
