#pragma once

#include <QImage>
#include <QString>

#include "widget_extension/views/widget_scene.h"

// Draws one scene in a window of the family's size and grabs it. Needs a running
// QGuiApplication; the window never shows on screen when the platform is offscreen.
QImage renderWidgetScene(const WidgetScene& scene, WidgetFamily family);
// The first entry of the request's timeline, written as a PNG file; false with a reason
// when it cannot be drawn or written.
bool renderWidgetPng(const SceneRequest& request, const QString& outFile, QString* error);
