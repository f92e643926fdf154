/*
 * Drives the add page, the edit page and the delete dialog through their state objects and reads
 * the database rows back to see what was stored. The fixture makes a Euro wallet and a challenge
 * first; addSaving creates a saving through the add page, viewRecord fetches it for the edit page,
 * and records, legs and memberTotal show the outcome. A saving with a transfer is two rows in the
 * input table, told apart by which savings column holds the challenge's savings id. The router
 * stack matters too: a page that closes after a save must uncover ChallengeDetail.
 */
#include <gtest/gtest.h>

#include "app_pages/goals/challenges/add_challenge_record/add_challenge_record_widget_state.h"
#include "app_pages/goals/challenges/edit_challenge_record/edit_challenge_record_widget_state.h"
#include "challenge_fixture.h"
#include "app_pages/goals/challenges/confirm_delete_challenge_record/confirm_delete_challenge_record_model.h"

// The add and edit challenge record pages and the delete dialog against dovra-backend:
// the record and its wallet leg, both carrying the challenge, written whole or not at
// all, edited together and deleted together.
namespace {

const QString kAddUrl =
    QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/challenges/add_challenge_record/AddChallengeRecordWidget.qml");
const QString kEditUrl =
    QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/challenges/edit_challenge_record/EditChallengeRecordWidget.qml");

class ChallengeRecordTest : public ChallengePageTest {
protected:
    // A GTEST_SKIP in the base SetUp leaves just that function, so without this return the wallet
    // and the challenge would still be requested. The savings id comes from the challenge's row,
    // so the challenge has to be made before it is read.
    void SetUp() override {
        ChallengePageTest::SetUp();
        if (IsSkipped()) return;
        euros = newWallet("Euro", "EUR", "€");
        challengeId = ownChallenge("Trip", 5000);
        row = rowOf(challengeId);
        savingsId = row.value("savings_id").toLongLong();
    }
    // List order and sequence numbers disagree: Euro comes first but has sequence 1, Main comes
    // second with 0. That tells the add page's choice, the first entry of the list (Euro), apart
    // from the edit page's chips, which go by sequence (Main first).
    QVariantList wallets() const {
        return {QVariantMap{{"id", euros}, {"name", "Euro"}, {"currency_code", "EUR"}, {"sequence", 1}},
                QVariantMap{{"id", wallet}, {"name", "Main"}, {"currency_code", "USD"}, {"sequence", 0}}};
    }
    // ChallengeDetail is pushed beneath the add page, so a save that closes the page leaves
    // ChallengeDetail on top, while a refused save leaves AddChallengeRecord there.
    AddChallengeRecordWidgetState* openAdd() {
        router->pushNamed(QStringLiteral("ChallengeDetail"));
        router->pushNamed(QStringLiteral("AddChallengeRecord"));
        auto* s = openPage<AddChallengeRecordWidgetState>(kAddUrl, {{"challenge", row}, {"availableWallet", wallets()}});
        page->settle();
        return s;
    }
    // A saving of the typed amount through the add page, out of its first wallet.
    void addSaving(const QString& typed) {
        // A failed ASSERT returns from this helper alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop their test as well.
        AddChallengeRecordWidgetState* add = openAdd();
        ASSERT_TRUE(add);
        add->setItemText("Bonus");
        add->amountEdited(typed);
        ASSERT_TRUE(runTask(add->runSave()));
    }
    // The record is found by savings_id and its wallet leg by linking_savings_id, so neither query
    // returns the other's row.
    QJsonArray records() { return backendRows("input?savings_id=eq." + QString::number(savingsId)); }
    QJsonArray legs() { return backendRows("input?linking_savings_id=eq." + QString::number(savingsId)); }
    // Reads this user's total in the challenge from the backend's view. If the answer holds no
    // row, first() gives an undefined value and the result is 0.
    double memberTotal() { return backendRows("challenge_members_savings_view?challenge_id=eq." + challengeId +
                                              "&user_id=eq." + userId).first()["total_amount"].toDouble(); }
    // The record as the detail page hands it to the edit page.
    QVariantMap viewRecord() {
        // Fetched anew for each opening of the edit page, so that the page starts from what is
        // stored now, such as 35 after an edit from 20.
        return backendRows("input_challenge_view?savings_id=eq." + QString::number(savingsId)).first().toObject().toVariantMap();
    }
    void shots(const QString& name) {
        PinnedDayPageTest::screenshotsInTwoLanguages(QStringLiteral("challenges"), name, [] {}, QStringLiteral("zh_Hant"));
    }

    qint64 euros = 0;
    qint64 savingsId = 0;
    QString challengeId;
    QVariantMap row;
};

TEST_F(ChallengeRecordTest, AddWritesTheRecordAndItsLegLinkedBothWaysOnce) {
    AddChallengeRecordWidgetState* s = openAdd();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->chosenWalletId(), euros) << "the first wallet";
    s->setItemText("Bonus");
    // The comma groups thousands, so the stored amount has to be 1250.5.
    s->amountEdited("1,250.5");
    shots("add_record");
    ASSERT_TRUE(runTask(s->runSave()));

    ASSERT_EQ(records().size(), 1);
    const QJsonObject record = records().first().toObject();
    EXPECT_EQ(record.value("type"), "Challenge");
    EXPECT_DOUBLE_EQ(record.value("amount").toDouble(), 1250.5);
    EXPECT_EQ(record.value("challenge_id").toString(), challengeId);
    // The record names no wallet; the leg alone does, so the edit page has to take its chosen
    // wallet from the leg.
    EXPECT_TRUE(record.value("wallet_id").isNull());
    ASSERT_EQ(legs().size(), 1);
    const QJsonObject leg = legs().first().toObject();
    EXPECT_EQ(leg.value("wallet_id").toInteger(), euros);
    EXPECT_EQ(leg.value("source_wallet_id").toInteger(), euros);
    EXPECT_EQ(leg.value("challenge_id").toString(), challengeId);
    EXPECT_EQ(leg.value("type"), "Challenge");
    EXPECT_EQ(leg.value("message_in"), "Transfer to savings");
    EXPECT_EQ(leg.value("message_out"), "Great job! You have now added to your savings!");
    // Each row holds the other's id, so the partner can be found from either one.
    EXPECT_EQ(leg.value("linking_transfer_id"), record.value("id"));
    EXPECT_EQ(record.value("linking_transfer_id"), leg.value("id"));
    // Both rows carry the challenge id, so a total that took in the leg as well would come to
    // 2501.
    EXPECT_DOUBLE_EQ(memberTotal(), 1250.5) << "the leg does not count";
    EXPECT_EQ(router->top()->routeName(), "ChallengeDetail") << "back on the detail page";
}

TEST_F(ChallengeRecordTest, AFailedLegWriteLeavesNeitherRow) {
    AddChallengeRecordWidgetState* s = openAdd();
    ASSERT_TRUE(s);
    s->setItemText("Bonus");
    s->amountEdited("40");
    // The record goes through, the leg is refused: the record is taken back.
    injectFault({{"path", "/rest/v1/input"}, {"method", "POST"}, {"status", 500}, {"times", 1}, {"skip", 1}});
    // With skip 1 and times 1 the first POST passes and the second fails, so the record was
    // already stored when the save broke off. Zero records below therefore shows that it was
    // removed again.
    EXPECT_FALSE(runTask(s->runSave()));
    clearFaults();
    EXPECT_EQ(records().size(), 0);
    EXPECT_EQ(legs().size(), 0);
    EXPECT_EQ(s->itemText(), "Bonus") << "the inputs stay";
    EXPECT_EQ(router->top()->routeName(), "AddChallengeRecord");

    // Without a leg: one row only, no linking.
    s->setTransfer(false);
    // The same page saves again with the item and amount it kept. Exactly one record is expected,
    // so a leftover from the failed try would show up here.
    ASSERT_TRUE(runTask(s->runSave()));
    ASSERT_EQ(records().size(), 1);
    EXPECT_TRUE(records().first()["linking_transfer_id"].isNull());
    EXPECT_EQ(legs().size(), 0);
}

// A saving is stored as the amount saved, a typed minus dropped, by the add page and
// by its edit page alike, on the record and its wallet leg: an edit never turns a
// saving into a withdrawal.
TEST_F(ChallengeRecordTest, AnEditedSavingIsStoredWithTheAddPagesSignOnBothRows) {
    ASSERT_NO_FATAL_FAILURE(addSaving("-20"));
    EXPECT_DOUBLE_EQ(records().first()["amount"].toDouble(), 20);
    EXPECT_DOUBLE_EQ(legs().first()["amount"].toDouble(), 20);
    EXPECT_DOUBLE_EQ(memberTotal(), 20);

    // Edited with a minus typed, then saved again untouched.
    for (const QString typed : {QStringLiteral("-35"), QString()}) {
        SCOPED_TRACE(typed.toStdString());
        // The save before this one left ChallengeDetail on top, so a single push rebuilds the
        // stack for the edit page.
        router->pushNamed(QStringLiteral("EditChallengeRecord"));
        auto* edit = openPage<EditChallengeRecordWidgetState>(
            kEditUrl, {{"challenge", row}, {"challengeTransaction", viewRecord()}, {"availableWallet", wallets()}});
        ASSERT_TRUE(edit);
        page->settle();
        // The empty second value skips the typing, so this save rests on the amount the page
        // loaded by itself: a stored 35 must come back as 35, not as -35.
        if (!typed.isEmpty()) edit->amountEdited(typed);
        ASSERT_TRUE(runTask(edit->runSave()));
        EXPECT_DOUBLE_EQ(records().first()["amount"].toDouble(), 35);
        EXPECT_DOUBLE_EQ(legs().first()["amount"].toDouble(), 35);
        // The edit replaces the first amount: 20 changed to 35 gives a total of 35, not 55.
        EXPECT_DOUBLE_EQ(memberTotal(), 35);
        EXPECT_EQ(router->top()->routeName(), "ChallengeDetail");
    }
}

TEST_F(ChallengeRecordTest, EditChangesBothRowsAndTheDialogDeletesBoth) {
    ASSERT_NO_FATAL_FAILURE(addSaving("100"));
    const QVariantMap record = viewRecord();
    EXPECT_EQ(record.value("savings_currency_symbol").toString(), "€");

    router->pushNamed(QStringLiteral("EditChallengeRecord"));
    auto* edit = openPage<EditChallengeRecordWidgetState>(
        kEditUrl, {{"challenge", row}, {"challengeTransaction", record}, {"availableWallet", wallets()}});
    ASSERT_TRUE(edit);
    page->settle();
    EXPECT_EQ(edit->chosenWalletId(), euros) << "the leg's wallet";
    EXPECT_EQ(edit->walletChips().value(0).toMap().value("name"), "Main") << "by the wallets' order";
    edit->setItemText("Bigger bonus");
    edit->amountEdited("150");
    shots("edit_record");
    ASSERT_TRUE(runTask(edit->runSave()));
    EXPECT_EQ(records().first()["item"].toString(), "Bigger bonus");
    EXPECT_DOUBLE_EQ(legs().first()["amount"].toDouble(), 150);
    EXPECT_DOUBLE_EQ(memberTotal(), 150);

    // The save closed the edit page, so it is opened again with the changed record before its
    // dialog is used.
    router->pushNamed(QStringLiteral("EditChallengeRecord"));
    edit = openPage<EditChallengeRecordWidgetState>(kEditUrl, {{"challenge", row}, {"challengeTransaction", viewRecord()},
                                                               {"availableWallet", wallets()}});
    ASSERT_TRUE(edit);
    QObject* dialog = page->root()->property("deleteDialog").value<QObject*>();
    ASSERT_TRUE(dialog);
    // The dialog is a QML object reached through a property of the page, so its open method is
    // called by name. The model behind it is then driven directly, without a tap on Confirm.
    QMetaObject::invokeMethod(dialog, "open");
    page->settle(300);
    shots("delete_record_dialog");
    auto* model = dialog->property("dialogModel").value<ConfirmDeleteChallengeRecordModel*>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->message(), "You will be deleting this challenge record and the transfer linked to this record.");
    // One runDelete has to take both rows, and the member's total falls from 150 to 0.
    ASSERT_TRUE(runTask(model->runDelete()));
    EXPECT_EQ(records().size(), 0);
    EXPECT_EQ(legs().size(), 0);
    EXPECT_DOUBLE_EQ(memberTotal(), 0);
}

}  // namespace
