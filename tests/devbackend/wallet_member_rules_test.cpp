/*
 * Drives the REST routes as several users and checks who may change a shared wallet, its
 * invitations, its memberships and a bank link in it. The fixture lets alice own the wallet and
 * bob join it through an invitation, so each test starts with two memberships; carol is signed up
 * where someone from outside is needed. Refusals go through expectRefused, and many tests then
 * read the rows back to see that nothing was changed. One test watches the same rules from bob's
 * sync stream.
 */
#include <QSet>
#include <gtest/gtest.h>

#include "backend_http.h"

// Shared wallets on the backend: only the owner invites and removes, a membership is
// its user's own, joining writes one plain membership, and a removed member's sync
// stream lets go of the wallet's rows.
namespace {

class WalletMemberRulesTest : public TwoUserBackendTest {
protected:
    void SetUp() override {
        TwoUserBackendTest::SetUp();
        // A skip or failure in the base SetUp returns only from that function, so this one has to
        // stop by itself before it uses http.
        if (!running()) return;
        wallet = http->insert("wallet", {{"name", "Home"}, {"user_id", alice.id}}, alice).value("id").toInteger();
        invite = newInvite();
        // The result is not checked here; tests that need bob inside the wallet fail on their own
        // expectations.
        join(bob, invite);
    }

    // Gives the id as text, ready for a query filter.
    QString newInvite() {
        return http->insert("wallet_invites", {{"wallet_id", wallet}, {"user_id", alice.id}, {"is_active", true}}, alice)
            .value("id")
            .toString();
    }
    // Reads the invitation by its id, as the invitation page does, then joins.
    HttpResult join(const TestUser& user, const QString& inviteId, const QString& role = QStringLiteral("Member")) {
        // The answer is not looked at: with a withdrawn invitation it is empty and the request
        // below is the one refused. That request names the fixture's wallet whatever invitation is
        // passed.
        http->get("/rest/v1/wallet_invites?id=eq." + inviteId, user.token);
        return http->post("/rest/v1/wallet_members", {{"wallet_id", wallet}, {"user_id", user.id}, {"role", role}},
                          user.token);
    }
    // The filter picks one user's row in the shared wallet, and the same path serves to read,
    // change and delete it.
    QString membership(const TestUser& user) const {
        return "/rest/v1/wallet_members?wallet_id=eq." + QString::number(wallet) + "&user_id=eq." + user.id;
    }
    QJsonArray rows(const QString& path, const TestUser& user) { return http->get(path, user.token).array(); }
    // A refusal needs both the status and PostgreSQL's code for insufficient privilege, so a 403
    // given for another reason does not pass. The text names the case, as one test makes many such
    // calls.
    static void expectRefused(const HttpResult& r, const char* what) {
        EXPECT_EQ(r.status, 403) << what << ": " << r.body.constData();
        EXPECT_EQ(r.object().value("code").toString(), "42501") << what;
    }

    qint64 wallet = 0;
    QString invite;
};

TEST_F(WalletMemberRulesTest, AMemberNeitherInvitesNorTouchesOthersMemberships) {
    const QString invitePath = "/rest/v1/wallet_invites?id=eq." + invite;
    EXPECT_EQ(rows("/rest/v1/wallet_invites?wallet_id=eq." + QString::number(wallet), bob).size(), 1)
        << "members see the wallet's invitations";
    expectRefused(http->post("/rest/v1/wallet_invites", {{"wallet_id", wallet}, {"user_id", bob.id}}, bob.token),
                  "member creates an invite");
    expectRefused(http->patch(invitePath, {{"is_active", false}}, bob.token), "member deactivates an invite");
    expectRefused(http->remove(invitePath, bob.token), "member deletes an invite");
    expectRefused(http->patch(membership(alice), {{"is_locked", true}}, bob.token), "member edits the owner's row");
    expectRefused(http->remove(membership(alice), bob.token), "member removes the owner");
    // His own row is his to edit, but not its role; further down he archives and reorders the same
    // row.
    expectRefused(http->patch(membership(bob), {{"role", "Owner"}}, bob.token), "member makes himself owner");
    // Owning the wallet gives no right over a member's personal settings such as his order.
    expectRefused(http->patch(membership(bob), {{"sequence", 4}}, alice.token), "owner edits a member's own row");
    // Otherwise the wallet would be left without an owner.
    expectRefused(http->remove(membership(alice), alice.token), "owner removes her own membership");

    // What each may do.
    EXPECT_EQ(http->patch(membership(bob), {{"is_archived", true}, {"sequence", 2}}, bob.token).status, 200);
    EXPECT_EQ(http->patch(invitePath, {{"is_active", true}}, alice.token).status, 200);
    EXPECT_EQ(rows(invitePath, alice).size(), 1);
    // Still Owner after the refused edits and removals above.
    EXPECT_EQ(rows(membership(alice), alice).first().toObject().value("role").toString(), "Owner");
}

TEST_F(WalletMemberRulesTest, JoiningWritesOnePlainMembershipOfTheCallersOwn) {
    const TestUser carol = http->signUp("carol@example.com");
    // A valid invitation does not let the joiner choose the role.
    expectRefused(join(carol, invite, "Owner"), "a joiner as owner");
    // The invitation is read first, as join() does, so the missing role is what remains to be
    // refused.
    http->get("/rest/v1/wallet_invites?id=eq." + invite, carol.token);
    expectRefused(http->post("/rest/v1/wallet_members", {{"wallet_id", wallet}, {"user_id", carol.id}}, carol.token),
                  "a joiner without a role");
    expectRefused(http->post("/rest/v1/wallet_members", {{"wallet_id", wallet}, {"role", "Member"}}, carol.token),
                  "a membership of no one");
    // Bob joined in SetUp, so his row is there already.
    expectRefused(join(bob, invite), "a second membership");
    expectRefused(http->post("/rest/v1/wallet_members", {{"wallet_id", wallet}, {"user_id", carol.id}, {"role", "Member"}},
                             alice.token),
                  "the owner adds someone without their invitation");
    // None of the refused requests left a row behind, for carol or a second one for bob.
    EXPECT_TRUE(rows(membership(carol), alice).isEmpty());
    EXPECT_EQ(rows(membership(bob), alice).size(), 1);

    // The same invitation still works after bob has used it and after carol's refused attempts.
    ASSERT_EQ(join(carol, invite).status, 201);
    EXPECT_EQ(rows(membership(carol), alice).first().toObject().value("role").toString(), "Member");
}

TEST_F(WalletMemberRulesTest, TheOwnerRemovesAMemberAndAMemberLeaves) {
    const TestUser carol = http->signUp("carol@example.com");
    ASSERT_EQ(join(carol, invite).status, 201);
    // Tried while both are members, so being in the same wallet is not enough.
    expectRefused(http->remove(membership(carol), bob.token), "a member removes another member");

    EXPECT_EQ(http->remove(membership(bob), alice.token).status, 200);
    EXPECT_EQ(http->remove(membership(carol), carol.token).status, 200);
    // Bob gets an empty list, not an error: to him the wallet is no longer there.
    EXPECT_TRUE(rows("/rest/v1/wallet?id=eq." + QString::number(wallet), bob).isEmpty());
    // Three memberships less the two removed leave alice's own.
    EXPECT_EQ(rows("/rest/v1/wallet_members?wallet_id=eq." + QString::number(wallet), alice).size(), 1);
}

TEST_F(WalletMemberRulesTest, WithdrawnInvitationsOpenNothing) {
    // Bob has used the fixture's invitation and nobody has used this one; withdrawing has to close
    // both.
    const QString second = newInvite();
    for (const QString& id : {invite, second})
        EXPECT_EQ(http->remove("/rest/v1/wallet_invites?id=eq." + id, alice.token).status, 200);
    // Signed up after the withdrawal, so she cannot have read either invitation while it was
    // valid.
    const TestUser carol = http->signUp("carol@example.com");
    for (const QString& id : {invite, second}) {
        EXPECT_TRUE(rows("/rest/v1/wallet_invites?id=eq." + id, carol).isEmpty());
        EXPECT_EQ(join(carol, id).status, 403);
    }
}

TEST_F(WalletMemberRulesTest, ARemovedMembersStreamLetsGoOfTheWallet) {
    const QString lunch = http->insert("input", {{"item", "Shared lunch"}, {"user_id", alice.id}, {"wallet_id", wallet}}, alice)
                              .value("client_uuid")
                              .toString();
    const QString his = http->insert("input", {{"item", "His taxi"}, {"user_id", bob.id}, {"wallet_id", wallet}}, bob)
                            .value("client_uuid")
                            .toString();
    // A wallet that bob keeps, there to show that rows he still sees are neither sent again nor
    // taken back.
    http->insert("wallet", {{"name", "Bob's"}, {"user_id", bob.id}}, bob);
    auto stream = http->openStream("/sync/stream", "{}", bob.token);
    // Counts in the raw bytes from the start of the stream, so the removal has to raise it from
    // one to two.
    auto completes = [&] { return stream->received.count("checkpoint_complete"); };
    ASSERT_TRUE(waitUntil([&] { return completes() >= 1; }, 10000)) << stream->received.constData();
    ASSERT_TRUE(stream->received.contains("Shared lunch"));
    ASSERT_TRUE(stream->received.contains("Bob's"));

    // Marks where the snapshot ends. It must be taken before the removal, or its first lines could
    // be counted as snapshot.
    const qsizetype before = stream->received.size();
    ASSERT_EQ(http->remove(membership(bob), alice.token).status, 200);
    ASSERT_TRUE(waitUntil([&] { return completes() >= 2; }, 10000));
    const QByteArray after = stream->received.mid(before);
    // Each of the wallet's rows is taken back by name, his own there too; what he still
    // sees is not sent again.
    QSet<QByteArray> deleted;
    // The piece after the last line break is empty and parses to an object without op, so it
    // passes both checks.
    for (const QByteArray& line : after.split('\n')) {
        const QJsonObject message = QJsonDocument::fromJson(line).object();
        EXPECT_NE(message.value("op").toString(), "PUT") << line.constData();
        if (message.value("op").toString() == "DELETE")
            deleted << (message.value("table").toString() + '/' + message.value("id").toString()).toUtf8();
    }
    // Starting over with a snapshot would also drop the rows, but is not the way expected here.
    EXPECT_FALSE(after.contains("\"type\":\"reset\"")) << after.constData();
    EXPECT_TRUE(deleted.contains("input/" + lunch.toUtf8())) << after.constData();
    EXPECT_TRUE(deleted.contains("input/" + his.toUtf8())) << after.constData();
    EXPECT_TRUE(deleted.contains("wallet/" + QByteArray::number(wallet))) << after.constData();
    // The set folds repeats together, so five means five different rows; a deletion of bob's own
    // wallet would make it more.
    EXPECT_EQ(deleted.size(), 5) << "two transactions, the wallet, both memberships: " << after.constData();
}

TEST_F(WalletMemberRulesTest, OnlyTheOwnerChangesTheWalletOrAsksForItsDeletion) {
    const QString walletPath = "/rest/v1/wallet?id=eq." + QString::number(wallet);
    expectRefused(http->patch(walletPath, {{"name", "Ours"}}, bob.token), "member renames the wallet");
    expectRefused(http->patch(walletPath, {{"currency_code", "EUR"}}, bob.token), "member changes the currency");
    expectRefused(http->patch(walletPath, {{"to_be_deleted", true}}, bob.token), "member marks the wallet");
    expectRefused(http->remove(walletPath, bob.token), "member deletes the wallet");
    expectRefused(http->post("/rest/v1/wallet_delete_request", {{"wallet_id", wallet}, {"user_id", bob.id}}, bob.token),
                  "member asks for the deletion");
    // Read as bob, who still sees the wallet: the refusals above concern changing it, not reading
    // it.
    const QJsonObject stored = rows(walletPath, bob).first().toObject();
    EXPECT_EQ(stored.value("name").toString(), "Home");
    EXPECT_FALSE(stored.value("to_be_deleted").toBool());

    EXPECT_EQ(http->patch(walletPath, {{"name", "Ours"}, {"to_be_deleted", true}}, alice.token).status, 200);
    EXPECT_EQ(http->post("/rest/v1/wallet_delete_request", {{"wallet_id", wallet}, {"user_id", alice.id}}, alice.token)
                  .status,
              201);
    // Marking the wallet and asking for its deletion do not remove it at once; alice still reads
    // it under its new name.
    EXPECT_EQ(rows(walletPath, alice).first().toObject().value("name").toString(), "Ours");
}

TEST_F(WalletMemberRulesTest, ABankLinkIsItsUsersOwnAlsoInASharedWallet) {
    // The server names the caller as the owner; naming someone else is refused.
    expectRefused(http->post("/rest/v1/finverse", {{"wallet_id", wallet}, {"user_id", bob.id}}, alice.token),
                  "a link in the member's name");
    // No user_id is sent; the answer must carry alice's, filled in by the server.
    const QJsonObject link = http->insert("finverse", {{"wallet_id", wallet}, {"account_name", "Checking"}}, alice);
    ASSERT_FALSE(link.isEmpty());
    EXPECT_EQ(link.value("user_id").toString(), alice.id);
    const QString linkPath = "/rest/v1/finverse?id=eq." + QString::number(link.value("id").toInteger());

    EXPECT_TRUE(rows(linkPath, bob).isEmpty()) << "a member of the wallet does not see it";
    // The answers to these two requests are not checked, as bob does not see the row they name.
    // What counts is that the link read back below is unchanged.
    http->patch(linkPath, {{"account_name", "Taken"}}, bob.token);
    http->remove(linkPath, bob.token);
    // The row is hers, yet its owner is fixed once it is made.
    expectRefused(http->patch(linkPath, {{"user_id", bob.id}}, alice.token), "the owner hands the link on");
    EXPECT_EQ(http->patch(linkPath, {{"account_name", "Savings"}}, alice.token).status, 200);
    const QJsonArray stored = rows(linkPath, alice);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().toObject().value("account_name").toString(), "Savings");
    EXPECT_EQ(stored.first().toObject().value("user_id").toString(), alice.id);
}

TEST_F(WalletMemberRulesTest, ANewWalletComesLastInItsCreatorsOrder) {
    // Bob's first own wallet follows the shared one in his list; Alice's second follows her first.
    ASSERT_EQ(http->patch(membership(bob), {{"sequence", 4}}, bob.token).status, 200);
    const qint64 bobs = http->insert("wallet", {{"name", "Bob's"}, {"user_id", bob.id}}, bob).value("id").toInteger();
    const qint64 second = http->insert("wallet", {{"name", "Trip"}, {"user_id", alice.id}}, alice).value("id").toInteger();
    // Gives -1 both for a missing membership and for one without a sequence, so neither passes for
    // the valid first place 0.
    auto sequenceOf = [&](qint64 id, const TestUser& user) {
        const QJsonArray found = rows("/rest/v1/wallet_members?wallet_id=eq." + QString::number(id) + "&user_id=eq." +
                                          user.id,
                                      user);
        return found.isEmpty() ? -1 : found.first().toObject().value("sequence").toInteger(-1);
    };
    EXPECT_EQ(sequenceOf(wallet, alice), 0);
    EXPECT_EQ(sequenceOf(second, alice), 1);
    // One after bob's highest place, 4, and not one after alice's: the order is counted per user.
    EXPECT_EQ(sequenceOf(bobs, bob), 5);
}

}  // namespace
