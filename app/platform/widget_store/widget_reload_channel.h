#pragma once

#include <QString>

// How the app asks the widget host to draw a widget kind again: the kind's name as one
// line on a local socket in the app group's folder. Nobody listening (no host running)
// drops the request; the host reads the store afresh when it starts anyway. The send
// never waits: the line goes out from the application's event loop.
namespace WidgetReloadChannel {

void send(const QString& socketPath, const QString& kind);

}  // namespace WidgetReloadChannel
