#pragma once

#include <QQuickItem>
#include <gtest/gtest.h>

#include "app_state.h"
#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/theme/kivo_theme.h"
#include "my_app.h"
#include "platform/analytics/analytics_sink.h"
#include "platform/reduce_motion/reduce_motion.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

// The real app window with the real router and root, offscreen, for a user who is not
// signed in: the root shows the welcome page.
class SignedOutAppTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        AnalyticsSink::install(std::make_unique<AnalyticsSink>(root() + QStringLiteral("/analytics.jsonl")));
        runTask(FFAppState::instance().initializePersistedState());
        runTask(FFLocalizations::initialize());
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
        KivoTheme::instance().setMode(KivoTheme::Light);
        ReduceMotion::instance().setEnabled(false);
    }
    void TearDown() override {
        ui.reset();
        app.reset();
        appNavigatorKey().detach();
        AnalyticsSink::install(nullptr);
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
        DataRootTest::TearDown();
    }

    // Starts the root and shows the window; the fields a test wants to see reset are
    // set before this.
    void startApp(QSize size = {390, 844}) {
        notifier.update(SignInState::signedOut());
        notifier.stopShowingSplashImage();
        app = std::make_unique<MyAppState>(notifier);
        app->initState();
        ui = std::make_unique<QmlTestHelper>();
        ASSERT_TRUE(ui->load(QStringLiteral("qrc:/qt/qml/Dovra/MyApp.qml"),
                             {{QStringLiteral("router"), QVariant::fromValue(app->router())}}, size))
            << ui->errors().toStdString();
        ui->settle(100);
    }

    AppRouter& router() const { return *app->router(); }
    QStringList stackNames() const {
        QStringList names;
        for (RoutePageEntry* entry : app->router()->stack()) names << entry->routeName();
        return names;
    }

    // Items of the page on top of the stack (Repeater and ListView delegates are only
    // visual children, out of reach of findChild).
    QQuickItem* find(const QString& objectName) const { return findIn(ui->window()->contentItem(), objectName); }
    static QQuickItem* findIn(QQuickItem* item, const QString& objectName) {
        if (!item) return nullptr;
        if (item->objectName() == objectName && item->isVisible()) return item;
        const auto children = item->childItems();
        // Later children lie on top: the newest page wins.
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (QQuickItem* found = findIn(*it, objectName)) return found;
        }
        return nullptr;
    }
    bool waitForItem(const QString& objectName) {
        return waitUntil([&] { return find(objectName) != nullptr; });
    }

    QStringList screenViews() const {
        QStringList names;
        for (const AnalyticsRecord& r : AnalyticsSink::instance().records(AnalyticsChannel::Events)) {
            if (r.name == QStringLiteral("screen_view")) names << r.parameters.value(QStringLiteral("screen_name")).toString();
        }
        return names;
    }

    AppStateNotifier notifier;
    std::unique_ptr<MyAppState> app;
    std::unique_ptr<QmlTestHelper> ui;
};
