#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>
#include <memory>

#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/theme/kivo_theme.h"
#include "list_page_fixture.h"
#include "platform/url_opener/url_opener.h"
#include "platform_doubles.h"
#include "switchable_connectivity.h"

// The settings pages in the app's window over the real router, against dovra-backend
// with a signed-in user who has a named profile: the clipboard and the address opener are doubles, and the
// connection is switched by the test.
class SettingsPagesTest : public ListPageTest {
protected:
    void SetUp() override {
        ListPageTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        runTask(FFLocalizations::initialize());
        // A named profile: the account settings page asks for nothing.
        http->insert("profile", {{"id", userId}, {"name", "Ann"}}, TestUser{userId, client->currentSession()->accessToken, {}});
        connection = std::make_unique<SwitchableConnectivity>(true);
        ASSERT_TRUE(waitUntil([&] { return connection->matches(true); }));
        UrlOpener::install(&opener);
        notifier.stopShowingSplashImage();
    }
    void TearDown() override {
        KivoTheme::instance().setMode(KivoTheme::System);
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        page.reset();
        UrlOpener::install(nullptr);
        connection.reset();
        ConnectivityService::install(nullptr);
        ListPageTest::TearDown();
    }

    // Goes to the route (the stack below it: the root) and shows the window.
    void showRoute(const QString& route) {
        router->goNamed(route);
        page = std::make_unique<QmlTestHelper>();
        ASSERT_TRUE(page->load(QStringLiteral("qrc:/qt/qml/Dovra/MyApp.qml"), {{"router", QVariant::fromValue(router.get())}}))
            << page->errors().toStdString();
        page->settle(800);
    }

    QString topRoute() const { return router->top() ? router->top()->routeName() : QString(); }
    bool reaches(const QString& route) {
        const bool reached = waitUntil([&] { return topRoute() == route; }, 3000);
        page->settle(500);  // the entering page's transition
        return reached;
    }
    QQuickItem* shown(const QString& name) const { return page->findShown(name); }
    QString textOf(const QString& name) const {
        QQuickItem* item = shown(name);
        return item ? item->property("text").toString() : QString();
    }
    void tap(const QString& name) {
        QQuickItem* item = shown(name);
        ASSERT_NE(item, nullptr) << qPrintable(name);
        page->click(item);
        page->settle(80);
    }
    void key(int k) {
        page->pressKey(k);
        page->settle(80);
    }
    QString focusedName() const {
        QQuickItem* focused = page->window()->activeFocusItem();
        return focused ? focused->objectName() : QString();
    }
    // Tab until the named item holds the focus; false when a round never reaches it.
    bool tabTo(const QString& name) {
        for (int i = 0; i < 20 && focusedName() != name; ++i) key(Qt::Key_Tab);
        return focusedName() == name;
    }
    QString toast() const {
        AppPresenter& presenter = AppPresenter::instance();
        return presenter.toastShown() ? presenter.toastMessage() : QString();
    }
    void screenshot(const QString& folder, const QString& name) {
        page->settle(1100);
        const QString path = testScreenshotPath(folder + u'/' + name + QStringLiteral(".png"));
        ASSERT_TRUE(page->saveScreenshot(path));
        std::printf("screenshot: %s\n", qPrintable(path));
    }

    std::unique_ptr<SwitchableConnectivity> connection;
    PlatformDoubles doubles;
    RecordingUrlOpener opener;
};
