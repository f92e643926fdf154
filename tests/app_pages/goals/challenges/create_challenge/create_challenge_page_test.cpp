/*
 * Fills in the create page through its state object, saves, and reads back the challenge, its
 * savings row and the membership that ties the two together. Title and end date go to the page's
 * state, while the typed amount and the chosen currency sit in the app-wide FFAppState; a
 * successful save puts the amount back to 0 and a failed one keeps it. Dates rest on a today of
 * Jan 10, 2027, which fixes the day counts and the first date on offer. A page that closes after a
 * save must uncover the Challenge route that open pushed beneath it.
 */
#include <gtest/gtest.h>

#include <QQuickItem>

#include "app_pages/goals/challenges/challenge/challenge_widget_state.h"
#include "app_pages/goals/challenges/create_challenge/create_challenge_widget_state.h"
#include "challenge_fixture.h"
#include "stored_trip_challenge.h"

// The create challenge page against dovra-backend: the three rows a save writes, whole
// or not at all, the checks before a save and the end date's picker.
namespace {

const QString kCreateUrl =
    QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/challenges/create_challenge/CreateChallengeWidget.qml");

class CreateChallengeTest : public ChallengePageTest {
protected:
    CreateChallengeWidgetState* open() {
        router->pushNamed(QStringLiteral("Challenge"));
        router->pushNamed(QStringLiteral("CreateChallenge"));
        auto* s = openPage<CreateChallengeWidgetState>(kCreateUrl);
        page->settle();
        return s;
    }
    void fillTrip(CreateChallengeWidgetState* s) {
        FFAppState::instance().updateTempSelectedCurrencyStruct([](CurrencyDataStruct& c) {
            c.code = "EUR";
            c.symbol = "€";
        });
        s->setTitleText("Trip");
        s->amountEdited("1,250.5");
        s->datePickerClosedOn(2027, 3, 5);
    }
    // Filters by owner alone. Savings rows are counted by separate queries that also ask for the
    // type challenge.
    int count(const QString& relation) { return backendCount(relation + "?user_id=eq." + userId); }
};

TEST_F(CreateChallengeTest, SaveWritesTheChallengeItsSavingsRowAndTheMembership) {
    CreateChallengeWidgetState* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(FFAppState::instance().amountText(), "0");
    fillTrip(s);
    // From Jan 10 to Mar 5 is 54 calendar days (21 + 28 + 5), but the target is midnight and today
    // has already begun, so 53 full days are left.
    EXPECT_EQ(s->daysLine(), "53 days to Mar 5, 2027");
    screenshotsInTwoLanguages("create", [] {});
    ASSERT_TRUE(runTask(s->runSave()));

    const QJsonArray rows = backendRows("challenge?user_id=eq." + userId);
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject challenge = rows.first().toObject();
    expectStoredTripChallenge(challenge);
    const QJsonArray savings = backendRows("savings?type=eq.challenge&user_id=eq." + userId);
    ASSERT_EQ(savings.size(), 1);
    const QJsonArray members = backendRows("challenge_members?user_id=eq." + userId);
    ASSERT_EQ(members.size(), 1);
    // The membership holds the ids of both other rows. Counting three rows would not notice a
    // membership tied to the wrong challenge or savings row.
    EXPECT_EQ(members.first().toObject().value("challenge_id").toString(), challenge.value("id").toString());
    EXPECT_EQ(members.first().toObject().value("savings_id").toInteger(), savings.first().toObject().value("id").toInteger());
    EXPECT_EQ(router->top()->routeName(), "Challenge") << "the page closed";
    EXPECT_EQ(FFAppState::instance().amountText(), "0");

    auto* list = openPage<ChallengeWidgetState>(QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/challenges/challenge/ChallengeWidget.qml"));
    // The list may fill after its page has loaded, so the card is waited for; the null check comes
    // first because the lambda uses the pointer.
    ASSERT_TRUE(list && waitUntil([&] { return list->cards().size() == 1; }));
    EXPECT_EQ(list->cards().first().toMap().value("title").toString(), "Trip");
}

TEST_F(CreateChallengeTest, AFaultOnTheMembershipLeavesNoRowsAndSavingAgainWritesOneSet) {
    CreateChallengeWidgetState* s = open();
    ASSERT_TRUE(s);
    fillTrip(s);
    injectFault({{"path", "/rest/v1/challenge_members"}, {"method", "POST"}, {"status", 500}, {"times", 1}});
    const int toasts = AppPresenter::instance().toastId();
    // The fault hits the membership insert alone, so a challenge or savings row written before it
    // has to be taken back. The three zero counts below check that.
    EXPECT_FALSE(runTask(s->runSave()));
    EXPECT_NE(AppPresenter::instance().toastId(), toasts) << "the user is told";
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "Something went wrong. Please try again.")
        << "the app's message, not the backend's";
    EXPECT_EQ(count("challenge"), 0);
    EXPECT_EQ(backendCount("savings?type=eq.challenge&user_id=eq." + userId), 0);
    EXPECT_EQ(count("challenge_members"), 0);
    EXPECT_EQ(s->titleText(), "Trip") << "the inputs stay";
    // The amount stays as it was typed, comma included, so the second save needs no new input.
    EXPECT_EQ(FFAppState::instance().amountText(), "1,250.5");
    EXPECT_EQ(router->top()->routeName(), "CreateChallenge");

    // The fault was good for one request, so the same page can now save. A count of 1 in each
    // table also rules out leftovers from the first try.
    ASSERT_TRUE(runTask(s->runSave()));
    EXPECT_EQ(count("challenge"), 1);
    EXPECT_EQ(backendCount("savings?type=eq.challenge&user_id=eq." + userId), 1);
    EXPECT_EQ(count("challenge_members"), 1);
}

TEST_F(CreateChallengeTest, SaveNeedsATitleAnAmountAboveZeroAndAPickedEndDate) {
    // One refused save with the error text expected at each field; an empty text means that the
    // field passed its check.
    struct Case {
        const char* name;
        const char* title;
        const char* amount;
        bool picksDate;
        const char* titleError;
        const char* amountError;
        const char* dateError;
    };
    // The first row expects all three errors from a single save, so a failing check must not keep
    // the later ones from running. In the second, "-0" loses its minus and is still zero, which is
    // not an amount.
    const Case cases[] = {
        {"nothing entered", "", "0", false, "Title must not be empty!", "Enter an amount.", "Pick an end date."},
        {"a minus sign is dropped, no date", "Trip", "-0", false, "", "Enter an amount.", "Pick an end date."},
        {"no end date", "Trip", "20", false, "", "", "Pick an end date."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CreateChallengeWidgetState* s = open();
        ASSERT_TRUE(s);
        s->setTitleText(c.title);
        s->amountEdited(c.amount);
        if (c.picksDate) s->datePickerClosedOn(2027, 2, 1);
        EXPECT_FALSE(runTask(s->runSave()));
        EXPECT_EQ(s->titleError(), c.titleError);
        EXPECT_EQ(s->amountError(), c.amountError);
        EXPECT_EQ(s->dateError(), c.dateError);
        // Wrapped in QByteArray to compare the text; == between two const char pointers would
        // compare addresses.
        if (QByteArray(c.name) == "nothing entered") screenshotsInTwoLanguages("create_checks", [] {});
        // A refused save leaves the page open, so its route is taken off here before the next case
        // pushes its own.
        router->pop();
    }
    EXPECT_EQ(count("challenge"), 0);

    CreateChallengeWidgetState* s = open();
    s->setTitleText("   ");  // blanks are a title
    s->amountEdited("20");
    // Jan 11 is the earliest date the picker offers, and it is accepted although no full day is
    // left until then.
    s->datePickerClosedOn(2027, 1, 11);
    EXPECT_TRUE(s->dateError().isEmpty());
    ASSERT_TRUE(runTask(s->runSave()));
    // The title is stored untrimmed: three blanks go in and three come out.
    EXPECT_EQ(backendRows("challenge?user_id=eq." + userId).first().toObject().value("title").toString(), "   ");
}

TEST_F(CreateChallengeTest, ThePickerOffersTomorrowTo2050AndADismissalChangesNothing) {
    CreateChallengeWidgetState* s = open();
    ASSERT_TRUE(s);
    QObject* picker = page->root()->findChild<QObject*>("datePicker");
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->property("firstDate").toDateTime().date(), QDate(2027, 1, 11));
    EXPECT_EQ(picker->property("lastDate").toDateTime().date(), QDate(2050, 1, 1));
    // The shown date and the picked date are separate: the text falls back on today, while
    // selectedTargetDate stays empty and a save would still ask for an end date.
    EXPECT_EQ(s->targetDateText(), "Jan 10, 2027") << "today is shown while none is picked";

    // Zeros for year, month and day tell the page that the picker was dismissed.
    s->datePickerClosedOn(0, 0, 0);
    EXPECT_FALSE(s->selectedTargetDate()) << "a first dismissal picks nothing";
    EXPECT_TRUE(s->daysLine().isEmpty());
    s->datePickerClosedOn(2027, 1, 11);
    EXPECT_EQ(s->daysLine(), "0 days to Jan 11, 2027") << "tomorrow's midnight is under a day away";
    // A dismissal after a choice must keep Jan 11; clearing it would make the next save fail the
    // date check.
    s->datePickerClosedOn(0, 0, 0);
    EXPECT_EQ(s->selectedTargetDate(), QDateTime(QDate(2027, 1, 11), QTime(0, 0)));
}

}  // namespace
