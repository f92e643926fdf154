#pragma once

#include <QRectF>
#include <QString>
#include <optional>

class QQuickItem;

// The item's rectangle on screen (global top-left and size), as the share sheet's
// anchor; none when it cannot be measured (no item, no window, not laid out yet).
std::optional<QRectF> getWidgetBoundingBox(const QQuickItem* item);

// Opens a web address with the system. Throws std::runtime_error with
// "Could not launch <url>: <reason>" when it cannot.
void launchURL(const QString& url);

// The text after the last "." of a file name; none when there is no ".".
std::optional<QString> getExtensionFromFilename(const QString& name);
