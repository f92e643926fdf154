/*
 * Opens the edit page on a challenge's row, changes it through the state object and compares the
 * stored challenge. What a save may write depends on the number of members, which is counted on
 * opening and again during the save, and the backend itself refuses a new goal for a challenge
 * that has become shared. A second user joins at different moments to reach each of these checks:
 * before opening, between opening and saving, and while the goal is being written. If the page
 * turns out to be shared during a save, the title is still stored, runSave returns false and no
 * toast appears.
 */
#include <gtest/gtest.h>

#include "app_pages/goals/challenges/edit_challenge/edit_challenge_widget_state.h"
#include "challenge_fixture.h"

// The edit challenge page against dovra-backend: a challenge of one member changes
// every field, a shared one only its title (also when a member joined after the list
// was read).
namespace {

const QString kEditUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/challenges/edit_challenge/EditChallengeWidget.qml");

class EditChallengeTest : public ChallengePageTest {
protected:
    EditChallengeWidgetState* open(const QVariantMap& row) {
        router->pushNamed(QStringLiteral("Challenge"));
        router->pushNamed(QStringLiteral("EditChallenge"));
        auto* s = openPage<EditChallengeWidgetState>(kEditUrl, {{"challenge", row}});
        page->settle();
        // Runs a count to its end, so that titleOnly is settled before a test reads it; the row
        // passed in may be older than the latest membership.
        if (s) runTask(s->countMembers());
        return s;
    }
};

TEST_F(EditChallengeTest, AChallengeOfOneMemberChangesEveryField) {
    const QString trip = ownChallenge("Trip", 1000, QDate(2027, 3, 5));
    EditChallengeWidgetState* s = open(rowOf(trip));
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->titleOnly());
    // One amount in two forms: the field gets 1000, while the app state holds 1000.0.
    EXPECT_EQ(s->amountFieldValue(), "1000");
    EXPECT_EQ(FFAppState::instance().amountText(), "1000.0");
    EXPECT_EQ(s->currencyCode(), "EUR");
    // Midnight of Mar 5 is 54 calendar days after Jan 10, but fewer than 54 full days away, hence
    // 53.
    EXPECT_EQ(s->daysLine(), "53 days to Mar 5, 2027");
    EXPECT_TRUE(page->findShown("amountField"));
    EXPECT_TRUE(page->findShown("deleteButton"));
    EXPECT_FALSE(page->findShown("titleOnlyNote"));
    screenshotsInTwoLanguages("edit_one_member", [] {});

    // The stored date counts as already picked here, so a dismissal has to keep Mar 5 and not
    // leave the page without a date.
    s->datePickerClosedOn(0, 0, 0);
    EXPECT_EQ(s->selectedTargetDate(), QDateTime(QDate(2027, 3, 5), QTime(0, 0))) << "a dismissal changes nothing";
    s->setTitleText("Trip 2027");
    s->amountEdited("1,500");
    s->datePickerClosedOn(2027, 4, 1);
    FFAppState::instance().updateTempSelectedCurrencyStruct([](CurrencyDataStruct& c) {
        c.code = "KRW";
        c.symbol = "₩";
    });
    ASSERT_TRUE(runTask(s->runSave()));
    const QJsonObject row = challengeRow(trip);
    EXPECT_EQ(row.value("title").toString(), "Trip 2027");
    EXPECT_EQ(row.value("achieve_amount").toDouble(), 1500);
    // The picked day is stored as its midnight, with no zone mark.
    EXPECT_EQ(row.value("achieve_date").toString(), "2027-04-01T00:00:00.000");
    EXPECT_EQ(row.value("currency_code").toString(), "KRW");
    EXPECT_EQ(row.value("currency_symbol").toString(), "₩");
    EXPECT_EQ(router->top()->routeName(), "Challenge");

    // The amount check holds here too.
    s = open(rowOf(trip));
    // The successful save closed the page, so this is a second opening on a freshly read row,
    // where a zero amount is refused just as it is on creating.
    s->amountEdited("0");
    EXPECT_FALSE(runTask(s->runSave()));
    EXPECT_EQ(s->amountError(), "Enter an amount.");
}

TEST_F(EditChallengeTest, ASharedChallengeShowsAndWritesOnlyItsTitle) {
    const QString trip = ownChallenge("Trip", 1000, QDate(2027, 3, 5));
    const TestUser bob = member("Bob", trip);

    EditChallengeWidgetState* s = open(rowOf(trip));
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->titleOnly());
    EXPECT_TRUE(page->findShown("titleField"));
    EXPECT_TRUE(page->findShown("titleOnlyNote"));
    for (const char* hidden : {"amountField", "targetDateField", "currencyText", "deleteButton"})
        EXPECT_FALSE(page->findShown(hidden)) << hidden;
    screenshotsInTwoLanguages("edit_two_members", [] {});

    s->setTitleText("Trip together");
    // The amount field is hidden, so 99 is put straight into the app state. A save that still took
    // the amount from there would turn the goal of 1000 into 99.
    FFAppState::instance().setAmountText("99");
    ASSERT_TRUE(runTask(s->runSave()));
    const QJsonObject row = challengeRow(trip);
    EXPECT_EQ(row.value("title").toString(), "Trip together");
    EXPECT_EQ(row.value("achieve_amount").toDouble(), 1000) << "the goal stays";

    // Bob leaving takes only his rows.
    ASSERT_EQ(http->remove("/rest/v1/challenge_members?user_id=eq." + bob.id + "&challenge_id=eq." + trip, bob.token).status,
              200);
    // The request named the membership alone, yet Bob's savings row must be gone too, so the
    // backend clears it together with the membership. The owner keeps one row of each kind.
    EXPECT_EQ(backendCount("challenge_members?challenge_id=eq." + trip), 1);
    EXPECT_EQ(http->get("/rest/v1/savings?type=eq.challenge&user_id=eq." + bob.id, bob.token).array().size(), 0);
    EXPECT_EQ(backendCount("savings?type=eq.challenge&user_id=eq." + userId), 1);
}

TEST_F(EditChallengeTest, AMemberWhoJoinedAfterTheListWasReadLocksThePage) {
    const QString trip = ownChallenge("Trip", 1000, QDate(2027, 3, 5));
    const QVariantMap listRow = rowOf(trip);  // one member when the list read it

    member("Bob", trip);
    EditChallengeWidgetState* s = open(listRow);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->titleOnly()) << "counted again on opening";

    // Counted again before the goal is written.
    const TestUser christopher = member("Christopher");
    const QString solo = ownChallenge("Solo", 200);
    s = open(rowOf(solo));
    ASSERT_FALSE(s->titleOnly());
    // The open page still has titleOnly as false after this join, so the save has to find the new
    // member by its own count.
    join(christopher, solo);
    const int toasts = AppPresenter::instance().toastId();
    s->setTitleText("Solo no more");
    s->amountEdited("300");
    // False means here that the page stays open, not that nothing was written: the title is stored
    // while the goal remains 200.
    EXPECT_FALSE(runTask(s->runSave())) << "the page stays to show why";
    EXPECT_TRUE(s->titleOnly());
    EXPECT_EQ(AppPresenter::instance().toastId(), toasts) << "nothing failed";
    const QJsonObject row = challengeRow(solo);
    EXPECT_EQ(row.value("title").toString(), "Solo no more");
    EXPECT_EQ(row.value("achieve_amount").toDouble(), 200);
    EXPECT_EQ(router->top()->routeName(), "EditChallenge");
}

// A member who joins after the save's count, while the goal is on its way: the
// backend refuses the goal, and the page locks as for any late joiner instead of
// telling of a failed save.
TEST_F(EditChallengeTest, AMemberJoiningWhileTheGoalIsWrittenLocksThePageWithoutAFailure) {
    // Created without a challenge, so that the join can come later, in the middle of the save.
    const TestUser christopher = member("Christopher");
    const QString solo = ownChallenge("Solo", 200);
    EditChallengeWidgetState* s = open(rowOf(solo));
    ASSERT_TRUE(s);
    ASSERT_FALSE(s->titleOnly());
    // The second write to the challenge (the goal) waits at the backend.
    injectFault({{"path", "/rest/v1/challenge"}, {"method", "PATCH"}, {"skip", 1}, {"times", 1}, {"delay_ms", 3000}});
    // The skipped first PATCH is the title's and passes at once; the 3000 ms delay on the second
    // leaves room for the join.
    const int toasts = AppPresenter::instance().toastId();
    s->setTitleText("Solo no more");
    s->amountEdited("300");
    // A QCoro task starts running when it is called, so the save is under way while the test goes
    // on. The task is held here and later moved into runTask, since it cannot be copied.
    QCoro::Task<bool> save = s->runSave();
    // The wait has to end between two events. If it were too short, the join could come before the
    // save's count, which is the case tested above; if it were longer than the 3000 ms delay, the
    // goal could be written before anyone joined.
    page->settle(1000);
    join(christopher, solo);
    EXPECT_FALSE(runTask(std::move(save), 20000)) << "the page stays to show why";
    EXPECT_TRUE(s->titleOnly());
    EXPECT_EQ(AppPresenter::instance().toastId(), toasts) << "nothing failed";
    // The title went through before the join and stays changed, while the refused goal keeps its
    // 200 and not the typed 300.
    const QJsonObject row = challengeRow(solo);
    EXPECT_EQ(row.value("title").toString(), "Solo no more");
    EXPECT_EQ(row.value("achieve_amount").toDouble(), 200) << "the goal they joined for";
    EXPECT_EQ(router->top()->routeName(), "EditChallenge");
}

}  // namespace
