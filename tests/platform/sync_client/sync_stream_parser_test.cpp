/*
 * Feeds the parser raw bytes of a sync stream and checks the checkpoints it hands back. The parser
 * collects data lines until a checkpoint_complete line closes them into one Checkpoint, keeping
 * partial lines between calls to feed. Lines it cannot use are counted and passed over without
 * stopping the stream.
 */
#include <gtest/gtest.h>

#include "platform/sync_client/sync_stream_parser.h"

TEST(SyncStreamParser, GroupsDataLinesIntoCheckpointsWhateverTheChunking) {
    // Mixes a keepalive, a line that is no JSON, a "\r\n" ending, and ids and checkpoints given
    // both as numbers and as texts. The last line has no newline yet.
    const QByteArray stream =
        "{\"type\":\"data\",\"table\":\"wallet\",\"op\":\"PUT\",\"id\":7,\"data\":{\"name\":\"Cash\"}}\n"
        "{\"type\":\"keepalive\"}\n"
        "not json at all\n"
        "{\"type\":\"data\",\"table\":\"input\",\"op\":\"DELETE\",\"id\":\"u-1\"}\r\n"
        "{\"type\":\"checkpoint_complete\",\"checkpoint\":\"12\"}\n"
        "{\"type\":\"data\",\"table\":\"input\",\"op\":\"PUT\",\"id\":\"u-2\",\"data\":{}}\n"
        "{\"type\":\"checkpoint_complete\",\"checkpoint\":13}";
    // 1 byte at a time cuts through every token, 7 cuts at shifting places, and 1000 takes the
    // whole stream at once.
    for (int chunk : {1, 7, 1000}) {
        SyncStreamParser parser;
        QList<SyncStreamParser::Checkpoint> all;
        for (qsizetype i = 0; i < stream.size(); i += chunk) all.append(parser.feed(stream.mid(i, chunk)));
        // Ends the last line, which completes checkpoint 13.
        all.append(parser.feed("\n"));
        ASSERT_EQ(all.size(), 2) << "chunk " << chunk;
        EXPECT_EQ(all[0].checkpoint, QStringLiteral("12"));
        ASSERT_EQ(all[0].ops.size(), 2);
        EXPECT_EQ(all[0].ops[0].id, QStringLiteral("7"));
        EXPECT_EQ(all[0].ops[0].data.value(QStringLiteral("name")).toString(), QStringLiteral("Cash"));
        EXPECT_EQ(all[0].ops[1].kind, SyncDownloadOp::Kind::Delete);
        EXPECT_EQ(all[1].checkpoint, QStringLiteral("13"));
        EXPECT_EQ(all[1].ops.size(), 1);
        // Just the line that is no JSON counts; the keepalive does not.
        EXPECT_EQ(parser.malformedLines(), 1);
    }
}

TEST(SyncStreamParser, DataWithoutTableIdOrKnownOpIsSkipped) {
    SyncStreamParser parser;
    auto done = parser.feed(
        "{\"type\":\"data\",\"op\":\"PUT\",\"id\":\"1\"}\n"
        "{\"type\":\"data\",\"table\":\"t\",\"op\":\"PATCH\",\"id\":\"1\"}\n"
        "{\"type\":\"data\",\"table\":\"t\",\"op\":\"PUT\"}\n"
        "{\"type\":\"checkpoint_complete\",\"checkpoint\":\"1\"}\n");
    // The lines lack a table, a known op and an id in turn. All three count as malformed, yet the
    // checkpoint still closes, with no ops.
    ASSERT_EQ(done.size(), 1);
    EXPECT_TRUE(done[0].ops.isEmpty());
    EXPECT_EQ(parser.malformedLines(), 3);
}

TEST(SyncStreamParser, ResetMarksTheNextCheckpointAsTheWholeSetAndDropsWhatCameBefore) {
    SyncStreamParser parser;
    auto done = parser.feed(
        "{\"type\":\"data\",\"table\":\"t\",\"op\":\"PUT\",\"id\":\"old\",\"data\":{}}\n"
        "{\"type\":\"reset\"}\n"
        "{\"type\":\"data\",\"table\":\"t\",\"op\":\"PUT\",\"id\":\"new\",\"data\":{}}\n"
        "{\"type\":\"checkpoint_complete\",\"checkpoint\":\"5\"}\n"
        "{\"type\":\"checkpoint_complete\",\"checkpoint\":\"6\"}\n");
    ASSERT_EQ(done.size(), 2);
    // The mark holds for one checkpoint: 5 carries it, without the op 'old' from before the reset,
    // and 6 does not.
    EXPECT_TRUE(done[0].replacesAll);
    ASSERT_EQ(done[0].ops.size(), 1);
    EXPECT_EQ(done[0].ops[0].id, QStringLiteral("new"));
    EXPECT_FALSE(done[1].replacesAll);
}
