#pragma once

#include <QString>

// The form of a counted word in the languages that change it: English, Spanish and
// Hindi use the singular for exactly one, French for zero and one.
inline QString countForm(int count, const QString& one, const QString& many) { return count == 1 ? one : many; }
inline QString frenchCountForm(int count, const QString& one, const QString& many) {
    return count == 0 || count == 1 ? one : many;
}
