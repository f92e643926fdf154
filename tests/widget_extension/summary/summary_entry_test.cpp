/*
 * Checks the summary widget's data from the label helpers up to the providers' timelines. The rows
 * in kRows are written as JSON to a temporary store and read back as the list of summaries, as the
 * choices of wallet and as the figures of a chosen wallet. The fixture adds the app's own totals,
 * which differ from those of every row, so a test can tell which of the two sources an entry was
 * filled from.
 */
#include <gtest/gtest.h>

#include "widget_extension_fixture.h"
#include "widget_extension/summary/summary_providers.h"
#include "widget_extension/summary/summary_wallet_entities.h"

namespace {

// Id 3 occurs twice and the row with id 7 has no name, so lookups of a repeated id and titles
// without a name both have data here.
const QString kRows = QStringLiteral(
    R"([{"id":"all","name":"","label":"all_currency","code":"EUR","symbol":"€","income":10,"expense":4,"balance":6},)"
    R"({"id":"3","name":"Cash","label":"single","code":"USD","symbol":"$","income":120.5,"expense":20,"balance":100.5},)"
    R"({"id":"7","name":"","label":"single","code":"USD","symbol":"$","income":1,"expense":2,"balance":-1},)"
    R"({"id":"3","name":"Cash again","label":"single","code":"USD","symbol":"$","income":0,"expense":0,"balance":0}])");

TEST(WalletSummaryLabels, TitlesPeriodsAndWalletLabels) {
    WidgetStoreFolder store;
    const WidgetTexts texts = store.read().texts;
    // Only the exact labels "all" and "all_currency" ignore the name. Any other label here, "All"
    // with a capital included, shows the name, and an empty name falls back to "All Wallets".
    const std::pair<DovraWalletSummary, const char*> titles[] = {
        {{"all", "", "all", "", "", 0, 0, 0}, "All Wallets"},
        {{"all", "", "all_currency", "EUR", "", 0, 0, 0}, "All EUR Wallets"},
        {{"3", "Cash", "single", "", "", 0, 0, 0}, "Cash"},
        {{"3", "Cash", "other", "", "", 0, 0, 0}, "Cash"},
        {{"3", "Cash", "All", "", "", 0, 0, 0}, "Cash"},
        {{"3", "", "single", "", "", 0, 0, 0}, "All Wallets"},
    };
    for (const auto& [row, title] : titles) EXPECT_EQ(summaryTitle(row, texts), QString::fromLatin1(title)) << title;

    // An unknown period such as "quarter", or a known one in another case such as "Day", is
    // labelled as the month.
    const std::pair<const char*, const char*> periods[] = {
        {"day", "Today"},         {"week", "This Week"},      {"month", "This Month"},  {"year", "This Year"},
        {"all_time", "All Time"}, {"custom", "Custom Range"}, {"quarter", "This Month"}, {"Day", "This Month"},
    };
    for (const auto& [period, label] : periods)
        EXPECT_EQ(periodLabelText(QString::fromLatin1(period), texts), QString::fromLatin1(label)) << period;

    // Mode "multi" prints the count as it stands, even 0 or -2, and ignores the names. Mode "all"
    // ignores both, while "single" shows the names and falls back to "All Wallets" when there are
    // none.
    const std::tuple<const char*, const char*, qint64, const char*> wallets[] = {
        {"multi", "", 3, "3 Wallets"}, {"multi", "Cash", 0, "0 Wallets"}, {"multi", "", -2, "-2 Wallets"},
        {"single", "", 1, "All Wallets"}, {"all", "Cash", 1, "All Wallets"}, {"single", "Cash", 1, "Cash"},
    };
    for (const auto& [mode, names, count, label] : wallets)
        EXPECT_EQ(walletLabelText(QString::fromLatin1(mode), QString::fromLatin1(names), count, texts),
                  QString::fromLatin1(label))
            << mode << " " << names;
}

TEST(WalletSummaryLabels, WalletCountReadsSignedWholeNumbersOnly) {
    // The whole text must be digits with at most one sign; a space, a decimal point or a lone sign
    // gives 0. The last case is the largest qint64, and the twenty-digit number, which does not
    // fit, also gives 0.
    const std::pair<const char*, qint64> cases[] = {
        {"2", 2}, {"+2", 2}, {"-3", -3}, {"2.0", 0}, {" 2", 0}, {"2 ", 0}, {"", 0}, {"+", 0},
        {"abc", 0}, {"99999999999999999999", 0}, {"9223372036854775807", 9223372036854775807},
    };
    for (const auto& [text, count] : cases) EXPECT_EQ(walletCountOf(QString::fromLatin1(text)), count) << text;
}

TEST(WalletSummaries, LoadIsAllOrNothing) {
    WidgetStoreFolder store;
    store.write(WidgetKeys::summaryWallets, kRows);
    EXPECT_EQ(loadWalletSummaries(store.read().store).size(), 4);
    // Only the first row carries the euro sign, so this takes the symbol from one row of four, and
    // still no row is loaded.
    store.write(WidgetKeys::summaryWallets, QString(kRows).replace(QStringLiteral(R"("symbol":"€",)"), QString()));
    EXPECT_TRUE(loadWalletSummaries(store.read().store).isEmpty());
    // An id must be a JSON string: the number 7 in one row empties the list as well.
    store.write(WidgetKeys::summaryWallets, QString(kRows).replace(QStringLiteral(R"("id":"7")"), QStringLiteral(R"("id":7)")));
    EXPECT_TRUE(loadWalletSummaries(store.read().store).isEmpty());
}

TEST(SummaryWalletEntityQuery, FollowAppFirstThenRowsAndIdsInRequestOrder) {
    WidgetStoreFolder store;
    // With no rows stored the list still holds one entity, Follow App.
    EXPECT_EQ(SummaryWalletEntityQuery::suggestedEntities(store.source()).size(), 1);
    store.write(WidgetKeys::summaryWallets, kRows);
    const auto all = SummaryWalletEntityQuery::suggestedEntities(store.source());
    // Follow App plus the four rows; the repeated id is not merged here.
    ASSERT_EQ(all.size(), 5);
    EXPECT_EQ(all[0], (SummaryWalletEntity{QString(), QStringLiteral("Follow App")}));
    EXPECT_EQ(all[1].title, QStringLiteral("All EUR Wallets"));
    EXPECT_EQ(all[4].title, QStringLiteral("Cash again"));
    // Five ids give four entities: "gone" matches no row and is dropped, "7" is answered both
    // times it is asked for, and the empty id stands for Follow App.
    const auto found = SummaryWalletEntityQuery::entitiesFor(store.source(), {"7", "gone", "3", "7", ""});
    ASSERT_EQ(found.size(), 4);
    EXPECT_EQ(found[0].id, QStringLiteral("7"));
    EXPECT_EQ(found[1].title, QStringLiteral("Cash")) << "the first row with the id";
    EXPECT_EQ(found[2].id, QStringLiteral("7"));
    EXPECT_EQ(found[3].title, QStringLiteral("Follow App"));
    EXPECT_EQ(SummaryWalletEntityQuery::defaultResult(store.source()).id, QString());
}

class SummaryEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The count "+2" is read as 2 and gives the label "2 Wallets". The last update is in
        // milliseconds since 1970 and equals 2024-05-02T08:00:00Z.
        store.write(WidgetStore::Batch()
                        .set(WidgetKeys::authStatus, QStringLiteral("logged_in"))
                        .set(WidgetKeys::income, 900.0)
                        .set(WidgetKeys::expense, 300.0)
                        .set(WidgetKeys::balance, 600.0)
                        .set(WidgetKeys::currencySymbol, QStringLiteral("€"))
                        .set(WidgetKeys::periodType, QStringLiteral("week"))
                        .set(WidgetKeys::walletMode, QStringLiteral("multi"))
                        .set(WidgetKeys::walletCount, QStringLiteral("+2"))
                        .set(WidgetKeys::lastUpdate, QStringLiteral("1714636800000"))
                        .set(WidgetKeys::summaryWallets, kRows));
    }
    // The store is read again on each call, so a test can write new values and see them in the
    // next entry.
    DovraSummaryEntry entryFor(std::optional<QString> wallet) {
        return loadSummaryEntry(store.read(), wallet, at("2024-05-02T10:00:00Z"));
    }
    WidgetStoreFolder store;
};

TEST_F(SummaryEntryTest, AChosenWalletShowsItsRowUntilTheRowIsGone) {
    // Two rows have this id and the first one wins: 120.5 is the income of "Cash", while "Cash
    // again" has 0. The rows hold no period or update time, so those two still come from the app's
    // own keys.
    const DovraSummaryEntry chosen = entryFor(QStringLiteral("3"));
    EXPECT_EQ(chosen.income, 120.5);
    EXPECT_EQ(chosen.balance, 100.5);
    EXPECT_EQ(chosen.currencySymbol, QStringLiteral("$"));
    EXPECT_EQ(chosen.walletLabel, QStringLiteral("Cash"));
    EXPECT_EQ(chosen.periodLabel, QStringLiteral("This Week"));
    EXPECT_EQ(chosen.lastUpdate, at("2024-05-02T08:00:00Z"));
    EXPECT_TRUE(chosen.isLoggedIn);

    store.write(WidgetKeys::summaryWallets, QStringLiteral("[]"));
    // A chosen id without a row, the empty id and no choice at all must give the same entry,
    // filled from the app's own totals.
    for (const auto& wallet : {std::optional<QString>(QStringLiteral("3")), std::optional<QString>(QString()),
                               std::optional<QString>()}) {
        const DovraSummaryEntry own = entryFor(wallet);
        EXPECT_EQ(own.income, 900);
        EXPECT_EQ(own.currencySymbol, QStringLiteral("€"));
        EXPECT_EQ(own.walletLabel, QStringLiteral("2 Wallets"));
    }
}

TEST_F(SummaryEntryTest, SignedOutIgnoresTheChoice) {
    // The status is compared with its case, so this capital L counts as signed out. Row 3 is still
    // in the store, yet the figures are the app's own.
    store.write(WidgetKeys::authStatus, QStringLiteral("Logged_in"));
    const DovraSummaryEntry entry = entryFor(QStringLiteral("3"));
    EXPECT_FALSE(entry.isLoggedIn);
    EXPECT_EQ(entry.income, 900);
    EXPECT_EQ(entry.walletLabel, QStringLiteral("2 Wallets"));
}

TEST(SummaryEntry, MissingKeysAndAnUnreadableStore) {
    WidgetStoreFolder store;
    store.signIn();
    // Apart from the sign-in nothing is stored here, so these are the defaults for absent keys.
    const DovraSummaryEntry empty = loadSummaryEntry(store.read(), std::nullopt, at("2024-05-02T10:00:00Z"));
    EXPECT_EQ(empty.currencySymbol, QStringLiteral("$"));
    EXPECT_EQ(empty.periodLabel, QStringLiteral("This Month"));
    EXPECT_EQ(empty.walletLabel, QStringLiteral("All Wallets")) << "mode single without names";
    EXPECT_FALSE(empty.lastUpdate.has_value());

    // The Japanese locale makes the difference visible: labels taken from the device's language
    // would not be English.
    const WidgetRead nowhere = WidgetRead::of({QStringLiteral("/nonexistent/group"), QLocale(QLocale::Japanese)});
    const DovraSummaryEntry out = loadSummaryEntry(nowhere, QStringLiteral("3"), at("2024-05-02T10:00:00Z"));
    EXPECT_FALSE(out.isLoggedIn);
    EXPECT_EQ(out.walletLabel, QStringLiteral("All Wallets")) << "fixed English, not looked up";
    EXPECT_EQ(out.periodLabel, QStringLiteral("This Month"));
}

TEST(SummaryProviders, HourlyReloadAndTheSharedSample) {
    WidgetStoreFolder store;
    store.signIn();
    const auto timeline = DovraProvider::timeline(store.source(), at("2024-05-02T23:30:00+02:00"));
    ASSERT_EQ(timeline.entries.size(), 1);
    // One hour after the entry's time, here across midnight into the next day.
    EXPECT_EQ(timeline.reload.after, at("2024-05-03T00:30:00+02:00"));
    const DovraSummaryEntry& sample = summaryPlaceholder();
    // With true as the last argument the snapshot carries the placeholder's date, not the time
    // passed in.
    EXPECT_EQ(DovraSummaryIntentProvider::snapshot(store.source(), at("2024-05-02T10:00:00Z"), {}, true).date, sample.date);
    EXPECT_EQ(sample.balance, sample.income - sample.expense);
}

}  // namespace
