/*
 * Runs WalletCreation::create and reads the rows back from the backend, next to the app state that
 * the run updates. A full run leaves the wallet, its owner's membership, the expense categories,
 * an uncategorised income category and the filled profile, and then makes the wallet current. The
 * WalletCreation object remembers the wallet it made, so calling create again on the same object
 * after a failure goes on with that wallet and makes no second one.
 */
#include "app_state.h"
#include "services/wallet_creation/wallet_creation.h"
#include "wallet_sharing_fixture.h"

// Making a wallet against dovra-backend with the local database synced: the order of
// the writes, what the app state takes, and a run that fails half-way and is repeated.
namespace {

class WalletCreationServiceTest : public WalletSharingTest {
protected:
    void SetUp() override {
        WalletSharingTest::SetUp();
        // A skip inside the base SetUp leaves only that method, so without this check the lines
        // below would still run.
        if (IsSkipped()) return;
        // Inserted before connect(), so the row is on the backend when syncing begins. profile()
        // takes the first row unchecked and needs it there.
        http->insert("profile", {{"id", userId}}, signedInUser());
        runTask(PowerSyncService::instance().connect());
    }

    static CategoryDataStruct category(const QString& title, const QString& type) {
        CategoryDataStruct c;
        c.title = title;
        c.type = type;
        c.iconImageUrl = QStringLiteral("https://icons.test/") + title;
        return c;
    }
    // The currency goes into the wallet's row, the profile and the struct meant for the app state,
    // and the three have to agree. That struct gets no id here, as the id is known only once the
    // row is written.
    NewWallet daily(const QString& code, const QString& symbol) {
        NewWallet wallet;
        wallet.walletValues = {{"name", "Daily"}, {"initial_balance", 0.0}, {"currency_code", code}, {"currency_symbol", symbol}};
        // "Uncategorised" stands third here but comes first in the stored order, while the other
        // three keep theirs. No income category is listed, yet the run adds one under the
        // uncategorised title.
        wallet.expenseCategories = {category("Travel", "Expense"), category("Food & Drinks", "Expense"),
                                    category("Uncategorised", "Expense"), category("Home", "Expense")};
        wallet.uncategorisedTitle = QStringLiteral("Uncategorised");
        wallet.userId = userId;
        wallet.profileValues = {{"initial_setup", true}, {"base_currency", code}};
        wallet.current.name = QStringLiteral("Daily");
        CurrencyDataStruct currency;
        currency.code = code;
        currency.symbol = symbol;
        wallet.current.currency = currency;
        return wallet;
    }
    QJsonObject profile() { return backendRows("profile?id=eq." + userId).at(0).toObject(); }
};

TEST_F(WalletCreationServiceTest, TheWalletItsCategoriesAndTheProfileAreWrittenThenTheWalletIsCurrent) {
    FFAppState& app = FFAppState::instance();
    const AmountFormatStruct formatBefore = app.amountFormat();
    WalletCreation creation;
    const WalletRow row = runTask(creation.create(daily("EUR", QString::fromUtf8("€"))));

    const QJsonArray made = walletsNamed("Daily");
    ASSERT_EQ(made.size(), 1);
    const QJsonObject wallet = made.first().toObject();
    EXPECT_EQ(wallet.value("id").toInteger(), row.id());
    // A missing or null column reads as -1 here, so it can't pass for a stored 0.
    EXPECT_DOUBLE_EQ(wallet.value("initial_balance").toDouble(-1), 0);
    EXPECT_EQ(wallet.value("currency_code").toString(), "EUR");
    EXPECT_EQ(wallet.value("currency_symbol").toString(), QString::fromUtf8("€"));
    // Nothing in NewWallet names a member, yet the finished wallet has exactly one, its owner.
    const QJsonArray members = backendRows("wallet_members?wallet_id=eq." + QString::number(row.id()));
    ASSERT_EQ(members.size(), 1);
    EXPECT_EQ(members.first().toObject().value("role").toString(), "Owner");
    EXPECT_EQ(categoryTitles(row.id(), "Expense"), QStringList({"Uncategorised", "Travel", "Food & Drinks", "Home"}));
    EXPECT_EQ(categoryTitles(row.id(), "Income"), QStringList({"Uncategorised"}));
    EXPECT_TRUE(profile().value("initial_setup").toBool());
    EXPECT_EQ(profile().value("base_currency").toString(), "EUR");

    // The app state holds the current wallet in several places, as a struct, as id and name lists
    // and as a currency, and all of them have to move together.
    EXPECT_EQ(app.currentWallet().id(), row.id());
    EXPECT_EQ(app.currentWallet().name(), "Daily");
    EXPECT_EQ(app.currentWallet().currency().code(), "EUR");
    EXPECT_EQ(app.currentWalletIdList(), QList<qint64>{row.id()});
    EXPECT_EQ(app.currentWalletNameList(), QStringList{"Daily"});
    EXPECT_EQ(app.currency().symbol(), QString::fromUtf8("€"));
    EXPECT_EQ(app.amountFormat(), formatBefore) << "only the dong changes how amounts are written";
}

TEST_F(WalletCreationServiceTest, TheDongWritesAmountsWithADotAndTheSymbolAfter) {
    FFAppState& app = FFAppState::instance();
    // Set before the run to show that the dong changes its two settings within the existing format
    // and doesn't replace the whole of it.
    app.updateAmountFormatStruct([](AmountFormatStruct& f) { f.shortForm = true; });
    WalletCreation creation;
    runTask(creation.create(daily("VND", QString::fromUtf8("₫"))));
    EXPECT_TRUE(app.amountFormat().dotSeparator());
    EXPECT_TRUE(app.amountFormat().currencyAfter());
    EXPECT_TRUE(app.amountFormat().shortForm()) << "kept";
    EXPECT_EQ(app.currentWallet().currency().code(), "VND");
}

TEST_F(WalletCreationServiceTest, AFailedCategoryKeepsTheProfileUnsetAndTheNextRunCompletesTheSameWallet) {
    FFAppState& app = FFAppState::instance();
    const qint64 currentBefore = app.currentWallet().id();
    // Two category inserts pass, the third fails once.
    injectFault({{"path", "/rest/v1/category"}, {"method", "POST"}, {"status", 500}, {"skip", 2}, {"times", 1}});
    WalletCreation creation;
    EXPECT_ANY_THROW(runTask(creation.create(daily("EUR", QString::fromUtf8("€")))));
    // The wallet is kept although create() threw, because its row was written before the
    // categories. The second run depends on it.
    ASSERT_TRUE(creation.createdWallet());
    const qint64 id = creation.createdWallet()->id();
    EXPECT_FALSE(profile().value("initial_setup").toBool()) << "the profile is written last";
    EXPECT_EQ(app.currentWallet().id(), currentBefore) << "the app state is untouched";
    // A full run makes five categories, four for expenses and one for income; fewer than five
    // shows that it stopped among them.
    EXPECT_LT(categoryTitles(id, "Expense").size() + categoryTitles(id, "Income").size(), 5);

    // The fault fires only once, so this run gets through. It must use the same object, which
    // holds the wallet from the first run.
    runTask(creation.create(daily("EUR", QString::fromUtf8("€"))));
    EXPECT_EQ(walletsNamed("Daily").size(), 1);
    // Sorted because the categories come from two runs, whose order need not be that of a single
    // one. The exact list also shows that those from the first run aren't added twice.
    QStringList expenses = categoryTitles(id, "Expense");
    expenses.sort();
    EXPECT_EQ(expenses, QStringList({"Food & Drinks", "Home", "Travel", "Uncategorised"}));
    EXPECT_EQ(categoryTitles(id, "Income"), QStringList({"Uncategorised"}));
    EXPECT_TRUE(profile().value("initial_setup").toBool());
    EXPECT_EQ(app.currentWalletIdList(), QList<qint64>{id});
}

}  // namespace
