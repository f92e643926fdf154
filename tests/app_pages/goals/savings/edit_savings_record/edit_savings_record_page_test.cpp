/*
 * Runs the edit page and its delete dialog against the test backend, then reads the stored rows
 * back to judge the result. A record helper first writes a goal's record, with or without a wallet
 * leg, and the page is opened on that record's view row with a list of wallets. The tests then set
 * the inputs, run the save or delete coroutine and compare both the record and the leg found
 * through its linking_transfer_id. The router stack is laid out before the page opens, so a page
 * that closes itself uncovers the detail route. Saves that raise a dialog are started without
 * blocking, because the test itself has to answer.
 */
#include <gtest/gtest.h>

#include "app_pages/goals/savings/edit_savings_record/edit_savings_record_widget_state.h"
#include "app_pages/goals/common/confirm_delete_savings_debt_record/confirm_delete_savings_debt_record_model.h"
#include "app_pages/goals/common/goal_record/goal_record_writes.h"
#include "kivo/presenter/dialog_request.h"
#include "rate_table.h"
#include "savings_fixture.h"

// The edit savings record page against dovra-backend: the record and its leg change
// together (or the record goes back), the currency question only for a leg, and the
// delete dialog that takes the record with its leg.
namespace {

const QString kEditUrl =
    QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/savings/edit_savings_record/EditSavingsRecordWidget.qml");

class EditSavingsRecordTest : public SavingsPageTest {
protected:
    void TearDown() override {
        // The service is installed globally, so rates set by one test would reach the next if they
        // were not dropped here.
        ExchangeRateService::install(nullptr);
        SavingsPageTest::TearDown();
    }
    // A record of the goal as the add page writes it, out of the wallet when given.
    qint64 record(const QJsonObject& goal, double amount, std::optional<qint64> walletId, const QString& code = "USD") {
        // With no wallet the optional stays empty and the record is written alone, so its savings
        // row has no leg to follow.
        std::optional<GoalRecordLeg> leg;
        // The code is not looked up from the wallet: a caller that passes a euro wallet must pass
        // "EUR" as well, or the leg is described in the default USD.
        if (walletId) leg = GoalRecordLeg{*walletId, code, "Transfer to savings", "Great job!"};
        // The record itself is in USD whatever the leg's currency is, and the amount is signed: 12
        // is a deposit, -30 a withdrawal.
        GoalRecord r{"Savings", "savings_id", "linking_savings_id", goal.value("id").toInteger(), "USD", "Deposit",
                     amount, "2025-03-11T09:00:00", {}};
        // The result's first part is the record; the leg's id has to be read from the stored row.
        return runTask(writeGoalRecord(repos().input(), r, leg, "savings_record")).first.id();
    }
    // The view row has the shape the page takes as its savingsTransaction parameter, while
    // inputRow reads the plain table, where the leg's wallet and link columns are checked.
    QJsonObject viewRow(qint64 id) {
        return backendRows("input_savings_view?id=eq." + QString::number(id)).first().toObject();
    }
    QJsonObject inputRow(qint64 id) { return backendRows("input?id=eq." + QString::number(id)).first().toObject(); }
    // The maps keep the order of the list, unsorted, so a test can hand over wallets out of
    // sequence and see the page order them.
    QVariantList wallets(const QList<std::tuple<qint64, QString, QString, int>>& list) {
        QVariantList maps;
        for (const auto& [id, name, code, sequence] : list)
            maps.append(QVariantMap{{"id", id}, {"name", name}, {"currency_code", code}, {"sequence", sequence}});
        return maps;
    }
    // Pushes the list, the detail and the edit route in that order. After a successful save or
    // delete the top must be SavingsDetailOneOff; after a failure it is still EditSavingsRecord.
    EditSavingsRecordWidgetState* open(const QJsonObject& goal, qint64 recordId, const QVariantList& walletList) {
        router->pushNamed(QStringLiteral("Savings"));
        router->pushNamed(QStringLiteral("SavingsDetailOneOff"));
        router->pushNamed(QStringLiteral("EditSavingsRecord"));
        auto* s = openPage<EditSavingsRecordWidgetState>(
            kEditUrl, {{"savings", rowMap(goal)}, {"savingsTransaction", rowMap(viewRow(recordId))},
                       {"availableWallet", walletList}});
        page->settle();
        return s;
    }
    // Ids in the order the page offers the chips, so comparing the lists checks the sorting as
    // well as the content.
    static QList<qint64> chipIds(EditSavingsRecordWidgetState* s) {
        QList<qint64> ids;
        for (const QVariant& chip : s->walletChips()) ids.append(chip.toMap().value("id").toLongLong());
        return ids;
    }
};

TEST_F(EditSavingsRecordTest, MovingALegToAnotherWalletOfTheGoalsCurrencyAsksNothing) {
    const QJsonObject goal = newGoal("Phone", "one-off", 2000);
    const qint64 second = newWallet("Second", "USD", "$");
    const qint64 id = record(goal, 12.5, wallet);
    const qint64 legId = inputRow(id).value("linking_transfer_id").toInteger();
    // The second wallet is passed first but has sequence 2, so the expected chip order of main,
    // then second, can only come from sorting by sequence.
    EditSavingsRecordWidgetState* s = open(goal, id, wallets({{second, "Second", "USD", 2}, {wallet, "Main", "USD", 1}}));
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->showsWallets());
    EXPECT_EQ(chipIds(s), (QList<qint64>{wallet, second})) << "by the wallets' order";
    EXPECT_EQ(s->chosenWalletId(), wallet) << "the leg's wallet";
    EXPECT_EQ(s->amountFieldValue(), "12.5");
    screenshotsInTwoLanguages("edit_record_with_leg", [] {});
    s->setItemText("Moved");
    s->chooseWallet(second);
    // Nothing here would answer a dialog, so the save has to finish on its own.
    ASSERT_TRUE(runTask(s->runSave())) << "no dialog was needed";
    EXPECT_EQ(AppPresenter::instance().currentDialog(), nullptr);
    const QJsonObject stored = inputRow(id);
    EXPECT_EQ(stored.value("item"), "Moved");
    EXPECT_DOUBLE_EQ(stored.value("amount").toDouble(), 12.5) << "an untouched amount stays";
    // The leg is read by the id taken before the save, which shows that the same row was updated
    // and not replaced by a new one.
    const QJsonObject leg = inputRow(legId);
    EXPECT_EQ(leg.value("wallet_id").toInteger(), second);
    // The leg names its wallet in two columns, and both have to follow the move.
    EXPECT_EQ(leg.value("source_wallet_id").toInteger(), second);
    EXPECT_EQ(leg.value("item"), "Moved");
    EXPECT_EQ(leg.value("message_in"), "Transfer to savings") << "never rewritten";
    EXPECT_EQ(router->top()->routeName(), "SavingsDetailOneOff");
}

// The amount field shows a size without its sign: -30 reads as "30", and typing 45 must store -45.
// The euro wallet on offer differs from the goal's USD, yet with no leg there is nothing to
// convert and no question to ask.
TEST_F(EditSavingsRecordTest, ARecordWithoutALegNeverAsksAndAWithdrawalKeepsItsSign) {
    const QJsonObject goal = newGoal("Phone", "one-off", 2000);
    const qint64 euros = newWallet("Euro", "EUR", "€");
    const qint64 id = record(goal, -30, std::nullopt);
    EditSavingsRecordWidgetState* s = open(goal, id, wallets({{euros, "Euro", "EUR", 1}}));
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->showsWallets());
    EXPECT_EQ(s->amountFieldValue(), "30");
    screenshotsInTwoLanguages("edit_record_without_leg", [] {});
    s->amountEdited("45");
    ASSERT_TRUE(runTask(s->runSave()));
    EXPECT_DOUBLE_EQ(inputRow(id).value("amount").toDouble(), -45);
    // Legs point at the goal through linking_savings_id and records through savings_id, so this
    // count sees legs alone.
    EXPECT_EQ(backendCount("input?linking_savings_id=eq." + idText(goal)), 0) << "no leg was made";
}

TEST_F(EditSavingsRecordTest, ALegInAnotherCurrencyIsAskedForOnEverySave) {
    const QJsonObject goal = newGoal("Trip", "one-off", 2000);
    // The rates must be in place before the record is written, since writing the leg already
    // converts: 10 USD at 0.5 EUR per USD is the 5 expected below.
    installFreshRates({{"EUR", 0.5}, {"USD", 1.0}});
    const qint64 euros = newWallet("Euro", "EUR", "€");
    const qint64 id = record(goal, 10, euros, "EUR");
    const qint64 legId = inputRow(id).value("linking_transfer_id").toInteger();
    EXPECT_DOUBLE_EQ(inputRow(legId).value("amount").toDouble(), 5);
    EditSavingsRecordWidgetState* s = open(goal, id, wallets({{euros, "Euro", "EUR", 1}}));
    ASSERT_TRUE(s);
    s->amountEdited("20");
    // Cancel comes first and must leave the stored 10 untouched. The second save then starts from
    // the same record with 20 still typed in, and has to ask again.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "Continue" : "Cancel");
        std::optional<bool> saved;
        // The lambda is a coroutine that captures by reference, and its captures live in the
        // closure object. It is therefore kept in a named variable that outlasts the save instead
        // of being called as a temporary.
        auto save = [&]() -> QCoro::Task<void> { saved = co_await s->runSave(); };
        // Started without runTask, which would wait for a save that is itself waiting for the
        // dialog's answer.
        auto task = save();
        ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }));
        DialogRequest* dialog = AppPresenter::instance().currentDialog();
        EXPECT_EQ(dialog->title(), "Currency not matching");
        // The cancel round closes the dialog without any answer, and the save has to take that as
        // a no.
        if (confirm) dialog->answer(true); else dialog->dismiss();
        ASSERT_TRUE(waitUntil([&] { return saved.has_value(); }));
        EXPECT_EQ(*saved, confirm);
        EXPECT_DOUBLE_EQ(inputRow(id).value("amount").toDouble(), confirm ? 20 : 10);
    }
    const QJsonObject leg = inputRow(legId);
    // The leg holds both figures: 20 USD times 0.5 gives 10 EUR as its amount, with the 20 kept as
    // original_amount.
    EXPECT_DOUBLE_EQ(leg.value("amount").toDouble(), 10) << "in the wallet's currency";
    EXPECT_DOUBLE_EQ(leg.value("original_amount").toDouble(), 20);
}

TEST_F(EditSavingsRecordTest, AFailedLegUpdateGivesTheRecordItsValuesBack) {
    const QJsonObject goal = newGoal("Phone", "one-off", 2000);
    const qint64 id = record(goal, 12, wallet);
    EditSavingsRecordWidgetState* s = open(goal, id, wallets({{wallet, "Main", "USD", 1}}));
    ASSERT_TRUE(s);
    s->setItemText("Changed");
    s->amountEdited("99");
    // The record's update passes, the leg's is refused.
    injectFault({{"path", "/rest/v1/input"}, {"method", "PATCH"}, {"status", 500}, {"skip", 1}, {"times", 1}});
    // The fault skips one PATCH and then fires once, so it is spent on the leg. The later request
    // that puts the record's old values back gets through.
    EXPECT_FALSE(runTask(s->runSave()));
    const QJsonObject stored = inputRow(id);
    EXPECT_EQ(stored.value("item"), "Deposit");
    EXPECT_DOUBLE_EQ(stored.value("amount").toDouble(), 12);
    EXPECT_EQ(s->itemText(), "Changed") << "the inputs stay for another try";
    EXPECT_EQ(router->top()->routeName(), "EditSavingsRecord");
}

TEST_F(EditSavingsRecordTest, DeleteTakesTheRecordWithItsLegAndClosesThePage) {
    const QJsonObject goal = newGoal("Phone", "one-off", 2000);
    const qint64 id = record(goal, 12, wallet);
    const qint64 legId = inputRow(id).value("linking_transfer_id").toInteger();
    // A second record of the same goal, without a leg, shows that the delete goes by record and
    // not by goal.
    const qint64 kept = record(goal, 7, std::nullopt);
    EditSavingsRecordWidgetState* s = open(goal, id, wallets({{wallet, "Main", "USD", 1}}));
    ASSERT_TRUE(s);
    // The dialog is taken from the page's own root item, so the model tested below is the one the
    // page has filled with its record.
    QObject* dialog = page->root()->property("deleteDialog").value<QObject*>();
    ASSERT_TRUE(dialog);
    QMetaObject::invokeMethod(dialog, "open");
    page->settle();
    auto* model = dialog->property("dialogModel").value<ConfirmDeleteSavingsDebtRecordModel*>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->message(), "You will be deleting this savings record and the transfer linked to this record.");
    screenshotsInTwoLanguages("delete_record_dialog", [] {});

    ASSERT_TRUE(runTask(model->runDelete()));
    const QString ids = QString::number(id) + "," + QString::number(legId);
    EXPECT_EQ(backendCount("input?id=in.(" + ids + ")"), 0);
    // Both records share the savings_id, so the amount tells them apart: the deleted one is 12,
    // the kept one 7.
    EXPECT_EQ(localCount("savings_id = " + idText(goal) + " AND amount = 12"), 0) << "also locally";
    EXPECT_EQ(localCount("linking_savings_id = " + idText(goal)), 0);
    EXPECT_EQ(backendCount("input?id=eq." + QString::number(kept)), 1);
    // The dialog closes and the page pops after the delete is done, so both get time before they
    // are checked.
    page->settle(400);
    EXPECT_FALSE(dialog->property("visible").toBool());
    EXPECT_EQ(router->top()->routeName(), "SavingsDetailOneOff") << "the edit page under the dialog closed";
}

// Uses the dialog's model alone, without a page: the kind and the written record are all it is
// given. The kind chooses the word "debt" in the message.
TEST_F(EditSavingsRecordTest, DebtRecordsGoWithTheirLegToo) {
    const qint64 debt = http->insert("debt", {{"title", "Card"}, {"achieve_amount", 100}, {"user_id", userId}}, user())
                            .value("id").toInteger();
    GoalRecord r{"Debt", "debt_id", "linking_debt_id", debt, "USD", "Pay", 10, "2025-03-11T09:00:00", {}};
    const WrittenTransferShape written = runTask(
        writeGoalRecord(repos().input(), r, GoalRecordLeg{wallet, "USD", "in", "out"}, "transfer_debt"));
    ConfirmDeleteSavingsDebtRecordModel model;
    model.setKind(ConfirmDeleteSavingsDebtRecordModel::Kind::Debt);
    model.setRecord(written.first.data().toVariantMap());
    EXPECT_EQ(model.message(), "You will be deleting this debt record and the transfer linked to this record.");
    ASSERT_TRUE(runTask(model.runDelete()));
    // The filter matches the record by debt_id and the leg by linking_debt_id, so a count of 0
    // means neither is left.
    EXPECT_EQ(backendCount("input?or=(debt_id.eq." + QString::number(debt) + ",linking_debt_id.eq." +
                           QString::number(debt) + ")"),
              0);
}

}  // namespace
