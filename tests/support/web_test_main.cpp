#include <QGuiApplication>
#include <QQmlEngineExtensionPlugin>
#include <qcoro/qcoroqml.h>
#include <gtest/gtest.h>

#include "kivo/util/log.h"
#include "platform/web_view/web_view_engine.h"

Q_IMPORT_QML_PLUGIN(DovraPlugin)

// The web view tests' program: the test main with the web engine readied (offscreen,
// software drawing, no sandbox as root). Its pages reach only the loopback: every
// other host name resolves to nothing, so no test can reach the internet.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", "UTC");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
            qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + " --host-resolver-rules=\"MAP * ~NOTFOUND, EXCLUDE 127.0.0.1\"");
    installLogRedaction();
    prepareWebViewEngine();
    QGuiApplication app(argc, argv);
    QCoro::Qml::registerTypes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
