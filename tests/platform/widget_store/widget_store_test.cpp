/*
 * Checks WidgetStore on a real folder: typed values, pictures, group ids and the reload lines it
 * sends over a local socket. The fixture tests open their stores on folder(), so a second store on
 * that path, even in another process, works on the same content. The append test relies on this
 * and starts its own executable again as the second writer. The socket tests put a QLocalServer on
 * reloadSocketPath() and turn the event loop until the lines arrive.
 */
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <gtest/gtest.h>

#include "data_root_fixture.h"
#include "event_loop.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store.h"

namespace {

// A list key grown by one entry through update(), as two writers of different
// processes do it.
void appendEntries(WidgetStore& store, const QString& writer, int count) {
    // The new list is built only from the value update() hands to the lambda, not from an earlier
    // get(), so entries the other process added before that are carried over. An absent key starts
    // as an empty list. With a count of 500 the writer "child" adds child-0 to child-499.
    for (int i = 0; i < count; ++i) {
        store.update(WidgetKeys::quickAddPending, [&](const std::optional<QString>& current) -> std::optional<QString> {
            QJsonArray list = QJsonDocument::fromJson(current.value_or("[]").toUtf8()).array();
            list.append(QStringLiteral("%1-%2").arg(writer).arg(i));
            return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
        });
    }
}

QString pngDataUrl(const QByteArray& rest) {
    // The signature is passed with its length of 8, and rest follows it as it is. It need not form
    // a real picture: "first" is enough for the store to accept it.
    return QStringLiteral("data:image/png;base64,") + QString::fromLatin1((QByteArray("\x89PNG\r\n\x1a\n", 8) + rest).toBase64());
}

}  // namespace

class WidgetStoreTest : public DataRootTest {
protected:
    QString folder() const { return WidgetStore::folderFor(root(), QStringLiteral("group.store.test")); }
};

// The other process of the append test: started by it, it appends into the folder it is
// given and does nothing when run by hand.
TEST(WidgetStoreOtherProcess, Appends) {
    const QString folder = qEnvironmentVariable("DOVRA_WIDGET_STORE_APPEND_FOLDER");
    // In a plain run of the suite the variable is unset, so the test skips before it opens a
    // store.
    if (folder.isEmpty()) GTEST_SKIP() << "started by WidgetStoreTest.TwoProcessesAppendingToOneListLoseNone";
    WidgetStore store(folder);
    appendEntries(store, QStringLiteral("child"), 500);
}

TEST_F(WidgetStoreTest, TwoProcessesAppendingToOneListLoseNone) {
    WidgetStore store(folder());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The variable goes into a copy of the environment that only the child receives, so Appends
    // still skips in this process.
    env.insert(QStringLiteral("DOVRA_WIDGET_STORE_APPEND_FOLDER"), folder());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=WidgetStoreOtherProcess.Appends")});
    ASSERT_TRUE(child.waitForStarted());
    // The parent appends before it waits for the child to end, so the two loops can overlap.
    appendEntries(store, QStringLiteral("parent"), 500);
    ASSERT_TRUE(child.waitForFinished(60000));
    // A skipped test also exits with 0, so the exit code alone does not prove that the child wrote
    // anything; the list below does.
    ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();

    const QJsonArray list = QJsonDocument::fromJson(store.get(WidgetKeys::quickAddPending)->toUtf8()).array();
    // 500 entries from each writer make 1000. A single update overwritten by the other process
    // would leave 999 or fewer.
    EXPECT_EQ(list.size(), 1000);
    EXPECT_TRUE(list.contains(QStringLiteral("parent-499")));
    EXPECT_TRUE(list.contains(QStringLiteral("child-499")));
}

TEST_F(WidgetStoreTest, KeepsEachTypeAndReadsNumbersAsText) {
    WidgetStore store(folder());
    store.save(WidgetStore::Batch()
                   .set(WidgetKeys::income, 1250.5)
                   .set(WidgetKeys::authStatus, QStringLiteral("logged_in"))
                   .set(WidgetKeys::islandHolding, true));
    EXPECT_EQ(store.get(WidgetKeys::income), 1250.5);
    // The double saved above is read back as a string, without padding zeros or an exponent.
    EXPECT_EQ(store.text(WidgetKeys::income.text()), "1250.5");
    EXPECT_EQ(store.get(WidgetKeys::islandHolding), true);
    EXPECT_EQ(store.get(WidgetKeys::authStatus), "logged_in");
    EXPECT_FALSE(store.get(WidgetKeys::budgets).has_value());

    // The key held true until here, so the test tells a removed value from one stored as false.
    store.save(WidgetStore::Batch().unset(WidgetKeys::islandHolding));
    EXPECT_FALSE(store.get(WidgetKeys::islandHolding).has_value()) << "no value reads as absent";
    // Another opening (the widget program's) sees the same values.
    EXPECT_EQ(WidgetStore(folder()).get(WidgetKeys::income), 1250.5);
    EXPECT_EQ(QFileInfo(folder()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0)
        << "the group's folder is the user's alone";
}

TEST_F(WidgetStoreTest, APictureIsWrittenOnlyFromPngBytesWithinTheCap) {
    WidgetStore store(folder());
    ASSERT_TRUE(store.savePicture(WidgetKeys::islandSmallPath, pngDataUrl("first")));
    const QString path = *store.get(WidgetKeys::islandSmallPath);
    EXPECT_TRUE(path.endsWith("/home_widget/island_small.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray kept = file.readAll();
    // An open QFile cannot be opened again, so it is closed before the loop reuses it. Each later
    // open goes by the path and would show a replaced file.
    file.close();

    // The 8 signature bytes come on top of kPictureByteLimit bytes of filler, so the decoded
    // picture is 8 bytes over the limit.
    const QString bigPng = pngDataUrl(QByteArray(WidgetStore::kPictureByteLimit, 'x'));
    // Each url is wrong in its own way: no comma to split at, a JPEG type with JPEG bytes, and a
    // proper PNG start whose only trouble is its size.
    for (const QString& refused : {QStringLiteral("no comma at all"),
                                   QStringLiteral("data:image/jpeg;base64,") + QString::fromLatin1(QByteArray("\xff\xd8\xff").toBase64()),
                                   bigPng}) {
        EXPECT_FALSE(store.savePicture(WidgetKeys::islandSmallPath, refused));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), kept) << "the old picture stays";
        file.close();
        EXPECT_EQ(store.get(WidgetKeys::islandSmallPath), path);
    }
}

TEST_F(WidgetStoreTest, AReloadIsOneLineOnTheGroupsSocketAndDroppedWithoutAListener) {
    WidgetStore store(folder());
    store.reloadKind(WidgetKinds::budget);  // nobody listens: nothing happens, nothing waits

    QLocalServer server;
    ASSERT_TRUE(server.listen(store.reloadSocketPath())) << server.errorString().toStdString();
    QByteArray received;
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        QLocalSocket* socket = server.nextPendingConnection();
        // The socket is captured by value because the variable ends with the outer lambda, while
        // bytes can come later and in several pieces.
        QObject::connect(socket, &QLocalSocket::readyRead, [&, socket] { received += socket->readAll(); });
    });
    store.reloadKind(WidgetKinds::budget);
    EXPECT_TRUE(waitUntil([&] { return received == "DovraBudgetWidget\n"; }, 3000)) << received.toStdString();
}

TEST_F(WidgetStoreTest, ReloadsAskedForTogetherShareOneConnectionAndAKindIsSentOnce) {
    WidgetStore store(folder());
    QLocalServer server;
    ASSERT_TRUE(server.listen(store.reloadSocketPath())) << server.errorString().toStdString();
    int connections = 0;
    QByteArray received;
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
        // One signal may stand for several waiting connections, so the queue is emptied and each
        // one counted.
        while (QLocalSocket* socket = server.nextPendingConnection()) {
            ++connections;
            QObject::connect(socket, &QLocalSocket::readyRead, [&, socket] { received += socket->readAll(); });
        }
    });
    // Sending returns at once; the lines go out from the event loop.
    for (int round = 0; round < 100; ++round) {
        store.reloadKind(WidgetKinds::budget);
        store.reloadKind(WidgetKinds::island);
    }
    // The 200 calls above ran without a turn of the event loop, so the server has not read
    // anything yet.
    EXPECT_TRUE(received.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return received.count('\n') >= 2; }, 3000)) << received.toStdString();
    // The wait ends at the second line; one more turn lets a surplus line come in and fail the
    // exact comparison below.
    QCoreApplication::processEvents();
    EXPECT_EQ(received, "DovraBudgetWidget\nDovraIslandWidget\n");
    EXPECT_EQ(connections, 1);
}

TEST(WidgetStoreGroup, AGroupIdThatIsAPathIsRefused) {
    // "a/b" is refused for its slash alone and ".hidden" for its leading dot alone; "../elsewhere"
    // has both.
    for (const char* id : {"../elsewhere", "a/b", "", ".hidden"})
        EXPECT_THROW(WidgetStore::setGroupId(QString::fromLatin1(id)), std::invalid_argument) << id;
}
