/*
 * Tests the sheet where a user corrects an exchange rate or the amount charged, first on its state
 * object and then through the QML. Each field recomputes the other, and the state keeps the rate
 * from the last valid edit unrounded, so a saved result does not depend on the rounded text. Rates
 * are held as `to` per `from`, even when the sheet shows them the other way round because they are
 * below 1.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "popup_harness.h"
#include "app_state.h"
#include "component/currency/currency_rate_sheet/change_rate_sheet_state.h"
#include "app_state_fixture.h"
#include "kivo/internationalization/localizations_scope.h"
#include "screenshot_path.h"

namespace {

// 100 JPY into a EUR wallet at the market rate 0.0061, also the rate in force.
ChangeRateSheetInput yenIntoEuro() {
    return {.amount = 100, .from = "JPY", .to = "EUR", .marketRate = 0.0061, .rateInForce = 0.0061};
}

TEST(ChangeRateSheet, OpensInvertedBelowOneWithTheMarketFigures) {
    ChangeRateSheetState sheet;
    sheet.open(yenIntoEuro());
    // 0.0061 is below 1, so the sheet shows 1 / 0.0061 = 163.9344 JPY for 1 EUR. The charged
    // amount still uses the rate as given: 100 × 0.0061 = 0.61.
    EXPECT_EQ(sheet.texts()["rateCaption"], "Rate · 1 EUR =");
    EXPECT_EQ(sheet.rateText(), "163.9344");
    EXPECT_EQ(sheet.texts()["rateSuffix"], "JPY");
    EXPECT_EQ(sheet.texts()["marketLine"], "Market rate: 1 EUR = 163.9344 JPY");
    EXPECT_EQ(sheet.chargedText(), "0.61");
    EXPECT_EQ(sheet.texts()["chargedCaption"], "Amount charged (EUR)");
    EXPECT_EQ(sheet.texts()["explanation"],
              "You spent 100 JPY. Set your own rate, or the amount your bank actually took. Changing one updates the other.");
    EXPECT_FALSE(sheet.isMarket()) << "a rate in force was given";
    EXPECT_TRUE(sheet.showUseMarket());
}

TEST(ChangeRateSheet, SaveKeepsWhatWasTypedLast) {
    ChangeRateSheetState sheet;
    sheet.open(yenIntoEuro());
    // Untouched: the rate in force, which is the market rate.
    EXPECT_EQ(sheet.result(), (ChangeRateSheetResult{std::nullopt, true}));

    // 0.65 / 100 gives the rate 0.0065, shown turned round as 1 / 0.0065 = 153.8462.
    sheet._onChargedChanged("0.65");
    EXPECT_EQ(sheet.rateText(), "153.8462");
    ASSERT_TRUE(sheet.result() && sheet.result()->rate);
    EXPECT_DOUBLE_EQ(*sheet.result()->rate, 0.0065);
    EXPECT_FALSE(sheet.result()->useMarket);

    // A typed rate is kept as typed, not as the rounded charged amount (0.67) implies.
    sheet._onRateChanged("150");
    EXPECT_EQ(sheet.chargedText(), "0.67");
    ASSERT_TRUE(sheet.result()->rate);
    // 150 is typed in the turned direction, so the rate is 1/150 and the charged amount 100 / 150,
    // shown as 0.67. Working back from 0.67 would give 0.0067, a different rate.
    EXPECT_DOUBLE_EQ(*sheet.result()->rate, 1.0 / 150);

    // Emptying the rate field, or typing no number, changes nothing else.
    for (const QString& text : {QString(), QStringLiteral("1.2.3"), QStringLiteral(".")}) {
        sheet._onRateChanged(text);
        EXPECT_EQ(sheet.chargedText(), "0.67");
        EXPECT_DOUBLE_EQ(*sheet.result()->rate, 1.0 / 150);
    }

    // Drops the typed rate, rewrites both fields and returns the sheet to market mode.
    sheet._useMarketRate();
    EXPECT_TRUE(sheet.isMarket());
    EXPECT_FALSE(sheet.showUseMarket());
    EXPECT_EQ(sheet.rateText(), "163.9344");
    EXPECT_EQ(sheet.chargedText(), "0.61");
    EXPECT_EQ(sheet.result(), (ChangeRateSheetResult{std::nullopt, true}));
}

TEST(ChangeRateSheet, OwnRateInForceIsKeptWithoutEdits) {
    ChangeRateSheetState sheet;
    sheet.open({.amount = 50, .from = "EUR", .to = "JPY", .marketRate = 162.3456789, .rateInForce = 160});
    EXPECT_EQ(sheet.texts()["rateCaption"], "Rate · 1 EUR =");
    EXPECT_EQ(sheet.rateText(), "160");
    // 160 is not below 1 and is shown as it is: 50 × 160 = 8,000. The typed "8,100" is read with
    // its comma and gives 8100 / 50 = 162.
    EXPECT_EQ(sheet.chargedText(), "8,000");
    EXPECT_EQ(sheet.result(), (ChangeRateSheetResult{160.0, false}));
    sheet._onChargedChanged("8,100");
    EXPECT_EQ(sheet.rateText(), "162");
    EXPECT_EQ(sheet.result(), (ChangeRateSheetResult{162.0, false}));
}

TEST(ChangeRateSheet, EdgeCases) {
    ChangeRateSheetState sheet;
    // Neither rate: empty fields, market mode, no market line; Save waits for a charged amount.
    sheet.open({.amount = 20, .from = "USD", .to = "VND", .marketRate = std::nullopt, .rateInForce = std::nullopt});
    EXPECT_EQ(sheet.rateText(), "");
    EXPECT_EQ(sheet.chargedText(), "");
    EXPECT_TRUE(sheet.isMarket());
    EXPECT_EQ(sheet.texts()["marketLine"], "");
    EXPECT_FALSE(sheet.showUseMarket());
    EXPECT_FALSE(sheet.canSave());
    sheet._onChargedChanged("500,000");
    // With no rate known, the typed amount alone sets one: 500,000 / 20 = 25,000.
    EXPECT_EQ(sheet.rateText(), "25,000");
    EXPECT_EQ(sheet.result(), (ChangeRateSheetResult{25000.0, false}));

    // Amount 0: the charged field ignores typing and Save stays off; a rate still writes 0.
    sheet.open({.amount = 0, .from = "JPY", .to = "EUR", .marketRate = 0.0061, .rateInForce = 0.0061});
    EXPECT_EQ(sheet.chargedText(), "0");
    // A rate would be 3 / 0 here, so the typing must leave the rate field as it was.
    sheet._onChargedChanged("3");
    EXPECT_EQ(sheet.rateText(), "163.9344");
    EXPECT_FALSE(sheet.canSave());
    sheet._onRateChanged("150");
    EXPECT_EQ(sheet.chargedText(), "0");
    EXPECT_FALSE(sheet.canSave());

    // Exactly 1 does not invert; 0.9999 does.
    sheet.open({.amount = 1, .from = "A", .to = "B", .marketRate = 1.0, .rateInForce = std::nullopt});
    EXPECT_EQ(sheet.texts()["rateCaption"], "Rate · 1 A =");
    sheet.open({.amount = 1, .from = "A", .to = "B", .marketRate = 0.9999, .rateInForce = std::nullopt});
    EXPECT_EQ(sheet.texts()["rateCaption"], "Rate · 1 B =");

    // Commas are dropped as group separators. A second point or a point alone gives no number,
    // which is why such typing left the sheet unchanged above.
    EXPECT_EQ(ChangeRateSheetState::_parse("1,234.5"), 1234.5);
    EXPECT_FALSE(ChangeRateSheetState::_parse("1.2.3"));
    EXPECT_FALSE(ChangeRateSheetState::_parse("."));
}

class ChangeRateSheetViewTest : public AppStateTest {
protected:
    void SetUp() override {
        AppStateTest::SetUp();
    }
    void TearDown() override {
        // Runs even when an assertion ends the test halfway through the French round.
        LocalizationsScope::instance().setAppLanguage("en");
        AppStateTest::TearDown();
    }
};

TEST_F(ChangeRateSheetViewTest, SheetInEnglishAndFrenchSavesTheTypedChargedAmount) {
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("fr")}) {
        LocalizationsScope::instance().setAppLanguage(language);
        PopupHarness harness;
        ASSERT_TRUE(harness.load()) << harness.page.errors().toStdString();
        QObject* sheet = harness.make("component/currency/currency_rate_sheet/ChangeRateSheet.qml");
        ASSERT_TRUE(sheet) << harness.page.errors().toStdString();
        // The keys carry the same names as the fields of ChangeRateSheetInput.
        const QVariantMap input{{"amount", 100}, {"from", "JPY"}, {"to", "EUR"}, {"marketRate", 0.0061}, {"rateInForce", 0.0061}};
        QMetaObject::invokeMethod(sheet, "showChangeRateSheet", Q_ARG(QVariant, input), Q_ARG(QVariant, QVariant()));
        harness.page.settle(400);
        ASSERT_TRUE(harness.page.saveScreenshot(testScreenshotPath("currency_rate_sheet/rate_sheet_" + language + ".png")));

        QQuickItem* charged = harness.page.findShown("chargedField");
        ASSERT_TRUE(charged);
        harness.page.click(charged);
        // The field opens with 0.61 in it, so it is emptied first; otherwise the typed figures
        // would join the old ones.
        charged->setProperty("text", "");
        harness.page.typeText("0.65");
        harness.page.settle(100);
        EXPECT_EQ(harness.page.findShown("rateField")->property("text").toString(), "153.8462");

        // Attached before the click, or the signal would be missed.
        QSignalSpy saved(sheet, SIGNAL(saved(QVariant)));
        harness.page.click(harness.page.findShown("rateSaveButton"));
        ASSERT_EQ(saved.count(), 1);
        const QVariantMap result = saved.first().first().toMap();
        // The saved rate is EUR per JPY, not the 153.8462 on screen.
        EXPECT_DOUBLE_EQ(result["rate"].toDouble(), 0.0065);
        EXPECT_FALSE(result["useMarket"].toBool());
    }
}

}  // namespace
