/*
 * Types, taps and picks pictures on the tutorial page as a user would, then reads the chat_history
 * and input tables back from the backend to see what was written. Most steps go through
 * settleUntil(), which polls for the expected state while answering the sheets and dialogs that
 * come up on the way. Replies come from the backend's own parser unless scriptParse() has set one
 * up beforehand. Pauses, media picker, theme and language are process-wide, so the fixture sets or
 * resets them around each test.
 */
#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QUrlQuery>

#include "analytics_watch.h"
#include "app_pages/onboarding/onboarding_add_chat_mode/onboarding_add_chat_mode_widget_state.h"
#include "component/category/uncategorised_category_selection/uncategorised_sheet_presenter.h"
#include "fake_audio_recorder.h"
#include "kivo/theme/kivo_theme.h"
#include "l10n/chat_strings.h"
#include "l10n/onboarding_chat_strings.h"
#include "l10n/onboarding_entry_strings.h"
#include "onboarding_fixture.h"
#include "platform/build_settings/build_settings.h"
#include "platform/media_picker/media_picker.h"

// The chat tutorial on the router's page stack against dovra-backend with the local
// database synced: the greeting, the typed, voice and picture steps with the rows each
// writes, the skips, the replies that change nothing, the streak of the first entry,
// the card's edit form and the picture viewer, and where Continue leads.
namespace {

using Position = OnboardingTutorial::Position;

// A Position pairs the input mode with the number of steps completed: {"text", 0} after the
// greeting, {"text", 1} after the first entry, {"voice", 2} after the second message and {"image",
// 3} after a voice note. A skip changes the mode but not the number.
class OnboardingChatTutorialTest : public OnboardingTest {
protected:
    void SetUp() override {
        OnboardingTest::SetUp();
        if (IsSkipped()) return;
        uncategorised = newCategory(wallet, "Uncategorised", "Expense");
        newCategory(wallet, "Transport", "Expense");
        // The id is kept because the typed "shopping 200" has to be filed under this category.
        shopping = newCategory(wallet, "Shopping", "Expense");
        CurrencyDataStruct usd;
        usd.code = QStringLiteral("USD");
        usd.symbol = QStringLiteral("$");
        FFAppState::instance().setCurrency(usd);
        // The assistant's pauses, shortened.
        OnboardingChatTimings fast;
        fast.greetingLeadMs = 10;
        fast.messagePauseMs = 10;
        fast.scriptLeadMs = 10;
        fast.secondStepLeadMs = 10;
        fast.voice.recordingTickMs = 200;  // the screenshot of a recording stays well within a minute
        // Set before a test opens the page, since these are the timings for pages created from now
        // on. TearDown assigns the defaults back.
        OnboardingChatTimings::forNewPages() = fast;
        // This picker asks through AppPresenter's source sheet and file pick, which pickPicture()
        // can answer without a real dialog.
        MediaPicker::install(std::make_unique<FileDialogMediaPicker>());
    }
    void TearDown() override {
        MediaPicker::install(nullptr);
        OnboardingChatTimings::forNewPages() = OnboardingChatTimings();
        KivoTheme::instance().setMode(KivoTheme::Light);
        LocalizationsScope::instance().setAppLanguage("en");
        OnboardingTest::TearDown();
    }
    QString shotFolder() const override { return QStringLiteral("onboarding_chat"); }

    // A screenshot once the controls' entrance (up to 1.8 s) has ended.
    void settledShot(const QString& name) {
        ui->settle(1000);
        shot(name);
    }
    // Call it only while the tutorial page is open, since the page's item is used without a check.
    // It reads the state afresh each time, so a page opened later in the same test is found too.
    OnboardingAddChatModeWidgetState* tutorial() {
        return item("onboardingAddChatModePage")->property("pageState").value<OnboardingAddChatModeWidgetState*>();
    }
    // Opens the tutorial and waits for its greeting to be written.
    void openTutorial(const AppRouter::Query& query = {}) {
        router->goNamed("OnboardingAddChatMode", query);
        ASSERT_TRUE(reaches("OnboardingAddChatMode"));
        ASSERT_TRUE(waitUntil([&] { return tutorial()->startDone(); }, 15000));
        ui->settle(100);
    }
    // Waits for the condition, keeping Uncategorised for every sheet and dismissing
    // every dialog; the dialogs' texts, in order.
    QStringList settleUntil(const std::function<bool()>& done, int dialogsExpected = 0, int ms = 20000) {
        QStringList dialogs;
        const bool reached = waitUntil(
            [&] {
                // Sheets and dialogs are answered on every poll, before the condition is looked
                // at, because the condition may depend on the answer.
                if (auto* sheet = UncategorisedSheetPresenter::instance().current()) sheet->keepUncategorised();
                if (DialogRequest* dialog = AppPresenter::instance().currentDialog()) {
                    dialogs << dialog->message();
                    dialog->dismiss();
                }
                // The dialogs are counted before done() is asked. After a failed call the position
                // is the same as before it, so only the expected dialog tells that the reply has
                // been dealt with.
                return dialogs.size() >= dialogsExpected && done();
            },
            ms);
        EXPECT_TRUE(reached);
        ui->settle(50);
        return dialogs;
    }
    // Tests combine this with a position or an input mode. Either could already match while the
    // assistant is still writing, and rows read then would be incomplete.
    bool idle() {
        auto* t = tutorial();
        return !t->isSending() && !t->isAssistantTyping() && !t->isAnalysingImage() && t->voice()->stage() == ChatVoiceRecordingState::VoiceStage::None;
    }
    // Sends with the Return key and gives back the texts of the dialogs dismissed on the way. For
    // a reply that must change nothing, pass the current position as the one to wait for.
    QStringList sendText(const QString& text, const Position& until, int dialogsExpected = 0) {
        typeInto("onboardingChatField", text);
        key(Qt::Key_Return);
        return settleUntil([&] { return tutorial()->position() == until && idle(); }, dialogsExpected);
    }
    // The displayed rows that carry a transaction card.
    int cardRows() {
        int n = 0;
        for (const ChatHistoryWithInputViewRow& row : tutorial()->chatRows()) n += row.transactionId().has_value();
        return n;
    }
    // The three typed steps: "dinner 20", then two entries, landing on the voice step.
    void typeBothTextSteps() {
        sendText("dinner 20", {"text", 1});
        // This message makes two entries but counts as one step, so the tutorial stands at step 2
        // with three entries saved.
        sendText("coffee 6, shopping 200 yesterday", {"voice", 2});
    }
    void skipVoice() {
        tap("onboardingSkipVoice");
        // Waits for the mode and not a full position, because a skip leaves the step number at 2.
        settleUntil([&] { return tutorial()->inputMode() == u"image" && idle(); });
    }

    qint64 uncategorised = 0, shopping = 0;
    // Ordering by id puts the rows in the order they were written. The tests rely on this when
    // they read rows by index or take the last one.
    QJsonArray chatRows() { return backendRows("chat_history?order=id&wallet_id=eq." + QString::number(wallet)); }
    QJsonArray inputs() { return backendRows("input?order=id&wallet_id=eq." + QString::number(wallet)); }
    void admin(const QString& path, const QJsonObject& body) {
        // The division accepts any 2xx status.
        ASSERT_EQ(http->admin("POST", path, body, kAdminToken).status / 100, 2) << qPrintable(path);
    }
    // The parser answers the next request with this status and body.
    void scriptParse(int status, const QJsonObject& body) {
        // Has to be called before the message is sent. It holds for one request, so a test that
        // sends several scripted messages calls it again before each.
        injectFault({{"path", "/functions/v1/add-transaction-current-v2"}, {"status", status}, {"times", 1}, {"body", body}});
    }
    // A plain 16 by 16 PNG made in memory. The receipt test registers these bytes with the backend
    // and then picks the same bytes as a file, which ties the picture to its receipt lines.
    static QByteArray receiptPicture() {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG", 80);
        return bytes;
    }
    // Taps the camera and picks the picture from the gallery.
    void pickPicture(const QByteArray& bytes) {
        const QString path = QDir(root()).filePath("receipt.png");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closed before the pick, so that the whole picture is on disk when the app reads it.
        file.close();
        tap("onboardingChatCamera");
        AppPresenter& presenter = AppPresenter::instance();
        // The source sheet and the file pick open one after the other, and each is waited for
        // before it is answered. Answer 0 is the gallery.
        ASSERT_TRUE(waitUntil([&] { return presenter.sourceSheetOpen(); }));
        presenter.finishSourceSheet(0);
        ASSERT_TRUE(waitUntil([&] { return presenter.filePickOpen(); }));
        presenter.finishFilePick(QUrl::fromLocalFile(path));
    }
};

TEST_F(OnboardingChatTutorialTest, TypedEntriesAVoiceNoteAndASkipLeadToTheWalletInvite) {
    // The fake microphone and the analytics watch are in place before the page opens, so the whole
    // run is covered and the counts below belong to this test.
    FakeMicrophoneScope microphone;
    AnalyticsWatch analytics;
    openTutorial();
    const QJsonArray greeting = chatRows();
    ASSERT_EQ(greeting.size(), 2);
    EXPECT_EQ(greeting.at(0).toObject()["message"].toString(), OnboardingChatStrings::greetingHello());
    EXPECT_EQ(greeting.at(1).toObject()["message"].toString(), OnboardingChatStrings::greetingTryFirst());
    EXPECT_EQ(greeting.at(1).toObject()["role"].toString(), "assistant");
    EXPECT_EQ(item("onboardingChatFieldInput")->property("placeholderText").toString(), "dinner 20");
    settledShot("text_step");

    sendText("dinner 20", {"text", 1});
    QJsonArray saved = inputs();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.at(0).toObject()["item"].toString().toLower(), "dinner");
    EXPECT_EQ(saved.at(0).toObject()["amount"].toDouble(), 20);
    EXPECT_EQ(saved.at(0).toObject()["message_in"].toString(), "dinner 20");
    EXPECT_FALSE(saved.at(0).toObject()["is_audio"].toBool());
    EXPECT_EQ(item("onboardingChatFieldInput")->property("placeholderText").toString(), "coffee 6, shopping 200 yesterday");
    EXPECT_EQ(analytics.count("onboarding_chat_text_complete_1"), 1);

    // The number of rows so far is the base for the indexes below: the user's message is at
    // chatBefore, and the four rows that follow it end at chatBefore + 4.
    const int chatBefore = chatRows().size();
    sendText("coffee 6, shopping 200 yesterday", {"voice", 2});
    saved = inputs();
    ASSERT_EQ(saved.size(), 3);
    const QString yesterday = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
    // "yesterday" stands at the end of the message but applies to both of its entries, at 1 and 2;
    // entry 0 is the dinner. Only the date part is compared.
    for (int i : {1, 2}) EXPECT_TRUE(saved.at(i).toObject()["date"].toString().startsWith(yesterday)) << saved.at(i).toObject()["date"].toString().toStdString();
    EXPECT_EQ(saved.at(1).toObject()["message_in"].toString(), "coffee 6, shopping 200 yesterday");
    // The typed text is kept on the first entry of a message only; the second has null there.
    EXPECT_TRUE(saved.at(2).toObject()["message_in"].isNull());
    const QJsonArray chat = chatRows();
    // The user's row, the placeholder linked to the first entry, a link row to the
    // second, and the two scripted messages.
    ASSERT_EQ(chat.size(), chatBefore + 5);
    EXPECT_EQ(chat.at(chatBefore).toObject()["role"].toString(), "user");
    EXPECT_EQ(chat.at(chatBefore + 1).toObject()["transaction_id"].toInteger(), saved.at(1).toObject()["id"].toInteger());
    EXPECT_FALSE(chat.at(chatBefore + 1).toObject()["message"].toString().isEmpty());
    EXPECT_EQ(chat.at(chatBefore + 2).toObject()["transaction_id"].toInteger(), saved.at(2).toObject()["id"].toInteger());
    EXPECT_TRUE(chat.at(chatBefore + 2).toObject()["is_transaction"].toBool());
    EXPECT_EQ(chat.at(chatBefore + 4).toObject()["message"].toString(), OnboardingChatStrings::tryVoice());
    EXPECT_EQ(analytics.count("onboarding_chat_text_complete_2"), 1);
    // Given the wallet's categories as bare lines, each entry finds its own, never 0.
    for (int i : {0, 1}) EXPECT_EQ(saved.at(i).toObject()["category_id"].toInteger(), food) << i;
    EXPECT_EQ(saved.at(2).toObject()["category_id"].toInteger(), shopping);
    settledShot("voice_step_with_cards");

    // Without the microphone the tutorial's own notice, and nothing records.
    microphone.mic->permission = false;
    tap("onboardingChatMic");
    EXPECT_EQ(AppPresenter::instance().toastMessage(), ChatMediaStrings::recordPermissionMissing());
    EXPECT_EQ(tutorial()->voice()->stage(), ChatVoiceRecordingState::VoiceStage::None);
    EXPECT_FALSE(microphone.mic->recording);
    microphone.mic->permission = true;
    // The notice is dismissed by its id and given time to go, so it does not cover the recording's
    // screenshot.
    AppPresenter::instance().dismissToast(AppPresenter::instance().toastId());
    ui->settle(300);

    // The recorder will deliver these bytes, and the backend is told to hear "taxi 12" in them.
    // Both have to be set before the note is sent, and the bytes have to be the same.
    microphone.mic->bytes = QByteArrayLiteral("fake m4a: taxi 12");
    admin("/admin/v1/voice-clips", {{"audio_base64", QString::fromLatin1(microphone.mic->bytes.toBase64())}, {"text", "taxi 12"}});
    tap("onboardingChatMic");
    ASSERT_TRUE(waitUntil([&] { return tutorial()->voice()->recordingSeconds() >= 2; }));
    EXPECT_TRUE(microphone.mic->recording);
    settledShot("voice_recording");
    tap("onboardingVoiceSend");
    settleUntil([&] { return tutorial()->position() == Position{"image", 3} && idle(); });
    saved = inputs();
    ASSERT_EQ(saved.size(), 4);
    EXPECT_EQ(saved.at(3).toObject()["item"].toString().toLower(), "taxi");
    EXPECT_EQ(saved.at(3).toObject()["amount"].toDouble(), 12);
    EXPECT_TRUE(saved.at(3).toObject()["is_audio"].toBool());
    EXPECT_EQ(analytics.count("onboarding_chat_voice_complete"), 1);
    settledShot("image_step");

    tap("onboardingSkipImage");
    settleUntil([&] { return tutorial()->inputMode() == u"continue" && idle(); });
    EXPECT_EQ(tutorial()->tutorialStep(), 3) << "a skip logs nothing";
    EXPECT_EQ(chatRows().last().toObject()["message"].toString(), OnboardingChatStrings::keepGoing());
    EXPECT_EQ(analytics.count("onboarding_chat_image_skip"), 1);
    settledShot("continue_step");
    // Taken just before Continue: a pushed page would make the stack one deeper, a replaced one
    // leaves it equal.
    const qsizetype depth = router->stack().size();
    tap("onboardingChatContinue");
    EXPECT_TRUE(reaches("OnBoardingWalletInvite"));
    EXPECT_EQ(router->stack().size(), depth) << "the tutorial is replaced, not left below";
    EXPECT_EQ(router->top()->transitionType(), "rightToLeft");
    EXPECT_EQ(analytics.count("completed_chatmode"), 1);
}

TEST_F(OnboardingChatTutorialTest, AUserWhoJoinedAWalletGoesOnToTheReminder) {
    // The query alone makes the difference: with joinedWallet set, Continue passes over the wallet
    // invitation step.
    openTutorial({{"joinedWallet", "true"}});
    typeBothTextSteps();
    skipVoice();
    tap("onboardingSkipImage");
    settleUntil([&] { return tutorial()->inputMode() == u"continue" && idle(); });
    tap("onboardingChatContinue");
    EXPECT_TRUE(reaches("OnBoardingNotification"));
}

// The first entry counts as a logging day: a streak under way is kept, none becomes 1.
TEST_F(OnboardingChatTutorialTest, TheFirstEntryNeverLowersTheStreak) {
    const struct {
        int streak, highest, expectedStreak, expectedHighest;
    } cases[] = {{3, 5, 3, 5}, {0, 0, 1, 1}};
    for (const auto& c : cases) {
        ASSERT_EQ(http->patch("/rest/v1/profile?id=eq." + userId,
                              {{"streak_count", c.streak}, {"highest_streak", c.highest}}, signedInUser().token)
                      .status / 100,
                  2);
        // The two seconds of slack keep the comparison from failing over a time held in whole
        // seconds or a small difference between clocks.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-2);
        // Each round opens the tutorial anew after the profile was changed. In the second round
        // "dinner 20" is again the first entry of the run, although the wallet already holds one.
        openTutorial();
        sendText("dinner 20", {"text", 1});
        const QJsonObject profile = profileRow();
        EXPECT_EQ(profile["streak_count"].toInt(), c.expectedStreak) << c.streak;
        EXPECT_EQ(profile["highest_streak"].toInt(), c.expectedHighest) << c.highest;
        EXPECT_GE(QDateTime::fromString(profile["last_log_time"].toString(), Qt::ISODate), before);
    }
}

// An edit of an entry the chat does not show, a delete, another intent and failed calls
// leave the tutorial where it was; failures take the placeholder away and say why.
TEST_F(OnboardingChatTutorialTest, RepliesThatAreNoNewEntryLeaveTheStep) {
    openTutorial();
    // Added directly and not through the chat, so the entry exists in the wallet while no chat row
    // refers to it.
    const qint64 foreign = addEntry("rent", 900, "2025-05-01", food);
    const QString email = BuildSettings::instance().supportEmail;
    const struct {
        const char* what;
        int status;
        QJsonObject body;
        QString dialog;     // the failure dialog's text, or none
        QString answer;     // the placeholder's message, or none when it went
    } cases[] = {
        {"edit of an entry not in this chat", 200,
         {{"intent", "edit_transaction"}, {"message", "Changed"}, {"edit_transaction_id", foreign},
          {"transactions", QJsonArray{QJsonObject{{"item", "rent"}, {"amount", 1}, {"type", "Expense"}, {"date", "2025-05-01"},
                                                  {"category_id", food}}}}},
         {}, ChatStrings::entryNotFound()},
        {"delete of it", 200, {{"intent", "delete_transaction"}, {"message", "Gone"}, {"edit_transaction_id", foreign}}, {},
         ChatStrings::entryNotFound()},
        {"a question back", 200, {{"intent", "clarify"}, {"message", "How much was it?"}}, {}, "How much was it?"},
        {"blocked region", 403, {{"error", "blocked"}}, OnboardingEntryStrings::locationBlocked(email), {}},
        {"server failure", 500, {{"error", "down"}}, OnboardingEntryStrings::serverIssues(email), {}},
    };
    for (const auto& c : cases) {
        const int chatBefore = chatRows().size();
        scriptParse(c.status, c.body);
        // The position waited for is the one the tutorial already has. A failure case also waits
        // for its one dialog; the others end when the page is idle.
        const QStringList dialogs = sendText("something 5", {"text", 0}, c.dialog.isEmpty() ? 0 : 1);
        EXPECT_EQ(dialogs, c.dialog.isEmpty() ? QStringList() : QStringList{c.dialog}) << c.what;
        const QJsonArray chat = chatRows();
        // With an answer there are two new rows, the user's message and the filled placeholder.
        // After a failure only the user's message is left.
        ASSERT_EQ(chat.size(), chatBefore + (c.answer.isEmpty() ? 1 : 2)) << c.what;
        EXPECT_EQ(chat.at(chatBefore).toObject()["message"].toString(), "something 5") << c.what;
        if (!c.answer.isEmpty()) {
            EXPECT_EQ(chat.at(chatBefore + 1).toObject()["message"].toString(), c.answer) << c.what;
        }
    }
    const QJsonArray saved = inputs();
    // One entry, still at 900, shows that neither the edit to 1 nor the delete was carried out,
    // and that "something 5" was never logged.
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.at(0).toObject()["amount"].toDouble(), 900) << "the other entry is untouched";

    // An empty message is refused at the field.
    tap("onboardingChatSend");
    EXPECT_FALSE(item("onboardingChatFieldError")->property("text").toString().isEmpty());
    // The extra parentheses are needed because the comma inside the braces would otherwise split
    // the macro's argument.
    EXPECT_EQ(tutorial()->position(), (Position{"text", 0}));
}

// Only "Uncategorised" and the shown language's title ask for a category: a wallet's
// "Sin clasificar" asks in Spanish, not while the app shows English.
TEST_F(OnboardingChatTutorialTest, OnlyTheShownLanguagesUncategorisedTitleAsksForACategory) {
    const qint64 spanish = newCategory(wallet, "Sin clasificar", "Expense");
    openTutorial();
    int sheets = 0;
    const QMetaObject::Connection counting = QObject::connect(
        &UncategorisedSheetPresenter::instance(), &UncategorisedSheetPresenter::currentChanged, [&] {
            // The signal also comes when a sheet closes and current() is null again, so only
            // openings are counted.
            if (UncategorisedSheetPresenter::instance().current()) ++sheets;
        });
    // Both cases run in one tutorial and build on each other: the English entry takes it to
    // {"text", 1}, the Spanish one from there to {"voice", 2}. They cannot be reordered without
    // changing the positions.
    const struct {
        const char* language;
        Position after;
        bool asks;
    } cases[] = {{"en", {"text", 1}, false}, {"es", {"voice", 2}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        LocalizationsScope::instance().setAppLanguage(c.language);
        const QJsonObject entry{{"item", "lunch"}, {"amount", 8}, {"type", "Expense"}, {"date", "2025-05-01"},
                                {"category_id", spanish}, {"category_title", "Sin clasificar"}};
        // The same entry is returned both times, so the app's language is the only thing that can
        // decide whether the sheet opens.
        scriptParse(200, {{"intent", "add_transaction"}, {"message", "Logged"}, {"transactions", QJsonArray{entry}}});
        sheets = 0;
        sendText("lunch 8", c.after);
        EXPECT_EQ(sheets, c.asks ? 1 : 0);
    }
    // The handler refers to the local counter, while the presenter is a singleton that outlives
    // this test.
    QObject::disconnect(counting);
    EXPECT_EQ(inputs().size(), 2) << "both entries are logged";
}

// Opened over another page, the tutorial cannot be left backwards.
TEST_F(OnboardingChatTutorialTest, WithoutAWalletNothingIsWrittenAndContinueIsOffered) {
    FFAppState::instance().setCurrentWallet(CurrentWalletStruct());
    router->goNamed("OnBoardingNotification");
    ASSERT_TRUE(reaches("OnBoardingNotification"));
    // Pushed, so there is a page underneath that a working back key would return to. Both Escape
    // and Back are tried against it.
    router->pushNamed("OnboardingAddChatMode");
    ASSERT_TRUE(reaches("OnboardingAddChatMode"));
    ASSERT_TRUE(waitUntil([&] { return tutorial()->startDone(); }, 15000));
    key(Qt::Key_Escape);
    key(Qt::Key_Back);
    EXPECT_EQ(topRoute(), "OnboardingAddChatMode");
    EXPECT_EQ(tutorial()->inputMode(), "continue");
    // Searched by user and not by wallet, so a row written without a wallet would be found as
    // well.
    EXPECT_TRUE(backendRows("chat_history?user_id=eq." + userId).isEmpty());
    tap("onboardingChatContinue");
    EXPECT_TRUE(reaches("OnBoardingWalletInvite"));
}

TEST_F(OnboardingChatTutorialTest, AReceiptIsLoggedShownAndOpensInTheViewer) {
    const QByteArray picture = receiptPicture();
    // Registered before the picture is picked: the backend then reads one line, "Sandwich 8.50",
    // from it, which becomes the entry of 8.5.
    admin("/admin/v1/receipts", {{"image_base64", QString::fromLatin1(picture.toBase64())}, {"lines", QJsonArray{"Sandwich 8.50"}}});
    LocalizationsScope::instance().setAppLanguage("fr");
    openTutorial();
    typeBothTextSteps();
    skipVoice();
    settledShot("image_step");
    pickPicture(picture);
    settleUntil([&] { return tutorial()->inputMode() == u"continue" && idle(); });
    EXPECT_EQ(tutorial()->tutorialStep(), 3);
    const QJsonArray saved = inputs();
    ASSERT_EQ(saved.size(), 4);
    EXPECT_EQ(saved.at(3).toObject()["amount"].toDouble(), 8.5);
    // An address under the backend's own shows that the entry points to the uploaded copy and not
    // to the local file.
    EXPECT_TRUE(saved.at(3).toObject()["image_url"].toString().startsWith(BuildSettings::instance().backendUrl)) << "the uploaded picture";
    EXPECT_EQ(chatRows().last().toObject()["message"].toString(), OnboardingChatStrings::keepGoing());
    // One card for the dinner, two for the second message and one for the receipt. The skipped
    // voice step adds none.
    EXPECT_EQ(cardRows(), 4);
    settledShot("picture_logged");

    tap("onboardingPictureThumbnail");
    QQuickItem* viewer = nullptr;  // its close button stands for it
    ASSERT_TRUE(waitUntil([&] { return (viewer = ui->findShown("expandedImageClose")) != nullptr; }));
    KivoTheme::instance().setMode(KivoTheme::Dark);
    settledShot("picture_viewer_dark");
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return ui->findShown("expandedImageClose") == nullptr; }));
    settledShot("picture_logged_dark");
}

TEST_F(OnboardingChatTutorialTest, ALoggedCardOpensItsEditFormAndShowsTheEditOnReturn) {
    openTutorial();
    sendText("dinner 20", {"text", 1});
    const qint64 entry = inputs().at(0).toObject()["id"].toInteger();
    tap("chatCategoryCard");
    ASSERT_TRUE(reaches("EditTransaction"));
    // The edit page's location carries the entry as JSON in its query. Full decoding turns the
    // escaped quotes back into plain ones, without which the search for "id": would not match.
    const QString transaction =
        QUrlQuery(QUrl(router->top()->location())).queryItemValue("transaction", QUrl::FullyDecoded);
    EXPECT_TRUE(transaction.contains("\"id\":" + QString::number(entry))) << transaction.toStdString();
    // The form saves the new amount as it does, then the user goes back.
    runTask(repos().input().updateConfirmedByServerId(entry, {{"amount", 35}}));
    router->pop();
    ASSERT_TRUE(reaches("OnboardingAddChatMode"));
    // The card is looked up again on each poll, as it may be updated or rebuilt after the return.
    // Searching for "35" leaves the currency sign and decimals open.
    EXPECT_TRUE(waitUntil([&] {
        QQuickItem* amount = ui->findShown("cardAmount");
        return amount && amount->property("text").toString().contains("35");
    }));
}

}  // namespace
