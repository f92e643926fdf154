#pragma once

#include <QTextStream>

#include "widget_extension/common/widget_text_colors.h"
#include "widget_extension/modes/widget_request.h"

// The modes that draw, over a running QGuiApplication. Both throw UsageError for a bad
// command line and return the program's status otherwise.
// render: the kind's view in one family and appearance as a PNG file.
int runRenderMode(const WidgetRequest& request, QTextStream& err);
// host: the widgets of an instances file in windows of their own, until the last
// window is removed or the program is ended.
int runHostMode(const WidgetRequest& request, QTextStream& err);

// The appearance asked for, else the desktop's.
WidgetAppearance appearanceOf(const WidgetRequest& request);
