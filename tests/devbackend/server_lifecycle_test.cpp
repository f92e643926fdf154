#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "backend_http.h"
#include "sqlite_file.h"

// The backend process around its requests: it owns its port, and on SIGTERM it stops
// at once, ending its open streams, finishing the request in progress and leaving a
// consistent database behind.
namespace {

// A loopback listener that lets other sockets share its port, as the HTTP library's
// default options do.
class PortSharingListener {
public:
    PortSharingListener() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        int yes = 1;
        setsockopt(fd_, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (bind(fd_, reinterpret_cast<sockaddr*>(&address), size) == 0 && listen(fd_, 4) == 0 &&
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) == 0)
            port_ = ntohs(address.sin_port);
    }
    ~PortSharingListener() { close(fd_); }
    int port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

// PRAGMA integrity_check of a database file, read after the backend has gone.
QString integrityOf(const QString& path) { return runSqlOnFile(path, {QStringLiteral("PRAGMA integrity_check")}, true); }

}  // namespace

TEST(BackendPortTest, ASecondServerOnATakenPortExitsSayingSo) {
    if (!schemaDescribed()) GTEST_SKIP() << "no schema description in this checkout";
    BackendProcess first;
    ASSERT_TRUE(first.start()) << first.output().toStdString();
    const PortSharingListener sharing;
    ASSERT_NE(sharing.port(), 0);
    const std::pair<const char*, int> holders[] = {{"a running backend", first.port()},
                                                   {"a listener that shares its port", sharing.port()}};
    for (const auto& [holder, port] : holders) {
        SCOPED_TRACE(holder);
        QTemporaryDir dir;
        QProcess second;
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(BackendProcess::binaryPath(),
                     {"--db", dir.filePath("second.db"), "--port", QString::number(port)});
        ASSERT_TRUE(second.waitForFinished(10000)) << "the second server keeps running";
        const QString output = QString::fromUtf8(second.readAll());
        EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
        EXPECT_NE(second.exitCode(), 0);
        EXPECT_TRUE(output.contains(QStringLiteral("port %1 is in use").arg(port))) << output.toStdString();
        EXPECT_FALSE(output.contains("listening on")) << output.toStdString();
    }
    // The first one still serves every request on its port.
    BackendHttp http(first);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(http.get("/auth/v1/health").status, 200);
}

class BackendStopTest : public WalletOwnerBackendTest {
protected:
    static constexpr const char* kAdminToken = "stop-admin-token";

    void SetUp() override {
        qputenv("DOVRA_BACKEND_ADMIN_TOKEN", kAdminToken);
        WalletOwnerBackendTest::SetUp();
        qunsetenv("DOVRA_BACKEND_ADMIN_TOKEN");
    }

    // Whether the database the backend left is whole and was closed: the last
    // connection to close folds the write-ahead log back into the file and removes it.
    void expectClosedConsistently() {
        EXPECT_FALSE(QFile::exists(backend.databasePath() + "-wal")) << "the database was left open";
        EXPECT_EQ(integrityOf(backend.databasePath()), "ok");
    }
};

TEST_F(BackendStopTest, AStopEndsAnOpenSyncStreamAtOnce) {
    http->insert("input", {{"item", "before the stop"}, {"user_id", user.id}, {"wallet_id", wallet}}, user);
    auto stream = http->openStream("/sync/stream", "{}", user.token);
    ASSERT_TRUE(waitUntil([&] { return stream->received.contains("checkpoint_complete"); }, 10000));
    // Besides the stream, another client's connection waits idle for its next request.
    BackendHttp idle(backend);
    ASSERT_EQ(idle.get("/auth/v1/health").status, 200);
    ASSERT_TRUE(backend.terminate(3000)) << backend.output().toStdString();
    ASSERT_TRUE(waitUntil([&] { return stream->reply->isFinished(); }, 2000));
    EXPECT_TRUE(stream->received.contains("before the stop"));
    expectClosedConsistently();
}

TEST_F(BackendStopTest, ARequestInProgressFinishesBeforeTheStop) {
    const HttpResult fault = http->admin("POST", "/admin/v1/faults",
                                         {{"path", "/rest/v1/input"}, {"delay_ms", 800}, {"times", 1}}, kAdminToken);
    ASSERT_EQ(fault.status, 204) << fault.body.constData();
    const QJsonObject row{{"item", "in flight"}, {"user_id", user.id}, {"wallet_id", wallet}};
    auto write = http->openStream("/rest/v1/input", QJsonDocument(row).toJson(), user.token);
    bool sent = false;
    QObject::connect(write->reply.get(), &QNetworkReply::uploadProgress,
                     [&sent](qint64 done, qint64 total) { sent = sent || (total > 0 && done == total); });
    ASSERT_TRUE(waitUntil([&] { return sent; }, 5000));
    // The request is now held on the server, before its transaction.
    waitUntil([] { return false; }, 200);
    ASSERT_TRUE(backend.terminate(3000)) << backend.output().toStdString();
    ASSERT_TRUE(waitUntil([&] { return write->reply->isFinished(); }, 2000));
    EXPECT_EQ(write->reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201)
        << write->reply->errorString().toStdString() << "\n" << backend.output().toStdString();
    expectClosedConsistently();

    ASSERT_TRUE(backend.start());
    BackendHttp again(backend);
    EXPECT_EQ(again.get("/rest/v1/input?item=eq.in%20flight", user.token).array().size(), 1);
}
