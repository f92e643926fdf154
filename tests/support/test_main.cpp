#include <QGuiApplication>
#include <QQmlEngineExtensionPlugin>
#include <qcoro/qcoroqml.h>
#include <gtest/gtest.h>

#include "kivo/util/log.h"

Q_IMPORT_QML_PLUGIN(DovraPlugin)

// Every test runs with a GUI application (offscreen unless told otherwise), so QML
// pages, signal spies and coroutines on the event loop all work.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", "UTC");
    installLogRedaction();
    QGuiApplication app(argc, argv);
    // Lets QML views await the tasks that C++ actions return.
    QCoro::Qml::registerTypes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
