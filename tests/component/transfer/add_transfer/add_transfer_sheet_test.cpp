/*
 * Drives the move-money sheet as a user would, saves, and compares the rows written to the
 * backend, and in some tests the local copy, with what was typed. A test calls open(), fills in
 * fields and taps chips, calls save(), then waits on closedTask, which turns true when the
 * opener's coroutine has finished. Rows are read back by their item text, so each saved transfer
 * needs a text of its own. The wallets gathered in SetUp are what open() offers by default, so an
 * extra wallet has to be added before the sheet is opened.
 */
#include "local_input_forms_fixture.h"

#include "backend/supabase/database/tables/wallet_view_with_members.h"
#include "component/transfer/add_transfer/transfer_sheet_presenter.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/util/async.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "screenshot_path.h"
#include "services/powersync/power_sync_service.h"

namespace {

const QString kSheetPage = QStringLiteral("qrc:/tests/component/transfer/add_transfer/TransferSheetPage.qml");

// The move-money sheet in the app's sheet host against dovra-backend with the demo
// user (Main wallet and Card in USD, the Euro wallet, a savings goal, a debt, two loans
// and a challenge), with "input" local-first so each write is mirrored locally.
class TransferSheetTest : public LocalInputFormsTest {
protected:
    void SetUp() override {
        LocalInputFormsTest::SetUp();
        // A fatal failure in the base SetUp returns from that function only. Without this check
        // the wallet query would run on a half-built fixture.
        if (HasFatalFailure()) return;
        // Sorted by id so the wallets keep the same order from run to run. The sequence is the
        // list's size before the append, so the first wallet gets 0.
        for (const WalletRow& w : runTask(WalletTable().queryRows([](PostgrestQuery q) { return q.order("id", true); }))) {
            WalletDataStruct wallet;
            wallet.id = w.id();
            wallet.name = w.name().value_or(QString());
            wallet.currency = w.data().value("currency_code").toString();
            wallet.sequence = qint64(wallets.size());
            wallets.append(wallet);
            walletIds.insert(wallet.name(), w.id());
        }
        // openPage is a QML function called by name, and its untyped parameters have to be passed
        // as QVariant for the call to match.
        QMetaObject::invokeMethod(qml.window(), "openPage", Q_ARG(QVariant, kSheetPage), Q_ARG(QVariant, QVariantMap()));
        qml.settle();
    }
    // The presenter and the language scope are shared by all tests in the process. A test that
    // stops early at an ASSERT could leave its sheet open or the app in Japanese, so both are put
    // back before the base fixture is taken down.
    void TearDown() override {
        if (AddTransferModel* open = TransferSheetPresenter::instance().current()) open->dismiss();
        qml.settle();
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        LocalInputFormsTest::TearDown();
    }

    // Inserts the wallet for the demo user and adds it to the same list and map that SetUp fills,
    // so later code finds it by name like the others.
    qint64 addWallet(const QString& name, const QString& code, const QString& symbol) {
        const qint64 id = runTask(RepositoryRegistry::instance().wallet().insert(
                                      {{"name", name}, {"user_id", userId}, {"currency_code", code}, {"currency_symbol", symbol}}))
                              .id();
        WalletDataStruct wallet;
        wallet.id = id;
        wallet.name = name;
        wallet.currency = code;
        wallet.sequence = qint64(wallets.size());
        wallets.append(wallet);
        walletIds.insert(name, id);
        return id;
    }

    // Opens the sheet through the presenter, as the app's openers do, and waits for
    // its presets (one frame later).
    AddTransferModel* open(AddTransferParams params) {
        if (params.wallets.isEmpty()) params.wallets = wallets;
        // A new flag for each opening. The running coroutine holds its own pointer to it, so an
        // earlier sheet that ends late cannot mark this one as closed.
        closedTask = std::make_shared<bool>(false);
        auto done = closedTask;
        // The parameters and the flag are arguments and not captures: a coroutine keeps copies of
        // its arguments in its frame, while the captures would be gone once this lambda goes out
        // of scope at the end of open(), with the sheet still showing.
        auto run = [](AddTransferParams p, std::shared_ptr<bool> flag) -> QCoro::Task<void> {
            co_await showAddTransferSheet(std::move(p));
            *flag = true;
        };
        startTask(run(std::move(params), done), QStringLiteral("[test]"));
        waitUntil([] { return TransferSheetPresenter::instance().current() != nullptr; }, 2000);
        sheet = TransferSheetPresenter::instance().current();
        qml.settle(300);
        formState = sheet;
        return sheet;
    }

    // Finds the real input among the holder's direct children and types into it key by key, so
    // that formatting and model updates run as they do for a user. A failed ASSERT here ends this
    // helper, not the test that called it.
    void typeAmount(const QString& field, const QString& text) {
        QQuickItem* holder = item(field);
        ASSERT_NE(holder, nullptr) << field.toStdString();
        QQuickItem* input = nullptr;
        for (QQuickItem* child : holder->childItems())
            if (child->objectName() == "commaTextField") input = child;
        ASSERT_NE(input, nullptr);
        scrollTo(input);
        input->forceActiveFocus();
        // Typing adds to the text already there. In the checks test "0" is followed by "5", which
        // has to read "5" and not "05".
        input->setProperty("text", QString());
        qml.typeText(text);
        qml.settle(100);
    }
    // Taps an item near the sheet's top (mode tiles, chips) after scrolling back up.
    void tapAtTop(const QString& name) {
        item("transferSheetScroller")->setProperty("contentY", 0);
        qml.settle();
        tap(name);
    }
    // Presses Save and waits until the save has ended; a saved sheet is gone by then.
    void save() {
        // The pointer turns null when the model is destroyed, so the wait ends both for a saved
        // sheet that is gone and for a failed save whose sheet lives on. It does not say which
        // happened; callers look at closedTask for that.
        QPointer<AddTransferModel> guard(sheet);
        tap(QStringLiteral("saveButton"));
        waitUntil([&] { return !guard || !guard->saving(); }, 10000);
        qml.settle(50);
    }

    // Keeps the order of inputRows(). The tests rely on it: the first row is the outgoing leg, or
    // the goal's own record, and the second is its partner.
    QList<QJsonObject> rowsOfItem(const QString& itemText) {
        QList<QJsonObject> out;
        for (const InputRow& row : inputRows())
            if (row.item() == itemText) out.append(row.data());
        return out;
    }
    // The mirrored rows in the local database, sorted by the id the server gave them.
    SqlRows localRows(const QString& itemText) {
        return runTask(PowerSyncService::instance().db().getAll(
            QStringLiteral("SELECT * FROM input WHERE item = ? ORDER BY server_id"), {itemText}));
    }
    // The wallet's row in the backend view with its transfer totals, or an empty object when the
    // view has no such wallet.
    QJsonObject walletView(qint64 id) {
        const auto rows = runTask(WalletViewWithMembersTable().queryRows([id](PostgrestQuery q) { return q.eq("id", id); }));
        return rows.isEmpty() ? QJsonObject() : rows.first().data();
    }

    QList<WalletDataStruct> wallets;
    QHash<QString, qint64> walletIds;
    // The sheet opened last. It is not owned here and may be gone after a successful save, so read
    // it only while the sheet is open.
    AddTransferModel* sheet = nullptr;
    // Becomes true when showAddTransferSheet has returned, which is later than the end of saving:
    // the opener's callbacks may still be running in between.
    std::shared_ptr<bool> closedTask;
};

// The chip of the wallet in a chip line, by the wallets' order on screen.
QString chipOf(const QString& prefix, int index) { return prefix + "_" + QString::number(index); }

}  // namespace

TEST_F(TransferSheetTest, CrossCurrencyTransferWritesBothSidesOnceAndTellsTheOpener) {
    const qint64 usd = walletIds.value("Main wallet");
    const qint64 vnd = addWallet("Saigon", "VND", "₫");
    // Both lists are captured by reference in the callbacks below, so they have to outlive the
    // sheet.
    QList<qint64> created;
    QList<TransferredLeg> legs;
    AddTransferParams params;
    params.sourceWalletId = usd;
    params.destinationWalletId = vnd;
    params.onCreated = [&created](qint64 id) -> QCoro::Task<void> {
        created.append(id);
        co_return;
    };
    params.onTransferred = [&legs](TransferredLeg out, TransferredLeg in) -> QCoro::Task<void> {
        legs = {out, in};
        co_return;
    };
    open(params);
    ASSERT_TRUE(sheet->crossCurrency());
    typeInto("itemFieldInput", "To Vietnam");
    typeAmount("amountField", "100");
    // 2,450,000 for 100 dollars is a market rate of 24,500 VND per dollar.
    EXPECT_EQ(sheet->receivedValue(), "2450000") << "the market rate proposes the received amount";
    // Typing over the proposal sets the user's own rate: 2,500,000 / 100 = 25,000 VND per dollar.
    typeAmount("receivedField", "2500000");
    EXPECT_EQ(sheet->rateLine(), "Your rate: 1 USD = 25,000 VND");
    save();
    ASSERT_TRUE(waitUntil([this] { return *closedTask; }, 5000)) << takeNotice().toStdString()
                                                                 << AppPresenter::instance().toastMessage().toStdString();

    const QList<QJsonObject> rows = rowsOfItem("To Vietnam");
    ASSERT_EQ(rows.size(), 2);
    const QJsonObject& out = rows[0];
    const QJsonObject& in = rows[1];
    EXPECT_EQ(out["wallet_id"].toInteger(), usd);
    EXPECT_EQ(out["amount"].toDouble(), 100);
    EXPECT_EQ(out["original_amount"].toDouble(), 2500000);
    EXPECT_EQ(out["original_currency"].toString(), "VND");
    // The rate turns the original amount into the wallet's amount. Here 100 / 2,500,000 = 0.00004,
    // and on the incoming leg 2,500,000 / 100 = 25,000.
    EXPECT_DOUBLE_EQ(out["exchange_rate"].toDouble(), 0.00004);
    EXPECT_EQ(in["wallet_id"].toInteger(), vnd);
    EXPECT_EQ(in["amount"].toDouble(), 2500000);
    EXPECT_EQ(in["original_amount"].toDouble(), 100);
    EXPECT_EQ(in["original_currency"].toString(), "USD");
    EXPECT_DOUBLE_EQ(in["exchange_rate"].toDouble(), 25000);
    EXPECT_EQ(out["linking_transfer_id"].toInteger(), in["id"].toInteger());
    EXPECT_EQ(in["linking_transfer_id"].toInteger(), out["id"].toInteger());
    // One call for the pair, with the id of the outgoing leg.
    EXPECT_EQ(created, QList<qint64>{out["id"].toInteger()});
    ASSERT_EQ(legs.size(), 2);
    EXPECT_EQ(legs[1].walletId, vnd);
    EXPECT_EQ(legs[1].rowId, in["id"].toInteger());
    EXPECT_EQ(FFAppState::instance().amountText(), "0");

    // Each leg counts once, in its own wallet: on the backend and in the local copy.
    EXPECT_DOUBLE_EQ(walletView(usd)["total_transfer_out"].toDouble(), 100);
    // The zero totals matter as much as the others: a leg counted in both directions would show up
    // here.
    EXPECT_DOUBLE_EQ(walletView(usd)["total_transfer_in"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(walletView(vnd)["total_transfer_in"].toDouble(), 2500000);
    EXPECT_DOUBLE_EQ(walletView(vnd)["total_transfer_out"].toDouble(), 0);
    const SqlRows local = localRows("To Vietnam");
    ASSERT_EQ(local.size(), 2);
    // A local row counts for a side only if its wallet_id and its source or destination column
    // name the same wallet. Whatever does not fit is added to other, so a leg with mixed-up
    // columns makes that sum differ from 0.
    double usdOut = 0, vndIn = 0, other = 0;
    for (const auto& row : local) {
        const qint64 wallet = row["wallet_id"].toInteger();
        if (wallet == usd && row["source_wallet_id"].toInteger() == usd) usdOut += row["amount"].toDouble();
        else if (wallet == vnd && row["destination_wallet_id"].toInteger() == vnd) vndIn += row["amount"].toDouble();
        else other += row["amount"].toDouble();
    }
    EXPECT_DOUBLE_EQ(usdOut, 100);
    EXPECT_DOUBLE_EQ(vndIn, 2500000);
    EXPECT_DOUBLE_EQ(other, 0);
}

TEST_F(TransferSheetTest, LentLoanRepaymentIsOneUnlinkedRow) {
    open(AddTransferParams{.initialMode = "LendBorrow", .sourceWalletId = walletIds.value("Main wallet")});
    // The records load after the sheet is shown, so the chips can be read only once the list state
    // says "list".
    ASSERT_TRUE(waitUntil([this] { return sheet->goalListState() == "list"; }, 3000));
    const QVariantList chips = sheet->goalChips();
    // The loan is found by its label, since its place in the row of chips is not fixed here. That
    // place is also the number in the chip's object name, and -1 stops the test before a wrong
    // tap.
    int lent = -1;
    for (int i = 0; i < chips.size(); ++i)
        if (chips[i].toMap()["label"] == "Lent to Sam") lent = i;
    ASSERT_GE(lent, 0);
    tapAtTop(chipOf("goalChip", lent));
    typeInto("itemFieldInput", "Sam paid back");
    typeAmount("amountField", "50");
    save();
    ASSERT_TRUE(waitUntil([this] { return *closedTask; }, 5000)) << takeNotice().toStdString();
    const QList<QJsonObject> rows = rowsOfItem("Sam paid back");
    ASSERT_EQ(rows.size(), 1);
    // The row keeps the loan's type although the money comes back. The direction is told by the
    // wallets: the destination is set and the source is null.
    EXPECT_EQ(rows[0]["type"].toString(), "Lend");
    EXPECT_EQ(rows[0]["destination_wallet_id"].toInteger(), walletIds.value("Main wallet"));
    EXPECT_TRUE(rows[0]["linking_transfer_id"].isNull());
    EXPECT_TRUE(rows[0]["source_wallet_id"].isNull());
}

TEST_F(TransferSheetTest, FailedIncomingLegLeavesNoOutgoingLegAndARetryWritesOnePair) {
    open(AddTransferParams{.sourceWalletId = walletIds.value("Main wallet"), .destinationWalletId = walletIds.value("Card")});
    typeInto("itemFieldInput", "Card payment");
    typeAmount("amountField", "30");
    {
        // The second insert (the incoming leg) fails.
        BackendHttp http(backend);
        // Earlier faults are removed first, so that skip and times count from this point.
        http.admin("DELETE", "/admin/v1/faults", {}, kAdminToken);
        // Skip lets the first request through and times fails one after it: the outgoing leg is
        // written and the incoming one gets a 500. The fault is then used up, which is why the
        // second save can succeed without clearing it.
        const HttpResult result = http.admin("POST", "/admin/v1/faults",
                                             QJsonObject{{"path", "/rest/v1/input"}, {"status", 500}, {"times", 1}, {"skip", 1}},
                                             kAdminToken);
        // Integer division accepts any 2xx status, for example 204 / 100 = 2.
        ASSERT_EQ(result.status / 100, 2);
    }
    save();
    EXPECT_FALSE(*closedTask) << "the sheet stays open with its inputs";
    EXPECT_TRUE(rowsOfItem("Card payment").isEmpty()) << "the outgoing leg was taken back";
    // The local copy is checked too, because a leg taken back on the backend alone would still
    // count in the wallet on this device.
    EXPECT_TRUE(localRows("Card payment").isEmpty());
    EXPECT_FALSE(AppPresenter::instance().toastMessage().isEmpty()) << "the failure is shown";
    EXPECT_EQ(sheet->amountText(), "30");

    save();
    ASSERT_TRUE(waitUntil([this] { return *closedTask; }, 5000));
    // Exactly two: a leg left over from the first try would make it three.
    EXPECT_EQ(rowsOfItem("Card payment").size(), 2);
}

TEST_F(TransferSheetTest, ChecksRefuseBeforeAnyWrite) {
    // Both sides are the same wallet from the start, yet that refusal is expected last. The empty
    // fields are reported first, then the zero amount, and only with both filled in does the
    // wallet check speak up.
    open(AddTransferParams{.sourceWalletId = walletIds.value("Main wallet"), .destinationWalletId = walletIds.value("Main wallet")});
    // Counted before the first save and compared at the end, so one check covers all the refused
    // saves in this test.
    const int before = inputRows().size();
    save();
    EXPECT_FALSE(sheet->itemError().isEmpty());
    EXPECT_EQ(sheet->amountError(), "Enter an amount.");
    EXPECT_EQ(AppPresenter::instance().currentDialog(), nullptr) << "field messages come first";

    typeInto("itemFieldInput", "Nowhere");
    typeAmount("amountField", "0");
    save();
    EXPECT_FALSE(sheet->amountError().isEmpty()) << "a transfer of nothing is refused";

    typeAmount("amountField", "5");
    save();
    EXPECT_EQ(takeNotice(), "Transfer should not be done within the same wallet");

    // The loan tile clears the chosen loan, even when already in that mode.
    tapAtTop("modeTile_LendBorrow");
    ASSERT_TRUE(waitUntil([this] { return sheet->goalListState() == "list"; }, 3000));
    tapAtTop(chipOf("goalChip", 0));
    tapAtTop("modeTile_LendBorrow");
    // The item text and the amount of 5 are still filled in, so the cleared loan is what stops
    // this save.
    save();
    EXPECT_EQ(takeNotice(), "No loan record selected");
    EXPECT_EQ(inputRows().size(), before);
    EXPECT_EQ(sheet->amountText(), "5") << "the typed amount stays";
}

TEST_F(TransferSheetTest, GoalPaymentsLinkRecordAndWalletLegAndKeepTheirChoiceAcrossModes) {
    QList<qint64> created;
    AddTransferParams params{.initialMode = "Savings", .sourceWalletId = walletIds.value("Main wallet")};
    params.onCreated = [&created](qint64 id) -> QCoro::Task<void> {
        // Recorded before the throw, so the id can still be checked after the callback has failed.
        created.append(id);
        // The co_return after this is never reached, but it makes the lambda a coroutine. The
        // exception is then carried by the returned task and does not escape from the call itself.
        throw std::runtime_error("the opener failed");  // the sheet still closes
        co_return;
    };
    open(params);
    ASSERT_TRUE(waitUntil([this] { return sheet->goalListState() == "list"; }, 3000));
    QStringList labels;
    for (const QVariant& chip : sheet->goalChips()) labels << chip.toMap()["label"].toString();
    // The order is checked as well, since goalChip_0 is tapped next and has to be "Emergency
    // fund".
    EXPECT_EQ(labels, (QStringList{"Emergency fund", "Weekly coffee jar", "Holiday fund", "New bike"}))
        << "the savings behind a challenge are not listed";
    // Picks a goal, moves to the debts and comes back. The wait in between makes sure the debt
    // list has really replaced the goals before the mode changes again.
    tapAtTop(chipOf("goalChip", 0));
    tapAtTop("modeTile_Debt");
    ASSERT_TRUE(waitUntil([this] { return sheet->goalListState() == "list"; }, 3000));
    tapAtTop("modeTile_Savings");
    EXPECT_TRUE(sheet->goalChips().value(0).toMap()["selected"].toBool()) << "the goal stays chosen";
    typeInto("itemFieldInput", "Rainy day");
    typeAmount("amountField", "25");
    typeInto("noteFieldInput", "   ");
    save();
    ASSERT_TRUE(waitUntil([this] { return *closedTask; }, 5000)) << takeNotice().toStdString();
    const QList<QJsonObject> rows = rowsOfItem("Rainy day");
    ASSERT_EQ(rows.size(), 2);
    // The first row is the goal's own record, with a savings_id and no wallet. The second takes
    // the money from the wallet and points at the goal through linking_savings_id.
    const QJsonObject& record = rows[0];
    const QJsonObject& leg = rows[1];
    EXPECT_TRUE(record["wallet_id"].isNull());
    EXPECT_FALSE(record["savings_id"].isNull());
    EXPECT_EQ(leg["wallet_id"].toInteger(), walletIds.value("Main wallet"));
    // Two nulls would also be equal; the check above that savings_id is set rules that out.
    EXPECT_EQ(leg["linking_savings_id"], record["savings_id"]);
    EXPECT_EQ(leg["message_in"].toString(), "Transfer to savings");
    EXPECT_TRUE(leg["note"].isNull()) << "a note of blanks is not written";
    EXPECT_EQ(record["linking_transfer_id"].toInteger(), leg["id"].toInteger());
    EXPECT_EQ(leg["linking_transfer_id"].toInteger(), record["id"].toInteger());
    // The opener is told the id of the wallet leg, which here is the second row, not the first as
    // in a transfer between wallets.
    EXPECT_EQ(created, QList<qint64>{leg["id"].toInteger()});
}

TEST_F(TransferSheetTest, ChallengeInAnotherCurrencyCarriesTheConvertedAmount) {
    // Paid from the euro wallet into the demo challenge, kept in dollars.
    open(AddTransferParams{.initialMode = "Challenge", .sourceWalletId = walletIds.value("Euro wallet")});
    ASSERT_TRUE(waitUntil([this] { return sheet->goalListState() == "list"; }, 3000));
    tapAtTop(chipOf("goalChip", 0));
    typeInto("itemFieldInput", "Challenge week 1");
    typeAmount("amountField", "46");
    save();
    ASSERT_TRUE(waitUntil([this] { return *closedTask; }, 5000)) << takeNotice().toStdString();
    const QList<QJsonObject> rows = rowsOfItem("Challenge week 1");
    ASSERT_EQ(rows.size(), 2);
    // 46 / 0.92 = 50. The challenge's record holds dollars and keeps the 46 euros as its original
    // amount, while the wallet leg below stays at the 46 euros that left the wallet.
    EXPECT_EQ(rows[0]["amount"].toDouble(), 50) << "46 EUR at 0.92 per dollar";
    EXPECT_EQ(rows[0]["original_amount"].toDouble(), 46);
    EXPECT_EQ(rows[0]["original_currency"].toString(), "EUR");
    EXPECT_EQ(rows[1]["amount"].toDouble(), 46);
    EXPECT_EQ(rows[0]["challenge_id"], rows[1]["challenge_id"]);
}

TEST_F(TransferSheetTest, Screenshots) {
    // One picture for each mode in each language. The language is set before the sheet opens, and
    // TearDown puts English back.
    for (const QString lang : {QStringLiteral("en"), QStringLiteral("ja")}) {
        LocalizationsScope::instance().setAppLanguage(lang);
        for (const QString& mode : transferModeNames()) {
            open(AddTransferParams{.initialMode = mode,
                                   .sourceWalletId = walletIds.value("Main wallet"),
                                   .destinationWalletId = walletIds.value("Euro wallet")});
            if (mode == "Transfer") {
                // The preset wallets differ in currency so that the picture includes the received
                // amount and the rate.
                ASSERT_TRUE(sheet->crossCurrency());
                typeAmount("amountField", "100");
            } else {
                ASSERT_TRUE(waitUntil([this] { return sheet->goalListState() != "loading"; }, 3000)) << mode.toStdString();
                tapAtTop(chipOf("goalChip", 0));
            }
            // Typing or tapping may have scrolled the sheet, so it goes back to the top for a like
            // view in each picture.
            item("transferSheetScroller")->setProperty("contentY", 0);
            qml.settle(300);
            EXPECT_TRUE(qml.saveScreenshot(testScreenshotPath("transfer/sheet-" + mode + "-" + lang + ".png")));
            // The sheet has to be gone before the next round: open() takes whatever sheet the
            // presenter holds, and would pick up this one if it were still current.
            sheet->dismiss();
            ASSERT_TRUE(waitUntil([this] { return *closedTask; }, 2000));
            qml.settle(200);
        }
    }
}
