/*
 * Feeds bytes to the event reader and checks the blocks, parsed events, errors and end signal that
 * come out. Bytes become lines, lines are grouped into blocks at blank lines, and each block is
 * parsed into an event. Most cases pass through one helper that cuts the body into pieces, since
 * the result must not depend on where the pieces are split. The last test drives the line grouping
 * directly with two interleaved streams.
 */
#include "backend/api_requests/api_streaming.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Blocks and events are filled together, so the same index refers to the same message in both
// lists.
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
    auto sub = reader.messages().listen(
        [&](const ResponseStreamMessage& m) {
            out.blocks << m.message();
            out.events << m.serverSentEvent();
        },
        [&](std::exception_ptr) { out.failed = true; }, [&] { out.done = true; });
    for (const QByteArray& piece : pieces) reader.feed(piece);
    // Needed for a last block without a blank line and for the end signal; the results are read
    // right after this, without an event loop.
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
    // In the expected values, data lines are joined with "\n", an empty data line still counts as
    // a line, and outer spaces are trimmed. A repeated id keeps the last one, and "Data" is
    // ignored because field names are case-sensitive.
    struct Case { QString block; QString id, event, data; };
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
    // Text that is no JSON gives a null value instead of an exception.
    EXPECT_TRUE(ServerSentEvent::parse("data: not json").jsonData().isNull());
    EXPECT_EQ(ServerSentEvent::parse("data: 3").jsonData().toInt(), 3);
}

TEST(ServerSentEvents, LineEndsAndBodyEnd) {
    // "\r\n" split across pieces, a lone "\r", an empty block, a last block without a blank line.
    const Read r = readPieces({"event: start\r", "\n\r\n", "\n", "event: a\rdata: 1\r\r", "event: done"});
    // The joined lines are "event: start", "", "", "event: a", "data: 1", "", "event: done".
    // Counting the split "\r\n" as two line ends would add a fifth block.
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
    // One byte per piece cuts every multi-byte character apart, so the decoder has to keep
    // unfinished sequences between calls to feed().
    for (char c : body) bytes << QByteArray(1, c);
    const Read r = readPieces(bytes);
    ASSERT_EQ(r.events.size(), 1);
    EXPECT_EQ(r.events[0].jsonData().toObject().value("text"), QString::fromUtf8("Xin chào 你好"));
}

TEST(ServerSentEvents, MalformedTextIsAnError) {
    // Stray bytes, a cut-off sequence, overlong forms, surrogates and code points past
    // U+10FFFF; whole or byte by byte, none of them may turn into replacement text.
    const QList<QByteArray> bad{"data: \xff\n\n",         "data: \xe4\xbd",         "data: \xe0\x91\x8d\n\n",
                                "data: \xc0\xaf\n\n",     "data: \xed\xa0\x80\n\n", "data: \xf0\x80\x80\xaf\n\n",
                                "data: \xf4\x90\x80\x80\n\n"};
    // The body ending in e4 bd has no line end, so its missing third byte can only be noticed when
    // the body is finished.
    for (const QByteArray& body : bad) {
        QList<QByteArray> bytes;
        for (char c : body) bytes << QByteArray(1, c);
        for (const QList<QByteArray>& pieces : {QList<QByteArray>{body}, bytes}) {
            const Read r = readPieces(pieces);
            EXPECT_TRUE(r.failed) << body.toHex().toStdString() << " in " << pieces.size() << " pieces";
            EXPECT_TRUE(r.events.isEmpty()) << body.toHex().toStdString();
        }
    }
}

TEST(ServerSentEvents, EachBoundStreamOfLinesIsGroupedOnItsOwn) {
    // One transformer serves both streams; lines gathered for one must not leak into the other,
    // which the interleaved calls below would reveal.
    ServerSentEventLineTransformer transformer;
    StreamController<QString> first({.broadcast = false}), second({.broadcast = false});
    QStringList firstBlocks, secondBlocks;
    bool secondFailed = false;
    auto a = transformer.bind(first.stream()).listen([&](const QString& b) { firstBlocks << b; });
    auto b = transformer.bind(second.stream())
                 .listen([&](const QString& blk) { secondBlocks << blk; }, [&](std::exception_ptr) { secondFailed = true; });
    first.add("data: 1");
    second.add("data: x");
    first.add("data: 2");
    second.add("");
    first.add("");
    first.add("data: tail");
    // A normal close hands on the pending "data: tail" although no blank line followed it.
    first.close();
    second.add("data: cut off");
    // The error comes before the close, so the pending "data: cut off" is dropped and not handed
    // on as if complete.
    second.addError(std::make_exception_ptr(std::runtime_error("broken body")));
    second.close();
    EXPECT_EQ(firstBlocks, (QStringList{"data: 1\ndata: 2", "data: tail"}));
    EXPECT_EQ(secondBlocks, (QStringList{"data: x"})) << "a failed stream ends without its unfinished block";
    EXPECT_TRUE(secondFailed);
}
