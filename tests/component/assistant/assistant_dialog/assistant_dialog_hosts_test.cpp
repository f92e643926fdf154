/*
 * Opens the two assistant dialogs through their presenter inside a real QML page and works them
 * with mouse and keyboard, once per language. The presenter owns the path from request to closed
 * dialog, so the tests start its task, wait until the expected items are shown, act on them, and
 * then ask the presenter whether the dialog is gone. Both are opened in their start-up form, which
 * refuses to close while online. Connection state therefore decides how a test, and the cleanup
 * after it, can get rid of them.
 */
#include <QTest>

#include "assistant_dialog_fixture.h"
#include "component/assistant/assistant_dialog/assistant_dialog_presenter.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/util/async.h"
#include "popup_harness.h"
#include "screenshot_path.h"

namespace {

// The dialogs in the window as the home page opens them at start-up (a tap outside does
// not close them), in English and Spanish, with their screenshots.
class AssistantDialogHostsTest : public AssistantDialogTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        AssistantDialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Set before the page is loaded, so its texts are in the language under test from the
        // start.
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QString::fromLatin1(GetParam())));
        ASSERT_TRUE(harness.load()) << harness.page.errors().toStdString();
        ASSERT_TRUE(harness.make(QStringLiteral("component/assistant/assistant_dialog/AssistantDialogHosts.qml")));
    }
    void TearDown() override {
        goOffline();  // so a start-up dialog left open can close
        // The casts give both dialogs one element type, which the braced list needs. A dialog that
        // is not open stays null through the cast and is passed over.
        for (auto* d : {static_cast<AssistantDialogState*>(AssistantDialogPresenter::instance().personalitySelection()),
                        static_cast<AssistantDialogState*>(AssistantDialogPresenter::instance().replyLanguage())})
            if (d) d->dismiss();
        // Gives the page time to take the closed dialogs down before the base fixture is torn
        // down.
        harness.page.settle(50);
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
        AssistantDialogTest::TearDown();
    }
    // The language is part of the file name, so the runs do not overwrite each other:
    // "personality" becomes personality_en.png and personality_es.png.
    QString name(const QString& what) const {
        return testScreenshotPath(QStringLiteral("assistant_dialogs/%1_%2.png").arg(what, QString::fromLatin1(GetParam())));
    }
    void tapOutside() {
        QTest::mouseClick(harness.page.window(), Qt::LeftButton, {}, QPoint(8, 8));
        harness.page.settle(100);
    }
    QQuickItem* shown(const QString& objectName) { return harness.page.findShown(objectName); }

    PopupHarness harness;
};

}  // namespace

// The generator uses the language as the suffix, so a test name ends in /en or /es instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Languages, AssistantDialogHostsTest, ::testing::Values("en", "es"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(AssistantDialogHostsTest, PersonalityDialogWithALockedCardAndTheCustomPersonality) {
    // A streak of 8 lies between the two unlock points, 7 for card 6 and 30 for card 8, so one
    // card is open and the other locked in the same picture.
    updateProfile({{"highest_streak", 8}, {"custom_mood", "Pirate captain"}, {"custom_response_tone", "Salty and cheerful"}});
    // The task is started and not awaited, because it belongs to a dialog that the rest of the
    // test has yet to operate.
    startTask(AssistantDialogPresenter::instance().openPersonalitySelection(false), QStringLiteral("[test]"));
    ASSERT_TRUE(waitUntil([&] { return shown("personalityCard8") && shown("personalitySelectionConfirm"); }));
    harness.page.settle(900);
    // The lock item has to exist on both cards and differ in visibility alone; a card that left it
    // out would give a null pointer here.
    EXPECT_TRUE(shown("personalityCard8")->findChild<QQuickItem*>("personalityCardLock")->isVisible());
    EXPECT_FALSE(shown("personalityCard6")->findChild<QQuickItem*>("personalityCardLock")->isVisible());
    EXPECT_TRUE(harness.page.saveScreenshot(name("personality")));

    tapOutside();
    ASSERT_NE(AssistantDialogPresenter::instance().personalitySelection(), nullptr) << "a tap outside leaves it open";
    EXPECT_FALSE(shown("personalitySelectionClose"));

    harness.page.click(shown("personalityCard100"));
    ASSERT_TRUE(waitUntil([&] { return shown("customToneField") != nullptr; }));
    harness.page.settle(900);
    EXPECT_TRUE(harness.page.saveScreenshot(name("custom_personality")));

    // Typing into the tone field at 300 characters adds nothing.
    auto* custom = AssistantDialogPresenter::instance().personalitySelection()->customDialog();
    // The shown item is a wrapper; its "field" property holds the inner item that takes focus,
    // text and cursor.
    QQuickItem* tone = shown("customToneField")->property("field").value<QQuickItem*>();
    tone->forceActiveFocus();
    tone->setProperty("text", QString(300, QLatin1Char('x')));
    // With the cursor at the end of 300 characters, the typed y would be the 301st.
    tone->setProperty("cursorPosition", 300);
    harness.page.typeText(QStringLiteral("y"));
    harness.page.settle();
    EXPECT_EQ(tone->property("text").toString(), QString(300, QLatin1Char('x')));
    // The item and the state behind it are compared separately, since a refused character could
    // linger in one of them.
    EXPECT_EQ(custom->toneText(), QString(300, QLatin1Char('x')));

    // Unlike the start-up dialog, the custom one closes on a tap outside. It was not confirmed, so
    // the selection is still 4.
    tapOutside();
    ASSERT_TRUE(waitUntil([&] { return AssistantDialogPresenter::instance().personalitySelection()->customDialog() == nullptr; }));
    EXPECT_EQ(AssistantDialogPresenter::instance().personalitySelection()->selectedPersonalityId(), 4);

    goOffline();
    // The close control appearing shows that the page has noticed the lost connection. A tap sent
    // before that could still be ignored.
    ASSERT_TRUE(waitUntil([&] { return shown("personalitySelectionClose") != nullptr; }));
    tapOutside();
    EXPECT_TRUE(waitUntil([&] { return AssistantDialogPresenter::instance().personalitySelection() == nullptr; }))
        << "offline the start-up dialog can be closed";
}

TEST_P(AssistantDialogHostsTest, ReplyLanguageDialog) {
    // With no stored language the typed word must be the whole result; text already in the field
    // would end up mixed with it.
    updateProfile({{"dovra_language", QJsonValue::Null}});
    startTask(AssistantDialogPresenter::instance().openReplyLanguage(false), QStringLiteral("[test]"));
    ASSERT_TRUE(waitUntil([&] { return shown("replyLanguageConfirm") != nullptr; }));
    harness.page.settle(900);
    EXPECT_TRUE(harness.page.saveScreenshot(name("reply_language")));

    QQuickItem* field = shown("replyLanguageField")->property("field").value<QQuickItem*>();
    field->forceActiveFocus();
    harness.page.typeText(QStringLiteral("Swahili"));
    harness.page.click(shown("replyLanguageConfirm"));
    // The profile is read after the dialog has gone, as saving runs asynchronously after the
    // click.
    ASSERT_TRUE(waitUntil([&] { return AssistantDialogPresenter::instance().replyLanguage() == nullptr; }));
    EXPECT_EQ(profile().dovraLanguage(), QStringLiteral("Swahili"));
}
