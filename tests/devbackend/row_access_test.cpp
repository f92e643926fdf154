#include <QFile>
#include <QMap>
#include <QUuid>
#include <gtest/gtest.h>

#include "backend_http.h"
#include "test_bank_link.h"

// Row-level access for every relation that holds user data, driven by the schema
// description so that a relation added later is covered too: user B can neither read,
// change nor delete user A's rows, and the anonymous key reads nothing.
namespace {

QJsonArray describedRelations() {
    QFile f(QStringLiteral(DOVRA_SOURCE_DIR "/schema/relations.json"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(f.readAll()).object().value("relations").toArray();
}

bool holdsUserData(const QJsonObject& relation) {
    if (relation.value("name").toString() == "profile") return true;
    for (const QJsonValue& c : relation.value("columns").toArray()) {
        const QString name = c.toObject().value("name").toString();
        if (name == "user_id" || name == "wallet_id" || name == "challenge_id" || name == "budget_id") return true;
    }
    return false;
}

bool hasOwnerColumn(const QJsonObject& relation) {
    for (const QJsonValue& c : relation.value("columns").toArray()) {
        if (c.toObject().value("name").toString() == "user_id") return true;
    }
    return false;
}

QJsonValue sampleValue(const QString& type) {
    if (type.startsWith('_')) return QJsonArray{};
    if (type.startsWith("int")) return 1;
    if (type.startsWith("float") || type == "numeric") return 1.5;
    if (type == "bool") return false;
    if (type == "timestamptz" || type == "timestamp") return "2024-05-01T10:00:00Z";
    if (type == "date") return "2024-05-01";
    if (type == "time" || type == "timetz") return "08:30:00";
    if (type == "uuid") return QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (type == "json" || type == "jsonb") return QJsonObject{};
    return "sample";
}

// Tables whose rows only the server writes (through its functions): clients read them.
bool writtenByTheServerOnly(const QString& relation) { return relation == "bank_connection"; }

// Catalogues every user reads and no client writes: the demo seed fills them.
bool catalogue(const QString& relation) { return relation == "feature_request"; }

}  // namespace

class RowAccessTest : public TwoUserBackendTest {
protected:
    // The catalogues' rows, which user rows refer to.
    QStringList backendArguments() const override { return {"--seed", "demo"}; }

    void SetUp() override {
        TwoUserBackendTest::SetUp();
        if (!running()) return;
        for (const QJsonValue& v : describedRelations()) relations.insert(v.toObject().value("name").toString(), v.toObject());
        for (const TestUser* u : {&alice, &bob}) http->insert("profile", {{"id", u->id}, {"name", "P"}}, *u);
    }

    // A row of the relation owned by `owner`, with every required column filled and
    // every reference pointing at the owner's own rows (made on demand).
    QJsonObject rowFor(const QString& name, const TestUser& owner) {
        const QJsonObject relation = relations.value(name);
        const QString primaryKey = relation.value("primaryKey").toString();
        QJsonObject row;
        for (const QJsonValue& v : relation.value("columns").toArray()) {
            const QJsonObject c = v.toObject();
            const QString column = c.value("name").toString();
            const QString reference = c.value("references").toString();
            if (column == primaryKey && name != "profile") continue;
            if (column == "user_id" || (name == "profile" && column == "id")) row.insert(column, owner.id);
            else if (!reference.isEmpty() && reference.section('.', 0, 0) != "profile")
                row.insert(column, idOf(reference.section('.', 0, 0), owner));
            else if (column == "wallet_id") row.insert(column, idOf("wallet", owner));
            else if (column == "challenge_id") row.insert(column, idOf("challenge", owner));
            else if (column == "budget_id") row.insert(column, idOf("budget", owner));
            else if (!c.value("nullable").toBool(true) && !c.contains("default"))
                row.insert(column, sampleValue(c.value("type").toString()));
        }
        // A membership points at a savings row of the kind "challenge".
        if (name == "savings") row.insert("type", "challenge");
        return row;
    }

    QJsonValue idOf(const QString& name, const TestUser& owner) {
        const QString key = name + '/' + owner.id;
        if (!made.contains(key) && name == "wallet_members") {
            // One membership per user and wallet: the owner's is the one the server made.
            const QJsonArray own = http->get("/rest/v1/wallet_members?user_id=eq." + owner.id + "&wallet_id=eq." +
                                                 QString::number(idOf("wallet", owner).toInteger()),
                                             owner.token)
                                       .array();
            made.insert(key, own.first().toObject().value("id"));
        }
        if (!made.contains(key) && catalogue(name))
            made.insert(key, http->get("/rest/v1/" + name + "?limit=1", owner.token).array().first().toObject().value("id"));
        if (!made.contains(key) && name == "bank_connection")
            made.insert(key, connectTestBank(*http, idOf("wallet", owner).toInteger(), owner));
        if (!made.contains(key)) {
            const QJsonObject stored = http->insert(name, rowFor(name, owner), owner);
            made.insert(key, stored.value(relations.value(name).value("primaryKey").toString("id")));
        }
        return made.value(key);
    }

    HttpResult mergeInsert(const QString& name, const QJsonObject& row, const TestUser& user) {
        return http->post("/rest/v1/" + name, row, user.token,
                          {{"Prefer", "return=representation,resolution=merge-duplicates"}});
    }
    // Alice's row as she stores it, but in the name of `user`.
    QJsonObject takenOver(const QString& name, const QJsonValue& id, const TestUser& user) {
        QJsonObject row = http->get(pathOf(name, id), alice.token).array().first().toObject();
        row.insert("user_id", user.id);
        return row;
    }
    QString pathOf(const QString& name, const QJsonValue& id) const {
        return "/rest/v1/" + name + "?" + relations.value(name).value("primaryKey").toString() + "=eq." +
               (id.isString() ? id.toString() : QString::number(id.toInteger()));
    }

    QMap<QString, QJsonObject> relations;
    QMap<QString, QJsonValue> made;
};

TEST_F(RowAccessTest, OtherUsersAndTheAnonymousKeyCannotReachARow) {
    int covered = 0;
    for (const QJsonObject& relation : relations) {
        const QString name = relation.value("name").toString();
        const QString key = relation.value("primaryKey").toString();
        if (relation.value("kind").toString() != "table" || key.isEmpty() || !holdsUserData(relation)) continue;
        SCOPED_TRACE(name.toStdString());
        QJsonValue id = name == "profile" ? QJsonValue(alice.id) : idOf(name, alice);
        const QString idText = id.isString() ? id.toString() : QString::number(id.toInteger());
        const QString path = "/rest/v1/" + name + "?" + key + "=eq." + idText;
        ASSERT_EQ(http->get(path, alice.token).array().size(), 1) << "the owner reads the row";

        if (name == "wallet_invites") {
            // Whoever holds an invitation's id may read it (that is what an invite link
            // is), but nobody else finds it.
            EXPECT_FALSE(http->get("/rest/v1/" + name, bob.token).body.contains(idText.toLatin1()));
        } else {
            EXPECT_TRUE(http->get(path, bob.token).array().isEmpty());
        }
        const HttpResult anonymous = http->get(path);
        EXPECT_EQ(anonymous.status, 401);
        EXPECT_TRUE(anonymous.array().isEmpty());

        // Bob tries to take the row over, then to delete it: nothing is touched.
        const QJsonObject takeOver = hasOwnerColumn(relation) ? QJsonObject{{"user_id", bob.id}} : QJsonObject{{key, id}};
        const HttpResult patched = http->patch(path, takeOver, bob.token);
        EXPECT_TRUE(patched.array().isEmpty()) << patched.body.constData();
        if (hasOwnerColumn(relation)) {
            // A merging insert on the row's key reaches the row without reading it first.
            const HttpResult upserted = mergeInsert(name, takenOver(name, id, bob), bob);
            EXPECT_EQ(upserted.status, 403) << upserted.body.constData();
        }
        EXPECT_TRUE(http->remove(path, bob.token).array().isEmpty());
        const QJsonArray stored = http->get(path, alice.token).array();
        ASSERT_EQ(stored.size(), 1) << "the row is still there";
        if (hasOwnerColumn(relation)) EXPECT_EQ(stored.first().toObject().value("user_id").toString(), alice.id);
        ++covered;
    }
    EXPECT_GE(covered, 8);
}

TEST_F(RowAccessTest, NoRowIsWrittenInSomeoneElsesName) {
    // Alice writes rows of her own (her wallet, her references) that name Bob as owner:
    // neither an insert nor an update may do that, whatever else the row would allow.
    int owned = 0, covered = 0;
    for (const QJsonObject& relation : relations) {
        const QString name = relation.value("name").toString();
        const QString key = relation.value("primaryKey").toString();
        if (relation.value("kind").toString() != "table" || !hasOwnerColumn(relation)) continue;
        ++owned;
        SCOPED_TRACE(name.toStdString());
        // Bob's own rows (the server makes some with his profile) stay all there are.
        const QString bobsRows = "/rest/v1/" + name + "?user_id=eq." + bob.id;
        const qsizetype bobsBefore = http->get(bobsRows, bob.token).array().size();
        QJsonObject forged = rowFor(name, alice);
        forged.insert("user_id", bob.id);
        const HttpResult inserted = http->post("/rest/v1/" + name, forged, alice.token);
        EXPECT_EQ(inserted.status, 403) << inserted.body.constData();
        EXPECT_EQ(inserted.object().value("code").toString(), "42501");

        const QJsonValue id = idOf(name, alice);
        const QString path = "/rest/v1/" + name + "?" + key + "=eq." +
                             (id.isString() ? id.toString() : QString::number(id.toInteger()));
        const HttpResult handedOver = http->patch(path, {{"user_id", bob.id}}, alice.token);
        EXPECT_EQ(handedOver.status, 403) << handedOver.body.constData();
        EXPECT_EQ(handedOver.object().value("code").toString(), "42501");
        const QJsonArray stored = http->get(path, alice.token).array();
        ASSERT_EQ(stored.size(), 1);
        EXPECT_EQ(stored.first().toObject().value("user_id").toString().toStdString(), alice.id.toStdString());
        EXPECT_EQ(http->get(bobsRows, bob.token).array().size(), bobsBefore);
        ++covered;
    }
    EXPECT_EQ(covered, owned);
    EXPECT_GE(owned, 20) << "the schema description lists the tables with an owner";
}

TEST_F(RowAccessTest, AMemberWhoNamesHimselfOwnerLocksTheOwnerOutOfNoRow) {
    // Bob is a member of Alice's wallet, where Alice has a row in every table with an
    // owner. He names himself the owner of each, by an update and by a merging insert on
    // its key. What only Alice may change stays hers; a row members share he may take
    // over, as the editor of a budget does. Either way Alice still writes her row.
    const QJsonValue wallet = idOf("wallet", alice);
    const QString invite =
        http->insert("wallet_invites", {{"wallet_id", wallet}, {"user_id", alice.id}, {"is_active", true}}, alice)
            .value("id")
            .toString();
    http->get("/rest/v1/wallet_invites?id=eq." + invite, bob.token);
    ASSERT_EQ(http->post("/rest/v1/wallet_members", {{"wallet_id", wallet}, {"user_id", bob.id}, {"role", "Member"}},
                         bob.token)
                  .status,
              201);
    int covered = 0;
    for (const QJsonObject& relation : relations) {
        const QString name = relation.value("name").toString();
        const QString key = relation.value("primaryKey").toString();
        if (relation.value("kind").toString() != "table" || key.isEmpty() || !hasOwnerColumn(relation)) continue;
        SCOPED_TRACE(name.toStdString());
        const QJsonValue id = idOf(name, alice);
        const QString path = pathOf(name, id);
        const HttpResult patched = http->patch(path, {{"user_id", bob.id}}, bob.token);
        const HttpResult upserted = mergeInsert(name, takenOver(name, id, bob), bob);
        for (const HttpResult* attempt : {&patched, &upserted}) {
            if (attempt->status >= 300) EXPECT_EQ(attempt->object().value("code").toString(), "42501");
        }
        const QJsonArray stored = http->get(path, alice.token).array();
        ASSERT_EQ(stored.size(), 1) << "the owner still sees her row";
        if (patched.status >= 300 && upserted.status >= 300)
            EXPECT_EQ(stored.first().toObject().value("user_id").toString(), alice.id) << "a refusal changes nothing";
        // A write that sets nothing new still has to pass the write rule.
        const HttpResult rewritten = http->patch(path, {{key, id}}, alice.token);
        if (writtenByTheServerOnly(name)) {
            EXPECT_EQ(rewritten.status, 403) << rewritten.body.constData();
        } else {
            EXPECT_EQ(rewritten.status, 200) << rewritten.body.constData();
            EXPECT_EQ(rewritten.array().size(), 1) << rewritten.body.constData();
        }
        ++covered;
    }
    EXPECT_GE(covered, 20);

    // The wallet itself: Bob neither takes it over nor, so, renames it or asks for its deletion.
    const QString walletPath = pathOf("wallet", wallet);
    EXPECT_EQ(http->get(walletPath, alice.token).array().first().toObject().value("user_id").toString(), alice.id);
    EXPECT_EQ(http->patch(walletPath, {{"name", "Bob's now"}}, bob.token).status, 403);
    EXPECT_EQ(http->patch(walletPath, {{"name", "Ours"}}, alice.token).status, 200);
}

TEST_F(RowAccessTest, EveryViewIsServedAndShowsOnlyTheCallersRows) {
    // Alice has a row in every table; Bob has nothing but his profile.
    for (const QJsonObject& relation : relations) {
        const QString name = relation.value("name").toString();
        if (relation.value("kind").toString() == "table" && name != "profile" && holdsUserData(relation)) idOf(name, alice);
    }
    // The monthly sums need a dated transaction in a category.
    http->insert("input", {{"item", "dated"}, {"amount", 3}, {"date", "2024-05-02T09:00:00"}, {"user_id", alice.id},
                           {"wallet_id", idOf("wallet", alice)}, {"category_id", idOf("category", alice)}}, alice);
    for (const QJsonObject& relation : relations) {
        const QString name = relation.value("name").toString();
        if (relation.value("kind").toString() != "view") continue;
        SCOPED_TRACE(name.toStdString());
        const HttpResult asAlice = http->get("/rest/v1/" + name, alice.token);
        ASSERT_EQ(asAlice.status, 200) << asAlice.body.constData();
        EXPECT_FALSE(asAlice.array().isEmpty()) << "the owner sees her rows through the view";

        const HttpResult asBob = http->get("/rest/v1/" + name, bob.token);
        EXPECT_EQ(asBob.status, 200) << asBob.body.constData();
        EXPECT_FALSE(asBob.body.contains(alice.id.toLatin1())) << asBob.body.constData();
        if (!name.startsWith("profile")) {
            EXPECT_TRUE(asBob.array().isEmpty()) << asBob.body.constData();
        }
        EXPECT_EQ(http->get("/rest/v1/" + name).status, 401);
    }
}

TEST_F(RowAccessTest, RowsCannotPointAtSomeoneElsesRows) {
    // Views join the referenced rows in (titles, totals), so a reference must stay
    // within what the writer can see.
    const QJsonValue bobWallet = idOf("wallet", bob);
    for (const char* column : {"category_id", "subcategory_id", "savings_id", "debt_id", "loan_id",
                               "destination_wallet_id", "linking_savings_id", "linking_debt_id", "linking_loan_id"}) {
        SCOPED_TRACE(column);
        QString table;
        for (const QJsonValue& c : relations.value("input").value("columns").toArray()) {
            if (c.toObject().value("name").toString() == column)
                table = c.toObject().value("references").toString().section('.', 0, 0);
        }
        ASSERT_FALSE(table.isEmpty());
        const QJsonObject row{{"item", "probe"}, {"user_id", bob.id}, {"wallet_id", bobWallet}};
        QJsonObject foreign = row;
        foreign.insert(column, idOf(table, alice));
        const HttpResult refused = http->post("/rest/v1/input", foreign, bob.token);
        EXPECT_EQ(refused.status, 403) << refused.body.constData();
        EXPECT_EQ(refused.object().value("code").toString(), "42501");
        QJsonObject own = row;
        own.insert(column, idOf(table, bob));
        const HttpResult stored = http->post("/rest/v1/input", own, bob.token, {{"Prefer", "return=representation"}});
        ASSERT_EQ(stored.status, 201) << stored.body.constData();
        // Nor can a stored row be changed to point at someone else's.
        const QString storedRow = "/rest/v1/input?id=eq." + QString::number(stored.array().first()["id"].toInteger());
        EXPECT_EQ(http->patch(storedRow, {{column, idOf(table, alice)}}, bob.token).status, 403);
        EXPECT_EQ(http->get(storedRow, bob.token).array().first()[column], idOf(table, bob));
    }
}

TEST_F(RowAccessTest, RowsCannotBeWrittenIntoSomeoneElsesWallet) {
    const QJsonValue aliceWallet = idOf("wallet", alice);
    const HttpResult intrusion =
        http->post("/rest/v1/input", {{"item", "spam"}, {"user_id", bob.id}, {"wallet_id", aliceWallet}}, bob.token);
    EXPECT_EQ(intrusion.status, 403);
    EXPECT_EQ(intrusion.object().value("code").toString(), "42501");
    const HttpResult asAlice = http->post("/rest/v1/input", {{"item", "forged"}, {"user_id", alice.id}}, bob.token);
    EXPECT_EQ(asAlice.status, 403);
    EXPECT_TRUE(http->get("/rest/v1/input?item=in.(spam,forged)", alice.token).array().isEmpty());
}

TEST_F(RowAccessTest, AWalletsMembersShareItsRowsAndTheNewWalletHasItsOwner) {
    const QJsonValue wallet = idOf("wallet", alice);
    const QJsonArray members = http->get("/rest/v1/wallet_members?wallet_id=eq." + QString::number(wallet.toInteger()),
                                         alice.token).array();
    ASSERT_EQ(members.size(), 1);
    EXPECT_EQ(members.first().toObject().value("user_id").toString(), alice.id);
    EXPECT_EQ(members.first().toObject().value("role").toString(), "Owner");

    http->insert("input", {{"item", "shared lunch"}, {"user_id", alice.id}, {"wallet_id", wallet}}, alice);
    // Bob can join only with an open invitation that he has read by its id.
    const QJsonObject membership{{"wallet_id", wallet}, {"user_id", bob.id}, {"role", "Member"}};
    EXPECT_EQ(http->post("/rest/v1/wallet_members", membership, bob.token).status, 403);
    const QJsonObject invite = http->insert("wallet_invites", {{"wallet_id", wallet}, {"user_id", alice.id}}, alice);
    const QString inviteId = invite.value("id").toString();
    EXPECT_EQ(QUuid::fromString(inviteId).isNull(), false);
    EXPECT_EQ(http->post("/rest/v1/wallet_members", membership, bob.token).status, 403) << "an open invite alone is not enough";
    EXPECT_TRUE(http->get("/rest/v1/wallet_invites", bob.token).array().isEmpty()) << "invitations are not listed to others";
    ASSERT_EQ(http->get("/rest/v1/wallet_invites?id=eq." + inviteId, bob.token).array().size(), 1);
    EXPECT_EQ(http->post("/rest/v1/wallet_members", membership, bob.token).status, 201);
    const QString walletRows = "/rest/v1/input?wallet_id=eq." + QString::number(wallet.toInteger());
    const QJsonArray seen = http->get(walletRows, bob.token).array();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.first().toObject().value("item").toString(), "shared lunch");

    // A member logs his own rows in the shared wallet and edits the others' there, but
    // writes none in another member's name.
    EXPECT_EQ(http->post("/rest/v1/input", {{"item", "his"}, {"user_id", bob.id}, {"wallet_id", wallet}}, bob.token).status,
              201);
    const HttpResult forged =
        http->post("/rest/v1/input", {{"item", "forged"}, {"user_id", alice.id}, {"wallet_id", wallet}}, bob.token);
    EXPECT_EQ(forged.status, 403) << forged.body.constData();
    const QString lunch = walletRows + "&item=eq.shared%20lunch";
    const QJsonArray edited = http->patch(lunch, {{"amount", 12}, {"wallet_id", wallet}}, bob.token).array();
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited.first().toObject().value("user_id").toString(), alice.id);
    EXPECT_EQ(http->get(walletRows, alice.token).array().size(), 2);

    // A withdrawn invitation opens nothing, even to someone who read it while it was open.
    const TestUser carol = http->signUp("carol@example.com");
    ASSERT_EQ(http->get("/rest/v1/wallet_invites?id=eq." + inviteId, carol.token).array().size(), 1);
    http->patch("/rest/v1/wallet_invites?id=eq." + inviteId, {{"is_active", false}}, alice.token);
    EXPECT_TRUE(http->get("/rest/v1/wallet_invites?id=eq." + inviteId, carol.token).array().isEmpty());
    EXPECT_EQ(http->post("/rest/v1/wallet_members", {{"wallet_id", wallet}, {"user_id", carol.id}}, carol.token).status, 403);
}
