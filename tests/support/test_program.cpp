#include "test_program.h"

#include <QGuiApplication>
#include <QQmlEngineExtensionPlugin>
#include <qcoro/qcoroqml.h>
#include <gtest/gtest.h>

#include "component/assistant/assistant_dialog/assistant_dialog_presenter.h"
#include "component/category/categorisation_rules/categorisation_rule_sheet_presenter.h"
#include "component/category/categorisation_rules/consent_dialog_presenter.h"
#include "component/category/copy_categories/copy_categories_sheet_presenter.h"
#include "component/category/uncategorised_category_selection/uncategorised_sheet_presenter.h"
#include "component/import/import_feature.h"
#include "component/rewards/rewards_feature.h"
#include "component/transfer/add_transfer/transfer_sheet_presenter.h"
#include "kivo/util/log.h"
#include "platform/analytics/analytics_sink.h"
#include "services/connectivity/connectivity_service.h"
#include "walkthroughs/walkthrough_flags.h"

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

// What lives as long as the process and a test can leave behind, cleared after each test.
// The sheet and dialog presenters: a window shows what they hold open when it is made,
// so a dialog a test leaves open (the home page's reply language question, say) would
// cover every later window and take its keys and taps. The connectivity service: one a
// page made on its own probes with that test's settings, and a later page would take
// itself to be offline. The analytics sink: a test that reads what was recorded reads
// its own records, not those of the tests before it in the process. The walkthrough's
// flags of the run: after a test whose home tour opened the chat, the next chat page
// would go on with that tour, its coach marks over the rows.
//
// The rewards and the import offer start off in every test: they open their own dialogs
// over whatever page is up. A test of them turns them on (installs the real one).
class ClearWhatTestsLeave : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        RewardsFeature::install(std::make_unique<QuietRewards>());
        ImportFeature::install(std::make_unique<QuietImport>());
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        ConnectivityService::install(nullptr);
        AnalyticsSink::install(nullptr);
        AssistantDialogPresenter::instance().resetForTesting();
        CategorisationRuleSheetPresenter::instance().resetForTesting();
        ConsentDialogPresenter::instance().resetForTesting();
        CopyCategoriesSheetPresenter::instance().resetForTesting();
        TransferSheetPresenter::instance().resetForTesting();
        UncategorisedSheetPresenter::instance().resetForTesting();
        WalkthroughFlags::reset();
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
    ::testing::UnitTest::GetInstance()->listeners().Append(new ClearWhatTestsLeave);
    return RUN_ALL_TESTS();
}
