#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "backend_process.h"
#include "data_root_fixture.h"
#include "event_loop.h"
#include "platform/backend_client/backend_client.h"
#include "platform/app_directories/app_directories.h"
#include "platform/backend_client/session_store.h"
#include "platform/preferences/preferences_store.h"
#include "running_app.h"
#include "screenshot_path.h"

// The real app, started again and again by a user who signed in once: every start
// shows the user's pages, never the welcome, and ends cleanly.
namespace {

class SignedInRelaunchTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        ASSERT_TRUE(backend.start({"--seed", "demo"})) << backend.output().toStdString();
        anonKey = backend.runOnce({"--db", backend.databasePath(), "--print-anon-key"});
    }

    // Signs the demo user in with their password, as the login page does, which leaves
    // the session in the app's session file.
    void signInOnce() {
        BackendClient client(BackendClient::Options{backend.baseUrl(), anonKey, "dovra-tests", SessionStore::defaultPath()});
        const QString password = qEnvironmentVariable("DOVRA_BACKEND_DEMO_PASSWORD", QStringLiteral("demo-password"));
        runTask(client.signInWithPassword(QStringLiteral("demo@dovra.local"), password));
        ASSERT_TRUE(QFile::exists(SessionStore::defaultPath()));
    }

    struct Run {
        QProcess::ExitStatus status = QProcess::CrashExit;
        int code = -1;
        QString output;
        QImage shot;
    };

    // The app binary over a data folder against the test's backend, its output merged.
    void prepare(QProcess& app, const QString& dataRoot) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DOVRA_DATA_ROOT", dataRoot);
        env.insert("DOVRA_BACKEND_URL", backend.baseUrl());
        env.insert("DOVRA_ANON_KEY", anonKey);
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::MergedChannels);
    }

    // One start of the app binary over a data folder, until it has drawn its first page
    // (with a picture of it) or, without a name for the picture, its first frame.
    Run start(const QString& dataRoot, const QString& shotName = {}) {
        const QString shot =
            shotName.isEmpty() ? QString() : testScreenshotPath(QStringLiteral("relaunch/%1.png").arg(shotName));
        if (!shot.isEmpty()) QFile::remove(shot);
        QProcess app;
        prepare(app, dataRoot);
        const QStringList args = shot.isEmpty() ? QStringList{"--offscreen", "--quit-after-first-frame"}
                                                : QStringList{"--offscreen", "--screenshot", shot};
        app.start(DOVRA_APP_BINARY, args);
        Run run;
        if (!app.waitForFinished(60000)) {
            app.kill();
            app.waitForFinished();
        }
        run.status = app.exitStatus();
        run.code = app.exitCode();
        run.output = QString::fromUtf8(app.readAll());
        if (!shot.isEmpty()) run.shot = QImage(shot);
        return run;
    }

    // The current wallet the app keeps in its preferences file, as a later start reads it.
    static QString preferencesPath() { return AppDirectories::support() + QStringLiteral("/preferences.json"); }
    static qint64 storedWalletId() {
        PreferencesStore prefs(preferencesPath());
        const QJsonObject wallet =
            QJsonDocument::fromJson(prefs.getString(QStringLiteral("ff_currentWallet")).value_or(QString()).toUtf8()).object();
        return wallet.value(QStringLiteral("id")).toString().toLongLong();
    }

    // The app started for good (no quit flag) over a data folder and told to stop with
    // SIGTERM once its output shows `moment`: how it ended and how long that took.
    struct Stop {
        RunningApp::End end;
        QString output;
    };
    Stop stopAt(const QString& dataRoot, const QString& moment) {
        RunningApp app(dataRoot, backend.baseUrl(), anonKey);
        Stop stop;
        if (!app.start()) return stop;
        app.waitForLine(moment);
        stop.end = app.stop();
        stop.output = app.output();
        return stop;
    }

    // What the app keeps is whole: the preferences parse, and so do the offline queue in
    // them and its files.
    // A stop during start-up may come before the first write: then there is no
    // preferences file yet, which is whole too.
    static void expectWholeStores(const QString& dataRoot, bool stoppedAfterFirstPage) {
        QFile prefs(dataRoot + QStringLiteral("/support/preferences.json"));
        if (!stoppedAfterFirstPage && !prefs.exists()) return;
        ASSERT_TRUE(prefs.open(QIODevice::ReadOnly)) << "the app wrote its preferences";
        QJsonParseError error;
        const QJsonObject all = QJsonDocument::fromJson(prefs.readAll(), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        EXPECT_FALSE(all.isEmpty());
        const QJsonValue queue = all.value(QStringLiteral("pending_chat_parse_queue")).toObject().value(QStringLiteral("value"));
        if (queue.isString()) {
            QJsonDocument::fromJson(queue.toString().toUtf8(), &error);
            EXPECT_EQ(error.error, QJsonParseError::NoError) << "the offline queue";
        }
        for (const QFileInfo& file : QDir(dataRoot + QStringLiteral("/documents/pending_chat")).entryInfoList(QDir::Files))
            EXPECT_GT(file.size(), 0) << file.fileName().toStdString();
    }

    BackendProcess backend;
    QString anonKey;
};

TEST_F(SignedInRelaunchTest, EveryStartWithAKeptSessionShowsTheUsersPagesAndExitsCleanly) {
    QTemporaryDir signedOutRoot;
    const Run welcome = start(signedOutRoot.path(), QStringLiteral("signed_out"));
    ASSERT_EQ(welcome.status, QProcess::NormalExit) << welcome.output.toStdString();
    ASSERT_EQ(welcome.code, 0) << welcome.output.toStdString();
    ASSERT_FALSE(welcome.shot.isNull());

    signInOnce();
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE("start " + std::to_string(i));
        const Run run = start(root(), QStringLiteral("signed_in_%1").arg(i));
        ASSERT_EQ(run.status, QProcess::NormalExit) << run.output.toStdString();
        EXPECT_EQ(run.code, 0) << run.output.toStdString();
        ASSERT_FALSE(run.shot.isNull()) << run.output.toStdString();
        EXPECT_NE(run.shot, welcome.shot) << "the signed-in start shows the welcome page";
        EXPECT_FALSE(run.output.contains("no user signed in")) << run.output.toStdString();
        EXPECT_TRUE(QFile::exists(SessionStore::defaultPath())) << "the session survives the start";
    }
}

TEST_F(SignedInRelaunchTest, QuittingAtTheFirstFrameOfASignedInStartExitsCleanly) {
    signInOnce();
    // The first frame comes while start-up's work is still under way: the first user
    // state, the user's database and its connection, the first requests.
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE("start " + std::to_string(i));
        const Run run = start(root());
        ASSERT_EQ(run.status, QProcess::NormalExit) << run.output.toStdString();
        EXPECT_EQ(run.code, 0) << run.output.toStdString();
    }
}

// The wallet the user works in is kept on the device: a start with the server down
// still knows it, so the chat has a wallet to queue a message in.
TEST_F(SignedInRelaunchTest, AStartWithTheServerDownKeepsTheCurrentWallet) {
    signInOnce();
    // As an earlier start left it.
    PreferencesStore(preferencesPath())
        .setString(QStringLiteral("ff_currentWallet"),
                   QStringLiteral(R"({"id":"7","name":"Trip","currency":"{\"code\":\"EUR\",\"symbol\":\"€\"}"})"));
    ASSERT_EQ(storedWalletId(), 7);

    backend.stop();
    const Run offline = start(root(), QStringLiteral("offline"));
    ASSERT_EQ(offline.status, QProcess::NormalExit) << offline.output.toStdString();
    EXPECT_EQ(offline.code, 0) << offline.output.toStdString();
    EXPECT_EQ(storedWalletId(), 7) << "the start forgot the user's wallet";
}

// A session's log-out or a service manager's stop (SIGTERM): the app ends within a
// second, cleanly, signed in or not, during start-up or after it, its stores whole.
TEST_F(SignedInRelaunchTest, ASigtermEndsTheAppWithinASecondWithItsStoresWhole) {
    QTemporaryDir signedOutRoot;
    struct Case {
        bool signedIn;
        const char* moment;
    };
    for (const Case& c : {Case{false, "[startup]"}, Case{false, "first page drawn"}, Case{true, "[startup]"},
                          Case{true, "first page drawn"}}) {
        SCOPED_TRACE(std::string(c.signedIn ? "signed in, " : "signed out, ") + c.moment);
        if (c.signedIn && !QFile::exists(SessionStore::defaultPath())) signInOnce();
        const QString dataRoot = c.signedIn ? root() : signedOutRoot.path();
        const Stop stop = stopAt(dataRoot, QString::fromLatin1(c.moment));
        ASSERT_TRUE(stop.output.contains(QString::fromLatin1(c.moment))) << stop.output.toStdString();
        EXPECT_EQ(stop.end.status, QProcess::NormalExit) << stop.output.toStdString();
        EXPECT_EQ(stop.end.code, 0) << stop.output.toStdString();
        EXPECT_LT(stop.end.tookMs, 1000) << stop.output.toStdString();
        EXPECT_TRUE(stop.output.contains("[app] stop requested")) << stop.output.toStdString();
        expectWholeStores(dataRoot, QString::fromLatin1(c.moment) == QStringLiteral("first page drawn"));
    }
}

}  // namespace
