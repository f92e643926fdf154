/*
 * Checks that preferences survive on disk, across several store objects on one file and across a
 * writer killed in the middle of its work. Most tests write through one store and read through
 * another, so that a value held only in memory cannot pass. For the kill test this program starts
 * itself again as a writer, told by an environment variable which file to use.
 */
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include "data_root_fixture.h"
#include "event_loop.h"
#include "platform/preferences/preferences_store.h"

class PreferencesStoreTest : public DataRootTest {
protected:
    QString path() const { return root() + QStringLiteral("/prefs.json"); }
};

TEST_F(PreferencesStoreTest, EveryTypeRoundTripsThroughAFreshStore) {
    {
        PreferencesStore store(path());
        EXPECT_TRUE(store.setBool("b", true));
        // This is 2^53 + 1; passed through a double it would come back as 9007199254740992.
        EXPECT_TRUE(store.setInt("i", 9007199254740993LL));  // beyond a double's exact range
        EXPECT_TRUE(store.setDouble("d", 2.5));
        EXPECT_TRUE(store.setString("s", QStringLiteral(" spaced ünïcode ")));
        // The empty item in the middle must keep its place and not be dropped.
        EXPECT_TRUE(store.setStringList("l", {QStringLiteral("a"), QString(), QStringLiteral("c")}));
    }
    PreferencesStore reread(path());
    EXPECT_EQ(reread.getBool("b"), true);
    EXPECT_EQ(reread.getInt("i"), 9007199254740993LL);
    EXPECT_EQ(reread.getDouble("d"), 2.5);
    EXPECT_EQ(reread.getString("s"), QStringLiteral(" spaced ünïcode "));
    EXPECT_EQ(reread.getStringList("l"), (QStringList{QStringLiteral("a"), QString(), QStringLiteral("c")}));
}

TEST_F(PreferencesStoreTest, WrongTypeMissingKeyAndRemovalReadAsAbsent) {
    PreferencesStore store(path());
    store.setString("k", QStringLiteral("text"));
    EXPECT_FALSE(store.getBool("k"));
    // A value of another type reads as absent and is not converted.
    EXPECT_FALSE(store.getInt("k"));
    EXPECT_FALSE(store.getDouble("k"));
    EXPECT_FALSE(store.getStringList("k"));
    EXPECT_FALSE(store.getString("missing"));
    // JSON has no way to write NaN, so the store has to refuse it and report that.
    EXPECT_FALSE(store.setDouble("nan", std::nan("")));
    store.remove("k");
    EXPECT_FALSE(store.getString("k"));
    EXPECT_FALSE(store.containsKey("k"));
}

TEST_F(PreferencesStoreTest, CorruptFileReadsEmptyAndIsReplacedOnWrite) {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{not json");
    f.close();
    PreferencesStore store(path());
    EXPECT_TRUE(store.keys().isEmpty());
    EXPECT_TRUE(store.setBool("ok", true));
    EXPECT_EQ(PreferencesStore(path()).getBool("ok"), true);
}

TEST_F(PreferencesStoreTest, SecondStoreOnTheSameFileSeesCommittedWrites) {
    PreferencesStore a(path());
    // Opened before a has written anything, so b can see the later values only by reading the file
    // again.
    PreferencesStore b(path());
    a.setString("k", QStringLiteral("one"));
    EXPECT_EQ(b.getString("k"), QStringLiteral("one"));
    b.setInt("n", 1);  // b's write keeps a's key: each write starts from the disk
    a.setString("k", QStringLiteral("two"));
    EXPECT_EQ(b.getString("k"), QStringLiteral("two"));
    EXPECT_EQ(a.getInt("n"), 1);
}

// Run as a child process by the next test: writes as fast as it can until killed.
TEST(PreferencesWriterChild, WritesUntilKilled) {
    const QString target = qEnvironmentVariable("DOVRA_PREFS_WRITER");
    // In a normal run the variable is not set, and without this skip the endless loop below would
    // hang the whole program.
    if (target.isEmpty()) GTEST_SKIP() << "only runs as the writer child";
    PreferencesStore store(target);
    // A long value makes each write take longer, so a kill is more likely to land inside one.
    const QString big(20000, QLatin1Char('x'));
    for (qint64 i = 0;; ++i) {
        store.setString("payload", big + QString::number(i));
        store.setInt("counter", i);
    }
}

TEST_F(PreferencesStoreTest, KilledWriterNeverLeavesATornFile) {
    for (int round = 0; round < 5; ++round) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DOVRA_PREFS_WRITER", path());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=PreferencesWriterChild.WritesUntilKilled")});
        ASSERT_TRUE(child.waitForStarted());
        // Kill it only once it is writing: a loaded machine may take a while to start it.
        const QString payloadMark = QStringLiteral("payload");
        ASSERT_TRUE(waitUntil([&] { return PreferencesStore(path()).containsKey(payloadMark); }, 20000));
        // Moves the moment of the kill from round to round: 50, 87, 124, 161 and 198 ms.
        QThread::msleep(50 + 37 * round);
        child.kill();
        // The process has to be gone before the file is read, so that nothing is still changing
        // it.
        child.waitForFinished();

        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QJsonParseError error{};
        // Parses the raw file and not through a store, which reads a broken file as empty and
        // would hide the damage.
        QJsonDocument::fromJson(f.readAll(), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << "round " << round;
        PreferencesStore reader(path());
        ASSERT_TRUE(reader.getString("payload"));
        // The writer adds the counter's digits to 20000 characters, so a shorter value would be
        // one that was cut off.
        EXPECT_GE(reader.getString("payload")->size(), 20000);
    }
}
