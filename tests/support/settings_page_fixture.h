#pragma once

#include "kivo/theme/kivo_theme.h"
#include "onboarding_fixture.h"

// A settings page on the router's page stack for a signed-in user against dovra-backend,
// over a fresh install's app state; the theme and the language are put back afterwards.
class SettingsPageTest : public OnboardingTest {
protected:
    void SetUp() override {
        OnboardingTest::SetUp();
        if (IsSkipped()) return;
        FFAppState::install(FFAppState::createFresh());
        runTask(FFAppState::instance().initializePersistedState());
        // The app window's assistant dialogs too, which settings pages open.
        ui = std::make_unique<QmlTestHelper>();
        ASSERT_TRUE(ui->load(QStringLiteral("qrc:/tests/app_pages/settings/SettingsRouterHarness.qml"),
                             {{"router", QVariant::fromValue<QObject*>(router.get())}}))
            << ui->errors().toStdString();
        ui->settle(100);
    }
    void TearDown() override {
        if (ViewDialogRequest* view = AppPresenter::instance().currentView()) view->dismiss();
        KivoTheme::instance().setMode(KivoTheme::Light);
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        OnboardingTest::TearDown();
    }
    // Pushes the route over what is shown (`under`).
    void openPage(const QString& route) {
        under = topRoute();
        router->pushNamed(route);
        ASSERT_TRUE(reaches(route));
    }
    QString shotFolder() const override { return QStringLiteral("settings"); }

    QString under;  // the route under the page
};
