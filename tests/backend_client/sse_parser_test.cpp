/*
 * Drives the server-sent event reader and the single-block parser with literal bodies and compares
 * the blocks and fields that come out. Bodies go through readPieces, which cuts the input where a
 * test wants it cut and records events, block texts, end and failure in one Read. Field rules are
 * tested directly on ServerSentEvent::parse, without a reader, so a failure there points at
 * parsing and not at block splitting.
 */
#include "backend/api_requests/api_streaming.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

struct Read {
    QList<ServerSentEvent> events;
    QStringList blocks;
    bool done = false;
    bool failed = false;
};

// Feeds the body in the given pieces and gathers what the reader hands on.
Read readPieces(const QList<QByteArray>& pieces) {
    ServerSentEventReader reader;
    Read out;
    // The listener is attached before the first feed, so nothing handed on while feeding is
    // missed, and sub stays in scope past finish(), which is where an unterminated last block and
    // the end are reported.
    auto sub = reader.messages().listen(
        [&](const ResponseStreamMessage& m) {
            out.blocks << m.message();
            out.events << m.serverSentEvent();
        },
        [&](std::exception_ptr) { out.failed = true; }, [&] { out.done = true; });
    for (const QByteArray& piece : pieces) reader.feed(piece);
    reader.finish();
    return out;
}

}  // namespace

TEST(ServerSentEvents, BlocksFromLines) {
    const Read r = readPieces({"event: delta\ndata: {\"text\": \"Hi\"}\n\n"});
    ASSERT_EQ(r.events.size(), 1);
    EXPECT_EQ(r.events[0].event, "delta");
    EXPECT_EQ(r.events[0].jsonData().toObject().value("text"), "Hi");
    EXPECT_TRUE(r.done);
}

TEST(ServerSentEvents, FieldParsing) {
    struct Case { QString block; QString id, event, data; };
    // Repeated data lines are joined with a newline, an empty one included, so a, empty, c gives
    // "a\n\nc". A later id replaces an earlier one, outer spaces are trimmed, and "Data" with a
    // capital is not the data field.
    const std::vector<Case> cases{
        {"data: a\ndata: b", "", "", "a\nb"},
        {"data: a\ndata:\ndata: c", "", "", "a\n\nc"},
        {"data:    spaced   ", "", "", "spaced"},
        {"id: 1\nid: 2\nevent: x\nretry: 10\n: comment\nData: no", "2", "x", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        const ServerSentEvent e = ServerSentEvent::parse(c.block);
        EXPECT_EQ(e.id, c.id) << c.block.toStdString();
        EXPECT_EQ(e.event, c.event) << c.block.toStdString();
        EXPECT_EQ(e.data, c.data) << c.block.toStdString();
    }
    EXPECT_TRUE(ServerSentEvent::parse("data: not json").jsonData().isNull());
    EXPECT_EQ(ServerSentEvent::parse("data: 3").jsonData().toInt(), 3);
}

TEST(ServerSentEvents, LineEndsAndBodyEnd) {
    // "\r\n" split across pieces, a lone "\r", an empty block, a last block without a blank line.
    const Read r = readPieces({"event: start\r", "\n\r\n", "\n", "event: a\rdata: 1\r\r", "event: done"});
    // The pieces join to four blocks: "event: start" ended by two "\r\n", the empty one from the
    // extra "\n", the pair of lines ended by lone "\r", and "event: done", which has no blank line
    // and is handed on at the end of the body.
    ASSERT_EQ(r.blocks.size(), 4);
    EXPECT_EQ(r.events[0].event, "start");
    EXPECT_EQ(r.blocks[1], "") << "an empty line right after another gives an empty block";
    EXPECT_EQ(r.events[2].event, "a");
    EXPECT_EQ(r.events[2].data, "1");
    EXPECT_EQ(r.events[3].event, "done");
    EXPECT_TRUE(r.done);
}

TEST(ServerSentEvents, MultiByteTextSplitAcrossPieces) {
    const QByteArray body = QString::fromUtf8("data: {\"text\": \"Xin chào 你好\"}\n\n").toUtf8();
    QList<QByteArray> bytes;
    // One byte per piece cuts each multi-byte character, so the text survives only if incomplete
    // sequences are carried over to the next feed.
    for (char c : body) bytes << QByteArray(1, c);
    const Read r = readPieces(bytes);
    ASSERT_EQ(r.events.size(), 1);
    EXPECT_EQ(r.events[0].jsonData().toObject().value("text"), QString::fromUtf8("Xin chào 你好"));
}

TEST(ServerSentEvents, MalformedTextIsAnError) {
    // The byte ff can occur nowhere in UTF-8. The bytes e4 bd begin a three-byte character that
    // never gets its third, which cannot be known to be an error before the body ends.
    for (const QByteArray& bad : {QByteArray("data: \xff\n\n"), QByteArray("data: \xe4\xbd")}) {
        const Read r = readPieces({bad});
        EXPECT_TRUE(r.failed);
        EXPECT_TRUE(r.events.isEmpty() || r.events.size() == 0);
    }
}
