/*
 * Follows an invited user through the challenge invitation page: a link opened signed out,
 * accepting, accepting again, declining, an unknown id and attempts to go back. SetUp writes
 * Anna's challenge, then a test pushes the route and shows the page on top of the router. Outcomes
 * are checked in the user's backend rows, on the router's stack and in the pending invitation in
 * the app state. That invitation survives the detour through sign-in and is cleared once it has
 * been answered.
 */
#include "app_pages/goals/challenges/challenge_invitation/challenge_invitation_widget_state.h"
#include "challenge_fixture.h"
#include "invitation_page_fixture.h"
#include "services/invite_links/invite_links.h"

// The challenge invitation page against dovra-backend. Anna made the challenge; the
// signed-in user (Alexandra) is the one invited.
namespace {

class ChallengeInvitationTest : public InvitationPageTest<ChallengePageTest> {
protected:
    void SetUp() override {
        InvitationPageTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so without this check the
        // inserts below would still run.
        if (IsSkipped()) return;
        ann = member("Anna");
        challengeId = http->insert("challenge", {{"user_id", ann.id}, {"type", "savings"}, {"title", "No takeaway"},
                                                 {"achieve_amount", 300}, {"achieve_date", "2027-02-01T00:00:00.000"},
                                                 {"currency_code", "EUR"}, {"currency_symbol", "€"}}, ann)
                          .value("id").toString();
        // The order is fixed by the ids: the membership needs the challenge and the savings row,
        // and the saving needs both as well.
        const qint64 savings = http->insert("savings", {{"user_id", ann.id}, {"type", "challenge"}}, ann).value("id").toInteger();
        http->insert("challenge_members", {{"challenge_id", challengeId}, {"user_id", ann.id}, {"savings_id", savings}}, ann);
        // Anna has 80 saved, so a total of 0 on the page after joining cannot be her row.
        http->insert("input", {{"amount", 80}, {"type", "Challenge"}, {"user_id", ann.id}, {"savings_id", savings},
                               {"challenge_id", challengeId}}, ann);
    }
    ChallengeInvitationWidgetState* showTopPage() {
        return showTopPageState<ChallengeInvitationWidgetState>("challengeInvitationPage");
    }
    // Opens the page for the id and presses Accept before the check ended; the notice's title.
    QString acceptLink(const QString& id) {
        page.reset();
        router->pushNamed("ChallengeInvitation", {{"challengeId", id}});
        ChallengeInvitationWidgetState* invitation = showTopPage();
        if (!invitation) return {};
        // The task waits for its notice to be answered, so it is started, answered and then run to
        // its end, in that order.
        auto accepted = invitation->runAccept();
        const QString title = answerNotice();
        runTask(std::move(accepted));
        return title;
    }
    // Counts rows of the signed-in user; Anna's own membership is not included.
    int memberships() { return int(backendRows("challenge_members?user_id=eq." + userId).size()); }
    int savingsRows() { return int(backendRows("savings?user_id=eq." + userId + "&type=eq.challenge").size()); }

    TestUser ann;
    QString challengeId;
};

// Signed out, a second launch hands the link over; sign-in brings the page back; Accept
// joins once, a second Accept writes nothing.
TEST_F(ChallengeInvitationTest, ALinkOpenedSignedOutIsAcceptedAfterSignInAndOnlyOnce) {
    openLinkSignedOutFromASecondLaunch(InviteLinks::challenge(challengeId));
    ASSERT_TRUE(waitUntil([&] { return router->top() && router->top()->routeName() == "ChallengeInvitation"; }, 10000));
    ASSERT_TRUE(showTopPage());
    // The page is shown first and then gives way to the welcome page, leaving the id in the app
    // state.
    ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == "Welcome"; }, 5000));
    EXPECT_TRUE(FFAppState::instance().challengeInvitePending());
    EXPECT_EQ(FFAppState::instance().challengeInviteId(), challengeId);
    page.reset();

    // Two parts have to learn of the sign-in: the client, for its requests to the backend, and the
    // notifier, for the app's own view of who is signed in.
    runTask(client->signInWithPassword(email(), kPassword));
    notifier.update(SignInState::user(userId));
    // Pushed without an id, so the page has to take it from the pending invitation.
    router->pushNamed("ChallengeInvitation");  // the home page's hop
    ChallengeInvitationWidgetState* invitation = showTopPage();
    ASSERT_TRUE(invitation);
    ASSERT_TRUE(waitUntil([&] { return !invitation->loading(); }, 10000));
    EXPECT_EQ(invitation->inviterName(), "Anna");
    EXPECT_EQ(invitation->challengeTitle(), "No takeaway");
    PinnedDayPageTest::screenshotsInTwoLanguages(QStringLiteral("challenges"), "invitation", [] {}, QStringLiteral("zh_Hant"));

    auto accepted = invitation->runAccept();
    EXPECT_EQ(answerNotice(), "Successfully joined");
    EXPECT_TRUE(runTask(std::move(accepted)));
    EXPECT_EQ(memberships(), 1);
    EXPECT_EQ(savingsRows(), 1);
    EXPECT_FALSE(FFAppState::instance().challengeInvitePending());
    ASSERT_EQ(router->top()->routeName(), "ChallengeDetail");
    ASSERT_EQ(router->stack().size(), 2) << "the stack replaced: the root page and the detail page";
    EXPECT_TRUE(router->stack().first()->isRootPage());
    const QVariantMap shown = router->top()->pageProperties().value("challenge").toMap();
    EXPECT_EQ(shown.value("user_id").toString(), userId) << "the new member's own row";
    EXPECT_DOUBLE_EQ(shown.value("total_amount").toDouble(), 0);

    // The same link once more: a different notice, the same counts, and the user still ends on the
    // detail page.
    EXPECT_EQ(acceptLink(challengeId), "Already a member");
    EXPECT_EQ(memberships(), 1) << "nothing written";
    EXPECT_EQ(savingsRows(), 1);
    EXPECT_EQ(router->top()->routeName(), "ChallengeDetail");
}

TEST_F(ChallengeInvitationTest, DeclineWritesNothingAndAnUnknownLinkIsInvalid) {
    router->pushNamed("ChallengeInvitation", {{"challengeId", challengeId}});
    ChallengeInvitationWidgetState* invitation = showTopPage();
    ASSERT_TRUE(invitation);
    ASSERT_TRUE(waitUntil([&] { return !invitation->loading(); }, 10000));
    // Declining leads home and clears the pending invitation, so it does not come back later.
    invitation->decline();
    EXPECT_EQ(router->top()->routeName(), "HomePage");
    EXPECT_EQ(memberships(), 0);
    EXPECT_FALSE(FFAppState::instance().challengeInvitePending());

    page.reset();
    // Well formed as an id, but it belongs to no challenge, so it is the lookup that fails and not
    // the parsing.
    router->pushNamed("ChallengeInvitation", {{"challengeId", "00000000-0000-4000-8000-000000000000"}});
    ASSERT_TRUE(showTopPage());
    DialogRequest* notice = nullptr;
    // The pointer is set inside the condition, so the dialog that ended the wait is the one used
    // below.
    ASSERT_TRUE(waitUntil([&] { return (notice = AppPresenter::instance().currentDialog()) != nullptr; }, 10000));
    EXPECT_EQ(notice->title(), "Invalid invitation link");
    page->settle(300);
    screenshot("challenges/invitation_invalid_en.png");
    // Answering the notice is what leads home and drops the invitation; until then the page stays.
    notice->answer(true);
    ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == "HomePage"; }));
    EXPECT_FALSE(FFAppState::instance().challengeInvitePending());
    EXPECT_EQ(memberships(), 0);
}

// In the app's window over the real stack the invitation is left only by its answer:
// Escape, the Back key and the mouse's back button keep it on top.
TEST_F(ChallengeInvitationTest, TheWindowsBackActionsLeaveTheInvitationOnTop) {
    quietHomePage();
    QmlTestHelper window;
    ASSERT_TRUE(window.load("qrc:/qt/qml/Dovra/MyApp.qml", {{"router", QVariant::fromValue(router.get())}}))
        << window.errors().toStdString();
    router->pushNamed("ChallengeInvitation", {{"challengeId", challengeId}});
    ASSERT_TRUE(waitUntil([&] { return window.findShown("acceptChallenge") != nullptr; }, 10000));
    expectBackActionsKeepThePage(window, "ChallengeInvitation", "acceptChallenge");
    // The invitation is marked as pending for a signed-in user too, and the back actions do not
    // count as an answer.
    EXPECT_TRUE(FFAppState::instance().challengeInvitePending()) << "still waiting for an answer";
    EXPECT_EQ(memberships(), 0);
}

// Signed out in the app's window: the welcome page is what shows, not the invitation
// under a stack that already moved on.
TEST_F(ChallengeInvitationTest, SignedOutTheWindowShowsTheWelcomePage) {
    // The session and the app's own sign-in state are ended separately, and both must be gone
    // before the window loads.
    runTask(client->signOut());
    notifier.update(SignInState::signedOut());
    notifier.stopShowingSplashImage();
    QmlTestHelper window;
    ASSERT_TRUE(window.load("qrc:/qt/qml/Dovra/MyApp.qml", {{"router", QVariant::fromValue(router.get())}}))
        << window.errors().toStdString();
    router->pushNamed("ChallengeInvitation", {{"challengeId", challengeId}});
    ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == "Welcome"; }, 5000));
    // The router has already moved on; the window needs time to finish its transition before what
    // it shows is checked.
    window.settle(600);
    EXPECT_TRUE(window.findShown("welcomePage"));
    EXPECT_FALSE(window.findShown("challengeInvitationPage"));
    EXPECT_TRUE(FFAppState::instance().challengeInvitePending()) << "kept for after the sign-in";
}

}  // namespace
