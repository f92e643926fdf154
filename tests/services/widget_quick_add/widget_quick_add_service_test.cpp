#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QJsonDocument>

#include "chat_page_fixture.h"
#include "platform/app_directories/app_directories.h"
#include "platform/local_notifications/local_notifications.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store.h"
#include "services/widget_quick_add/widget_quick_add_service.h"

// The quick add against the real backend and its rule-based parser, as the demo user
// whose home page has saved a context.
namespace {

class WidgetQuickAddTest : public ChatPageTest {
protected:
    void SetUp() override {
        ChatPageTest::SetUp();
        if (HasFatalFailure()) return;
        WidgetQuickAddService::reset();
        WidgetStore::setGroupId(QStringLiteral("group.quick-add.test"));
        LocalNotifications::install(&notifications);
    }
    void TearDown() override {
        LocalNotifications::install(nullptr);
        WidgetQuickAddService::reset();
        ChatPageTest::TearDown();
    }
    void saveContext() {
        runTask(WidgetQuickAddService::saveContextSnapshot(QuickAddContextInputs::current(), QStringLiteral("e.g. lunch 12")));
    }
    void interact(const QString& query) { runTask(WidgetQuickAddService::quickAddCallback(QUrl("quickadd://add?" + query))); }
    QJsonObject result() {
        return QJsonDocument::fromJson(WidgetStore::instance().get(WidgetKeys::quickAddResult).value_or(QString()).toUtf8()).object();
    }
    QJsonArray pending() {
        return QJsonDocument::fromJson(WidgetStore::instance().get(WidgetKeys::quickAddPending).value_or(QString()).toUtf8()).array();
    }
    QList<InputRow> ramens() {
        return runTask(InputTable().queryRows([](PostgrestQuery q) { return q.eq("item", "Ramen"); }));
    }

    // Where each added transaction came from, as analytics reports it.
    static QStringList addedFrom() {
        QStringList sources;
        for (const AnalyticsRecord& r : AnalyticsSink::instance().records(AnalyticsChannel::Product))
            if (r.name == u"transaction_added") sources << r.parameters.value("source").toString();
        return sources;
    }

    RecordingLocalNotifications notifications;
};

// The widget store changes folder while the context's reads run (another data folder or
// app group): the context lands in the store in use when they end, and nothing is written
// into the store that the change replaced.
TEST_F(WidgetQuickAddTest, AContextReadWhileTheStoreIsReplacedLandsInTheStoreInUse) {
    QCoro::Task<void> save =
        WidgetQuickAddService::saveContextSnapshot(QuickAddContextInputs::current(), QStringLiteral("e.g. lunch 12"));
    WidgetStore::setGroupId(QStringLiteral("group.quick-add.other"));
    WidgetStore::instance();  // the store of the first group is gone now
    runTask(std::move(save));
    EXPECT_TRUE(WidgetStore::instance().get(WidgetKeys::quickAddContext).has_value());
}

// The whole road: the widget's sentence is parsed, queued for the signed-in user and told;
// the next drain saves it once, as a queued add.
TEST_F(WidgetQuickAddTest, ASentenceIsQueuedToldAndSavedOnceByTheNextDrain) {
    saveContext();
    const QJsonObject context = QJsonDocument::fromJson(WidgetStore::instance().get(WidgetKeys::quickAddContext)->toUtf8()).object();
    EXPECT_EQ(context.value("userId").toString(), userId);
    EXPECT_EQ(context.value("walletId").toInteger(), walletId);
    EXPECT_FALSE(context.value("categoryListExpense").toArray().isEmpty());
    EXPECT_EQ(WidgetStore::instance().get(WidgetKeys::quickAddHint), "e.g. lunch 12");

    interact("text=ramen%2050&rid=r1");
    EXPECT_EQ(result().value("rid").toString(), "r1");
    EXPECT_EQ(result().value("status").toString(), "ok");
    ASSERT_EQ(pending().size(), 1);
    EXPECT_EQ(pending()[0].toObject().value("userId").toString(), userId);
    EXPECT_EQ(pending()[0].toObject().value("messageIn").toString(), "ramen 50");
    ASSERT_EQ(notifications.shown().size(), 1);
    EXPECT_EQ(notifications.shown()[0].title, "Logged: Ramen");
    EXPECT_EQ(notifications.shown()[0].payload, "quickadd:transaction");
    EXPECT_TRUE(ramens().isEmpty()) << "nothing is saved before the drain";

    runTask(WidgetQuickAddService::drainPending());
    runTask(WidgetQuickAddService::drainPending());
    const QList<InputRow> saved = ramens();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(addedFrom(), QStringList{"offline_queue"});
    EXPECT_EQ(saved[0].data().value("amount").toDouble(), 50);
    EXPECT_TRUE(pending().isEmpty());
}

// Outcomes that queue nothing, and how each is told.
TEST_F(WidgetQuickAddTest, NothingIsQueuedWithoutASentenceAContextOrAnAddition) {
    interact("text=%20%20%20&rid=r0");
    EXPECT_TRUE(result().isEmpty()) << "only spaces: nothing written";
    EXPECT_TRUE(notifications.shown().isEmpty());

    interact("text=lunch%2012");
    ASSERT_EQ(notifications.shown().size(), 1);
    EXPECT_EQ(notifications.shown()[0].title, "Open Dovra to add this");
    EXPECT_EQ(notifications.shown()[0].payload, "");
    EXPECT_TRUE(result().isEmpty()) << "no request id: no result";

    saveContext();
    scriptParse(500, QJsonObject{{"error", "parser down"}});
    interact("text=lunch%2012&rid=r2");
    EXPECT_EQ(result().value("status").toString(), "fail");
    EXPECT_EQ(result().value("body").toString(), "") << "only an ok result carries its body";
    EXPECT_EQ(notifications.shown().last().title, "Couldn't add that");
    EXPECT_TRUE(pending().isEmpty());

    // A widget that waits for this request shows the outcome itself.
    WidgetStore::instance().save(WidgetKeys::quickAddWaiting, QStringLiteral("r3"));
    const qsizetype shown = notifications.shown().size();
    interact("text=coffee%204&rid=r3");
    EXPECT_EQ(result().value("status").toString(), "ok");
    EXPECT_EQ(notifications.shown().size(), shown);
}

// A drain takes only the signed-in user's entries and lets go of each only once saved.
TEST_F(WidgetQuickAddTest, ADrainKeepsWhatIsNotSavedAndWhatIsNotTheUsers) {
    saveContext();
    interact("text=ramen%2050&rid=r1");
    ASSERT_EQ(pending().size(), 1);
    QJsonObject other = pending()[0].toObject();
    other.insert("id", "other-user");
    other.insert("userId", "someone-else");
    QJsonObject broken = pending()[0].toObject();
    broken.insert("id", "broken");
    broken.insert("jsonBody", "not an object");
    WidgetStore::instance().save(WidgetKeys::quickAddPending,
                                 QString::fromUtf8(QJsonDocument(QJsonArray{other, pending()[0], broken}).toJson()));
    runTask(WidgetQuickAddService::drainPending());
    QStringList left;
    for (const QJsonValue& e : pending()) left << e.toObject().value("id").toString();
    EXPECT_EQ(left, (QStringList{"other-user", "broken"}));
    EXPECT_EQ(ramens().size(), 1);
}

// With no app running, the command line runs the interaction alone with the session the
// app keeps, and leaves the outcome and the queued add for the app.
TEST_F(WidgetQuickAddTest, TheCommandLineRunsAnInteractionWithoutTheApp) {
    WidgetStore::setGroupId(QStringLiteral("group.com.dovra.moneytracker"));
    saveContext();
    BackendHttp http(backend);
    const HttpResult signedIn = http.post(QStringLiteral("/auth/v1/token?grant_type=password"),
                                           {{"email", "demo@dovra.local"}, {"password", "demo-password"}}, {}, {});
    ASSERT_EQ(signedIn.status, 200);
    QJsonObject session = signedIn.object();
    session.insert("expires_at", QDateTime::currentSecsSinceEpoch() + session.value("expires_in").toInt(3600));
    QFile sessionFile(QDir(AppDirectories::support()).filePath("auth-session.json"));
    ASSERT_TRUE(sessionFile.open(QIODevice::WriteOnly));
    sessionFile.write(QJsonDocument(session).toJson());
    sessionFile.close();

    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DOVRA_DATA_ROOT", root());
    env.insert("DOVRA_BACKEND_URL", backend.baseUrl());
    env.insert("DOVRA_ANON_KEY", http.anonKey());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    app.setProcessEnvironment(env);
    app.setProcessChannelMode(QProcess::MergedChannels);
    for (const char* interaction : {"quickadd://add?text=%20%20", "quickadd://add?text=ramen%2050&rid=r1"}) {
        app.start(DOVRA_APP_BINARY, {"--widget-interaction", interaction});
        ASSERT_TRUE(app.waitForFinished(60000));
        EXPECT_EQ(app.exitCode(), 0) << app.readAll().constData();
        if (QByteArrayView(interaction).contains("%20%20")) {
            EXPECT_TRUE(result().isEmpty());
            EXPECT_TRUE(pending().isEmpty());
        }
    }
    EXPECT_EQ(result().value("rid").toString(), "r1");
    EXPECT_EQ(result().value("status").toString(), "ok");
    ASSERT_EQ(pending().size(), 1);
    runTask(WidgetQuickAddService::drainPending());
    ASSERT_EQ(ramens().size(), 1);
    EXPECT_EQ(addedFrom(), QStringList{"offline_queue"});
}

}  // namespace
