#pragma once

#include <QColor>

#include "widget_extension/common/widget_text_colors.h"

// The system background every widget stands on: white in the light appearance, the
// near-black of a dark widget otherwise.
inline QColor widgetBackgroundColor(WidgetAppearance a) {
    return a == WidgetAppearance::Dark ? QColor::fromRgbF(0.11f, 0.11f, 0.12f) : QColor(Qt::white);
}
