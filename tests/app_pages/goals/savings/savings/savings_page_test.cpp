/*
 * Opens the savings list on goals and deposits written straight to the test backend, and checks
 * the cards, routes and stored rows that follow. Most tests go through a helper that waits for the
 * list's content stage, since the goals are read asynchronously. Actions are called on the page's
 * state object, and their effects are read from that state, the router, the presenter's current
 * dialog or the database. Goals must be written before the page opens, or be followed by a return
 * to it, because the cards come from what the page last read.
 */
#include <gtest/gtest.h>

#include <QUrlQuery>

#include "app_pages/goals/savings/savings/savings_widget_state.h"
#include "savings_fixture.h"

// The savings goal list against dovra-backend: the tabs and what hides on them, the
// pages a card and the add button open, and the bulk delete of selected goals.
namespace {

const QString kListUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/savings/savings/SavingsWidget.qml");

class SavingsListTest : public SavingsPageTest {
protected:
    // A function that returns a value cannot use ASSERT, so a failed load or wait is only recorded
    // here and null may come back. Callers have to assert the pointer before using it.
    SavingsWidgetState* open() {
        auto* s = openPage<SavingsWidgetState>(kListUrl);
        EXPECT_TRUE(s && waitUntil([&] { return s->stage() == SavingsWidgetState::Stage::Content; }));
        return s;
    }
    static QStringList titles(const QVariantList& cards) {
        QStringList list;
        for (const QVariant& c : cards) list << c.toMap().value("title").toString();
        return list;
    }
    // Both tabs empty with the empty view, and no deposits asked for.
    void expectNothingListed(SavingsWidgetState* s) {
        // The query count matters as much as the empty lists: with no goal to show, the page must
        // not ask the backend for deposits at all.
        EXPECT_TRUE(s->oneOffCards().isEmpty());
        EXPECT_TRUE(s->recurringCards().isEmpty());
        EXPECT_EQ(s->depositQueries(), 0);
        EXPECT_TRUE(page->findShown("savingsEmpty_0"));
    }
    // Gives an empty map when the goal has no card, so a missing card fails the caller's
    // comparison and does not crash the test.
    static QVariantMap cardOf(const QVariantList& cards, qint64 id) {
        for (const QVariant& c : cards) {
            if (c.toMap().value("goalId").toLongLong() == id) return c.toMap();
        }
        return {};
    }
};

TEST_F(SavingsListTest, WithoutGoalsBothTabsAreEmptyAndNoDepositsAreAskedFor) {
    SavingsWidgetState* s = open();
    ASSERT_TRUE(s);
    expectNothingListed(s);
    EXPECT_TRUE(page->findShown("savingsAddButton")) << "the add button shows once the goals were read";
    screenshotsInTwoLanguages("list_empty", [] {});
}

TEST_F(SavingsListTest, AChallengesPotAloneListsNothingAndAsksForNoDeposits) {
    // A challenge goal belongs to neither tab. It has a deposit, so a page that did ask for
    // deposits would find one, but the query count has to stay at 0.
    const QJsonObject pot = newGoal("Team challenge", "challenge", 500);
    deposit(pot.value("id").toInteger(), 50, "2025-03-11T09:00:00");
    SavingsWidgetState* s = open();
    ASSERT_TRUE(s);
    expectNothingListed(s);
}

TEST_F(SavingsListTest, TheTabsHoldTheirTypesAndHideCompletedEmptiesOnlyTheOneOffTab) {
    // A target of 50 met by one deposit of 50, which makes this the completed goal that the switch
    // must hide later.
    const QJsonObject done = newGoal("Phone", "one-off", 50);
    const QJsonObject recurring = newGoal("Coffee", "recurring", 20, "weekly");
    newGoal("Team challenge", "challenge", 500);
    deposit(done.value("id").toInteger(), 50, "2025-03-01T09:00:00");
    deposit(recurring.value("id").toInteger(), 25, "2025-03-11T09:00:00");
    deposit(recurring.value("id").toInteger(), 100, "2025-03-09T09:00:00");  // last week

    SavingsWidgetState* s = open();
    ASSERT_TRUE(s);
    // Two listed goals with three deposits between them still cost a single request.
    EXPECT_EQ(s->depositQueries(), 1) << "one query for the deposits of every goal";
    EXPECT_EQ(titles(s->oneOffCards()), QStringList{"Phone"});
    EXPECT_EQ(titles(s->recurringCards()), QStringList{"Coffee"});
    const QVariantMap weekly = cardOf(s->recurringCards(), recurring.value("id").toInteger());
    // Only the current week counts. It begins on Monday, March 10, so the 25 of March 11 is in and
    // the 100 of Sunday, March 9 is out, which gives $25 of $20.
    EXPECT_EQ(weekly.value("amountLine").toString(), "Saved $25 / $20 ");
    EXPECT_TRUE(weekly.value("achieved").toBool());
    screenshotsInTwoLanguages("list_one_off", [&] { s->setTabIndex(0); });
    screenshotsInTwoLanguages("list_recurring", [&] { s->setTabIndex(1); });

    // The switch is also kept in the app state, so the test checks it there besides its effect on
    // the cards. Coffee has reached its weekly target too, which makes it a real test that the
    // recurring tab ignores the switch.
    s->setHideCompleted(true);
    EXPECT_TRUE(FFAppState::instance().savingsHideCompleted());
    EXPECT_TRUE(s->oneOffCards().isEmpty());
    EXPECT_EQ(titles(s->recurringCards()), QStringList{"Coffee"}) << "the switch leaves the recurring tab alone";
}

TEST_F(SavingsListTest, CardsAndTheAddButtonOpenTheirPages) {
    const QJsonObject trip = newGoal("Trip", "one-off", 100);
    const QJsonObject coffee = newGoal("Coffee", "recurring", 20, "weekly");
    SavingsWidgetState* s = open();
    ASSERT_TRUE(s);
    // Each page opened below is popped again, so the same depth at the end shows that no action
    // pushed more than one route.
    const int depth = int(router->stack().size());

    s->tapCard(coffee.value("id").toInteger());
    ASSERT_EQ(router->top()->routeName(), "SavingsDetailRecurring");
    // Tapping a recurring card also sets the shared period start that goes with the detail page:
    // midnight on the Monday of this week.
    EXPECT_EQ(FFAppState::instance().savingsPeriodStart(), QDateTime(QDate(2025, 3, 10), QTime(0, 0)))
        << "the week that holds today";
    router->pop();
    s->tapCard(trip.value("id").toInteger());
    ASSERT_EQ(router->top()->routeName(), "SavingsDetailOneOff");
    router->pop();
    s->editCard(trip.value("id").toInteger());
    ASSERT_EQ(router->top()->routeName(), "EditSavingsGoal");
    router->pop();

    for (int tab : {0, 1}) {
        s->setTabIndex(tab);
        s->addGoal();
        ASSERT_EQ(router->top()->routeName(), "CreateSavingsGoal");
        // The create page learns the type from its route's query, so the open tab decides which
        // type it starts with.
        EXPECT_EQ(QUrlQuery(QUrl(router->top()->location()).query()).queryItemValue("initialType"),
                  tab == 1 ? "recurring" : "one-off");
        router->pop();
    }
    EXPECT_EQ(int(router->stack().size()), depth);
}

// A goal added from the list shows on its own tab when the list is back: a recurring
// goal made from the one-off tab (the type switched on the create page) is not left
// behind the one-off tab.
TEST_F(SavingsListTest, AGoalJustAddedShowsOnTheTabOfItsType) {
    newGoal("Trip", "one-off", 100);
    SavingsWidgetState* s = open();
    ASSERT_TRUE(s);
    for (const char* type : {"recurring", "one-off"}) {
        SCOPED_TRACE(type);
        // The list is put on the opposite tab first: for a recurring goal it starts on tab 0 and
        // must end on tab 1. Starting on the right tab would prove nothing.
        s->setTabIndex(QByteArray(type) == "recurring" ? 0 : 1);
        s->addGoal();
        ASSERT_EQ(router->top()->routeName(), "CreateSavingsGoal");
        // The goal is written directly to the backend in place of filling in the create page.
        // Popping the route is then what makes the list read again and find it.
        const QJsonObject added = newGoal(QStringLiteral("Added ") + type, type, 30, "monthly");
        router->pop();
        const int tab = QByteArray(type) == "recurring" ? 1 : 0;
        ASSERT_TRUE(waitUntil([&] { return titles(tab ? s->recurringCards() : s->oneOffCards()).contains(
                                                QStringLiteral("Added ") + type); }, 5000));
        EXPECT_EQ(s->tabIndex(), tab);
        // The state's index and the tab bar's own index are checked separately, since one could
        // change without the other.
        EXPECT_EQ(page->find("savingsTabs")->property("currentIndex").toInt(), tab);
        (void)added;
        if (tab == 1) screenshotsInTwoLanguages("list_after_recurring_added", [] {});
    }
}

TEST_F(SavingsListTest, SelectedGoalsAreDeletedWithTheirDepositsAndWalletLegs) {
    const QJsonObject trip = newGoal("Trip", "one-off", 100);
    const QJsonObject coffee = newGoal("Coffee", "recurring", 20, "weekly");
    const QJsonObject kept = newGoal("Car", "one-off", 900);
    deposit(trip.value("id").toInteger(), 40, "2025-03-01T09:00:00", true);
    deposit(coffee.value("id").toInteger(), 5, "2025-03-11T09:00:00", true);
    deposit(kept.value("id").toInteger(), 10, "2025-03-11T09:00:00");
    SavingsWidgetState* s = open();
    ASSERT_TRUE(s);

    // The first long press starts selection mode with this goal in it and gives one haptic tap.
    s->_onLongPress(trip.value("id").toInteger());
    EXPECT_EQ(HapticFeedback::instance().count(HapticFeedback::Impact::Medium), 1);
    s->_onLongPress(kept.value("id").toInteger());  // a long press in selection mode does nothing
    EXPECT_EQ(s->selectedIds(), QList<qint64>{trip.value("id").toInteger()});
    // With one goal selected the title and message are in the singular; two selected goals give
    // the plural title further down.
    s->_showDeleteDialog();
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }));
    EXPECT_EQ(AppPresenter::instance().currentDialog()->title(), "Delete savings goal?");
    EXPECT_EQ(AppPresenter::instance().currentDialog()->message(),
              "This will permanently delete 1 savings goal. This action cannot be undone.");
    // Declining must leave the selection as it was, which the count of 2 after one more tap
    // confirms.
    AppPresenter::instance().currentDialog()->answer(false);
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() == nullptr; }));

    // Selected across both tabs.
    s->setTabIndex(1);
    // In selection mode a tap adds the card to the selection and does not open its page. Changing
    // the tab keeps what was selected on the other one.
    s->tapCard(coffee.value("id").toInteger());
    EXPECT_EQ(s->selectionText(), "2 selected");
    EXPECT_TRUE(cardOf(s->recurringCards(), coffee.value("id").toInteger()).value("selected").toBool());
    screenshotsInTwoLanguages("list_selection", [] {});

    // A failed delete keeps the selection for another try.
    injectFault({{"path", "/rest/v1/savings"}, {"method", "DELETE"}, {"status", 500}, {"times", 1}});
    // The toast's id is remembered before the delete, so a change of id shows that a new toast
    // came up, whatever its text.
    const int toasts = AppPresenter::instance().toastId();
    s->_showDeleteDialog();
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }));
    EXPECT_EQ(AppPresenter::instance().currentDialog()->title(), "Delete savings goals?");
    AppPresenter::instance().currentDialog()->answer(true);
    ASSERT_TRUE(waitUntil([&] { return AppPresenter::instance().toastId() != toasts; }));
    EXPECT_EQ(s->selectedIds().size(), 2);
    // All three goals are still stored after the refused request, so the next try starts from the
    // same selection and the same goals.
    EXPECT_EQ(backendCount("savings?select=id"), 3);

    s->_showDeleteDialog();
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }));
    AppPresenter::instance().currentDialog()->answer(true);
    // The end of selection mode and the shorter list are awaited together, so the checks below run
    // on the list as it is after the delete.
    ASSERT_TRUE(waitUntil([&] { return !s->selectionMode() && s->oneOffCards().size() == 1; }));
    EXPECT_TRUE(s->recurringCards().isEmpty());
    EXPECT_EQ(backendCount("savings?select=id"), 1);
    EXPECT_EQ(backendCount("input?select=id"), 1) << "only the kept goal's deposit remains";
    // Counts deposits and wallet legs in one query on the local database; a leg left behind by a
    // deleted goal would raise the number above 1.
    EXPECT_EQ(localCount("savings_id IS NOT NULL OR linking_savings_id IS NOT NULL"), 1) << "also locally";
}

TEST_F(SavingsListTest, UnreadableGoalsShowTheOfflineMessage) {
    newGoal("Trip", "one-off", 100);
    injectFault({{"path", "/rest/v1/savings_with_total"}, {"status", 500}});
    // The page is opened directly because the fixture's helper waits for the content stage, which
    // this test must never reach.
    auto* s = openPage<SavingsWidgetState>(kListUrl);
    ASSERT_TRUE(s);
    ASSERT_TRUE(waitUntil([&] { return s->stage() == SavingsWidgetState::Stage::Offline; }));
    EXPECT_TRUE(page->findShown("savingsOffline"));
    screenshotsInTwoLanguages("list_offline", [] {});
}

}  // namespace
