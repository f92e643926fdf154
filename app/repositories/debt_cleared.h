#pragma once

// A debt counts as cleared once something was owed and the payments reach it.
inline bool isDebtCleared(double owed, double paid) { return owed > 0 && paid >= owed; }
