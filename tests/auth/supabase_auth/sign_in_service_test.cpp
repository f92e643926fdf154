/*
 * Drives the sign-in manager against a real backend process that the base fixture supplies, and
 * checks three results of each flow: the returned user, the message shown, and the session left in
 * the client. The page, the e-mail addresses and the provider's account are controlled here, while
 * account and password rules are answered by the backend. Tasks are run to their end with runTask
 * before anything is checked. Most flows first create an account and sign out, because a later
 * sign-in, reset or refusal only means something against an existing account with no open session.
 */
#include <gtest/gtest.h>

#include "kivo/internationalization/ff_localizations.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store.h"
#include "auth/supabase_auth/apple_sign_in_manager.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "auth/supabase_auth/supabase_auth_manager.h"
#include "auth_backend_fixture.h"
#include "kivo/nav/app_state_notifier.h"
#include "platform/preferences/preferences_store.h"
#include "platform/push_messaging/push_messaging.h"
#include "services/push_notifications/push_notification_service.h"
#include "sqlite_file.h"

namespace {

class SignInServiceTest : public AuthBackendTest {
protected:
    SupabaseAuthManager& auth = SupabaseAuthManager::instance();
    // A bare QObject is enough as the page that asks. It lives as long as the test, in contrast to
    // the empty QPointer used further down for a page that is gone.
    QObject page;
};

TEST_F(SignInServiceTest, EmailAccountSignsUpOutAndInAgain) {
    const SupabaseUserPtr created = runTask(auth.createAccountWithEmail(&page, email(), "first-password"));
    ASSERT_TRUE(created);
    EXPECT_TRUE(loggedIn());
    EXPECT_EQ(currentUser(), created) << "a sign-in sets the current user itself";
    const QString uid = signedInUserId();
    EXPECT_FALSE(uid.isEmpty());
    EXPECT_EQ(currentUserEmail(), email());
    EXPECT_EQ(currentUserDisplayName(), "");
    EXPECT_EQ(AppStateNotifier::instance().user()->uid, uid);

    // Listening starts before the sign-out so that the change cannot be missed. Only the last
    // value is compared, so a token delivered earlier, such as the current one, does no harm.
    auto tokens = jwtTokenStream();
    std::vector<std::optional<QString>> seen;
    auto subscription = tokens.listen([&](const std::optional<QString>& t) { seen.push_back(t); });
    runTask(auth.signOut());
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), std::nullopt);
    EXPECT_EQ(client->accessToken(), std::nullopt);
    EXPECT_FALSE(QFile::exists(sessionFile())) << "the stored session goes with the sign-out";

    // The wrong password is tried between the sign-out and the good sign-in, so the success below
    // also shows that a refused attempt leaves the account usable.
    EXPECT_FALSE(runTask(auth.signInWithEmail(&page, email(), "wrong-password")));
    EXPECT_EQ(toast(), "Error: Invalid login credentials");

    const SupabaseUserPtr again = runTask(auth.signInWithEmail(&page, email(), "first-password"));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->uid(), uid);
    // Pointers are compared here, not contents: the uid stays the same over sign-ins while the
    // object does not. Code that must recognise the same user has to compare uids.
    EXPECT_NE(again, created) << "every sign-in makes a new object";
    EXPECT_EQ(client->accessToken(), client->currentSession()->accessToken);
}

TEST_F(SignInServiceTest, RefusedSignUpsShowTheirMessages) {
    ASSERT_TRUE(runTask(auth.createAccountWithEmail(&page, email(), "first-password")));
    runTask(auth.signOut());
    // The first case reuses the address registered above. The second is wrong in both fields, and
    // the address message is the one that wins. The third has a fresh address, so only its
    // five-character password, one below the minimum of six, can be refused.
    const struct {
        QString email, password, message;
    } cases[] = {
        {email(), "another-password", "Error: The email is already in use by a different account"},
        {"", "", "Error: Unable to validate email address: invalid format"},
        {email("bob"), "short", "Error: Password should be at least 6 characters."},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(runTask(auth.createAccountWithEmail(&page, c.email, c.password))) << c.message.toStdString();
        EXPECT_EQ(toast(), c.message);
        EXPECT_FALSE(client->currentSession());
    }
}

TEST_F(SignInServiceTest, UnreachableBackendIsReportedAsNoConnection) {
    // With the process stopped the request gets no reply at all, which is a different path from a
    // reply that refuses the credentials.
    backend.stop();
    EXPECT_FALSE(runTask(auth.signInWithEmail(&page, email(), "first-password")));
    EXPECT_EQ(toast(), "Error: Couldn't reach the server. Please check your connection and try again.");
}

TEST_F(SignInServiceTest, GoogleAndAppleSignInsKeepTheirAccountAcrossSignIns) {
    for (IdentityProviderKind kind : {IdentityProviderKind::Google, IdentityProviderKind::Apple}) {
        SCOPED_TRACE(kind == IdentityProviderKind::Google ? "google" : "apple");
        const QString address = email(kind == IdentityProviderKind::Google ? "gina" : "abe");
        // The subject is derived from provider and address, so both sign-ins of a round present
        // the same identity. That is what the equal uid at the end of the round depends on.
        idpAccount = IdentityAccount{IdentityProvider::subjectFor(kind, address), address};
        // A lambda rather than a stored task, because the round signs in twice and needs a new
        // task for each attempt.
        auto signIn = [&] {
            return kind == IdentityProviderKind::Google ? auth.signInWithGoogle(&page) : auth.signInWithApple(&page);
        };
        const SupabaseUserPtr first = runTask(signIn());
        ASSERT_TRUE(first) << toast().toStdString();
        EXPECT_EQ(currentUserEmail(), address);
        EXPECT_EQ(currentUserDisplayName(), "");
        const QString uid = signedInUserId();
        runTask(auth.signOut());
        const SupabaseUserPtr second = runTask(signIn());
        ASSERT_TRUE(second) << toast().toStdString();
        EXPECT_EQ(second->uid(), uid);
        // Leaves nobody signed in, so the Apple round starts from the same state as the Google
        // round did.
        runTask(auth.signOut());
    }
}

TEST_F(SignInServiceTest, ClosedChooserGivesNothingAndSaysNothing) {
    // An empty account plays the user who closes the provider's chooser. Giving up is not an
    // error, so the result is null with no message.
    idpAccount.reset();
    EXPECT_FALSE(runTask(auth.signInWithGoogle(&page)));
    EXPECT_FALSE(runTask(auth.signInWithApple(&page)));
    EXPECT_EQ(toast(), "");
    EXPECT_FALSE(loggedIn());
}

TEST_F(SignInServiceTest, BrokenProviderIsReportedAsAConnectionProblemOnlyWhileThePageIsShown) {
    // A copy of the settings is changed in one field and installed again, so the backend address
    // stays valid and only the identity provider becomes unreachable.
    BuildSettings settings = BuildSettings::instance();
    settings.identityProviderUrl = QStringLiteral("http://127.0.0.1:%1").arg(BackendProcess::freePort());
    BuildSettings::install(settings);
    idpAccount = IdentityAccount{"sub-1", email()};
    EXPECT_FALSE(runTask(auth.signInWithGoogle(&page)));
    EXPECT_EQ(toast(), "Couldn't complete sign-in. Please check your connection and try again.");

    // The second half takes away both the presenter and the page. The sign-in must still run to
    // its end and return null without needing either of them.
    AppPresenter::install(nullptr);
    EXPECT_FALSE(runTask(auth.signInWithApple(QPointer<QObject>())));
    EXPECT_EQ(toast(), "") << "no message for a page that is gone";
}

TEST_F(SignInServiceTest, AppleNonceIsRandomPaddedBase64UrlAndItsHashIsHex) {
    const QString a = AppleSignInManager::generateRawNonce();
    const QString b = AppleSignInManager::generateRawNonce();
    EXPECT_NE(a, b);
    // The length follows from 16 random bytes: 128 bits need 22 characters of six bits, and two
    // padding signs bring that to 24, a multiple of four.
    EXPECT_EQ(a.size(), 24);
    EXPECT_TRUE(a.endsWith("=="));
    // The character class leaves out + and /, which the standard Base64 alphabet would use in
    // place of - and _.
    EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9_-]{22}==$").match(a).hasMatch()) << a.toStdString();
    // SHA-256 of "abc", the standard test vector.
    EXPECT_EQ(AppleSignInManager::sha256OfNonce("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(SignInServiceTest, PasswordResetLinkOpensARecoverySessionAndTheNewPasswordWorks) {
    ASSERT_TRUE(runTask(auth.createAccountWithEmail(&page, email(), "first-password")));
    runTask(auth.signOut());

    std::vector<AuthChangeEvent> events;
    auto watch = client->onAuthStateChange().listen([&](const AuthState& s) { events.push_back(s.event); });
    runTask(auth.resetPassword(email(), &page));
    EXPECT_EQ(toast(), "Password reset email sent");
    const QUrl target = followNewestResetLink();
    EXPECT_EQ(target.host(), "dovra.app");
    EXPECT_EQ(target.path(), "/updatePassword");
    // No browser is involved: the address the mailed link leads to is handed to the client
    // directly, and that is what opens the recovery session.
    ASSERT_TRUE(runTask(client->handleAuthLink(target)));
    EXPECT_EQ(events.back(), AuthChangeEvent::PasswordRecovery);

    // The recovery session is a sign-in like any other for the user stream.
    auto users = dovraMoneyTrackerSupabaseUserStream();
    // The callback is empty on purpose. Running the stream is what sets the current user, and the
    // subscription has to stay in scope while loggedIn is awaited.
    auto subscription = users.listen([](const SupabaseUserPtr&) {});
    ASSERT_TRUE(waitUntil([] { return loggedIn(); }));

    // The short password comes first, so the accepted change after it also proves that a refusal
    // does not use up the recovery session.
    EXPECT_FALSE(runTask(auth.updatePassword("short", &page)));
    EXPECT_EQ(toast(), "Error: Password should be at least 6 characters.");
    EXPECT_TRUE(runTask(auth.updatePassword("second-password", &page)));
    EXPECT_EQ(toast(), "Password updated successfully");
    runTask(auth.signOut());
    // Trying the old password before the new one shows that it was replaced, not that a second one
    // was added.
    EXPECT_FALSE(runTask(auth.signInWithEmail(&page, email(), "first-password")));
    EXPECT_TRUE(runTask(auth.signInWithEmail(&page, email(), "second-password")));
}

TEST_F(SignInServiceTest, NewPasswordWhileSignedOutSendsNothingAndSaysNothing) {
    EXPECT_FALSE(runTask(auth.updatePassword("second-password", &page)));
    EXPECT_EQ(toast(), "");
}

TEST_F(SignInServiceTest, SignOutCleansUpThisDeviceBeforeTheSessionEnds) {
    ASSERT_TRUE(runTask(auth.createAccountWithEmail(&page, email(), "first-password")));
    // A recognisable value, set only so that the last checks can tell whether sign-out touched the
    // app state.
    FFAppState::instance().setDovraPersonality("calm");
    PushMessaging::instance().setEndpoint(backend.baseUrl());
    runTask(PushNotificationService::instance().init(signedInUserId()));
    const QString tokenRows = QStringLiteral("SELECT count(*) FROM _push_tokens");
    // The row is counted in the database file itself, and must be 1 here: otherwise the 0 expected
    // after the sign-out would also hold if no token had ever been registered.
    ASSERT_EQ(runSqlOnFile(backend.databasePath(), {tokenRows}, true), "1");
    WidgetStore::setGroupId(QStringLiteral("group.sign-out.test"));
    // The signed-out widget values are texts of the interface language.
    runTask(FFLocalizations::initialize());
    runTask(auth.signOut());
    EXPECT_EQ(runSqlOnFile(backend.databasePath(), {tokenRows}, true), "0") << "the token went with the session";
    EXPECT_FALSE(PreferencesStore::instance().containsKey(PushNotificationService::kPendingDeleteKey));
    EXPECT_EQ(WidgetStore::instance().get(WidgetKeys::authStatus), "logged_out") << "the widgets were cleared first";
    EXPECT_FALSE(client->currentSession());
    EXPECT_EQ(FFAppState::instance().dovraPersonality(), "calm") << "sign-out leaves the app state alone";
    // The messaging object is shared and outlives this test, so the endpoint is emptied again
    // before the backend behind it goes away.
    PushMessaging::instance().setEndpoint({});
}

}  // namespace
