/*
 * Exercises the transactions tab as a whole: the list and its totals, search, period changes,
 * selection and deletion, taps that open pages, and wallets in several currencies. A test first
 * writes entries through the fixture, then opens the page and waits until the rows are delivered.
 * After that it drives the page state directly or clicks in the QML. Selected wallets, period,
 * main currency and messages live in shared singletons, so the order matters: entries and
 * selection come before open(), and currency services are replaced before they are used.
 */
#include <QDir>
#include <QQuickItem>
#include <QSet>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "app_pages/transactions/transaction/transaction_widget_state.h"
#include "component/period/period_picker/month_picker_dialog_state.h"
#include "component/period/select_date_range/select_date_range_widget_state.h"
#include "component/period/week_selection_dropdown/week_selection_dropdown_widget_state.h"
#include "component/period/year_selection_dropdown/year_selection_dropdown_widget_state.h"
#include "kivo/presenter/app_presenter.h"
#include "l10n/transactions_strings.h"
#include "platform/preferences/preferences_store.h"
#include "component/wallet/wallet_selection/wallet_selection_widget_state.h"
#include "services/currency/exchange_rate_service.h"
#include "services/currency/main_currency_service.h"
#include "list_page_fixture.h"
#include "rate_table.h"

namespace {

const QString kTabUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/transaction/TransactionWidget.qml");

class TransactionTabTest : public ListPageTest {
protected:
    TransactionWidgetState* open() {
        auto* state = openPage<TransactionWidgetState>(kTabUrl);
        EXPECT_TRUE(state);
        return state;
    }
    // Checks hasList() too, so that a count of 0 means a delivered empty list and not one that is
    // still loading.
    static bool listed(TransactionWidgetState* s, int count) {
        return s->hasList() && s->filteredEntries().size() == count;
    }
    static QStringList items(TransactionWidgetState* s) {
        QStringList out;
        for (const auto& e : s->filteredEntries()) out << e.item;
        return out;
    }
    static void setMainCurrency(const QString& code, const QString& symbol) {
        CurrencyDataStruct main;
        main.code = code;
        main.symbol = symbol;
        // Runs the change to its end, so callers can read converted totals right after it.
        runTask(MainCurrencyService::instance().setMain(main));
    }
    // A lunch of 12 dollars on 5 May and a museum visit of 10 euros on 6 May in a euro
    // wallet, both wallets shown together; gives the euro wallet.
    qint64 lunchAndMuseumInTwoCurrencies() {
        const qint64 euro = newWallet("Euro", "EUR", "€");
        addEntry("Lunch", 12, "2025-05-05", food);
        addEntry("Museum", 10, "2025-05-06", newCategory(euro, "Fun", "Expense"), euro);
        // Two wallets are selected in the next line, so the mode that allows several is switched
        // on first.
        FFAppState::instance().setMultipleWalletMode(true);
        selectMonth(2025, 5, {wallet, euro});
        return euro;
    }
    static int rowOf(TransactionWidgetState* s, const QString& item) {
        for (int i = 0; i < s->filteredEntries().size(); ++i)
            if (s->filteredEntries()[i].item == item) return i;
        // Gives -1 when no such row is listed; callers wait for the rows before they use the
        // index.
        return -1;
    }
};

}  // namespace

TEST_F(TransactionTabTest, MonthOfDemoDataGroupedByDayWithTotals) {
    // A month of entries, two on most days, and one outside the month.
    for (int day = 1; day <= 31; day += 2) {
        const QString date = QDate(2025, 5, day).toString(Qt::ISODate);
        addEntry(QStringLiteral("Lunch %1").arg(day), 12 + day, date, food);
        // Of the odd days, 3, 9, 15, 21 and 27 are divisible by 3, which makes five coffees, 22.5
        // in all.
        if (day % 3 == 0) addEntry(QStringLiteral("Coffee %1").arg(day), 4.5, date, food);
    }
    addEntry("Salary", 2500, "2025-05-03", salary, 0, "Income");
    addEntry("April rent", 900, "2025-04-30", food);
    // Only the leg that leaves the wallet can be listed here, since the Trip wallet is not
    // selected.
    const auto [out, in] = addTransfer(wallet, newWallet("Trip", "USD", "$"), 50, "2025-05-20");
    Q_UNUSED(in);

    TransactionWidgetState* s = open();
    ASSERT_TRUE(waitUntil([&] { return s->hasList() && !s->filteredEntries().isEmpty(); }));
    EXPECT_FALSE(items(s).contains("April rent"));
    EXPECT_EQ(s->filteredEntries().first().day, QDate(2025, 5, 31)) << "newest first";

    // Expense 16 lunches (12+1 .. 12+31) and 5 coffees; the transfer leaves the wallet.
    double lunches = 0;
    for (int day = 1; day <= 31; day += 2) lunches += 12 + day;
    ASSERT_EQ(lunches, 448);
    // 448 for lunches and 22.5 for coffees make 470.5. The transfer of 50 is left out of the
    // expenses.
    EXPECT_EQ(s->expenseText(), "$470.5");
    EXPECT_EQ(s->incomeText(), "$2,500");
    // The net does count the transfer: 2500 - 470.5 - 50 = 1979.5.
    EXPECT_EQ(s->netText(), "$1,979.5");

    // One header per day; the 3 May header nets its salary, lunch and coffee.
    TransactionListModel* model = s->listModel();
    int headers = 0;
    for (int i = 0; i < model->rowCount(); ++i) {
        const QModelIndex index = model->index(i);
        // A header is no row of its own but a flag on the first row of its day. Model rows and
        // filteredEntries() therefore share the same index.
        if (!model->data(index, TransactionListModel::ShowHeaderRole).toBool()) continue;
        ++headers;
        if (s->filteredEntries()[i].day == QDate(2025, 5, 3)) {
            // 2500 - 15 for the lunch - 4.5 for the coffee = 2480.5.
            EXPECT_EQ(model->data(index, TransactionListModel::HeaderTotalRole).toString(), "$2,480.5");
        }
    }
    EXPECT_EQ(headers, 17) << "16 odd days and the transfer's day";
    EXPECT_EQ(s->feedsStarted(), 1) << "rebuilds with an unchanged key keep the feed";

    screenshot("transactions_tab_month.png");
}

TEST_F(TransactionTabTest, SearchFiltersTheDeliveredRowsAndPeriodsMakeNewFeeds) {
    addEntry("coffee beans", 9, "2025-05-05", food);
    addEntry("Tea", 3, "2025-05-05", food);
    addEntry("June coffee", 4, "2025-06-02", food);
    TransactionWidgetState* s = open();
    ASSERT_TRUE(waitUntil([&] { return listed(s, 2); }));

    s->openSearch();
    // The spaces and capitals are deliberate: the search has to trim the text and ignore case to
    // find "coffee beans".
    s->setSearchText(" COFFEE ");
    EXPECT_EQ(items(s), QStringList{"coffee beans"});
    // The totals follow the search: Tea, at 3, no longer counts.
    EXPECT_EQ(s->expenseText(), "$9");
    s->setSearchText("nothing like it");
    EXPECT_TRUE(s->filteredEntries().isEmpty());
    EXPECT_EQ(s->emptyTitle(), "No transactions match your search in this period.");
    EXPECT_EQ(s->feedsStarted(), 1) << "typing never queries";
    // The spy starts after the search has settled, so it counts only resets caused by the app
    // state update below.
    QSignalSpy resets(s->listModel(), &QAbstractItemModel::modelReset);
    FFAppState::instance().update([] { FFAppState::instance().setAmountText("12"); });
    EXPECT_EQ(resets.count(), 0) << "an amount typed in a form over the tab leaves the list alone";

    // Month A, B, A: three feeds; the search stays open and keeps filtering.
    s->setSearchText("coffee");
    // True moves to the next month, false to the previous one.
    s->_navigatePeriod(true);
    ASSERT_TRUE(waitUntil([&] { return items(s) == QStringList{"June coffee"}; }));
    s->_navigatePeriod(false);
    ASSERT_TRUE(waitUntil([&] { return items(s) == QStringList{"coffee beans"}; }));
    // Going back to May starts a third feed; the first one is not taken up again.
    EXPECT_EQ(s->feedsStarted(), 3);

    s->_closeSearch();
    EXPECT_EQ(s->filteredEntries().size(), 2);
    // Kind 6 is the custom range, as the last check of this test confirms.
    s->choosePeriodKind(6);
    s->confirmRange(QDateTime(QDate(2025, 6, 1), QTime()), QDateTime(QDate(2025, 6, 30), QTime()));
    ASSERT_TRUE(waitUntil([&] { return items(s) == QStringList{"June coffee"}; }));
    // The drag and the fling would turn the page in a month view. A custom range has no next
    // period, so the offset only returns to 0.
    s->swipe()->onDragUpdate(-300);
    s->swipe()->onDragEnd(-900, 390);
    EXPECT_FALSE(s->swipe()->isSwipeAnimating()) << "a custom range only snaps back";
    EXPECT_TRUE(waitUntil([&] { return s->swipe()->swipeOffset() == 0; }));
    EXPECT_EQ(s->periodKind(), PeriodKind::Custom);
}

TEST_F(TransactionTabTest, SwipeMovesOneMonthAndIgnoresDragsWhileItAnimates) {
    TransactionWidgetState* s = open();
    ASSERT_TRUE(waitUntil([&] { return s->hasList(); }));
    s->swipe()->onDragUpdate(-40);
    s->swipe()->onDragEnd(-500, 390);  // a fling to the left
    EXPECT_TRUE(s->swipe()->isSwipeAnimating());
    s->swipe()->onDragUpdate(-100);
    // Had this second fling counted too, the period would be July and not June.
    s->swipe()->onDragEnd(-900, 390);  // ignored: one swipe, one step
    ASSERT_TRUE(waitUntil([&] { return !s->swipe()->isSwipeAnimating(); }));
    EXPECT_EQ(FFAppState::instance().selectedMonthState(), QDateTime(QDate(2025, 6, 1), QTime(0, 0)));
    EXPECT_EQ(s->swipe()->swipeOffset(), 0);
    EXPECT_EQ(s->periodValue(), "June 2025");
}

// The value pill opens the chooser of the kind; a pick is stored and shown, a
// dismissal changes nothing.
TEST_F(TransactionTabTest, ValuePillChoosersStoreWhatIsPicked) {
    runTask(FFAppState::instance().initializePersistedState());
    selectMonth(2025, 5, {wallet});
    addEntry("June tea", 3, "2025-06-12", food);
    TransactionWidgetState* s = open();
    ASSERT_TRUE(waitUntil([&] { return s->hasList(); }));
    const auto openChooser = [&]() -> QObject* {
        // Gives null if no view appears in time. The callers' qobject_cast also gives null for a
        // view state of another type, so their ASSERT_TRUE covers both cases.
        page->click(page->findShown(QStringLiteral("valuePillTap")));
        waitUntil([&] { return AppPresenter::instance().currentView() != nullptr; });
        ViewDialogRequest* request = AppPresenter::instance().currentView();
        return request ? request->viewState() : nullptr;
    };
    // Reads the preferences store itself, so a pick that was kept only in memory would fail. The
    // values are local midnight in milliseconds since the epoch.
    const auto stored = [](const char* key) { return PreferencesStore::instance().getInt(QString::fromLatin1(key)); };

    auto* month = qobject_cast<MonthPickerDialogState*>(openChooser());
    ASSERT_TRUE(month);
    AppPresenter::instance().currentView()->dismiss();
    // Nothing is expected to change, so there is no condition to wait for; the pause gives a wrong
    // change the time to show.
    page->settle(100);
    EXPECT_EQ(s->periodValue(), "May 2025") << "dismissed";
    month = qobject_cast<MonthPickerDialogState*>(openChooser());
    ASSERT_TRUE(month);
    // Months are counted from 0 in this picker, so 6 is July. The week and range pickers below
    // take 6 as June.
    month->pick(6);
    ASSERT_TRUE(waitUntil([&] { return s->periodValue() == "July 2025"; }));
    EXPECT_EQ(stored("ff_selectedMonthState"), QDateTime(QDate(2025, 7, 1), QTime(0, 0)).toMSecsSinceEpoch());

    s->choosePeriodKind(2);
    auto* week = qobject_cast<WeekSelectionDropdownWidgetState*>(openChooser());
    ASSERT_TRUE(week);
    // 2 June 2025 is a Monday, so the week runs to 8 June, and its first day is what gets stored.
    week->_selectWeek(2025, 6, 2);
    ASSERT_TRUE(waitUntil([&] { return s->periodValue() == "Jun 2 - Jun 8"; })) << s->periodValue().toStdString();
    EXPECT_EQ(stored("ff_selectedWeekState"), QDateTime(QDate(2025, 6, 2), QTime(0, 0)).toMSecsSinceEpoch());

    s->choosePeriodKind(4);
    auto* year = qobject_cast<YearSelectionDropdownWidgetState*>(openChooser());
    ASSERT_TRUE(year);
    // Turns back one page of years before picking, so the pick must be counted from the new page.
    year->_page(-1);
    year->pick(11);
    // pick() takes a position on the page: if the page began with 2001, position 11 would be 2012.
    // The expected year is computed because the start of the page is up to the picker.
    const int picked = year->firstYear() + 11;
    ASSERT_TRUE(waitUntil([&] { return s->periodValue() == QString::number(picked); })) << s->periodValue().toStdString();
    EXPECT_EQ(stored("ff_selectedYearState"), QDateTime(QDate(picked, 1, 1), QTime(0, 0)).toMSecsSinceEpoch());

    s->choosePeriodKind(6);
    auto* range = qobject_cast<SelectDateRangeWidgetState*>(openChooser());
    ASSERT_TRUE(range);
    range->_tapDay(2025, 6, 1);
    range->_tapDay(2025, 6, 30);
    range->confirm();
    // The tea of 12 June lies between the two tapped days, and its arrival shows that the range
    // reached the list.
    ASSERT_TRUE(waitUntil([&] { return items(s) == QStringList{"June tea"}; }));
    EXPECT_EQ(stored("ff_selectedEndCustom"), QDateTime(QDate(2025, 6, 30), QTime(0, 0)).toMSecsSinceEpoch());
    EXPECT_EQ(AppPresenter::instance().currentDialog(), nullptr) << "no notice";
}

TEST_F(TransactionTabTest, SelectionDeletesChosenRowsWithTheOtherLegOfATransfer) {
    const qint64 mocha = addEntry("Mocha", 4, "2025-05-05", food);
    const qint64 tea = addEntry("Tea", 3, "2025-05-06", food);
    const qint64 kept = addEntry("Bread", 2, "2025-05-06", food);
    const auto [out, in] = addTransfer(wallet, newWallet("Trip", "USD", "$"), 50, "2025-05-07");
    TransactionWidgetState* s = open();
    // Three entries and the outgoing leg; the incoming leg belongs to the Trip wallet, which is
    // not on view.
    ASSERT_TRUE(waitUntil([&] { return listed(s, 4); }));

    s->_onLongPress(rowOf(s, "Mocha"));
    EXPECT_TRUE(s->isSelectionMode());
    EXPECT_EQ(HapticFeedback::instance().count(HapticFeedback::Impact::Medium), 1);
    // The first long press starts the selection with its row. From then on rows are added by taps,
    // so the count stays at 1 here.
    s->_onLongPress(rowOf(s, "Tea"));  // a long press in selection mode changes nothing
    EXPECT_EQ(s->selectedCount(), 1);
    s->tapRow(rowOf(s, "Tea"));
    s->tapRow(rowOf(s, "Move"));
    EXPECT_EQ(s->selectionBarText(), "3 selected");
    screenshot("transactions_tab_selection.png");

    // A search hides Tea: only the two shown rows are named and deleted.
    s->setSearchText("mo");
    // Both names contain "mo" in some case. Tea stays selected but hidden, which is why the dialog
    // below speaks of 2 and not 3.
    EXPECT_EQ(items(s), (QStringList{"Move", "Mocha"}));
    s->_showDeleteDialog();
    DialogRequest* dialog = AppPresenter::instance().currentDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title(), "Delete transactions?");
    EXPECT_EQ(dialog->message(), "This will permanently delete 2 transactions. This action cannot be undone.");
    dialog->answer(true);

    // Two separate waits: the selection ends and the list empties, and the two need not happen at
    // the same moment.
    ASSERT_TRUE(waitUntil([&] { return !s->isSelectionMode(); }));
    ASSERT_TRUE(waitUntil([&] { return s->filteredEntries().isEmpty(); }));
    s->_closeSearch();
    EXPECT_EQ(items(s), (QStringList{"Bread", "Tea"})) << "the transfer's other leg went too";
    // The incoming leg was never listed or selected, yet it must be gone as well. Tea was selected
    // but hidden, so it must survive.
    for (qint64 id : {mocha, out, in}) EXPECT_FALSE(runTask(repos().input().queryByServerId(id))) << id;
    for (qint64 id : {tea, kept}) EXPECT_TRUE(runTask(repos().input().queryByServerId(id))) << id;
}

TEST_F(TransactionTabTest, APairThatCannotBeDeletedStaysWholeAndTheFailureIsShown) {
    setLocalFirst(QString());  // the transactions are read and written on the backend
    const auto [out, in] = addTransfer(wallet, newWallet("Trip", "USD", "$"), 50, "2025-05-07");
    TransactionWidgetState* s = open();
    ASSERT_TRUE(waitUntil([&] { return listed(s, 1); }));
    s->_onLongPress(0);
    // No "times" is given, so the fault stays until clearFaults() and would hit retries as well.
    injectFault({{"path", "/rest/v1/input"}, {"status", 500}});
    ASSERT_FALSE(runTask(s->deleteChosen(s->filteredEntries())));
    clearFaults();
    EXPECT_EQ(backendIds(), (QList<qint64>{out, in})) << "neither leg is gone";
    EXPECT_TRUE(s->isSelectionMode()) << "the selection stays for another try";
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "Sorry, there was an error. Please try again.");

    // The same selection is used again without another long press, which works only because the
    // failed try left it in place.
    ASSERT_TRUE(runTask(s->deleteChosen(s->filteredEntries())));
    EXPECT_TRUE(backendIds().isEmpty());
    EXPECT_TRUE(waitUntil([&] { return listed(s, 0); })) << "the list is read again after its own delete";
}

TEST_F(TransactionTabTest, RowTapsOpenTheirPagesAndTheWalletSelectionIsRepaired) {
    addEntry("Coffee", 4, "2025-05-05", food);
    addTransfer(wallet, newWallet("Trip", "USD", "$"), 50, "2025-05-07");
    // A stored selection of a wallet that no longer exists is reset to the first wallet.
    FFAppState::instance().setCurrentWalletIdList({424242});
    TransactionWidgetState* s = open();
    // The repair needs the list of existing wallets, so the test waits for that lookup and not
    // just for the rows.
    ASSERT_TRUE(waitUntil([&] { return s->lookups().wallets && listed(s, 2); }, 10000));
    EXPECT_EQ(FFAppState::instance().currentWalletIdList(), QList<qint64>{wallet});
    EXPECT_EQ(s->walletChipText(), "Main");
    EXPECT_TRUE(s->hasMultipleWallets());

    // Each page opened is popped again before the next tap, so the top of the router is always the
    // page of the latest tap.
    s->tapRow(rowOf(s, "Coffee"));
    ASSERT_EQ(router->top()->routeName(), "EditTransaction");
    EXPECT_TRUE(router->top()->location().contains("transaction=")) << router->top()->location().toStdString();
    EXPECT_EQ(router->top()->transitionType(), "bottomToTop");
    router->pop();
    s->tapRow(rowOf(s, "Move"));
    EXPECT_EQ(router->top()->routeName(), "EditTransfer");
    router->pop();

    // In manual mode the button goes straight to the form, with no dialog in between.
    FFAppState::instance().setManualTransactionMode(true);
    s->pressAddButton();
    EXPECT_EQ(router->top()->routeName(), "AddTransactionManual");
}

// Legs into a goal, a debt and a challenge name them on both roads of the list's read
// (rows of the local database carry no such titles), and the goal's leg opens its
// one-off page with it.
TEST_F(TransactionTabTest, LegsNameTheirGoalDebtAndChallengeOnBothRoads) {
    const LinkedRecords records = legsIntoLinkedRecords("2025-05-05");
    for (const bool local : {true, false}) {
        SCOPED_TRACE(local ? "local" : "backend");
        // The first pass reads the local database, the second the backend. open() then loads the
        // page anew, so no titles are left from the first pass.
        if (!local) readTransactionsFromBackend();
        TransactionWidgetState* s = open();
        auto titles = [&] {
            QStringList shown;
            // The rows are found by item, which for these legs is the type, while the title role
            // must give the name of the linked record. Before the rows arrive rowOf() gives -1;
            // the index is then invalid and the title empty, so the wait simply goes on.
            for (const char* type : {"Savings", "Debt", "Challenge"})
                shown << s->listModel()->index(rowOf(s, type)).data(TransactionListModel::TitleRole).toString();
            return shown;
        };
        const QStringList named{"Bike", "Car", "No takeaway"};
        ASSERT_TRUE(waitUntil([&] { return listed(s, 3) && titles() == named; }, 10000)) << titles().join(", ").toStdString();

        s->tapRow(rowOf(s, "Savings"));
        ASSERT_EQ(router->top()->routeName(), "SavingsDetailOneOff");
        // Compares the id handed to the page, since a matching title alone would not show that the
        // right goal was passed.
        EXPECT_EQ(topParam("savings").value("id").toInteger(), records.goal);
        router->pop();
    }
}

// A leg whose goal was deleted elsewhere (the local copy still lists it) opens no
// page that only says the goal is gone: the list says so where the tap was.
TEST_F(TransactionTabTest, ALegOfADeletedGoalOpensNothingAndIsTold) {
    const qint64 goal = http->insert("savings", {{"title", "Bike"}, {"type", "one-off"}, {"achieve_amount", 300.0},
                                                 {"achieve_date", "2025-09-30T00:00:00"}, {"user_id", userId}},
                                     user()).value("id").toInteger();
    // The leg is added while the goal still exists, and the goal is deleted on the backend
    // afterwards.
    addLeg("Savings", "linking_savings_id", goal, "2025-05-05");
    ASSERT_EQ(http->remove("/rest/v1/savings?id=eq." + QString::number(goal), user().token).status / 100, 2);
    TransactionWidgetState* s = open();
    // Waits for the savings lookup too, so that the tap happens with the goals loaded and not in a
    // state where none is known yet.
    ASSERT_TRUE(waitUntil([&] { return s->lookups().wallets && s->lookups().savings && listed(s, 1); }, 10000));
    const qsizetype depth = router->stack().size();
    // The id changes with each message. Comparing ids keeps an earlier message from passing as the
    // new one.
    const int toasts = AppPresenter::instance().toastId();
    s->tapRow(0);
    ASSERT_TRUE(waitUntil([&] { return AppPresenter::instance().toastId() != toasts; }, 5000));
    EXPECT_EQ(AppPresenter::instance().toastMessage(), TransactionStrings::rowRecordGone());
    // A page pushed late, after the message, would go unnoticed without this pause.
    page->settle(200);
    EXPECT_EQ(router->stack().size(), depth) << "nothing pushed";
}

TEST_F(TransactionTabTest, HeaderActionsWalletSettingsPillAndTheAddButtonWhileTheAssistantIsDown) {
    const qint64 trip = newWallet("Trip", "USD", "$");
    addEntry("Coffee", 4, "2025-05-05", food);
    addEntry("Ticket", 30, "2025-05-06", newCategory(trip, "Travel", "Expense"), trip);
    FFAppState::instance().setMultipleWalletMode(true);
    FFAppState::instance().setCurrentWalletIdList({wallet, trip});
    TransactionWidgetState* s = open();
    ASSERT_TRUE(waitUntil([&] { return listed(s, 2); }));
    EXPECT_EQ(s->walletChipText(), "2 Wallet");
    // With two wallets on view there is no single one to edit. The button comes back below, once
    // the pill has reduced the selection to one.
    EXPECT_FALSE(s->showEditWallet());
    EXPECT_EQ(s->multiWalletPillText(), "Viewing 2 wallets");
    page->settle(900);
    EXPECT_TRUE(page->find("multipleWalletPill")->isVisible());

    // The pill goes back to the current wallet alone.
    s->tapMultipleWalletPill();
    ASSERT_TRUE(waitUntil([&] { return listed(s, 1); }));
    EXPECT_EQ(FFAppState::instance().currentWalletIdList(), QList<qint64>{wallet});
    EXPECT_TRUE(s->showEditWallet());

    // Wallet settings opens from the right; the wallet list is read again once it closes.
    s->openWalletSettings();
    ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == "WalletSettings"; }));
    EXPECT_EQ(router->top()->transitionType(), "rightToLeft");
    // The name changes while the settings page covers the tab, so "Holiday" can reach walletRows()
    // only if the wallets are read again after the pop.
    runTask(repos().wallet().update(trip, {{"name", "Holiday"}}));
    router->pop();
    ASSERT_TRUE(waitUntil([&] { return s->walletRows().size() == 2 &&
                                       s->walletRows()[1].toMap().value("name") == "Holiday"; }));

    // With the assistant down, the add button offers the manual form; dismissing stays.
    FFAppState::instance().setAiInputDisabled(true);
    s->pressAddButton();
    // Read right after the press without waiting: the dialog has to be requested within the call
    // itself.
    DialogRequest* dialog = AppPresenter::instance().currentDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->confirmText(), "Manual entry");
    dialog->answer(false);
    // The tab is the only page on the stack.
    EXPECT_EQ(router->stack().size(), 1) << "dismissed: nothing opened";
    s->pressAddButton();
    AppPresenter::instance().currentDialog()->answer(true);
    EXPECT_TRUE(waitUntil([&] { return router->top()->routeName() == "AddTransactionManual"; }));
}

TEST_F(TransactionTabTest, TheAddButtonGoesAwayWhileRowsAreSelected) {
    addEntry("Coffee", 4, "2025-05-05", food);
    TransactionWidgetState* s = open();
    ASSERT_TRUE(waitUntil([&] { return s->hasList() && s->filteredEntries().size() == 1; }));
    page->settle(900);
    EXPECT_NE(page->findShown(QStringLiteral("addButton")), nullptr);
    // Selection starts with the long press and is ended with the toggle below. The button is
    // checked in the QML tree each time, not only in the state.
    s->_onLongPress(0);
    ASSERT_TRUE(s->isSelectionMode());
    page->settle(100);
    EXPECT_EQ(page->findShown(QStringLiteral("addButton")), nullptr);
    s->_toggleSelectionMode();
    page->settle(100);
    EXPECT_NE(page->findShown(QStringLiteral("addButton")), nullptr);
}

// Totals over wallets of two currencies: a wallet whose currency has no rate is added
// unconverted, and the strip says so.
TEST_F(TransactionTabTest, CombinedTotalsWithAnUnconvertedAmountAreMarked) {
    // Services left from an earlier test could hold other rates or another main currency, so both
    // are dropped before the rates are fetched.
    ExchangeRateService::install(nullptr);
    MainCurrencyService::install(nullptr);
    runTask(ExchangeRateService::instance().refresh());
    setMainCurrency("USD", "$");
    const qint64 euro = lunchAndMuseumInTwoCurrencies();
    // The wallet exists from here on but is not selected, so it must not mark the totals as
    // incomplete yet.
    const qint64 odd = newWallet("Tokens", "XYZ", "T");

    TransactionWidgetState* s = open();
    ASSERT_TRUE(waitUntil([&] { return listed(s, 2); }));
    EXPECT_FALSE(s->totalsIncomplete()) << "both currencies have a rate";

    addEntry("Arcade", 7, "2025-05-07", newCategory(odd, "Games", "Expense"), odd);
    selectMonth(2025, 5, {wallet, euro, odd});
    // Tells the listeners about the new selection, so that the open page fetches the third
    // wallet's entries.
    FFAppState::instance().update();
    ASSERT_TRUE(waitUntil([&] { return listed(s, 3); }));
    // One amount without a rate is enough to mark the totals, even though the other two convert.
    EXPECT_TRUE(s->totalsIncomplete());
    EXPECT_EQ(s->totalsIncompleteText(), "Some amounts have no exchange rate and are added unconverted.");
    screenshot(QStringLiteral("transactions/totals_strip_incomplete.png"));
    EXPECT_NE(page->findShown(QStringLiteral("totalsIncompleteNote")), nullptr);
    MainCurrencyService::install(nullptr);
}

// A new main currency converts the rows already listed anew: the totals carry its
// symbol and its amounts, with no new delivery needed.
TEST_F(TransactionTabTest, AChangedMainCurrencyConvertsTheListedRowsAgain) {
    // Rates are units for one dollar: at 0.5, 10 euros are 10 / 0.5 = 20 dollars.
    installFreshRates({{"EUR", 0.5}, {"USD", 1.0}});
    MainCurrencyService::install(nullptr);
    setMainCurrency("USD", "$");
    lunchAndMuseumInTwoCurrencies();
    TransactionWidgetState* s = open();
    ASSERT_TRUE(waitUntil([&] { return listed(s, 2); }));
    // Newest first: each row opens its own day.
    const auto dayTotals = [s] {
        return QStringList{s->listModel()->index(0, 0).data(TransactionListModel::HeaderTotalRole).toString(),
                           s->listModel()->index(1, 0).data(TransactionListModel::HeaderTotalRole).toString()};
    };
    EXPECT_EQ(s->expenseText(), "$32") << "12 dollars and 10 euros at 2 dollars each";
    // The museum visit of 6 May comes first: -20 dollars, then -12 for the lunch of 5 May.
    EXPECT_EQ(dayTotals(), (QStringList{"$-20", "$-12"}));

    setMainCurrency("EUR", "€");
    // Read without waiting for a delivery. The lunch is now 12 * 0.5 = 6 euros, and the museum's
    // 10 euros stay as they are.
    EXPECT_EQ(s->expenseText(), "€16") << "6 euros and 10 euros";
    EXPECT_EQ(dayTotals(), (QStringList{"€-10", "€-6"}));
    // Both services are dropped so that the fixed rates and the euro do not reach later tests.
    MainCurrencyService::install(nullptr);
    ExchangeRateService::install(nullptr);
}

// The tab's wallet sheet combines wallets of different currencies and tells how the
// totals are shown.
TEST_F(TransactionTabTest, WalletSheetLetsAnotherCurrencyJoinWithTheMainCurrencyNotice) {
    MainCurrencyService::install(nullptr);
    const qint64 euro = newWallet("Euro", "EUR", "€");
    FFAppState::instance().setMultipleWalletMode(true);
    FFAppState::instance().setSelectedWallets({wallet}, {"Main"});
    TransactionWidgetState* s = open();
    ASSERT_TRUE(waitUntil([&] { return s->walletRows().size() == 2; }));
    // The sheet is part of the page and is found by its object name; the test taps through its
    // state and not through the screen.
    auto* sheetItem = page->root()->findChild<QObject*>("walletSelectionSheet");
    ASSERT_TRUE(sheetItem);
    auto* sheet = qvariant_cast<WalletSelectionWidgetState*>(sheetItem->property("selectionState"));
    ASSERT_TRUE(sheet);
    // The row is looked up by name, so the test does not depend on the order of the wallets. It
    // stays -1 if the wallet is missing, which the assertion below catches.
    int euroRow = -1;
    for (int i = 0; i < sheet->rows().size(); ++i)
        if (sheet->rows()[i].toMap()["name"] == "Euro") euroRow = i;
    ASSERT_GE(euroRow, 0);
    runTask(sheet->tap(euroRow));
    // The new wallet joins behind the one already selected, although their currencies differ.
    EXPECT_EQ(FFAppState::instance().currentWalletIdList(), (QList<qint64>{wallet, euro}));
    EXPECT_EQ(AppPresenter::instance().toastMessage(),
              "Totals are shown in USD at today's exchange rate. Change it in Account settings.");
    MainCurrencyService::install(nullptr);
}

// With dots grouping the thousands, the decimals of the amounts the list shows follow a
// comma: "1.234.567,89€", never "1.234.567.89€".
TEST_F(TransactionTabTest, DotGroupingPutsACommaBeforeTheDecimals) {
    // Both options are set before the page opens: dots group the thousands and the symbol follows
    // the number.
    FFAppState::instance().updateAmountFormatStruct([](AmountFormatStruct& f) {
        f.dotSeparator = true;
        f.currencyAfter = true;
    });
    const qint64 euro = newWallet("Euro", "EUR", "€");
    addEntry("Rent", 1234567.89, "2025-05-05", newCategory(euro, "Home", "Expense"), euro);
    selectMonth(2025, 5, {euro});
    TransactionWidgetState* s = open();
    ASSERT_TRUE(waitUntil([&] { return listed(s, 1); }));
    page->settle(300);
    const QStringList texts = QmlTestHelper::visibleTexts(page->root());
    // filter() looks for the text inside each string, so a sign in front of the amount does not
    // matter.
    EXPECT_FALSE(texts.filter(QStringLiteral("1.234.567,89€")).isEmpty()) << texts.join(" | ").toStdString();
    // "567.89" is the tail that a dot before the decimals would leave, as in 1.234.567.89. No text
    // on the page may contain it, the totals included.
    EXPECT_TRUE(texts.filter(QStringLiteral("567.89")).isEmpty()) << texts.join(" | ").toStdString();
    screenshot(QStringLiteral("transactions/dot_grouping.png"));
}
