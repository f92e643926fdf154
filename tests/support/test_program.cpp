#include "test_program.h"

#include <QGuiApplication>
#include <QQmlEngineExtensionPlugin>
#include <qcoro/qcoroqml.h>
#include <gtest/gtest.h>

#include "kivo/util/log.h"

Q_IMPORT_QML_PLUGIN(DovraPlugin)

int runTestProgram(int argc, char** argv, const std::function<void()>& beforeApplication) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", "UTC");
    installLogRedaction();
    if (beforeApplication) beforeApplication();
    QGuiApplication app(argc, argv);
    // Lets QML views await the tasks that C++ actions return.
    QCoro::Qml::registerTypes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
