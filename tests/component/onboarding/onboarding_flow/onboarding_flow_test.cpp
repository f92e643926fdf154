/*
 * Runs onboardingTransition and onboardingBack directly over hand-written tables, with no window
 * or backend. The first test feeds each page and a set of inputs through Continue, then compares
 * the route, the kind of navigation, the query and the slide. The second follows absent and empty
 * answers into the query, and the third asks where going back is allowed. The expected values are
 * spelled out here, so a change to either table has to be made in these rows too.
 */
#include <gtest/gtest.h>

#include "component/onboarding/onboarding_flow/onboarding_flow.h"

// Every row of the flow's transition table and of its back table.
namespace {

using S = OnboardingStep;
using How = OnboardingNavigation::How;

// Every answer the questions can carry, so each row shows which ones it passes on.
OnboardingInputs allAnswers() {
    // Each value is its own key behind "v_", so userJob carries "v_userJob" and an answer filed
    // under the wrong key shows up in the comparison. The other fields keep their defaults, and
    // rows 7b, 14a and 16b depend on that: no pending invitation, email capture on, no promo
    // inside the flow.
    OnboardingInputs inputs;
    for (const char* name : {"profileName", "marketingSource", "userJob", "financialProblem", "financialGoal",
                             "accountName", "userName"})
        inputs.answers.insert(QString::fromLatin1(name), QStringLiteral("v_") + QString::fromLatin1(name));
    return inputs;
}

// One expected step: on page with inputs, Continue leads to route by how and carries exactly
// query. The label only identifies the row in a failure; a and b mark branches of one page that
// the inputs decide.
struct TransitionRow {
    const char* label;
    S page;
    OnboardingInputs inputs;
    const char* route;
    How how;
    TextEntries query;
    bool slide;
};

TEST(OnboardingFlow, EveryTransitionGoesWhereItsRowSays) {
    const OnboardingInputs all = allAnswers();
    // Each variant copies all and changes a single field, so where 7a and 7b part ways,
    // walletInvitePending alone is the cause.
    OnboardingInputs invited = all;
    invited.walletInvitePending = true;
    OnboardingInputs noEmailCapture = all;
    noEmailCapture.emailCaptureOnboarding = false;
    OnboardingInputs promoInFlow = all;
    promoInFlow.widgetPromoPlacement = QStringLiteral("onboarding");
    OnboardingInputs promoAfter = all;
    promoAfter.widgetPromoPlacement = QStringLiteral("postOnboarding");

    // The query gains one answer per question: OnBoarding2 passes upTo3, OnBoarding3 adds userJob,
    // OnBoarding4 adds financialProblem. to6 is built from upTo4 instead of upTo5 because it
    // places financialGoal ahead of financialProblem.
    const TextEntries upTo3{{"marketingSource", "v_marketingSource"}, {"profileName", "v_profileName"}};
    const TextEntries upTo4 = upTo3 + TextEntries{{"userJob", "v_userJob"}};
    const TextEntries upTo5 = upTo4 + TextEntries{{"financialProblem", "v_financialProblem"}};
    const TextEntries to6 = upTo4 + TextEntries{{"financialGoal", "v_financialGoal"},
                                                {"financialProblem", "v_financialProblem"}};
    const TextEntries wallet{{"accountName", "v_accountName"}};

    // Row 1 also sends showBack=true, the value that lets OnBoarding2 offer a way back in the last
    // test. The wallet steps start a fresh query with accountName only, and the question answers
    // are no longer carried after OnBoarding6.
    const TransitionRow rows[] = {
        {"1", S::onBoarding1, all, "OnBoarding2", How::Push, {{"profileName", "v_profileName"}, {"showBack", "true"}}, true},
        {"2", S::onBoarding2, all, "OnBoarding3", How::Push, upTo3, true},
        {"3", S::onBoarding3, all, "OnBoarding4", How::Push, upTo4, true},
        {"4", S::onBoarding4, all, "OnBoarding5", How::Push, upTo5, true},
        {"5", S::onBoarding5, all, "OnBoarding6", How::Push, to6, true},
        {"6", S::onBoarding6, all, "OnBoardingMotivational1", How::Replace, {}, true},
        {"7a", S::motivational1, invited, "WalletInvitation", How::Replace, {{"isOnboarding", "true"}}, false},
        {"7b", S::motivational1, all, "OnboardingCreateWallet1", How::Replace, {}, true},
        {"8", S::createWallet1, all, "OnboardingCreateWallet2", How::Push, wallet, true},
        {"9", S::createWallet2, all, "OnboardingCreateWallet3", How::Push, wallet, true},
        {"10", S::createWallet3, all, "OnBoardingDovraSettings1", How::Replace, {}, true},
        {"11", S::dovraSettings1, all, "OnBoardingDovraSettings2", How::Push, {}, true},
        {"12", S::dovraSettings2, all, "OnBoardingAddText", How::Replace, {}, true},
        {"13", S::addText, all, "OnBoardingAddOption", How::Push, {}, true},
        {"14a", S::addOption, all, "OnBoardingEmailCapture", How::Replace, {}, true},
        {"14b", S::addOption, noEmailCapture, "OnBoardingNotification", How::Replace, {}, true},
        {"15", S::emailCapture, all, "OnBoardingNotification", How::Replace, {}, true},
        {"16a", S::notification, promoInFlow, "OnboardingWidgetIntro", How::Replace, {}, true},
        {"16b", S::notification, all, "OnBoardingMotivational2", How::Push, {}, false},
        {"16b postOnboarding", S::notification, promoAfter, "OnBoardingMotivational2", How::Push, {}, false},
        {"17 add", S::widgetIntro, all, "OnBoardingMotivational2", How::Replace, {}, true},
        {"18", S::motivational2, all, "OnBoardingTestimonial", How::Replace, {}, true},
        {"19", S::testimonial, all, "OnboardingCommitment", How::Push, {{"userName", "v_userName"}}, true},
        {"20", S::commitment, all, "HomePage", How::Replace, {}, false},
    };
    for (const TransitionRow& row : rows) {
        SCOPED_TRACE(row.label);
        const auto next = onboardingTransition(row.page, OnboardingTrigger::Continue, row.inputs);
        // Stops here when a page has no transition, since the lines below dereference next.
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->route, row.route);
        EXPECT_EQ(next->how, row.how);
        EXPECT_EQ(next->query, row.query);
        EXPECT_EQ(next->slide, row.slide);
        // Reads the extra back through fromExtra, so the slide is checked in the form the route
        // receives. Without a slide the extra must be empty, not merely hold some other
        // transition.
        const TransitionInfo info = TransitionInfo::fromExtra(next->extra());
        if (row.slide) {
            EXPECT_EQ(info, TransitionInfo::custom(TransitionInfo::Type::RightToLeft, 300));
        } else {
            EXPECT_TRUE(next->extra().isEmpty());
        }
    }

    // 17 by skip; skip means nothing on any other page.
    const auto skipped = onboardingTransition(S::widgetIntro, OnboardingTrigger::Skip, all);
    ASSERT_TRUE(skipped);
    EXPECT_EQ(skipped->route, "OnBoardingMotivational2");
    EXPECT_EQ(skipped->how, How::Replace);
    EXPECT_FALSE(onboardingTransition(S::onBoarding3, OnboardingTrigger::Skip, all));
}

TEST(OnboardingFlow, AbsentAnswersAreLeftOutAndEmptyOnesKept) {
    OnboardingInputs inputs;
    // An empty QString still counts as an answer, so its key is sent with empty text, while
    // std::nullopt drops the key altogether. Qt treats null and empty strings as equal, which is
    // why "" matches in the expected query.
    inputs.answers.insert("profileName", QString());  // after an Apple sign-up
    inputs.answers.insert("marketingSource", std::nullopt);
    inputs.answers.insert("userJob", QStringLiteral("Student"));
    const auto next = onboardingTransition(S::onBoarding3, OnboardingTrigger::Continue, inputs);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->query, (TextEntries{{"profileName", ""}, {"userJob", "Student"}}));
    // Only the exact placement text "onboarding" shows the widget introduction.
    inputs.widgetPromoPlacement = QStringLiteral("Onboarding");
    EXPECT_EQ(onboardingTransition(S::notification, OnboardingTrigger::Continue, inputs)->route,
              "OnBoardingMotivational2");
}

TEST(OnboardingFlow, BackLeavesOnlyTheQuestionsTheWalletStepsAndTheReplyLanguage) {
    // One allowed value serves both the arrow and the gesture, because the two must agree on every
    // page.
    struct Row {
        S page;
        bool showBack;
        bool allowed;
    };
    // Being pushed does not by itself allow going back: addOption and commitment are entered by
    // Push in the transition table, yet both refuse it here.
    const Row rows[] = {
        {S::onBoarding1, true, false},    {S::onBoarding2, true, true},     {S::onBoarding2, false, false},
        {S::onBoarding3, true, true},     {S::onBoarding4, true, true},     {S::onBoarding5, true, true},
        {S::onBoarding6, true, true},     {S::motivational1, true, false},  {S::createWallet1, true, false},
        {S::createWallet2, true, true},   {S::createWallet3, true, true},   {S::dovraSettings1, true, false},
        {S::dovraSettings2, true, true},  {S::addText, true, false},        {S::addOption, true, false},
        {S::emailCapture, true, false},   {S::notification, true, false},   {S::widgetIntro, true, false},
        {S::motivational2, true, false},  {S::testimonial, true, false},    {S::commitment, true, false},
        // showBack counts only on OnBoarding2.
        {S::onBoarding3, false, true},
    };
    for (const Row& row : rows) {
        const OnboardingBack back = onboardingBack(row.page, row.showBack);
        EXPECT_EQ(back.arrow, row.allowed) << qPrintable(onboardingStepText(row.page)) << ' ' << row.showBack;
        EXPECT_EQ(back.gesture, row.allowed) << qPrintable(onboardingStepText(row.page)) << ' ' << row.showBack;
    }
}

}  // namespace
