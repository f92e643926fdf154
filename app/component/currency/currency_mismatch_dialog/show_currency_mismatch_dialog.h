#pragma once

#include <qcoro/qcorotask.h>

// Asks before a record linked to a transfer is saved into a wallet of another
// currency. True only for Continue; Cancel or a tap outside give false.
QCoro::Task<bool> showCurrencyMismatchDialog();
