#pragma once

#include <QSize>
#include <QString>
#include <optional>

// The sizes a widget is drawn in, in points: the small and medium home-screen widgets,
// and the control's button.
enum class WidgetFamily { Small, Medium, Control };

inline std::optional<WidgetFamily> widgetFamilyNamed(const QString& name) {
    if (name == u"small") return WidgetFamily::Small;
    if (name == u"medium") return WidgetFamily::Medium;
    if (name == u"control") return WidgetFamily::Control;
    return std::nullopt;
}

inline QSize widgetFamilySize(WidgetFamily family) {
    switch (family) {
    case WidgetFamily::Small: return {170, 170};
    case WidgetFamily::Medium: return {364, 170};
    case WidgetFamily::Control: return {176, 56};
    }
    return {170, 170};
}
