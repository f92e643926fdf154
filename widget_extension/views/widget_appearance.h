#pragma once

#include <QString>
#include <optional>

#include "widget_extension/common/widget_text_colors.h"

// "dark" or "light"; none for anything else.
std::optional<WidgetAppearance> appearanceNamed(const QString& name);
// The desktop's colour scheme as the settings portal tells it on the session bus (a
// preference for dark is dark); light when no portal answers within a moment or it
// prefers nothing. Qt 6.4 itself cannot ask.
WidgetAppearance desktopAppearance();
