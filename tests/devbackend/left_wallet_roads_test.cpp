/*
 * Lets Bob join Alice's wallet, gives him rows or a bank link there, makes him leave, and then
 * checks what three other endpoints still give him. The sync test keeps one stream open across the
 * leaving and compares the bytes received before and after it, then opens a second stream for a
 * new snapshot. The assistant test asks the same question before and after. The bank test tries to
 * sync a link that was made while he was still a member.
 */
#include <QJsonDocument>
#include <QSet>
#include <gtest/gtest.h>

#include "backend_http.h"
#include "event_loop.h"
#include "test_bank_link.h"

// A wallet's rows reach its members only, on the roads besides REST: the sync stream
// stops sending a wallet's rows to a user who left it (their own rows there included,
// a challenge's transfer leg too), the assistant's totals leave them out whatever
// wallets the request names, and a bank link no longer imports into it for them.
namespace {

class LeftWalletRoadsTest : public TwoUserBackendTest {
protected:
    void SetUp() override {
        TwoUserBackendTest::SetUp();
        // A skip or a fatal failure in the base SetUp() only returns from that function, so
        // without this check the lines below would go on with no backend to talk to.
        if (!running()) return;
        wallet = http->insert("wallet", {{"name", "Flat"}, {"user_id", alice.id}}, alice).value("id").toInteger();
        home = http->insert("wallet", {{"name", "Bob's"}, {"user_id", bob.id}}, bob).value("id").toInteger();
        // Bob is now a member of Alice's `wallet`, while `home` is his alone. Rows in `home` are
        // the control: they must go on reaching him after he leaves the other one.
        ASSERT_EQ(joinWalletByInvite(*http, wallet, alice, bob).status, 201);
    }
    // Bob deletes his own membership. The answer lists the deleted rows, so the tests check for
    // exactly one to be sure he has really left.
    HttpResult leave() {
        return http->remove("/rest/v1/wallet_members?wallet_id=eq." + QString::number(wallet) + "&user_id=eq." + bob.id,
                            bob.token);
    }
    // Asks as Bob and joins the text pieces of the streamed answer. Each piece is a line such as
    // `data: {"text":"..."}`; mid(6) cuts off `data: ` and leaves the JSON. The fixed date makes
    // "this month" May 2024, which is where the test puts its rows.
    QString agentAnswer(const QJsonArray& wallets) {
        const QJsonObject ask{{"message", "How much did I spend this month?"}, {"walletIds", wallets},
                              {"currency", "USD"}, {"date", "2024-05-15"}};
        auto stream = http->openStream("/functions/v1/dovra-agent", QJsonDocument(ask).toJson(), bob.token);
        EXPECT_TRUE(waitUntil([&] { return stream->reply->isFinished(); }, 20000));
        QString answer;
        for (const QString& line : QString::fromUtf8(stream->received).split('\n'))
            if (line.startsWith("data: {\"text\":"))
                answer += QJsonDocument::fromJson(line.mid(6).toUtf8()).object().value("text").toString();
        return answer;
    }

    qint64 wallet = 0;
    qint64 home = 0;
};

TEST_F(LeftWalletRoadsTest, TheSyncStreamLetsGoOfEveryRowOfTheWalletAChallengesLegIncluded) {
    // Bob's own challenge, and a leg out of the shared wallet into it.
    const QString challenge =
        http->insert("challenge", {{"title", "Save"}, {"type", "savings"}, {"user_id", bob.id}}, bob).value("id").toString();
    const qint64 savings = http->insert("savings", {{"type", "challenge"}, {"user_id", bob.id}}, bob).value("id").toInteger();
    http->insert("challenge_members", {{"challenge_id", challenge}, {"savings_id", savings}, {"user_id", bob.id}}, bob);
    // This leg lies in the shared wallet and points at the challenge's savings row through
    // `linking_savings_id`. The later `record` is the other side: it has `savings_id` and no
    // wallet. Leaving must take the first and keep the second.
    const QJsonObject leg = http->insert(
        "input", {{"item", "Into the challenge"}, {"amount", 20}, {"type", "Challenge"}, {"user_id", bob.id},
                  {"wallet_id", wallet}, {"source_wallet_id", wallet}, {"linking_savings_id", savings},
                  {"challenge_id", challenge}}, bob);
    const QString legKey = leg.value("client_uuid").toString();
    const QJsonObject taxi = http->insert("input", {{"item", "His taxi"}, {"user_id", bob.id}, {"wallet_id", wallet}}, bob);
    const QString own = taxi.value("client_uuid").toString();
    const QString record = http->insert("input", {{"item", "Into the challenge"}, {"amount", 20}, {"type", "Challenge"},
                                                  {"user_id", bob.id}, {"savings_id", savings}, {"challenge_id", challenge}},
                                        bob)
                               .value("client_uuid")
                               .toString();

    auto stream = http->openStream("/sync/stream", "{}", bob.token);
    // The stream stays open and reports a checkpoint after each batch, so the tests count the
    // markers: the first ends the snapshot, the second ends the batch caused by leaving.
    auto completes = [&] { return stream->received.count("checkpoint_complete"); };
    ASSERT_TRUE(waitUntil([&] { return completes() >= 1; }, 10000)) << stream->received.constData();
    ASSERT_TRUE(stream->received.contains(legKey.toUtf8()));
    // Everything received so far contains the rows as ordinary data. Remembering the length lets
    // the search below look only at what came after Bob left.
    const qsizetype before = stream->received.size();
    ASSERT_EQ(leave().array().size(), 1);
    ASSERT_TRUE(waitUntil([&] { return completes() >= 2; }, 10000));
    QSet<QString> deleted;
    // The stream is one JSON message per line. A blank or half-received line parses to an empty
    // object and is passed over.
    for (const QByteArray& line : stream->received.mid(before).split('\n')) {
        const QJsonObject message = QJsonDocument::fromJson(line).object();
        if (message.value("op").toString() == "DELETE" && message.value("table").toString() == "input")
            deleted << message.value("id").toString();
    }
    EXPECT_TRUE(deleted.contains(legKey)) << stream->received.mid(before).constData();
    EXPECT_TRUE(deleted.contains(own));
    EXPECT_FALSE(deleted.contains(record)) << "the challenge's record is in no wallet: it stays his";

    // Later changes of his rows there do not reach him, nor does a new snapshot hold them.
    const qsizetype afterLeaving = stream->received.size();
    // Alice makes the change, as she is still a member of the wallet; the row itself is Bob's.
    ASSERT_EQ(http->patch("/rest/v1/input?id=eq." + QString::number(taxi.value("id").toInteger()), {{"amount", 25}},
                          alice.token)
                  .status,
              200);
    // That something does not arrive cannot be waited for. This row in `home` is written after the
    // change to the taxi row, so once it shows up the stream has moved on, and the taxi's key can
    // be looked for in what came.
    http->insert("input", {{"item", "Marker"}, {"user_id", bob.id}, {"wallet_id", home}}, bob);
    ASSERT_TRUE(waitUntil([&] { return stream->received.mid(afterLeaving).contains("Marker"); }, 10000));
    EXPECT_FALSE(stream->received.mid(afterLeaving).contains(own.toUtf8())) << stream->received.mid(afterLeaving).constData();
    // A new stream with an empty request starts from a full snapshot, which must hold the record
    // but neither of the two rows of the wallet he left.
    auto fresh = http->openStream("/sync/stream", "{}", bob.token);
    ASSERT_TRUE(waitUntil([&] { return fresh->received.contains("checkpoint_complete"); }, 10000));
    EXPECT_FALSE(fresh->received.contains(legKey.toUtf8()));
    EXPECT_FALSE(fresh->received.contains(own.toUtf8()));
    EXPECT_TRUE(fresh->received.contains(record.toUtf8()));
}

TEST_F(LeftWalletRoadsTest, TheAssistantsTotalsLeaveOutAWalletTheUserLeft) {
    for (const auto& [walletId, amount] : {std::pair<qint64, double>{home, 5}, std::pair<qint64, double>{wallet, 30}})
        http->insert("input", {{"item", "x"}, {"amount", amount}, {"date", "2024-05-10"}, {"user_id", bob.id},
                               {"wallet_id", walletId}}, bob);
    const QJsonArray both{home, wallet};
    // 5 in `home` and 30 in the shared wallet make 35.00. This shows that both wallets count while
    // Bob is a member, without which the later checks would prove little.
    ASSERT_TRUE(agentAnswer(both).contains("35.00")) << agentAnswer(both).toStdString();
    ASSERT_EQ(leave().array().size(), 1);
    const QString answer = agentAnswer(both);
    EXPECT_TRUE(answer.contains("5.00")) << answer.toStdString();
    // Needed beside the check above, because "35.00" also contains "5.00" and would satisfy it.
    EXPECT_FALSE(answer.contains("35.00")) << answer.toStdString();
    EXPECT_FALSE(agentAnswer({}).contains("35.00")) << "nor when the request names no wallet";
}

TEST_F(LeftWalletRoadsTest, ABankLinkNoLongerImportsIntoAWalletItsUserLeft) {
    const qint64 connection = connectTestBank(*http, wallet, bob);
    ASSERT_GT(connection, 0);
    ASSERT_EQ(leave().array().size(), 1);
    const HttpResult synced = callBankFunction(*http, "cas-sync-v1", {{"connection_id", connection}, {"manual", true}}, bob);
    EXPECT_EQ(synced.status, 404) << synced.body.constData();
    EXPECT_EQ(synced.object().value("error").toString(), "connection_not_found");
    // The same refusal without the `manual` flag, so both kinds of sync are covered.
    EXPECT_EQ(callBankFunction(*http, "cas-sync-v1", {{"connection_id", connection}}, bob).status, 404);
    // Read as Alice, since Bob can no longer see the wallet and an empty list for him would prove
    // nothing.
    EXPECT_TRUE(http->get("/rest/v1/input?wallet_id=eq." + QString::number(wallet), alice.token).array().isEmpty())
        << "nothing was imported into the wallet he left";
    // He can still let go of the link.
    EXPECT_EQ(callBankFunction(*http, "cas-link-v1", {{"action", "disconnect"}, {"connection_id", connection}}, bob).status, 200);
}

}  // namespace
