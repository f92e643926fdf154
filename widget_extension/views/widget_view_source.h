#pragma once

#include <QUrl>

// The view every widget window loads (WidgetView.qml), from the program's resources.
inline QUrl widgetViewSource() { return QUrl(QStringLiteral("qrc:/widget_views/WidgetView.qml")); }
