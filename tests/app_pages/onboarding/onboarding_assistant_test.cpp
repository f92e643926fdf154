#include "kivo/theme/kivo_theme.h"
#include "l10n/onboarding_strings.h"
#include "onboarding_fixture.h"

// The assistant's personality and reply language on the router's page stack against
// dovra-backend: what the personality step stores and shows, the one profile write of
// both settings, and a write that fails.
namespace {

class OnboardingAssistantTest : public OnboardingTest {
protected:
    QString heroName() { return item("heroName")->property("text").toString(); }
    // The personality step's page, opened afresh with the stored id.
    void openPersonalities(int storedId) {
        FFAppState::instance().setDovraMoodId(storedId);
        router->goNamed("OnBoardingDovraSettings1");
        ASSERT_TRUE(reaches("OnBoardingDovraSettings1"));
    }
    // The reply-language cards: ten languages, then "Other".
    static constexpr int kOther = 10;
};

// Opening stores the preset it shows, so the next step writes what was seen.
TEST_F(OnboardingAssistantTest, OpeningStoresThePresetItShows) {
    const struct {
        int stored;
        int shown;
        const char* name;
    } cases[] = {{4, 4, "Supportive Cheerleader"}, {5, 5, "Angry Mom"}, {7, 7, "Wise Mentor"},
                 {6, 4, "Supportive Cheerleader"}, {100, 4, "Supportive Cheerleader"}};
    for (const auto& c : cases) {
        openPersonalities(c.stored);
        EXPECT_EQ(FFAppState::instance().dovraMoodId(), c.shown) << c.stored;
        EXPECT_EQ(heroName(), c.name) << c.stored;
        EXPECT_TRUE(item("personalityChip_" + QString::number(c.shown))->property("chosen").toBool()) << c.stored;
        EXPECT_TRUE(continueEnabled()) << c.stored;
    }
}

TEST_F(OnboardingAssistantTest, WiseMentorAndAnOtherLanguageReachTheProfile) {
    openPersonalities(4);
    EXPECT_FALSE(ui->findShown("backButton"));
    shot("on_boarding_dovra_settings1");
    tap("personalityChip_7");
    EXPECT_EQ(FFAppState::instance().dovraMoodId(), 7);
    EXPECT_TRUE(waitUntil([&] { return heroName() == "Wise Mentor"; }));
    // The keyboard picks too: Tab reaches a chip, Space takes it.
    item("personalityChip_5")->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Space);
    EXPECT_EQ(FFAppState::instance().dovraMoodId(), 5);
    key(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "personalityChip_7");
    key(Qt::Key_Space);
    EXPECT_EQ(FFAppState::instance().dovraMoodId(), 7);
    // Not left backwards.
    router->pushNamed("OnBoardingDovraSettings1");
    ASSERT_TRUE(reaches("OnBoardingDovraSettings1"));
    key(Qt::Key_Escape);
    EXPECT_EQ(router->stack().size(), 3);
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoardingDovraSettings2"));

    // Nothing chosen: no way on. "Other" needs its text.
    EXPECT_FALSE(continueEnabled());
    // "Other" lies below the fold: Tab's focus brings it into view, Space takes it.
    item("choiceCard_" + QString::number(kOther))->forceActiveFocus(Qt::TabFocusReason);
    key(Qt::Key_Space);
    EXPECT_EQ(focusedName(), "otherFieldInput");
    tap("onboardingContinue");
    EXPECT_EQ(item("otherFieldError")->property("text").toString(), "Field should not be empty.");
    EXPECT_EQ(topRoute(), "OnBoardingDovraSettings2");
    typeInto("otherField", "Tagalog");
    shot("on_boarding_dovra_settings2_other");
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoardingAddText"));
    EXPECT_EQ(profileRow().value("dovra_personality_id").toInt(), 7);
    EXPECT_EQ(profileRow().value("dovra_language").toString(), "Tagalog");
    EXPECT_EQ(router->stack().size(), 2) << "the assistant's steps are gone";
}

TEST_F(OnboardingAssistantTest, AListedLanguageIsStoredAsWrittenAndAFailedWriteKeepsTheChoice) {
    openPersonalities(5);
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoardingDovraSettings2"));
    // The list scrolls above Continue, never under it, and its last card comes clear of it.
    QQuickItem* other = item("choiceCard_" + QString::number(kOther));
    QQuickItem* button = item("onboardingContinue");
    QQuickItem* scroller = other;
    while (scroller && !scroller->inherits("QQuickFlickable")) scroller = scroller->parentItem();
    ASSERT_TRUE(scroller);
    const qreal buttonTop = button->mapToScene({0, 0}).y();
    EXPECT_LE(scroller->mapToScene({0, scroller->height()}).y(), buttonTop);
    scroller->setProperty("contentY", std::max(0.0, scroller->property("contentHeight").toReal() - scroller->height()));
    ui->settle(50);
    EXPECT_LE(other->mapToScene({0, other->height()}).y(), buttonTop);
    scroller->setProperty("contentY", 0);
    tap("choiceCard_5");

    injectFault({{"path", "/rest/v1/profile"}, {"method", "PATCH"}, {"status", 500}, {"times", 1}});
    tap("onboardingContinue");
    EXPECT_TRUE(waitUntil([&] { return toast() == OnboardingStrings::answersNotSaved(); })) << toast().toStdString();
    EXPECT_EQ(topRoute(), "OnBoardingDovraSettings2");
    EXPECT_TRUE(chosen(5));
    dismissToast();

    switchInterfaces(false);
    tap("onboardingContinue");
    EXPECT_TRUE(waitUntil([&] { return toast() == FFLocalizations::of().getText("er4f237b"); })) << toast().toStdString();
    EXPECT_EQ(topRoute(), "OnBoardingDovraSettings2");
    EXPECT_TRUE(profileRow().value("dovra_language").isNull());
    dismissToast();
    switchInterfaces(true);

    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoardingAddText"));
    EXPECT_EQ(profileRow().value("dovra_language").toString(), QString::fromUtf8("日本語 (にほんご)"));
    EXPECT_EQ(profileRow().value("dovra_personality_id").toInt(), 5);
}

// The five new pages in Vietnamese, the assistant's two in the dark theme.
TEST_F(OnboardingAssistantTest, TheNewPagesInVietnamese) {
    LocalizationsScope::instance().setAppLanguage("vi");
    for (const char* route : {"OnboardingCreateWallet1", "OnboardingCreateWallet2", "OnboardingCreateWallet3"}) {
        router->goNamed(route);
        ASSERT_TRUE(reaches(route));
        if (QString(route) == "OnboardingCreateWallet3") tap("expenseChip_0");
        shot(QString(route).toLower());
    }
    // The theme is the process's: put back however the test ends.
    struct DarkTheme {
        KivoTheme::ThemeMode before = KivoTheme::instance().mode();
        DarkTheme() { KivoTheme::instance().setMode(KivoTheme::ThemeMode::Dark); }
        ~DarkTheme() { KivoTheme::instance().setMode(before); }
    } dark;
    openPersonalities(7);
    shot("on_boarding_dovra_settings1_dark");
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoardingDovraSettings2"));
    tap("choiceCard_1");
    shot("on_boarding_dovra_settings2_dark");
}

}  // namespace
