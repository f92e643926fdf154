/*
 * Gives the add view its colours, accent and localized title; no entry goes in, so one appearance
 * and one set of texts yield one map.
 */
#include "widget_extension/views/add_view_model.h"

#include "widget_extension/add/add_entry.h"
#include "widget_extension/common/widget_texts.h"
#include "widget_extension/views/view_colors.h"

QVariantMap addViewModel(const WidgetTexts& texts, WidgetAppearance appearance) {
    return {{QStringLiteral("colors"), sharedViewColors(appearance)},
            {QStringLiteral("accent"), addAccentColor()},
            {QStringLiteral("title"), texts.localizedWidgetString(QStringLiteral("widget_add_transaction_title"))}};
}
