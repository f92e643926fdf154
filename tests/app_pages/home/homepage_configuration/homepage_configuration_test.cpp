/*
 * Opens the homepage settings page in QML over a live FFAppState and checks that its switches
 * start on, that a click reaches the state and its listeners, and that the choice outlives a
 * restart. A second test saves pictures per language and theme. Calling restart(), which installs
 * a fresh state filled from storage, and then open(), which loads a page over it, simulates
 * relaunching the app.
 */
#include <gtest/gtest.h>

#include "app_pages/home/homepage_configuration/homepage_configuration_widget_state.h"
#include "app_state.h"
#include "app_state_fixture.h"
#include "event_loop.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/theme/kivo_theme.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

namespace {

class HomepageConfigurationTest : public AppStateTest {
protected:
    static constexpr const char* kUrl =
        "qrc:/qt/qml/Dovra/app_pages/home/homepage_configuration/HomepageConfigurationWidget.qml";

    void SetUp() override {
        AppStateTest::SetUp();
        restart();
    }
    void TearDown() override {
        page.reset();
        // Locale and theme are process-wide, and Screenshots leaves them at Spanish and dark, so
        // both are put back for the tests that follow.
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
        KivoTheme::instance().setMode(KivoTheme::System);
        AppStateTest::TearDown();
    }
    void restart() {
        // The page goes before the state is replaced, so no loaded QML outlives the instance it
        // was opened on.
        page.reset();
        FFAppState::install(FFAppState::createFresh());
        runTask(FFAppState::instance().initializePersistedState());
    }
    HomepageConfigurationWidgetState* open() {
        page = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(page->load(QString::fromLatin1(kUrl))) << page->errors().toStdString();
        return page->root()->property("pageState").value<HomepageConfigurationWidgetState*>();
    }
    // Reads the QML control and not FFAppState, so a switch that fails to follow the state is
    // caught.
    bool switchOn(const QString& name) { return page->findShown(name)->property("checked").toBool(); }

    std::unique_ptr<QmlTestHelper> page;
};

}  // namespace

TEST_F(HomepageConfigurationTest, FreshInstallShowsAllFourOnAndChoicesLast) {
    open();
    for (const char* name : {"switchLineChart", "switchTotalBalance", "switchSavings", "switchBudgets"})
        EXPECT_TRUE(switchOn(name)) << name;
    EXPECT_TRUE(QmlTestHelper::visibleTexts(page->root()).contains("Show budgets"));

    int notified = 0;
    QObject::connect(&FFAppState::instance(), &FFAppState::changed, [&] { ++notified; });
    page->click(page->findShown("switchTotalBalance"));
    page->click(page->findShown("switchBudgets"));
    EXPECT_FALSE(FFAppState::instance().showTotalBalance());
    EXPECT_FALSE(FFAppState::instance().homeShowBudgets());
    EXPECT_GE(notified, 2) << "the home page hears each change";
    EXPECT_FALSE(switchOn("switchTotalBalance"));
    EXPECT_FALSE(switchOn("switchBudgets"));
    EXPECT_TRUE(switchOn("switchSavings"));

    // From here the values can come only from storage, as the state object is new.
    restart();
    open();
    EXPECT_FALSE(switchOn("switchTotalBalance"));
    EXPECT_FALSE(switchOn("switchBudgets"));
    EXPECT_TRUE(switchOn("switchLineChart"));
    EXPECT_TRUE(switchOn("switchSavings"));
    EXPECT_FALSE(FFAppState::instance().showTotalBalance());
}

TEST_F(HomepageConfigurationTest, Screenshots) {
    // One switch off, so the pictures show both positions.
    FFAppState::instance().setShowSavings(false);
    for (const char* language : {"en", "es"}) {
        for (const bool dark : {false, true}) {
            // Set before open(), so each page is built in its final language and theme: four
            // files, such as homepage_configuration_es_dark.png.
            LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QString::fromLatin1(language)));
            KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
            open();
            page->settle(300);
            const QString path = testScreenshotPath(QStringLiteral("homepage_configuration_%1_%2.png")
                                                        .arg(QString::fromLatin1(language), dark ? "dark" : "light"));
            ASSERT_TRUE(page->saveScreenshot(path));
            std::printf("screenshot: %s\n", qPrintable(path));
        }
    }
}
