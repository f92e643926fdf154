/*
 * Checks voice note recording at two levels: the start and stop helpers against a fake microphone,
 * and the Qt recorder against whatever audio input the machine or a private sound server offers.
 * The fixture puts a presenter and a fixed clock in place for each test, so toasts can be read
 * back and file names are predictable. Asynchronous stops run through runTask, and waitUntil polls
 * for states that arrive later. Tests that depend on real sound devices skip themselves when the
 * machine cannot provide the needed setup.
 */
#include <QAudioOutput>
#include <QMediaPlayer>
#include <QDir>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QThread>
#include <gtest/gtest.h>

#include "data_root_fixture.h"
#include "event_loop.h"
#include "fake_audio_recorder.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/clock.h"
#include "platform/app_directories/app_directories.h"
#include "platform/audio_recorder/audio_recording.h"
#include "platform/audio_recorder/qt_audio_recorder.h"
#include "private_sound_server.h"

namespace {

class AudioRecordingTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        AppPresenter::install(new AppPresenter(nullptr));
        // The helper builds the file name from this clock, so 1766300000123 ms turns into
        // audio_1766300000123.m4a in the first test.
        Clock::install(std::make_unique<FixedClock>(QDateTime::fromMSecsSinceEpoch(1766300000123, QTimeZone::utc())));
    }
    void TearDown() override {
        Clock::install(nullptr);
        AppPresenter::install(nullptr);
        DataRootTest::TearDown();
    }
};

}  // namespace

TEST_F(AudioRecordingTest, StartsAVoiceNoteInTheDocumentsFolderOnlyWithPermission) {
    // The test and the recorder share this object, so changing permission here changes what the
    // recorder reports, and starts and path show what it did.
    auto mic = std::make_shared<FakeMicrophone>();
    FakeAudioRecorder recorder(mic);
    mic->permission = false;
    EXPECT_FALSE(startAudioRecording(recorder, QStringLiteral("no permission")));
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "no permission");
    // A refused permission has to end before the microphone is touched, not merely return false.
    EXPECT_EQ(mic->starts, 0);

    mic->permission = true;
    ASSERT_TRUE(startAudioRecording(recorder, QStringLiteral("no permission")));
    EXPECT_EQ(mic->path, QDir(AppDirectories::documents()).filePath("audio_1766300000123.m4a"));

    const std::optional<StoppedRecording> stopped = runTask(stopAudioRecording(&recorder));
    ASSERT_TRUE(stopped.has_value());
    EXPECT_EQ(stopped->fileUrl, "file://" + mic->path);
    EXPECT_EQ(stopped->file.name, "recordedFileBytes.m4a");
    EXPECT_EQ(stopped->file.bytes, mic->bytes);
    EXPECT_TRUE(QFile::exists(stopped->path)) << "the file is its owner's to delete";

    EXPECT_FALSE(runTask(stopAudioRecording(nullptr)).has_value()) << "no recorder, no callback";
}

TEST_F(AudioRecordingTest, TheDevicesRecorderWithoutAnInputSaysSoAndRecordsNothing) {
    // Set before the recorder is made and the devices are listed, so that both look for a sound
    // server at a socket path that does not exist.
    qputenv("PULSE_SERVER", "unix:/nonexistent/dovra-no-sound-server");
    QtAudioRecorder recorder;
    if (!QMediaDevices::audioInputs().isEmpty()) GTEST_SKIP() << "this device has an audio input of its own";
    const QString path = QDir(root()).filePath("note.m4a");
    EXPECT_FALSE(recorder.hasAudioInput());
    EXPECT_TRUE(recorder.hasPermission()) << "this desktop asks no permission";
    EXPECT_FALSE(recorder.start(AudioRecordConfig{}, path));
    EXPECT_FALSE(recorder.isRecording());
    // Stopping a recorder that never started still completes, and gives an empty path.
    EXPECT_TRUE(runTask(recorder.stop()).isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    qunsetenv("PULSE_SERVER");
}

// With an audio input a short note is recorded as AAC in an m4a file that plays back;
// a cancelled one leaves no file.
TEST_F(AudioRecordingTest, TheDevicesRecorderRecordsANoteThatPlaysBack) {
    PrivateSoundServer sound;
    if (!sound.start()) GTEST_SKIP() << "no sound server to record from";
    QtAudioRecorder recorder;
    if (QMediaDevices::audioInputs().isEmpty())
        GTEST_SKIP() << "the media devices were read before the sound server came up";
    const QString path = QDir(root()).filePath("note.m4a");
    ASSERT_TRUE(recorder.hasAudioInput());
    ASSERT_TRUE(recorder.start(AudioRecordConfig{}, path));
    // A loaded machine takes a while to bring the sound in.
    ASSERT_TRUE(waitUntil([&] { return recorder.recordedMs() >= 1000; }, 20000));
    const QString written = runTask(recorder.stop(), 10000);
    ASSERT_FALSE(written.isEmpty()) << sound.output().toStdString();

    // It plays back: the player reads its length and plays it to the end.
    QMediaPlayer player;
    QAudioOutput output;
    player.setAudioOutput(&output);
    player.setSource(QUrl::fromLocalFile(written));
    // The wait also ends on a player error, so a broken file fails at once with the player's
    // message instead of running into the timeout.
    ASSERT_TRUE(waitUntil([&] { return player.duration() > 0 || player.error() != QMediaPlayer::NoError; }, 10000));
    EXPECT_EQ(player.error(), QMediaPlayer::NoError) << player.errorString().toStdString();
    // The recording ran for at least 1000 ms; half of that is demanded, which leaves room for
    // sound lost at either end.
    EXPECT_GT(player.duration(), 500) << "about the recorded second";
    player.play();
    EXPECT_TRUE(waitUntil([&] { return player.mediaStatus() == QMediaPlayer::EndOfMedia; }, 10000));

    const QString cancelled = QDir(root()).filePath("cancelled.m4a");
    ASSERT_TRUE(recorder.start(AudioRecordConfig{}, cancelled));
    // The condition can never hold, so this simply lets 300 ms of recording pass before the
    // cancel.
    waitUntil([] { return false; }, 300);
    recorder.cancel();
    ASSERT_TRUE(waitUntil([&] { return !recorder.isRecording(); }, 5000));
    // A further 300 ms gives a file that is written late the chance to show up before the check
    // below.
    waitUntil([] { return false; }, 300);
    EXPECT_FALSE(QFile::exists(cancelled));
}
