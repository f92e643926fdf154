#include <gtest/gtest.h>

#include <QCoreApplication>

#include "services/onboarding_run/onboarding_run.h"
#include "startup/route_table.h"

// Links from outside the app into the first-run flow: followed only while this run is
// inside the flow, else the home page (whose check re-enters an unfinished set-up).
namespace {

TEST(OnboardingLinks, AFlowPageOpensFromOutsideOnlyInsideTheFlow) {
    AppStateNotifier notifier;
    notifier.update(SignInState::user(QStringLiteral("u-1")));
    auto router = createRouter(notifier);
    OnboardingRun::instance().left();

    EXPECT_TRUE(router->openOutsideLink(QStringLiteral("/onBoardingDovraSettings2")));
    EXPECT_EQ(router->top()->routeName(), "HomePage");
    EXPECT_TRUE(router->openOutsideLink(QStringLiteral("/onBoarding3-1?userJob=Student")));
    EXPECT_EQ(router->top()->routeName(), "HomePage");
    // Other routes are not held back.
    EXPECT_TRUE(router->openOutsideLink(QStringLiteral("/walletInvitation?inviteId=i-1")));
    EXPECT_EQ(router->top()->routeName(), "WalletInvitation");

    OnboardingRun::instance().entered();
    EXPECT_TRUE(router->openOutsideLink(QStringLiteral("/onBoardingDovraSettings2")));
    EXPECT_EQ(router->top()->routeName(), "OnBoardingDovraSettings2");
    // The flow's own steps are never held back.
    OnboardingRun::instance().left();
    router->pushNamed(QStringLiteral("OnBoarding3"));
    EXPECT_EQ(router->top()->routeName(), "OnBoarding3");
}

TEST(OnboardingLinks, ASignUpIsReportedOnceAndTheHomeCheckReportsNone) {
    OnboardingRun& run = OnboardingRun::instance();
    run.left();
    run.entered();
    EXPECT_FALSE(run.takeSignUpReport());
    run.signedUp();
    EXPECT_TRUE(run.inFlow());
    EXPECT_TRUE(run.takeSignUpReport());
    EXPECT_FALSE(run.takeSignUpReport());
    run.left();
    EXPECT_FALSE(run.inFlow());
}

}  // namespace
