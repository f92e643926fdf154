/*
 * Plays the sign-in, sign-up and password pages as a user would, with helpers that fill fields,
 * press buttons and wait for routes. A step is judged by the route on top, the toast shown or the
 * user's own profile row in the database. The router is built on AppStateNotifier, so a change of
 * sign-in state has to reach the notifier as well as the auth client. A test starts signed out on
 * the log-in page, and what it changes in shared instances is put back in TearDown or reset by the
 * next SetUp.
 */
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "app_composition.h"
#include "auth/password_reset_link.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "auth/supabase_auth/supabase_auth_manager.h"
#include "auth_backend_fixture.h"
#include "backend/supabase/database/tables/profile.h"
#include "backend/supabase/database/tables/wallet.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "l10n/auth_strings.h"
#include "startup/route_table.h"
#include "platform/deep_links/deep_link_handler.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"
#include "startup/navigation_hops.h"

#include "log_capture.h"

namespace {

// The real window and router over a real backend, driven through the pages' fields
// and buttons.
class SignInPagesTest : public AuthBackendTest {
protected:
    void SetUp() override {
        AuthBackendTest::SetUp();
        runTask(FFLocalizations::initialize());
        // The reminder question would cover the home page these flows pass through.
        FFAppState::instance().setAskedNotification(true);
        // The notifier outlives a single test, so a remembered redirect, the sign-in state and the
        // splash image are reset before the new router is built on it.
        AppStateNotifier& notifier = AppStateNotifier::instance();
        notifier.clearRedirectLocation();
        notifier.update(SignInState::signedOut());
        notifier.stopShowingSplashImage();
        // The router starts at the log-in page, and tests that fill the log-in fields without
        // opening a page first rely on that.
        router = std::make_unique<AppRouter>(notifier, rootRoute(), QStringLiteral("/login"));
        ASSERT_TRUE(ui.load("qrc:/qt/qml/Dovra/MyApp.qml", {{"router", QVariant::fromValue(router.get())}}))
            << ui.errors().toStdString();
        ui.settle(400);
    }
    void TearDown() override {
        // The link handler, the navigator key and the language are shared by the whole process, so
        // they are cleared here before the next test can meet them.
        DeepLinkHandler::setAuthLinkHandler({});
        appNavigatorKey().detach();
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        AuthBackendTest::TearDown();
    }

    // Empty while the stack is empty, so a wait for a route name just goes on.
    QString routeName() const { return router->top() ? router->top()->routeName() : QString(); }
    // The route is on top and its page has finished coming in.
    bool reached(const QString& name) {
        // The result is taken before settling, so a page that is replaced during the settling
        // still counts as reached.
        const bool there = waitUntil([&] { return routeName() == name; }, 8000);
        ui.settle(500);
        return there;
    }
    void open(const QString& location) {
        router->go(location);
        ui.settle(400);
    }
    // Sets the text property instead of sending keys: it replaces whatever the field held and does
    // not move the focus. The item's name is the field's name with "Input" added.
    void type(const QString& field, const QString& text) {
        QQuickItem* input = ui.find(field + "Input");
        ASSERT_NE(input, nullptr) << field.toStdString();
        input->setProperty("text", text);
    }
    // Taps a button and waits for its action (its spinner) to end.
    void press(const QString& button) {
        // The wait below captures this QPointer by copy; it turns null when the button is
        // destroyed, so a vanished button ends the wait instead of being read.
        QPointer<QQuickItem> item = ui.find(button);
        ASSERT_NE(item, nullptr) << button.toStdString();
        // The button has to show loading by the time the click returns, otherwise the wait below
        // is over before the action has started.
        ui.click(item);
        // The page may be gone when the action ends by navigating.
        ASSERT_TRUE(waitUntil([item] { return !item || !item->property("loading").toBool(); }, 10000));
        ui.settle(100);
    }
    void shot(const QString& name) {
        ui.settle(500);  // the card's entrance is over
        ASSERT_TRUE(ui.saveScreenshot(testScreenshotPath(name + ".png")));
    }
    QList<ProfileRow> ownProfile() {
        // Taken before the query and captured by value, because the filter may run after this
        // function's locals are gone.
        const QString uid = signedInUserId();
        return runTask(ProfileTable().queryRows([uid](PostgrestQuery q) { return q.eq("id", uid); }));
    }
    // The signed-in user as after onboarding: a finished profile with the assistant's
    // personality and reply language chosen, and a wallet, so the home page keeps them
    // (it sends others to onboarding or to their first wallet) and asks nothing.
    void finishOnboarding() {
        const QString uid = signedInUserId();
        // Signing up through the pages already leaves a row, so one is inserted only for a user
        // who has none; the update below then has a row to work on.
        if (ownProfile().isEmpty()) runTask(ProfileTable().insert({{"id", uid}}));
        runTask(ProfileTable().update({{"initial_setup", true}, {"walkthrough_completed", true}, {"dovra_language", "en"}},
                                      [uid](PostgrestQuery q) { return q.eq("id", uid); }));
        // The personality is set in the app state, not in the profile row updated above.
        FFAppState::instance().setDovraMoodId(4);
        runTask(WalletTable().insert({{"name", "Main"}, {"user_id", uid}}));
    }
    void signOutToLogin() {
        runTask(SupabaseAuthManager::instance().signOut());
        // Only the reset test subscribes to the user stream, so the notifier is told by hand. This
        // comes before opening the log-in page, as the router would otherwise still see a
        // signed-in user.
        AppStateNotifier::instance().update(SignInState::signedOut());
        open("/login");
    }

    // Declared before ui and so destroyed after it: the window holds a plain pointer to the router
    // and has to go first.
    std::unique_ptr<AppRouter> router;
    QmlTestHelper ui;
};

TEST_F(SignInPagesTest, SignUpThenLogOutAndBackIn) {
    open("/createAccount");
    ASSERT_EQ(routeName(), "CreateAccount");
    type("signUpEmail", email());
    type("signUpPassword", "first-password");
    // The trailing space is the only difference, which shows that the passwords are compared as
    // typed, without trimming.
    type("signUpConfirmPassword", "first-password ");
    shot("auth-create-account-filled-en");
    press("createAccountButton");
    EXPECT_EQ(toast(), "Passwords don't match!");
    EXPECT_FALSE(client->currentSession()) << "nothing is sent for differing passwords";

    // Set before the press that signs up, because the sign-up writes it into the profile row
    // checked below.
    FFAppState::instance().setIsInvited(true);
    type("signUpConfirmPassword", "first-password");
    press("createAccountButton");
    ASSERT_TRUE(reached("OnBoarding1")) << toast().toStdString();
    const QList<ProfileRow> profile = ownProfile();
    ASSERT_EQ(profile.size(), 1);
    EXPECT_TRUE(profile[0].data().value("isInvited").toBool());
    EXPECT_FALSE(profile[0].data().value("newsletter_subscribe").toBool());
    finishOnboarding();

    signOutToLogin();
    type("loginEmail", email());
    type("loginPassword", "wrong-password");
    press("loginButton");
    EXPECT_EQ(routeName(), "Login");
    EXPECT_EQ(toast(), "Error: Invalid login credentials");
    // Return in the password field logs in as the button does.
    type("loginPassword", "first-password");
    // The click gives the field the focus, without which the key press would go elsewhere.
    ui.click(ui.find("loginPasswordInput"));
    QTest::keyClick(ui.window(), Qt::Key_Return);
    EXPECT_TRUE(reached("HomePage"));

    signOutToLogin();
    open("/createAccount");
    type("signUpEmail", email());
    // Differs from the password of the first sign-up, so the refusal comes from the address alone.
    type("signUpPassword", "other-password");
    type("signUpConfirmPassword", "other-password");
    press("createAccountButton");
    EXPECT_EQ(toast(), "Error: The email is already in use by a different account");
    EXPECT_EQ(routeName(), "CreateAccount");
}

// Return in a sign-up field goes on to the next one; in the last it signs up as the
// button does.
TEST_F(SignInPagesTest, ReturnInTheSignUpFieldsGoesOnAndSignsUpFromTheLast) {
    open("/createAccount");
    ASSERT_EQ(routeName(), "CreateAccount");
    type("signUpEmail", email());
    type("signUpPassword", "first-password");
    type("signUpConfirmPassword", "first-password");
    // Only the first field is clicked. The later key presses go wherever the focus is, so each
    // Return also relies on the one before it having moved the focus.
    ui.click(ui.find("signUpEmailInput"));
    QTest::keyClick(ui.window(), Qt::Key_Return);
    EXPECT_EQ(ui.window()->activeFocusItem(), ui.find("signUpPasswordInput"));
    QTest::keyClick(ui.window(), Qt::Key_Return);
    EXPECT_EQ(ui.window()->activeFocusItem(), ui.find("signUpConfirmPasswordInput"));
    EXPECT_FALSE(client->currentSession()) << "nothing is sent before the last field";
    QTest::keyClick(ui.window(), Qt::Key_Return);
    EXPECT_TRUE(reached("OnBoarding1")) << toast().toStdString();
    // One row shows that the three presses of Return led to a single sign-up.
    EXPECT_EQ(ownProfile().size(), 1);
}

TEST_F(SignInPagesTest, EmailSignInCompletesASignUpWhoseProfileRowIsMissing) {
    // Goes straight to the auth client, past the pages and SupabaseAuthManager, so the account
    // exists while its profile row does not.
    const AuthSession session = runTask(client->signUp(email(), "first-password"));
    runTask(client->signOut());
    type("loginEmail", email());
    type("loginPassword", "first-password");
    press("loginButton");
    ASSERT_TRUE(reached("OnBoarding1"));
    // The same id shows that the profile was added to the existing account and no second account
    // was made.
    EXPECT_EQ(signedInUserId(), session.userId());
    EXPECT_EQ(ownProfile().size(), 1);
}

TEST_F(SignInPagesTest, GoogleAndAppleFirstSignInsAreSignUps) {
    const struct {
        const char* button;
        IdentityProviderKind kind;
        QString onboarding;
        QString query;
        bool writesName;
    } cases[] = {
        {"googleButton", IdentityProviderKind::Google, "OnBoarding1", "prefilledName=", false},
        {"appleButton", IdentityProviderKind::Apple, "OnBoarding2", "profileName=&showBack=false", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // The button's name goes into the address, so each provider gets an account of its own and
        // its first press is a true first sign-in.
        const QString address = email(QString::fromLatin1(c.button));
        // Has to be set before the press, as it is the account the provider's sign-in will return.
        idpAccount = IdentityAccount{IdentityProvider::subjectFor(c.kind, address), address};
        press(c.button);
        ASSERT_TRUE(reached(c.onboarding)) << toast().toStdString();
        // The query shows what is handed on to onboarding: Google starts at the first page with an
        // empty prefilled name, Apple at the second with an empty profile name and no way back.
        EXPECT_EQ(QUrl(router->currentLocation()).query(), c.query);
        const QList<ProfileRow> profile = ownProfile();
        ASSERT_EQ(profile.size(), 1);
        // A name column that is present but null counts as not written, hence both conditions.
        EXPECT_EQ(profile[0].data().contains("name") && !profile[0].data().value("name").isNull(), c.writesName);
        finishOnboarding();

        signOutToLogin();
        // The same account signs in again. It reaches the home page only because onboarding was
        // finished above; otherwise it would be sent back there.
        press(c.button);
        EXPECT_TRUE(reached("HomePage")) << "a returning user";
        // Leaves the log-in page open, where the next case expects to find its button.
        signOutToLogin();
    }
    idpAccount.reset();
    press("googleButton");
    EXPECT_EQ(routeName(), "Login") << "a closed chooser leaves the page as it was";
}

TEST_F(SignInPagesTest, ResetLinkOpensUpdatePasswordWhereARefusedPasswordKeepsTheUser) {
    ASSERT_TRUE(runTask(SupabaseAuthManager::instance().createAccountWithEmail(nullptr, email(), "first-password")));
    finishOnboarding();
    signOutToLogin();
    // The handler takes the link and the listener opens the update page, so both have to be in
    // place before the links below arrive.
    DeepLinkHandler::setAuthLinkHandler(&handlePasswordResetLink);
    appStartupServices().listenForPasswordRecovery([] { goToUpdatePassword(0); });

    ui.click(ui.find("loginForgotLinkTap"));
    ASSERT_TRUE(reached("ForgotPassword"));
    // Pressed first with the field still empty, to get the message for a missing address.
    press("sendLinkButton");
    EXPECT_EQ(toast(), "Email required!");
    type("resetEmail", email());
    press("sendLinkButton");
    EXPECT_EQ(toast(), "Password reset email sent");

    // The link opens the app the way any outside link does.
    DeepLinkHandler links;
    // The failure travels in the fragment after '#', and its description is percent-decoded before
    // it is shown: "%20" becomes a space in the expected toast.
    links.handleLink(QStringLiteral("https://dovra.app/updatePassword#error=access_denied&error_description=Email%20link%20is%20invalid%20or%20has%20expired"));
    // No button is pressed here whose spinner could be waited for, so the toast itself is awaited.
    EXPECT_TRUE(waitUntil([&] { return toast() == "Error: Email link is invalid or has expired"; }));
    EXPECT_EQ(routeName(), "ForgotPassword");
    links.handleLink(followNewestResetLink().toString());
    ASSERT_TRUE(reached("UpdatePassword"));
    // From here on sign-in changes reach the notifier through the user stream, so the session
    // brought by the link counts as logged in without a call by hand.
    auto users = appRootServices().userStream().listen(
        [](const SignInState& s) { AppStateNotifier::instance().update(s); });
    ASSERT_TRUE(waitUntil([] { return loggedIn(); }));

    // Both entries are unsuitable and also differ; the toast shows that the mismatch is reported
    // before the length is looked at.
    type("newPassword", "short");
    type("confirmNewPassword", "shorter");
    press("updatePasswordButton");
    EXPECT_EQ(toast(), "Passwords don't match!");
    type("confirmNewPassword", "short");
    press("updatePasswordButton");
    // "short" has five characters, one fewer than the message asks for, and the two fields now
    // match, so the length is what is refused.
    EXPECT_EQ(toast(), "Error: Password should be at least 6 characters.");
    EXPECT_EQ(routeName(), "UpdatePassword") << "a refused password is not a success";

    type("newPassword", "second-password");
    type("confirmNewPassword", "second-password");
    press("updatePasswordButton");
    EXPECT_EQ(toast(), "Password updated successfully");
    EXPECT_TRUE(reached("HomePage")) << routeName().toStdString();

    // Signed out first, so the sign-in below has to prove the new password to the backend and the
    // toast alone is not taken as evidence.
    runTask(SupabaseAuthManager::instance().signOut());
    EXPECT_TRUE(runTask(SupabaseAuthManager::instance().signInWithEmail(nullptr, email(), "second-password")));
}

TEST_F(SignInPagesTest, LinksBetweenTheSignInPages) {
    const struct {
        QString from;
        QString page;
        QString tap;
        QString to;
        int depth;  // pages on the stack afterwards, the root included
    } cases[] = {
        {"/login", "loginPage", "loginForgotLinkTap", "ForgotPassword", 3},  // pushed on top of the log-in page
        {"/login", "loginPage", "loginSignUpLinkTap", "CreateAccount", 2},   // replaces it
        {"/createAccount", "createAccountPage", "signUpLoginLinkTap", "Login", 2},
        {"/updatePassword", "updatePasswordPage", "iconButtonTapArea", "Login", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.from + " " + c.tap).toStdString());
        // Opening a location builds the stack anew, so depths do not add up across cases: the
        // first ends at 3 and the second, starting again from the log-in page, at 2.
        open(c.from);
        QQuickItem* page = ui.find(c.page);
        ASSERT_NE(page, nullptr);
        // Searched within its page because several pages use the name iconButtonTapArea, and a
        // search of the whole window could return the button of another page.
        QQuickItem* tap = page->findChild<QQuickItem*>(c.tap);
        ASSERT_NE(tap, nullptr);
        ui.click(tap);
        EXPECT_TRUE(reached(c.to));
        EXPECT_EQ(router->stack().size(), c.depth);
    }
    // Back from the reset page returns to the log-in page below it.
    open("/login");
    ui.click(ui.find("loginForgotLinkTap"));
    ASSERT_TRUE(reached("ForgotPassword"));
    // This page was pushed, so its back button uncovers the log-in page, while the one on the
    // update page has to navigate there.
    ui.click(ui.find("forgotPasswordPage")->findChild<QQuickItem*>("iconButtonTapArea"));
    EXPECT_TRUE(reached("Login"));
}

TEST_F(SignInPagesTest, PagesInEnglishAndJapanese) {
    // Beyond opening each page, this test only checks that its screenshot could be saved.
    for (const QString language : {"en", "ja"}) {
        LocalizationsScope::instance().setAppLanguage(language);
        for (const auto& [location, name] : {std::pair{"/login", "login"}, {"/createAccount", "create-account"},
                                             {"/forgotPassword", "forgot-password"},
                                             {"/updatePassword", "update-password"}}) {
            open(QString::fromLatin1(location));
            shot(QStringLiteral("auth-%1-%2").arg(QString::fromLatin1(name), language));
        }
    }
}

// Every text on the sign-in pages and every message they show is in the app's
// language, and Hindi is shaped by a font that has Devanagari.
TEST_F(SignInPagesTest, JapaneseAndHindiPagesAndMessagesHoldNoEnglish) {
    // Three or more Latin letters in a row count as English, so an abbreviation of two letters
    // passes.
    static const QRegularExpression english(QStringLiteral("[A-Za-z]{3,}"));
    const auto withoutBrands = [](QString text) {
        // Brand names keep their Latin letters in every language and would otherwise match the
        // pattern.
        for (const char* brand : {"Dovra", "Google", "Apple"}) text.remove(QLatin1String(brand));
        return text;
    };
    for (const QString language : {"ja", "hi"}) {
        SCOPED_TRACE(language.toStdString());
        const FFLocalizations l(FFLocalizations::createLocale(language));
        LocalizationsScope::instance().setAppLanguage(language);
        ui.settle(100);
        // Lines from the run in this language, not from the switch into it (the pages
        // already open lay their old texts out once more on the way).
        LogCapture log;
        for (const auto& [location, page] : {std::pair{"/login", "loginPage"}, {"/createAccount", "createAccountPage"},
                                             {"/forgotPassword", "forgotPasswordPage"},
                                             {"/updatePassword", "updatePasswordPage"}}) {
            open(QString::fromLatin1(location));
            const QStringList texts = QmlTestHelper::visibleTexts(ui.find(QString::fromLatin1(page)));
            // Guards the loop below, which would pass without checking anything if the page showed
            // no text.
            EXPECT_GT(texts.size(), 3) << location;
            for (const QString& text : texts) EXPECT_FALSE(withoutBrands(text).contains(english)) << text.toStdString();
        }

        open("/login");
        if (language == "hi") {
            // The floating label over a typed address, without the last language's toast.
            AppPresenter::instance().dismissToast(AppPresenter::instance().toastId());
            ui.click(ui.find("loginEmailInput"));
            // Sent as typed text to the clicked field, unlike type(), so the field has the focus
            // in the screenshot.
            ui.typeText("asha@example.com");
            shot("auth-login-hi");
        }
        // Replaces the address typed for the screenshot. Nobody signs up in this test, so the
        // log-in is refused.
        type("loginEmail", email());
        type("loginPassword", "wrong-password");
        press("loginButton");
        // The expected line is put together from the prefix and the message in this language, the
        // same two parts the page shows.
        EXPECT_EQ(toast(), AuthStrings::errorPrefix(l) + AuthStrings::invalidCredentials(l));
        open("/createAccount");
        type("signUpPassword", "first-password");
        type("signUpConfirmPassword", "other-password");
        press("createAccountButton");
        EXPECT_EQ(toast(), AuthStrings::passwordsDontMatch(l));
        open("/forgotPassword");
        press("sendLinkButton");
        EXPECT_EQ(toast(), AuthStrings::emailRequired(l));
        EXPECT_FALSE(toast().contains(english));

        // Qt logs this when the font in use cannot shape a script, so its absence shows that the
        // Devanagari text was given a suitable font. The first such line, if there is one, is
        // printed with the failure.
        EXPECT_FALSE(log.contains("OpenType support missing")) << log.lines().filter("OpenType").value(0).toStdString();
    }
}

}  // namespace
