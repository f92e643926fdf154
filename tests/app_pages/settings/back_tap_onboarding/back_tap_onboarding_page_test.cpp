#include <QQuickItem>
#include <gtest/gtest.h>

#include "settings_pages_fixture.h"

// The Back Tap page in the app's window: its four steps, the one button that opens the
// shortcuts app (or says that nothing here does), the keyboard and the ways out.
namespace {

class BackTapOnboardingPageTest : public SettingsPagesTest {
protected:
    // Reached by its address, over the tab bar, as nothing opens it by name.
    void openByAddress() {
        showRoute(QStringLiteral("Settings"));
        router->pushNamed(QStringLiteral("BackTapOnboarding"));
        ASSERT_TRUE(reaches("BackTapOnboarding"));
        ASSERT_NE(shown("backTapOnboardingPage"), nullptr);
    }
    QQuickItem* step(int number) const { return shown(QStringLiteral("backTapStep_%1").arg(number)); }
    QQuickItem* below(QQuickItem* item, const QString& name) const {
        if (!item || !item->isVisible()) return nullptr;
        if (item->objectName() == name) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = below(child, name)) return found;
        return nullptr;
    }
};

}  // namespace

// Steps 1 to 4 in order, each with its number; only the first holds "Open Shortcuts
// app". The button opens "shortcuts://" and the page stays; when nothing opens it the
// app message says so. Space on the focused button presses it.
TEST_F(BackTapOnboardingPageTest, TheStepsAndTheShortcutsButton) {
    openByAddress();
    qreal previousY = -1;
    for (int number = 1; number <= 4; ++number) {
        SCOPED_TRACE(number);
        QQuickItem* card = step(number);
        ASSERT_NE(card, nullptr);
        QQuickItem* shownNumber = below(card, "backTapStepNumber");
        ASSERT_NE(shownNumber, nullptr);
        EXPECT_EQ(shownNumber->property("text").toString(), QString::number(number));
        EXPECT_EQ(below(card, "openShortcutsButton") != nullptr, number == 1);
        const qreal y = card->mapToScene(QPointF(0, 0)).y();
        EXPECT_GT(y, previousY);
        previousY = y;
    }
    EXPECT_TRUE(textOf("backTapNote").contains(QStringLiteral("\"Hey Siri, Dovra add expense\"")));
    screenshot(QStringLiteral("settings"), QStringLiteral("back_tap_en"));

    tap("openShortcutsButton");
    EXPECT_EQ(opener.openedUrls(), QStringList{QStringLiteral("shortcuts://")});
    EXPECT_EQ(toast(), QString());
    EXPECT_EQ(topRoute(), QStringLiteral("BackTapOnboarding")) << "the page is still there";

    opener.setCanOpen(false);
    ASSERT_TRUE(tabTo("openShortcutsButton"));
    key(Qt::Key_Space);
    EXPECT_EQ(opener.openedUrls().size(), 2);
    EXPECT_EQ(toast(), QStringLiteral("Couldn't open the Shortcuts app on this device."));
    screenshot(QStringLiteral("settings"), QStringLiteral("back_tap_unopened_en"));

    LocalizationsScope::instance().setAppLanguage(QStringLiteral("fr"));
    AppPresenter::instance().dismissToast(AppPresenter::instance().toastId());
    page->settle(100);
    EXPECT_EQ(textOf("openShortcutsText"), QStringLiteral("Ouvrir l'app Raccourcis"));
    screenshot(QStringLiteral("settings"), QStringLiteral("back_tap_fr"));
    KivoTheme::instance().setMode(KivoTheme::Dark);
    screenshot(QStringLiteral("settings"), QStringLiteral("back_tap_fr_dark"));
}

// The back button, and Escape, leave the page for the one under it.
TEST_F(BackTapOnboardingPageTest, BackAndEscapeLeaveThePage) {
    openByAddress();
    tap("backButton");
    ASSERT_TRUE(reaches("Settings"));
    router->pushNamed(QStringLiteral("BackTapOnboarding"));
    ASSERT_TRUE(reaches("BackTapOnboarding"));
    key(Qt::Key_Escape);
    EXPECT_TRUE(reaches("Settings"));
    EXPECT_NE(shown("settingsPage"), nullptr);
}
