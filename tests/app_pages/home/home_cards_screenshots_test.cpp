#include <gtest/gtest.h>

#include "home_cards_fixture.h"
#include "kivo/theme/kivo_theme.h"

namespace {

// The demo user's home page with every card: the total balance and savings, the
// wallets with the credit card, the shared and the locked wallet, the card's summary
// and the budgets, in English and Spanish, light and dark.
class HomeCardsScreenshotsTest : public HomeCardsTest {
protected:
    QStringList backendArguments() override { return {"--seed", "demo"}; }
    void SetUp() override {
        HomeCardsTest::SetUp();
        if (IsSkipped()) return;
        becomeDemoUser();
    }
    void TearDown() override {
        KivoTheme::instance().setMode(KivoTheme::System);
        HomeCardsTest::TearDown();
    }
};

}  // namespace

TEST_F(HomeCardsScreenshotsTest, DemoCards) {
    HomePageWidgetState* home = openSynced(5, {390, 2300});
    ASSERT_TRUE(home);
    qint64 mainWallet = 0, travelCard = 0;
    for (const auto& w : *home->lastWalletRows()) {
        if (w.name() == QStringLiteral("Main wallet")) mainWallet = w.id().value_or(0);
        if (w.name() == QStringLiteral("Travel card")) travelCard = w.id().value_or(0);
    }
    ASSERT_TRUE(mainWallet && travelCard);
    select(home, {mainWallet, travelCard}, true);
    runTask(WidgetBudgetSync::instance().sync(true));
    ASSERT_TRUE(waitUntil([&] { return home->totalBalance()->showSavings() && home->creditCardSummary()->cards().size() == 1; }, 10000));
    ASSERT_TRUE(waitUntil([&] { return page->findShown("homeBudgetCard") != nullptr; }, 10000));

    // The strip from the credit card on, so the card, the locked wallet and the shared one show.
    QMetaObject::invokeMethod(page->findShown("walletRow"), "positionViewAtIndex", Q_ARG(int, indexOf(home, travelCard)),
                              Q_ARG(int, 0));
    for (const char* language : {"en", "es"}) {
        for (const bool dark : {false, true}) {
            LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QString::fromLatin1(language)));
            KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
            screenshot(QStringLiteral("home_cards_%1_%2.png").arg(QString::fromLatin1(language), dark ? "dark" : "light"), 900);
        }
    }
}
