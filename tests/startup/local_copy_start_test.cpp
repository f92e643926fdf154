#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "backend_process.h"
#include "data_root_fixture.h"
#include "event_loop.h"
#include "platform/backend_client/backend_client.h"
#include "platform/backend_client/session_store.h"
#include "running_app.h"
#include "services/powersync/power_sync_service.h"
#include "sqlite_file.h"

// The app and the local backend as scripts/run-app starts them: the backend with
// `--seed demo` and nothing else, so the remote configuration is the backend's own.
// The demo user signed in once; the first start online fills the local copy, and a start
// with the backend gone shows the home page from it.
namespace {

class LocalCopyStartTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        ASSERT_TRUE(backend.start({"--seed", "demo"})) << backend.output().toStdString();
        anonKey = backend.runOnce({"--db", backend.databasePath(), "--print-anon-key"});
        // As the login page leaves it: the session in the app's session file.
        BackendClient client(BackendClient::Options{backend.baseUrl(), anonKey, "dovra-tests", SessionStore::defaultPath()});
        const QString password = qEnvironmentVariable("DOVRA_BACKEND_DEMO_PASSWORD", QStringLiteral("demo-password"));
        userId = runTask(client.signInWithPassword(QStringLiteral("demo@dovra.local"), password)).userId();
        ASSERT_TRUE(QFile::exists(SessionStore::defaultPath()));
    }

    // The number a "[HomePage] <what>: N" line of the output gives; -1 without one.
    static int shown(const QString& output, const QString& what) {
        const QRegularExpression line(QStringLiteral("\\[HomePage\\] %1: (\\d+)").arg(QRegularExpression::escape(what)));
        const QRegularExpressionMatch match = line.match(output);
        return match.hasMatch() ? match.captured(1).toInt() : -1;
    }
    static bool homeShown(const QString& output) {
        return shown(output, QStringLiteral("wallets shown")) >= 0 && shown(output, QStringLiteral("period rows shown")) >= 0;
    }

    QString localCount(const QString& table) const {
        return runSqlOnFile(PowerSyncService::databasePathFor(userId), {"SELECT count(*) FROM " + table}, true);
    }

    BackendProcess backend;
    QString anonKey;
    QString userId;
};

TEST_F(LocalCopyStartTest, AStartWithTheBackendGoneShowsHomeFromTheLocalCopy) {
    {
        RunningApp online(root(), backend.baseUrl(), anonKey);
        ASSERT_TRUE(online.start());
        ASSERT_TRUE(online.waitFor(homeShown)) << online.output().toStdString();
        // The sync stream fills the local copy beside the page.
        ASSERT_TRUE(waitUntil([&] {
            return QFile::exists(PowerSyncService::databasePathFor(userId)) && localCount("wallet").toInt() > 0 &&
                   localCount("input").toInt() > 0 && localCount("profile").toInt() > 0;
        }, 30000)) << online.output().toStdString();
        const RunningApp::End end = online.stop();
        EXPECT_EQ(end.status, QProcess::NormalExit) << online.output().toStdString();
        EXPECT_FALSE(online.output().contains("offline banner shown")) << online.output().toStdString();
    }

    backend.stop();
    RunningApp offline(root(), backend.baseUrl(), anonKey);
    ASSERT_TRUE(offline.start());
    ASSERT_TRUE(offline.waitFor([](const QString& out) {
        return homeShown(out) && out.contains("[HomePage] offline banner shown");
    })) << offline.output().toStdString();
    // A moment more: a failure that came late would show now.
    offline.waitForLine(QStringLiteral("walletsQuery error"), 2000);
    const QString out = offline.output();
    EXPECT_GT(shown(out, QStringLiteral("wallets shown")), 0) << out.toStdString();
    EXPECT_GT(shown(out, QStringLiteral("period rows shown")), 0) << "the demo user's entries of today" << out.toStdString();
    EXPECT_FALSE(out.contains("walletsQuery error")) << out.toStdString();
    EXPECT_FALSE(out.contains("offline wallets unavailable")) << out.toStdString();
    EXPECT_FALSE(out.contains("inputQuery error")) << out.toStdString();
    const RunningApp::End end = offline.stop();
    EXPECT_EQ(end.status, QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(end.code, 0) << out.toStdString();
}

}  // namespace
