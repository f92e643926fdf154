/*
 * Checks when the card inviting a user to connect a bank may appear and how closing it hides it
 * again. One fixture works on the bare state object with a fixed clock and compares exact times;
 * the other loads the card in QML over a running backend and uses the real clock. Both lean on the
 * installed app state and remote configuration, which outlive a single card, so each loop starts
 * its rounds by replacing the app state.
 */
#include <QDir>
#include <gtest/gtest.h>

#include "app_state_fixture.h"
#include "bank_backend_fixture.h"
#include "kivo/theme/kivo_theme.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"
#include "component/bank/bank_sync_promo/bank_sync_promo_card_state.h"
#include "kivo/util/clock.h"
#include "event_loop.h"

// Who is invited to connect their bank: with the feature switched on, a user of at least
// a week looking at one wallet kept in dong, not snoozed.
class BankSyncPromoCardTest : public AppStateTest {
protected:
    void SetUp() override {
        AppStateTest::SetUp();
        switchBankSync(true);
        // With the clock standing still, the age and snooze limits can be tested to the hour and
        // the millisecond.
        Clock::install(std::make_unique<FixedClock>(now));
    }
    void TearDown() override {
        // The installed clock is shared by the whole process, so it is taken out before the next
        // test can read the fixed time.
        Clock::install(nullptr);
        AppStateTest::TearDown();
    }
    void switchBankSync(bool on) {
        // Replaces the installed service with one that knows only the default given here. Its
        // address is a loopback port where no answer is expected, and its cache lies under the
        // test's own root, so a value from elsewhere does not decide the outcome. The flag is
        // passed as text, not as a boolean.
        auto config = std::make_unique<RemoteConfigService>(QStringLiteral("http://127.0.0.1:1/unreachable"),
                                                            QDir(root()).filePath("remote-config-cache.json"));
        config->setDefaults({{QStringLiteral("bankSyncEnabled"), on ? QStringLiteral("true") : QStringLiteral("false")}});
        RemoteConfigService::install(std::move(config));
    }
    // An eligible card: a wallet in dong, one wallet shown, a profile exactly a week old.
    void fill(BankSyncPromoCardState& card) {
        card.setWalletId(7);
        card.setCurrencyCode(QStringLiteral("vnd"));
        card.setMultipleWalletMode(false);
        card.setProfileCreatedAt(now.addDays(-7));
    }

    const QDateTime now = QDateTime(QDate(2026, 6, 15), QTime(12, 0), Qt::UTC);
};

TEST_F(BankSyncPromoCardTest, OnlyASingleDongWalletOfAWeekOldUserThatDidNotSnoozeQualifies) {
    // Each row changes one thing on a card that otherwise qualifies, so a wrong answer points at
    // one condition. The limits are exact: a profile made at now - 7 days + 3600 s is 6 days 23
    // hours old and fails, while seven full days pass. A snooze until now + 1 ms still hides the
    // card, and one until now is already over.
    const struct {
        const char* name;
        std::function<void(BankSyncPromoCardState&)> change;
        bool eligible;
    } cases[] = {
        {"dong in lower case, exactly a week", [](auto&) {}, true},
        {"6 days 23 hours", [&](auto& c) { c.setProfileCreatedAt(now.addDays(-7).addSecs(3600)); }, false},
        {"another currency", [](auto& c) { c.setCurrencyCode("USD"); }, false},
        {"several wallets", [](auto& c) { c.setMultipleWalletMode(true); }, false},
        {"no current wallet", [](auto& c) { c.setWalletId(0); }, false},
        {"no profile time", [](auto& c) { c.setProfileCreatedAt({}); }, false},
        {"feature off", [&](auto&) { switchBankSync(false); }, false},
        {"snoozed", [&](auto&) { FFAppState::instance().setBankSyncPromoSnoozedUntil(now.toMSecsSinceEpoch() + 1); }, false},
        {"snooze over", [&](auto&) { FFAppState::instance().setBankSyncPromoSnoozedUntil(now.toMSecsSinceEpoch()); }, true},
        {"already connected", [](auto&) { FFAppState::instance().setBankSyncPromoDone(true); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The snooze and the "done" mark live in the app state and the feature flag in the
        // configuration, not in the card. Without both resets, the "feature off" and "snoozed"
        // rows would decide the rows after them.
        FFAppState::install(nullptr);
        switchBankSync(true);
        BankSyncPromoCardState card;
        fill(card);
        // Runs after fill(), so the row's value replaces the eligible one.
        c.change(card);
        EXPECT_EQ(card._eligible(), c.eligible);
    }
}

TEST_F(BankSyncPromoCardTest, ClosingTheCardSnoozesItForThirtyDays) {
    BankSyncPromoCardState card;
    fill(card);
    // Closing writes the end of the snooze to the app state. Because the clock is fixed, the
    // expected value is exactly now + kSnoozeMs, with no tolerance.
    card.close();
    EXPECT_EQ(FFAppState::instance().bankSyncPromoSnoozedUntil(),
              now.toMSecsSinceEpoch() + BankSyncPromoCardState::kSnoozeMs);
    EXPECT_FALSE(card._eligible());
    EXPECT_FALSE(card.shown());
}

// The card itself over dovra-backend, whose demo user has no bank connection yet.
class BankSyncPromoCardOnBackendTest : public BankBackendTest {
protected:
    void SetUp() override {
        BankBackendTest::SetUp();
        switchBankSync(true);
    }
};

TEST_F(BankSyncPromoCardOnBackendTest, AWeekOldDongUserWithoutAConnectionSeesTheCardUntilClosingIt) {
    const struct {
        const char* language;
        KivoTheme::ThemeMode mode;
        const char* file;
    } looks[] = {{"en", KivoTheme::ThemeMode::Light, "promo_card_en"}, {"vi", KivoTheme::ThemeMode::Dark, "promo_card_vi_dark"}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.language);
        // The first look ends by closing the card, which leaves a snooze behind; with the same app
        // state the second look would never show it.
        FFAppState::install(nullptr);
        useLook(look.language, look.mode);
        QmlTestHelper qml;
        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/support/qml/BankSyncPromoCardHarness.qml"),
                             {{QStringLiteral("profileCreatedAt"), QDateTime::currentDateTimeUtc().addDays(-8)}}))
            << qml.errors().toStdString();
        auto* card = qml.find(QStringLiteral("bankSyncPromoCard"))->property("cardState").value<BankSyncPromoCardState*>();
        EXPECT_FALSE(card->shown()) << "no current wallet yet";
        // Setting the wallet is what lets the card appear. It does not show at once: the wait
        // covers the lookup of existing connections.
        card->setWalletId(wallet);
        ASSERT_TRUE(waitUntil([&] { return card->shown(); }, 10000)) << "the lookup found no connection";
        // The "done" mark is for users who have a connection, so a lookup that finds none must
        // leave it unset.
        EXPECT_FALSE(FFAppState::instance().bankSyncPromoDone());
        qml.settle(200);
        ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("bank_connect/") + look.file + QStringLiteral(".png"))));
        qml.click(QStringLiteral("bankSyncPromoClose"));
        EXPECT_FALSE(card->shown());
        // The real clock moves on between the click and this line, so only a snooze ending in the
        // future can be checked, not its exact end.
        EXPECT_GT(FFAppState::instance().bankSyncPromoSnoozedUntil(), QDateTime::currentMSecsSinceEpoch());
    }
}
