#pragma once

#include <QList>

// The items of a list from the fourth on, in order; empty for three items or fewer
// (what stands below a podium of three).
template <typename T>
QList<T> skipListTop3(const QList<T>& items) {
    return items.size() > 3 ? items.mid(3) : QList<T>();
}
