/*
 * Drives the island service's static functions against a real backend and checks the stores it
 * keeps in step: the per-user preferences on the device, the user's server row and the widget's
 * keys. history() settles which copy of the island counts, by the dirty flag and the keys of an
 * older island, and marks each day from the start to yesterday as logged or not. Uploads can
 * outlive the call that starts them, so the tests wait for uploadsSettled() before they read the
 * uploaded row, and so does TearDown.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include "kivo/util/clock.h"
#include "log_capture.h"
#include "platform/preferences/preferences_store.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "services/dovra_island/dovra_island_service.h"
#include "sync_backend_fixture.h"
#include "widget_reload_listener.h"

namespace {

// A 1 × 1 PNG as the scene's canvas gives it.
const QString kPng = QStringLiteral(
    "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==");

}  // namespace

// The island's state on a real dovra-backend, in Tokyo (UTC+9, so an entry just after
// midnight is stored under the previous UTC date), on Friday 20 March 2026 at 10:00.
class DovraIslandServiceTest : public SyncBackendTest {
protected:
    void SetUp() override {
        // The zone is set before the base fixture starts and lifted after it has ended, so local
        // dates are Tokyo dates for the whole time between.
        zone.emplace("Asia/Tokyo");
        SyncBackendTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone; going on
        // would use a client and session that may not exist.
        if (IsSkipped() || HasFatalFailure()) return;
        setLocalFirst(QString());
        Clock::install(std::make_unique<FixedClock>(QDateTime(kToday, QTime(10, 0))));
        WidgetStore::setGroupId(QStringLiteral("group.island.test"));
        me = TestUser{userId, client->currentSession()->accessToken, {}};
    }
    void TearDown() override {
        // An upload still running would lose its client and backend while it works.
        runTask(DovraIslandService::uploadsSettled());
        SyncBackendTest::TearDown();
        zone.reset();
    }

    PreferencesStore& prefs() { return PreferencesStore::instance(); }
    // Preferences of one user carry the user id after a colon; the same names without it belong to
    // the device's old island.
    QString key(const char* name) { return QString::fromLatin1(name) + ':' + userId; }
    QJsonArray islandRows() { return backendRows("dovra_island?user_id=eq." + userId); }
    QJsonObject history() {
        const QJsonObject state = runTask(DovraIslandService::history());
        runTask(DovraIslandService::uploadsSettled());
        return state;
    }
    // Inserted with the user's own token and past the service, as if another device had written
    // it.
    void serverRow(const QJsonObject& values) {
        QJsonObject row = values;
        row.insert("user_id", userId);
        http->insert("dovra_island", row, me);
    }
    // An island of this device that started on the day.
    void deviceIsland(const QDate& start) {
        prefs().setString(key("dovra_island_start"), start.toString(Qt::ISODate));
        prefs().setInt(key("dovra_island_layout"), 5);
    }
    // The fixed fields are inserted after the extras and win over them; the extras are there for
    // flags such as is_recurring. Going through the repository puts the row on the backend or in
    // the local database, whichever setLocalFirst chose.
    void entry(const QDateTime& createdAt, QJsonObject extra = {}) {
        QJsonObject row = extra;
        row.insert("item", "Lunch");
        row.insert("amount", 10.0);
        row.insert("type", "Expense");
        row.insert("date", createdAt.toUTC().toString(Qt::ISODateWithMs));
        row.insert("created_at", createdAt.toUTC().toString(Qt::ISODateWithMs));
        runTask(RepositoryRegistry::instance().input().insert(row));
    }
    // Messages go straight to the backend, whichever road the entries take.
    void chatMessage(const QDateTime& createdAt, const QString& role) {
        http->insert("chat_history", {{"user_id", userId}, {"role", role}, {"message", "lunch 10"},
                                      {"created_at", createdAt.toUTC().toString(Qt::ISODateWithMs)}}, me);
    }

    const QDate kToday{2026, 3, 20};
    std::optional<ScopedTimeZone> zone;
    TestUser me;
};

TEST_F(DovraIslandServiceTest, AFirstOpeningMakesAnIslandOfThirteenDaysAndUploadsItWithNoDigs) {
    const QJsonObject state = history();
    // One digit for each day from 7 to 19 March, the oldest first. Today is reported apart, so 13
    // days before the 20th gives the 7th as the start.
    EXPECT_EQ(state["logs"].toString(), QString(13, '0'));
    EXPECT_FALSE(state["today"].toBool());
    EXPECT_TRUE(state["seen"].isNull());
    EXPECT_EQ(state["digs"].toArray(), QJsonArray());
    EXPECT_TRUE(state["stand"].isNull());
    EXPECT_TRUE(state["intro"].toBool());
    EXPECT_EQ(prefs().getString(key("dovra_island_start")), "2026-03-07");

    const QJsonArray rows = islandRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["start_day"].toString().left(10), "2026-03-07");
    EXPECT_EQ(rows[0]["digs"].toArray(), QJsonArray());
    EXPECT_TRUE(rows[0]["seen"].isNull());
    EXPECT_EQ(rows[0]["layout"].toInt(), 5);
    EXPECT_EQ(prefs().getBool(key("dovra_island_dirty")), false);
}

TEST_F(DovraIslandServiceTest, ADirtyDeviceCopyIsUploadedOverTheServerRowWithoutReadingIt) {
    // Start, digs and seen count differ from the device's, so a state taken from this row would
    // show: its start alone would give 31 + 28 + 19 = 78 digits instead of 10.
    serverRow({{"start_day", "2026-01-01"}, {"digs", QJsonArray{QJsonArray{9, 9}}}, {"seen", 7}, {"layout", 5}});
    deviceIsland(QDate(2026, 3, 10));
    prefs().setString(key("dovra_island_digs"), "[[1,2]]");
    prefs().setInt(key("dovra_island_seen"), 2);
    prefs().setBool(key("dovra_island_dirty"), true);

    const QJsonObject state = history();
    EXPECT_EQ(state["logs"].toString().size(), 10);
    EXPECT_EQ(state["seen"].toInt(), 2);
    const QJsonArray rows = islandRows();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0]["start_day"].toString().left(10), "2026-03-10");
    EXPECT_EQ(rows[0]["digs"].toArray(), (QJsonArray{QJsonArray{1, 2}}));
    EXPECT_EQ(rows[0]["seen"].toInt(), 2);
    EXPECT_EQ(prefs().getBool(key("dovra_island_dirty")), false);
}

TEST_F(DovraIslandServiceTest, ACleanDeviceTakesTheServerRowAndDropsDigsOfAnotherLayout) {
    // Digs belong to one layout. A row of layout 5 keeps them; a row of layout 4 loses them but
    // still gives its start and seen count.
    const struct {
        int layout;
        QJsonArray digs;
    } cases[] = {{5, QJsonArray{QJsonArray{4, 5}}}, {4, QJsonArray{}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        // Clears the previous round's row, so that each round has a single server row to take.
        http->request("DELETE", "/rest/v1/dovra_island?user_id=eq." + userId, {}, me.token);
        // No dirty flag is set in this test, which is what lets the server row win over the device
        // copy.
        serverRow({{"start_day", "2026-03-15"}, {"digs", QJsonArray{QJsonArray{4, 5}}}, {"seen", 3}, {"layout", c.layout}});
        prefs().setString(key("dovra_island_stand"), "[1,2,3]");
        const QJsonObject state = history();
        EXPECT_EQ(state["logs"].toString(), "00000");
        EXPECT_EQ(state["digs"].toArray(), c.digs);
        EXPECT_EQ(state["seen"].toInt(), 3);
        EXPECT_EQ(state["stand"].toArray(), (QJsonArray{1, 2, 3})) << "the stand stays on the device";
    }
}

TEST_F(DovraIslandServiceTest, TheDevicesOldIslandIsAdoptedOnlyByAUserWithoutOne) {
    serverRow({{"start_day", "2026-01-01"}, {"digs", QJsonArray{}}, {"seen", 9}, {"layout", 5}});
    // These keys carry no user id, which marks an island that belongs to the device and not yet to
    // a user.
    auto legacy = [&] {
        prefs().setString("dovra_island_start", "2026-03-12");
        prefs().setInt("dovra_island_seen", 4);
        prefs().setString("dovra_island_digs_v5", "[[7,7]]");
        prefs().setBool("dovra_island_sound", true);
    };
    legacy();
    QJsonObject state = history();
    EXPECT_EQ(state["logs"].toString().size(), 8);
    EXPECT_EQ(state["seen"].toInt(), 4);
    EXPECT_EQ(state["digs"].toArray(), (QJsonArray{QJsonArray{7, 7}}));
    EXPECT_EQ(islandRows().at(0)["start_day"].toString().left(10), "2026-03-12") << "uploaded over the server row";
    // No key without a user id may stay, the sound setting included, or the old island would be
    // there to adopt again.
    for (const QString& k : prefs().keys()) EXPECT_TRUE(k.contains(':')) << k.toStdString();

    legacy();  // the user has an island now: the device's is dropped
    // A start of 1 February would give 28 + 19 = 47 digits; the 8 below show that it was ignored.
    prefs().setString("dovra_island_start", "2026-02-01");
    state = history();
    EXPECT_EQ(state["logs"].toString().size(), 8);
    for (const QString& k : prefs().keys()) EXPECT_TRUE(k.contains(':')) << k.toStdString();
}

TEST_F(DovraIslandServiceTest, LoggedDaysAreEntriesAndMessagesOnLocalDaysOnBothRoads) {
    for (const QString& localFirst : {QString(), QStringLiteral("input")}) {
        SCOPED_TRACE(localFirst.isEmpty() ? "backend" : "local database");
        setLocalFirst(localFirst);
        // The second round must start from nothing: without these steps the first round's rows and
        // stored island could count in it.
        prefs().clear();
        http->request("DELETE", "/rest/v1/input?user_id=eq." + userId, {}, me.token);
        http->request("DELETE", "/rest/v1/chat_history?user_id=eq." + userId, {}, me.token);
        deviceIsland(QDate(2026, 3, 15));
        // 00:30 on the start day is 15:30 UTC the day before.
        entry(QDateTime(QDate(2026, 3, 15), QTime(0, 30)));
        // 23:00 in Tokyo is 14:00 UTC on the 14th, an hour before the island's first day begins at
        // 15:00 UTC.
        entry(QDateTime(QDate(2026, 3, 14), QTime(23, 0)));  // before the start
        // Entries flagged as recurring or onboarding and messages of the assistant do not make a
        // logged day, which leaves the 16th, 17th and 19th at 0.
        entry(QDateTime(QDate(2026, 3, 16), QTime(12, 0)), {{"is_recurring", true}});
        entry(QDateTime(QDate(2026, 3, 17), QTime(12, 0)), {{"is_onboarding", true}});
        chatMessage(QDateTime(QDate(2026, 3, 18), QTime(21, 0)), "user");
        chatMessage(QDateTime(QDate(2026, 3, 19), QTime(21, 0)), "assistant");
        entry(QDateTime(QDate(2026, 3, 20), QTime(8, 0)));

        const QJsonObject state = history();
        EXPECT_EQ(state["logs"].toString(), "10010") << "15th to 19th";
        EXPECT_TRUE(state["today"].toBool());
        EXPECT_EQ(WidgetStore::instance().get(WidgetKeys::islandLastLogDay), "2026-03-20");
    }
}

TEST_F(DovraIslandServiceTest, UnreachableChatHistoryLeavesTheEntriesAndAFailedUploadStaysDirty) {
    deviceIsland(QDate(2026, 3, 18));
    entry(QDateTime(QDate(2026, 3, 18), QTime(12, 0)));
    chatMessage(QDateTime(QDate(2026, 3, 19), QTime(12, 0)), "user");
    injectFault({{"path", "/rest/v1/chat_history"}, {"status", 503}});
    injectFault({{"path", "/rest/v1/dovra_island"}, {"method", "POST"}, {"status", 503}});
    LogCapture log;
    const QJsonObject state = history();
    // The 19th has a user message, yet without the chat history its digit is 0.
    EXPECT_EQ(state["logs"].toString(), "10");
    EXPECT_TRUE(log.contains("chat messages not loaded, counting transactions only")) << log.all().join("\n").toStdString();
    EXPECT_TRUE(log.contains("save to server failed, retried on the next open")) << log.all().join("\n").toStdString();
    // The flag outlives the failed upload and makes the next history() send the island again.
    EXPECT_EQ(prefs().getBool(key("dovra_island_dirty")), true);

    clearFaults();
    history();
    EXPECT_EQ(islandRows().size(), 1);
    EXPECT_EQ(prefs().getBool(key("dovra_island_dirty")), false);
}

TEST_F(DovraIslandServiceTest, ThePagesWritesStoreWhatTheyMayAndUploadWhatTheServerKeeps) {
    history();
    runTask(DovraIslandService::markSeen(3));
    runTask(DovraIslandService::addDig(QJsonArray{2, 5}));
    runTask(DovraIslandService::addDig(QJsonArray{3, 1}));
    runTask(DovraIslandService::uploadsSettled());
    QJsonObject row = islandRows()[0].toObject();
    EXPECT_EQ(row["seen"].toInt(), 3);
    EXPECT_EQ(row["digs"].toArray(), (QJsonArray{QJsonArray{2, 5}, QJsonArray{3, 1}}));

    const QString uploadedAt = row["updated_at"].toString();
    // An upload would leave a new updated_at; with the clock an hour later, a stamp taken from it
    // could not match the earlier one.
    Clock::install(std::make_unique<FixedClock>(QDateTime(kToday, QTime(11, 0))));
    runTask(DovraIslandService::markSeen(3));
    runTask(DovraIslandService::uploadsSettled());
    EXPECT_EQ(islandRows().at(0)["updated_at"].toString(), uploadedAt) << "the same count uploads nothing";

    // A stand is exactly three whole numbers; two, four or a fraction are ignored. The key is
    // removed before each try so that its presence speaks for that try.
    const struct {
        QJsonArray at;
        bool stored;
    } stands[] = {{{1, 2}, false}, {{1, 2.5, 3}, false}, {{1, 2, 3, 4}, false}, {{3, 4, 5}, true}};
    for (const auto& s : stands) {
        prefs().remove(key("dovra_island_stand"));
        runTask(DovraIslandService::saveStand(s.at));
        EXPECT_EQ(prefs().containsKey(key("dovra_island_stand")), s.stored) << QJsonDocument(s.at).toJson().constData();
    }
    runTask(DovraIslandService::markIntroSeen());
    const QJsonObject state = history();
    EXPECT_EQ(state["stand"].toArray(), (QJsonArray{3, 4, 5}));
    EXPECT_FALSE(state["intro"].toBool());
}

TEST_F(DovraIslandServiceTest, ASnapshotWritesItsPicturesAndKeysAndReloadsTheIslandWidget) {
    WidgetReloadListener host;
    ASSERT_TRUE(host.listen());
    // Held by reference, so lines that arrive later are seen by the wait below.
    const QByteArray& reloads = host.lines();
    WidgetStore& store = WidgetStore::instance();
    const QJsonObject moods{{"wait", kPng}, {"happy", kPng}, {"worried", kPng}, {"sleepy", kPng}};
    runTask(DovraIslandService::saveSnapshot(
        {{"small", kPng}, {"medium", kPng}, {"dovra", moods}, {"item", "coin"}, {"holding", true}, {"today", true}}));
    const WidgetKey<QString> pictures[] = {WidgetKeys::islandSmallPath, WidgetKeys::islandMediumPath,
                                           WidgetKeys::islandDovraWaitPath, WidgetKeys::islandDovraHappyPath,
                                           WidgetKeys::islandDovraWorriedPath, WidgetKeys::islandDovraSleepyPath};
    for (const auto& picture : pictures) {
        const std::optional<QString> path = store.get(picture);
        ASSERT_TRUE(path) << picture.text().toStdString();
        // The file is named after its key without the last five characters and lies in the store's
        // home_widget folder.
        EXPECT_EQ(*path, QDir(store.folder()).filePath("home_widget/" + picture.text().chopped(5) + ".png"));
        EXPECT_TRUE(QFile::exists(*path));
    }
    EXPECT_EQ(store.get(WidgetKeys::islandItem), "coin");
    EXPECT_EQ(store.get(WidgetKeys::islandHolding), true);
    EXPECT_EQ(store.get(WidgetKeys::islandSnapshotDay), "2026-03-20");
    // Six pictures and several keys were written, yet a single reload is expected.
    EXPECT_TRUE(waitUntil([&] { return reloads == "DovraIslandWidget\n"; }, 3000)) << reloads.toStdString();

    // A small that is no data URL and one over the cap keep the earlier picture; without
    // a mood map the moods stay too; the rest is written.
    QFile::remove(*store.get(WidgetKeys::islandDovraWaitPath));
    // Base64 carries three bytes in four characters, so twice the limit in characters decodes to
    // one and a half times the limit.
    const QString oversized = "data:image/png;base64," + QString(WidgetStore::kPictureByteLimit * 2, 'A');
    for (const QJsonValue& small : {QJsonValue("not a picture"), QJsonValue(oversized)}) {
        const QString smallPath = *store.get(WidgetKeys::islandSmallPath);
        // The file is deleted while its key stays, so a file that exists again would mean that the
        // picture was rewritten.
        QFile::remove(smallPath);
        // Null clears the item and holding keys, and a false today clears the snapshot day.
        runTask(DovraIslandService::saveSnapshot({{"small", small}, {"medium", kPng}, {"item", QJsonValue::Null},
                                                  {"holding", QJsonValue::Null}, {"today", false}}));
        EXPECT_FALSE(QFile::exists(smallPath));
        EXPECT_EQ(store.get(WidgetKeys::islandSmallPath), smallPath);
        EXPECT_FALSE(QFile::exists(*store.get(WidgetKeys::islandDovraWaitPath)));
        EXPECT_FALSE(store.get(WidgetKeys::islandItem));
        EXPECT_FALSE(store.get(WidgetKeys::islandHolding));
        EXPECT_FALSE(store.get(WidgetKeys::islandSnapshotDay));
    }
}

TEST_F(DovraIslandServiceTest, AfterALogTheWidgetLearnsOnlyOfATodayLoggedOnAnIslandOfThisDevice) {
    WidgetStore& store = WidgetStore::instance();
    entry(QDateTime(QDate(2026, 3, 19), QTime(12, 0)));
    runTask(DovraIslandService::syncAfterLog());
    EXPECT_FALSE(prefs().containsKey(key("dovra_island_start"))) << "no island is made here";
    EXPECT_FALSE(store.get(WidgetKeys::islandLastLogDay));

    // Now there is an island, but yesterday's entry does not make today logged.
    deviceIsland(QDate(2026, 3, 15));
    runTask(DovraIslandService::syncAfterLog());
    EXPECT_FALSE(store.get(WidgetKeys::islandLastLogDay)) << "today is not logged";

    // A user message counts as a log just as an entry does.
    chatMessage(QDateTime(kToday, QTime(9, 0)), "user");
    runTask(DovraIslandService::syncAfterLog());
    EXPECT_EQ(store.get(WidgetKeys::islandLastLogDay), "2026-03-20");
    EXPECT_TRUE(islandRows().isEmpty()) << "no pull or upload";
}
