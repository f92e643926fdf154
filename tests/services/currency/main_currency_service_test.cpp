/*
 * Exercises the service that shows totals over several wallets in one main currency. The first
 * fixture pins app state, exchange rates and a new service; the second adds a running backend and
 * a signed-in user whose profile row also holds a currency code. A choice goes from setMain to the
 * preferences and, when signed in, to the profile; init reads the preferences back and
 * loadFromProfile settles the two. Service, rates and client are process-wide installs, so each
 * fixture puts them in place after its base and takes them away before it.
 */
#include "app_state.h"
#include "backend/supabase/database/database.h"
#include "kivo/presenter/app_presenter.h"
#include "services/currency/input_view_totals.h"
#include "services/currency/main_currency_service.h"

#include "backend_process.h"
#include "app_state_fixture.h"
#include "event_loop.h"
#include "rate_table.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

// The code counts as set even when it is an empty string, and the conversion cases rely on that:
// CurrencyDataStruct{} is taken as USD, while an empty code turns conversion off.
CurrencyDataStruct currency(const QString& code, const QString& symbol) {
    CurrencyDataStruct c;
    c.code = code;
    c.symbol = symbol;
    return c;
}

// Fresh app state, rates (EUR 0.9, JPY 150 per dollar) and main-currency service.
class MainCurrencyTest : public AppStateTest {
protected:
    void SetUp() override {
        AppStateTest::SetUp();
        installFreshRates({{"EUR", 0.9}, {"JPY", 150}, {"USD", 1.0}});
        MainCurrencyService::install(std::make_unique<MainCurrencyService>());
    }
    void TearDown() override {
        MainCurrencyService::install(nullptr);
        ExchangeRateService::install(nullptr);
        AppStateTest::TearDown();
    }
    static MainCurrencyService& service() { return MainCurrencyService::instance(); }
    // Both values matter: walletsViewedTogether() is derived from them, and multiple mode with a
    // single id does not count as combined.
    static void selectWallets(bool multiple, const QList<qint64>& ids) {
        FFAppState::instance().setMultipleWalletMode(multiple);
        FFAppState::instance().setCurrentWalletIdList(ids);
    }
};

// A signed-in user with a profile row on a real backend.
class MainCurrencyProfileTest : public MainCurrencyTest {
protected:
    void SetUp() override {
        MainCurrencyTest::SetUp();
        qputenv("DOVRA_BACKEND_ADMIN_TOKEN", "admin-secret");
        const bool started = backend.start();
        // The backend process takes the variable from this one when it starts. It is cleared
        // before the assertion, because a failed ASSERT leaves SetUp at once and later tests would
        // inherit the value. delayNextRequest has to send the same token.
        qunsetenv("DOVRA_BACKEND_ADMIN_TOKEN");
        ASSERT_TRUE(started) << backend.output().toStdString();
        client = std::make_unique<BackendClient>(BackendClient::Options{
            backend.baseUrl(), backend.runOnce({"--db", backend.databasePath(), "--print-anon-key"}), "dovra-tests", {}});
        SupaFlow::install(client.get());
        userId = runTask(client->signUp(QStringLiteral("main-%1@example.com").arg(QFileInfo(root()).fileName()),
                                        "a-long-password-1"))
                     .userId();
        // The profile tests update and read this row; without it profileCurrency() would call
        // first() on an empty result.
        runTask(ProfileTable().insert({{"id", userId}, {"name", "Ann"}}));
    }
    void TearDown() override {
        // SupaFlow was given a raw pointer, so it has to let go before the client is destroyed;
        // the backend stops once that client is gone.
        SupaFlow::install(nullptr);
        client.reset();
        backend.stop();
        MainCurrencyTest::TearDown();
    }
    // Writes past the service, which learns of the code when it next reads the profile. A null
    // value empties the column.
    void setProfileCurrency(const QJsonValue& code) {
        runTask(ProfileTable().update({{"base_currency", code}}, [this](PostgrestQuery q) { return q.eq("id", userId); }));
    }
    // The next request to the path waits this long before the backend handles it.
    void delayNextRequest(const QString& path, int delayMs) {
        const QJsonObject fault{{"path", path}, {"delay_ms", delayMs}, {"times", 1}};
        const BackendReply reply = runTask(client->send("POST", "/admin/v1/faults", QJsonDocument(fault).toJson(),
                                                        {{"content-type", "application/json"}, {"x-admin-token", "admin-secret"}}));
        ASSERT_EQ(reply.status, 204);
    }
    std::optional<QString> profileCurrency() {
        return runTask(ProfileTable().querySingleRow([this](PostgrestQuery q) { return q.eq("id", userId); }))
            .first()
            .baseCurrency();
    }

    BackendProcess backend;
    std::unique_ptr<BackendClient> client;
    QString userId;
};

}  // namespace

TEST_F(MainCurrencyTest, AmountsConvertOnlyWhileSeveralWalletsAreCombined) {
    struct Case {
        const char* name;
        bool multiple;
        QList<qint64> wallets;
        std::optional<CurrencyDataStruct> main;
        std::optional<double> amount;
        std::optional<QString> walletCode;
        std::optional<double> total;
        QString symbol;  // with "w$" as the wallet's fallback symbol
    };
    const CurrencyDataStruct eur = currency("EUR", "€");
    // 10 USD give 10 × 0.9 = 9 EUR, 10 EUR give 10 / 0.9 × 150 = 1666.67, rounded to 1667 JPY, and
    // 9 EUR give 10 USD. With an unknown rate or no wallet code the number stays as it is but
    // takes the main symbol. Where nothing is combined, or there is no main code, the wallet's own
    // symbol stays too.
    const std::vector<Case> cases{
        {"one wallet in multiple mode", true, {1}, eur, 10.0, "USD", 10.0, "w$"},
        {"single-wallet mode", false, {1, 2}, eur, 10.0, "USD", 10.0, "w$"},
        {"no main currency", true, {1, 2}, std::nullopt, 10.0, "USD", 10.0, "w$"},
        {"lower-case wallet code", true, {1, 2}, eur, 10.0, "usd", 9.0, "€"},
        {"same currency", true, {1, 2}, eur, 10.0, "eur", 10.0, "€"},
        {"no rate for the wallet currency", true, {1, 2}, eur, 10.0, "GBP", 10.0, "€"},
        {"wallet without a code", true, {1, 2}, eur, 10.0, std::nullopt, 10.0, "€"},
        {"no amount", true, {1, 2}, eur, std::nullopt, "USD", std::nullopt, "€"},
        {"whole units for JPY", true, {1, 2}, currency("JPY", "¥"), 10.0, "EUR", 1667.0, "¥"},
        {"code unset counts as USD", true, {1, 2}, CurrencyDataStruct{}, 9.0, "EUR", 10.0, "$"},
        {"empty code", true, {1, 2}, currency("", "?"), 10.0, "EUR", 10.0, "w$"},
    };
    for (const Case& c : cases) {
        selectWallets(c.multiple, c.wallets);
        const bool combined = FFAppState::instance().walletsViewedTogether();
        // A new instance per case drops the previous main currency. setMain also stored it on the
        // device, but init() is not called here, so the case without a main currency starts empty.
        MainCurrencyService::install(std::make_unique<MainCurrencyService>());
        if (c.main) runTask(service().setMain(*c.main));
        EXPECT_EQ(service().toTotals(c.amount, c.walletCode, combined), c.total) << c.name;
        EXPECT_EQ(service().totalsSymbol(QStringLiteral("w$"), combined), c.symbol) << c.name;
    }
    EXPECT_EQ(service().totalsSymbol(std::nullopt, false), "") << "no fallback outside combined totals";
}

TEST_F(MainCurrencyTest, TransactionRowsAddTheirTotalsAmount) {
    runTask(service().setMain(currency("EUR", "€")));
    EXPECT_EQ(amountForTotals(InputViewRow({{"amount", 10}, {"wallet_currency_code", "eur"}}), true), 10.0);
    EXPECT_EQ(amountForTotals(InputViewRow({{"amount", 10}}), true), 10.0);
    EXPECT_EQ(amountForTotals(InputViewRow({{"amount", 10}, {"wallet_currency_code", "USD"}}), true), 9.0);
    EXPECT_EQ(amountForTotals(InputViewRow({{"amount", 10}, {"wallet_currency_code", "USD"}}), false), 10.0);
    // A null amount stays absent and does not turn into 0.
    EXPECT_EQ(amountForTotals(InputViewRow({{"amount", QJsonValue()}, {"wallet_currency_code", "USD"}}), true), std::nullopt);
}

TEST_F(MainCurrencyTest, MainCurrencyIsKeptOnTheDevice) {
    QSignalSpy rebuilt(&FFAppState::instance(), &FFAppState::changed);
    runTask(service().setMain(currency("EUR", "€")));
    EXPECT_EQ(rebuilt.size(), 1) << "pages rebuild with the new totals";
    EXPECT_EQ(PreferencesStore::instance().getString(MainCurrencyService::kStorageKey), R"({"code":"EUR","symbol":"€"})");

    // Stands for a restart: the new instance can learn the currency from the stored text alone.
    MainCurrencyService::install(std::make_unique<MainCurrencyService>());
    runTask(service().init());
    ASSERT_TRUE(service().main());
    EXPECT_EQ(*service().main(), currency("EUR", "€"));

    // Broken JSON, an array where an object belongs and a code of the wrong type each leave the
    // service without a main currency.
    for (const QString& unreadable : {QStringLiteral("{oops"), QStringLiteral("[]"), QStringLiteral(R"({"code": 5})")}) {
        PreferencesStore::instance().setString(MainCurrencyService::kStorageKey, unreadable);
        MainCurrencyService::install(std::make_unique<MainCurrencyService>());
        runTask(service().init());
        EXPECT_FALSE(service().main()) << unreadable.toStdString();
    }
}

TEST_F(MainCurrencyTest, MixingWalletsAdoptsTheShownCurrencyAndSaysSo) {
    AppPresenter::install(new AppPresenter(nullptr));
    QObject page;
    // The code is turned to upper case before it is kept. The live page passed in is what lets the
    // message be shown.
    EXPECT_TRUE(runTask(service().allowMixedWallet(currency("jpy", "¥"), &page)));
    EXPECT_EQ(*service().main(), currency("JPY", "¥"));
    EXPECT_EQ(AppPresenter::instance().toastMessage(),
              "Totals are shown in JPY at today's exchange rate. Change it in Account settings.");

    // A main currency already set stays; a page that has gone shows nothing.
    AppPresenter::install(new AppPresenter(nullptr));
    // With the presenter replaced, the first call's message is gone, and the empty toast below
    // speaks for this call.
    EXPECT_TRUE(runTask(service().allowMixedWallet(currency("EUR", "€"), nullptr)));
    EXPECT_EQ(service().main()->code(), "JPY");
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "");
    AppPresenter::install(nullptr);
}

TEST_F(MainCurrencyProfileTest, ProfileAndDeviceAreReconciled) {
    struct Case {
        const char* name;
        QJsonValue profile;
        std::optional<CurrencyDataStruct> device;
        std::optional<CurrencyDataStruct> mainAfter;
        std::optional<QString> profileAfter;
        bool rebuilds;
    };
    const CurrencyDataStruct eur = currency("EUR", "€");
    // The profile stores a code without a symbol, so £ is looked up and an unknown code serves as
    // its own symbol. Codes are compared without regard to case, and the profile's spelling is
    // left alone: "xyz" stays there while the device works with XYZ. In these cases just the empty
    // profile is filled in.
    const std::vector<Case> cases{
        {"same code in another case", "eur", eur, eur, "eur", false},
        {"the profile wins", "GBP", eur, currency("GBP", "£"), "GBP", true},
        {"a code the catalogue lacks", "xyz", eur, currency("XYZ", "XYZ"), "xyz", true},
        {"the device fills an empty profile", QJsonValue(), eur, eur, "EUR", false},
        {"nothing on either side", QJsonValue(), std::nullopt, std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        setProfileCurrency(c.profile);
        PreferencesStore::instance().remove(MainCurrencyService::kStorageKey);
        if (c.device) PreferencesStore::instance().setString(MainCurrencyService::kStorageKey, c.device->serialize());
        MainCurrencyService::install(std::make_unique<MainCurrencyService>());
        runTask(service().init());
        // Created after init(), so it counts the rebuilds of loadFromProfile() alone.
        QSignalSpy rebuilt(&FFAppState::instance(), &FFAppState::changed);

        runTask(service().loadFromProfile());
        EXPECT_EQ(service().main(), c.mainAfter) << c.name;
        EXPECT_EQ(profileCurrency(), c.profileAfter) << c.name;
        EXPECT_EQ(rebuilt.size(), c.rebuilds ? 1 : 0) << c.name;
        EXPECT_EQ(PreferencesStore::instance().containsKey(MainCurrencyService::kStorageKey), c.mainAfter.has_value())
            << c.name;
    }
}

TEST_F(MainCurrencyProfileTest, ANewChoiceIsNotUndoneByAProfileReadInFlight) {
    setProfileCurrency("EUR");
    delayNextRequest("/rest/v1/profile", 800);
    runTask(service().setMain(currency("GBP", "£")));  // its profile write is held back
    // The single delay was spent on the write above, so this read can be answered while the row
    // still says EUR. The choice made on the device has to outlast that.
    runTask(service().loadFromProfile());
    EXPECT_EQ(service().main()->code(), "GBP");
    // The profile write can end later than setMain's task, hence the polling.
    ASSERT_TRUE(waitUntil([&] { return profileCurrency() == "GBP"; }));

    // Signed out: nothing is read or written.
    runTask(client->signOut());
    runTask(service().setMain(currency("JPY", "¥")));
    // The row was last seen with GBP, so a read here would replace JPY.
    runTask(service().loadFromProfile());
    EXPECT_EQ(service().main()->code(), "JPY");
}
