#include <gtest/gtest.h>

#include <QQuickItem>
#include <QTest>
#include <QUrlQuery>

#include "../home_cards_fixture.h"
#include "app_pages/home/wallet_cards/wallet_balance_text.h"

namespace {

QString balanceText(std::optional<double> limit, const QString& type, double initial, double expense = 0,
                    double income = 0) {
    return formatWalletBalance(limit, std::nullopt, QStringLiteral("$"), std::nullopt, std::nullopt, type, initial,
                               expense, income, 0, 0);
}

}  // namespace

TEST(WalletBalanceText, CreditWalletsShowTheCreditLeftOthersTheirBalance) {
    struct Case { std::optional<double> limit; const char* type; double initial, expense, income; const char* shown; };
    const Case cases[] = {
        {1000, "credit", -250, 0, 0, "$750"},     // owes 250
        {1000, "credit", 100, 0, 0, "$1,000"},    // owes nothing: the full limit
        {1000, "credit", 0, 1200, 0, "$-200"},    // more than the limit owed
        {std::nullopt, "credit", -250, 0, 0, "$-250"},
        {0, "credit", -250, 0, 0, "$-250"},
        {1000, "cash", -250, 0, 0, "$-250"},      // a limit counts only on a credit wallet
        {std::nullopt, "cash", 0, 10, 30, "$20"}};
    for (const Case& c : cases) {
        EXPECT_EQ(balanceText(c.limit, QString::fromLatin1(c.type), c.initial, c.expense, c.income), c.shown)
            << c.type << " " << c.initial;
    }
    EXPECT_EQ(formatWalletBalance(std::nullopt, true, QString(), true, std::nullopt, "cash", 1234.5, 0, 0, 0, 0), "1.234,5")
        << "no symbol gives the bare number, in the user's format";
}

// The cards over the synced wallets: credit wallets by their limit, a shared and a
// "VND" wallet, a wallet without a name.
TEST_F(HomeCardsTest, CardsShowBalancesCreditLeftAndMarks) {
    addProfile();
    const qint64 main = addWallet("Main", {{"initial_balance", 40}});
    const qint64 owing = addWallet("Owing card", {{"type", "credit"}, {"credit_limit", 1000}, {"initial_balance", -250}});
    const qint64 ahead = addWallet("Paid card", {{"type", "credit"}, {"credit_limit", 1000}, {"initial_balance", 100}});
    const qint64 plain = addWallet("No limit", {{"type", "credit"}, {"initial_balance", -250}});
    const qint64 dong = addWallet("", {{"currency_code", "VND"}, {"currency_symbol", "₫"}, {"initial_balance", 5000}});
    HomePageWidgetState* home = openSynced(5);
    ASSERT_TRUE(home);
    EXPECT_EQ(card(home, indexOf(home, owing)).value("amountText").toString(), "$750");
    EXPECT_EQ(card(home, indexOf(home, ahead)).value("amountText").toString(), "$1,000");
    EXPECT_EQ(card(home, indexOf(home, plain)).value("amountText").toString(), "$-250");
    EXPECT_TRUE(card(home, indexOf(home, owing)).value("credit").toBool());
    EXPECT_FALSE(card(home, indexOf(home, main)).value("credit").toBool());
    const QVariantMap vnd = card(home, indexOf(home, dong));
    EXPECT_EQ(vnd.value("name").toString(), "Wallet");
    EXPECT_TRUE(vnd.value("wide").toBool());

    // Single-wallet mode: the tapped wallet is the only one, also when tapped again, and
    // carries the pencil.
    home->tapWalletCard(indexOf(home, owing));
    home->tapWalletCard(indexOf(home, owing));
    EXPECT_EQ(FFAppState::instance().currentWalletIdList(), QList<qint64>{owing});
    EXPECT_TRUE(card(home, indexOf(home, owing)).value("showPencil").toBool());
    EXPECT_FALSE(card(home, indexOf(home, main)).value("showPencil").toBool());
    EXPECT_EQ(FFAppState::instance().currentWallet().type(), "credit");
    EXPECT_EQ(FFAppState::instance().currentWallet().creditLimit(), 1000);
}

// Multiple-wallet mode: a tap toggles; removing the current wallet hands its place to
// the other selected one with its currency; removing the last leaves nothing.
TEST_F(HomeCardsTest, MultipleWalletModeTogglesAndMovesTheCurrentWallet) {
    addProfile();
    const qint64 cash = addWallet("Cash");
    const qint64 euro = addWallet("Euro", {{"currency_code", "EUR"}, {"currency_symbol", "€"}});
    const qint64 bank = addWallet("Bank");
    HomePageWidgetState* home = openSynced(3);
    ASSERT_TRUE(home);
    select(home, {cash, euro}, true);
    FFAppState& s = FFAppState::instance();
    ASSERT_EQ(s.currentWalletId(), cash);

    home->tapWalletCard(indexOf(home, cash));
    EXPECT_EQ(s.currentWalletIdList(), QList<qint64>{euro});
    EXPECT_EQ(s.currentWalletId(), euro);
    EXPECT_EQ(s.currentWallet().currency().code(), "EUR");
    EXPECT_EQ(s.currency().code(), "EUR");
    EXPECT_EQ(s.currency().symbol(), "€");

    home->tapWalletCard(indexOf(home, euro));
    EXPECT_TRUE(s.currentWalletIdList().isEmpty());
    EXPECT_EQ(s.currentWalletId(), 0);
    EXPECT_EQ(s.currentWallet().currency().code(), "USD");
    EXPECT_EQ(s.currency().code(), "USD");
    EXPECT_EQ(s.currency().symbol(), "$");
    EXPECT_TRUE(page->findShown("noWalletSelected"));

    // A wallet in another currency joins after the note on converted totals, which
    // sets the main currency when there is none.
    home->tapWalletCard(indexOf(home, euro));
    ASSERT_FALSE(MainCurrencyService::instance().main());
    home->tapWalletCard(indexOf(home, bank));
    EXPECT_TRUE(waitUntil([&] { return s.currentWalletIdList().size() == 2; }));
    EXPECT_EQ(s.currentWalletIdList(), (QList<qint64>{euro, bank}));
    ASSERT_TRUE(MainCurrencyService::instance().main());
    EXPECT_EQ(MainCurrencyService::instance().main()->code(), "EUR");
    EXPECT_FALSE(AppPresenter::instance().toastMessage().isEmpty());
}

// A locked wallet: "****" and a lock until the device's check passes; a refusal, a
// fault or no facility changes nothing; a pass selects it for this run only.
TEST_F(HomeCardsTest, LockedWalletOpensOnlyAfterTheDevicesCheck) {
    const LockedWalletView view = openWithLockedWallet();
    HomePageWidgetState* home = view.home;
    ASSERT_TRUE(home);
    const qint64 cash = view.cash;
    const qint64 secret = view.secret;
    const int i = view.secretCard;
    EXPECT_EQ(card(home, i).value("amountText").toString(), "****");
    EXPECT_TRUE(page->findShown("walletCard_" + QString::number(i)));

    using Answer = FakeDeviceAuthentication::Answer;
    for (Answer refused : {Answer::Unsupported, Answer::No, Answer::PlatformError}) {
        FakeDeviceAuthentication& device = installAuthentication(refused);
        const int toasts = AppPresenter::instance().toastId();
        home->tapWalletCard(i);
        EXPECT_TRUE(waitUntil([&] { return AppPresenter::instance().toastId() != toasts; }));
        EXPECT_EQ(AppPresenter::instance().toastMessage(),
                  refused == Answer::Unsupported
                      ? "Checking who holds the device is not available here, so a locked wallet stays locked."
                      : "Authentication failed. Please try again.")
            << "no facility is not a failed check";
        EXPECT_EQ(FFAppState::instance().currentWalletIdList(), QList<qint64>{cash});
        EXPECT_EQ(FFAppState::instance().currentWalletId(), cash);
        EXPECT_EQ(card(home, i).value("amountText").toString(), "****");
        EXPECT_EQ(device.reasons.size(), refused == Answer::Unsupported ? 0 : 1);
    }

    FakeDeviceAuthentication& device = installAuthentication(Answer::Yes);
    home->tapWalletCard(i);
    EXPECT_TRUE(waitUntil([&] { return FFAppState::instance().currentWalletIdList() == QList<qint64>{secret}; }));
    EXPECT_EQ(device.reasons, QStringList{"Please authenticate to view wallet transactions and details."});
    EXPECT_EQ(card(home, i).value("amountText").toString(), "$900");
    EXPECT_FALSE(card(home, i).value("showLock").toBool());

    // Another run: still selected, hidden again until the check passes anew.
    LockedWalletAccess::instance().reset();
    home->periodSheetClosed();
    EXPECT_EQ(card(home, i).value("amountText").toString(), "****");
    EXPECT_EQ(FFAppState::instance().currentWalletIdList(), QList<qint64>{secret});

    // In multiple-wallet mode leaving asks nothing; joining again asks.
    select(home, {cash, secret}, true);
    LockedWalletAccess::instance().open(secret);
    home->tapWalletCard(i);
    EXPECT_EQ(FFAppState::instance().currentWalletIdList(), QList<qint64>{cash});
    EXPECT_EQ(device.reasons.size(), 1);
    EXPECT_EQ(card(home, i).value("amountText").toString(), "****");
    home->tapWalletCard(i);
    EXPECT_TRUE(waitUntil([&] { return FFAppState::instance().currentWalletIdList().size() == 2; }));
    EXPECT_EQ(device.reasons.size(), 2);
    EXPECT_TRUE(LockedWalletAccess::instance().isOpen(secret));

    // Another user signed in on this device: the opening is not theirs.
    signUp(email("bob"));
    EXPECT_FALSE(LockedWalletAccess::instance().isOpen(secret));
}

// The pencil opens the wallet's settings with the row; a long press opens the order
// sheet with the wallets, which Escape closes.
TEST_F(HomeCardsTest, PencilOpensSettingsAndLongPressTheOrderSheet) {
    addProfile();
    const qint64 first = addWallet("First");
    const qint64 second = addWallet("Second");
    HomePageWidgetState* home = openSynced(2);
    ASSERT_TRUE(home);
    home->longPressWalletCard(page->root());
    const QString firstRow = QStringLiteral("wallet_%1").arg(first);
    const QString secondRow = QStringLiteral("wallet_%1").arg(second);
    ASSERT_TRUE(waitUntil([&] { return page->findShown(firstRow) && page->findShown(secondRow); }));
    page->pressKey(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return !page->findShown(firstRow); }));

    select(home, {first}, false);
    home->tapWalletPencil(indexOf(home, second));
    EXPECT_EQ(FFAppState::instance().currentWalletId(), second);
    ASSERT_TRUE(router->top());
    EXPECT_EQ(router->top()->routeName(), "WalletSettings");
    const QUrlQuery query(QUrl(router->top()->location()));
    EXPECT_EQ(query.queryItemValue("fromHomePage"), "true");
    EXPECT_TRUE(query.queryItemValue("wallet", QUrl::FullyDecoded).contains("\"Second\""));
}

// A wallet chosen past the strip's edge, by a tap or by its making, is brought into view.
TEST_F(HomeCardsTest, AChosenWalletPastTheEdgeIsScrolledIntoView) {
    addProfile();
    QList<qint64> ids;
    for (const char* name : {"Cash", "Bank", "Travel", "Rent", "Gifts", "Hobby", "Kids"})
        ids << addWallet(QString::fromLatin1(name), {{"initial_balance", 10}});
    HomePageWidgetState* home = openSynced(int(ids.size()));
    ASSERT_TRUE(home);
    select(home, {ids.first()}, false);
    page->settle(300);
    QQuickItem* strip = page->findShown("walletRow");
    ASSERT_TRUE(strip);
    const auto inView = [&](qint64 id) {
        QQuickItem* c = page->findShown("walletCard_" + QString::number(indexOf(home, id)));
        if (!c) return false;
        const QRectF box = c->mapRectToItem(strip, QRectF(0, 0, c->width(), c->height()));
        return box.left() >= -0.5 && box.right() <= strip->width() + 0.5;
    };
    ASSERT_FALSE(inView(ids.last())) << "the last card starts past the edge";
    select(home, {ids.last()}, false);
    ASSERT_TRUE(waitUntil([&] { return inView(ids.last()); }, 3000)) << "the chosen card is scrolled into view";
    page->saveScreenshot(testScreenshotPath(QStringLiteral("home_cards/chosen_scrolled_into_view.png")));
}

namespace {

// The home page over wallets enough for the card strip to run past a phone's width,
// dragged with the mouse as a hand drags it.
class WalletCardDragTest : public HomeCardsTest {
protected:
    // Presses the middle of `item`, moves by `dx` in small steps well past the drag
    // threshold and releases; gives how far the period section followed the mouse.
    qreal drag(HomePageWidgetState* home, QQuickItem* item, int dx) {
        QQuickWindow* window = page->window();
        const QPoint start = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        qreal followed = 0;
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, start);
        constexpr int kSteps = 20;
        for (int step = 1; step <= kSteps; ++step) {
            QTest::mouseMove(window, start + QPoint(dx * step / kSteps, 0), 16);
            followed = std::max(followed, std::abs(home->swipe()->swipeOffset()));
        }
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, start + QPoint(dx, 0), 16);
        page->settle(1200);
        return followed;
    }
    static QDateTime shownMonth() { return FFAppState::instance().selectedMonthState().value_or(QDateTime()); }
};

}  // namespace

// A mouse drag across the wallet cards is the strip's: it scrolls the cards (and at the
// strip's start only stretches it), leaves the period where it is and taps no card; the
// same drag elsewhere on the page turns the period.
TEST_F(WalletCardDragTest, ADragOnTheCardsScrollsThemAndLeavesThePeriod) {
    addProfile();
    for (const char* name : {"Cash", "Bank", "Card", "Trip"}) addWallet(QString::fromLatin1(name));
    HomePageWidgetState* home = openSynced(4);
    ASSERT_TRUE(home);
    page->settle(1200);
    QQuickItem* strip = page->findShown("walletRow");
    ASSERT_TRUE(strip);
    ASSERT_GT(strip->property("contentWidth").toReal(), strip->width() + 150) << "the cards run past the page";
    const QDateTime month = shownMonth();
    ASSERT_TRUE(month.isValid());
    const QList<qint64> selected = FFAppState::instance().currentWalletIdList();
    page->saveScreenshot(testScreenshotPath(QStringLiteral("home_cards/drag_before.png")));

    EXPECT_EQ(drag(home, page->findShown("walletCard_0"), 120), 0) << "at the strip's start";
    EXPECT_EQ(shownMonth(), month);
    EXPECT_EQ(strip->property("contentX").toReal(), 0) << "sprang back to its start";

    EXPECT_EQ(drag(home, page->findShown("walletCard_1"), -150), 0);
    EXPECT_EQ(shownMonth(), month) << "the period stays";
    EXPECT_GT(strip->property("contentX").toReal(), 100) << "the cards scrolled";
    EXPECT_EQ(FFAppState::instance().currentWalletIdList(), selected) << "a drag is no tap";
    page->saveScreenshot(testScreenshotPath(QStringLiteral("home_cards/drag_on_cards.png")));

    EXPECT_GT(drag(home, page->findShown("periodSection"), -150), 50);
    EXPECT_NE(shownMonth(), month) << "a drag off the cards turns the period";
    page->saveScreenshot(testScreenshotPath(QStringLiteral("home_cards/drag_off_cards.png")));
}
