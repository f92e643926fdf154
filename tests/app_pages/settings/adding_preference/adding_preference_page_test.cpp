/*
 * Taps the preference switches and compares what they show with the text stored under one key and
 * with the record in the app state. A toggle changes the store and the record without a change
 * signal, while an open page keeps the values it read on opening. One test replaces the app state
 * and loads it again, to show that the stored text alone restores the record.
 */
#include <QJsonDocument>
#include <QQuickItem>

#include "app_pages/settings/adding_preference/adding_preference_widget_state.h"
#include "platform/preferences/preferences_store.h"
#include "settings_page_fixture.h"

// The chat-input preferences page on the router's page stack, over a fresh install's
// preferences store: what the switches show, what a toggle stores, the keyboard and
// leaving the page.
namespace {

// The order matters twice: the expected lists of switch values follow it by position, and it is
// the order in which Tab must reach the switches.
const QStringList kSwitches{"switchItemizeImage", "switchShowBudget", "switchDovraResponse", "switchShowStreak",
                            "switchSimpleMode"};

class AddingPreferencePageTest : public SettingsPageTest {
protected:
    void openPage() { SettingsPageTest::openPage("AddingPreference"); }
    QList<bool> shownSwitches() {
        QList<bool> on;
        for (const QString& name : kSwitches) on << item(name)->property("checked").toBool();
        return on;
    }
    // With nothing stored the text is empty and the result is an empty object.
    QJsonObject stored() {
        const QString text = PreferencesStore::instance().getString("ff_preference").value_or(QString());
        return QJsonDocument::fromJson(text.toUtf8()).object();
    }
};

TEST_F(AddingPreferencePageTest, AFreshInstallShowsTheDefaultsAndOneToggleStoresTheSetFields) {
    // With no stored record, the values shown next can only be the defaults.
    EXPECT_FALSE(PreferencesStore::instance().containsKey("ff_preference"));
    openPage();
    EXPECT_EQ(shownSwitches(), (QList<bool>{false, true, true, true, false}));
    shot("adding_preference");

    tap("switchItemizeImage");
    EXPECT_EQ(shownSwitches(), (QList<bool>{true, true, true, true, false}));
    // One tap stores the three fields that are on by default as well, and the values are the
    // strings "true", not JSON booleans. The simple mode has no entry until it is toggled.
    EXPECT_EQ(stored(), (QJsonObject{{"dovraResponse", "true"},
                                     {"itemizeImage", "true"},
                                     {"showBudget", "true"},
                                     {"showStreak", "true"}}))
        << "an unset field stays out of the stored text";
    EXPECT_TRUE(FFAppState::instance().preference().itemizeImage());

    // Toggled twice, a field ends where it started, now stored.
    tap("switchSimpleMode");
    tap("switchSimpleMode");
    EXPECT_EQ(stored().value("simpleTransactionMode"), "false");
    EXPECT_FALSE(FFAppState::instance().preference().simpleTransactionMode());

    // The next process reads the stored record.
    FFAppState::install(FFAppState::createFresh());
    // The new state has to load the store before its preference can show what was saved.
    runTask(FFAppState::instance().initializePersistedState());
    EXPECT_TRUE(FFAppState::instance().preference().itemizeImage());
    EXPECT_TRUE(FFAppState::instance().preference().dovraResponse());
}

TEST_F(AddingPreferencePageTest, AToggleReachesTheRecordWithoutTellingItsListeners) {
    openPage();
    int notified = 0;
    // Connected after the page has opened, so signals raised while opening are not counted.
    QObject::connect(&FFAppState::instance(), &FFAppState::changed, [&] { ++notified; });
    tap("switchDovraResponse");
    EXPECT_FALSE(FFAppState::instance().preference().dovraResponse());
    EXPECT_EQ(notified, 0) << "readers see it the next time they act";

    // The page shows its own copies, taken when it opened.
    FFAppState::instance().updatePreferenceStruct([](PreferenceStruct& p) { p.showStreak = false; });
    // Even after the record changes and the state is updated, the open page's switch stays on.
    FFAppState::instance().update();
    ui->settle(60);
    EXPECT_TRUE(item("switchShowStreak")->property("checked").toBool());
}

TEST_F(AddingPreferencePageTest, TabReachesEachSwitchSpaceTogglesItEscapeLeaves) {
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("fr"));
    KivoTheme::instance().setMode(KivoTheme::Dark);
    openPage();
    for (const QString& name : kSwitches) {
        key(Qt::Key_Tab);
        EXPECT_EQ(focusedName(), name);
    }
    // The loop leaves the focus on the last switch, so Space toggles the simple mode.
    key(Qt::Key_Space);
    EXPECT_TRUE(FFAppState::instance().preference().simpleTransactionMode());
    EXPECT_EQ(shownSwitches(), (QList<bool>{false, true, true, true, true}));
    shot("adding_preference_dark");
    key(Qt::Key_Escape);
    EXPECT_TRUE(reaches(under));
    // Leaving with Escape keeps the toggle, as it does not act as a cancel.
    EXPECT_EQ(stored().value("simpleTransactionMode"), "true");
}

}  // namespace
