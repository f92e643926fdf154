#include "test_program.h"

#include <QGuiApplication>
#include <QQmlEngineExtensionPlugin>
#include <qcoro/qcoroqml.h>
#include <gtest/gtest.h>

#include "kivo/util/log.h"

Q_IMPORT_QML_PLUGIN(DovraPlugin)

namespace {

// Tests that start this program again pick the child's tests by filter. Once this run's
// shard is chosen, its sharding variables are dropped, so that a child (which inherits
// the environment) runs the tests it was asked for, not its own share of them.
class ForgetShard : public ::testing::Environment {
public:
    void SetUp() override {
        for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"}) qunsetenv(name);
    }
};

}  // namespace

int runTestProgram(int argc, char** argv, const std::function<void()>& beforeApplication) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", "UTC");
    installLogRedaction();
    if (beforeApplication) beforeApplication();
    QGuiApplication app(argc, argv);
    // Lets QML views await the tasks that C++ actions return.
    QCoro::Qml::registerTypes();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new ForgetShard);
    return RUN_ALL_TESTS();
}
