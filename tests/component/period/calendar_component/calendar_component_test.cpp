#include <QJsonDocument>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include "component/period/calendar_component/calendar_component_widget_state.h"
#include "component/period/calendar_component/calendar_month_cells.h"
#include "l10n/transactions_strings.h"
#include "pinned_day_fixture.h"

// The spending calendar's page against dovra-backend on Wednesday 12 March 2025: the
// month's nets per day (each entry against its own wallet, so a transfer between two
// shown wallets nets 0), today's entries without a tap, the taps on days and months,
// an entry's page, and the offline message when the month cannot be read.
namespace {

const QString kPageUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/analytics/calendar/CalendarWidget.qml");

class CalendarPageTest : public PinnedDayPageTest {
protected:
    void SetUp() override {
        PinnedDayPageTest::SetUp();
        if (IsSkipped()) return;
        selectMonth(2025, 3, {wallet});
        FFAppState::instance().setCalendarSelectedMonth(QDateTime(QDate(2025, 3, 12), QTime(9, 0)));
    }
    CalendarComponentWidgetState* open() {
        router->pushNamed(QStringLiteral("Calendar"));
        page = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(page->load(kPageUrl)) << page->errors().toStdString();
        if (!page->root()) return nullptr;
        auto* s = page->root()->property("calendarState").value<CalendarComponentWidgetState*>();
        if (s) waitUntil([&] { return s->stage() != CalendarComponentWidgetState::Stage::Loading; });
        page->settle();
        return s;
    }
    // The calendar over the local database's rows, else the backend's, once its look-up
    // lists are read.
    CalendarComponentWidgetState* openOnRoad(bool local) {
        if (!local) readTransactionsFromBackend();
        CalendarComponentWidgetState* s = open();
        if (s) EXPECT_TRUE(waitUntil([&] { return s->lookupsReady(); }));
        return s;
    }
    // The cell of a day of the month shown (March 2025's grid starts on 24 February).
    static int indexOf(const QDate& day) { return int(QDate(2025, 2, 24).daysTo(day)); }
    static int indexOf(int marchDay) { return indexOf(QDate(2025, 3, marchDay)); }
    static QVariantMap cellOf(CalendarComponentWidgetState* s, const QDate& day) {
        return s->cells().value(indexOf(day)).toMap();
    }
    static QVariantMap cellOf(CalendarComponentWidgetState* s, int marchDay) { return cellOf(s, QDate(2025, 3, marchDay)); }
    void screenshots(const QString& name) {
        screenshotsInTwoLanguages(QStringLiteral("calendar"), name, [] {}, QStringLiteral("fr"));
    }
};

TEST_F(CalendarPageTest, TheMonthShowsEachDaysNetAndTodaysEntriesWithoutATap) {
    const qint64 trip = newWallet("Trip", "USD", "$");
    FFAppState::instance().setMultipleWalletMode(true);
    selectMonth(2025, 3, {wallet, trip});
    addEntry("Lunch", 12, "2025-03-12", food);
    addEntry("Salary", 100, "2025-03-12", salary, 0, "Income");
    addEntry("Coffee", 5, "2025-03-05", food);
    addEntry("Rent", 900, "2025-04-01", food);
    addTransfer(wallet, trip, 50, "2025-03-20");

    CalendarComponentWidgetState* s = open();
    ASSERT_TRUE(s);
    ASSERT_EQ(s->stage(), CalendarComponentWidgetState::Stage::Content);
    EXPECT_EQ(s->monthName(), "March");
    EXPECT_EQ(cellOf(s, 12).value("amountText"), "+88");
    EXPECT_FALSE(cellOf(s, 12).value("negative").toBool());
    EXPECT_TRUE(cellOf(s, 12).value("today").toBool());
    EXPECT_EQ(cellOf(s, 5).value("amountText"), "-5");
    EXPECT_TRUE(cellOf(s, 5).value("negative").toBool());
    EXPECT_EQ(cellOf(s, 20).value("amountText"), "") << "a move between two shown wallets nets 0";
    EXPECT_EQ(cellOf(s, QDate(2025, 4, 1)).value("amountText"), "") << "April's rent is not read";
    ASSERT_TRUE(s->hasDaySection());
    EXPECT_EQ(s->dayEntries()->count(), 2);
    const QModelIndex first = s->dayEntries()->index(0);
    EXPECT_EQ(first.data(TransactionListModel::HeaderDateRole).toString(), "Wed, Mar 12, 2025");
    screenshots("month_nets");

    // A grey day changes nothing; a day of the month is chosen.
    s->tapCell(0);
    EXPECT_EQ(s->selectedDay(), QDate(2025, 3, 12));
    s->tapCell(indexOf(20));
    EXPECT_EQ(s->dayEntries()->count(), 2) << "both legs";
    screenshots("transfer_day");
    s->tapCell(indexOf(5));
    EXPECT_EQ(s->dayEntries()->count(), 1);

    // Another month keeps the chosen day but has no section for it.
    page->click("calendarNextMonth");
    ASSERT_TRUE(waitUntil([&] { return s->monthName() == "April" && !s->monthEntries().isEmpty(); }));
    EXPECT_EQ(s->selectedDay(), QDate(2025, 3, 5));
    EXPECT_FALSE(s->hasDaySection());
    page->click("calendarThisMonth");
    ASSERT_TRUE(waitUntil([&] { return s->monthName() == "March" && s->hasDaySection(); }));
}

TEST_F(CalendarPageTest, AnEntryOpensItsPage) {
    addEntry("Lunch", 12, "2025-03-12", food);
    CalendarComponentWidgetState* s = open();
    ASSERT_TRUE(s);
    ASSERT_TRUE(waitUntil([&] { return s->lookupsReady(); }));
    s->tapEntry(0);
    EXPECT_EQ(router->top()->routeName(), "EditTransaction");
}

// The goals and debts legs point at are looked up in lists read when the calendar
// opens. One made later is read by its id and opens its page with it, the goal's own
// type choosing the one-off page (local rows name no type); one deleted meanwhile
// opens nothing and says so. Both roads of the month's read: local, then the backend.
TEST_F(CalendarPageTest, ALegOfAGoalMadeLaterOpensItsPageAndOneOfADeletedDebtIsTold) {
    for (const bool local : {true, false}) {
        SCOPED_TRACE(local ? "local" : "backend");
        CalendarComponentWidgetState* s = openOnRoad(local);
        ASSERT_TRUE(s && s->lookupsReady());
        const qint64 goal = http->insert("savings", {{"title", "Bike"}, {"type", "one-off"}, {"achieve_amount", 300.0},
                                                     {"achieve_date", "2025-09-30T00:00:00"}, {"user_id", userId}},
                                         user()).value("id").toInteger();
        const qint64 debt = http->insert("debt", {{"title", "Car"}, {"achieve_amount", 900.0}, {"user_id", userId}}, user())
                                .value("id").toInteger();
        addLeg("Savings", "linking_savings_id", goal, "2025-03-12");
        addLeg("Debt", "linking_debt_id", debt, "2025-03-12");
        runTask(s->reload());
        const TransactionListRows& day = s->dayEntries()->entries();
        ASSERT_EQ(day.size(), 2);
        const int goalLeg = day.at(0).type == u"Savings" ? 0 : 1;

        s->tapEntry(goalLeg);
        ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == u"SavingsDetailOneOff"; }, 5000));
        EXPECT_EQ(topParam("savings").value("id").toInteger(), goal);
        EXPECT_EQ(topParam("savings").value("title").toString(), "Bike");
        router->pop();

        ASSERT_EQ(http->remove("/rest/v1/debt?id=eq." + QString::number(debt), user().token).status / 100, 2);
        const int toastsBefore = AppPresenter::instance().toastId();
        s->tapEntry(1 - goalLeg);
        ASSERT_TRUE(waitUntil([&] { return AppPresenter::instance().toastId() != toastsBefore; }, 5000));
        EXPECT_EQ(AppPresenter::instance().toastMessage(), TransactionStrings::rowRecordGone());
        page->settle(200);
        EXPECT_EQ(router->top()->routeName(), "Calendar") << "nothing opened";
        router->pop();
        // The goal goes too, with its leg, before the other road's round.
        ASSERT_EQ(http->remove("/rest/v1/savings?id=eq." + QString::number(goal), user().token).status / 100, 2);
    }
}

// Legs into a goal, a debt and a challenge name them (rows of the local database carry
// no such titles; a challenge's savings row has none anywhere), and the goal's leg
// opens its one-off page with it. Both roads of the month's read: local, then the backend.
TEST_F(CalendarPageTest, LegsNameTheirGoalDebtAndChallengeAndTheGoalsOpensItsPageOnBothRoads) {
    const LinkedRecords records = legsIntoLinkedRecords("2025-03-12");
    for (const bool local : {true, false}) {
        SCOPED_TRACE(local ? "local" : "backend");
        CalendarComponentWidgetState* s = openOnRoad(local);
        ASSERT_TRUE(s && s->lookupsReady());
        TransactionListModel* day = s->dayEntries();
        QHash<QString, QString> titles;
        int goalLeg = -1, challengeLeg = -1;
        for (int i = 0; i < day->count(); ++i) {
            const QString type = day->entries().at(i).type;
            titles.insert(type, day->index(i).data(TransactionListModel::TitleRole).toString());
            if (type == u"Savings") goalLeg = i;
            if (type == u"Challenge") challengeLeg = i;
        }
        EXPECT_EQ(titles, (QHash<QString, QString>{{"Savings", "Bike"}, {"Debt", "Car"}, {"Challenge", "No takeaway"}}));
        if (local) screenshots("linked_titles");

        s->tapEntry(goalLeg);
        ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == u"SavingsDetailOneOff"; }, 5000));
        EXPECT_EQ(topParam("savings").value("id").toInteger(), records.goal);
        router->pop();
        s->tapEntry(challengeLeg);
        ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == u"ChallengeDetail"; }, 5000));
        EXPECT_EQ(topParam("challenge").value("savings_id").toInteger(), records.challengeSavings);
        router->pop();
        router->pop();
    }
}

TEST_F(CalendarPageTest, AMonthThatCannotBeReadShowsTheOfflineMessageUntilTheNextRead) {
    setLocalFirst(QStringLiteral("wallet,category,subcategory,profile"));
    addEntry("Lunch", 12, "2025-03-12", food);
    injectFault({{"path", "/rest/v1/input_view"}, {"method", "GET"}, {"status", 503}, {"times", 1}});
    CalendarComponentWidgetState* s = open();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->stage(), CalendarComponentWidgetState::Stage::Offline);
    EXPECT_TRUE(page->findShown("calendarOffline"));
    screenshots("offline");
    s->requery();
    ASSERT_TRUE(waitUntil([&] { return s->stage() == CalendarComponentWidgetState::Stage::Content; }));
    EXPECT_TRUE(s->hasDaySection()) << "read from the backend";
}

}  // namespace
