#pragma once

#include <QJsonArray>
#include <cstdio>
#include <memory>

#include "sync_backend_fixture.h"
#include "app_pages/home/home_page/home_page_widget_state.h"
#include "app_state.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/clock.h"
#include "qml_test_helper.h"
#include "repositories/category_repository.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "screenshot_path.h"
#include "startup/route_table.h"
#include "walkthroughs/walkthrough_flags.h"

// A real dovra-backend, the signed-in user's local database, a wallet, and the app's
// router and presenter; the home page is loaded offscreen by each test once it has put
// in place what the start-up should find.
class HomePageTest : public SyncBackendTest {
protected:
    static constexpr const char* kHomeUrl = "qrc:/qt/qml/Dovra/app_pages/home/home_page/HomePageWidget.qml";

    void SetUp() override {
        SyncBackendTest::SetUp();
        if (IsSkipped()) return;
        runTask(FFAppState::instance().initializePersistedState());
        // The reminder sheet's own tests open it; here it would cover the page.
        FFAppState::instance().setAskedNotification(true);
        AppPresenter::install(nullptr);
        WalkthroughFlags::reset();
        notifier.update(SignInState::user(userId));
        router = createRouter(notifier);
        appNavigatorKey().attach(router.get());
        QCoreApplication::processEvents();
    }

    void TearDown() override {
        page.reset();
        appNavigatorKey().detach();
        router.reset();
        AppPresenter::install(nullptr);
        Clock::install(nullptr);
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
        SyncBackendTest::TearDown();
    }

    // The demo user of a backend started with --seed demo, signed in in place of the
    // fixture's own user, with that user's local database.
    void becomeDemoUser() {
        userId = runTask(client->signInWithPassword("demo@dovra.local", "demo-password")).userId();
        PowerSyncService::resetForTesting();
        PowerSyncService::instance().setRetryDelayMs(100);
        runTask(PowerSyncService::instance().initialize());
        notifier.update(SignInState::user(userId));
        QCoreApplication::processEvents();
    }

    RepositoryRegistry& repos() { return RepositoryRegistry::instance(); }
    QString token() { return client->currentSession()->accessToken; }

    // The user's profile row on the backend, finished with onboarding unless told.
    void addProfile(QJsonObject extra = {}) {
        QJsonObject row{{"id", userId},           {"name", "Demo"},    {"initial_setup", true},
                        {"walkthrough_completed", true}, {"month_start", 1}, {"dovra_language", "en"}};
        for (auto it = extra.begin(); it != extra.end(); ++it) row.insert(it.key(), it.value());
        const HttpResult r = http->post(QStringLiteral("/rest/v1/profile"), row, token());
        ASSERT_LT(r.status, 300) << r.body.constData();
    }
    qint64 newWallet(const QString& name, const QString& code = "USD", const QString& symbol = "$") {
        return runTask(repos().wallet().insert(
                           {{"name", name}, {"user_id", userId}, {"currency_code", code}, {"currency_symbol", symbol}}))
            .id();
    }
    qint64 newCategory(qint64 walletId, const QString& title, const QString& type = "Expense") {
        return runTask(repos().category().insert(
                           {{"title", title}, {"type", type}, {"user_id", userId}, {"wallet_id", walletId}}))
            .id();
    }
    qint64 addEntry(const QString& item, double amount, qint64 walletId, qint64 category,
                    const QDate& day = QDate::currentDate(), const QString& type = "Expense") {
        return addEntryAt(item, amount, walletId, category, day.toString(Qt::ISODate), type);
    }
    // An entry dated by the given text (a day, or a day and time of day).
    qint64 addEntryAt(const QString& item, double amount, qint64 walletId, qint64 category, const QString& date,
                      const QString& type = "Expense") {
        return runTask(repos().input().insertConfirmed({{"item", item},
                                                             {"amount", amount},
                                                             {"date", date},
                                                             {"type", type},
                                                             {"category_id", category},
                                                             {"wallet_id", walletId},
                                                             {"user_id", userId}}))
            .id();
    }
    void setRemoteFlag(const QString& item, bool value) {
        const HttpResult r = http->admin("POST", QStringLiteral("/admin/v1/remote-config"),
                                         {{"item", item}, {"true_false", value}}, kAdminToken);
        ASSERT_EQ(r.status, 204) << r.body.constData();
    }

    // Loads the page and waits for its start-up to end.
    HomePageWidgetState* openHome(bool waitStartUp = true) {
        page = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(page->load(QString::fromLatin1(kHomeUrl))) << page->errors().toStdString();
        auto* state = page->root()->property("pageState").value<HomePageWidgetState*>();
        EXPECT_TRUE(state);
        if (state && waitStartUp) {
            EXPECT_TRUE(waitUntil([&] { return state->startUpDone(); }, 15000));
        }
        return state;
    }
    // Taps the period selector's date chip; the picker or chooser it opened.
    ViewDialogRequest* openDateChipPicker() {
        page->click(page->findShown(QStringLiteral("periodDateChip")));
        waitUntil([&] { return AppPresenter::instance().currentView() != nullptr; });
        return AppPresenter::instance().currentView();
    }

    static bool hasItem(const std::optional<QList<InputViewRow>>& rows, const QString& item) {
        if (!rows) return false;
        for (const auto& r : *rows)
            if (r.item() == item) return true;
        return false;
    }

    void screenshot(const QString& name, int settleMs = 1200) {
        page->settle(settleMs);
        const QString path = testScreenshotPath(name);
        ASSERT_TRUE(page->saveScreenshot(path));
        std::printf("screenshot: %s\n", qPrintable(path));
    }

    AppStateNotifier notifier;
    std::unique_ptr<AppRouter> router;
    std::unique_ptr<QmlTestHelper> page;
};
