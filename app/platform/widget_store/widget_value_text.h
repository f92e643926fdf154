#pragma once

#include <optional>

#include "platform/widget_store/widget_value.h"

// A value read as text, as the store's readers read a text key: a text, or the text form
// of a number or switch; none when absent.
inline std::optional<QString> widgetValueText(const WidgetValue& v) {
    if (const auto* s = std::get_if<QString>(&v)) return *s;
    if (const auto* d = std::get_if<double>(&v)) return QString::number(*d, 'g', 17);
    if (const auto* b = std::get_if<bool>(&v)) return *b ? QStringLiteral("true") : QStringLiteral("false");
    return std::nullopt;
}
