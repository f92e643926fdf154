#include "l10n/onboarding_strings.h"
#include "kivo/theme/kivo_theme.h"
#include "onboarding_fixture.h"

// The six question steps on the router's page stack against dovra-backend: the answers
// carried page to page, the one profile write, back and the keyboard.
namespace {

class OnboardingQuestionsTest : public OnboardingTest {};

TEST_F(OnboardingQuestionsTest, ASignUpAnswersEveryStepAndTheProfileHoldsTheAnswers) {
    const int signUpsBefore = analyticsEvents("new_sign_up").size();
    OnboardingRun::instance().signedUp();
    router->goNamed("OnBoarding1");
    ASSERT_TRUE(reaches("OnBoarding1"));
    EXPECT_DOUBLE_EQ(item("onboardingProgressBar")->property("value").toDouble(), 0.05);
    EXPECT_EQ(focusedName(), "nameFieldInput");
    shot("on_boarding1");

    // An empty name stays with the error; the name goes on as typed.
    tap("onboardingContinue");
    EXPECT_EQ(item("nameFieldError")->property("text").toString(), "Field should not be empty.");
    EXPECT_EQ(topRoute(), "OnBoarding1");
    typeInto("nameField", "Ann ");
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoarding2"));
    EXPECT_EQ(topParameters().value("profileName").toString(), "Ann ");
    EXPECT_TRUE(item("backButton")->isVisible());

    // Continue waits for a card; "Other" needs its text, which it keeps while another
    // card is chosen.
    EXPECT_FALSE(continueEnabled());
    tap("choiceCard_8");
    EXPECT_TRUE(continueEnabled());
    EXPECT_EQ(focusedName(), "otherFieldInput");
    tap("onboardingContinue");
    EXPECT_EQ(item("otherFieldError")->property("text").toString(), "Field should not be empty.");
    EXPECT_EQ(topRoute(), "OnBoarding2");
    typeInto("otherField", "A podcast");
    shot("on_boarding2_other");
    tap("choiceCard_1");
    EXPECT_FALSE(ui->findShown("otherField"));
    tap("choiceCard_8");
    EXPECT_EQ(item("otherFieldInput")->property("text").toString(), "A podcast");
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoarding3"));
    EXPECT_EQ(analyticsEvents("new_sign_up").size(), signUpsBefore + 1);

    // Back from step 4 shows step 3 as it was; another occupation replaces the first.
    tap("choiceCard_0");
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoarding4"));
    EXPECT_EQ(topParameters().value("userJob").toString(), "Student");
    tap("backButton");
    ASSERT_TRUE(reaches("OnBoarding3"));
    EXPECT_TRUE(chosen(0));
    tap("choiceCard_3");
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoarding4"));
    EXPECT_EQ(topParameters().value("userJob").toString(), "Business owner");
    shot("on_boarding4");

    tap("choiceCard_1");
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoarding5"));
    EXPECT_EQ(topParameters().value("financialProblem").toString(), "Spending on things I don't need");

    // A goal of two lines keeps its line break.
    tap("choiceCard_5");
    typeInto("otherField", "Save for a flat");
    key(Qt::Key_Return);
    ui->typeText("and a bike");
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoarding6"));
    EXPECT_EQ(topParameters().value("financialGoal").toString(), "Save for a flat\nand a bike");

    tap("choiceCard_2");
    shot("on_boarding6");
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoardingMotivational1"));
    // The questions are gone from the stack.
    EXPECT_EQ(router->stack().size(), 2);
    const QJsonObject profile = profileRow();
    EXPECT_EQ(profile.value("name").toString(), "Ann ");
    EXPECT_EQ(profile.value("marketing_source").toString(), "A podcast");
    EXPECT_EQ(profile.value("user_job").toString(), "Business owner");
    EXPECT_EQ(profile.value("financial_problem").toString(), "Spending on things I don't need");
    EXPECT_EQ(profile.value("financial_goal").toString(), "Save for a flat\nand a bike");
    EXPECT_EQ(profile.value("reduce_spending").toString(), "Subscriptions");

    // Each page logged its screen; the sign-up was reported once.
    const QStringList screens = analyticsEvents("screen_view");
    for (const char* page : {"OnBoarding1", "OnBoarding2", "OnBoarding3", "OnBoarding4", "OnBoarding5", "OnBoarding6"})
        EXPECT_TRUE(screens.contains(page)) << page;
    EXPECT_EQ(analyticsEvents("new_sign_up").size(), signUpsBefore + 1);
}

TEST_F(OnboardingQuestionsTest, TheKeyboardAloneGoesThroughTheQuestionsAndEscapeGoesBack) {
    const int signUpsBefore = analyticsEvents("new_sign_up").size();
    router->goNamed("OnBoarding1");
    ASSERT_TRUE(reaches("OnBoarding1"));
    typeInto("nameField", "Kim");
    key(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "onboardingContinue");
    key(Qt::Key_Backtab);
    // Return in the name field goes on as Continue does, without a line break.
    key(Qt::Key_Return);
    EXPECT_EQ(item("nameFieldInput")->property("text").toString(), "Kim");
    ASSERT_TRUE(reaches("OnBoarding2"));
    // Not entered from a sign-up: nothing to report.
    EXPECT_EQ(analyticsEvents("new_sign_up").size(), signUpsBefore);

    key(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "choiceCard_0");
    key(Qt::Key_Tab);
    key(Qt::Key_Space);
    EXPECT_TRUE(chosen(1));
    for (int i = 0; i < 8 && focusedName() != "onboardingContinue"; ++i) key(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "onboardingContinue");
    key(Qt::Key_Space);
    ASSERT_TRUE(reaches("OnBoarding3"));
    EXPECT_EQ(topParameters().value("marketingSource").toString(), "Facebook");
    shot("on_boarding3_keyboard");

    // Escape leaves step 3 for step 2, which kept its choice.
    key(Qt::Key_Escape);
    ASSERT_TRUE(reaches("OnBoarding2"));
    EXPECT_TRUE(chosen(1));
    for (int i = 0; i < 12 && focusedName() != "onboardingContinue"; ++i) key(Qt::Key_Tab);
    key(Qt::Key_Return);
    ASSERT_TRUE(reaches("OnBoarding3"));

    key(Qt::Key_Tab);
    key(Qt::Key_Enter);
    EXPECT_TRUE(chosen(0));
    for (int i = 0; i < 6 && focusedName() != "onboardingContinue"; ++i) key(Qt::Key_Tab);
    key(Qt::Key_Return);
    ASSERT_TRUE(reaches("OnBoarding4"));
    EXPECT_EQ(topParameters().value("userJob").toString(), "Student");

    // The first step cannot be left backwards.
    router->goNamed("OnBoarding1");
    ASSERT_TRUE(reaches("OnBoarding1"));
    router->pushNamed("OnBoarding1");
    ASSERT_TRUE(reaches("OnBoarding1"));
    key(Qt::Key_Escape);
    EXPECT_EQ(router->stack().size(), 3);
}

TEST_F(OnboardingQuestionsTest, AfterAnAppleSignUpStep2HasNoWayBack) {
    router->goNamed("OnBoarding1");
    ASSERT_TRUE(reaches("OnBoarding1"));
    router->pushNamed("OnBoarding2", {{"profileName", ""}, {"showBack", "false"}});
    ASSERT_TRUE(reaches("OnBoarding2"));
    EXPECT_FALSE(ui->findShown("backButton"));
    key(Qt::Key_Escape);
    EXPECT_EQ(topRoute(), "OnBoarding2");
    tap("choiceCard_0");
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoarding3"));
    const QVariantMap p = topParameters();
    EXPECT_EQ(p.value("marketingSource").toString(), "App Store");
    EXPECT_TRUE(p.contains("profileName"));
    EXPECT_TRUE(p.value("profileName").toString().isEmpty());
}

TEST_F(OnboardingQuestionsTest, TheCutBackStepWritesOnlyOnlineAndStaysOnAFailure) {
    LocalizationsScope::instance().setAppLanguage("ja");
    router->goNamed("OnBoarding6", {{"profileName", "Ann"}, {"userJob", "Student"}});
    ASSERT_TRUE(reaches("OnBoarding6"));
    tap("choiceCard_0");
    shot("on_boarding6");

    // A backend failure: its notice, the page stays with its choice.
    injectFault({{"path", "/rest/v1/profile"}, {"status", 400}, {"times", 1}});
    tap("onboardingContinue");
    EXPECT_TRUE(waitUntil([&] { return toast() == OnboardingStrings::answersNotSaved(); })) << toast().toStdString();
    EXPECT_EQ(topRoute(), "OnBoarding6");
    EXPECT_TRUE(chosen(0));
    dismissToast();

    // Offline: the offline text, nothing written, the answer kept.
    switchInterfaces(false);
    tap("onboardingContinue");
    EXPECT_TRUE(waitUntil([&] { return toast() == FFLocalizations::of().getText("er4f237b"); }));
    EXPECT_EQ(topRoute(), "OnBoarding6");
    EXPECT_TRUE(profileRow().value("reduce_spending").isNull());
    dismissToast();
    switchInterfaces(true);

    // Online the same Continue writes: the label of the language shown, absent answers as null.
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoardingMotivational1"));
    const QJsonObject profile = profileRow();
    EXPECT_EQ(profile.value("reduce_spending").toString(), "コーヒー");
    EXPECT_EQ(profile.value("name").toString(), "Ann");
    EXPECT_EQ(profile.value("user_job").toString(), "Student");
    EXPECT_TRUE(profile.value("marketing_source").isNull());
    EXPECT_TRUE(profile.value("financial_goal").isNull());
}

TEST_F(OnboardingQuestionsTest, NothingRightNowStoresOneSpace) {
    router->goNamed("OnBoarding6");
    ASSERT_TRUE(reaches("OnBoarding6"));
    tap("choiceCard_5");
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoardingMotivational1"));
    EXPECT_EQ(profileRow().value("reduce_spending").toString(), " ");
}

}  // namespace

namespace {

TEST_F(OnboardingQuestionsTest, EveryPageInJapaneseLightAndDark) {
    LocalizationsScope::instance().setAppLanguage("ja");
    OnboardingRun::instance().entered();
    const struct {
        const char* route;
        const char* shotName;
        bool choose;
    } pages[] = {{"OnBoarding1", "on_boarding1", false},
                 {"OnBoarding2", "on_boarding2", true},
                 {"OnBoarding3", "on_boarding3", true},
                 {"OnBoarding4", "on_boarding4", true},
                 {"OnBoarding5", "on_boarding5", true},
                 {"OnBoardingMotivational1", "on_boarding_motivational1", false}};
    for (const auto& page : pages) {
        router->goNamed(page.route);
        ASSERT_TRUE(reaches(page.route));
        if (page.choose) tap("choiceCard_0");
        // The chart's labels have faded in 1950 ms after its first frame.
        if (!page.choose) ui->settle(1200);
        shot(page.shotName);
        // The same page in the dark: its cards, bubble and bar follow the theme.
        KivoTheme::instance().setMode(KivoTheme::Dark);
        shot(QString::fromLatin1(page.shotName) + QStringLiteral("_dark"));
        KivoTheme::instance().setMode(KivoTheme::System);
    }
}

}  // namespace
