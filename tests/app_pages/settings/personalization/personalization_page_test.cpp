/*
 * Drives the page through its rows' object names and checks the dialogs, focus and routes that
 * result. A table pairs each row with its label and its dialog, and one loop checks the layout
 * before a second opens and closes the dialogs. The helpers poll for a dialog to appear or vanish,
 * so a test has to close one dialog before it uses the next row.
 */
#include <QQuickItem>

#include "settings_page_fixture.h"

// The personalisation page on the router's page stack against dovra-backend: each row
// opens its own setting's dialog, by a tap or by the keyboard, and the page leaves by
// Escape.
namespace {

class PersonalizationPageTest : public SettingsPageTest {
protected:
    // The qualified call is required: this overload hides the base's openPage, so an unqualified
    // call with an argument would not compile.
    void openPage() { SettingsPageTest::openPage("Personalization"); }
    // The row's text as shown.
    QString rowText(const QString& row) {
        // A row without visible text gives an empty string, so the comparison fails instead of
        // first() being called on an empty list.
        const QStringList texts = QmlTestHelper::visibleTexts(item(row));
        return texts.isEmpty() ? QString() : texts.first();
    }
    bool dialogShown(const QString& name) {
        return waitUntil([&] { return ui->findShown(name) != nullptr; });
    }
    void closeDialog(const QString& name) {
        ui->settle(700);  // the card's entrance
        key(Qt::Key_Escape);
        EXPECT_TRUE(waitUntil([&] { return ui->findShown(name) == nullptr; })) << qPrintable(name);
        ui->settle(300);
    }
};

TEST_F(PersonalizationPageTest, EachRowOpensItsOwnDialogAndThePageStaysAsItWas) {
    openPage();
    struct Row {
        const char* name;
        const char* text;
        const char* dialog;
    };
    // Listed from top to bottom, since the position check below relies on this order.
    const Row rows[] = {{"rowPersonality", "Dovra personality", "dovraPersonalitySelection"},
                        {"rowReplyLanguage", "Dovra reply language", "dovraReplyLanguage"},
                        {"rowFinancialGoal", "Financial goals", "financialGoalEditor"},
                        {"rowTheme", "Color theme", "themeSelectionDialog"},
                        {"rowAmountFormat", "Amount format", "amountFormatDialog"},
                        {"rowMonthStart", "Set month start", "monthStartDialog"},
                        {"rowReminder", "Notification reminder", "setNotificationSheet"}};
    // Starts below zero so that a first row at y 0 still passes the strict comparison.
    qreal above = -1;
    for (const Row& row : rows) {
        QQuickItem* shown = item(row.name);
        EXPECT_EQ(rowText(row.name), row.text);
        const qreal y = shown->mapToScene(QPointF(0, 0)).y();
        EXPECT_GT(y, above) << row.name << " comes after the row before";
        above = y;
    }
    shot("personalization");
    for (const Row& row : rows) {
        tap(row.name);
        // Stops the test here because closeDialog sends Escape, which with no dialog open would
        // leave the page itself.
        ASSERT_TRUE(dialogShown(row.dialog)) << row.name;
        closeDialog(row.dialog);
        EXPECT_EQ(topRoute(), "Personalization") << "closing " << row.dialog << " leaves the page";
    }
    // Still one view after seven dialogs have opened and closed over the page.
    EXPECT_EQ(analyticsEvents("screen_view").count("Personalization"), 1);
}

TEST_F(PersonalizationPageTest, TabReachesTheRowsSpaceOpensOneEscapeLeavesThePage) {
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("fr"));
    KivoTheme::instance().setMode(KivoTheme::Dark);
    openPage();
    EXPECT_EQ(rowText("rowMonthStart"), "Début du mois");
    // Stops at rowMonthStart, so Space opens that row's dialog; the single Tab after closing it
    // reaches rowReminder only if focus came back to rowMonthStart.
    const QStringList order{"rowPersonality", "rowReplyLanguage", "rowFinancialGoal", "rowTheme",
                            "rowAmountFormat", "rowMonthStart"};
    for (const QString& row : order) {
        key(Qt::Key_Tab);
        EXPECT_EQ(focusedName(), row);
    }
    shot("personalization_dark");
    key(Qt::Key_Space);
    ASSERT_TRUE(dialogShown("monthStartDialog"));
    closeDialog("monthStartDialog");
    key(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "rowReminder");
    key(Qt::Key_Return);
    ASSERT_TRUE(dialogShown("setNotificationSheet"));
    closeDialog("setNotificationSheet");

    key(Qt::Key_Escape);
    EXPECT_TRUE(reaches(under)) << "Escape leaves the page";
}

TEST_F(PersonalizationPageTest, BackLeavesThePageAndSignedOutItLeadsToWelcome) {
    openPage();
    tap("backButton");
    EXPECT_TRUE(reaches(under));

    notifier.update(SignInState::signedOut());
    ASSERT_TRUE(reaches("Welcome"));
    router->pushNamed("Personalization");
    EXPECT_TRUE(reaches("Welcome")) << "the page needs a signed-in user";
}

}  // namespace
