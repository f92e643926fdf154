#pragma once

// A debt is cleared once something is owed and the repayments reach it; owing 0 stays open.
inline bool isDebtCleared(double owed, double paid) { return owed > 0 && paid >= owed; }
