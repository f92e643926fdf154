#include <QJsonArray>
#include <QJsonObject>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "backend_http.h"

// A long list is read in ranges of its leading order column, on several connections
// at once, and must give the bytes one statement gives: the same rows, the same order
// among rows equal in every order column, every one of them from the same moment.
class RangedListReadTest : public WalletOwnerBackendTest {
protected:
    static constexpr int kRows = 2000;  // enough for four ranges of input_view

    // Rows with many equal dates and amounts, some without an amount, each with text to escape.
    void insertRows() {
        QJsonArray rows;
        for (int i = 0; i < kRows; ++i) {
            QJsonObject row{{"item", QStringLiteral("row %1 \"quoted\" \\ 日本").arg(i)},
                            {"user_id", user.id},
                            {"wallet_id", wallet},
                            {"note", QStringLiteral("v0")},
                            {"date", QStringLiteral("2024-05-%1T10:00:00").arg(1 + i % 25, 2, 10, QLatin1Char('0'))}};
            row.insert("amount", i % 50 == 7 ? QJsonValue(QJsonValue::Null) : QJsonValue((i % 7) * 1.5));
            rows.append(row);
        }
        const HttpResult r = http->request("POST", QStringLiteral("/rest/v1/input"),
                                           QJsonDocument(rows).toJson(QJsonDocument::Compact), user.token);
        ASSERT_EQ(r.status, 201) << r.body.left(300).constData();
    }

    // The transactions page's read of a month, in the given order.
    QString month(const QString& order) const {
        return QStringLiteral("/rest/v1/input_view?wallet_id=in.(%1)&date=gte.2024-05-01&date=lte.2024-05-31&order=%2")
            .arg(wallet)
            .arg(order);
    }

    // A request on a connection of its own, its reply read whole at once (a 2 MB list
    // takes the network manager hundreds of milliseconds); callable from any thread.
    QByteArray plainRequest(const QByteArray& method, const QByteArray& target, const QByteArray& body = {}) const {
        QTcpSocket socket;
        socket.connectToHost(QStringLiteral("127.0.0.1"), static_cast<quint16>(backend.port()));
        if (!socket.waitForConnected(5000)) return {};
        socket.write(method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\napikey: " + http->anonKey().toLatin1() +
                     "\r\nAuthorization: Bearer " + user.token.toLatin1() +
                     "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                     QByteArray::number(body.size()) + "\r\n\r\n" + body);
        QByteArray reply;
        while (socket.waitForReadyRead(5000)) reply += socket.readAll();
        return reply + socket.readAll();
    }
    // The body of a chunked reply.
    static QByteArray bodyOf(const QByteArray& reply) {
        QByteArray body;
        for (qsizetype at = reply.indexOf("\r\n\r\n") + 4; at > 3 && at < reply.size();) {
            const qsizetype sizeEnd = reply.indexOf("\r\n", at);
            const qsizetype size = reply.mid(at, sizeEnd - at).toLongLong(nullptr, 16);
            if (size <= 0) break;
            body += reply.mid(sizeEnd + 2, size);
            at = sizeEnd + 2 + size + 2;
        }
        return body;
    }

    // How many list reads the backend has split into ranges so far, over its restarts.
    qsizetype rangedReads() const { return backend.output().count(" ranges\n"); }

    // Starts the backend again over the same database with other arguments. Each start
    // refreshes the planner's statistics, which may change SQLite's order among equal
    // rows; over the same rows they come out the same. Ranges are made small enough that
    // the test's 2,000 rows split.
    void restart(const QStringList& args = {}) {
        ASSERT_TRUE(backend.terminate(5000));
        ASSERT_TRUE(backend.start(args + QStringList{QStringLiteral("--read-range-values"), QStringLiteral("20000")}));
        http = std::make_unique<BackendHttp>(backend);
    }
};

TEST_F(RangedListReadTest, RangesGiveTheBytesOfOneStatement) {
    insertRows();
    // Splits on dates shared by 80 rows each and on amounts with nulls at either end;
    // then lists whose ranges SQLite would plan otherwise, and one with a limit: all read whole.
    const QStringList lists{month("date.desc"),          month("date.asc"),
                            month("amount.desc"),        month("amount.asc"),
                            month("amount.asc.nullsfirst,date.desc"), month("amount.desc.nullslast,id.asc"),
                            QStringLiteral("/rest/v1/input_view?order=date.desc"),
                            QStringLiteral("/rest/v1/input_view?order=id.desc"),
                            month("date.desc") + QStringLiteral("&limit=100000")};
    constexpr int kSplit = 6;
    restart({QStringLiteral("--read-workers"), QStringLiteral("1")});
    std::vector<QByteArray> whole;
    for (const QString& list : lists) {
        const HttpResult r = http->get(list, user.token);
        ASSERT_EQ(r.status, 200) << list.toStdString() << ": " << r.body.left(300).constData();
        ASSERT_EQ(r.array().size(), kRows) << list.toStdString();
        whole.push_back(r.body);
    }
    EXPECT_EQ(rangedReads(), 0) << "one worker split a list";

    restart();
    for (qsizetype i = 0; i < lists.size(); ++i) {
        const qsizetype before = rangedReads();
        const HttpResult ranged = http->get(lists[i], user.token);
        ASSERT_EQ(ranged.status, 200);
        EXPECT_TRUE(ranged.body == whole[i]) << lists[i].toStdString() << " differs when read in ranges";
        if (i < kSplit) EXPECT_EQ(rangedReads() - before, 1) << lists[i].toStdString() << " was not split";
    }
    // Read again, each list is split where it was the last time.
    for (qsizetype i = 0; i < kSplit; ++i) EXPECT_TRUE(http->get(lists[i], user.token).body == whole[i]);
}

TEST_F(RangedListReadTest, AWriteDuringTheReadsNeverTearsOne) {
    insertRows();
    restart();
    const QString list = month("date.desc");
    const QJsonArray rows = http->get(list, user.token).array();
    ASSERT_EQ(rows.size(), kRows);
    // The first and the last row of the list lie in its first and its last range; each
    // write changes both at once.
    const qint64 first = rows.first().toObject().value("id").toInteger();
    const qint64 last = rows.last().toObject().value("id").toInteger();
    std::atomic<bool> reading{true};
    std::atomic<int> writes{0};
    std::thread writer([&] {
        const QByteArray target =
            "/rest/v1/input?id=in.(" + QByteArray::number(first) + ',' + QByteArray::number(last) + ')';
        while (reading) {
            const QByteArray body = "{\"note\":\"v" + QByteArray::number(writes + 1) + "\"}";
            if (plainRequest("PATCH", target, body).startsWith("HTTP/1.1 204")) ++writes;
            else break;
        }
    });
    const qsizetype rangedBefore = rangedReads();
    int reads = 0;
    for (; reads < 60 && !HasFailure(); ++reads) {
        const QByteArray reply = plainRequest("GET", list.toLatin1());
        const QJsonArray read = QJsonDocument::fromJson(bodyOf(reply)).array();
        EXPECT_EQ(read.size(), kRows) << reply.left(300).constData();
        if (read.size() != kRows) break;
        EXPECT_EQ(read.first().toObject().value("note"), read.last().toObject().value("note"))
            << "read " << reads << " saw the list's two ends at different moments";
    }
    reading = false;
    writer.join();
    EXPECT_GT(writes, reads / 2) << "the writes did not run alongside the reads";
    // A read that finds the write lock taken for long is read whole instead.
    EXPECT_GE(rangedReads() - rangedBefore, reads / 2) << "most reads were not split";
}

TEST_F(RangedListReadTest, ClientsLeavingMidReadLeaveTheServerServing) {
    insertRows();
    restart();
    // Each leaves while the ranges are still read.
    ASSERT_NO_FATAL_FAILURE(leaveMidReply(backend, *http, user.token, month("date.desc"), 5));
    EXPECT_EQ(http->get(month("date.desc"), user.token).array().size(), kRows);
    http->insert("input", {{"item", "after"}, {"user_id", user.id}, {"wallet_id", wallet}, {"date", "2024-05-02"}}, user);
    EXPECT_EQ(http->get(month("date.desc"), user.token).array().size(), kRows + 1);
}
