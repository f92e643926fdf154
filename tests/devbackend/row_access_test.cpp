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

bool hasColumn(const QJsonObject& relation, const QString& column) {
    for (const QJsonValue& c : relation.value("columns").toArray()) {
        if (c.toObject().value("name").toString() == column) return true;
    }
    return false;
}

// Rows that name a wallet but stay their owner's alone: the wallet's other members
// neither read nor change them (a loan, a bank link), and leaving the wallet keeps them.
bool keptToItsOwner(const QString& relation) { return relation == "loan" || relation == "finverse"; }

// Rows of a wallet that its members read but only its owner (or, for a membership, its
// own user; for a bank connection, the server) changes.
bool changedByTheOwnerAlone(const QString& relation) {
    static const QStringList owners{"wallet",           "category",        "subcategory",    "wallet_invites",
                                    "wallet_delete_request", "wallet_members", "bank_connection"};
    return owners.contains(relation);
}

// Whether the members of the row's wallet read it (the wallet row itself included).
bool sharedWithTheWallet(const QJsonObject& relation) {
    const QString name = relation.value("name").toString();
    return name == "wallet" || (hasColumn(relation, "wallet_id") && !keptToItsOwner(name));
}

void expectRefused(const HttpResult& r, const char* what) {
    EXPECT_EQ(r.status, 403) << what << ": " << r.body.constData();
    EXPECT_EQ(r.object().value("code").toString(), "42501") << what << ": " << r.body.constData();
}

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

    // The owner's row as a wallet's members share it: what it refers to the members see
    // too (no reference to the owner's own debt, loan or challenge). Rows of tables the
    // members do not share are as rowFor makes them.
    QJsonObject sharedRowFor(const QString& name, const TestUser& owner) {
        QJsonObject row = rowFor(name, owner);
        if (!sharedWithTheWallet(relations.value(name))) return row;
        for (const QJsonValue& v : relations.value(name).value("columns").toArray()) {
            const QJsonObject c = v.toObject();
            const QString target = c.value("references").toString().section('.', 0, 0);
            const QString column = c.value("name").toString();
            if (!target.isEmpty() && column != "wallet_id" && c.value("nullable").toBool(true) &&
                !sharedWithTheWallet(relations.value(target)))
                row.remove(column);
        }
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

    // A signed-up user with a profile.
    TestUser newUser(const QString& email) {
        const TestUser user = http->signUp(email);
        http->insert("profile", {{"id", user.id}, {"name", "P"}}, user);
        return user;
    }
    // The user joins the wallet as a plain member, through an invitation of its owner.
    void joinAsMember(const TestUser& user, const QJsonValue& wallet, const TestUser& owner) {
        const HttpResult joined = joinWalletByInvite(*http, wallet, owner, user);
        ASSERT_EQ(joined.status, 201) << joined.body.constData();
    }
    QString membershipPath(const QJsonValue& wallet, const TestUser& user) const {
        return "/rest/v1/wallet_members?wallet_id=eq." + QString::number(wallet.toInteger()) + "&user_id=eq." + user.id;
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

// The access matrix of every table with an owner (user_id) or a wallet (wallet_id): what a
// stranger, and what a member of the owner's wallet, may do with the owner's row, judged on
// the row as it stands (read, change, merge onto its key, delete) and on the row as the
// write would leave it (in a wallet outside the writer's, in someone else's name). The
// members edit and delete the wallet's shared rows; what only the owner changes they read,
// and what stays its owner's alone they do not even see.
TEST_F(RowAccessTest, TheAccessMatrixCoversEveryTableWithAnOwnerOrAWallet) {
    const QJsonValue wallet = idOf("wallet", alice);
    joinAsMember(bob, wallet, alice);
    TestUser carol = newUser("carol@example.com");  // a stranger to Alice
    const TestUser dave = newUser("dave@example.com");  // holds nothing: the other name a write may try
    const QJsonValue carolsWallet = idOf("wallet", carol);
    int described = 0, covered = 0;
    for (const QJsonObject& relation : relations) {
        const QString name = relation.value("name").toString();
        const QString key = relation.value("primaryKey").toString();
        const bool owned = hasColumn(relation, "user_id");
        const bool inWallet = hasColumn(relation, "wallet_id");
        if (relation.value("kind").toString() != "table" || !(owned || inWallet)) continue;
        ++described;
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(key.isEmpty());
        const bool shared = sharedWithTheWallet(relation);
        const bool membersChange = shared && !changedByTheOwnerAlone(name);
        // Her row of the table (in her wallet where it names one), as its members share it;
        // the rows only the server writes, and her own wallet and membership, as they are.
        const bool asMade = name == "wallet" || name == "wallet_members" || writtenByTheServerOnly(name);
        const QJsonValue id = asMade ? idOf(name, alice) : http->insert(name, sharedRowFor(name, alice), alice).value(key);
        const QString path = pathOf(name, id);
        const QJsonArray stored = http->get(path, alice.token).array();
        ASSERT_EQ(stored.size(), 1) << "the owner reads her row";
        const QJsonObject before = stored.first().toObject();
        if (inWallet) {
            ASSERT_EQ(before.value("wallet_id"), wallet) << "the row is in her wallet";
        }

        for (const TestUser* who : {&carol, &bob}) {
            const bool member = who == &bob;
            SCOPED_TRACE(member ? "a member of the row's wallet" : "a stranger");
            const bool sees = member && shared;
            const bool changes = member && membersChange;

            // The row as it stands. (An invitation shows to whoever names its id: that is
            // what an invite link is; the wallet's list of them is another matter.)
            const QString readPath = name == "wallet_invites" && !member
                                         ? "/rest/v1/wallet_invites?wallet_id=eq." + QString::number(wallet.toInteger())
                                         : path;
            EXPECT_EQ(http->get(readPath, who->token).array().size(), sees ? 1 : 0);
            const HttpResult patched = http->patch(path, {{key, id}}, who->token);
            if (changes) {
                EXPECT_EQ(patched.status, 200) << patched.body.constData();
                EXPECT_EQ(patched.array().size(), 1) << patched.body.constData();
            } else if (sees) {
                expectRefused(patched, "an update of a row only its owner changes");
            } else {
                EXPECT_TRUE(patched.array().isEmpty()) << "an update of an unseen row: " << patched.body.constData();
            }
            // A merge onto the row's key, as the row is stored and in the writer's own name.
            const HttpResult merged = mergeInsert(name, before, *who);
            if (owned || !changes) {
                expectRefused(merged, "a merge onto the row as stored");
            } else {
                EXPECT_EQ(merged.status / 100, 2) << merged.body.constData();
            }
            if (owned && !changes) expectRefused(mergeInsert(name, takenOver(name, id, *who), *who), "a merge that takes it over");
            if (changes) {
                // Members delete the wallet's shared rows (here another of them).
                const QJsonValue other = http->insert(name, sharedRowFor(name, alice), alice).value(key);
                const HttpResult removed = http->remove(pathOf(name, other), who->token);
                EXPECT_EQ(removed.array().size(), 1) << removed.body.constData();
                EXPECT_TRUE(http->get(pathOf(name, other), alice.token).array().isEmpty());
            } else {
                const HttpResult removed = http->remove(path, who->token);
                if (sees) {
                    expectRefused(removed, "a delete of a row only its owner changes");
                } else {
                    EXPECT_TRUE(removed.array().isEmpty()) << removed.body.constData();
                }
            }

            // The row as the write leaves it: in a wallet outside the writer's (the
            // stranger's way into Alice's wallet, the member's way out of his own reach),
            // or in the name of someone else, whether written anew or changed.
            const QString writable = changes ? path : pathOf(name, idOf(name, *who));
            if (inWallet) {
                const QJsonValue outside = member ? carolsWallet : wallet;
                QJsonObject row = rowFor(name, *who);
                row.insert("wallet_id", outside);
                expectRefused(http->post("/rest/v1/" + name, row, who->token), "an insert into another's wallet");
                expectRefused(http->patch(writable, {{"wallet_id", outside}}, who->token), "a move into another's wallet");
            }
            if (owned) {
                QJsonObject row = rowFor(name, *who);
                row.insert("user_id", dave.id);
                expectRefused(http->post("/rest/v1/" + name, row, who->token), "an insert in another's name");
                expectRefused(http->patch(writable, {{"user_id", dave.id}}, who->token), "a hand-over to another");
            }
        }
        const QJsonArray after = http->get(path, alice.token).array();
        ASSERT_EQ(after.size(), 1) << "the owner still has her row";
        for (const char* column : {"user_id", "wallet_id"})
            EXPECT_EQ(after.first().toObject().value(column), before.value(column)) << column;
        ++covered;
    }
    EXPECT_EQ(covered, described);
    EXPECT_GE(described, 25) << "the schema description lists the tables with an owner or a wallet";
}

// A wallet's rows are read through its membership: once a member has left the wallet, or
// was removed from it, none of its rows reach him through any table or view, his own
// there included, nor through a read of "all wallets"; he changes and deletes none of
// them. What belongs to no wallet (a goal's record) and what stays his alone (a loan, a
// bank link) stay his. The wallet keeps the rows for its members.
TEST_F(RowAccessTest, AFormerMemberReadsNoneOfTheWalletsRowsHisOwnIncluded) {
    // His goal's record in no wallet, and an entry in his own wallet.
    const QJsonValue goal = http->insert("savings", {{"title", "Bike"}, {"type", "one-off"}, {"user_id", bob.id}}, bob).value("id");
    const QJsonValue record =
        http->insert("input", {{"item", "saved"}, {"amount", 5}, {"savings_id", goal}, {"user_id", bob.id}}, bob).value("id");
    const QJsonValue home = idOf("wallet", bob);
    const QJsonValue ownEntry =
        http->insert("input", {{"item", "own"}, {"amount", 2}, {"user_id", bob.id}, {"wallet_id", home}}, bob).value("id");
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed ? "removed by the owner" : "left");
        const QJsonValue wallet =
            http->insert("wallet", {{"name", removed ? "Trip" : "Flat"}, {"user_id", alice.id}}, alice).value("id");
        joinAsMember(bob, wallet, alice);
        // Bob's rows in the wallet, of every table a member writes his rows into.
        QMap<QString, QJsonValue> his;
        for (const QJsonObject& relation : relations) {
            const QString name = relation.value("name").toString();
            if (relation.value("kind").toString() != "table" || !hasColumn(relation, "wallet_id") ||
                changedByTheOwnerAlone(name))
                continue;
            QJsonObject row = rowFor(name, bob);
            row.insert("wallet_id", wallet);
            if (name == "chat_history") row.insert("transaction_id", QJsonValue());
            his.insert(name, http->insert(name, row, bob).value(relation.value("primaryKey").toString()));
        }
        ASSERT_GE(his.size(), 8);
        const QJsonObject entry = http->insert(
            "input", {{"item", "his lunch"}, {"amount", 7}, {"user_id", bob.id}, {"wallet_id", wallet},
                      {"category_id", idOf("category", bob)}, {"date", "2024-05-02T09:00:00Z"}}, bob);
        http->insert("chat_history", {{"message", "lunch 7"}, {"role", "assistant"}, {"is_transaction", true},
                                      {"transaction_id", entry.value("id")}, {"user_id", bob.id}, {"wallet_id", wallet}},
                     bob);
        const QString inWallet = "wallet_id=eq." + QString::number(wallet.toInteger());
        for (const char* view : {"input_view", "chat_history_with_input_view", "input_view_with_members"})
            ASSERT_FALSE(http->get(QString("/rest/v1/") + view + "?" + inWallet, bob.token).array().isEmpty()) << view;

        const HttpResult ended = http->remove(membershipPath(wallet, bob), (removed ? alice : bob).token);
        ASSERT_EQ(ended.array().size(), 1) << ended.body.constData();

        for (auto it = his.begin(); it != his.end(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            const QString path = pathOf(it.key(), it.value());
            const bool stays = keptToItsOwner(it.key());
            EXPECT_EQ(http->get(path, bob.token).array().size(), stays ? 1 : 0);
            if (stays) continue;
            const QString key = relations.value(it.key()).value("primaryKey").toString();
            EXPECT_TRUE(http->patch(path, {{key, it.value()}}, bob.token).array().isEmpty());
            EXPECT_TRUE(http->remove(path, bob.token).array().isEmpty());
            EXPECT_EQ(http->get(path, alice.token).array().size(), 1) << "the wallet keeps it";
        }
        // Every view that names the wallet of its rows.
        for (const QJsonObject& relation : relations) {
            const QString name = relation.value("name").toString();
            if (relation.value("kind").toString() != "view") continue;
            const HttpResult rows = http->get("/rest/v1/" + name + "?" + inWallet, bob.token);
            if (rows.status == 400) continue;  // no wallet_id column
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(rows.status, 200) << rows.body.constData();
            if (!keptToItsOwner(name.section('_', 0, 0))) {
                EXPECT_TRUE(rows.array().isEmpty()) << rows.body.constData();
            }
        }
        for (const char* view : {"input_view", "chat_history_with_input_view", "input_view_with_members"})
            EXPECT_FALSE(http->get(QString("/rest/v1/") + view + "?" + inWallet, alice.token).array().isEmpty()) << view;
        // Reads of all his wallets at once: his own rows without a wallet filter.
        for (const char* relation : {"input", "chat_history", "input_view", "chat_history_with_input_view",
                                     "input_view_with_members", "budget", "savings", "recurring_transactions"}) {
            SCOPED_TRACE(relation);
            const QJsonArray rows =
                http->get(QString("/rest/v1/") + relation + "?user_id=eq." + bob.id, bob.token).array();
            for (const QJsonValue& row : rows) EXPECT_NE(row.toObject().value("wallet_id"), wallet);
        }
        const QJsonArray all = http->get("/rest/v1/input_view?user_id=eq." + bob.id + "&order=id", bob.token).array();
        QList<qint64> ids;
        for (const QJsonValue& row : all) ids << row.toObject().value("id").toInteger();
        EXPECT_TRUE(ids.contains(record.toInteger())) << "a record of no wallet stays his";
        EXPECT_TRUE(ids.contains(ownEntry.toInteger())) << "so does an entry of his own wallet";
        EXPECT_FALSE(ids.contains(entry.value("id").toInteger()));
        EXPECT_EQ(http->get("/rest/v1/user_input_count?user_id=eq." + bob.id, bob.token).array().first()["input_count"].toInteger(),
                  qint64(ids.size()))
            << "the count of his entries counts his current wallets";
    }
}
