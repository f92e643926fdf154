/*
 * Stores four rows for one user and reads them back through filters, orderings, limits and select
 * lists, then changes them through updates, deletes and merging inserts. Most checks go through
 * items(), which reduces a reply to its item names in the order received, so a single comparison
 * covers both which rows matched and how they were sorted. Each test works on the rows its own
 * SetUp inserted, and several expected counts rest on there being exactly four.
 */
#include <QSet>
#include <QUrl>
#include <gtest/gtest.h>

#include "backend_http.h"

// The query-string filters the app sends, run against a real backend over rows
// chosen so that each filter picks a different set.
class RestFiltersTest : public WalletOwnerBackendTest {
protected:
    void SetUp() override {
        WalletOwnerBackendTest::SetUp();
        if (!running()) return;
        // The values sit on the edges of the filters: 4.5 separates gt from gte, 2024-05-31 and
        // 2024-06-01 lie on either side of a month's end, two notes are null, and one item holds
        // the comma, parentheses and dot that the filter syntax itself uses.
        const QJsonArray rows{
            QJsonObject{{"item", "Coffee"}, {"amount", 4.5}, {"date", "2024-05-01"}, {"note", QJsonValue::Null}},
            QJsonObject{{"item", "lunch, with (friends)."}, {"amount", 12}, {"date", "2024-05-10"}, {"note", "work"}},
            QJsonObject{{"item", "Taxi"}, {"amount", 0}, {"date", "2024-05-31"}, {"note", "late"}},
            QJsonObject{{"item", "Rent"}, {"amount", 900}, {"date", "2024-06-01"}, {"note", QJsonValue::Null}},
        };
        for (const QJsonValue& v : rows) {
            QJsonObject row = v.toObject();
            row.insert("user_id", user.id);
            row.insert("wallet_id", wallet);
            // Rows go in one request at a time, so their ids rise in array order, which the cases
            // with order=id.asc rely on.
            http->insert("input", row, user);
        }
    }

    // The query is appended as it stands, so callers must encode special characters themselves. A
    // failed request is reported with its query and body, but the test goes on.
    QStringList items(const QString& query) {
        const HttpResult r = http->get("/rest/v1/input?select=item&" + query, user.token);
        EXPECT_EQ(r.status, 200) << query.toStdString() << " -> " << r.body.constData();
        QStringList out;
        for (const QJsonValue& v : r.array()) out << v.toObject().value("item").toString();
        return out;
    }
};

TEST_F(RestFiltersTest, EachOperatorSelectsTheRightRows) {
    struct Case {
        const char* query;
        QStringList expected;  // in id order unless the query orders
    };
    const QString lunch = "lunch, with (friends).";
    // Nulls sort as the largest value, as in PostgreSQL: order=note.desc puts Coffee and Rent
    // first, then work, then late. nullsfirst and nullslast override that. The quoted forms show
    // that a comma inside quotes does not split a list, so in.("lunch, with (friends).",Taxi)
    // holds two values, not three.
    const std::vector<Case> cases{
        {"item=eq.Taxi", {"Taxi"}},
        {"amount=neq.0&order=id.asc", {"Coffee", lunch, "Rent"}},
        {"amount=gt.4.5&order=id.asc", {lunch, "Rent"}},
        {"amount=gte.4.5&amount=lte.12&order=id.asc", {"Coffee", lunch}},
        {"amount=lt.4.5", {"Taxi"}},
        {"date=gte.2024-05-01&date=lte.2024-05-31&order=date.desc", {"Taxi", lunch, "Coffee"}},
        {"item=like.*ax*", {"Taxi"}},
        {"item=like.*AX*", {}},
        {"item=ilike.*AX*", {"Taxi"}},
        {"item=in.(Coffee,Rent)&order=id.asc", {"Coffee", "Rent"}},
        {"item=in.(\"lunch, with (friends).\",Taxi)&order=id.asc", {lunch, "Taxi"}},
        {"item=in.()", {}},
        {"note=is.null&order=id.asc", {"Coffee", "Rent"}},
        {"note=not.is.null&order=id.asc", {lunch, "Taxi"}},
        {"item=not.eq.Taxi&order=id.asc", {"Coffee", lunch, "Rent"}},
        {"item=not.in.(Coffee,Taxi)&order=id.asc", {lunch, "Rent"}},
        {"or=(item.eq.Taxi,amount.gt.100)&order=id.asc", {"Taxi", "Rent"}},
        {"or=(item.eq.\"lunch, with (friends).\",item.eq.Rent)&order=id.asc", {lunch, "Rent"}},
        {"or=(amount.eq.0,and(amount.gt.4,amount.lt.5))&order=id.asc", {"Coffee", "Taxi"}},
        {"not.or=(item.eq.Taxi,item.eq.Rent)&order=id.asc", {"Coffee", lunch}},
        {"order=note.asc.nullsfirst,id.asc", {"Coffee", "Rent", "Taxi", lunch}},
        {"order=note.desc,id.asc", {"Coffee", "Rent", lunch, "Taxi"}},
        {"order=note.desc.nullslast,id.asc", {lunch, "Taxi", "Coffee", "Rent"}},
        {"order=amount.desc&limit=2", {"Rent", lunch}},
        {"order=amount.desc&limit=2&offset=1", {lunch, "Coffee"}},
    };
    for (const Case& c : cases) {
        // Quotes and spaces get encoded, while the separators of the filter syntax stay readable
        // to the parser.
        QString query = QString::fromUtf8(QUrl::toPercentEncoding(c.query, "=&.,()*"));
        EXPECT_EQ(items(query), c.expected) << c.query;
    }
}

TEST_F(RestFiltersTest, SelectListsAndSingleObjects) {
    const HttpResult r = http->get("/rest/v1/input?select=name:item,amount&item=eq.Taxi", user.token);
    ASSERT_EQ(r.status, 200);
    // The object is compared whole, so it also proves that item is returned only under its new
    // name and that no unrequested column comes along.
    EXPECT_EQ(r.array().first().toObject(), (QJsonObject{{"name", "Taxi"}, {"amount", 0}}));

    // This Accept value asks for a bare object in place of an array. It can be met only when one
    // row matches: Rent does, while the unfiltered list has four rows and gives 406.
    const Headers single{{"Accept", "application/vnd.pgrst.object+json"}};
    const HttpResult one = http->request("GET", "/rest/v1/input?item=eq.Rent", {}, user.token, single);
    EXPECT_EQ(one.status, 200);
    EXPECT_EQ(one.object().value("amount").toDouble(), 900);
    const HttpResult many = http->request("GET", "/rest/v1/input", {}, user.token, single);
    EXPECT_EQ(many.status, 406);
    EXPECT_EQ(many.object().value("code").toString(), "PGRST116");
}

TEST_F(RestFiltersTest, TimestampsCompareAsInstantsWhateverTheirZone) {
    const QString base = "/rest/v1/input?select=item&created_at=";
    // Every row was made just now: an hour ago written in UTC and written at +05:00
    // are the same instant and both select all four.
    const QDateTime hourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    const QString utc = hourAgo.toString(Qt::ISODateWithMs);
    // A comparison as text would fail here. If it is now 11:00Z, an hour ago is 10:00Z or
    // 15:00+05:00, and the digits 15:00 would sort after every created_at. The plus sign must be
    // encoded, since a bare one in a query string can be read as a space.
    const QString plusFive = hourAgo.toOffsetFromUtc(5 * 3600).toString(Qt::ISODateWithMs);
    EXPECT_EQ(http->get(base + "gte." + QUrl::toPercentEncoding(utc), user.token).array().size(), 4);
    EXPECT_EQ(http->get(base + "gte." + QUrl::toPercentEncoding(plusFive), user.token).array().size(), 4);
    EXPECT_EQ(http->get(base + "lt." + QUrl::toPercentEncoding(plusFive), user.token).array().size(), 0);
}

TEST_F(RestFiltersTest, UpdatesAndDeletesTouchOnlyMatchingRows) {
    // Amounts below 5 are Coffee with 4.5 and Taxi with 0, hence two rows.
    const HttpResult updated = http->patch("/rest/v1/input?amount=lt.5", {{"note", "small"}}, user.token);
    ASSERT_EQ(updated.status, 200) << updated.body.constData();
    EXPECT_EQ(updated.array().size(), 2);
    EXPECT_EQ(items("note=eq.small&order=id.asc"), (QStringList{"Coffee", "Taxi"}));

    // This request carries no Prefer header, so the reply is 204 with an empty body instead of the
    // changed rows.
    const HttpResult minimal = http->request("PATCH", "/rest/v1/input?item=eq.Rent", R"({"amount":950})", user.token);
    EXPECT_EQ(minimal.status, 204);
    EXPECT_TRUE(minimal.body.isEmpty());

    const HttpResult removed = http->remove("/rest/v1/input?item=eq.Taxi", user.token);
    ASSERT_EQ(removed.status, 200);
    EXPECT_EQ(removed.array().first().toObject().value("item").toString(), "Taxi");
    EXPECT_EQ(items("order=id.asc").size(), 3);
}

TEST_F(RestFiltersTest, UpsertMergesOrIgnoresDuplicatesOnTheConflictColumn) {
    const QString uuid = "0b7d7a4e-9a70-4a39-9a53-0d4c2b1f0a11";
    http->insert("input", {{"item", "Book"}, {"client_uuid", uuid}, {"user_id", user.id}, {"wallet_id", wallet}}, user);
    const QJsonObject again{{"item", "Book (2nd)"}, {"client_uuid", uuid}, {"user_id", user.id}, {"wallet_id", wallet}};

    // The ignoring insert has to come first: it must leave Book in place, which could no longer be
    // seen once the merge below has renamed the row. Both answer 201, so only reading the row back
    // tells them apart.
    const HttpResult ignored = http->post("/rest/v1/input?on_conflict=client_uuid", again, user.token,
                                          {{"Prefer", "return=representation,resolution=ignore-duplicates"}});
    EXPECT_EQ(ignored.status, 201) << ignored.body.constData();
    EXPECT_EQ(items("client_uuid=eq." + uuid), QStringList{"Book"});

    const HttpResult merged = http->post("/rest/v1/input?on_conflict=client_uuid", again, user.token,
                                         {{"Prefer", "return=representation,resolution=merge-duplicates"}});
    EXPECT_EQ(merged.status, 201) << merged.body.constData();
    EXPECT_EQ(items("client_uuid=eq." + uuid), QStringList{"Book (2nd)"});
}

// A merging insert that meets a stored row keeps the row's key for repeats: its
// client_uuid stays the one first written, whether the request leaves it out (the
// server's fresh one is for a new row only) or names another (refused, as an update
// that names another is), and so do the other values the server filled in when the row
// was made (created_at, version). A repeat of the write by its key finds the one row.
TEST_F(RestFiltersTest, AMergeOnAStoredRowKeepsItsClientUuid) {
    const QJsonObject stored =
        http->insert("input", {{"item", "Book"}, {"version", 3}, {"user_id", user.id}, {"wallet_id", wallet}}, user);
    const QString uuid = stored.value("client_uuid").toString();
    // A UUID written with its hyphens has 36 characters.
    ASSERT_EQ(uuid.size(), 36);
    const QString id = QString::number(stored.value("id").toInteger());
    const Headers merge{{"Prefer", "return=representation,resolution=merge-duplicates"}};
    // Without on_conflict the stored row is met through its id, and the body leaves client_uuid
    // out, so a newly generated one must not replace the stored one.
    const HttpResult byId = http->post(
        "/rest/v1/input", {{"id", stored.value("id")}, {"item", "Book (2nd)"}, {"user_id", user.id}, {"wallet_id", wallet}},
        user.token, merge);
    ASSERT_EQ(byId.status, 201) << byId.body.constData();
    const QJsonObject merged = byId.array().first().toObject();
    EXPECT_EQ(merged.value("client_uuid").toString(), uuid);
    EXPECT_EQ(merged.value("item").toString(), "Book (2nd)");
    EXPECT_EQ(merged.value("created_at"), stored.value("created_at"));
    EXPECT_EQ(merged.value("version"), stored.value("version"));

    // The reverse case: the body has no id, and the row is found by client_uuid alone. An equal id
    // in the reply shows that no second row was made.
    const HttpResult repeat = http->post(
        "/rest/v1/input?on_conflict=client_uuid",
        {{"client_uuid", uuid}, {"item", "Book (3rd)"}, {"user_id", user.id}, {"wallet_id", wallet}}, user.token, merge);
    ASSERT_EQ(repeat.status, 201) << repeat.body.constData();
    EXPECT_EQ(repeat.array().first().toObject().value("id"), stored.value("id")) << "the repeat is the same row";

    const QString other = QStringLiteral("5f0c1c1e-4d3a-4c1b-8f6e-2a9b7c3d4e5f");
    const HttpResult renamed = http->post(
        "/rest/v1/input",
        {{"id", stored.value("id")}, {"client_uuid", other}, {"item", "Renamed"}, {"user_id", user.id}, {"wallet_id", wallet}},
        user.token, merge);
    EXPECT_EQ(renamed.status, 403) << renamed.body.constData();
    EXPECT_EQ(renamed.object().value("code").toString(), "42501");
    // A plain update must refuse the new uuid with the same code as the merge, so neither route
    // can change the key.
    const HttpResult patched = http->patch("/rest/v1/input?id=eq." + id, {{"client_uuid", other}}, user.token);
    EXPECT_EQ(patched.status, 403) << patched.body.constData();
    EXPECT_EQ(patched.object().value("code").toString(), "42501");
    // The refusal depends on the value and not on the column being named, so a client may send
    // back a whole row it has read.
    EXPECT_EQ(http->patch("/rest/v1/input?id=eq." + id, {{"client_uuid", uuid}, {"item", "Same"}}, user.token).status, 200)
        << "naming the stored uuid changes nothing of it";
    EXPECT_TRUE(items("client_uuid=eq." + other).isEmpty());
    // Finding Same here, under the old uuid, shows that the row was still reachable by its first
    // key after both refusals.
    EXPECT_EQ(items("client_uuid=eq." + uuid), QStringList{"Same"});
}

TEST_F(RestFiltersTest, InsertFillsTheDefaultsClientsRelyOn) {
    // Only the item, owner and wallet are sent, so the other values checked below come from the
    // server.
    const QJsonObject row = http->insert("input", {{"item", "Tea"}, {"user_id", user.id}, {"wallet_id", wallet}}, user);
    EXPECT_GT(row.value("id").toInteger(), 0);
    EXPECT_EQ(row.value("client_uuid").toString().size(), 36);
    EXPECT_TRUE(QDateTime::fromString(row.value("created_at").toString(), Qt::ISODateWithMs).isValid());
    EXPECT_FALSE(row.value("version").isNull());
    // A null client_uuid is replaced too, and two such rows do not collide.
    const QJsonObject a = http->insert("input", {{"item", "A"}, {"client_uuid", QJsonValue::Null}, {"user_id", user.id}}, user);
    const QJsonObject b = http->insert("input", {{"item", "B"}, {"client_uuid", QJsonValue::Null}, {"user_id", user.id}}, user);
    // Were null stored as it is, or replaced by a constant, the two values would be equal.
    EXPECT_NE(a.value("client_uuid").toString(), b.value("client_uuid").toString());
}
