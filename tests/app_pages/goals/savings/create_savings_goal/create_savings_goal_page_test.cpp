/*
 * Opens the create form, types into its state object, saves, and reads the stored savings row
 * back. The helpers that read a goal take the first row of the table, so a test may have just one
 * goal stored when it uses them. Saves that must fail are checked from both sides: nothing
 * written, or the input kept for another try.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "app_pages/goals/savings/create_savings_goal/create_savings_goal_widget_state.h"
#include "savings_fixture.h"

// The create savings goal page against dovra-backend: the columns each type writes
// and nothing more, the date picker's cancel rules, and the checks that block a save.
namespace {

const QString kCreateUrl =
    QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/savings/create_savings_goal/CreateSavingsGoalWidget.qml");

class CreateSavingsGoalTest : public SavingsPageTest {
protected:
    // An empty initialType opens the form on "one-off"; the tests of recurring goals pass
    // "recurring".
    CreateSavingsGoalWidgetState* open(const QString& initialType = {}) {
        router->pushNamed(QStringLiteral("Savings"));
        router->pushNamed(QStringLiteral("CreateSavingsGoal"));
        auto* s = openPage<CreateSavingsGoalWidgetState>(kCreateUrl, {{"initialType", initialType}});
        page->settle();
        return s;
    }
    // The stored goal's columns that hold a value, but for those the backend fills.
    QSet<QString> writtenColumns() {
        const QJsonArray goals = backendRows("savings?select=*");
        EXPECT_EQ(goals.size(), 1);
        QSet<QString> columns;
        const QJsonObject goal = goals.first().toObject();
        // Null columns are skipped, so a column missing from the result was not given a value.
        // This is how the one-off test shows that no recurrence is stored.
        for (auto it = goal.begin(); it != goal.end(); ++it) {
            if (!it.value().isNull() && it.key() != "id" && it.key() != "created_at" && it.key() != "completed")
                columns.insert(it.key());
        }
        return columns;
    }
    QJsonObject storedGoal() { return backendRows("savings?select=*").first().toObject(); }
};

TEST_F(CreateSavingsGoalTest, AOneOffGoalWritesItsColumnsAlone) {
    CreateSavingsGoalWidgetState* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->goalType(), "one-off");
    EXPECT_EQ(s->targetDateText(), "Mar 12, 2025") << "today while none is picked";
    EXPECT_EQ(FFAppState::instance().amountText(), "0");
    screenshotsInTwoLanguages("create_one_off", [] {});
    s->setTitleText("Holiday");
    s->amountEdited("1234.5");
    s->datePickerClosedOn(2025, 6, 30);
    ASSERT_TRUE(runTask(s->runSave()));

    // Sets are compared for equality, so one column too many fails just as one too few does.
    EXPECT_EQ(writtenColumns(), (QSet<QString>{"title", "achieve_amount", "achieve_date", "currency_code",
                                               "currency_symbol", "user_id", "type"}));
    const QJsonObject goal = storedGoal();
    EXPECT_DOUBLE_EQ(goal.value("achieve_amount").toDouble(), 1234.5);
    // Parsed before comparing, because two texts can name the same moment in different forms. The
    // picked day counts from its midnight in local time.
    EXPECT_EQ(QDateTime::fromString(goal.value("achieve_date").toString(), Qt::ISODateWithMs),
              QDateTime(QDate(2025, 6, 30), QTime(0, 0)))
        << goal.value("achieve_date").toString().toStdString();
    EXPECT_EQ(goal.value("currency_code").toString(), "USD");
    EXPECT_EQ(goal.value("type").toString(), "one-off");
    EXPECT_EQ(FFAppState::instance().amountText(), "0");
    EXPECT_EQ(router->top()->routeName(), "Savings") << "the page closed";
}

TEST_F(CreateSavingsGoalTest, ARecurringGoalWritesItsRecurrenceAndNoDateAlsoAfterASwitch) {
    struct Case {
        const char* name;
        QStringList taps;
        const char* recurrence;
        const char* type;
    };
    const Case cases[] = {
        {"monthly as it opens", {}, "monthly", "recurring"},
        {"weekly chosen, after a visit to one-off", {"one-off", "recurring"}, "weekly", "recurring"},
        {"switched to one-off", {"one-off"}, nullptr, "one-off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the goal of the previous case, since storedGoal takes the first row and could
        // otherwise return the old one.
        for (const QJsonValue& g : backendRows("savings?select=id"))
            http->remove("/rest/v1/savings?id=eq." + QString::number(g.toObject().value("id").toInteger()), user().token);
        CreateSavingsGoalWidgetState* s = open("recurring");
        ASSERT_TRUE(s);
        ASSERT_EQ(s->goalType(), "recurring");
        EXPECT_EQ(s->recurrence(), "monthly");
        s->setTitleText("Rainy day");
        s->amountEdited("50");
        // The recurrence is chosen before the taps, so in the second case "weekly" has to survive
        // the way to one-off and back. For the one-off case the pointer is null, which makes an
        // empty QByteArray, and nothing is chosen.
        if (QByteArray(c.recurrence) == "weekly") s->chooseRecurrence("weekly");
        for (const QString& tap : c.taps) s->tapType(tap);
        ASSERT_TRUE(runTask(s->runSave()));
        const QJsonObject goal = storedGoal();
        EXPECT_EQ(goal.value("type").toString(), c.type);
        if (c.recurrence) {
            EXPECT_EQ(goal.value("recurrence").toString(), c.recurrence);
            EXPECT_TRUE(goal.value("achieve_date").isNull());
        } else {
            EXPECT_TRUE(goal.value("recurrence").isNull());
            // No day was picked in this case, yet a goal switched to one-off is stored with a
            // target date.
            EXPECT_FALSE(goal.value("achieve_date").isNull());
        }
    }
    // The last save closed the page, so it is opened again for the screenshots.
    open("recurring");
    screenshotsInTwoLanguages("create_recurring", [] {});
}

TEST_F(CreateSavingsGoalTest, AnEmptyTitleOrAnAmountOfZeroWritesNothing) {
    CreateSavingsGoalWidgetState* s = open();
    ASSERT_TRUE(s);
    // A valid amount leaves the empty title as the sole reason for the refusal. The second try
    // turns this round: the title passes, its old error must be gone, and the amount is what
    // blocks.
    s->amountEdited("10");
    EXPECT_FALSE(runTask(s->runSave()));
    EXPECT_EQ(s->titleError(), "Title must not be empty!");
    s->setTitleText("   ");  // blanks are a title
    s->amountEdited("0");
    EXPECT_FALSE(runTask(s->runSave()));
    EXPECT_TRUE(s->titleError().isEmpty());
    EXPECT_FALSE(s->amountError().isEmpty());
    EXPECT_TRUE(backendRows("savings?select=id").isEmpty());
}

TEST_F(CreateSavingsGoalTest, CancellingThePickerKeepsAPickedDayOrTakesNow) {
    CreateSavingsGoalWidgetState* s = open();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->selectedTargetDate());
    // Zeros for year, month and day stand for a cancelled picker. The exact comparison that
    // follows needs a clock that stands still between the two readings.
    s->datePickerClosedOn(0, 0, 0);
    EXPECT_EQ(s->selectedTargetDate(), Clock::instance().now()) << "a first cancel takes the moment";
    s->datePickerClosedOn(2025, 4, 2);
    // With a day already picked, the same cancel must leave 2 April alone and not replace it with
    // the present moment.
    s->datePickerClosedOn(0, 0, 0);
    EXPECT_EQ(s->selectedTargetDate(), QDateTime(QDate(2025, 4, 2), QTime(0, 0)));
}

TEST_F(CreateSavingsGoalTest, AFailedInsertKeepsThePageAndWhatWasTyped) {
    CreateSavingsGoalWidgetState* s = open();
    ASSERT_TRUE(s);
    s->setTitleText("Holiday");
    s->amountEdited("75");
    // Fails a single POST, so the second save at the end gets through with the same input.
    injectFault({{"path", "/rest/v1/savings"}, {"method", "POST"}, {"status", 500}, {"times", 1}});
    // The id is remembered instead of the text, so a new toast is noticed even if it reads like
    // the one before.
    const int toasts = AppPresenter::instance().toastId();
    EXPECT_FALSE(runTask(s->runSave()));
    EXPECT_NE(AppPresenter::instance().toastId(), toasts) << "the user is told";
    // A finished save would have reset this to "0"; after a failed one the typed amount stays.
    EXPECT_EQ(FFAppState::instance().amountText(), "75");
    EXPECT_FALSE(s->saving());
    EXPECT_TRUE(runTask(s->runSave())) << "and can try again";
}

}  // namespace
