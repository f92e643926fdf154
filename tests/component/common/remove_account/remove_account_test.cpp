/*
 * Drives account deletion from the sheet's confirm button and checks what is left on the backend,
 * on disk, in the session and in the router. The fixture signs up a user, gives them rows and
 * local database files, and loads the app and the sheet through two separate QML helpers.
 * confirm() clicks and waits for the work to end; the tests then read the toast, the files and the
 * top route. Connectivity is replaced by fixed interfaces, so a test can go offline at will.
 */
#include <gtest/gtest.h>

#include "auth_backend_fixture.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "auth/supabase_auth/supabase_auth_manager.h"
#include "backend/supabase/database/tables/profile.h"
#include "backend/supabase/database/tables/wallet.h"
#include "component/common/remove_account/remove_account_widget_state.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/navigator_key.h"
#include "startup/route_table.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"
#include "services/connectivity/connectivity_service.h"
#include "fixed_interfaces.h"
#include "services/powersync/power_sync_service.h"

namespace {

// The sheet over a signed-in user with data on the backend, the real router on
// screen below it.
class RemoveAccountTest : public AuthBackendTest {
protected:
    void SetUp() override {
        AuthBackendTest::SetUp();
        runTask(FFLocalizations::initialize());
        setOnline(true);
        ASSERT_TRUE(runTask(SupabaseAuthManager::instance().createAccountWithEmail(nullptr, email(), "first-password")));
        // Taken right after sign-up, because the rows, the sign-in state and the database path
        // below are all built from this id.
        userId = signedInUserId();
        runTask(ProfileTable().insert({{"id", userId}, {"name", "Ann"}}));
        runTask(WalletTable().insert({{"name", "Main"}, {"user_id", userId}}));
        AppStateNotifier& notifier = AppStateNotifier::instance();
        // The redirect, the user and the splash state are settled before the router is built on
        // this notifier, so it starts with a signed-in user.
        notifier.clearRedirectLocation();
        notifier.update(SignInState::user(userId));
        notifier.stopShowingSplashImage();
        router = std::make_unique<AppRouter>(notifier, rootRoute(), QStringLiteral("/"));
        ASSERT_TRUE(screen.load("qrc:/qt/qml/Dovra/MyApp.qml", {{"router", QVariant::fromValue(router.get())}}))
            << screen.errors().toStdString();
        // The user's local database, as the sync service keeps it.
        localDatabase = PowerSyncService::databasePathFor(userId);
        QDir().mkpath(QFileInfo(localDatabase).path());
        // Empty files are enough, since the tests only ask whether they exist. "-wal" is SQLite's
        // write-ahead log, which sits beside the database and holds user data too.
        for (const QString& file : {localDatabase, localDatabase + "-wal"}) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(sheet.load("qrc:/qt/qml/Dovra/component/common/remove_account/RemoveAccountWidget.qml"))
            << sheet.errors().toStdString();
        auto* state = sheet.root()->property("sheetState").value<RemoveAccountWidgetState*>();
        ASSERT_NE(state, nullptr);
        // The sheet is loaded on its own and not inside a popup, so its request to close is
        // recorded in a flag that sheetShown() reads.
        QObject::connect(state, &RemoveAccountWidgetState::closeRequested, [this] { sheetClosed = true; });
        sheet.settle(200);
    }
    void TearDown() override {
        // Runs while the router still exists: the fixture's members are destroyed only after
        // TearDown.
        appNavigatorKey().detach();
        ConnectivityService::install(nullptr);
        AuthBackendTest::TearDown();
    }
    void setOnline(bool up) {
        const InterfaceKinds kinds = up ? InterfaceKinds{InterfaceKind::Wifi} : InterfaceKinds{InterfaceKind::None};
        // The probe list is empty, so no internet address is asked; the fixed interface kind alone
        // sets the state. The new service may report it late, hence the wait.
        ConnectivityService::install(std::make_unique<ConnectivityService>(
            std::make_unique<FixedInterfaces>(kinds), std::make_unique<HttpInternetChecker>(QList<InternetProbe>{}, 1000)));
        ASSERT_TRUE(waitUntil([up] { return ConnectivityService::instance().hasNetworkInterface() == up; }));
    }
    // Taps "Confirm" and waits until the deletion has run its course.
    void confirm() {
        // A QPointer turns null if the button is destroyed while the deletion runs. The wait below
        // takes that as finished, just like a button that has stopped loading.
        QPointer<QQuickItem> button = sheet.find("removeAccountConfirm");
        ASSERT_NE(button, nullptr);
        sheet.click(button);
        ASSERT_TRUE(waitUntil([button] { return !button || !button->property("loading").toBool(); }, 10000));
        sheet.settle(100);
    }
    bool sheetShown() const { return !sheetClosed; }

    QString userId;
    QString localDatabase;
    bool sheetClosed = false;
    // Declared before `screen` and so destroyed after it, because the loaded QML holds a raw
    // pointer to this router.
    std::unique_ptr<AppRouter> router;
    QmlTestHelper screen;
    QmlTestHelper sheet;
};

TEST_F(RemoveAccountTest, DeletionRemovesTheAccountEverywhereAndEndsOnWelcome) {
    sheet.saveScreenshot(testScreenshotPath("auth-remove-account-en.png"));
    confirm();
    EXPECT_FALSE(sheetShown()) << "the sheet closes";
    EXPECT_EQ(toast(), "Your account has been deleted.");
    EXPECT_FALSE(QFile::exists(localDatabase)) << "the device's copy of the user's data goes too";
    EXPECT_FALSE(QFile::exists(localDatabase + "-wal"));
    EXPECT_FALSE(client->currentSession());
    EXPECT_FALSE(QFile::exists(sessionFile())) << "no stored session is left behind";
    EXPECT_EQ(router->top()->routeName(), "Welcome");

    // Gone on the server: the sign-in is refused and nothing of the user is left.
    EXPECT_FALSE(runTask(SupabaseAuthManager::instance().signInWithEmail(nullptr, email(), "first-password")));
    EXPECT_EQ(toast(), "Error: Invalid login credentials");
    // The same address can sign up again, which shows it is free. It also gives the queries below
    // a session to run in.
    ASSERT_TRUE(runTask(SupabaseAuthManager::instance().createAccountWithEmail(nullptr, email(), "new-password")));
    const QString id = userId;
    EXPECT_TRUE(runTask(ProfileTable().queryRows([id](PostgrestQuery q) { return q.eq("id", id); })).isEmpty());
    // No filter here: the new account must see no wallet at all, while the profile query asks for
    // the old id.
    EXPECT_TRUE(runTask(WalletTable().queryRows([](PostgrestQuery q) { return q; })).isEmpty());
}

TEST_F(RemoveAccountTest, OfflineOrRefusedDeletionKeepsTheUserSignedInAndTheSheetOpen) {
    // The first half fails on connectivity. The second half goes back online first, so that its
    // failure comes from the backend and shows the other message.
    setOnline(false);
    confirm();
    EXPECT_EQ(toast(), FFLocalizations::of().getText("er4f237b"));
    EXPECT_TRUE(sheetShown());

    setOnline(true);
    runTask(client->signOut());  // no session and no token: the backend refuses
    resetCurrentUserForTesting();
    confirm();
    EXPECT_EQ(toast(), "Could not delete account. Please try again.");
    EXPECT_TRUE(sheetShown());
    EXPECT_TRUE(QFile::exists(localDatabase));
    // Signing in with the first password works only if the refused deletion left the account in
    // place.
    EXPECT_TRUE(runTask(SupabaseAuthManager::instance().signInWithEmail(nullptr, email(), "first-password")))
        << "the account is still there";
}

TEST_F(RemoveAccountTest, MessagesFollowTheLanguage) {
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("ja"));
    // Both messages are static and take the language at the time of the call, so the sheet opened
    // in English needs no reload.
    EXPECT_EQ(RemoveAccountWidgetState::successMessage(), "アカウントを削除しました。");
    EXPECT_EQ(RemoveAccountWidgetState::failureMessage(), "アカウントを削除できませんでした。もう一度お試しください。");
    sheet.settle(100);
    sheet.saveScreenshot(testScreenshotPath("auth-remove-account-ja.png"));
    // The language is shared by the process, and the tests above compare English toasts.
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
}

}  // namespace
