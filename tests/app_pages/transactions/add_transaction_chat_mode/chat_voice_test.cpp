/*
 * Takes voice notes through the chat page, from the start of a recording to the saved entries or
 * the refusal, and checks that the bar is idle afterwards and no audio file is left. Where the
 * spoken text matters, the fake microphone's bytes are registered with the backend as a clip, then
 * record() lets some ticks pass and stopAnsweringDialogs() sends the note. Length is counted in
 * ticks whose duration each test sets, so a note of a minute takes a fraction of a second. The
 * last two tests use the device's own recorder and skip where the machine does not suit them.
 */
#include <QDir>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>

#include "fake_audio_recorder.h"
#include "l10n/chat_media_strings.h"
#include "pending_chat_fixture.h"
#include "platform/app_directories/app_directories.h"
#include "private_sound_server.h"

using VoiceStage = ChatVoiceRecordingState::VoiceStage;

// 75 seconds are one minute and 15, so "1:15". Minutes are neither padded nor turned into hours,
// as 600 gives "10:00", and text that is no number counts as zero.
TEST(ChatVoiceTimeLabel, WholeMinutesAndTwoDigitSeconds) {
    const QList<std::pair<QString, QString>> cases{
        {"0", "0:00"}, {"5", "0:05"}, {"59", "0:59"}, {"75", "1:15"}, {"600", "10:00"}, {"x", "0:00"}, {"", "0:00"}};
    for (const auto& [seconds, label] : cases)
        EXPECT_EQ(ChatVoiceRecordingState::stringTimeFormat(seconds), label) << seconds.toStdString();
}

// The voice road's steps as a user takes them.
class ChatVoiceRoad : public PendingChatTest {
protected:
    // Opens the page with ticks of `tickMs` and records until `ticks` have passed.
    void record(int ticks, int tickMs = 5) {
        // `tickMs` applies only if this call opens the page. On a page that is already open its
        // own timing stays in force, so tests change timings.recordingTickMs there.
        if (!page) openPage([&](AddTransactionChatModeWidgetState& p) { p.timings.recordingTickMs = tickMs; });
        page->voice()->startRecording();
        ASSERT_EQ(page->voice()->stage(), VoiceStage::Recording);
        ASSERT_TRUE(page->voice()->isRecording());
        // Ticks go on while the wait polls, so more than `ticks` may have passed. Tests therefore
        // compare the label with recordingSeconds() and not with a fixed number. With 0 the wait
        // is over at once.
        ASSERT_TRUE(waitUntil([&] { return page->voice()->recordingSeconds() >= ticks; }, 5000));
    }

    // Stops and sends, answering every dialog with `confirm`; their texts, in order.
    QStringList stopAnsweringDialogs(bool confirm = false) {
        // The task is started without waiting for it, since it can stop at a dialog that only the
        // loop below answers. Running it to its end first would block there.
        auto sending = page->sender()->stopAndSendVoice();
        QStringList texts;
        waitUntil(
            [&] {
                if (DialogRequest* dialog = AppPresenter::instance().currentDialog()) {
                    // A dialog with a message is noted as "title | message", one without it as the
                    // title alone.
                    texts << dialog->title() + (dialog->message().isEmpty() ? QString() : " | " + dialog->message());
                    dialog->answer(confirm);
                }
                return sending.isReady();
            },
            40000);
        runTask(std::move(sending));
        return texts;
    }

    void expectIdle() {
        EXPECT_EQ(page->voice()->stage(), VoiceStage::None);
        EXPECT_FALSE(page->voice()->isRecording());
        EXPECT_EQ(page->voice()->recordingSeconds(), 0);
        // At rest the transcript is a single space and not an empty string.
        EXPECT_EQ(page->voice()->transcript(), " ");
        EXPECT_FALSE(page->isSending());
    }
    // No recording is left in the documents folder.
    QStringList recordingsLeft() {
        // Only names of the form audio_*.m4a directly in this folder count. The queue's stored
        // copy of a note is not matched, which the offline test relies on.
        return QDir(AppDirectories::documents()).entryList({QStringLiteral("audio_*.m4a")}, QDir::Files);
    }
};

// The device's locale for one test, as the session sets it.
class DeviceLocaleScope {
public:
    explicit DeviceLocaleScope(const char* locale) : saved_(qgetenv("LC_ALL")) { qputenv("LC_ALL", locale); }
    ~DeviceLocaleScope() {
        // A null value means the variable did not exist before, so it is removed again. Setting it
        // to an empty text would leave a different environment behind.
        if (saved_.isNull()) qunsetenv("LC_ALL");
        else qputenv("LC_ALL", saved_);
    }

private:
    QByteArray saved_;
};

class ChatVoiceTest : public ChatVoiceRoad {
protected:
    // Members are built before the test body runs, so the fake recorder and the locale are in
    // place before any page is opened.
    FakeMicrophoneScope microphone;
    DeviceLocaleScope locale{"fr_CA.UTF-8"};
};

// The device's own recorder on the page.
class ChatMicrophoneTest : public ChatVoiceRoad {};

TEST_F(ChatVoiceTest, ARegisteredClipIsLoggedAsTwoVoiceTransactions) {
    // The backend recognises the clip by its bytes. The fake microphone delivers the same bytes as
    // its recording, so the upload is answered with this text.
    registerVoiceClip(microphone.mic->bytes, "coffee 5 and taxi 8");
    // Opened here and not by record(), so the marks below are taken after the rows the opening
    // itself may write.
    openPage([](AddTransactionChatModeWidgetState& p) { p.timings.recordingTickMs = 5; });
    const qint64 lastInput = lastInputId();
    const qint64 lastChat = lastChatId();
    record(2);
    EXPECT_EQ(page->voice()->recordingTime(), ChatVoiceRecordingState::stringTimeFormat(
                                         QString::number(page->voice()->recordingSeconds())));
    // The recording goes to "audio_<ms>.m4a" in the documents folder, AAC-LC 128 kbit/s, 44.1 kHz, stereo.
    EXPECT_TRUE(QFileInfo(microphone.mic->path).fileName().contains(QRegularExpression("^audio_\\d{13}\\.m4a$")));
    EXPECT_EQ(QFileInfo(microphone.mic->path).absolutePath(), QDir(AppDirectories::documents()).absolutePath());
    EXPECT_EQ(microphone.mic->config.bitRate, 128000);
    EXPECT_EQ(microphone.mic->config.sampleRate, 44100);
    EXPECT_EQ(microphone.mic->config.numChannels, 2);
    EXPECT_FALSE(microphone.mic->config.autoGain || microphone.mic->config.echoCancel || microphone.mic->config.noiseSuppress);

    EXPECT_TRUE(stopAnsweringDialogs().isEmpty());

    const QList<InputRow> saved = inputsCreatedSince(lastInput);
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].data().value("item").toString().toLower(), "coffee");
    EXPECT_EQ(saved[0].data().value("amount").toDouble(), 5);
    EXPECT_EQ(saved[1].data().value("amount").toDouble(), 8);
    for (const InputRow& row : saved) EXPECT_TRUE(row.data().value("is_audio").toBool());
    EXPECT_EQ(savedInputModes(), (QStringList{"voice", "voice"}));
    const QList<ChatHistoryRow> rows = chatSince(lastChat);
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0].data().value("message").toString(), "coffee 5 and taxi 8");
    EXPECT_EQ(rows[0].data().value("role").toString(), "user");
    EXPECT_EQ(page->sender()->voiceSend()->transcriptionResponse()->statusCode, 200);
    EXPECT_EQ(page->sender()->voiceSend()->transcriptionResponse()->jsonBody.toObject().value("language").toString(), "fr")
        << "transcribed in the device's language";
    expectIdle();
    EXPECT_TRUE(recordingsLeft().isEmpty()) << "a sent recording is deleted";
}

// Stopped before the first tick: nothing. After 60 ticks: refused with a dialog.
// Neither sends, and neither leaves its file behind.
TEST_F(ChatVoiceTest, TooShortIsDroppedQuietlyAndAMinuteOrMoreIsRefused) {
    // With a tick of a whole minute none passes during the test, so the first note ends at 0
    // seconds.
    openPage([](AddTransactionChatModeWidgetState& p) { p.timings.recordingTickMs = 60000; });
    const qint64 lastChat = lastChatId();
    record(0);
    EXPECT_TRUE(stopAnsweringDialogs().isEmpty());
    expectIdle();
    EXPECT_TRUE(AppPresenter::instance().toastMessage().isEmpty());

    // Changed on the open page, for the next recording: 60 ticks of 2 ms take about 120 ms.
    page->timings.recordingTickMs = 2;
    record(60);
    EXPECT_EQ(page->voice()->recordingTime(), ChatVoiceRecordingState::stringTimeFormat(
                                         QString::number(page->voice()->recordingSeconds())));
    EXPECT_EQ(stopAnsweringDialogs(),
              QStringList{ChatMediaStrings::audioTooLongTitle() + " | " + ChatMediaStrings::audioTooLongMessage()});
    expectIdle();
    // Both notes end by a cancel, one for being too short and one for being too long.
    EXPECT_EQ(microphone.mic->cancels, 2);
    EXPECT_TRUE(chatSince(lastChat).isEmpty());
    EXPECT_TRUE(recordingsLeft().isEmpty());
    EXPECT_TRUE(page->sender()->voiceSend()->transcriptionResponse() == std::nullopt) << "nothing was sent to transcription";
}

// A 422 without the service's "not_transcribed" is a failure like any other.
TEST_F(ChatVoiceTest, TranscriptionFailuresShowTheirTextsAndWriteNoChatRow) {
    const QList<std::pair<int, QString>> cases{{403, ChatMediaStrings::aiBlockedInLocation()},
                                               {500, ChatMediaStrings::serverIssues()},
                                               {422, ChatMediaStrings::serverIssues()}};
    openPage([](AddTransactionChatModeWidgetState& p) { p.timings.recordingTickMs = 5; });
    const qint64 lastChat = lastChatId();
    for (const auto& [status, text] : cases) {
        BackendHttp http(backend);
        // The fault serves one request and is set again in each round, so the note of that round
        // is the one that meets it.
        ASSERT_EQ(http.admin("POST", "/admin/v1/faults",
                             QJsonObject{{"path", "/functions/v1/voice-transcribe"}, {"status", status}, {"times", 1},
                                         {"body", QJsonObject{{"error", "refused"}}}},
                             kAdminToken)
                      .status / 100,
                  2);
        record(1);
        EXPECT_EQ(stopAnsweringDialogs(), QStringList{text}) << status;
        EXPECT_EQ(page->sender()->voiceSend()->transcriptionResponse()->statusCode, status);
        expectIdle();
    }
    EXPECT_TRUE(chatSince(lastChat).isEmpty());
    EXPECT_TRUE(recordingsLeft().isEmpty()) << "a failed recording is deleted";
}

// A failed parse and a reply that is no parse record both take the placeholder away and
// offer the manual form; the bar is idle after each.
TEST_F(ChatVoiceTest, AnUnusableParseOffersManualEntry) {
    registerVoiceClip(microphone.mic->bytes, "lunch 12");
    openPage([](AddTransactionChatModeWidgetState& p) { p.timings.recordingTickMs = 5; });
    const QList<std::pair<int, QJsonValue>> replies{{500, QJsonObject{{"error", "down"}}}, {200, QJsonArray{1, 2}}};
    for (const auto& [status, body] : replies) {
        // Taken anew in each round, so the one row expected below is this round's transcript and
        // not the one left by the round before.
        const qint64 lastChat = lastChatId();
        scriptParse(status, body);
        record(1);
        EXPECT_EQ(stopAnsweringDialogs(), QStringList{ChatStrings::manualEntryPrompt()}) << status;
        const QList<ChatHistoryRow> rows = chatSince(lastChat);
        ASSERT_EQ(rows.size(), 1) << "only the transcript's row stays";
        EXPECT_EQ(rows[0].data().value("message").toString(), "lunch 12");
        expectIdle();
    }
}

// A clip in which nothing was heard is answered and parses nothing; the bar is idle.
TEST_F(ChatVoiceTest, ABlankTranscriptParsesNothing) {
    // The transcription itself succeeds and returns nothing but blanks. This is told apart from a
    // failure by a toast in place of a dialog.
    registerVoiceClip(microphone.mic->bytes, "   ");
    openPage([](AddTransactionChatModeWidgetState& p) { p.timings.recordingTickMs = 5; });
    const qint64 lastChat = lastChatId();
    record(1);
    EXPECT_TRUE(stopAnsweringDialogs().isEmpty());
    EXPECT_EQ(AppPresenter::instance().toastMessage(), ChatMediaStrings::nothingHeard());
    EXPECT_TRUE(chatSince(lastChat).isEmpty());
    expectIdle();
}

// Offline the recording waits in the queue under its own name; an empty one is not
// queued. Either way the bar is idle and no recording is left.
TEST_F(ChatVoiceTest, OfflineTheRecordingIsQueuedUnlessItIsEmpty) {
    goOnline(false);
    record(1);
    EXPECT_TRUE(stopAnsweringDialogs().isEmpty());
    ASSERT_EQ(queue().items().size(), 1);
    const PendingChatItem item = queue().items().first();
    EXPECT_EQ(item.source, PendingSource::voice);
    EXPECT_EQ(item.fileName.value_or(QString()), "recordedFileBytes.m4a");
    EXPECT_EQ(item.deviceLanguage.value_or(QString()), "fr") << "the replay transcribes in the device's language";
    // The queue needs a file that outlives the recording, as the one in the documents folder is
    // deleted. Reading it back shows that the bytes were kept whole.
    QFile queued(item.filePath.value_or(QString()));
    ASSERT_TRUE(queued.open(QIODevice::ReadOnly));
    EXPECT_EQ(queued.readAll(), microphone.mic->bytes);
    expectIdle();

    // The next recording has no content. The count below stays at 1, which is the note queued
    // before.
    microphone.mic->bytes.clear();
    record(1);
    EXPECT_TRUE(stopAnsweringDialogs().isEmpty());
    EXPECT_EQ(queue().items().size(), 1) << "an empty recording is not queued";
    expectIdle();
    EXPECT_TRUE(recordingsLeft().isEmpty());
}

TEST_F(ChatVoiceTest, RefusedMicrophoneBinAndLeavingThePageLeaveNothingRunning) {
    microphone.mic->permission = false;
    openPage([](AddTransactionChatModeWidgetState& p) { p.timings.recordingTickMs = 5; });
    page->voice()->startRecording();
    EXPECT_EQ(AppPresenter::instance().toastMessage(), ChatMediaStrings::microphonePermissionRequired());
    EXPECT_EQ(page->voice()->stage(), VoiceStage::None);
    // Permission is asked before the recorder is touched, so a refusal leaves the count of starts
    // at 0.
    EXPECT_EQ(microphone.mic->starts, 0);

    microphone.mic->permission = true;
    // Permission is granted this time and the start itself fails, which must also return the stage
    // from wherever it got to.
    microphone.mic->startFails = true;
    page->voice()->startRecording();
    EXPECT_EQ(page->voice()->stage(), VoiceStage::None) << "a recording that did not start leaves the bar idle";

    microphone.mic->startFails = false;
    record(1);
    page->voice()->cancelRecording();
    EXPECT_FALSE(microphone.mic->recording);
    expectIdle();
    // The stop button is inert outside recording.
    EXPECT_TRUE(stopAnsweringDialogs().isEmpty());
    // The note above ended by a cancel, and the press on stop came while the bar was idle, so the
    // recorder was never told to stop.
    EXPECT_EQ(microphone.mic->stops, 0);

    record(1);
    // The page is destroyed in the middle of a recording, so its teardown has to release the
    // microphone and remove the unfinished file.
    page.reset();
    EXPECT_FALSE(microphone.mic->recording);
    EXPECT_TRUE(recordingsLeft().isEmpty());
}

TEST_F(ChatMicrophoneTest, WithoutAnInputTheButtonSaysSoAndTheChatWorksOn) {
    // Points the sound library at a socket that does not exist. It is set before the page opens,
    // because the page looks for an input.
    qputenv("PULSE_SERVER", "unix:/nonexistent/dovra-no-sound-server");
    openPage();
    // Some machines offer an input without that sound server, and there the expected note about a
    // missing microphone would not appear.
    if (!QMediaDevices::audioInputs().isEmpty()) GTEST_SKIP() << "this device has an audio input of its own";
    EXPECT_FALSE(page->voice()->hasMicrophone());
    EXPECT_EQ(page->voice()->microphoneNote(), ChatMediaStrings::noMicrophone());
    page->voice()->startRecording();
    EXPECT_EQ(AppPresenter::instance().toastMessage(), ChatMediaStrings::noMicrophone());
    expectIdle();
    const qint64 lastInput = lastInputId();
    // A missing microphone must affect only the voice button, so an ordinary message is sent on
    // the same page.
    send("coffee 4.50");
    EXPECT_EQ(inputsCreatedSince(lastInput).size(), 1) << "the typed road works on";
    qunsetenv("PULSE_SERVER");
}

// A real note from the device's microphone goes to transcription (this backend knows
// no such clip: its own words, no dialog) and its file is gone.
TEST_F(ChatMicrophoneTest, WithAnInputARealNoteIsRecordedAndSent) {
    PrivateSoundServer sound;
    if (!sound.start()) GTEST_SKIP() << "no sound server to record from";
    // Three ticks of 300 ms give about 0.9 seconds of real sound. The 5 ms ticks used with the
    // fake recorder would leave only some 15 ms.
    openPage([](AddTransactionChatModeWidgetState& p) { p.timings.recordingTickMs = 300; });
    // The list of devices may have been read earlier in this process, and a server started now
    // does not appear in it.
    if (!page->voice()->hasMicrophone()) GTEST_SKIP() << "the media devices were read before the sound server came up";
    EXPECT_TRUE(page->voice()->microphoneNote().isEmpty());
    const qint64 lastChat = lastChatId();
    record(3);
    EXPECT_TRUE(stopAnsweringDialogs().isEmpty());
    ASSERT_TRUE(page->sender()->voiceSend()->transcriptionResponse().has_value());
    // The same status as in the failures test, but here the service gives its own reason, so its
    // words appear as a toast and no dialog opens.
    EXPECT_EQ(page->sender()->voiceSend()->transcriptionResponse()->statusCode, 422);
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "This recording could not be transcribed.");
    expectIdle();
    EXPECT_TRUE(chatSince(lastChat).isEmpty());
    EXPECT_TRUE(recordingsLeft().isEmpty());
}
