/*
 * Runs the repositories, reached through RepositoryRegistry, against the fixture's backend and the
 * local PowerSync database, and checks which side answers a read and where a write ends up. A test
 * usually writes through a repository, then compares its answer with the local tables, the
 * backend's rows or the number of queued uploads. The source switch, injected faults and a stopped
 * backend steer which path a call takes, so the order of steps within a test matters. Watches
 * deliver through the event loop, so a test waits with waitUntil before it looks at what a
 * listener has collected.
 */
#include <QJsonArray>
#include <QTest>
#include <gtest/gtest.h>

#include "backend/supabase/database/tables/category.h"
#include "platform/backend_client/backend_error.h"
#include "repositories/budget_repository.h"
#include "repositories/category_repository.h"
#include "repositories/input_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/subcategory_repository.h"
#include "repositories/wallet_repository.h"
#include "sync_backend_fixture.h"

namespace {

class RepositoriesTest : public SyncBackendTest {
protected:
    // The registry is one shared object, so a source choice installed through it holds for later
    // calls until it is replaced.
    RepositoryRegistry& repos() { return RepositoryRegistry::instance(); }

    // Rows are written without user_id: the repositories stamp the signed-in user.
    qint64 newWallet(const QString& name) { return runTask(repos().wallet().insert({{"name", name}})).id(); }
    // Leaves out type and category, which a test adds to the returned object when it needs them.
    // The date is plain text, so a caller may pass a time of day with it.
    QJsonObject entry(qint64 walletId, const QString& item, double amount, const QString& date) const {
        return {{"item", item}, {"amount", amount}, {"wallet_id", walletId}, {"date", date}};
    }
    // Midnight in local time, with the month counted from 1. As the end of a range it still stands
    // for the whole day.
    static QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }
};

TEST_F(RepositoriesTest, LocalFirstFollowsTheRemoteSwitchAndTableList) {
    // The three flags after the switch are the expected answers for the tables of the same names.
    struct Case {
        QString tables;
        bool enabled;
        bool input, wallet, category;
    };
    // Blanks around a name are ignored, so " input ,  wallet" turns on both tables. With the
    // switch off the same names count for nothing, and an empty list turns on none of the three.
    const std::vector<Case> cases{
        {" input ,  wallet", true, true, true, false},
        {"input,wallet", false, false, false, false},
        {"", true, false, false, false},
        {"Input,wallets", true, false, false, false},  // exact names only
    };
    for (const Case& c : cases) {
        setLocalFirst(c.tables, c.enabled);
        EXPECT_EQ(RepositoryRegistry::useLocalFirst("input"), c.input) << c.tables.toStdString();
        EXPECT_EQ(RepositoryRegistry::useLocalFirst("wallet"), c.wallet) << c.tables.toStdString();
        EXPECT_EQ(RepositoryRegistry::useLocalFirst("category"), c.category) << c.tables.toStdString();
    }
    // A table that lives only on the backend stays there, whatever the list or an
    // installed choice says.
    setLocalFirst("input,chat_history,budget", true);
    // The list does work for input, so the refusals that follow come from the tables themselves
    // and not from the switch.
    EXPECT_TRUE(RepositoryRegistry::useLocalFirst("input"));
    for (const QString& table : RepositoryRegistry::backendOnlyTables())
        EXPECT_FALSE(RepositoryRegistry::useLocalFirst(table)) << table.toStdString();
    repos().installSourceChoice([](const QString&) { return true; });
    EXPECT_FALSE(repos().localFirst("budget"));
    EXPECT_TRUE(repos().localFirst("input"));
    EXPECT_TRUE(repos().input().watchesFollowEveryChange());
    // The list set above still names input, yet its watches stop following every change: an
    // installed choice outranks the list.
    repos().installSourceChoice([](const QString&) { return false; });
    EXPECT_FALSE(repos().input().watchesFollowEveryChange());
    // Takes the choice back, since the shared registry would otherwise go on using it.
    repos().installSourceChoice(nullptr);
    PowerSyncService::resetForTesting();  // no database: never local-first
    // Switch and list say yes again, so the missing database alone accounts for the refusal below.
    setLocalFirst("input");
    EXPECT_FALSE(RepositoryRegistry::useLocalFirst("input"));
}

TEST_F(RepositoriesTest, OfflineInsertShowsAtOnceInTheLocalViewAndQueuesOneUpload) {
    const qint64 wallet = newWallet("Cash");
    QList<QList<InputViewRow>> seen;
    // Both days belong to the range, and the wallet list narrows the rows to this one wallet.
    Stream<QList<InputViewRow>> stream = repos().input().watchInputView(day(2025, 5, 1), day(2025, 5, 10), QList<qint64>{wallet});
    Subscription<QList<InputViewRow>> sub = stream.listen([&](const QList<InputViewRow>& rows) { seen << rows; });
    // The first, empty list is awaited before the insert, so a filled list later on can only stem
    // from that write.
    ASSERT_TRUE(waitUntil([&] { return !seen.isEmpty(); }));
    EXPECT_TRUE(seen.last().isEmpty());

    // A date with a time of day on the range's last day: stored as the day, and listed.
    const InputRow written = runTask(repos().input().insert(entry(wallet, "Coffee", 4.5, "2025-05-10T18:45:00")));
    const QString uuid = written.data().value("client_uuid").toString();
    ASSERT_FALSE(uuid.isEmpty());
    EXPECT_EQ(written.data().value("user_id").toString(), userId) << "stamped by the repository";
    ASSERT_TRUE(waitUntil([&] { return !seen.last().isEmpty(); }));
    // The row comes from the watch and not from the insert's return value, so these checks cover
    // the local view as a screen would see it.
    const InputViewRow row = seen.last().first();
    EXPECT_EQ(row.data().value("client_uuid").toString(), uuid);
    EXPECT_FALSE(row.id().has_value());  // not on the backend yet
    // The entry carried only wallet_id; the name is looked up in the local copy of the wallet.
    EXPECT_EQ(row.walletName(), QStringLiteral("Cash"));
    // The local table is keyed by client_uuid under the column name id. The backend's number has a
    // column of its own, server_id, which is why the row can exist before the backend knows it.
    const auto stored = runTask(db().getOptional("SELECT date, created_at FROM input WHERE id = ?", {uuid}));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->value("date").toString(), QStringLiteral("2025-05-10"));
    // The entry gave no created_at: the write fills it in, and the trailing Z marks it as UTC.
    EXPECT_TRUE(stored->value("created_at").toString().endsWith('Z'));
    // Only the input row is waiting. The wallet went to the backend directly and was mirrored,
    // which leaves nothing to upload.
    EXPECT_EQ(queued(), 1);
    // An empty wallet list means no wallets, not all of them, so the row just written is not
    // returned.
    EXPECT_EQ(runTask(repos().input().queryInputView(day(2025, 5, 1), day(2025, 5, 10), QList<qint64>{})).size(), 0);
}

// The chat's read of a wallet's categories: the backend's rows while it answers within
// the limit; when it fails or is slow, the local copy's.
TEST_F(RepositoriesTest, BackendFirstCategoriesFallBackToTheLocalCopy) {
    const qint64 wallet = newWallet("Cash");
    runTask(repos().category().insert({{"title", "Food"}, {"type", "Expense"}, {"wallet_id", wallet}}));
    // With the sync stream closed, a row written straight to the backend stays out of
    // the local copy.
    runTask(PowerSyncService::instance().disconnect());
    // Goes around the repository, which would have stamped the user and mirrored the row, so
    // user_id is given by hand.
    runTask(CategoryTable().insert({{"title", "Rent"}, {"type", "Expense"}, {"wallet_id", wallet}, {"user_id", userId}}));
    // Reads the wallet's expense titles in the order returned, giving the backend limitMs
    // milliseconds to answer.
    auto titles = [&](int limitMs) {
        QStringList out;
        for (const CategoryRow& row : runTask(repos().category().queryForWalletLatest(wallet, "Expense", limitMs)))
            out << row.title().value_or(QString());
        return out;
    };
    // "Rent" exists on the backend alone, so its presence shows that the backend answered and not
    // the local copy.
    EXPECT_EQ(titles(5000), (QStringList{"Food", "Rent"}));
    struct Case {
        const char* name;
        QJsonObject fault;
        int limitMs;
    };
    // The first case keeps the generous 5000 ms, so only the 503 can cause the fallback. The
    // second answers correctly but after 800 ms, four times its limit of 200.
    const std::vector<Case> cases{
        {"backend fails", {{"path", "/rest/v1/category"}, {"status", 503}}, 5000},
        {"backend slower than the limit", {{"path", "/rest/v1/category"}, {"delay_ms", 800}}, 200},
    };
    for (const Case& c : cases) {
        injectFault(c.fault);
        EXPECT_EQ(titles(c.limitMs), QStringList{"Food"}) << c.name;
        // Faults stay in force until cleared, so each case has to remove its own before the next
        // one adds another.
        clearFaults();
    }
    QTest::qWait(800);  // the slow reply lands before the backend client goes
}

TEST_F(RepositoriesTest, MirroredWritesReachTheLocalCopyWithoutEnteringTheQueue) {
    const qint64 wallet = newWallet("Cash");
    // A confirmed insert is written to the backend and returns the backend's row, so its id is
    // known at once. The local copy receives the same row without a queued upload.
    const InputRow online = runTask(repos().input().insertConfirmed(entry(wallet, "Rent", 900, "2025-05-02")));
    runTask(repos().input().updateConfirmedByServerId(online.id(), {{"item", "Rent May"}}));
    const CategoryRow food = runTask(repos().category().insert({{"title", "Food"}, {"type", "Expense"}, {"wallet_id", wallet}}));
    // The two rows have different types, so the list's element type is spelled out to let both
    // pointers convert to the common base.
    for (const SupabaseDataRow* row : std::initializer_list<const SupabaseDataRow*>{&online, &food})
        EXPECT_EQ(row->data().value("user_id").toString(), userId) << "stamped by the repository";
    runTask(repos().wallet().update(wallet, {{"name", "Pocket"}}));

    // An entry here would send the backend a change it already has.
    EXPECT_EQ(queued(), 0);
    const auto local = runTask(repos().input().queryByServerId(online.id()));
    ASSERT_TRUE(local);
    EXPECT_EQ(local->item(), QStringLiteral("Rent May"));
    // The mirrored row keeps the client_uuid of the backend's row, so both sides still agree on
    // which row this is after the update.
    EXPECT_EQ(local->data().value("client_uuid"), online.data().value("client_uuid"));
    const auto categories = runTask(repos().category().queryForWallet(wallet, "Expense"));
    ASSERT_EQ(categories.size(), 1);
    EXPECT_EQ(categories.first().id(), food.id());
    // Looks the wallet up by its backend id and reads it from the view, where the new name has to
    // show as well.
    const auto wallets = runTask(repos().wallet().queryWalletViewById(wallet));
    ASSERT_EQ(wallets.size(), 1);
    EXPECT_EQ(wallets.first().name(), QStringLiteral("Pocket"));

    // The delete names rows by backend id and has to remove the local copy too, again without
    // queueing anything.
    runTask(repos().input().deleteConfirmedByServerIds({online.id()}));
    EXPECT_FALSE(runTask(repos().input().queryByServerId(online.id())));
    EXPECT_EQ(queued(), 0);
}

// Two legs written together, each with its own columns: on the backend and in the local
// copy both or, when one write fails, neither.
TEST_F(RepositoriesTest, RowsWrittenTogetherChangeBothOrNeither) {
    const qint64 wallet = newWallet("Cash");
    // Both legs start from the same object and differ only in item, so a later difference in
    // amounts must come from the update.
    QJsonObject converted = entry(wallet, "Out", 100, "2025-05-02");
    converted.insert("original_amount", 92.5);
    converted.insert("original_currency", "EUR");
    // The rate is amount per unit of the original currency: 100 / 92.5 is about 1.081.
    converted.insert("exchange_rate", 100 / 92.5);
    const qint64 out = runTask(repos().input().insertConfirmed(converted)).id();
    converted.insert("item", "In");
    const qint64 in = runTask(repos().input().insertConfirmed(converted)).id();
    // The nulls are explicit because a column left out of an update keeps its value, while a null
    // empties it.
    const auto cleared = [](double amount) {
        return QJsonObject{{"amount", amount}, {"original_amount", QJsonValue::Null}, {"original_currency", QJsonValue::Null},
                           {"exchange_rate", QJsonValue::Null}};
    };
    // "<amount> <original currency or ->" in the local copy, then on the backend.
    const auto legOf = [&](qint64 id) {
        const auto shown = [](const QJsonObject& row) {
            const QJsonValue currency = row.value("original_currency");
            return QString::number(row.value("amount").toDouble()) + ' ' + (currency.isNull() ? "-" : currency.toString());
        };
        return shown(runTask(repos().input().queryByServerId(id))->data()) + ", " +
               shown(backendRows(QStringLiteral("input?id=eq.%1").arg(id)).first().toObject());
    };

    // The second write fails: the first leg is put back.
    injectFault({{"path", "/rest/v1/input"}, {"method", "PATCH"}, {"status", 503}, {"skip", 1}, {"times", 1}});
    // The fault skips one PATCH and then fires once: the first leg's write passes, the second's
    // gets a 503, and later requests pass again, so the first leg can be restored. The error still
    // reaches the caller.
    EXPECT_THROW(runTask(repos().input().updateConfirmedTogether({{out, cleared(200)}, {in, cleared(201)}})), BackendError);
    EXPECT_EQ(legOf(out), "100 EUR, 100 EUR");
    EXPECT_EQ(legOf(in), "100 EUR, 100 EUR");

    // The same call without the fault. The amounts 200 and 201 differ so that a leg given the
    // other's columns would be noticed.
    runTask(repos().input().updateConfirmedTogether({{out, cleared(200)}, {in, cleared(201)}}));
    EXPECT_EQ(legOf(out), "200 -, 200 -");
    EXPECT_EQ(legOf(in), "201 -, 201 -");
    EXPECT_EQ(queued(), 0);
}

TEST_F(RepositoriesTest, LocalStatementsTakeOnlyKnownColumnsAndSafeMatches) {
    // The backend's id is called server_id locally. An array becomes IN with one placeholder per
    // element, and the values are bound in the same order as the placeholders. QJsonObject keeps
    // its keys sorted, so id comes before type.
    const auto where = InputRepository::localWhereClause({{"id", QJsonArray{5, 7}}, {"type", "Transfer"}});
    ASSERT_TRUE(where);
    EXPECT_EQ(where->clause, QStringLiteral("\"server_id\" IN (?,?) AND \"type\" = ?"));
    EXPECT_EQ(where->values, (QVariantList{5, 7, QStringLiteral("Transfer")}));
    // An empty match would reach every row, and an empty list or a null gives nothing definite to
    // compare with. The last key is no known column; names become part of the SQL text and cannot
    // be bound like values, so it is refused.
    const std::vector<QJsonObject> refused{
        {}, {{"id", QJsonArray{}}}, {{"wallet_id", QJsonValue::Null}}, {{"type = 1 OR 1", "x"}}};
    for (const QJsonObject& match : refused) EXPECT_FALSE(InputRepository::localWhereClause(match));

    const qint64 wallet = newWallet("Cash");
    const InputRow row = runTask(repos().input().insert(entry(wallet, "Tea", 3, "2025-05-03")));
    const QString uuid = row.data().value("client_uuid").toString();
    // One unknown column is enough to make the whole call throw, even though item beside it is
    // valid.
    EXPECT_THROW(runTask(repos().input().updateByClientUuid(uuid, {{"item", "x"}, {"item = 'y', amount", 1}})),
                 std::invalid_argument);
    runTask(repos().input().updateByClientUuid(uuid, {{"item", "Green tea"}, {"is_recurring", true}, {"version", 9}}));
    // Reads the row back by its client_uuid, as a row written offline has no backend id to look it
    // up by.
    const auto local = runTask(repos().input().queryByClientUuid(uuid));
    ASSERT_TRUE(local);
    EXPECT_EQ(local->item(), QStringLiteral("Green tea"));
    EXPECT_EQ(local->isRecurring(), true);
    // The same day as start and end is a valid range and covers that one day.
    const QList<InputViewRow> viewed =
        runTask(repos().input().queryInputView(day(2025, 5, 3), day(2025, 5, 3), QList<qint64>{wallet}));
    ASSERT_EQ(viewed.size(), 1);
    // SQLite has no separate boolean type, so the view has to turn the stored value back. A plain
    // 1 would not equal QJsonValue(true).
    EXPECT_EQ(viewed.first().data().value("is_recurring"), QJsonValue(true)) << "a truth column reads as true or false";
    // version was passed to the update above and raised no error, but it is not written to the
    // local row.
    EXPECT_TRUE(local->data().value("version").isNull());
}

TEST_F(RepositoriesTest, LocalSearchMatchesTheTextLiterally) {
    const qint64 wallet = newWallet("Cash");
    // The items come in pairs that differ only where a LIKE wildcard would match. Unescaped, "50%"
    // would also find "500 shoes", and "a_b" would also find "axb lunch".
    for (const char* item : {"50% off shoes", "500 shoes", "a_b lunch", "axb lunch", "Coffee"})
        runTask(repos().input().insert(entry(wallet, item, 1, "2025-05-04")));
    const auto items = [&](const QString& text) {
        QStringList out;
        for (const InputViewRow& r : runTask(repos().input().searchInputView(text, QList<qint64>{wallet})))
            out << *r.item();
        // Sorted, so the comparisons do not depend on the order of the search results.
        out.sort();
        return out;
    };
    EXPECT_EQ(items("50%"), QStringList{"50% off shoes"});
    EXPECT_EQ(items("a_b"), QStringList{"a_b lunch"});
    // Letter case is ignored, though wildcards are not interpreted.
    EXPECT_EQ(items("COFFEE"), QStringList{"Coffee"});
    // An empty text filters nothing, so all five items come back.
    EXPECT_EQ(items("").size(), 5);
    // Two items contain "shoes", but an empty wallet list allows no wallet and so yields no rows.
    EXPECT_TRUE(runTask(repos().input().searchInputView("shoes", QList<qint64>{})).isEmpty());
}

TEST_F(RepositoriesTest, WalletViewCountsATransferOnceOnEachSideAndListsTheOwnerWithoutMembership) {
    const qint64 a = newWallet("A");
    const qint64 b = newWallet("B");
    // One transfer is stored as two rows, one in each wallet, both naming the same source and
    // destination. Adding up both rows would give 100; the view must report 50 out of the one and
    // 50 into the other.
    for (qint64 leg : {a, b}) {
        QJsonObject transfer = entry(leg, "Transfer", 50, "2025-05-05");
        transfer.insert("type", "Transfer");
        transfer.insert("source_wallet_id", a);
        transfer.insert("destination_wallet_id", b);
        runTask(repos().input().insert(transfer));
    }
    const auto wallets = runTask(repos().wallet().queryWalletView(userId));
    ASSERT_EQ(wallets.size(), 2);
    for (const WalletViewWithMembersRow& w : wallets) {
        // No membership rows have synced: the owner is listed with the defaults.
        EXPECT_EQ(w.sequence(), 0);
        EXPECT_EQ(w.data().value("member_user_id").toString(), userId);
        // The order of the wallets is not assumed, so each row is recognised by its id.
        const bool isA = w.id() == a;
        EXPECT_DOUBLE_EQ(w.data().value("total_transfer_out").toDouble(), isA ? 50 : 0);
        EXPECT_DOUBLE_EQ(w.data().value("total_transfer_in").toDouble(), isA ? 0 : 50);
    }
    // Only the destination has an incoming transfer. The source wallet holds a leg of the same
    // transfer but gets no date.
    EXPECT_EQ(runTask(repos().input().queryLatestTransferInDate(b)), QDateTime(QDate(2025, 5, 5), QTime(0, 0)));
    EXPECT_FALSE(runTask(repos().input().queryLatestTransferInDate(a)));
}

TEST_F(RepositoriesTest, WalletWatchEmitsOnlyWhenTheListChanges) {
    const qint64 wallet = newWallet("Cash");
    QList<WalletRepository::Rows> seen;
    Subscription<WalletRepository::Rows> sub =
        repos().wallet().watchWalletView(userId).listen([&](const WalletRepository::Rows& rows) { seen << rows; });
    // The first list has to arrive before the writes, or the count of two below could not tell
    // which write caused which list.
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 1; }));
    // An input write re-runs the watch; the wallet rows are unchanged by an amount of 0.
    runTask(repos().input().insert(entry(wallet, "Nothing", 0, "2025-05-06")));
    runTask(repos().wallet().update(wallet, {{"name", "Pocket"}}));
    ASSERT_TRUE(waitUntil([&] { return seen.size() == 2; }));
    // Had the input write emitted a list of its own, the second one could still carry the name
    // "Cash".
    EXPECT_EQ(seen.last().first().name(), QStringLiteral("Pocket"));
    // Gives a surplus emission the chance to arrive before the final count.
    QCoreApplication::processEvents();
    EXPECT_EQ(seen.size(), 2);
}

TEST_F(RepositoriesTest, NewWalletsGetTheirUncategorisedCategoriesOnce) {
    const qint64 wallet = newWallet("Cash");
    CategoryDataStruct food, uncategorised;
    food.title = QStringLiteral("Food");
    uncategorised.title = QStringLiteral("Uncategorised");
    // The first list holds the expense templates and the second, empty here, the income ones. The
    // template "Uncategorised" is not kept beside "Sin clasificar": two expense titles result, not
    // three. Income gets its uncategorised entry although it has no templates.
    runTask(repos().category().seedNewWalletCategories({food, uncategorised}, {}, "Sin clasificar", userId, wallet));
    const auto titles = [&](const QString& type) {
        QStringList out;
        for (const CategoryRow& c : runTask(repos().category().queryForWallet(wallet, type))) out << *c.title();
        return out;
    };
    EXPECT_EQ(titles("Expense"), (QStringList{"Sin clasificar", "Food"}));
    EXPECT_EQ(titles("Income"), QStringList{"Sin clasificar"});

    // A second wallet with only an expense "Non classé": two calls at once create one income category.
    const qint64 second = newWallet("Savings");
    runTask(repos().category().insert(
        {{"title", "Non classé"}, {"type", "Expense"}, {"user_id", userId}, {"wallet_id", second}}));
    // A QCoro task starts running when it is called, so both calls are under way before either is
    // awaited. The blank at the end of the name is dropped, as the stored title shows.
    auto first = repos().category().ensureUncategorised("Uncategorised ", userId, second);
    auto again = repos().category().ensureUncategorised("Uncategorised ", userId, second);
    // Both calls report success although only one category is created between them. A task cannot
    // be copied, hence the moves.
    EXPECT_TRUE(runTask(std::move(first)));
    EXPECT_TRUE(runTask(std::move(again)));
    EXPECT_EQ(titles("Income"), QStringList{"Sin clasificar"});  // the first wallet's list is untouched
    const auto incomes = runTask(repos().category().queryForWallet(second, "Income"));
    ASSERT_EQ(incomes.size(), 1);
    EXPECT_EQ(incomes.first().title(), QStringLiteral("Uncategorised"));
    // Nothing is lacking any more, so the call reports false and adds nothing.
    EXPECT_FALSE(runTask(repos().category().ensureUncategorised("Uncategorised", userId, second)));
    // A user other than the signed-in one gets false as well.
    EXPECT_FALSE(runTask(repos().category().ensureUncategorised("Uncategorised", "someone-else", second)));
}

TEST_F(RepositoriesTest, SubcategoriesOfSeveralCategoriesFallBackToTheLocalCopyOffline) {
    const qint64 wallet = newWallet("Cash");
    const qint64 category = runTask(repos().category().insert(
        {{"title", "Food"}, {"type", "Expense"}, {"user_id", userId}, {"wallet_id", wallet}})).id();
    runTask(repos().subcategory().insert({{"title", "Lunch"}, {"category_id", category}, {"user_id", userId}}));
    runTask(repos().subcategory().insert({{"title", "Dinner"}, {"category_id", category}, {"user_id", userId}}));
    // With the backend reachable, the rows come back in the order of their ids.
    const auto online = runTask(repos().subcategory().queryForCategoryIds({category}));
    ASSERT_EQ(online.size(), 2);
    EXPECT_LT(online[0].id(), online[1].id());

    backend.stop();
    EXPECT_EQ(runTask(repos().subcategory().queryForCategoryIds({category})).size(), 2);
    // The local copy has no rows for this category, so the backend's error is passed on. An empty
    // list would look like a category that has no subcategories.
    EXPECT_ANY_THROW(runTask(repos().subcategory().queryForCategoryIds({category + 1000})));
    // This query sorts by title, so "Dinner" comes first although "Lunch" was written earlier.
    const auto byTitle = runTask(repos().subcategory().queryForCategory(category));
    ASSERT_EQ(byTitle.size(), 2);
    EXPECT_EQ(byTitle[0].title(), QStringLiteral("Dinner"));
}

TEST_F(RepositoriesTest, ProfileChangesReachTheLocalCopy) {
    // Written straight to the backend, so the local copy has no profile until the repository
    // writes one.
    runTask(ProfileTable().insert({{"id", userId}, {"name", "Ann"}, {"initial_setup", true}, {"month_start", 5}}));
    QList<std::optional<ProfileRow>> seen;
    Subscription<std::optional<ProfileRow>> sub =
        repos().profile().watchCurrent(userId).listen([&](const std::optional<ProfileRow>& row) { seen << row; });
    ASSERT_TRUE(waitUntil([&] { return !seen.isEmpty(); }));
    EXPECT_FALSE(seen.last().has_value());  // not synced yet

    // Only the name is sent, but the whole row is mirrored: the month start of 5 and the setup
    // flag checked below come from the backend's row.
    runTask(repos().profile().updateName(userId, "Anna"));
    ASSERT_TRUE(waitUntil([&] { return seen.last().has_value(); }));
    EXPECT_EQ(seen.last()->name(), QStringLiteral("Anna"));
    EXPECT_EQ(seen.last()->monthStart(), 5);
    EXPECT_EQ(seen.last()->initialSetup(), true);
    EXPECT_EQ(queued(), 0);

    // A missing flag is stored as null, initial_setup too: every row is copied.
    runTask(repos().profile().mirrorRows({ProfileRow(QJsonObject{{"id", "b"}, {"initial_setup", false}}),
                                          ProfileRow(QJsonObject{{"id", "c"}, {"name", "X"}, {"initial_setup", QJsonValue()}}),
                                          ProfileRow(QJsonObject{{"id", "d"}, {"initial_setup", true}})}));
    const auto b = runTask(repos().profile().queryCurrent("b"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->initialSetup(), false);
    // The row "b" was given without this flag, and the missing key reads as no value rather than
    // false.
    EXPECT_FALSE(b->walkthroughCompleted().has_value());
    const auto c = runTask(repos().profile().queryCurrent("c"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name(), QStringLiteral("X"));
    // Asks for the column itself, where a stored null comes back as an empty optional.
    EXPECT_FALSE(c->getField<bool>("initial_setup").has_value());
    const auto d = runTask(repos().profile().queryCurrent("d"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->initialSetup(), true);

    setLocalFirst("input");  // profile read from the backend; the local copy is left alone
    // Changes the backend behind the repository's back; the callback limits the update to this
    // user's row.
    runTask(ProfileTable().update({{"name", "Backend only"}}, [&](PostgrestQuery q) { return q.eq("id", userId); }));
    EXPECT_EQ(runTask(repos().profile().queryCurrent(userId))->name(), QStringLiteral("Backend only"));
    // Reads the local table directly, because the repository now answers from the backend. The old
    // name shows that reading there did not overwrite the copy.
    const auto local = runTask(db().getOptional("SELECT name FROM profile WHERE id = ?", {userId}));
    EXPECT_EQ(local->value("name").toString(), QStringLiteral("Anna"));
}

// The budgets' transactions come from where the transactions repository reads: with
// input local and the backend gone, the local copy, by category, wallet and day.
TEST_F(RepositoriesTest, BudgetTransactionsAreReadFromTheLocalCopyOffline) {
    const qint64 cash = newWallet("Cash");
    const qint64 card = newWallet("Card");
    // Both categories belong to the Cash wallet, but an entry on Card will use "Food" too, so
    // filtering by category and by wallet gives different results.
    const qint64 food = runTask(repos().category().insert(
        {{"title", "Food"}, {"type", "Expense"}, {"user_id", userId}, {"wallet_id", cash}})).id();
    const qint64 fun = runTask(repos().category().insert(
        {{"title", "Fun"}, {"type", "Expense"}, {"user_id", userId}, {"wallet_id", cash}})).id();
    // The categories are created first because the entries need their backend ids. From here on
    // inserts and reads have only the local database.
    backend.stop();
    auto add = [&](qint64 wallet, qint64 category, const QString& item, const QString& date) {
        QJsonObject row = entry(wallet, item, 3, date);
        row.insert("category_id", category);
        runTask(repos().input().insert(row));
    };
    // The entries surround the limits used below: the day before the start, the start itself, late
    // on the last day, and one on the other wallet.
    add(cash, food, "April", "2025-04-30T12:00:00");
    add(cash, food, "Bread", "2025-05-01T08:00:00");
    add(cash, food, "Soup", "2025-05-03T23:30:00");
    add(cash, fun, "Film", "2025-05-03T20:00:00");
    add(card, food, "Cake", "2025-05-20T10:00:00");

    // Newest day first; within a day the order of entry, so compared as a set there.
    auto items = [](const QList<InputViewRow>& rows) {
        // The first ten characters are the day as yyyy-MM-dd, which sorts as text in date order.
        // Each day may be equal to or older than the one before it; the names are then sorted for
        // comparison.
        QStringList out;
        QString lastDay;
        for (const InputViewRow& r : rows) {
            const QString day = r.data().value("date").toString().left(10);
            EXPECT_TRUE(lastDay.isEmpty() || day <= lastDay) << day.toStdString();
            lastDay = day;
            out << r.item().value_or(QString());
        }
        out.sort();
        return out;
    };
    BudgetRepository& budgets = repos().budget();
    EXPECT_EQ(items(runTask(budgets.queryTransactionsSince(day(2025, 5, 1), {food}, QList<qint64>{cash}))),
              (QStringList{"Bread", "Soup"}));
    // No wallet list means no wallet filter, so "Cake" from the Card wallet joins in.
    EXPECT_EQ(items(runTask(budgets.queryTransactionsSince(day(2025, 5, 1), {food}, std::nullopt))),
              (QStringList{"Bread", "Cake", "Soup"}));
    // An empty wallet list does not filter here either, unlike in queryInputView, where it yields
    // no rows.
    EXPECT_EQ(items(runTask(budgets.queryTransactionsSince(day(2025, 5, 1), {food, fun}, QList<qint64>{}))),
              (QStringList{"Bread", "Cake", "Film", "Soup"}));
    // An empty category list, by contrast, selects nothing.
    EXPECT_TRUE(runTask(budgets.queryTransactionsSince(day(2025, 5, 1), {}, std::nullopt)).isEmpty());
    // The last day whole, whatever the time of its entries.
    EXPECT_EQ(items(runTask(budgets.queryPeriodTransactions(day(2025, 5, 2), day(2025, 5, 3), {food, fun},
                                                            QList<qint64>{cash}))),
              (QStringList{"Film", "Soup"}));
    // Of the four "Food" entries in this range only "Cake" is on the Card wallet.
    EXPECT_EQ(items(runTask(budgets.queryPeriodTransactions(day(2025, 4, 1), day(2025, 5, 31), {food},
                                                            QList<qint64>{card}))),
              (QStringList{"Cake"}));
}

}  // namespace
