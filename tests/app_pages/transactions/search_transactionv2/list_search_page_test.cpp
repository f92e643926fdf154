/*
 * Tests the search page: its first range, the typing pause, a failed read and the range sheet.
 * Entries are stored before the page is opened, since opening starts the first search, and each
 * test waits for an answer or a failure before it acts. Typed text filters rows already read,
 * while a confirmed range decides which days are searched.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include "app_pages/transactions/search_transactionv2/search_transactionv2_widget_state.h"
#include "component/period/select_date_range/select_date_range_widget_state.h"
#include "kivo/presenter/app_presenter.h"
#include "list_page_fixture.h"

namespace {

const QString kSearchUrl =
    QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/search_transactionv2/SearchTransactionv2Widget.qml");

class SearchPageTest : public ListPageTest {
protected:
    // The check here is not fatal, because a function that returns a value cannot use ASSERT; the
    // pointer is returned even if it is null.
    SearchTransactionv2WidgetState* open() {
        auto* state = openPage<SearchTransactionv2WidgetState>(kSearchUrl);
        EXPECT_TRUE(state);
        return state;
    }
    // Keeps the order of the results, so comparing with a list also checks the sorting.
    static QStringList items(SearchTransactionv2WidgetState* s) {
        QStringList out;
        for (const auto& e : s->results()) out << e.item;
        return out;
    }
};

}  // namespace

TEST_F(SearchPageTest, TypingFiltersTheRangeInMemoryOncePaused) {
    addEntry("Coffee", 4, "2025-05-05", food);
    addEntry("Iced COFFEE", 5, "2025-05-06", food);
    addEntry("Tea", 3, "2025-05-07", food);
    addEntry("June coffee", 6, "2025-06-01", food);
    SearchTransactionv2WidgetState* s = open();
    ASSERT_TRUE(waitUntil([&] { return s->hasAnswer(); }));
    EXPECT_EQ(items(s), (QStringList{"Tea", "Iced COFFEE", "Coffee"})) << "the home month, newest first";
    EXPECT_EQ(s->rangeEnd(), QDateTime(QDate(2025, 5, 31), QTime(0, 0)));

    // Three quick keys must count as one text: the pause starts anew with each of them, and only
    // "cof" is applied.
    s->textEdited("c");
    s->textEdited("co");
    s->textEdited("cof");
    // The condition never holds, so this simply runs the event loop for 1.5 s, which is still
    // inside the pause.
    waitUntil([] { return false; }, 1500);
    EXPECT_EQ(s->results().size(), 3) << "nothing happens before typing has paused for 2 s";
    ASSERT_TRUE(waitUntil([&] { return s->results().size() == 2; }, 3000));
    EXPECT_EQ(items(s), (QStringList{"Iced COFFEE", "Coffee"}));
    // The two May coffees make 4 + 5 = 9. Tea is filtered out by the text and the June coffee by
    // the range.
    EXPECT_EQ(s->expenseText(), "$9");
    // Counted before the range is changed below, so it covers the opening search and the typing.
    EXPECT_EQ(s->queriesIssued(), 1) << "the text is applied in memory";
    screenshot("search_page_results.png");

    // One day is both ends of the range.
    const QDateTime june1(QDate(2025, 6, 1), QTime(0, 0));
    s->confirmRange(june1, june1);
    ASSERT_TRUE(waitUntil([&] { return items(s) == QStringList{"June coffee"}; }));

    s->tapRow(0);
    EXPECT_EQ(router->top()->routeName(), "EditTransaction");
}

TEST_F(SearchPageTest, AllTimeStartsIn2024AndAFailedSearchIsTriedAgain) {
    setLocalFirst(QString());
    addEntry("Old", 1, "2023-12-31", food);
    addEntry("New", 2, "2024-01-01", food);
    // With this period selected the page is expected to start its range on January 1, 2024.
    FFAppState::instance().setHomePageSelectedStats(5);
    // Set before the page opens, so that its very first search meets the fault.
    injectFault({{"path", "/rest/v1/input_view"}, {"status", 503}});
    SearchTransactionv2WidgetState* s = open();
    ASSERT_TRUE(waitUntil([&] { return s->failed(); }));
    EXPECT_EQ(s->rangeStart(), QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    page->settle(100);
    EXPECT_TRUE(page->find("searchOffline")->isVisible());

    clearFaults();
    // Confirming a range starts the new attempt. The empty QTime means midnight, so the row of
    // January 1 is inside and the one of December 31 just outside.
    s->confirmRange(QDateTime(QDate(2024, 1, 1), QTime()), QDateTime(QDate(2030, 1, 1), QTime()));
    ASSERT_TRUE(waitUntil([&] { return s->hasAnswer() && !s->failed(); }));
    EXPECT_EQ(items(s), QStringList{"New"});
}

// The range button opens the range sheet on the range searched; its confirmed days are
// searched and shown, a dismissal keeps the range.
TEST_F(SearchPageTest, TheRangeSheetSetsTheSearchedRange) {
    addEntry("May tea", 3, "2025-05-07", food);
    addEntry("June coffee", 6, "2025-06-01", food);
    SearchTransactionv2WidgetState* s = open();
    ASSERT_TRUE(waitUntil([&] { return s->hasAnswer(); }));
    // Gives null when no sheet opened within the wait or when the open view is of another kind, so
    // callers assert the result before using it.
    const auto openSheet = [&]() -> SelectDateRangeWidgetState* {
        page->click(page->findShown(QStringLiteral("searchRangeButton")));
        waitUntil([&] { return AppPresenter::instance().currentView() != nullptr; });
        ViewDialogRequest* request = AppPresenter::instance().currentView();
        return request ? qobject_cast<SelectDateRangeWidgetState*>(request->viewState()) : nullptr;
    };

    SelectDateRangeWidgetState* sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->startText(), QStringLiteral("May 1, 2025"));
    EXPECT_EQ(sheet->endText(), QStringLiteral("May 31, 2025"));
    // Dismissed without confirming, after which the page must still show the start of May.
    AppPresenter::instance().currentView()->dismiss();
    page->settle(100);
    EXPECT_EQ(s->rangeStartText(), QStringLiteral("May 1, 2025"));

    // The sheet is opened anew and its state fetched again, as the earlier pointer belonged to the
    // dismissed request.
    sheet = openSheet();
    ASSERT_TRUE(sheet);
    // Pages from May to June. The first tap then sets the start and the second the end, and
    // nothing is searched until confirm.
    sheet->_page(1);
    sheet->_tapDay(2025, 6, 1);
    sheet->_tapDay(2025, 6, 30);
    sheet->confirm();
    ASSERT_TRUE(waitUntil([&] { return items(s) == QStringList{"June coffee"}; }));
    EXPECT_EQ(s->rangeStartText(), QStringLiteral("Jun 1, 2025"));
    EXPECT_EQ(s->rangeEndText(), QStringLiteral("Jun 30, 2025"));
    // The sheet changes the range of this page alone and leaves the period chosen for the home
    // page as it was.
    EXPECT_EQ(FFAppState::instance().homePageSelectedStats(), 3) << "the app's period stays";
    screenshot("search_page_range.png");
}
