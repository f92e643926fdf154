/*
 * Seeds goals and the records that point at them, opens the edit form on a goal, and compares the
 * stored rows before and after a save or a delete. Deletes run through the model of the confirm
 * dialog, which is taken from the page's root object. That dialog also serves debts and loans,
 * which are tested with a small harness in place of the edit page. After a finished save or delete
 * the route below must be on top again.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include "app_pages/goals/savings/edit_savings_goal/edit_savings_goal_widget_state.h"
#include "app_pages/goals/common/confirm_delete_savings_debt_goal/confirm_delete_savings_debt_goal_model.h"
#include "savings_fixture.h"

// The edit savings goal page against dovra-backend: an untouched save writes the
// stored values back, and its delete dialog takes the goal with everything that
// points at it, or nothing.
namespace {

const QString kEditUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/savings/edit_savings_goal/EditSavingsGoalWidget.qml");

class EditSavingsGoalTest : public SavingsPageTest {
protected:
    EditSavingsGoalWidgetState* open(const QJsonObject& goal) {
        router->pushNamed(QStringLiteral("Savings"));
        router->pushNamed(QStringLiteral("EditSavingsGoal"));
        auto* s = openPage<EditSavingsGoalWidgetState>(kEditUrl, {{"savings", rowMap(goal)}});
        page->settle();
        return s;
    }
    // Cuts a row down to the columns an edit could touch, so rows read from different sources can
    // be compared. A column absent from the row is left out of the result, because inserting an
    // undefined value removes the key; it therefore does not equal a column that is null.
    static QJsonObject columnsOf(const QJsonObject& goal) {
        QJsonObject kept;
        for (const char* c : {"title", "achieve_amount", "achieve_date", "currency_code", "currency_symbol", "recurrence",
                              "type", "user_id"})
            kept.insert(c, goal.value(c));
        return kept;
    }
};

TEST_F(EditSavingsGoalTest, AnUntouchedSaveWritesTheStoredValuesBack) {
    // The target date has a time of day, 10:30, and not midnight. A save that went through the
    // picker's whole days would lose it and fail the comparison.
    const QJsonObject goals[] = {newGoal("Phone", "one-off", 1500, {}, "2025-01-05T10:30:00"),
                                 newGoal("AI plan", "recurring", 80, "biweekly")};
    for (const QJsonObject& goal : goals) {
        SCOPED_TRACE(goal.value("title").toString().toStdString());
        EditSavingsGoalWidgetState* s = open(goal);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->goalType(), goal.value("type").toString());
        // The field shows the amount without needless decimals, while the shared app state holds
        // it as "1500.0". Both come from the stored 1500.
        EXPECT_EQ(s->amountFieldValue(), goal.value("type") == "one-off" ? "1500" : "80");
        EXPECT_EQ(FFAppState::instance().amountText(), goal.value("type") == "one-off" ? "1500.0" : "80.0");
        // A passed target date: the picker opens on today, a cancel changes nothing.
        EXPECT_GE(s->pickerInitialDate(), Clock::instance().now());
        // Here a cancel must not take the present moment, as the goal already has a date.
        s->datePickerClosedOn(0, 0, 0);
        ASSERT_TRUE(runTask(s->runSave()));
        const QJsonObject stored = backendRows("savings?id=eq." + idText(goal)).first().toObject();
        EXPECT_EQ(columnsOf(stored), columnsOf(goal));
        EXPECT_EQ(router->top()->routeName(), "Savings");
    }
    // The saves closed their pages, so the callback opens the goal anew for the pictures.
    screenshotsInTwoLanguages("edit_one_off", [&] { open(goals[0]); });
    screenshotsInTwoLanguages("edit_recurring", [&] { open(goals[1]); });
}

// Without a target date a one-off goal's field reads the literal "date" in every
// language, and a save keeps the goal without one; a recurring goal shows no date field.
TEST_F(EditSavingsGoalTest, AGoalWithoutATargetDateShowsNoneAndSavesNone) {
    // Inserted directly with no achieve_date, then read back through savings_with_total to get the
    // row that is handed to the page. The assertion below makes sure the date really is null.
    const qint64 id = http->insert("savings", {{"title", "Someday"}, {"type", "one-off"}, {"achieve_amount", 200},
                                               {"user_id", userId}, {"currency_code", "USD"}, {"currency_symbol", "$"}},
                                   user()).value("id").toInteger();
    const QJsonObject undated = backendRows("savings_with_total?id=eq." + QString::number(id)).first().toObject();
    ASSERT_TRUE(undated.value("achieve_date").isNull());
    const QJsonObject recurring = newGoal("Weekly", "recurring", 25, "weekly");
    struct Case {
        QJsonObject goal;
        bool dateShown;
    };
    for (const Case& c : {Case{undated, true}, Case{recurring, false}}) {
        SCOPED_TRACE(c.goal.value("title").toString().toStdString());
        const QString name = c.dateShown ? QStringLiteral("edit_one_off_no_date") : QStringLiteral("edit_recurring_no_date");
        // An ASSERT inside the callback leaves the callback alone, not the test. The page is
        // therefore opened and asserted once more before the save.
        screenshotsInTwoLanguages(name, [&] {
            ASSERT_TRUE(open(c.goal));
            QQuickItem* date = page->findShown("targetDateText");
            // The field must be present for the one-off goal and absent for the recurring one; the
            // text is read just when there is a field.
            ASSERT_EQ(date != nullptr, c.dateShown);
            if (date) EXPECT_EQ(date->property("text").toString(), "date");
        });
        EditSavingsGoalWidgetState* s = open(c.goal);
        ASSERT_TRUE(s);
        if (c.dateShown) EXPECT_EQ(s->pickerInitialDate().date(), Clock::instance().now().date()) << "opens on today";
        ASSERT_TRUE(runTask(s->runSave()));
        const QJsonObject stored = backendRows("savings?id=eq." + idText(c.goal)).first().toObject();
        EXPECT_TRUE(stored.value("achieve_date").isNull());
        EXPECT_EQ(stored.value("type"), c.goal.value("type"));
    }
}

TEST_F(EditSavingsGoalTest, ConfirmDeletesTheGoalWithEverythingThatPointsAtIt) {
    const QJsonObject goal = newGoal("Holiday", "one-off", 300);
    const QJsonObject other = newGoal("Car", "one-off", 900);
    // The last argument adds a wallet leg, so this deposit makes two rows and the next one makes
    // one. That is the 3 expected after the refused delete.
    deposit(goal.value("id").toInteger(), 40, "2025-03-01T09:00:00", true);
    deposit(other.value("id").toInteger(), 10, "2025-03-01T09:00:00");
    EditSavingsGoalWidgetState* s = open(goal);
    ASSERT_TRUE(s);
    // An edit that is not saved. The dialog must still ask about "Holiday", the stored title, and
    // the edit must outlast a refused delete.
    s->setTitleText("Edited");
    QObject* dialog = page->root()->property("deleteDialog").value<QObject*>();
    ASSERT_TRUE(dialog);
    QMetaObject::invokeMethod(dialog, "open");
    page->settle();
    auto* model = dialog->property("dialogModel").value<ConfirmDeleteSavingsDebtGoalModel*>();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->question(), "Are you sure you want to remove Holiday?");
    screenshotsInTwoLanguages("delete_dialog_savings", [] {});

    // A refused delete leaves every row, the dialog and the edits.
    injectFault({{"path", "/rest/v1/savings"}, {"method", "DELETE"}, {"status", 500}, {"times", 1}});
    EXPECT_FALSE(runTask(model->runDelete()));
    EXPECT_TRUE(dialog->property("opened").toBool());
    EXPECT_EQ(s->titleText(), "Edited");
    EXPECT_EQ(backendCount("input?select=id"), 3);

    // The same model is run again, so a refused delete must leave the dialog able to retry.
    ASSERT_TRUE(runTask(model->runDelete()));
    const QString id = idText(goal);
    EXPECT_EQ(backendCount("savings?id=eq." + id), 0);
    // Both columns are searched: the record points at the goal by savings_id and the leg by
    // linking_savings_id. A delete that follows one of them would leave the other row behind.
    EXPECT_EQ(backendCount("input?or=(savings_id.eq." + id + ",linking_savings_id.eq." + id + ")"), 0);
    EXPECT_EQ(localCount("savings_id = " + id + " OR linking_savings_id = " + id), 0) << "also locally";
    // The other goal's deposit shows that the delete is limited to the rows of the chosen goal.
    EXPECT_EQ(backendCount("input?savings_id=eq." + idText(other)), 1);
    // Gives the dialog time to finish closing before its visibility is read.
    page->settle(400);
    EXPECT_FALSE(dialog->property("visible").toBool());
    EXPECT_EQ(router->top()->routeName(), "Savings") << "the edit page under the dialog closed";
}

TEST_F(EditSavingsGoalTest, DebtsAndLoansGoWithTheirRecordsToo) {
    const qint64 debt = http->insert("debt", {{"title", "Card"}, {"achieve_amount", 100}, {"user_id", userId}}, user())
                            .value("id").toInteger();
    const qint64 loan = http->insert("loan", {{"principal_amount", 100}, {"wallet_id", wallet}, {"user_id", userId}},
                                     user()).value("id").toInteger();
    insertInput({{"item", "Pay"}, {"amount", 10}, {"type", "Savings"}, {"debt_id", debt}, {"user_id", userId}});
    // The leg names the debt in linking_debt_id and not in debt_id, so a delete has to look at
    // both columns to find it.
    insertInput({{"item", "Leg"}, {"amount", -10}, {"type", "Savings"}, {"linking_debt_id", debt}, {"wallet_id", wallet},
                 {"user_id", userId}});
    insertInput({{"item", "Back"}, {"amount", 10}, {"type", "Savings"}, {"loan_id", loan}, {"user_id", userId}});

    struct Case {
        ConfirmDeleteSavingsDebtGoalModel::Kind kind;
        qint64 id;
        QString title, question, table;
    };
    const Case cases[] = {
        {ConfirmDeleteSavingsDebtGoalModel::Kind::Debt, debt, "Card", "Are you sure you want to remove Card?", "debt"},
        // A loan without a title is named by the person.
        {ConfirmDeleteSavingsDebtGoalModel::Kind::Loan, loan, "", "Are you sure you want to remove Sam?", "loan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        // Two routes are pushed so that the delete has one to close: "Debt" goes and "Savings"
        // must be left on top. This is the same for both kinds.
        router->pushNamed(QStringLiteral("Savings"));
        router->pushNamed(QStringLiteral("Debt"));
        // Each case gets a fresh helper, which destroys the page of the case before along with its
        // model.
        page = std::make_unique<QmlTestHelper>();
        ASSERT_TRUE(page->load("qrc:/tests/app_pages/goals/common/confirm_delete_savings_debt_goal/DeleteDialogHarness.qml",
                               {{"kind", int(c.kind)},
                                {"item", QVariantMap{{"id", c.id}, {"title", c.title}, {"counterparty_name", "Sam"}}}}))
            << page->errors().toStdString();
        ConfirmDeleteSavingsDebtGoalModel* model = nullptr;
        // Under load the harness's alias to the dialog's model can come a turn late.
        ASSERT_TRUE(waitUntil([&] {
            model = page->root()->property("dialogModel").value<ConfirmDeleteSavingsDebtGoalModel*>();
            return model != nullptr;
        }));
        // The model can be there before the dialog is drawn, so the question has to be on screen
        // before the screenshot is taken.
        ASSERT_TRUE(waitUntil([&] { return page->findShown("deleteGoalQuestion") != nullptr; }));
        EXPECT_EQ(model->question(), c.question);
        screenshotsInTwoLanguages("delete_dialog_" + c.table, [] {});
        ASSERT_TRUE(runTask(model->runDelete()));
        EXPECT_EQ(backendCount(c.table + "?id=eq." + QString::number(c.id)), 0);
        // The table's name also forms the column names: "debt" gives debt_id and linking_debt_id.
        // A case for another table needs columns named the same way.
        EXPECT_EQ(localCount(c.table + "_id = " + QString::number(c.id) + " OR linking_" + c.table +
                             "_id = " + QString::number(c.id)), 0);
        EXPECT_EQ(router->top()->routeName(), "Savings");
    }
}

}  // namespace
