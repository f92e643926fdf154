/*
 * Opens the form on a seeded goal with a chosen list of wallets, fills it through its state object
 * and runs the save as a coroutine. Afterwards the tests read the rows back from the backend and
 * the local store, and look at the router to see which page is on top. A save with a transfer
 * makes two rows that refer to each other: the record on the goal's side and the leg on the
 * wallet's side. The currency test also has to answer dialogs while the save is still waiting for
 * them.
 */
#include <gtest/gtest.h>

#include "app_pages/goals/savings/add_savings_record/add_savings_record_widget_state.h"
#include "kivo/presenter/dialog_request.h"
#include "l10n/transfer_strings.h"
#include "rate_table.h"
#include "savings_fixture.h"

// The add savings record page against dovra-backend: a deposit with or without its
// wallet leg, written whole or not at all, a wallet of another currency booked at the
// day's rate after the page's question, and the detail page it returns to.
namespace {

const QString kAddUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/savings/add_savings_record/AddSavingsRecordWidget.qml");

class AddSavingsRecordTest : public SavingsPageTest {
protected:
    // The rate service is installed for the whole process, so the rates of the currency test have
    // to be taken out again or a later test would convert with them.
    void TearDown() override {
        ExchangeRateService::install(nullptr);
        SavingsPageTest::TearDown();
    }
    QVariantMap walletMap(qint64 id, const QString& name, const QString& code) {
        return {{"id", id}, {"name", name}, {"currency_code", code}};
    }
    // Builds the route stack a user would have: list, detail page, form. The detail route follows
    // the goal's type, and since a finished save goes back one page, it is the route the tests
    // expect on top afterwards.
    AddSavingsRecordWidgetState* open(const QJsonObject& goal, const QVariantList& wallets) {
        router->pushNamed(QStringLiteral("Savings"));
        router->pushNamed(goal.value("type") == "one-off" ? QStringLiteral("SavingsDetailOneOff")
                                                          : QStringLiteral("SavingsDetailRecurring"));
        router->pushNamed(QStringLiteral("AddSavingsRecord"));
        auto* s = openPage<AddSavingsRecordWidgetState>(kAddUrl, {{"savings", rowMap(goal)}, {"availableWallet", wallets}});
        page->settle();
        return s;
    }
    // Fills the fields as the user does; the amount as the field hands it on.
    static void fill(AddSavingsRecordWidgetState* s, const QString& item, const QString& amount) {
        s->setItemText(item);
        s->amountEdited(amount);
    }
    // Gives null when no dialog comes up in time, so callers assert the pointer before they use
    // it.
    DialogRequest* waitForDialog() {
        if (!waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; })) return nullptr;
        return AppPresenter::instance().currentDialog();
    }
    QJsonObject backendRow(qint64 id) {
        return backendRows("input?id=eq." + QString::number(id)).first().toObject();
    }
    // Filters on savings_id alone. A leg carries the goal in linking_savings_id and is therefore
    // not counted, so one deposit gives one row here with or without a transfer. With no row the
    // expectation fails, but the caller goes on with an empty object.
    QJsonObject onlyRecordOf(const QJsonObject& goal) {
        const QJsonArray rows = backendRows("input?savings_id=eq." + idText(goal));
        EXPECT_EQ(rows.size(), 1);
        return rows.isEmpty() ? QJsonObject() : rows.first().toObject();
    }
};

TEST_F(AddSavingsRecordTest, YesWritesTheRecordAndItsLegNoWritesTheRecordOnly) {
    const QJsonObject goal = newGoal("Phone", "one-off", 2000);
    const QVariantList wallets{walletMap(wallet, "Main", "USD")};
    AddSavingsRecordWidgetState* s = open(goal, wallets);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->transfer()) << "Yes at first";
    EXPECT_EQ(s->chosenWalletId(), wallet) << "the first wallet";
    // The amount has a group separator on purpose: "1,234.50" must be stored as 1234.5, not cut
    // off at the comma.
    fill(s, "Bonus", "1,234.50");
    screenshotsInTwoLanguages("add_record_yes", [] {});
    ASSERT_TRUE(runTask(s->runSave()));

    const QJsonObject record = onlyRecordOf(goal);
    EXPECT_EQ(record.value("type"), "Savings");
    EXPECT_EQ(record.value("item"), "Bonus");
    EXPECT_DOUBLE_EQ(record.value("amount").toDouble(), 1234.5);
    EXPECT_TRUE(record.value("wallet_id").isNull()) << "the record is the goal's side";
    // Record and leg hold each other's id in linking_transfer_id. A null link reads as 0 here, so
    // the assertion stops the test before it looks up a leg that does not exist.
    const qint64 legId = record.value("linking_transfer_id").toInteger();
    ASSERT_NE(legId, 0);
    const QJsonObject leg = backendRow(legId);
    EXPECT_EQ(leg.value("wallet_id").toInteger(), wallet);
    EXPECT_EQ(leg.value("source_wallet_id").toInteger(), wallet);
    EXPECT_EQ(leg.value("linking_savings_id"), goal.value("id"));
    EXPECT_TRUE(leg.value("savings_id").isNull()) << "the leg does not count twice";
    EXPECT_EQ(leg.value("linking_transfer_id"), record.value("id"));
    EXPECT_EQ(leg.value("message_in"), "Transfer to savings");
    EXPECT_EQ(leg.value("message_out"), "Great job! You have now added to your savings!");
    EXPECT_DOUBLE_EQ(leg.value("amount").toDouble(), 1234.5);
    // One row matches by savings_id, the record, and one by linking_savings_id, the leg.
    EXPECT_EQ(localCount("savings_id = " + idText(goal) + " OR linking_savings_id = " + idText(goal)), 2)
        << "both also local";
    // The typed amount lives in the shared app state, so a finished save has to reset it or the
    // next form would start with it.
    EXPECT_EQ(FFAppState::instance().amountText(), "0");
    // Back to the detail page that opened the form, with the list still under it.
    ASSERT_EQ(router->stack().size(), 3);
    EXPECT_EQ(router->top()->routeName(), "SavingsDetailOneOff");
    EXPECT_EQ(router->stack().at(1)->routeName(), "Savings");

    // A goal of its own keeps the count in onlyRecordOf at one; the first goal already has its
    // record.
    const QJsonObject other = newGoal("Car", "one-off", 900);
    s = open(other, wallets);
    ASSERT_TRUE(s);
    fill(s, "Cash", "40");
    // The form opens on Yes when it is given a wallet, so No has to be chosen here.
    s->setTransfer(false);
    screenshotsInTwoLanguages("add_record_no", [] {});
    ASSERT_TRUE(runTask(s->runSave()));
    const QJsonObject cash = onlyRecordOf(other);
    EXPECT_TRUE(cash.value("linking_transfer_id").isNull());
    EXPECT_EQ(backendCount("input?linking_savings_id=eq." + idText(other)), 0) << "one row only";
}

TEST_F(AddSavingsRecordTest, ALegTheServerRefusesLeavesNoRecordAndKeepsTheInputs) {
    const QJsonObject goal = newGoal("Phone", "one-off", 2000);
    // The user's membership of a shared wallet is removed while the form is still handed that
    // wallet. The server then turns down the leg by its own rules, with no injected fault, after
    // the page has accepted the input.
    const qint64 left = walletOfAnotherOwner("Shared");
    const HttpResult leave = http->remove("/rest/v1/wallet_members?wallet_id=eq." + QString::number(left) +
                                           "&user_id=eq." + userId,
                                       client->currentSession()->accessToken);
    // Any 2xx status will do. Without this check a failed removal would leave the wallet writable,
    // and the test would fail further down for a misleading reason.
    ASSERT_EQ(leave.status / 100, 2) << leave.body.constData();
    AddSavingsRecordWidgetState* s = open(goal, {walletMap(left, "Shared", "USD")});
    ASSERT_TRUE(s);
    fill(s, "Bonus", "25");
    EXPECT_FALSE(runTask(s->runSave()));
    EXPECT_EQ(backendCount("input?savings_id=eq." + idText(goal)), 0) << "the record went again";
    EXPECT_EQ(localCount("savings_id = " + idText(goal)), 0);
    EXPECT_EQ(s->itemText(), "Bonus");
    EXPECT_FALSE(s->saving());
    EXPECT_EQ(router->top()->routeName(), "AddSavingsRecord");
}

TEST_F(AddSavingsRecordTest, AWalletOfAnotherCurrencyIsAskedForAndBookedAtTheDaysRate) {
    const QJsonObject goal = newGoal("Trip", "one-off", 2000);
    const qint64 euros = newWallet("Euro", "EUR", "€");
    const QVariantList wallets{walletMap(euros, "Euro", "EUR")};

    // No rate between the two: refused before anything is asked or written.
    installFreshRates({{"USD", 1.0}});
    AddSavingsRecordWidgetState* s = open(goal, wallets);
    ASSERT_TRUE(s);
    fill(s, "Bonus", "100");
    std::optional<bool> saved;
    // The save stops at a dialog that the test itself must answer, so it is started as a task and
    // its result is picked up through `saved`. The captures live in the lambda object, which
    // therefore has to outlive the tasks it starts.
    auto save = [&]() -> QCoro::Task<void> { saved = co_await s->runSave(); };
    auto first = save();
    DialogRequest* notice = waitForDialog();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->message(), TransferStrings::noGoalRateMessage("USD", "EUR"));
    notice->dismiss();
    ASSERT_TRUE(waitUntil([&] { return saved.has_value(); }));
    EXPECT_FALSE(*saved);

    // With 0.9 EUR to 1.0 USD, 100 USD become 100 / 1.0 * 0.9 = 90 EUR, the amount expected on the
    // leg below.
    installFreshRates({{"EUR", 0.9}, {"USD", 1.0}});
    // Cancel comes first, so its count of 0 is taken before anything is written. The second pass
    // saves the same open form, without filling it again, and finds 2 rows.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "Continue" : "Cancel");
        // Without the reset, the result of the previous save would end the wait below at once.
        saved.reset();
        auto task = save();
        DialogRequest* dialog = waitForDialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->title(), "Currency not matching");
        EXPECT_EQ(dialog->confirmText(), "Continue");
        if (confirm) dialog->answer(true); else dialog->dismiss();
        ASSERT_TRUE(waitUntil([&] { return saved.has_value(); }));
        EXPECT_EQ(*saved, confirm);
        EXPECT_EQ(backendCount("input?or=(savings_id.eq." + idText(goal) + ",linking_savings_id.eq." + idText(goal) + ")"),
                  confirm ? 2 : 0);
    }
    const QJsonObject record = onlyRecordOf(goal);
    EXPECT_DOUBLE_EQ(record.value("amount").toDouble(), 100) << "the goal keeps the typed amount";
    const QJsonObject leg = backendRow(record.value("linking_transfer_id").toInteger());
    // The wallet's side is booked in the wallet's currency, while the typed amount and its
    // currency are kept in the original_ columns.
    EXPECT_DOUBLE_EQ(leg.value("amount").toDouble(), 90);
    EXPECT_DOUBLE_EQ(leg.value("original_amount").toDouble(), 100);
    EXPECT_EQ(leg.value("original_currency"), "USD");
}

TEST_F(AddSavingsRecordTest, ANoteAndAnAmountAboveZeroAreNeededAndYesNeedsAWallet) {
    const QJsonObject goal = newGoal("Phone", "one-off", 2000);
    AddSavingsRecordWidgetState* s = open(goal, {});
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->transferOffered());
    EXPECT_FALSE(s->transfer()) << "no wallet to move money out of";
    struct Case {
        const char* item;
        const char* amount;
        bool itemError, amountError;
    };
    // The "-5" case has to stay last: it is the one that saves, which ends the loop and closes the
    // page.
    for (const Case& c : {Case{"", "10", true, false}, Case{"Gift", "0", false, true}, Case{"Gift", "", false, true},
                          Case{"Gift", "-5", false, false}}) {
        SCOPED_TRACE(std::string(c.item) + "/" + c.amount);
        // Puts another note in between, so that the case's note is a change even when it equals
        // the previous one, as with "Gift" after "Gift".
        s->setItemText("x");
        fill(s, c.item, c.amount);
        const bool saved = runTask(s->runSave());
        // Both errors are checked in both directions, so an error left over from the case before
        // would fail the next one.
        EXPECT_EQ(!s->itemError().isEmpty(), c.itemError);
        EXPECT_EQ(!s->amountError().isEmpty(), c.amountError);
        EXPECT_EQ(saved, !c.itemError && !c.amountError);
        if (saved) break;
    }
    // A typed minus sign is dropped: a deposit is never negative.
    EXPECT_DOUBLE_EQ(onlyRecordOf(goal).value("amount").toDouble(), 5);
    EXPECT_EQ(backendCount("input?linking_savings_id=eq." + idText(goal)), 0);
}

TEST_F(AddSavingsRecordTest, ARecurringGoalOpensOnThePeriodOfTheRecordsDate) {
    const QJsonObject goal = newGoal("Weekly", "recurring", 50, "weekly");
    // Set before the page opens and still in force at the save, which is what puts the leg's
    // messages into Japanese.
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("ja")));
    AddSavingsRecordWidgetState* s = open(goal, {walletMap(wallet, "Main", "USD")});
    ASSERT_TRUE(s);
    fill(s, "Coins", "5");
    // 16 March 2025 is a Sunday, the last day of the week that began on Monday the 10th. The
    // period start expected below is that Monday, so a week counted from Sunday would give the
    // 16th and fail.
    s->datePickerClosedOn(2025, 3, 16);
    screenshot("savings/add_record_recurring_ja.png");
    ASSERT_TRUE(runTask(s->runSave()));
    EXPECT_EQ(FFAppState::instance().savingsPeriodStart(), QDateTime(QDate(2025, 3, 10), QTime(0, 0)));
    EXPECT_EQ(router->top()->routeName(), "SavingsDetailRecurring");
    const QJsonObject record = onlyRecordOf(goal);
    // The first 19 characters are date and time down to the second; a fraction or zone after them
    // does not matter here.
    EXPECT_EQ(record.value("date").toString().left(19), "2025-03-16T00:00:00") << "a picked day at 00:00";
    const QJsonObject leg = backendRow(record.value("linking_transfer_id").toInteger());
    EXPECT_EQ(leg.value("message_in"), "貯金に振替") << "in the language of the moment of saving";
    EXPECT_EQ(leg.value("message_out"), "よくやったね！貯金に追加されました！");
}

}  // namespace
