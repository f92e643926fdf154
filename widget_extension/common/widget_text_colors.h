#pragma once

#include <QColor>

// The three text colours every widget shares, each with one value for the dark
// appearance and one for every other.
enum class WidgetAppearance { Light, Dark };

namespace WidgetTextColors {

inline QColor primary(WidgetAppearance a) {
    return a == WidgetAppearance::Dark ? QColor::fromRgbF(0.95f, 0.95f, 0.96f) : QColor::fromRgbF(0.20f, 0.20f, 0.20f);
}
inline QColor secondary(WidgetAppearance a) {
    return a == WidgetAppearance::Dark ? QColor::fromRgbF(0.68f, 0.68f, 0.70f) : QColor::fromRgbF(0.53f, 0.53f, 0.53f);
}
inline QColor muted(WidgetAppearance a) {
    return a == WidgetAppearance::Dark ? QColor::fromRgbF(0.55f, 0.55f, 0.57f) : QColor::fromRgbF(0.73f, 0.73f, 0.73f);
}

}  // namespace WidgetTextColors
