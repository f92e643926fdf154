/*
 * Checks that a queue replay killed just after storing a row does not store that row again when it
 * is restarted. The second test queues two messages offline, gives up its own queue and runs this
 * same test binary as a child limited to the first test. Environment variables carry the data
 * root, backend and stop count to the child, whose message handler kills it on a stored-row log
 * line. The parent reads that line back from the output and starts another child until one exits
 * normally.
 */
#include <QProcess>
#include <QSet>
#include <csignal>

#include "pending_chat_fixture.h"
#include "platform/app_directories/app_directories.h"

namespace {

// Set from DOVRA_PENDING_CHILD_STOP_AT and counted down per stored row: 1 kills at the first row.
// An unset variable reads as 0, so the first row takes it to -1 and no stop follows.
int storesBeforeStop = 0;
QtMessageHandler previousHandler = nullptr;

// Stops the process dead right after the chosen number of rows were stored, before the
// queue could note the last one: the moment a crash costs most.
void stopAtStore(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Must come before the kill, because the parent expects this line at the end of the child's
    // output.
    if (previousHandler) previousHandler(type, context, message);
    if (message.contains(QLatin1String("[TransactionAction] stored")) && --storesBeforeStop == 0) ::raise(SIGKILL);
}

}  // namespace

// Run as a child process by the next test: replays the stored queue of the data root.
TEST(PendingChatReplayChild, ReplaysTheQueueUntilStopped) {
    const QString dataRoot = qEnvironmentVariable("DOVRA_PENDING_CHILD_ROOT");
    // In an ordinary run of the suite the variable is unset and nothing is replayed.
    if (dataRoot.isEmpty()) GTEST_SKIP() << "only runs as the replay child";
    AppDirectories::setRoot(dataRoot);
    BuildSettings settings;
    settings.backendUrl = qEnvironmentVariable("DOVRA_PENDING_CHILD_URL");
    settings.anonKey = qEnvironmentVariable("DOVRA_PENDING_CHILD_KEY");
    BuildSettings::install(settings);
    BackendClient client({settings.backendUrl, settings.anonKey, "dovra-tests", dataRoot + "/session.json"});
    SupaFlow::install(&client);
    FFAppState::install(FFAppState::createFresh());
    // Nothing needs to be fetched from this address: the defaults set next supply the values.
    auto config = std::make_unique<RemoteConfigService>("http://127.0.0.1:1/unreachable", dataRoot + "/child-config.json");
    config->setDefaults(remoteConfigDefaults());
    RemoteConfigService::install(std::move(config));
    SwitchableConnectivity connectivity(true);
    // A replay makes no attempt while offline, so the queue may start only once the connection is
    // reported.
    ASSERT_TRUE(waitUntil([&] { return connectivity.matches(true); }));
    storesBeforeStop = qEnvironmentVariableIntValue("DOVRA_PENDING_CHILD_STOP_AT");
    // The count and the handler have to be in place before initialize(), which can already store
    // rows.
    previousHandler = qInstallMessageHandler(stopAtStore);
    PendingChatParseService& queue = PendingChatParseService::instance();
    runTask(queue.initialize());
    // Reached only in a run that stores fewer rows than the stop count.
    EXPECT_TRUE(waitUntil([&] { return queue.items().isEmpty() && !queue.isProcessing(); }, 20000));
    qInstallMessageHandler(previousHandler);
    PendingChatParseService::install(nullptr);
    ConnectivityService::install(nullptr);
    RemoteConfigService::install(nullptr);
    FFAppState::install(nullptr);
    // The client is a local variable installed by address, so it is uninstalled before it goes out
    // of scope.
    SupaFlow::install(nullptr);
}

// The replaying process is stopped right after each row it stores, run after run, until
// a run completes: every message's rows then exist exactly once.
TEST_F(PendingChatTest, AReplayStoppedAfterEveryWriteStoresEachRowOnce) {
    goOnline(false);
    AddTransactionChatModeWidgetState& chat = openPage();
    const qint64 lastChat = lastChatId();
    const qint64 lastInput = lastInputId();
    send("coffee 3 and lunch 12");
    send("taxi 9");
    ASSERT_EQ(queue().items().size(), 2);
    page.reset();
    PendingChatParseService::install(nullptr);  // the child owns the queue now

    int stoppedRuns = 0;
    bool completed = false;
    // Eight stores mean eight killed runs and a ninth that completes, so 12 leaves room while
    // still ending a replay that makes no progress.
    for (int run = 0; run < 12 && !completed; ++run) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DOVRA_PENDING_CHILD_ROOT", root());
        env.insert("DOVRA_PENDING_CHILD_URL", backend.baseUrl());
        env.insert("DOVRA_PENDING_CHILD_KEY", BuildSettings::instance().anonKey);
        env.insert("DOVRA_PENDING_CHILD_STOP_AT", "1");
        child.setProcessEnvironment(env);
        // Log lines and test output share one stream, so the last line read is the last one
        // written.
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=PendingChatReplayChild.ReplaysTheQueueUntilStopped")});
        ASSERT_TRUE(child.waitForStarted());
        // Longer than the child's own 20-second wait, so a stalled queue is normally reported by
        // the child itself.
        if (!child.waitForFinished(30000)) {
            child.kill();
            child.waitForFinished();
            FAIL() << "the child hung: " << child.readAll().constData();
        }
        const QByteArray output = child.readAll();
        if (child.exitStatus() == QProcess::CrashExit) {
            // Stopped where it was told to, not anywhere else.
            ASSERT_TRUE(output.trimmed().endsWith(QByteArray("row ") + output.trimmed().split(' ').last()) &&
                        output.contains("[TransactionAction] stored"))
                << output.right(2000).constData();
            ++stoppedRuns;
            continue;
        }
        ASSERT_EQ(child.exitCode(), 0) << output.right(2000).constData();
        completed = true;
    }
    ASSERT_TRUE(completed) << stoppedRuns << " runs stopped";
    // Three transactions, two user rows and three cards: one stop after each store.
    EXPECT_EQ(stoppedRuns, 8);

    restartQueue();
    EXPECT_TRUE(queue().items().isEmpty());
    const QList<InputRow> inputs = inputsCreatedSince(lastInput);
    QStringList items;
    for (const InputRow& r : inputs) items << r.data().value("item").toString().toLower();
    EXPECT_EQ(items, (QStringList{"coffee", "lunch", "taxi"}));
    QStringList users;
    QList<qint64> cards;
    for (const ChatHistoryRow& r : chatSince(lastChat)) {
        if (r.data().value("role").toString() == "user") users << r.data().value("message").toString();
        if (r.data().value("is_transaction").toBool()) cards << r.data().value("transaction_id").toInteger();
    }
    EXPECT_EQ(users, (QStringList{"coffee 3 and lunch 12", "taxi 9"}));
    ASSERT_EQ(cards.size(), 3);
    // The nth card must point at the nth transaction, which a lost or repeated row would shift.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cards[i], inputs[i].id());
    EXPECT_FALSE(PreferencesStore::instance().containsKey("pending_chat_parse_progress"));
}
