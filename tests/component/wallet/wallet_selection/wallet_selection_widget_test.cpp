/*
 * Taps rows of the wallet selection sheet and reads the app state, the toast and two signals to
 * see what each tap did. In single-wallet mode a tap makes the wallet current, refills the
 * category lists and asks the sheet to close; in multiple-wallet mode it adds or removes the
 * wallet and the sheet stays open. App state, presenter and device authentication are shared
 * through static accessors, so the fixtures replace them around the tests. The switch with
 * categories runs against a real backend, and the last test renders the sheet in QML.
 */
#include <QJsonObject>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "sync_backend_fixture.h"
#include "l10n/wallet_strings.h"
#include "app_state.h"
#include "component/wallet/wallet_selection/prune_unavailable_selected_wallets.h"
#include "component/wallet/wallet_selection/wallet_selection_widget_state.h"
#include "app_state_fixture.h"
#include "event_loop.h"
#include "fake_device_authentication.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "popup_harness.h"
#include "repositories/category_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "screenshot_path.h"
#include "services/currency/main_currency_service.h"

namespace {

// Entries in `more` go in last, so they replace the defaults: {"sequence", 5} wins over the
// sequence taken from the id. An empty code leaves the currency_code key out altogether, while the
// symbol is still "$", as for every code except "EUR".
WalletWithMembersRow walletRow(qint64 id, const QString& name, const QString& code, QJsonObject more = {}) {
    QJsonObject row{{"id", id}, {"name", name}, {"currency_symbol", code == "EUR" ? "€" : "$"}, {"sequence", id}};
    if (!code.isEmpty()) row.insert("currency_code", code);
    for (auto it = more.begin(); it != more.end(); ++it) row.insert(it.key(), it.value());
    return WalletWithMembersRow(row);
}

const QString kAuthFailed = QStringLiteral("Authentication failed. Please try again.");

// A fresh app state and presenter, and device authentication that says yes.
class WalletSelectionTest : public AppStateTest {
protected:
    void SetUp() override {
        AppStateTest::SetUp();
        AppPresenter::install(nullptr);
        MainCurrencyService::install(nullptr);
        answer(FakeDeviceAuthentication::Answer::Yes);
    }
    void TearDown() override {
        DeviceAuthentication::install(nullptr);
        MainCurrencyService::install(nullptr);
        AppPresenter::install(nullptr);
        AppStateTest::TearDown();
    }

    // The raw pointer is taken before the move gives the fake away, so a test can still read which
    // reasons were asked for. DeviceAuthentication owns the fake from then on; don't use the
    // pointer after another fake has been installed.
    FakeDeviceAuthentication* answer(FakeDeviceAuthentication::Answer a) {
        auto fake = std::make_unique<FakeDeviceAuthentication>(a);
        FakeDeviceAuthentication* raw = fake.get();
        DeviceAuthentication::install(std::move(fake));
        return raw;
    }

    // Multiple-wallet mode with these wallets selected, in this currency.
    void selectMany(const QList<qint64>& ids, const QStringList& names, const QString& code) {
        // Ids and names are parallel lists: the name at a position belongs to the id at the same
        // position, so pass them in the same order and length. The currency symbol is not set
        // here.
        FFAppState& s = FFAppState::instance();
        s.setMultipleWalletMode(true);
        s.setSelectedWallets(ids, names);
        s.updateCurrencyStruct([&](CurrencyDataStruct& c) { c.code = code; });
    }

    FFAppState& state() { return FFAppState::instance(); }
};

TEST_F(WalletSelectionTest, ListLeavesOutArchivedWalletsAndFollowsTheMembersOrder) {
    WalletSelectionWidgetState sheet;
    sheet.setWalletRows({walletRow(1, "Late", "USD", {{"sequence", 5}}), walletRow(2, "", "USD", {{"sequence", 1}}),
                         walletRow(3, "Old", "USD", {{"is_archived", true}}),
                         walletRow(4, "Card", "EUR", {{"sequence", 3}, {"type", "credit"}})});
    // Sequences 1, 3 and 5 put the rows in the order of ids 2, 4, 1, which differs from the order
    // they were given in. Wallet 3 is archived and takes no place.
    const QVariantList rows = sheet.rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].toMap()["name"], "Wallet") << "a wallet without a name reads Wallet";
    EXPECT_EQ(rows[1].toMap()["name"], "Card");
    EXPECT_EQ(rows[1].toMap()["currencyLine"], "€ EUR");
    EXPECT_TRUE(rows[1].toMap()["isCredit"].toBool());
    EXPECT_EQ(rows[2].toMap()["name"], "Late");

    // A second call replaces the earlier rows. With an archived wallet alone the list ends up
    // empty instead of keeping the three rows from before.
    sheet.setWalletRows({walletRow(3, "Old", "USD", {{"is_archived", true}})});
    EXPECT_TRUE(sheet.rows().isEmpty());
}

TEST_F(WalletSelectionTest, LockedWalletThatIsNotVerifiedChangesNothing) {
    using A = FakeDeviceAuthentication::Answer;
    for (A a : {A::No, A::PlatformError, A::Unsupported}) {
        SCOPED_TRACE(int(a));
        // Each answer starts from a new app state and presenter, so a toast or selection left by
        // the previous pass can't satisfy the checks.
        FFAppState::install(FFAppState::createFresh());
        AppPresenter::install(nullptr);
        answer(a);
        // Wallet 7 is not among the rows. A switch to wallet 1 despite the refusal would therefore
        // show in the current id.
        state().setCurrentWalletId(7);
        WalletSelectionWidgetState sheet;
        QSignalSpy changed(&sheet, &WalletSelectionWidgetState::walletChanged);
        sheet.setWalletRows({walletRow(1, "Secret", "EUR", {{"is_locked", true}})});
        // tap() takes the position in the shown rows, not the wallet id: row 0 is wallet 1.
        runTask(sheet.tap(0));
        // A device without the check says so rather than that it failed.
        EXPECT_EQ(AppPresenter::instance().toastMessage(),
                  a == A::Unsupported ? WalletStrings::authenticationUnavailable() : kAuthFailed);
        EXPECT_EQ(state().currentWalletId(), 7);
        EXPECT_TRUE(state().currentWalletIdList().isEmpty());
        EXPECT_EQ(changed.count(), 0);
    }
}

TEST_F(WalletSelectionTest, MultipleModeAddsAndRemovesWithinOneCurrency) {
    selectMany({1}, {"Main"}, "USD");
    state().setCurrentWalletId(1);
    WalletSelectionWidgetState sheet;
    QSignalSpy changed(&sheet, &WalletSelectionWidgetState::walletChanged);
    QSignalSpy closed(&sheet, &WalletSelectionWidgetState::closeRequested);
    // Trip carries its code in lower case and still joins a USD selection below, so the currency
    // comparison must ignore case.
    sheet.setWalletRows({walletRow(1, "Main", "USD"), walletRow(2, "Trip", "usd"), walletRow(3, "Euro", "EUR")});

    runTask(sheet.tap(1));
    EXPECT_EQ(state().currentWalletIdList(), (QList<qint64>{1, 2}));
    EXPECT_EQ(state().currentWalletNameList(), (QStringList{"Main", "Trip"}));
    EXPECT_TRUE(sheet.rows()[1].toMap()["selected"].toBool());

    // Where mixing is off, another currency gets the mismatch card and stays out.
    runTask(sheet.tap(2));
    EXPECT_TRUE(sheet.mismatchShown());
    EXPECT_EQ(state().currentWalletIdList(), (QList<qint64>{1, 2}));
    sheet.closeMismatch();

    // Removing every wallet empties the selection's currency; the next wallet sets it
    // without a currency check.
    runTask(sheet.tap(0));
    // The rows keep their positions when wallets leave the selection. Tapping row 0 turns {1, 2}
    // into {2}, and tapping row 1 then removes wallet 2 as the last one.
    runTask(sheet.tap(1));
    EXPECT_TRUE(state().currentWalletIdList().isEmpty());
    EXPECT_TRUE(state().currentWalletNameList().isEmpty());
    EXPECT_EQ(state().currency().code(), "");
    EXPECT_EQ(state().currency().symbol(), "");
    runTask(sheet.tap(2));
    EXPECT_EQ(state().currentWalletIdList(), QList<qint64>{3});
    EXPECT_EQ(state().currency().code(), "EUR");
    EXPECT_EQ(state().currency().symbol(), "€");
    EXPECT_FALSE(sheet.mismatchShown());
    // The four changes are Trip joining, Main leaving, Trip leaving and Euro joining. The tap that
    // brought up the mismatch card changed nothing and sends no signal.
    EXPECT_EQ(changed.count(), 4);
    EXPECT_EQ(closed.count(), 0) << "the sheet stays open in multiple-wallet mode";
}

TEST_F(WalletSelectionTest, MultipleModeCurrencyEdges) {
    // An unset selection currency reads as USD: a USD wallet joins without the card, a
    // wallet without any currency does not.
    FFAppState& s = state();
    s.setMultipleWalletMode(true);
    s.setSelectedWallets({1}, {"Main"});
    s.setCurrency(CurrencyDataStruct());
    WalletSelectionWidgetState sheet;
    // The Blank row has no currency_code key. The USD reading applies to the selection's unset
    // currency and not to the wallet's, so this row counts as a mismatch.
    sheet.setWalletRows({walletRow(1, "Main", "USD"), walletRow(2, "Dollars", "USD"), walletRow(3, "Blank", "")});
    runTask(sheet.tap(1));
    EXPECT_EQ(s.currentWalletIdList(), (QList<qint64>{1, 2}));
    runTask(sheet.tap(2));
    EXPECT_TRUE(sheet.mismatchShown());
    EXPECT_EQ(s.currentWalletIdList(), (QList<qint64>{1, 2}));
}

TEST_F(WalletSelectionTest, MixingAllowedTellsHowTotalsAreShownAndLetsTheWalletJoin) {
    selectMany({1}, {"Main"}, "USD");
    WalletSelectionWidgetState sheet;
    // With this flag the EUR wallet skips the mismatch card that the same tap brings up when
    // mixing is off, and a toast explains the totals instead.
    sheet.setAllowMixedCurrency(true);
    sheet.setWalletRows({walletRow(1, "Main", "USD"), walletRow(3, "Euro", "EUR")});
    runTask(sheet.tap(1));
    EXPECT_FALSE(sheet.mismatchShown());
    EXPECT_EQ(state().currentWalletIdList(), (QList<qint64>{1, 3}));
    EXPECT_EQ(AppPresenter::instance().toastMessage(),
              "Totals are shown in USD at today's exchange rate. Change it in Account settings.");
    EXPECT_EQ(state().currency().code(), "USD") << "the selection keeps the first wallet's currency";
}

TEST_F(WalletSelectionTest, SelectedLockedWalletLeavesWithoutAuthentication) {
    FakeDeviceAuthentication* device = answer(FakeDeviceAuthentication::Answer::No);
    // Wallet 2 has to be selected beforehand, because that makes the first tap a removal. The
    // second tap on the same row is then a join.
    selectMany({1, 2}, {"Main", "Secret"}, "USD");
    WalletSelectionWidgetState sheet;
    sheet.setWalletRows({walletRow(1, "Main", "USD"), walletRow(2, "Secret", "USD", {{"is_locked", true}})});
    runTask(sheet.tap(1));
    EXPECT_EQ(state().currentWalletIdList(), QList<qint64>{1});
    // The fake would have refused, so the wallet leaving and the empty list of reasons together
    // show that no check was made.
    EXPECT_TRUE(device->reasons.isEmpty());
    // Joining again asks, and the refusal keeps it out.
    runTask(sheet.tap(1));
    EXPECT_EQ(device->reasons, QStringList{"Please authenticate to view wallet transactions and details."});
    EXPECT_EQ(state().currentWalletIdList(), QList<qint64>{1});
}

TEST_F(WalletSelectionTest, PruneKeepsAvailableWalletsOnlyWhileTheCurrentOneIsAvailable) {
    // `available` is what the prune is given; `ids` and `names` are the selection expected
    // afterwards. Every case starts from wallets 3, 5 and 8 with 5 as the current one.
    struct Case {
        bool multiple;
        QList<qint64> available;
        QList<qint64> ids;
        QStringList names;
    };
    // In the first case 3 is missing from the available wallets and drops out with its name, while
    // 9 is available but was not selected and is not added. The last case is single-wallet mode,
    // where the lists stay as they are although 3 and 8 are missing.
    const Case cases[] = {
        {true, {5, 8, 9}, {5, 8}, {"Five", "Eight"}},
        {true, {3, 8}, {3, 5, 8}, {"Three", "Five", "Eight"}},  // the current wallet went: unchanged
        {false, {5}, {3, 5, 8}, {"Three", "Five", "Eight"}},
    };
    for (const Case& c : cases) {
        FFAppState::install(FFAppState::createFresh());
        state().setSelectedWallets({3, 5, 8}, {"Three", "Five", "Eight"});
        state().setMultipleWalletMode(c.multiple);
        state().setCurrentWalletId(5);
        pruneUnavailableSelectedWallets(c.available);
        EXPECT_EQ(state().currentWalletIdList(), c.ids);
        EXPECT_EQ(state().currentWalletNameList(), c.names);
    }
}

// The single-wallet switch against a real dovra-backend, categories read from it.
class WalletSelectionBackendTest : public SyncBackendTest {
protected:
    void SetUp() override {
        SyncBackendTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be checked here
        // before anything uses the backend.
        if (IsSkipped()) return;
        setLocalFirst(QString());
        AppPresenter::install(nullptr);
        DeviceAuthentication::install(std::make_unique<FakeDeviceAuthentication>(FakeDeviceAuthentication::Answer::Yes));
        // The wallet must be stored before the categories, because category() writes its id into
        // each row.
        wallet = runTask(RepositoryRegistry::instance().wallet().insert(
                             {{"name", "Travel"}, {"user_id", userId}, {"currency_code", "EUR"}, {"currency_symbol", "€"}}))
                     .id();
        food = category("Food", "Expense");
        taxi = category("Taxi", "Expense");
        salary = category("Salary", "Income");
    }
    void TearDown() override {
        DeviceAuthentication::install(nullptr);
        AppPresenter::install(nullptr);
        SyncBackendTest::TearDown();
    }
    qint64 category(const QString& title, const QString& type) {
        return runTask(RepositoryRegistry::instance().category().insert(
                           {{"title", title}, {"type", type}, {"user_id", userId}, {"wallet_id", wallet}}))
            .id();
    }
    // Built by hand but with the id of the stored wallet, so the category query finds its rows.
    // The lock, the type and the limit of 900 exist in this row and not in what SetUp stored.
    WalletWithMembersRow travel() {
        return walletRow(wallet, "Travel", "EUR", {{"is_locked", true}, {"type", "credit"}, {"credit_limit", 900.0}});
    }
    qint64 wallet = 0, food = 0, taxi = 0, salary = 0;
};

TEST_F(WalletSelectionBackendTest, VerifiedLockedWalletBecomesCurrentWithItsCategories) {
    FFAppState& s = FFAppState::instance();
    s.setMultipleWalletMode(true);
    // This leaves two selected wallets behind before the mode goes back to single. The tap must
    // replace {1, 2} with the tapped wallet instead of adding to it.
    s.setSelectedWallets({1, 2}, {"A", "B"});
    WalletSelectionWidgetState sheet;
    QSignalSpy changed(&sheet, &WalletSelectionWidgetState::walletChanged);
    QSignalSpy closed(&sheet, &WalletSelectionWidgetState::closeRequested);
    s.setMultipleWalletMode(false);
    sheet.setWalletRows({travel()});
    runTask(sheet.tap(0));

    EXPECT_FALSE(s.multipleWalletMode());
    EXPECT_EQ(s.currentWallet().id(), wallet);
    EXPECT_EQ(s.currentWallet().name(), "Travel");
    EXPECT_EQ(s.currentWallet().type(), "credit");
    EXPECT_EQ(s.currentWallet().creditLimit(), 900.0);
    EXPECT_EQ(s.currency().code(), "EUR");
    EXPECT_EQ(s.currentWalletIdList(), QList<qint64>{wallet});
    EXPECT_EQ(s.currentWalletNameList(), QStringList{"Travel"});
    // A fatal check on the size comes first, since the lines below index into the list and a short
    // list would be read out of range.
    ASSERT_EQ(s.categoryListExpense().size(), 2);
    EXPECT_EQ(s.categoryListExpense()[0].titleAndId(), QStringLiteral("Food(id:%1)").arg(food));
    EXPECT_EQ(s.categoryListExpense()[1].titleAndId(), QStringLiteral("Taxi(id:%1)").arg(taxi));
    ASSERT_EQ(s.categoryListIncome().size(), 1);
    EXPECT_EQ(s.categoryListIncome()[0].type(), "Income");
    EXPECT_EQ(sheet.model().expenseCategories.size(), 2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(closed.count(), 1);

    // Tapping the current wallet again runs the whole switch again.
    runTask(sheet.tap(0));
    EXPECT_EQ(s.categoryListExpense().size(), 2) << "lists are refilled, not appended to";
    EXPECT_EQ(closed.count(), 2);
}

// Switching to a credit card read from the user's wallets keeps its due day.
TEST_F(WalletSelectionBackendTest, ACreditCardBecomesCurrentWithItsDueDay) {
    // The limit and due day are written to the backend and the rows are queried from there, so the
    // values pass through the stored wallet and the query before tap() copies them to the current
    // wallet.
    runTask(RepositoryRegistry::instance().wallet().update(
        wallet, {{"type", "credit"}, {"credit_limit", 900}, {"due_date", 12}}));
    WalletSelectionWidgetState sheet;
    sheet.setWalletRows(runTask(RepositoryRegistry::instance().wallet().queryActiveWallets(userId)));
    ASSERT_EQ(sheet.rows().size(), 1);
    runTask(sheet.tap(0));
    const CurrentWalletStruct& current = FFAppState::instance().currentWallet();
    EXPECT_EQ(current.id(), wallet);
    EXPECT_EQ(current.type(), "credit");
    EXPECT_EQ(current.creditLimit(), 900);
    EXPECT_EQ(current.dueDate(), 12);
}

TEST_F(WalletSelectionBackendTest, FailedCategoryLoadKeepsTheSwitchAndTheSheetOpen) {
    // The fault hits the category request and leaves the wallet alone. The switch is written
    // before the categories are loaded, so the new wallet stays current after the failure, while
    // neither signal is sent.
    injectFault(QJsonObject{{"path", "/rest/v1/category"}, {"status", 500}});
    WalletSelectionWidgetState sheet;
    QSignalSpy changed(&sheet, &WalletSelectionWidgetState::walletChanged);
    QSignalSpy closed(&sheet, &WalletSelectionWidgetState::closeRequested);
    sheet.setWalletRows({travel()});
    runTask(sheet.tap(0));
    EXPECT_EQ(FFAppState::instance().currentWalletId(), wallet);
    EXPECT_EQ(FFAppState::instance().currentWalletIdList(), QList<qint64>{wallet});
    EXPECT_TRUE(FFAppState::instance().categoryListExpense().isEmpty());
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(closed.count(), 0);
}

// The sheet as the user sees it: single mode, multiple mode, the mismatch card.
class WalletSelectionViewTest : public WalletSelectionTest {};

TEST_F(WalletSelectionViewTest, SheetInBothModesAndTheMismatchCard) {
    PopupHarness harness;
    ASSERT_TRUE(harness.load()) << harness.page.errors().toStdString();
    QmlTestHelper& page = harness.page;
    QObject* sheetItem = harness.make("component/wallet/wallet_selection/WalletSelectionWidget.qml");
    ASSERT_TRUE(sheetItem) << page.errors().toStdString();
    auto* sheet = qvariant_cast<WalletSelectionWidgetState*>(sheetItem->property("selectionState"));
    ASSERT_TRUE(sheet);
    // Three wallets are shown, so the row names run from walletRow_0 to walletRow_2. A walletRow_3
    // would mean that the archived wallet got a row.
    sheet->setWalletRows({walletRow(1, "Everyday", "USD"), walletRow(2, "Credit card", "USD", {{"type", "credit"}}),
                          walletRow(3, "Euro trip", "EUR"), walletRow(4, "Hidden", "USD", {{"is_archived", true}})});
    state().setCurrentWalletId(1);
    state().update();
    QMetaObject::invokeMethod(sheetItem, "open");
    page.settle(400);
    EXPECT_TRUE(page.findShown("walletRow_2"));
    EXPECT_FALSE(page.findShown("walletRow_3"));
    ASSERT_TRUE(page.saveScreenshot(testScreenshotPath("wallet_selection/single_mode.png")));

    selectMany({1, 2}, {"Everyday", "Credit card"}, "USD");
    state().update();
    page.settle(100);
    ASSERT_TRUE(page.saveScreenshot(testScreenshotPath("wallet_selection/multiple_mode.png")));

    // Row 2 is the EUR wallet, tapped while two USD wallets are selected, which is what brings up
    // the card.
    page.click(page.findShown("walletRow_2"));
    ASSERT_TRUE(waitUntil([&] { return page.findShown("mismatchGotIt") != nullptr; }));
    page.settle(300);
    ASSERT_TRUE(page.saveScreenshot(testScreenshotPath("wallet_selection/mismatch_card.png")));
    // Either finding is enough: the sentence among the visible texts, or the message item by its
    // name.
    EXPECT_TRUE(QmlTestHelper::visibleTexts(page.root()).contains("You can only combine wallets with the same currency.") ||
                page.findShown("mismatchMessage"));
    page.click(page.findShown("mismatchGotIt"));
    // The card's state is waited for after the click rather than read at once, so closing may take
    // a few turns of the event loop.
    ASSERT_TRUE(waitUntil([&] { return !sheet->mismatchShown(); }));
}

}  // namespace
