/*
 * Drives each settings dialog with keys and clicks in a real window, then checks what was stored
 * in the preferences, the app state or the profile row. Each show function returns a task that
 * finishes when its dialog closes, so a test holds the task and waits for isReady() before it
 * reads the final result. The dialog's own state object is reached through the presenter's current
 * view. Some tests stop the backend and start it again to make a read or a save fail.
 */
#include <QJsonDocument>
#include <QTest>

#include "component/settings/amount_format/amount_format_widget_state.h"
#include "component/settings/dark_mode_selection/dark_mode_selection_widget_state.h"
#include "component/settings/month_start_date_set/month_start_date_set_widget_state.h"
#include "component/settings/profile_name_ask/profile_name_ask_widget_state.h"
#include "auth/welcome/root_choices.h"
#include "kivo/theme/kivo_theme.h"
#include "onboarding_fixture.h"
#include "platform/preferences/preferences_store.h"
#include "repositories/profile_repository.h"
#include "restartable_backend.h"

// The settings dialogs as the settings pages open them, in a window with the presenter,
// against dovra-backend: amount format, month start, the profile name and the theme.
namespace {

class SettingsDialogsTest : public RestartableBackend<OnboardingTest> {
protected:
    // A skip raised in the base SetUp only leaves that function, so it is checked here before the
    // app state is touched.
    void SetUp() override {
        RestartableBackend<OnboardingTest>::SetUp();
        if (IsSkipped()) return;
        runTask(FFAppState::instance().initializePersistedState());
    }
    // The root choices and the theme mode outlive a test. The theme test installs a callback that
    // refers to a local list of its own, so it has to be gone before another test can switch the
    // theme.
    void TearDown() override {
        RootChoices::install({});
        KivoTheme::instance().setMode(KivoTheme::Light);
        RestartableBackend<OnboardingTest>::TearDown();
    }
    // Waits for the update to finish, so a dialog opened next reads the new values.
    void storeProfile(const QJsonObject& values) {
        runTask(RepositoryRegistry::instance().profile().update(userId, values));
    }
    // Gives null when no view is open or when its state is of another type. The pointer belongs to
    // the dialog open now: after a dialog is opened again, ask for the state again.
    template <class State>
    State* dialogState() {
        ViewDialogRequest* view = AppPresenter::instance().currentView();
        return view ? qobject_cast<State*>(view->viewState()) : nullptr;
    }
    // Opens a dialog; its task ends when it closes.
    QCoro::Task<void> open(QCoro::Task<void> dialog, const QString& shownItem) {
        // The dialog is already running, since the caller started it to make the argument. EXPECT
        // is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(waitUntil([&] { return ui->findShown(shownItem) != nullptr; })) << qPrintable(shownItem);
        ui->settle(700);  // the card's entrance
        return dialog;
    }
    // The preference is JSON text. With nothing stored the text is empty and the result is an
    // empty object, so a lookup finds no field rather than failing.
    QJsonObject storedAmountFormat() {
        return QJsonDocument::fromJson(
                   PreferencesStore::instance().getString(QStringLiteral("ff_amountFormat")).value_or(QString()).toUtf8())
            .object();
    }
    QString shownText(const QString& name) { return item(name)->property("text").toString(); }
    QString shotFolder() const override { return QStringLiteral("settings"); }
};

TEST_F(SettingsDialogsTest, AmountFormatPreviewFollowsEachSwitchAndStoresItAtOnce) {
    // A currency with a code but no symbol, set before the dialog opens, to see which symbol the
    // preview falls back to.
    CurrencyDataStruct noSymbol;
    noSymbol.code = QStringLiteral("USD");
    noSymbol.symbol = QString();
    FFAppState::instance().setCurrency(noSymbol);
    QCoro::Task<void> dialog = open(showAmountFormatDialog(), "amountPreview");
    auto* format = dialogState<AmountFormatWidgetState>();
    ASSERT_TRUE(format);
    EXPECT_EQ(shownText("amountPreview"), "$1,234,567.89") << "an empty symbol shows $";
    EXPECT_EQ(format->placementHint(), "Show currency after the amount (e.g: 100$).");
    shot("amount_format");

    struct Case {
        const char* switchName;
        const char* preview;
        const char* storedField;
    };
    // The switches add up, so the order of the cases matters: the short form is still on when the
    // currency moves behind the amount, which gives "1.23M$" and not "1,234,567.89$".
    for (const Case& c : {Case{"shortFormSwitch", "$1.23M", "shortForm"},
                          Case{"currencyAfterSwitch", "1.23M$", "currencyAfter"}}) {
        ui->click(item(c.switchName));
        ui->settle(60);
        EXPECT_EQ(shownText("amountPreview"), c.preview) << c.switchName;
        // The stored map holds each set field as text.
        EXPECT_EQ(storedAmountFormat().value(c.storedField).toString(), "true") << c.switchName;
    }
    EXPECT_FALSE(storedAmountFormat().contains("dotSeparator")) << "an unused switch stays unstored";
    // Turned off again, so that of the two switches used only the currency's place is still on
    // when the settings are read back below.
    ui->click(item("shortFormSwitch"));
    ui->settle(60);
    EXPECT_EQ(shownText("amountPreview"), "1,234,567.89$");

    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return dialog.isReady(); }));
    // A new process reads what the switches stored.
    FFAppState::install(FFAppState::createFresh());
    // The fresh state has to load the preferences before the checks, otherwise they would say
    // nothing about what was stored.
    runTask(FFAppState::instance().initializePersistedState());
    EXPECT_TRUE(FFAppState::instance().amountFormat().currencyAfter());
    EXPECT_FALSE(FFAppState::instance().amountFormat().shortForm());
}

// The dot grouping's preview puts a comma before the decimals.
TEST_F(SettingsDialogsTest, AmountFormatPreviewWithDotGroupingHasADecimalComma) {
    // Only the end of the preview is compared, so the check does not depend on the currency symbol
    // in front of it.
    QCoro::Task<void> dialog = open(showAmountFormatDialog(), "amountPreview");
    ui->click(item("dotSeparatorSwitch"));
    ui->settle(60);
    EXPECT_TRUE(shownText("amountPreview").endsWith(QStringLiteral("1.234.567,89"))) << shownText("amountPreview").toStdString();
    shot("amount_format_dot");
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return dialog.isReady(); }));
}

// A stored day of 31 is beyond the wheel, which ends at 28, so the dialog opens on 28. The wheel
// counts from 0: day 28 is index 27.
TEST_F(SettingsDialogsTest, MonthStartOpensOnTheStoredDayClampedAndConfirmWritesOnce) {
    storeProfile({{"month_start", 31}});
    QCoro::Task<void> dialog = open(showMonthStartDialog(), "monthStartWheel");
    auto* monthStart = dialogState<MonthStartDateSetWidgetState>();
    ASSERT_TRUE(monthStart);
    EXPECT_EQ(monthStart->chosenDay(), 28);
    EXPECT_EQ(item("monthStartWheel")->property("count").toInt(), 28);
    EXPECT_EQ(item("monthStartWheel")->property("currentIndex").toInt(), 27);
    shot("month_start");

    // One step up goes one day back, from 28 to 27, so the day saved differs from the one the
    // dialog opened on.
    key(Qt::Key_Up);
    EXPECT_EQ(monthStart->chosenDay(), 27);
    // Two taps at once write once.
    QCoro::Task<void> first = monthStart->_save();
    QCoro::Task<void> second = monthStart->_save();
    ASSERT_TRUE(waitUntil([&] { return dialog.isReady(); }));
    EXPECT_EQ(profileRow().value("month_start").toInt(), 27);
}

TEST_F(SettingsDialogsTest, MonthStartUnreadKeepsConfirmOffAndAFailedSaveLetsTheUserTryAgain) {
    storeProfile({{"month_start", 15}});
    // Stopped before the dialog opens, so its first read of the profile fails. The dialog is
    // started without open() because the item to wait for is the error, and that may take up to 15
    // seconds.
    stopBackend();
    QCoro::Task<void> dialog = showMonthStartDialog();
    ASSERT_TRUE(waitUntil([&] { return ui->findShown("monthStartError") != nullptr; }, 15000));
    auto* monthStart = dialogState<MonthStartDateSetWidgetState>();
    ASSERT_TRUE(monthStart);
    EXPECT_FALSE(monthStart->canConfirm()) << "day 1 must not overwrite the stored 15";
    EXPECT_FALSE(item("monthStartConfirm")->property("enabledAction").toBool());
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return dialog.isReady(); }));

    ASSERT_TRUE(startBackendAgain());
    dialog = open(showMonthStartDialog(), "monthStartWheel");
    // The dialog opened again has a state of its own; the pointer from the closed one must not be
    // used any more.
    monthStart = dialogState<MonthStartDateSetWidgetState>();
    ASSERT_TRUE(monthStart);
    EXPECT_EQ(monthStart->chosenDay(), 15);
    // Moves from 15 to 16 while the backend still runs; it is stopped afterwards, so that the save
    // fails and not the read.
    key(Qt::Key_Down);
    stopBackend();
    tap("monthStartConfirm");
    ASSERT_TRUE(waitUntil([&] { return !monthStart->errorText().isEmpty(); }, 15000));
    EXPECT_TRUE(monthStart->canConfirm()) << "a failed save may be tried again";
    EXPECT_FALSE(dialog.isReady());
    ASSERT_TRUE(startBackendAgain());
    // Saves again without touching the wheel. The 16 found in the profile shows that the chosen
    // day outlived the failed save.
    runTask(monthStart->_save());
    ASSERT_TRUE(waitUntil([&] { return dialog.isReady(); }));
    EXPECT_EQ(profileRow().value("month_start").toInt(), 16);
}

TEST_F(SettingsDialogsTest, NameDialogRefusesBlanksSavesTrimmedAndMustBeAnsweredWhenAsked) {
    // The argument tells whether the dialog may be dismissed: with false it has to be answered,
    // with true Escape closes it.
    QCoro::Task<void> dialog = open(showProfileNameDialog(false), "profileNameFieldInput");
    shot("profile_name");
    // Neither Escape nor a tap beside the card closes it.
    key(Qt::Key_Escape);
    QTest::mouseClick(ui->window(), Qt::LeftButton, {}, QPoint(8, 8));
    ui->settle(200);
    EXPECT_FALSE(dialog.isReady());

    // Three blanks count as empty: the error shows, and the name in the profile row is still null.
    typeInto("profileNameField", "   ");
    key(Qt::Key_Return);
    EXPECT_EQ(shownText("profileNameFieldError"), "Field should not be empty.");
    EXPECT_TRUE(profileRow().value("name").isNull());

    // Empties the field first, so that the text sent is exactly " Ana ". The stored name must have
    // lost the blank on each side.
    item("profileNameFieldInput")->setProperty("text", QString());
    typeInto("profileNameField", " Ana ");
    key(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return dialog.isReady(); }));
    EXPECT_EQ(profileRow().value("name").toString(), "Ana");
    EXPECT_EQ(runTask(RepositoryRegistry::instance().profile().queryCurrent(userId))->name(), "Ana")
        << "the local copy too";

    // Opened again, the name is ready to edit; Escape closes a dialog that may be dismissed.
    dialog = open(showProfileNameDialog(true), "profileNameFieldInput");
    EXPECT_EQ(item("profileNameFieldInput")->property("text").toString(), "Ana");
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return dialog.isReady(); }));
}

TEST_F(SettingsDialogsTest, ThemeChoiceSwitchesTheAppStoresBothRecordsAndCloses) {
    QList<KivoTheme::ThemeMode> applied;
    // Stands in for the app's own handler: it notes each mode it is given and applies it, so the
    // test can tell both how often and with what it was called.
    RootChoices::install({.setLanguage = {}, .setThemeMode = [&](KivoTheme::ThemeMode mode) {
                              applied << mode;
                              KivoTheme::instance().setMode(mode);
                          }});
    QCoro::Task<void> dialog = open(showThemeSelectionDialog(), "themeLight");
    // The stored numbers are 1 for system, 2 for light and 3 for dark, as the checks in this test
    // show.
    EXPECT_EQ(dialogState<DarkModeSelectionWidgetState>()->colorTheme(), 2) << "light on a fresh install";
    shot("theme_selection");
    tap("themeDark");
    ASSERT_TRUE(waitUntil([&] { return dialog.isReady(); }));
    // Comparing the whole list also proves that one tap applied the theme once.
    EXPECT_EQ(applied, QList<KivoTheme::ThemeMode>{KivoTheme::Dark});
    EXPECT_EQ(FFAppState::instance().colorTheme(), 3);
    EXPECT_EQ(PreferencesStore::instance().getInt(QStringLiteral("ff_colorTheme")), 3);

    dialog = open(showThemeSelectionDialog(), "themeSystem");
    shot("theme_selection_dark");
    // The second choice is made by keyboard alone: two steps up end on the system theme and Return
    // takes it, which also closes the dialog.
    key(Qt::Key_Up);
    key(Qt::Key_Up);
    key(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return dialog.isReady(); }));
    EXPECT_EQ(applied.last(), KivoTheme::System);
    EXPECT_EQ(FFAppState::instance().colorTheme(), 1);
}

}  // namespace
