/*
 * Checks which values the user stream delivers and in what order, by recording them in a list
 * while the sign-in manager and the client change the session. Delivered objects also become the
 * current user, so the stream has to be listened to before the global user state can be trusted
 * after a start. Token refreshes are held back for a while, unlike sign-ins and sign-outs, so
 * several checks wait past that time to prove that nothing more arrives.
 */
#include <gtest/gtest.h>

#include "auth/supabase_auth/supabase_auth_manager.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "auth_backend_fixture.h"

namespace {

// What one listener of a user stream saw: "out" or the user's e-mail, in order.
class UserStreamTest : public AuthBackendTest {
protected:
    void listen() {
        // The subscription is kept in a member so that it outlives this call. The callback writes
        // to the fixture through this, so both belong to the same object.
        subscription = dovraMoneyTrackerSupabaseUserStream().listen([this](const SupabaseUserPtr& user) {
            seen << (user->signedIn() ? user->email().value_or("?") : QStringLiteral("out"));
            EXPECT_EQ(currentUser(), user) << "each delivered object becomes the current user";
        });
    }
    QStringList seen;
    Subscription<SupabaseUserPtr> subscription;
    QObject page;
};

TEST_F(UserStreamTest, ColdStartReportsTheKeptSessionsUserOrElseSignedOut) {
    ASSERT_TRUE(runTask(SupabaseAuthManager::instance().createAccountWithEmail(&page, email(), "first-password")));
    FFAppState::instance().setDovraPersonality("calm");
    // The state is tied to the signed-in user. The value "calm" has to survive both this call and
    // the later start, because the user stays the same.
    FFAppState::instance().resetForUser(signedInUserId());
    // A new client reads the stored session while the reset forgets the user held in memory.
    // Together they act out a restart of the app within one process.
    makeClient();
    resetCurrentUserForTesting();
    EXPECT_EQ(currentUser(), nullptr) << "nothing is known before the stream runs, stored session or not";
    EXPECT_FALSE(loggedIn());

    listen();
    ASSERT_TRUE(waitUntil([&] { return !seen.isEmpty(); }));
    // The condition is never true, so this simply runs the event loop for 200 ms and gives an
    // unwanted extra value time to show up.
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(seen, QStringList({email()})) << "a kept session is never reported as a sign-out";
    EXPECT_TRUE(loggedIn());
    EXPECT_EQ(FFAppState::instance().dovraPersonality(), "calm");

    // Signed out, then started again: nobody is signed in, and the first value says so.
    subscription.cancel();
    runTask(SupabaseAuthManager::instance().signOut());
    makeClient();
    resetCurrentUserForTesting();
    seen.clear();
    listen();
    ASSERT_TRUE(waitUntil([&] { return !seen.isEmpty(); }));
    waitUntil([] { return false; }, 200);
    seen.removeDuplicates();  // the backend client's own first state may repeat it
    EXPECT_EQ(seen, QStringList({"out"}));
    EXPECT_FALSE(loggedIn());
}

TEST_F(UserStreamTest, TokenRefreshIsHeldBackAndDroppedWhenASignOutFollows) {
    ASSERT_TRUE(runTask(SupabaseAuthManager::instance().createAccountWithEmail(&page, email(), "first-password")));
    ASSERT_TRUE(client->currentSession()) << toast().toStdString();
    ASSERT_FALSE(client->currentSession()->refreshToken.isEmpty());
    listen();
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 1; }));
    EXPECT_EQ(seen, QStringList({email()})) << "signed in already: no leading signed-out value";

    runTask(client->refreshSession());
    // The sign-out comes while the refresh is still held back. The list must therefore go from one
    // entry straight to the e-mail and "out", without the e-mail appearing twice.
    runTask(SupabaseAuthManager::instance().signOut());
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));
    // Waits 200 ms longer than the hold-back time, so a refresh that had only been delayed, not
    // dropped, would be seen.
    waitUntil([] { return false; }, kTokenRefreshDebounceMs + 200);
    EXPECT_EQ(seen, QStringList({email(), "out"}));

    // A refresh with nothing after it arrives once the second has passed.
    ASSERT_TRUE(runTask(SupabaseAuthManager::instance().signInWithEmail(&page, email(), "first-password")));
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 3; }));
    runTask(client->refreshSession());
    runTask(client->refreshSession());
    // The fourth entry is the refresh, after e-mail, out and e-mail. Two refreshes delivered
    // separately would make it five after the wait below.
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 4; }, 3000));
    waitUntil([] { return false; }, kTokenRefreshDebounceMs + 200);
    EXPECT_EQ(seen.size(), 4) << "two refreshes close together come through once";
}

TEST_F(UserStreamTest, ChangeOfUserClearsThePreviousUsersSelections) {
    auto& auth = SupabaseAuthManager::instance();
    listen();
    ASSERT_TRUE(runTask(auth.createAccountWithEmail(&page, email(), "first-password")));
    ASSERT_TRUE(waitUntil([&] { return seen.endsWith(email()); }));
    // A selection made by the first user. Wallet 7 would be meaningless for the second account, so
    // the list has to be empty once that user has been delivered.
    FFAppState::instance().setCurrentWalletIdList({7});
    runTask(auth.signOut());
    ASSERT_TRUE(runTask(auth.createAccountWithEmail(&page, email("bob"), "first-password")));
    ASSERT_TRUE(waitUntil([&] { return seen.endsWith(email("bob")); }));
    EXPECT_TRUE(FFAppState::instance().currentWalletIdList().isEmpty());
}

}  // namespace
