/*
 * Drives the chat page through its on-screen items and compares what it shows with the page's own
 * state and with the rows the backend holds. The usual path is to write rows, profile or settings
 * first, open the chat, act by typing, pressing or flicking, and then poll with waitUntil, because
 * replies, stored rows and rebuilt items arrive later. Language, toasts and dialogs, the clock and
 * the media picker are reached through process-wide objects, so a test has to set the one it
 * depends on before the step that reads it. Checks that nothing happened have no condition to poll
 * and use a fixed settle instead.
 */
#include <QRegularExpression>
#include <QTextDocument>
#include <cmath>

#include "chat_page_view_fixture.h"
#include "fake_audio_recorder.h"
#include "kivo/theme/kivo_theme.h"
#include "l10n/chat_media_strings.h"
#include "l10n/chat_page_strings.h"
#include "l10n/media_strings.h"
#include "platform/app_directories/app_directories.h"
#include "platform/media_picker/media_picker.h"

TEST_F(ChatPageViewTest, TwoCardsSelectedAndDeletedLeaveNothingOnTheBackend) {
    ASSERT_NE(openChat(), nullptr);
    EXPECT_NE(shownItem("micButton"), nullptr);
    EXPECT_NE(shownItem("cameraButton"), nullptr);
    typeAndSend(QStringLiteral("coffee 4.50 and lunch 12"));
    ASSERT_TRUE(waitUntil([&] { return shownItems("chatCategoryCard").size() == 2; }, 5000));
    // The ids have to be gathered before the delete, because afterwards the chat rows that carry
    // them are gone. Rows without a transaction are skipped, so the size check below also shows
    // that the one message produced exactly two.
    QList<qint64> transactionIds;
    for (const ChatHistoryWithInputViewRow& row : chat->chatRows)
        if (row.transactionId()) transactionIds << *row.transactionId();
    ASSERT_EQ(transactionIds.size(), 2);
    // Shows that the lookup finds both transactions while they exist; without this, the isEmpty
    // check after the delete would also pass if the ids never matched anything.
    ASSERT_EQ(inputsWithIds(transactionIds).size(), 2);

    const QList<QQuickItem*> cards = shownItems("chatCategoryCard");
    // A long press starts selection mode with the pressed card in it. From then on a plain click
    // on another card adds that card.
    longPress(cards[0]);
    ASSERT_TRUE(chat->selection()->isSelectionMode());
    EXPECT_NE(shownItem("chatSelectionBar"), nullptr);
    EXPECT_EQ(shownItem("chatHeader"), nullptr) << "the bar stands in the header's place";
    EXPECT_NE(shownItem("selectionCopy"), nullptr);
    qml.click(cards[1]);
    ASSERT_EQ(chat->selection()->selectedChatIds().size(), 2);
    EXPECT_EQ(shownItem("selectionCopy"), nullptr) << "copy is for one message only";
    EXPECT_EQ(shownItem("selectionCount")->property("text").toString(), "2");
    screenshot(QStringLiteral("selection_en"));
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("es"));
    screenshot(QStringLiteral("selection_es"));
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));

    // Cancel keeps the selection; the Spanish dialog carries its accents.
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("es"));
    openDeleteDialog();
    EXPECT_EQ(AppPresenter::instance().currentDialog()->message(),
              "Esto eliminará 2 mensajes y 2 transacciones. Esta acción no se puede deshacer.");
    screenshot(QStringLiteral("delete_dialog_es"));
    AppPresenter::instance().currentDialog()->answer(false);
    // Nothing is expected to change after a cancel, so there is no event to wait for. The pause
    // gives a wrongly started delete or a cleared selection time to show.
    qml.settle(300);
    EXPECT_EQ(chat->selection()->selectedChatIds().size(), 2);
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));

    // The same two cards are still selected, so the question is asked again about the same
    // messages and this time accepted.
    openDeleteDialog();
    EXPECT_EQ(AppPresenter::instance().currentDialog()->message(),
              "This will delete 2 messages and 2 transactions. This action cannot be undone.");
    screenshot(QStringLiteral("delete_dialog_en"));
    AppPresenter::instance().currentDialog()->answer(true);

    // Leaving selection mode is the signal that the delete has run. The backend checks below read
    // once and do not poll, so they must stay after this wait.
    ASSERT_TRUE(waitUntil([&] { return !chat->selection()->isSelectionMode(); }, 10000));
    EXPECT_NE(shownItem("chatHeader"), nullptr);
    EXPECT_TRUE(inputsWithIds(transactionIds).isEmpty()) << "both transactions are gone";
    // A row with no transaction id reads as 0 here, which is not among the collected ids, so
    // messages without a transaction do not fail the check.
    for (const ChatHistoryRow& row : chatHistory())
        EXPECT_FALSE(transactionIds.contains(row.data().value("transaction_id").toInteger())) << "their chat rows are gone";
    qml.settle(300);
    EXPECT_TRUE(shownItems("chatCategoryCard").isEmpty());
}

TEST_F(ChatPageViewTest, CopyPutsTheOneSelectedMessageOnTheClipboard) {
    insertChatRow("user", "taxi 8", QDateTime::currentDateTime().addSecs(-60));
    ASSERT_NE(openChat(), nullptr);
    QQuickItem* bubble = nullptr;
    for (QQuickItem* b : shownItems("userBubble")) bubble = b;
    ASSERT_NE(bubble, nullptr);
    longPress(bubble);
    ASSERT_TRUE(chat->selection()->isSelectionMode());
    qml.click(shownItem("selectionCopy"));
    // The whole list of copied texts is compared, so a second copy or an extra line would fail,
    // not just a wrong text.
    EXPECT_EQ(clipboard.copiedTexts(), QStringList{"taxi 8"});
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "Message copied!");
    EXPECT_TRUE(chat->selection()->isSelectionMode()) << "copying keeps the selection";
    // Tapping the only selected row ends the selection.
    qml.click(bubble);
    EXPECT_FALSE(chat->selection()->isSelectionMode());
}

// The selection bar's word agrees with its count: one message takes the singular in
// every language, two the plural where the language has one.
TEST_F(ChatPageViewTest, TheSelectionBarSaysOneMessageInTheSingular) {
    // Distinct times, two minutes and one minute ago, give the two messages a definite order.
    insertChatRow("user", "taxi 8", QDateTime::currentDateTime().addSecs(-120));
    insertChatRow("user", "lunch 12", QDateTime::currentDateTime().addSecs(-60));
    ASSERT_NE(openChat(), nullptr);
    const QList<QQuickItem*> bubbles = shownItems("userBubble");
    ASSERT_EQ(bubbles.size(), 2);
    longPress(bubbles[0]);
    ASSERT_EQ(chat->selection()->selectedChatIds().size(), 1);
    ASSERT_NE(shownItem("selectionWord"), nullptr);
    // Finds the item again on each call instead of keeping a pointer, so the text read is that of
    // the item on screen after a change of language or count.
    const auto shownWord = [&] { return shownItem("selectionWord")->property("text").toString(); };
    struct Case { const char* language; const char* one; const char* two; };
    const Case cases[] = {
        {"en", "selected", "selected"},       {"es", "seleccionado", "seleccionados"},
        {"fr", "sélectionné", "sélectionnés"}, {"hi", "चयनित", "चयनित"},
        {"id", "dipilih", "dipilih"},         {"ja", "件選択中", "件選択中"},
        {"ko", "개 선택됨", "개 선택됨"},       {"vi", "đã chọn", "đã chọn"},
        {"zh_Hans", "已选择", "已选择"},        {"zh_Hant", "已選擇", "已選擇"},
    };
    // The language codes are plain ASCII, so fromLatin1 keeps them intact. The words are not, so
    // they are compared as UTF-8, which is what toStdString returns.
    for (const Case& c : cases) {
        LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(c.language));
        qml.settle();
        EXPECT_EQ(shownWord().toStdString(), c.one) << c.language << ", one selected";
    }
    // The loop above ends on the last language of the table, so each screenshot sets its own
    // language first.
    for (const char* language : {"en", "es"}) {
        LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(language));
        screenshot(QStringLiteral("selection_one_") + QString::fromLatin1(language));
    }
    // Selection mode is already on, so a plain click is enough to take the count from one to two.
    qml.click(bubbles[1]);
    ASSERT_EQ(chat->selection()->selectedChatIds().size(), 2);
    for (const Case& c : cases) {
        LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(c.language));
        qml.settle();
        EXPECT_EQ(shownWord().toStdString(), c.two) << c.language << ", two selected";
    }
}

// With 25 rows the list grows from 10 to 20 and then to 25. The last load finds only five more
// rows where ten would fit, and that shortfall is what turns hasMoreChats off.
TEST_F(ChatPageViewTest, ScrollingToTheOldestRowLoadsTenMore) {
    insertLongRows(25, QDateTime::currentDateTime().addDays(-3), 600);
    ASSERT_NE(openChat(), nullptr);
    ASSERT_EQ(chat->displayRows().size(), 10);
    EXPECT_TRUE(chat->hasMoreChats());
    QQuickItem* list = shownItem("chatListView");
    ASSERT_NE(list, nullptr);
    // The oldest row is at the top of the reversed list: the user flicks up to it.
    const auto flickToOldest = [&] { QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, 8000)); };
    flickToOldest();
    ASSERT_TRUE(waitUntil([&] { return chat->displayRows().size() == 20; }, 10000));
    // The page size is the total number of rows asked for so far, not the number added by one
    // load: 10 at first, 20 after one more.
    EXPECT_EQ(chat->chatPageSize(), 20);
    // Lets the list take in the new rows before the next flick, which has to travel to the new
    // oldest row.
    qml.settle(200);
    flickToOldest();
    ASSERT_TRUE(waitUntil([&] { return chat->displayRows().size() == 25; }, 10000));
    // Polled separately, since the flag need not change in the same moment as the 25th row
    // appears.
    ASSERT_TRUE(waitUntil([&] { return !chat->hasMoreChats(); }, 5000)) << "a short page ends the paging";
}

TEST_F(ChatPageViewTest, YesterdayStaysYesterdayAcrossADaylightSavingChange) {
    struct Case {
        const char* name;
        QDateTime now;        // local, Berlin
        QDateTime yesterday;  // local, Berlin
    };
    // Must come before the table below: its date-times are local times, so the zone has to be in
    // force when they are built and read.
    const ScopedTimeZone berlin("Europe/Berlin");
    // Each "now" is less than 24 hours after its "yesterday" row, across the change.
    const Case cases[] = {
        {"clocks forward", QDateTime(QDate(2026, 3, 29), QTime(9, 0)), QDateTime(QDate(2026, 3, 28), QTime(23, 30))},
        {"clocks back", QDateTime(QDate(2026, 10, 25), QTime(0, 30)), QDateTime(QDate(2026, 10, 24), QTime(1, 0))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the first case only 8.5 hours have passed, in the second 23.5. Counting full 24-hour
        // spans would give zero days for both and call them today, so the label has to come from
        // the calendar dates.
        Clock::install(std::make_unique<FixedClock>(c.now));
        EXPECT_EQ(ChatMessageListRows::dayLabel(c.yesterday, "en"), "Yesterday");
        // One minute earlier is 08:59 and 00:29, still the same date in both cases. The language
        // is passed in, so this call does not depend on the app's own language.
        EXPECT_EQ(ChatMessageListRows::dayLabel(c.now.addSecs(-60), "es"), "Hoy");
    }
    // The page shows it above the row.
    const Case& c = cases[0];
    // The loop left the autumn clock installed. The March one has to be back before the page
    // opens, or neither row would be dated today or yesterday.
    Clock::install(std::make_unique<FixedClock>(c.now));
    insertChatRow("user", "dinner 30", c.yesterday);
    insertChatRow("user", "breakfast 5", c.now.addSecs(-600));
    ASSERT_NE(openChat(), nullptr);
    QStringList labels;
    // The labels are collected as one flat list of texts, so the checks below do not depend on the
    // order in which the day labels are found.
    for (QQuickItem* label : shownItems("chatDayLabel")) labels << QmlTestHelper::visibleTexts(label);
    EXPECT_TRUE(labels.contains("Yesterday")) << labels.join(", ").toStdString();
    EXPECT_TRUE(labels.contains("Today")) << labels.join(", ").toStdString();
}

TEST_F(ChatPageViewTest, OlderDaysReadAsWeekdayOrDate) {
    const ScopedTimeZone berlin("Europe/Berlin");
    const QDateTime now(QDate(2026, 6, 10), QTime(12, 0));  // a Wednesday
    Clock::install(std::make_unique<FixedClock>(now));
    struct Case {
        QDateTime at;
        QString label;
    };
    // Five days back is Friday, June 5, and the weekday alone is clear. Seven days back is again a
    // Wednesday, which would be ambiguous, so the date is used. A day ahead of the clock also
    // reads as a date, and a day in another year carries that year.
    const Case cases[] = {
        {now.addDays(-5), "Friday"},
        {now.addDays(-7), "June 3"},
        {now.addDays(1), "June 11"},
        {QDateTime(QDate(2025, 12, 24), QTime(8, 0)), "December 24, 2025"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChatMessageListRows::dayLabel(c.at, "en"), c.label) << c.at.toString().toStdString();
}

TEST_F(ChatPageViewTest, AnEmptyChatOfflineShowsTheOfflineTexts) {
    goOnline(false);
    // Offline the backend cannot be reached at all: nothing, not even the greeting, is written.
    backend.stop();
    // The chat is opened anew for each language, after the language is set, so the empty state is
    // checked from a fresh page both times.
    for (const char* lang : {"en", "es"}) {
        SCOPED_TRACE(lang);
        LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(lang));
        ASSERT_NE(openChat(), nullptr);
        // The expected texts come from a localization built for this language alone, independent
        // of the one the page uses.
        const FFLocalizations l(FFLocalizations::createLocale(QString::fromLatin1(lang)));
        ASSERT_TRUE(waitUntil([&] { return shownItem("emptyTransactionChat") != nullptr; }, 3000));
        const QStringList texts = QmlTestHelper::visibleTexts(shownItem("emptyTransactionChat"));
        // Comparing the full list means the title comes first, the body second, and nothing else
        // is shown in the empty state.
        EXPECT_EQ(texts, (QStringList{ChatPageStrings::offlineHistoryTitle(l), ChatPageStrings::offlineHistoryBody(l)}));
        EXPECT_NE(shownItem("checkInternetWidget"), nullptr) << "the offline banner shows over the loaded chat";
        screenshot(QStringLiteral("empty_offline_") + QString::fromLatin1(lang));
    }
}

TEST_F(ChatPageViewTest, ADayOfChatInEnglishAndSpanish) {
    insertBudget("Eating", 300, categoryIds.value("Food"));
    // Yesterday's question and answer put a second day on the page. The time is written in UTC, so
    // the stored text does not depend on the local zone.
    insertRow("chat_history", {{"wallet_id", walletId}, {"user_id", userId}, {"role", "user"},
                               {"message", "how much did I spend on food?"},
                               {"created_at", QDateTime::currentDateTime().addDays(-1).toUTC().toString(Qt::ISODateWithMs)}});
    // Five seconds after the question, so the answer sorts behind it. Bold, italic and list marks
    // are included so that the screenshots show a formatted answer.
    insertRow("chat_history", {{"wallet_id", walletId}, {"user_id", userId}, {"role", "assistant"},
                               {"message", "**Food this month:** $84.20\n\n- Coffee: *$12.00*\n- Lunch: *$72.20*"},
                               {"created_at", QDateTime::currentDateTime().addDays(-1).addSecs(5).toUTC().toString(Qt::ISODateWithMs)}});
    ASSERT_NE(openChat(), nullptr);
    typeAndSend(QStringLiteral("coffee 4.50 and lunch 12"));
    ASSERT_TRUE(waitUntil([&] { return shownItems("chatCategoryCard").size() == 2; }, 5000));
    // The chips can arrive later than the cards. They are waited for while still online, so the
    // screenshots taken offline contain them.
    ASSERT_TRUE(waitUntil([&] { return !shownItems("budgetStatusChip").isEmpty(); }, 10000));
    // Offline, the next message waits in the queue and is shown as queued.
    goOnline(false);
    typeAndSend(QStringLiteral("taxi 8"));
    ASSERT_TRUE(waitUntil([&] { return !chat->pendingRows.isEmpty(); }, 5000));
    for (const char* lang : {"en", "es"}) {
        LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(lang));
        screenshot(QStringLiteral("chat_day_") + QString::fromLatin1(lang));
    }
}

namespace {

// The figure a shown budget chip starts with: what is left of the budget.
double chipRemaining(QQuickItem* chip) {
    QTextDocument shown;
    shown.setHtml(chip->property("sentence").toString());
    // The sentence is markup, so it is turned into plain text first; otherwise digits inside tags
    // or colours could match. The first number is taken and its commas dropped: "$1,234.50 left"
    // gives 1234.5. A sign is not part of the match.
    const QRegularExpressionMatch figure = QRegularExpression(QStringLiteral("[0-9][0-9,]*(\\.[0-9]+)?")).match(shown.toPlainText());
    // No match can be negative, so -1 stands clearly for a chip without a figure and cannot equal
    // a real one.
    return figure.hasMatch() ? figure.captured().remove(QLatin1Char(',')).toDouble() : -1;
}

}  // namespace

// An entry typed offline waits in the queue and goes once the chat is back online; the
// budget line shown with it then counts it, as it counts an entry sent online.
TEST_F(ChatPageViewTest, AQueuedEntrySentLaterCountsInTheBudgetLine) {
    const qint64 transport = categoryIds.value("Transport");
    ASSERT_NE(openChat(), nullptr);
    ASSERT_TRUE(chat->getBudgetStatusForCategory(transport)) << "the demo's budget covers Transport";
    // Spending and amount are read before anything is sent, so the expected figures hold whatever
    // the demo data already contains.
    const double spentAtStart = chat->getBudgetStatusForCategory(transport)->inputSum();
    const double budgetAmount = chat->getBudgetStatusForCategory(transport)->budgetAmount();
    // True only if the number of chips is exact and every chip shows the same remaining sum. Older
    // chips must therefore follow the budget too, not keep the figure from when their entry was
    // sent. The small tolerance absorbs rounding of doubles.
    const auto chipsShowing = [&](qsizetype count, double remaining) {
        const QList<QQuickItem*> chips = shownItems("budgetStatusChip");
        if (chips.size() != count) return false;
        for (QQuickItem* chip : chips)
            if (std::abs(chipRemaining(chip) - remaining) > 0.001) return false;
        return true;
    };
    const qsizetype chipsAtStart = shownItems("budgetStatusChip").size();

    typeAndSend(QStringLiteral("bus 2"));
    // With a budget of 100 and 30 already spent, the chips would show 68 after the bus and 60
    // after the taxi.
    const double remainingOnline = budgetAmount - spentAtStart - 2;
    ASSERT_TRUE(waitUntil([&] { return chipsShowing(chipsAtStart + 1, remainingOnline); }, 10000))
        << "an entry sent online counts at once";

    goOnline(false);
    typeAndSend(QStringLiteral("taxi 8"));
    // The entry must be in the queue before the connection returns; otherwise it might be sent
    // directly and the queue would go untested.
    ASSERT_TRUE(waitUntil([&] { return !chat->pendingRows.isEmpty(); }, 5000));
    goOnline(true);
    // Both conditions are needed: an empty list alone does not say that the work on the last entry
    // has ended.
    ASSERT_TRUE(waitUntil([&] { return queue().items().isEmpty() && !queue().isProcessing(); }, 20000));
    ASSERT_TRUE(waitUntil([&] { return chat->pendingRows.isEmpty() && shownItems("budgetStatusChip").size() == chipsAtStart + 2; },
                          10000))
        << "the sent entry's card and chip are shown";
    const double remainingAfterQueue = remainingOnline - 8;
    EXPECT_TRUE(waitUntil([&] { return chipsShowing(chipsAtStart + 2, remainingAfterQueue); }, 10000));
    // The wait above only reports true or false. Checking chip by chip prints the figure that is
    // off when it fails.
    for (QQuickItem* chip : shownItems("budgetStatusChip")) EXPECT_NEAR(chipRemaining(chip), remainingAfterQueue, 0.001);
}

TEST_F(ChatPageViewTest, RecordingReplacesTheFieldWithTheRecordingBox) {
    // Has to exist before the microphone button is pressed, so that the press reaches this
    // recorder, whose counters are read at the end.
    FakeMicrophoneScope microphone;
    ASSERT_NE(openChat(), nullptr);
    qml.click(shownItem("micButton"));
    ASSERT_TRUE(waitUntil([&] { return chat->voice()->isRecording(); }, 3000));
    qml.settle(100);
    EXPECT_EQ(shownItem("messageField"), nullptr);
    ASSERT_NE(shownItem("recordingBox"), nullptr);
    // Read shortly after the start, while the recording is still in its first second.
    EXPECT_EQ(shownItem("recordingTime")->property("text").toString(), "0:00");
    for (const char* lang : {"en", "es"}) {
        LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(lang));
        screenshot(QStringLiteral("recording_") + QString::fromLatin1(lang));
    }
    qml.click(shownItem("cancelRecording"));
    ASSERT_TRUE(waitUntil([&] { return !chat->voice()->isRecording(); }, 3000));
    qml.settle(100);
    EXPECT_NE(shownItem("messageField"), nullptr);
    // Exactly one cancel reached the recorder, so the button did more than hide the box.
    EXPECT_EQ(microphone.mic->cancels, 1);
}

// A press that cannot record says why: with no audio input that there is none, whatever
// the permission; with one, that the permission is missing. Nothing records either way.
TEST_F(ChatPageViewTest, TheMicrophoneButtonSaysWhyItCannotRecord) {
    FakeMicrophoneScope microphone;
    ASSERT_NE(openChat(), nullptr);
    const struct {
        bool device;
        bool permission;
        QString notice;
    } cases[] = {{false, true, ChatMediaStrings::noMicrophone()},
                 {false, false, ChatMediaStrings::noMicrophone()},
                 {true, false, ChatMediaStrings::microphonePermissionRequired()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "device " << c.device << ", permission " << c.permission);
        microphone.mic->device = c.device;
        microphone.mic->permission = c.permission;
        // The first two cases expect the same notice. Without clearing the toast, the second would
        // pass on the text left by the first.
        AppPresenter::instance().dismissToast(AppPresenter::instance().toastId());
        qml.click(shownItem("micButton"));
        qml.settle(100);
        EXPECT_EQ(AppPresenter::instance().toastMessage(), c.notice);
        EXPECT_FALSE(chat->voice()->isRecording());
        EXPECT_NE(shownItem("messageField"), nullptr) << "the bar stays on the message field";
        // The note is about a missing device only. With a device present but no permission it
        // stays empty, although the toast speaks.
        EXPECT_EQ(chat->voice()->microphoneNote(), c.device ? QString() : ChatMediaStrings::noMicrophone());
    }
    // Counted over all three presses, so a recording that started and stopped at once would be
    // noticed too.
    EXPECT_EQ(microphone.mic->starts, 0);
}

// A clip the service takes but cannot make text of is no server failure: the page shows
// the service's own words, offers no dialog, writes no row and keeps no recording.
TEST_F(ChatPageViewTest, AClipTheServiceCannotTranscribeShowsItsWords) {
    FakeMicrophoneScope microphone;  // its bytes are no clip the backend was told of
    ASSERT_NE(openChat(), nullptr);
    // Set before the recording starts. A tick of 5 ms makes the recorded seconds pass quickly, so
    // the wait for the first one is short.
    chat->timings.recordingTickMs = 5;
    // Marks the newest chat row before the clip is sent, so chatSince returns only rows written
    // because of it.
    const qint64 lastChat = lastChatId();
    qml.click(shownItem("micButton"));
    ASSERT_TRUE(waitUntil([&] { return chat->voice()->recordingSeconds() >= 1; }, 5000));
    qml.settle(50);
    qml.click(shownItem("stopAndSendRecording"));
    QStringList dialogs;
    // The condition also acts: a dialog that appears is noted and answered with no, so it cannot
    // block the page and its text is in the failure message. The response alone is not the end;
    // the voice stage must also be back to None.
    ASSERT_TRUE(waitUntil(
        [&] {
            if (DialogRequest* dialog = AppPresenter::instance().currentDialog()) {
                dialogs << dialog->message();
                dialog->answer(false);
            }
            return chat->sender()->voiceSend()->transcriptionResponse().has_value() &&
                   chat->voice()->stage() == ChatVoiceRecordingState::VoiceStage::None;
        },
        20000));
    qml.settle(200);
    // Reading through the optional is sound here because the wait above succeeded only with a
    // response present.
    EXPECT_EQ(chat->sender()->voiceSend()->transcriptionResponse()->statusCode, 422);
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(" / ").toStdString();
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "This recording could not be transcribed.");
    EXPECT_NE(shownItem("messageField"), nullptr);
    EXPECT_TRUE(chatSince(lastChat).isEmpty());
    EXPECT_TRUE(QDir(AppDirectories::documents()).entryList({QStringLiteral("audio_*.m4a")}, QDir::Files).isEmpty());
}

// While the chat is short the assistant's figure and greeting stand wholly inside the
// header, below the top of the window.
TEST_F(ChatPageViewTest, TheAvatarStandsWhollyInsideTheHeader) {
    ASSERT_NE(openChat(), nullptr);
    // The precondition of the test: four rows or more would no longer be the short chat whose
    // layout is checked.
    ASSERT_LT(chat->chatRowCount(), 4);
    qml.settle(1200);  // past the figure's entrance
    QQuickItem* header = shownItem("chatHeader");
    ASSERT_NE(header, nullptr);
    // Scene coordinates make the rectangles comparable, although the header and its contents have
    // different parents.
    const QRectF headerRect = sceneRect(header);
    // Needed besides the checks inside the loop: if the whole header stood above the window, its
    // contents could still lie within it.
    EXPECT_GE(headerRect.top(), 0);
    for (const char* name : {"chatAvatar", "chatGreeting"}) {
        SCOPED_TRACE(name);
        QQuickItem* item = shownItem(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr);
        const QRectF rect = sceneRect(item);
        EXPECT_GE(rect.top(), headerRect.top());
        EXPECT_LE(rect.bottom(), headerRect.bottom());
    }
    screenshot(QStringLiteral("header_avatar_en"));
}

// A streamed answer grows at the newest end of a list longer than the screen, and that
// end stays in view while it grows and once the answer is stored.
TEST_F(ChatPageViewTest, AGrowingAnswerStaysInViewAtTheNewestEnd) {
    insertLongRows(12, QDateTime::currentDateTime().addSecs(-3600), 60);
    ASSERT_NE(openChat(), nullptr);
    QQuickItem* list = shownItem("chatListView");
    ASSERT_NE(list, nullptr);
    // If everything fitted on the screen, the newest end would be in view without any scrolling
    // and the test would prove nothing.
    ASSERT_GT(list->property("contentHeight").toReal(), list->height()) << "the list scrolls";

    // A pause of 120 ms between pieces leaves time to sample the answer at several lengths.
    paceAgent({{"gap_ms", 120}});
    QQuickItem* field = shownItem("messageField");
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    qml.typeText(QStringLiteral("how much did I spend this month?"));
    ASSERT_TRUE(waitUntil([&] { return shownItem("sendButton") != nullptr; }, 2000));
    qml.click(shownItem("sendButton"));

    // Sampled while the answer grows: the answer's row ends at the list's bottom.
    QStringList lengthsSeen;
    qreal worstGap = 0;
    // The row's id may not exist yet when sampling begins, so null is a normal result. The item is
    // looked up for each sample because it may be rebuilt while the answer grows.
    const auto answerRow = [&]() -> QQuickItem* {
        const std::optional<qint64> id = chat->agentRowId();
        return id ? shownItem(QStringLiteral("chatRow_%1").arg(*id)) : nullptr;
    };
    // Each poll is also a sample. Sampling ends when sending is over and the message being sent
    // has been cleared.
    ASSERT_TRUE(waitUntil(
        [&] {
            QQuickItem* row = answerRow();
            if (row && !chat->agentBuffer().isEmpty()) {
                const QString length = QString::number(chat->agentBuffer().size());
                // Repeats of the same length are dropped, so sizes 5, 5, 12 and 20 count as three
                // steps of growth.
                if (lengthsSeen.isEmpty() || lengthsSeen.last() != length) lengthsSeen << length;
                // The absolute value counts a row that ends too high as well as one that runs
                // below the edge, and the maximum keeps a brief jump from being lost.
                worstGap = std::max(worstGap, std::abs(gapBelow(row, list)));
            }
            return !chat->isSending() && chat->sendingMessage().isEmpty();
        },
        40000));
    // Guards the gap check below: with no samples worstGap would still be 0 and pass.
    EXPECT_GE(lengthsSeen.size(), 3) << "the answer was seen growing: " << lengthsSeen.join(',').toStdString();
    EXPECT_LT(worstGap, 1.0);
    qml.settle(500);
    // Looked up once more, because reading back the stored answer may replace the item seen while
    // it grew.
    QQuickItem* row = answerRow();
    ASSERT_NE(row, nullptr);
    EXPECT_LT(std::abs(gapBelow(row, list)), 1.0) << "after the stored answer is read back";
    EXPECT_TRUE(QmlTestHelper::visibleTexts(row).join(' ').contains(chat->agentBuffer().trimmed())) << "the whole answer shows";
    screenshot(QStringLiteral("streamed_answer_en"));
}

// A user who scrolled up towards the oldest rows keeps reading there when the page of
// older rows their scrolling asked for arrives. The page is held back at the backend, so
// the row watched is the one in view once the flick has come to rest, whenever that is.
TEST_F(ChatPageViewTest, APageOfOlderRowsLeavesTheUserWhereTheyRead) {
    insertLongRows(14, QDateTime::currentDateTime().addSecs(-3600), 60);
    ASSERT_NE(openChat(), nullptr);
    QQuickItem* list = shownItem("chatListView");
    ASSERT_NE(list, nullptr);
    // Maps a row into the list's own visible area rather than its scrolled content, so the result
    // changes as the list scrolls.
    const auto inList = [&](QQuickItem* row) { return row->mapRectToItem(list, QRectF(0, 0, row->width(), row->height())); };
    // A row that is only partly visible counts as in view.
    const auto inView = [&](QQuickItem* row) { return inList(row).intersects(QRectF(0, 0, list->width(), list->height())); };

    BackendHttp http(backend);
    // Asks the backend to hold back one read of the chat view by 1.5 seconds. This comes after the
    // chat is open, or the first page would use up the single delay.
    const HttpResult held = http.admin("POST", QStringLiteral("/admin/v1/faults"),
                                       QJsonObject{{"path", "/rest/v1/chat_history_with_input_view"}, {"method", "GET"},
                                                   {"delay_ms", 1500}, {"times", 1}},
                                       kAdminToken);
    // Integer division accepts any status from 200 to 299.
    ASSERT_EQ(held.status / 100, 2) << held.body.toStdString();
    QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, 8000));
    ASSERT_TRUE(waitUntil([&] { return !list->property("moving").toBool(); }, 5000));
    // The delay has to outlast the flick. If the older rows were already here, the watched row
    // would be chosen after the change it is meant to witness.
    ASSERT_LT(chat->displayRows().size(), 14) << "the page is still on its way";
    // A copy, so the rows examined below stay the same even if the late page replaces the chat's
    // own list.
    const QList<ChatHistoryWithInputViewRow> before = chat->chatRows;
    std::optional<qint64> watched;
    // The newest row is first in the list, so walking from the end finds the oldest row in view.
    // Rows the list has not built yield no item and are passed over.
    for (qsizetype i = before.size() - 1; i >= 0 && !watched; --i) {
        const qint64 id = before[i].data().value("id").toInteger();
        QQuickItem* row = shownItem(QStringLiteral("chatRow_%1").arg(id));
        if (row && inView(row)) watched = id;
    }
    ASSERT_TRUE(watched) << "a row is in view";
    // Being at the newest row would mean the flick did not scroll. first() is valid here because a
    // watched row implies a non-empty list.
    ASSERT_NE(*watched, before.first().data().value("id").toInteger()) << "the user reads older rows, not the newest";

    ASSERT_TRUE(waitUntil([&] { return chat->displayRows().size() == 14; }, 10000));
    // A jump would come when the new rows are laid out, so the position is judged only after that
    // has had time to happen.
    qml.settle(500);
    QQuickItem* row = shownItem(QStringLiteral("chatRow_%1").arg(*watched));
    ASSERT_NE(row, nullptr) << "the row read before the page came is still built";
    EXPECT_TRUE(inView(row)) << "still in view: " << inList(row).top() << ".." << inList(row).bottom();
}

// The desktop's keys: Enter sends, Shift+Enter starts a new line. The reply comes in the
// user's reply language, and deleting one message says "message", not "messages".
TEST_F(ChatPageViewTest, EnterSendsShiftEnterAddsALineAndOneMessageReadsAsOne) {
    // The reply language is stored in the profile and is separate from the app language set below.
    // It is written before the chat opens, and the filter limits the update to this user.
    runTask(ProfileTable().update({{"dovra_language", "español"}}, [this](PostgrestQuery q) { return q.eq("id", userId); }));
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("es"));
    ASSERT_NE(openChat(), nullptr);
    QQuickItem* field = shownItem("messageField");
    ASSERT_NE(field, nullptr);
    field->forceActiveFocus();
    qml.typeText(QStringLiteral("coffee 4"));
    qml.pressKey(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(field->property("text").toString(), "coffee 4\n") << "Shift+Enter is a new line";
    EXPECT_FALSE(chat->isSending());
    qml.pressKey(Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return shownItems("chatCategoryCard").size() == 1; }, 40000)) << "Enter sent it";
    EXPECT_TRUE(field->property("text").toString().isEmpty());
    // The order of the rows does not matter; one row with the Spanish reply is enough.
    bool answeredInSpanish = false;
    for (const ChatHistoryWithInputViewRow& row : chat->chatRows)
        answeredInSpanish |= row.message().value_or(QString()) == "Entendido, lo he anotado.";
    EXPECT_TRUE(answeredInSpanish) << "the assistant answers in the reply language";

    // The card can appear before the send has finished, and the selection should start from a page
    // that is at rest.
    ASSERT_TRUE(waitUntil([&] { return !chat->isSending(); }, 40000));
    qml.settle(700);
    longPress(shownItems("chatCategoryCard").first());
    ASSERT_EQ(chat->selection()->selectedChatIds().size(), 1);
    openDeleteDialog();
    EXPECT_EQ(AppPresenter::instance().currentDialog()->title(), "¿Eliminar mensaje?");
    screenshot(QStringLiteral("delete_one_es"));
    AppPresenter::instance().currentDialog()->answer(false);
    qml.settle(300);
    // Cancelling left the one message selected, so the same question can be opened again in
    // English.
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
    openDeleteDialog();
    EXPECT_EQ(AppPresenter::instance().currentDialog()->title(), "Delete message?");
    screenshot(QStringLiteral("delete_one_en"));
    AppPresenter::instance().currentDialog()->answer(false);
}

namespace {
// A picker on a device without a camera.
class NoCameraPicker : public FileDialogMediaPicker {
public:
    // Only the camera's availability is changed; everything else comes from the file dialog
    // picker.
    bool cameraAvailable() const override { return false; }
};
}  // namespace

// Choosing the camera where there is none says so instead of doing nothing.
TEST_F(ChatPageViewTest, TheCameraChosenWithoutACameraSaysThereIsNone) {
    MediaPicker::install(std::make_unique<NoCameraPicker>());
    ASSERT_NE(openChat(), nullptr);
    for (const char* language : {"en", "es"}) {
        LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(language));
        qml.click(shownItem("cameraButton"));
        ASSERT_TRUE(waitUntil([&] { return shownItem("sourceCamera") != nullptr; }, 3000));
        qml.click(shownItem("sourceCamera"));
        ASSERT_TRUE(waitUntil([&] { return AppPresenter::instance().toastShown(); }, 3000));
        // The expected text takes no language argument and is read after the switch, so it is
        // compared in the language the page currently uses.
        EXPECT_EQ(AppPresenter::instance().toastMessage(), MediaStrings::noCamera());
        QQuickItem* toast = shownItem("appToast");
        ASSERT_NE(toast, nullptr) << "the toast is on screen";
        screenshot(QStringLiteral("no_camera_") + QString::fromLatin1(language));
        // Without this the second pass would find the first toast still shown and go on before its
        // own had appeared.
        AppPresenter::instance().dismissToast(AppPresenter::instance().toastId());
        qml.settle(400);
    }
    // The picker is installed for the whole process, so it is taken out again to keep later tests
    // from running without a camera.
    MediaPicker::install(nullptr);
}

// A Spanish speaker writes "3,50" and joins entries with "y": two entries, 3.5 and 12.
TEST_F(ChatPageViewTest, ASpanishMessageWithADecimalCommaAndYGivesBothEntries) {
    // Categories the parser files both items under, so no category is asked for.
    insertCategory(walletId, "Cafe", "Expense");
    insertCategory(walletId, "Almuerzo", "Expense");
    runTask(ProfileTable().update({{"dovra_language", "español"}}, [this](PostgrestQuery q) { return q.eq("id", userId); }));
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("es"));
    ASSERT_NE(openChat(), nullptr);
    const qint64 before = lastInputId();
    typeAndSend(QStringLiteral("cafe 3,50 y almuerzo 12"));
    ASSERT_TRUE(waitUntil([&] { return shownItems("chatCategoryCard").size() == 2; }, 10000));
    QList<double> amounts;
    // Taking the comma as a separator would give 3, 50 and 12 instead. Exact comparison works
    // because 3.5 and 12 have exact binary forms.
    for (const InputRow& row : inputsCreatedSince(before)) amounts << row.data().value("amount").toDouble();
    EXPECT_EQ(amounts, (QList<double>{3.5, 12}));
    screenshot(QStringLiteral("decimal_comma_es"));
}

// Passing an income goal is good news in the chat too: the chip under the entry words it
// as a goal met, in the budget list's colour, never as a budget overspent.
TEST_F(ChatPageViewTest, AnEntryThatPassesAnIncomeGoalIsToldAsAGoalMet) {
    insertBudget("Salary goal", 500, categoryIds.value("Salary"));
    runTask(ProfileTable().update({{"dovra_language", "español"}}, [this](PostgrestQuery q) { return q.eq("id", userId); }));
    // Puts the currency sign after the figure, which is why the sentence below is expected to say
    // 500$ and not $500.
    FFAppState::instance().updateAmountFormatStruct([](AmountFormatStruct& f) {
        f.dotSeparator = true;
        f.currencyAfter = true;
    });
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("es"));
    ASSERT_NE(openChat(), nullptr);
    typeAndSend(QStringLiteral("salary 1000"));
    // Other budgets may show chips as well, so the right one is found by the end of its sentence.
    // The plain text is used because markup could split the words.
    const auto goalChip = [&]() -> QQuickItem* {
        for (QQuickItem* chip : shownItems("budgetStatusChip")) {
            QTextDocument shown;
            shown.setHtml(chip->property("sentence").toString());
            if (shown.toPlainText().endsWith(QStringLiteral(" para Salary goal."))) return chip;
        }
        return nullptr;
    };
    ASSERT_TRUE(waitUntil([&] { return goalChip() != nullptr; }, 10000));
    const QString markup = goalChip()->property("sentence").toString();
    QTextDocument shown;
    shown.setHtml(markup);
    // The match begins at the currency sign behind the first figure, so that figure is left open
    // while the goal of 500 and the wording are fixed.
    EXPECT_TRUE(shown.toPlainText().contains(QStringLiteral("$ superó la meta de 500$ para"))) << shown.toPlainText().toStdString();
    // Checked on the markup, since turning it into plain text drops the colour. The colour is
    // taken from the theme, so a new theme value needs no change here.
    EXPECT_TRUE(markup.contains(QStringLiteral("color:") + KivoTheme::instance().primary().name())) << markup.toStdString();
    screenshot(QStringLiteral("income_goal_met_es"));
}
