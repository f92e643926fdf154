/*
 * Draws a scene by loading the QML view into a temporary window and grabbing its picture.
 * renderWidgetPng builds the timeline, draws its first entry and saves it, stopping at the first
 * step that fails. It writes to error only on failure, and error must then point to a string.
 */
#include "widget_extension/views/widget_render.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>

#include "widget_extension/views/widget_view_source.h"

QImage renderWidgetScene(const WidgetScene& scene, WidgetFamily family) {
    QQmlEngine engine;
    QQuickView window(&engine, nullptr);
    window.setFlags(Qt::FramelessWindowHint);
    window.setResizeMode(QQuickView::SizeRootObjectToView);
    // The initial properties must be set before setSource, which creates the root object and
    // applies them.
    window.setInitialProperties({{QStringLiteral("view"), scene.view}, {QStringLiteral("model"), scene.model}});
    window.setSource(widgetViewSource());
    // A null image is the only sign of a failed load; renderWidgetPng turns it into its message.
    if (window.status() != QQuickView::Ready || !window.rootObject()) return {};
    const QSize size = widgetFamilySize(family);
    window.resize(size);
    // The view follows the window's size only once its resize event arrives; the grab
    // comes before that.
    window.rootObject()->setSize(QSizeF(size));
    window.show();
    return window.grabWindow();
}

bool renderWidgetPng(const SceneRequest& request, const QString& outFile, QString* error) {
    const WidgetTimeline<WidgetScene> timeline = sceneTimeline(request);
    if (timeline.entries.isEmpty()) {
        *error = QStringLiteral("nothing to draw for kind ") + request.kind;
        return false;
    }
    const QImage image = renderWidgetScene(timeline.entries.first(), request.family);
    if (image.isNull()) {
        *error = QStringLiteral("the view could not be drawn");
        return false;
    }
    // The format is named outright, so the file's suffix does not decide it.
    if (!image.save(outFile, "PNG")) {
        *error = QStringLiteral("cannot write ") + outFile;
        return false;
    }
    return true;
}
