#include "platform/web_view/web_view_engine.h"

#include <QCoreApplication>
#include <unistd.h>

void prepareWebViewEngine() {
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform == "offscreen" || platform == "minimal") {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--disable-gpu")) flags += " --disable-gpu";
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());
    }
    // The engine loads with its QML module, the first time a page shows a web view; it only
    // needs the shared graphics context set up now. Linking the engine instead would load
    // and relocate its libraries on every start.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
