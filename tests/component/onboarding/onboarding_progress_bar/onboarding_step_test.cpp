/*
 * Checks the lookups keyed by OnboardingStep: a sample of steps pins exact texts, routes and bar
 * shares, then a loop over the step numbers checks what must hold for every route.
 */
#include <gtest/gtest.h>

#include "component/onboarding/onboarding_progress_bar/onboarding_step.h"

// The steps in flow order: their text form, their page and the bar's share.
namespace {

TEST(OnboardingStep, EachStepNamesItsPageAndFillsItsShareOfTheBar) {
    struct Row {
        OnboardingStep step;
        const char* text;
        const char* route;
        double progress;
    };
    using S = OnboardingStep;
    // The share grows by 0.05 a step: onBoarding6 is sixth, so 0.30, and commitment, the
    // twentieth, fills the bar.
    const Row rows[] = {
        {S::onBoarding1, "OnboardingStep.onBoarding1", "OnBoarding1", 0.05},
        {S::onBoarding6, "OnboardingStep.onBoarding6", "OnBoarding6", 0.30},
        {S::motivational1, "OnboardingStep.motivational1", "OnBoardingMotivational1", 0.35},
        {S::createWallet3, "OnboardingStep.createWallet3", "OnboardingCreateWallet3", 0.50},
        {S::addOption, "OnboardingStep.addOption", "OnBoardingAddOption", 0.70},
        {S::notification, "OnboardingStep.notification", "OnBoardingNotification", 0.80},
        {S::widgetIntro, "OnboardingStep.widgetIntro", "OnboardingWidgetIntro", 0.85},
        {S::commitment, "OnboardingStep.commitment", "OnboardingCommitment", 1.0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(onboardingStepText(row.step), row.text);
        EXPECT_EQ(onboardingStepRoute(row.step), row.route);
        EXPECT_DOUBLE_EQ(onboardingStepProgress(row.step), row.progress) << row.route;
    }
    // Every route name begins with "onboarding" in lower case, and each is distinct.
    QSet<QString> routes;
    for (int i = 0; i < kOnboardingStepCount; ++i) {
        // The cast relies on the steps being numbered from 0 without gaps.
        const QString route = onboardingStepRoute(OnboardingStep(i));
        EXPECT_TRUE(route.toLower().startsWith("onboarding")) << qPrintable(route);
        routes.insert(route);
    }
    // A set drops duplicates, so two steps sharing a route would leave it smaller than the step
    // count.
    EXPECT_EQ(routes.size(), kOnboardingStepCount);
}

}  // namespace
