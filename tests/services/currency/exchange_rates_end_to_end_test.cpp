/*
 * Follows a rate from the backend's admin call to the text on the add-transaction page. The test
 * sets new rates on the backend, plants an outdated copy on the device, restarts the service and
 * then reads the converted amount in the form. The two sets of rates differ, so the amount shown
 * tells which one was used.
 */
#include <QJsonDocument>
#include <gtest/gtest.h>

#include "forms_fixture.h"
#include "kivo/util/clock.h"
#include "platform/preferences/preferences_store.h"

namespace {

const QString kAddPage = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/add_transaction_manual/AddTransactionManualWidget.qml");

// Rates set on dovra-backend reach a form through the app's stale copy.
class ExchangeRatesEndToEndTest : public FormsTest {
protected:
    // The pinned clock is removed first because the test installed it after the fixture was set
    // up, and it would otherwise stay in place for later tests.
    void TearDown() override {
        Clock::install(nullptr);
        FormsTest::TearDown();
    }
    // Counts request lines in the backend's output, which grows during the whole run, so a test
    // must compare against an earlier count.
    int rateReads() const { return int(backend.output().count(QStringLiteral("GET /rest/v1/exchange_rate_latest"))); }
};

TEST_F(ExchangeRatesEndToEndTest, StaleCopyIsReadOnceAndTheFormConvertsAtTheNewRate) {
    BackendHttp http(backend);
    const HttpResult set = http.admin("POST", "/admin/v1/exchange-rates",
                                        {{"rate_date", "2025-03-01"}, {"rates", QJsonObject{{"USD", 1.0}, {"EUR", 0.95}}}},
                                        kAdminToken);
    ASSERT_EQ(set.status, 204) << set.body.constData();

    // A copy kept on the device six hours and a second ago, with older rates.
    const QDateTime now(QDate(2025, 3, 1), QTime(12, 0));
    Clock::install(std::make_unique<FixedClock>(now));
    // One second past six hours is just enough to be stale. With its EUR rate of 0.5 the form
    // would show €50 instead of €95.
    const QJsonObject copy{{"fetched_at", now.addSecs(-6 * 3600 - 1).toString("yyyy-MM-ddTHH:mm:ss.zzz")},
                           {"rate_date", QJsonValue::Null},
                           {"rates", QJsonObject{{"USD", 1.0}, {"EUR", 0.5}}}};
    PreferencesStore::instance().setString(ExchangeRateService::kStorageKey,
                                           QString::fromUtf8(QJsonDocument(copy).toJson(QJsonDocument::Compact)));
    // Drops the current service so that the next instance() starts with an empty table and init
    // has to load the planted copy.
    ExchangeRateService::install(nullptr);
    const int readsBefore = rateReads();
    runTask(ExchangeRateService::instance().init());
    // The end of the refresh alone could also mean a failed read; that the table is no longer
    // stale shows the new rates arrived.
    ASSERT_TRUE(waitUntil([] { return !ExchangeRateService::instance().isRefreshing() &&
                                      !ExchangeRateService::instance().isStale(); }));
    for (int i = 0; i < 5; ++i) (void)ExchangeRateService::instance().rate("USD", "EUR");
    // The condition never holds, so this simply runs the event loop for 200 ms and gives a surplus
    // request time to appear in the output.
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(rateReads() - readsBefore, 1);

    useWallet(walletId, "EUR", "€");
    openPage(kAddPage, {});
    tap(QStringLiteral("currencyChip"));
    tap(QStringLiteral("currencyRow_USD"));
    typeInto(QStringLiteral("commaTextField"), QStringLiteral("100"));
    qml.settle(100);
    // 100 USD x 0.95 = 95 EUR in the wallet's currency. The line below shows the rate the other
    // way round: 1 / 0.95 = 1.0526 USD for one EUR.
    EXPECT_EQ(item(QStringLiteral("conversionAmount"))->property("text").toString(), QStringLiteral("≈ €95"));
    EXPECT_EQ(item(QStringLiteral("conversionDescription"))->property("text").toString(),
              QStringLiteral("Market rate: 1 EUR = 1.0526 USD"));
}

}  // namespace
