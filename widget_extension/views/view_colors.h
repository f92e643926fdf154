/*
 * Resolves the common text and background colours for one appearance into a new map, which a view
 * model can extend with its own keys without affecting another's.
 */
#pragma once

#include <QVariantMap>

#include "widget_extension/common/widget_background_color.h"
#include "widget_extension/common/widget_text_colors.h"

// The colours every view takes, resolved for one appearance.
inline QVariantMap sharedViewColors(WidgetAppearance a) {
    return {{QStringLiteral("primary"), WidgetTextColors::primary(a)},
            {QStringLiteral("secondary"), WidgetTextColors::secondary(a)},
            {QStringLiteral("muted"), WidgetTextColors::muted(a)},
            {QStringLiteral("background"), widgetBackgroundColor(a)}};
}
