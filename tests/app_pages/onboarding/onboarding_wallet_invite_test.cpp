/*
 * Drives the wallet-invite step by taps and keys and then checks what each action left behind: the
 * page's state, the rows on the backend, and the clipboard, share and analytics doubles. Each test
 * enters through openStep(). Where a link is needed, openBoxWithLink() makes the choice and waits
 * for the box, whose state is reached through the presenter and not through the page. App language
 * and theme are process-wide and outlast a test, so TearDown() puts both back before the base
 * fixture is taken down.
 */
#include "analytics_watch.h"
#include "app_pages/onboarding/on_boarding_wallet_invite/on_boarding_wallet_invite_widget_state.h"
#include "app_pages/wallet/wallet_invitation/wallet_invitation_widget_state.h"
#include "component/onboarding/onboarding_invite_link/onboarding_invite_link_widget_state.h"
#include "kivo/theme/kivo_theme.h"
#include "l10n/invite_message.h"
#include "l10n/wallet_strings.h"
#include "onboarding_fixture.h"
#include "platform/deep_links/attribution_invite_link.h"
#include "second_launch.h"

// The older onboarding's wallet-invite step and its invite-link box on the router's page
// stack against dovra-backend: the choice, the one open invitation of the current wallet
// and its link (copied, shared, opened by another user from a second launch), the way on
// to the reminder step, a failed write with Retry, and the screenshots.
namespace {

class OnboardingWalletInviteTest : public OnboardingTest {
protected:
    // Runs even when a test stopped at a failed assertion while in French or dark mode, so the
    // next test still starts in English and light.
    void TearDown() override {
        KivoTheme::instance().setMode(KivoTheme::Light);
        LocalizationsScope::instance().setAppLanguage("en");
        OnboardingTest::TearDown();
    }

    // Returns nothing because a fatal GoogleTest assertion needs a void function; the page's state
    // is fetched separately through step().
    void openStep() {
        router->goNamed("OnBoardingWalletInvite");
        ASSERT_TRUE(reaches("OnBoardingWalletInvite"));
    }
    OnBoardingWalletInviteWidgetState* step() {
        return item("onBoardingWalletInvitePage")->property("pageState").value<OnBoardingWalletInviteWidgetState*>();
    }
    // The box the presenter shows; null while none is open.
    OnboardingInviteLinkWidgetState* box() const {
        ViewDialogRequest* view = AppPresenter::instance().currentView();
        // An open view of another kind gives null as well, since the cast fails on it. Tests that
        // need to know that no view at all is open ask currentView() directly.
        return view ? qobject_cast<OnboardingInviteLinkWidgetState*>(view->viewState()) : nullptr;
    }
    // Chooses to invite and presses Continue; gives the box once it shows its link.
    OnboardingInviteLinkWidgetState* openBoxWithLink() {
        // May be called again with inviting already chosen: a second tap on the tile has to leave
        // the choice as it is, or Continue would not open the box.
        tap("inviteSomeoneTile");
        tap("onboardingContinue");
        OnboardingInviteLinkWidgetState* shown = nullptr;
        // The lambda keeps the last box it saw. After a timeout the result is therefore null or a
        // box whose link is still empty. A fatal assertion is not possible in a function that
        // returns a value, so callers assert the pointer themselves.
        EXPECT_TRUE(waitUntil([&] { return (shown = box()) != nullptr && !shown->link().isEmpty(); }, 10000));
        ui->settle(300);
        return shown;
    }
    // Filters by wallet alone, not by user or is_active, so a size of 1 also rules out a duplicate
    // or an inactive leftover.
    QJsonArray invitesOf(qint64 walletId) {
        return backendRows("wallet_invites?wallet_id=eq." + QString::number(walletId) + "&order=created_at");
    }
    void nameProfile(const QString& name) {
        // Integer division accepts every 2xx answer: 204 / 100 is 2, while 404 / 100 is 4. The
        // change is made with the user's own token.
        ASSERT_EQ(http->patch("/rest/v1/profile?id=eq." + userId, {{"name", name}}, signedInUser().token).status / 100, 2);
    }
    // The events of that name logged during this test; for "screen_view", those of this screen.
    int eventCount(const QString& name) const {
        int count = 0;
        for (const AnalyticsRecord& r : analytics.records)
            if (r.channel == AnalyticsChannel::Events && r.name == name &&
                (name != u"screen_view" || r.parameters.value("screen_name").toString() == u"OnBoardingWalletInvite"))
                ++count;
        return count;
    }

    AnalyticsWatch analytics;
};

TEST_F(OnboardingWalletInviteTest, InvitingOpensTheBoxOnOneOpenInvitationWhoseLinkIsCopiedAndShared) {
    nameProfile("Ann");
    openStep();
    EXPECT_EQ(eventCount("screen_view"), 1);
    EXPECT_FALSE(continueEnabled()) << "no choice yet";
    // Continue is tapped while it is still disabled; the missing view shows that nothing came of
    // it.
    tap("onboardingContinue");
    EXPECT_EQ(AppPresenter::instance().currentView(), nullptr);
    key(Qt::Key_Escape);
    EXPECT_EQ(topRoute(), "OnBoardingWalletInvite") << "the step is not left backwards";
    // The profile has to be loaded before inviting, because the row checked below is expected to
    // carry this name.
    ASSERT_TRUE(waitUntil([&] { return step()->profileName() == QString("Ann"); }, 10000));

    OnboardingInviteLinkWidgetState* first = openBoxWithLink();
    ASSERT_TRUE(first);
    EXPECT_EQ(eventCount("onboarding_invite_others"), 1);
    EXPECT_TRUE(item("onboardingContinue")->property("loading").toBool()) << "Continue waits while the box is open";
    const QJsonArray made = invitesOf(wallet);
    ASSERT_EQ(made.size(), 1);
    const QJsonObject invite = made.first().toObject();
    EXPECT_EQ(invite.value("user_id").toString(), userId);
    EXPECT_EQ(invite.value("user_name").toString(), "Ann");
    EXPECT_EQ(invite.value("wallet_name").toString(), "Main");
    EXPECT_TRUE(invite.value("is_active").toBool());
    const QString id = invite.value("id").toString();
    // The id comes from the backend row and not from the box, so this ties the shown link to the
    // invitation that was really stored.
    EXPECT_EQ(first->link(), "https://dovra.app/invite?deep_link_value=invite&af_force_deeplink=true&deep_link_sub1=" + id);
    EXPECT_EQ(item("inviteLinkText")->property("text").toString(), first->link());

    tap("copyInviteLink");
    // Comparing the whole list also proves that one tap copies exactly once.
    EXPECT_EQ(doubles.clipboard.copiedTexts(), QStringList{first->link()});
    EXPECT_EQ(toast(), WalletStrings::linkCopied());
    dismissToast();
    tap("shareInviteLink");
    ASSERT_EQ(doubles.share.calls().size(), 1);
    EXPECT_EQ(doubles.share.calls().first().text, formatInviteMessage(first->link(), "en"));
    EXPECT_FALSE(doubles.share.calls().first().anchorRect.isEmpty()) << "the dialog points at the share button";
    EXPECT_TRUE(doubles.share.isOpen());
    EXPECT_EQ(doubles.share.text(), doubles.share.calls().first().text);
    EXPECT_EQ(eventCount("onboarding_share_link"), 1);
    doubles.share.close();

    // Escape closes the box; the choice stays, and the next box hands out the same link.
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return box() == nullptr; }));
    // The box leaving the presenter and Continue becoming usable are two separate events. The next
    // openBoxWithLink() taps Continue, so both are waited for.
    ASSERT_TRUE(waitUntil([&] { return !item("onboardingContinue")->property("loading").toBool(); }));
    EXPECT_EQ(topRoute(), "OnBoardingWalletInvite");
    EXPECT_TRUE(step()->inviteChosen());
    OnboardingInviteLinkWidgetState* second = openBoxWithLink();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->inviteId(), id);
    EXPECT_EQ(invitesOf(wallet).size(), 1) << "the open invitation is reused";
    shot("wallet_invite_box");

    tap("inviteLinkContinue");
    ASSERT_TRUE(reaches("OnBoardingNotification"));
    EXPECT_EQ(router->stack().size(), 2) << "the reminder step replaces the stack";
    EXPECT_EQ(box(), nullptr) << "no box over the reminder step";
}

// The copied link, opened by another user through a second launch of the app, shows
// the invitation page of that invitation.
TEST_F(OnboardingWalletInviteTest, TheCopiedLinkOpensItsInvitationFromASecondLaunch) {
    nameProfile("Ann");
    openStep();
    ASSERT_TRUE(waitUntil([&] { return step()->profileName().has_value(); }, 10000));
    OnboardingInviteLinkWidgetState* shown = openBoxWithLink();
    ASSERT_TRUE(shown);
    // Id and link are copied into locals while the box is open; its state is not touched after
    // inviteLinkContinue has closed it.
    const QString inviteId = shown->inviteId();
    tap("copyInviteLink");
    ASSERT_EQ(doubles.clipboard.copiedTexts().size(), 1);
    const QString copied = doubles.clipboard.copiedTexts().first();
    dismissToast();
    tap("inviteLinkContinue");
    ASSERT_TRUE(reaches("OnBoardingNotification"));

    runTask(client->signOut());
    runTask(client->signInWithPassword(email("bob"), kPassword));
    // The notifier is told of the other user by hand, after the client has changed its session.
    // processEvents() lets whatever this queued run before the link arrives.
    notifier.update(SignInState::user(other.id));
    QCoreApplication::processEvents();
    ASSERT_TRUE(openFromSecondLaunch(root(), copied));
    ASSERT_TRUE(reaches("WalletInvitation"));
    EXPECT_EQ(router->top()->pageProperties().value("inviteId").toString(), inviteId);
    auto* invitation = item("walletInvitationPage")->property("pageState").value<WalletInvitationWidgetState*>();
    ASSERT_TRUE(invitation);
    // The inviter's and the wallet's names are read only once the page has finished loading them.
    ASSERT_TRUE(waitUntil([&] { return !invitation->loading(); }, 10000));
    EXPECT_EQ(invitation->inviterName(), "Ann");
    EXPECT_EQ(invitation->walletName(), "Main");
}

// Picks the invite tile first and then the other one, so it also checks that the last choice
// counts.
TEST_F(OnboardingWalletInviteTest, NotNowGoesStraightOnWithoutAnInvitation) {
    openStep();
    // The tiles take Tab and Space.
    key(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "inviteSomeoneTile");
    key(Qt::Key_Space);
    EXPECT_TRUE(step()->inviteChosen());
    key(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "notNowTile");
    key(Qt::Key_Space);
    EXPECT_TRUE(step()->choiceMade());
    EXPECT_FALSE(step()->inviteChosen());
    EXPECT_TRUE(continueEnabled());
    ui->settle(1700);  // the bubble's entrance
    shot("wallet_invite_step");

    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoardingNotification"));
    EXPECT_EQ(router->stack().size(), 2);
    EXPECT_EQ(AppPresenter::instance().currentView(), nullptr);
    // The invite tile picked earlier must leave neither an event nor a row behind.
    EXPECT_EQ(eventCount("onboarding_invite_others"), 0);
    EXPECT_TRUE(backendRows("wallet_invites").isEmpty());
}

// In a wallet the user only joined, the backend refuses the invitation: the box says so
// with Retry, keeps "…", and copy and share do nothing; the other owner's open invitation
// is not handed out as the user's. Back in their own wallet, Retry makes the link.
TEST_F(OnboardingWalletInviteTest, ARefusedInvitationIsToldWithRetry) {
    const qint64 household = http->insert("wallet", {{"name", "Household"}, {"user_id", other.id}}, other).value("id").toInteger();
    // inviteOf() leaves the owner's invitation in the household wallet, which is why the count
    // further down is 1 and not 0.
    join(signedInUser(), household, inviteOf(household, other));
    // The wallet given here is the one the box invites to. Selecting the user's own wallet later
    // is what lets Retry succeed.
    selectMonth(2025, 5, {household});
    openStep();
    // openBoxWithLink() cannot be used here: it waits for a link, and this box never gets one
    // before Retry. The wait below is for failed() instead.
    tap("inviteSomeoneTile");
    tap("onboardingContinue");
    OnboardingInviteLinkWidgetState* shown = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (shown = box()) != nullptr && shown->failed(); }, 10000));
    EXPECT_EQ(shown->errorText("en"), "Couldn't create the invite link: this change isn't allowed.");
    EXPECT_TRUE(shown->link().isEmpty());
    EXPECT_EQ(item("inviteLinkText")->property("text").toString(), "…");
    EXPECT_TRUE(item("inviteLinkError")->isVisible());
    tap("copyInviteLink");
    tap("shareInviteLink");
    EXPECT_TRUE(doubles.clipboard.copiedTexts().isEmpty());
    EXPECT_TRUE(doubles.share.calls().isEmpty());
    EXPECT_EQ(eventCount("onboarding_share_link"), 1) << "the share is logged all the same";
    EXPECT_EQ(invitesOf(household).size(), 1) << "only the owner's";
    // errorText() takes a language code, so the failure is worded anew for each language without
    // another attempt.
    LocalizationsScope::instance().setAppLanguage("fr");
    EXPECT_EQ(item("inviteLinkErrorText")->property("text").toString(), shown->errorText("fr")) << "in the new language";
    shot("wallet_invite_box_failed");
    LocalizationsScope::instance().setAppLanguage("en");

    selectMonth(2025, 5, {wallet});
    // Retry works inside the box that is already open: the same state object goes from failed to
    // having a link, now for the wallet selected a line earlier.
    tap("inviteLinkRetry");
    ASSERT_TRUE(waitUntil([&] { return !shown->link().isEmpty(); }, 10000));
    EXPECT_FALSE(shown->failed());
    EXPECT_FALSE(ui->findShown("inviteLinkError"));
    const QJsonArray made = invitesOf(wallet);
    ASSERT_EQ(made.size(), 1);
    // The first test spells the address out in full; here the app's own builder is enough to tie
    // the link to the new row.
    EXPECT_EQ(shown->link(), AttributionInviteLink::forInvite(made.first().toObject().value("id").toString()));
    EXPECT_TRUE(made.first().toObject().value("user_name").isNull()) << "a profile without a name";
}

TEST_F(OnboardingWalletInviteTest, ScreenshotsInFrenchAndDark) {
    LocalizationsScope::instance().setAppLanguage("fr");
    KivoTheme::instance().setMode(KivoTheme::Dark);
    openStep();
    tap("inviteSomeoneTile");
    ui->settle(1700);
    shot("wallet_invite_step_dark");
    ASSERT_TRUE(openBoxWithLink());
    shot("wallet_invite_box_dark");
    // The mode changes while the box is open, so the last picture shows it recoloured in place,
    // still in French.
    KivoTheme::instance().setMode(KivoTheme::Light);
    shot("wallet_invite_box");
}

}  // namespace
