#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The kinds of the app-wide period. The app state stores the number (1 to 6), so the
// values are fixed; the view reads them as PeriodKinds.Day, ... PeriodKinds.Custom.
namespace PeriodKinds {
Q_NAMESPACE
QML_ELEMENT

enum class PeriodKind { Day = 1, Week = 2, Month = 3, Year = 4, AllTime = 5, Custom = 6 };
Q_ENUM_NS(PeriodKind)

}  // namespace PeriodKinds

using PeriodKinds::PeriodKind;

// The stored number as a kind; anything outside 1 to 6 reads as a custom range, as the
// period pill and the value pill always did.
inline PeriodKind periodKindOf(int stored) {
    return stored >= 1 && stored <= 6 ? PeriodKind(stored) : PeriodKind::Custom;
}
