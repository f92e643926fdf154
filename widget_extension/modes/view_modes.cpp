/*
 * Runs the two drawing modes: one renders a single widget to a PNG, the other keeps a widget host
 * alive in the event loop. A wrong command line leaves by exception, while a failure at run time
 * is printed and gives status 1.
 */
#include "widget_extension/modes/view_modes.h"

#include <QGuiApplication>

#include "widget_extension/host/widget_host.h"
#include "widget_extension/views/widget_appearance.h"
#include "widget_extension/views/widget_render.h"

WidgetAppearance appearanceOf(const WidgetRequest& request) {
    return appearanceNamed(request.appearance).value_or(desktopAppearance());
}

int runRenderMode(const WidgetRequest& r, QTextStream& err) {
    // Checked first because the family's optional is dereferenced below without another test.
    if (!familiesOfKind(r.kind).contains(r.family))
        throw UsageError{QStringLiteral("no family %1 for kind: %2").arg(r.family, r.kind)};
    if (r.outFile.isEmpty()) throw UsageError{QStringLiteral("render needs --out FILE.png")};
    const SceneRequest scene{r.kind, *widgetFamilyNamed(r.family), r.chosenId(), r.source, r.now, r.zone,
                             appearanceOf(r), r.preview};
    QString error;
    if (!renderWidgetPng(scene, r.outFile, &error)) {
        err << "dovra-widgets: " << error << '\n';
        err.flush();
        return 1;
    }
    return 0;
}

int runHostMode(const WidgetRequest& r, QTextStream& err) {
    const QString instancesFile = r.instancesFile.isEmpty() ? defaultInstancesFile() : r.instancesFile;
    // The clock is not given, so the host keeps its default, the current UTC time. The host lives
    // on this stack frame until the event loop ends.
    WidgetHost host({instancesFile, r.source, r.zone, appearanceOf(r)});
    QString error;
    if (!host.start(&error)) {
        err << "dovra-widgets: " << error << '\n';
        err.flush();
        return 1;
    }
    return QGuiApplication::exec();
}
