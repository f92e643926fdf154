/*
 * Walks the savings comparison step through the router, with a second user's wallet and an
 * invitation to it prepared for every test. Continue leads to the first wallet step unless
 * pendingInvitation() has put that invitation into the app state, in which case it leads to the
 * invitation page. The test about leaving early swaps the global clock for a fixed one, which
 * TearDown takes out again.
 */
#include "app_pages/onboarding/on_boarding_motivational1/savings_comparison_chart_state.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/clock.h"
#include "onboarding_fixture.h"

// The savings comparison step on the router's page stack: its chart's run, and where
// Continue goes with and without a pending wallet invitation.
namespace {

class OnBoardingMotivational1Test : public OnboardingTest {
protected:
    void SetUp() override {
        OnboardingTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked here
        // before the backend is used.
        if (IsSkipped()) return;
        OnboardingRun::instance().entered();
        // The wallet is inserted as the other user and belongs to them, so the signed-in user can
        // get in only by the invitation.
        household = http->insert("wallet", {{"name", "Household"}, {"user_id", other.id}}, other).value("id").toInteger();
        invite = inviteOf(household, other);
    }
    void TearDown() override {
        Clock::install(nullptr);
        OnboardingTest::TearDown();
    }
    void pendingInvitation() {
        FFAppState& app = FFAppState::instance();
        app.setWalletInviteId(invite);
        app.setWalletInvitePending(true);
    }
    // Null until the chart's item exists, which lets tests poll it while the page is being built.
    SavingsComparisonChartState* chart() {
        QQuickItem* box = item("savingsComparisonChart");
        return box ? box->property("chartState").value<SavingsComparisonChartState*>() : nullptr;
    }
    // The invitation page's notice, closed.
    void closeNotice() {
        DialogRequest* notice = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (notice = AppPresenter::instance().currentDialog()) != nullptr; }, 10000));
        notice->answer(true);
    }
    // Counts wallets the user owns. Joining the household leaves the number alone, while creating
    // a wallet would raise it.
    int walletCount() { return backendRows("wallet?user_id=eq." + userId).size(); }

    qint64 household = 0;
    QString invite;
};

TEST_F(OnBoardingMotivational1Test, WithoutAnInvitationContinueGoesToTheFirstWallet) {
    router->goNamed("OnBoardingMotivational1");
    ASSERT_TRUE(reaches("OnBoardingMotivational1"));
    EXPECT_DOUBLE_EQ(item("onboardingProgressBar")->property("value").toDouble(), 0.35);
    // This runs on the real clock: 350 ms of waiting, 1200 ms of curves and 400 ms more for the
    // labels make 1950 ms, well within the 5 s.
    ASSERT_TRUE(waitUntil([&] { return chart() && chart()->curveProgress() == 1 && chart()->labelOpacity() == 1; }, 5000));
    shot("on_boarding_motivational1");
    KivoTheme::instance().setMode(KivoTheme::Dark);
    shot("on_boarding_motivational1_dark");
    KivoTheme::instance().setMode(KivoTheme::System);
    // The step cannot be left backwards.
    router->pushNamed("OnBoardingMotivational1");
    ASSERT_TRUE(reaches("OnBoardingMotivational1"));
    key(Qt::Key_Escape);
    EXPECT_EQ(router->stack().size(), 3);

    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnboardingCreateWallet1"));
    // Continue does not push on top of the three pages, which would make four.
    EXPECT_EQ(router->stack().size(), 2);
}

TEST_F(OnBoardingMotivational1Test, LeavingWithinTheFirst350MsNeverStartsTheChart) {
    auto owned = std::make_unique<FixedClock>(QDateTime::currentDateTimeUtc());
    // install() takes ownership, so the raw pointer is kept to move the clock; it stays valid
    // until another clock is installed.
    FixedClock* clock = owned.get();
    Clock::install(std::move(owned));
    router->goNamed("OnBoardingMotivational1");
    ASSERT_TRUE(waitUntil([&] { return chart() != nullptr; }));
    // Leaving the page may delete the chart's state. The QPointer then turns null, and the last
    // check accepts that as well.
    QPointer<SavingsComparisonChartState> run = chart();
    ui->settle(200);
    // Real time spent in settle() does not move the fixed clock. The chart has waited 300 of its
    // 350 ms here; the later 2000 ms would carry a wait still running well past its end.
    clock->advanceMs(300);
    ui->settle(100);
    EXPECT_FALSE(run->started());
    EXPECT_DOUBLE_EQ(run->curveProgress(), 0);
    router->goNamed("OnboardingCreateWallet1");
    ASSERT_TRUE(reaches("OnboardingCreateWallet1"));
    clock->advanceMs(2000);
    ui->settle(200);
    EXPECT_TRUE(run.isNull() || !run->started());
}

TEST_F(OnBoardingMotivational1Test, APendingInvitationAcceptedSkipsTheWalletSteps) {
    pendingInvitation();
    const int walletsBefore = walletCount();
    router->goNamed("OnBoardingMotivational1");
    ASSERT_TRUE(reaches("OnBoardingMotivational1"));
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("WalletInvitation"));
    EXPECT_TRUE(topParameters().isEmpty());
    // The page is told only that it is part of onboarding. The invitation's id travels in
    // FFAppState, not in the query or the page's properties.
    EXPECT_TRUE(router->top()->pageProperties().value("isOnboarding").toBool());
    EXPECT_TRUE(router->top()->pageProperties().value("inviteId").toString().isEmpty());
    tap("acceptInvitation");
    closeNotice();
    ASSERT_TRUE(reaches("OnBoardingDovraSettings1"));
    EXPECT_EQ(walletCount(), walletsBefore);
    EXPECT_TRUE(profileRow().value("initial_setup").toBool());
}

TEST_F(OnBoardingMotivational1Test, APendingInvitationDeclinedGoesToTheFirstWallet) {
    pendingInvitation();
    router->goNamed("OnBoardingMotivational1");
    ASSERT_TRUE(reaches("OnBoardingMotivational1"));
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("WalletInvitation"));
    tap("declineInvitation");
    ASSERT_TRUE(reaches("OnboardingCreateWallet1"));
    EXPECT_FALSE(FFAppState::instance().walletInvitePending());
}

}  // namespace
