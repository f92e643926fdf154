/*
 * Checks when a due definition becomes an input row and how far each run moves the definition's
 * next date. A test writes definitions with define(), sets the job's clock with runAt(), then
 * compares the booked count, the booked rows and the stored definition with dates worked out by
 * hand. Stored dates are wall-clock times in the definition's timezone, whereas runAt() takes UTC
 * instants. Runs within a test build on each other, because a booking moves the next date on, so
 * their order matters.
 */
#include <QElapsedTimer>
#include <QJsonArray>
#include <gtest/gtest.h>

#include "backend_http.h"

// The backend's job that books due recurring definitions, driven through its admin
// endpoint at chosen times, and read back over REST as the app reads rows.
class RecurringJobTest : public ::testing::Test {
protected:
    static constexpr const char* kAdminToken = "recurring-admin-token";

    // With a period of 0 the runs come from runAt, so a booked count belongs to the call that
    // returned it.
    void SetUp() override { startBackend({"--recurring-period-s", "0"}); }

    // Has to return void, because GTEST_SKIP and ASSERT_TRUE leave a function with a bare return.
    // SetUp does nothing after this call, so leaving early here ends the setup as well.
    void startBackend(const QStringList& args) {
        if (!schemaDescribed()) GTEST_SKIP() << "the backend's schema description is not in this checkout";
        qputenv("DOVRA_BACKEND_ADMIN_TOKEN", kAdminToken);
        // The result is kept rather than asserted on the spot, so that the token leaves the
        // environment even when the start fails.
        const bool started = backend.start(args);
        qunsetenv("DOVRA_BACKEND_ADMIN_TOKEN");
        ASSERT_TRUE(started) << backend.output().toStdString();
        http = std::make_unique<BackendHttp>(backend);
        owner = http->signUp(QStringLiteral("owner@example.com"));
        wallet = walletOf(owner, "USD");
        category = http->insert("category", {{"title", "Rent"}, {"type", "Expense"}, {"wallet_id", wallet}, {"user_id", owner.id}},
                                owner)
                       .value("id")
                       .toInteger();
    }

    qint64 walletOf(const TestUser& user, const QString& currency) {
        return http->insert("wallet", {{"name", "W"}, {"user_id", user.id}, {"currency_code", currency}}, user)
            .value("id")
            .toInteger();
    }
    // A definition as the add page writes it, with the columns a case changes.
    qint64 define(const QJsonObject& changes, const TestUser* as = nullptr) {
        // Another user changes only user_id and the token sent; wallet and category stay the
        // owner's unless changes replaces them.
        const TestUser& user = as ? *as : owner;
        QJsonObject row{{"user_id", user.id}, {"wallet_id", wallet}, {"category_id", category}, {"item", "Flat"},
                        {"type", "Expense"}, {"amount", 500}, {"interval_value", 1}, {"interval_unit", "Month"},
                        {"next_occurrence", "2030-01-31T09:00:00"}, {"next_date", "2030-01-31T09:00:00"},
                        {"timezone", "Europe/Berlin"}, {"note", "keys"}, {"message_in", "Recurring transaction entry"},
                        {"message_out", "I have entered your scheduled recurring transactions as below."}};
        // insert() overwrites a key that is already there, so a change wins over the default. A
        // null QJsonValue stays in the row as JSON null, which is how a case sends no interval
        // value.
        for (auto it = changes.begin(); it != changes.end(); ++it) row.insert(it.key(), it.value());
        return http->insert("recurring_transactions", row, user).value("id").toInteger();
    }
    QJsonObject runAt(const QString& now) {
        const HttpResult r = http->admin("POST", "/admin/v1/recurring/run", {{"now", now}}, kAdminToken);
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value.
        EXPECT_EQ(r.status, 200) << r.body.constData();
        return r.object();
    }
    QJsonArray bookedRows(const TestUser& user) {
        // Oldest first, so tests can index the rows by occurrence.
        return http->get("/rest/v1/input?is_recurring=is.true&order=date.asc", user.token).array();
    }
    QJsonObject definition(qint64 id) {
        return http->get("/rest/v1/recurring_transactions?id=eq." + QString::number(id), owner.token).array().first().toObject();
    }
    // The first 16 characters end at the minute, as in "2030-01-31T09:00", so seconds, fractions
    // and any offset do not affect the comparison.
    static QString wallClock(const QJsonObject& row, const char* column) { return row.value(column).toString().left(16); }

    BackendProcess backend;
    std::unique_ptr<BackendHttp> http;
    TestUser owner;
    qint64 wallet = 0;
    qint64 category = 0;
};

TEST_F(RecurringJobTest, BooksEachMissedOccurrenceOnceInItsZoneAndKeepsTheMonthAnchor) {
    const qint64 id = define({});
    // 09:00 in Berlin is 08:00 UTC in winter: a minute before, nothing is due.
    EXPECT_EQ(runAt("2030-01-31T07:59:00Z").value("booked").toInt(), 0);
    EXPECT_EQ(runAt("2030-01-31T08:00:00Z").value("booked").toInt(), 1);
    EXPECT_EQ(wallClock(definition(id), "next_date"), "2030-02-28T09:00") << "clamped to February's last day";
    // Both columns now hold the 28th. A plain month step from there would give 28 March, yet the
    // late run below expects 31 March, so the original day has to survive the clamping.
    EXPECT_EQ(wallClock(definition(id), "next_occurrence"), "2030-02-28T09:00");
    EXPECT_EQ(runAt("2030-01-31T08:00:00Z").value("booked").toInt(), 0) << "a second run at that time books nothing";

    const QJsonArray first = bookedRows(owner);
    ASSERT_EQ(first.size(), 1);
    const QJsonObject row = first.first().toObject();
    EXPECT_EQ(wallClock(row, "date"), "2030-01-31T09:00");
    EXPECT_EQ(row.value("item").toString(), "Flat");
    EXPECT_EQ(row.value("amount").toDouble(), 500);
    EXPECT_EQ(row.value("type").toString(), "Expense");
    EXPECT_EQ(row.value("category_id").toInteger(), category);
    EXPECT_EQ(row.value("wallet_id").toInteger(), wallet);
    EXPECT_EQ(row.value("user_id").toString(), owner.id);
    EXPECT_EQ(row.value("note").toString(), "keys");
    EXPECT_EQ(row.value("message_in").toString(), "Recurring transaction entry");
    EXPECT_EQ(row.value("message_out").toString(), "I have entered your scheduled recurring transactions as below.");
    // define() sends no client_uuid, so the job has to supply one.
    EXPECT_FALSE(row.value("client_uuid").toString().isEmpty());
    EXPECT_TRUE(row.value("original_amount").isNull());

    // Two missed months in one run (summer time by then: 09:00 is 07:00 UTC); the 31st
    // comes back after February.
    const QJsonObject late = runAt("2030-03-31T07:00:00Z");
    // Covers 28 February and 31 March. Berlin moves its clocks forward that very morning; with the
    // winter offset the second would be due only at 08:00 UTC and the count would be 1.
    EXPECT_EQ(late.value("booked").toInt(), 2);
    const QJsonArray all = bookedRows(owner);
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(wallClock(all[1].toObject(), "date"), "2030-02-28T09:00");
    EXPECT_EQ(wallClock(all[2].toObject(), "date"), "2030-03-31T09:00");
    // The 31st is clamped again, as April has 30 days.
    EXPECT_EQ(wallClock(definition(id), "next_date"), "2030-04-30T09:00");
}

TEST_F(RecurringJobTest, StepsByEachUnitAndTakesAnUnknownZoneAsUtc) {
    struct Case {
        const char* unit;
        int value;
        const char* next;
        const char* after;
    };
    // The last column is the next date after both runs below. 29 February 2028 steps to the 28th
    // in 2029 and 2030 and then waits for 28 February 2031; 13 months from 31 January 2030 falls
    // in February 2031 and is clamped to the 28th.
    const Case cases[] = {
        {"Day", 3, "2030-06-10T20:00:00", "2030-06-13T20:00"},
        {"Week", 2, "2030-06-10T20:00:00", "2030-06-24T20:00"},
        {"Year", 1, "2028-02-29T20:00:00", "2031-02-28T20:00"},
        {"Month", 13, "2030-01-31T20:00:00", "2031-02-28T20:00"},
    };
    QList<qint64> ids;
    for (const Case& c : cases)
        ids << define({{"interval_unit", c.unit}, {"interval_value", c.value}, {"next_occurrence", c.next},
                       {"next_date", c.next}, {"timezone", "Not/AZone"}});
    // 20:00 wall-clock in UTC: a second before, the June ones are not due yet, while
    // the yearly one books 2028, 2029 and 2030 and the monthly one its January.
    EXPECT_EQ(runAt("2030-06-10T19:59:59Z").value("booked").toInt(), 4);
    // Just the two June definitions: the yearly and the 13-month one already wait for 2031.
    EXPECT_EQ(runAt("2030-06-10T20:00:00Z").value("booked").toInt(), 2);
    for (int i = 0; i < ids.size(); ++i)
        EXPECT_EQ(wallClock(definition(ids[i]), "next_date"), cases[i].after) << cases[i].unit;
}

TEST_F(RecurringJobTest, RepeatedAndSkippedWallClockHoursBookOnce) {
    // New York leaves summer time on 3 Nov 2030 (01:30 happens twice) and enters it on
    // 10 Mar 2030 (02:30 never happens).
    const qint64 repeated = define({{"timezone", "America/New_York"}, {"interval_unit", "Day"},
                                    {"next_occurrence", "2030-11-03T01:30:00"}, {"next_date", "2030-11-03T01:30:00"}});
    int booked = 0;
    // 01:30 is 05:30 UTC in summer time and 06:30 UTC in standard time; the third run, at 02:30
    // standard time, lies past both. Summing the counts leaves open which pass books the row.
    for (const char* now : {"2030-11-03T05:30:00Z", "2030-11-03T06:30:00Z", "2030-11-03T07:30:00Z"})
        booked += runAt(now).value("booked").toInt();
    EXPECT_EQ(booked, 1) << "both passes of 01:30 book one row";
    EXPECT_EQ(wallClock(definition(repeated), "next_date"), "2030-11-04T01:30");

    // The first definition now waits for 4 November, so it adds nothing to these March runs.
    const qint64 skipped = define({{"timezone", "America/New_York"}, {"interval_unit", "Day"},
                                   {"next_occurrence", "2030-03-10T02:30:00"}, {"next_date", "2030-03-10T02:30:00"}});
    // This is 01:59 local time, a minute before the gap. The next run, at 07:30 UTC, is already
    // 03:30 summer time.
    EXPECT_EQ(runAt("2030-03-10T06:59:00Z").value("booked").toInt(), 0);
    EXPECT_EQ(runAt("2030-03-10T07:30:00Z").value("booked").toInt(), 1) << "due once the gap has passed";
    EXPECT_EQ(runAt("2030-03-10T08:30:00Z").value("booked").toInt(), 0);
    // The following day goes back to 02:30; the skipped hour does not shift the schedule.
    EXPECT_EQ(wallClock(definition(skipped), "next_date"), "2030-03-11T02:30");
}

TEST_F(RecurringJobTest, ForeignEntryCurrencyBooksTheOriginalAtTheDaysRate) {
    // Rates are units per US dollar, so 1/1.1 euros per dollar makes one euro worth 1.1 dollars.
    // The rate is dated 1 January and the bookings 31 January, so an earlier day's rate has to
    // serve.
    ASSERT_EQ(http->admin("POST", "/admin/v1/exchange-rates",
                          {{"rate_date", "2030-01-01"}, {"rates", QJsonObject{{"USD", 1.0}, {"EUR", 1 / 1.1}}}},
                          kAdminToken)
                  .status,
              204);
    // The stored amount of 10.5 differs on purpose from 10 euros at 1.1, which is 11, so the check
    // below can tell a converted amount from a copied one. The lower-case code is expected back in
    // capitals.
    define({{"amount", 10.5}, {"original_amount", 10}, {"original_currency", "eur"}});
    define({{"amount", 7}, {"original_amount", 5}, {"original_currency", "GBP"}, {"item", "No rate"}});
    define({{"amount", 3}, {"original_amount", 3}, {"original_currency", "USD"}, {"item", "Own currency"}});
    EXPECT_EQ(runAt("2030-01-31T08:00:00Z").value("booked").toInt(), 3);

    // The three rows share one date, so sorting by date cannot tell them apart; the item does.
    // "Flat" is the default from define().
    QHash<QString, QJsonObject> byItem;
    for (const QJsonValue& v : bookedRows(owner)) byItem.insert(v["item"].toString(), v.toObject());
    const QJsonObject eur = byItem.value("Flat");
    EXPECT_DOUBLE_EQ(eur.value("amount").toDouble(), 11);
    EXPECT_DOUBLE_EQ(eur.value("original_amount").toDouble(), 10);
    EXPECT_EQ(eur.value("original_currency").toString(), "EUR");
    EXPECT_NEAR(eur.value("exchange_rate").toDouble(), 1.1, 1e-9);

    const QJsonObject noRate = byItem.value("No rate");
    EXPECT_DOUBLE_EQ(noRate.value("amount").toDouble(), 7) << "the stored amount without a rate";
    EXPECT_EQ(noRate.value("original_currency").toString(), "GBP");
    EXPECT_TRUE(noRate.value("exchange_rate").isNull());

    const QJsonObject own = byItem.value("Own currency");
    EXPECT_DOUBLE_EQ(own.value("amount").toDouble(), 3);
    // An original currency equal to the wallet's own is not carried over to the booked row.
    EXPECT_TRUE(own.value("original_currency").isNull());
}

TEST_F(RecurringJobTest, SkipsDefinitionsWithoutAnIntervalOrOutsideTheirWalletInOneLine) {
    // This and the other definitions here keep the default date of 31 January 09:00 in Berlin, so
    // all are due by the run on 1 February and are skipped for their own fault, not for being
    // early.
    define({{"interval_value", 0}, {"item", "zero"}});
    define({{"interval_value", QJsonValue()}, {"item", "none"}});
    define({{"interval_unit", "Fortnight"}, {"item", "unknown unit"}});
    // A wallet marked for deletion.
    const qint64 doomed = walletOf(owner, "USD");
    const qint64 doomedCategory =
        http->insert("category", {{"title", "X"}, {"type", "Expense"}, {"wallet_id", doomed}, {"user_id", owner.id}}, owner)
            .value("id")
            .toInteger();
    define({{"wallet_id", doomed}, {"category_id", doomedCategory}, {"item", "doomed"}});
    // Marked after its definition is written, so it is the job that meets the marked wallet, not
    // the insert.
    ASSERT_EQ(http->patch("/rest/v1/wallet?id=eq." + QString::number(doomed), {{"to_be_deleted", true}}, owner.token).status, 200);
    // A member who wrote a definition in the owner's wallet and then left it.
    const TestUser member = http->signUp(QStringLiteral("member@example.com"));
    const QString invite = http->insert("wallet_invites", {{"wallet_id", wallet}, {"user_id", owner.id}, {"is_active", true},
                                                           {"wallet_name", "W"}, {"user_name", "O"}},
                                        owner)
                               .value("id")
                               .toString();
    http->get("/rest/v1/wallet_invites?id=eq." + invite, member.token);
    ASSERT_EQ(http->post("/rest/v1/wallet_members", {{"wallet_id", wallet}, {"user_id", member.id}, {"role", "Member"}},
                         member.token)
                  .status,
              201);
    // Written while the membership still holds; the removal that follows leaves the definition
    // behind in a wallet its user is no longer in.
    define({{"item", "left"}}, &member);
    ASSERT_EQ(http->remove("/rest/v1/wallet_members?wallet_id=eq." + QString::number(wallet) + "&user_id=eq." + member.id,
                           member.token)
                  .status,
              200);

    const QJsonObject outcome = runAt("2030-02-01T00:00:00Z");
    EXPECT_EQ(outcome.value("booked").toInt(), 0);
    // Zero interval, null interval, unknown unit, marked wallet and departed member make five.
    EXPECT_EQ(outcome.value("skipped").toInt(), 5);
    EXPECT_EQ(bookedRows(owner).size(), 0);
    // The backend's output arrives separately from the HTTP reply, so the line is waited for
    // before it is counted.
    EXPECT_TRUE(waitUntil([&] { return backend.output().contains("[recurring] skipped 5 due definitions"); }, 2000))
        << backend.output().toStdString();
    EXPECT_EQ(backend.output().count("[recurring] skipped"), 1);
}

TEST_F(RecurringJobTest, RefusesADefinitionInAnotherUsersNameAndABadNow) {
    const TestUser other = http->signUp(QStringLiteral("other@example.com"));
    // The row names the other user while the request carries the owner's token.
    QJsonObject row{{"user_id", other.id}, {"wallet_id", wallet}, {"category_id", category}, {"item", "x"}, {"amount", 1}};
    const HttpResult refused = http->post("/rest/v1/recurring_transactions", row, owner.token);
    EXPECT_EQ(refused.status, 403);
    // 42501 is PostgreSQL's code for insufficient privilege.
    EXPECT_EQ(refused.object().value("code").toString(), "42501");

    EXPECT_EQ(http->admin("POST", "/admin/v1/recurring/run", {{"now", "soon"}}, kAdminToken).status, 400);
    EXPECT_EQ(http->admin("POST", "/admin/v1/recurring/run", {}, "wrong-token").status, 403);
}

// The job on its timer: runs at start and then every period, without an admin call.
class RecurringJobTimerTest : public RecurringJobTest {
protected:
    // Replaces the base SetUp instead of calling it, as that would start the backend with a period
    // of 0 first.
    void SetUp() override { startBackend({"--recurring-period-s", "1"}); }
};

TEST_F(RecurringJobTimerTest, BooksADueDefinitionByItself) {
    // The timer works with the real clock, so the date is relative to now. A weekly step from
    // yesterday lands six days ahead, which leaves exactly one occurrence to book.
    const QString yesterday = QDateTime::currentDateTimeUtc().addDays(-1).toString("yyyy-MM-ddTHH:mm:ss");
    define({{"interval_unit", "Week"}, {"next_occurrence", yesterday}, {"next_date", yesterday}, {"timezone", "UTC"}});
    EXPECT_TRUE(waitUntil([&] { return bookedRows(owner).size() == 1; }, 5000));
    // Never true, so it waits out 1.5 seconds, longer than the one-second period, to give the job
    // time to run again.
    waitUntil([] { return false; }, 1500);
    EXPECT_EQ(bookedRows(owner).size(), 1) << "later runs find nothing more to book";
}
