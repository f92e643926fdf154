/*
 * Drives the category and the subcategory transaction page through the router and checks the state
 * objects, the list model and the shown items. Each test writes its expense rows first, then opens
 * a page with a serialized parameter, waits until its query has answered or failed, and compares
 * the listed items with the rows written. Both pages share one base state, so the same helpers
 * read either of them. The period lives in the app-wide FFAppState and not in the page: a picker,
 * a chip or stepPeriod changes it there, and the page has to query again before its rows can be
 * compared.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "../category_pages_fixture.h"
#include "app_pages/category/category_transaction/category_transaction_widget_state.h"
#include "app_pages/category/subcategory_transaction/subcategory_transaction_widget_state.h"
#include "backend/schema/util/fallback_icon_url.h"
#include "component/period/period_picker/day_picker_dialog_state.h"
#include "component/period/period_picker/month_picker_dialog_state.h"
#include "component/period/year_selection_dropdown/year_selection_dropdown_widget_state.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/theme/kivo_theme.h"
#include "platform/preferences/preferences_store.h"
#include "backend/supabase/database/tables/profile.h"
#include "kivo/nav/serialization_util.h"
#include "repositories/subcategory_repository.h"

namespace {

// The category and subcategory transaction pages on the router against a real
// dovra-backend: the wallet's Food category with two subcategories.
class CategoryTransactionPageTest : public CategoryPagesTest {
protected:
    // The base SetUp can skip or fail, but its return ends only that function. Without the check
    // the two inserts below would still run against a fixture that is not ready.
    void SetUp() override {
        CategoryPagesTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        groceries = newSubcategory("Groceries");
        lunch = newSubcategory("Lunch");
    }
    // Waits for the insert and returns the id of the new row. The subcategory belongs to the
    // fixture's category and wallet, the same ones entry() writes its rows to.
    qint64 newSubcategory(const QString& title) {
        return runTask(repos().subcategory().insert(
                           {{"title", title}, {"category_id", food}, {"user_id", userId}, {"wallet_id", wallet}}))
            .id();
    }
    // Writes an expense, so each amount lowers the net. The date has no UTC offset, and without a
    // subcategory the key is left out of the row altogether. Insertion order matters too: within a
    // day the list may show the row written later first.
    qint64 entry(const QString& item, double amount, const QString& date, std::optional<qint64> subcategory = {}) {
        QJsonObject row{{"item", item}, {"amount", amount}, {"date", date}, {"type", "Expense"},
                        {"category_id", food}, {"wallet_id", wallet}, {"user_id", userId}};
        if (subcategory) row.insert("subcategory_id", *subcategory);
        return runTask(repos().input().insertConfirmed(row)).id();
    }
    // Reads the categories back through the view and hands them over as the serialized list the
    // route takes. The wait also ends on a failed query, so a test can open a page that is meant
    // to fail. A page that did not open gives null, which callers must assert on.
    CategoryTransactionWidgetState* openCategoryPage(QList<qint64> ids) {
        const QList<CategoryViewRow> rows = runTask(repos().category().queryViewByIds(ids));
        const auto param = serializeParamList(std::optional(rows), ParamType::SupabaseRow);
        router->pushNamed(QStringLiteral("CategoryTransaction"), {{QStringLiteral("category"), param.value_or(QString())}});
        auto* state = openTop<CategoryTransactionWidgetState>(page);
        EXPECT_TRUE(state && waitUntil([&] { return state->hasAnswer() || state->failed(); }, 10000));
        return state;
    }
    // Passes the line as given, without reading it from the database, so a test can choose any id
    // list, including none. The wait has to end in that case as well, so a page without ids must
    // still report an answer or a failure.
    SubcategoryTransactionWidgetState* openSubcategoryPage(const SubcategoryDataStruct& s) {
        router->pushNamed(QStringLiteral("SubcategoryTransaction"),
                          {{QStringLiteral("subcategory"), serializeParam(s, ParamType::DataStruct).value_or(QString())}});
        auto* state = openTop<SubcategoryTransactionWidgetState>(page);
        EXPECT_TRUE(state && waitUntil([&] { return state->hasAnswer() || state->failed(); }, 10000));
        return state;
    }
    // Keeps the order of the list, so one comparison checks both which rows were found and how
    // they are sorted.
    QStringList items(const CategoryTransactionsPageState& state) {
        QStringList out;
        for (const TransactionListEntry& e : state.entries()) out << e.item;
        return out;
    }
    // The state of the picker or chooser the page opened.
    template <typename State>
    State* picker() {
        // The result of the wait is ignored on purpose: after a timeout the request is null, and
        // so is the returned state. An open view with another kind of state also gives null
        // through the cast, so the caller's assertion covers both.
        waitUntil([&] { return AppPresenter::instance().currentView() != nullptr; });
        ViewDialogRequest* request = AppPresenter::instance().currentView();
        return request ? qobject_cast<State*>(request->viewState()) : nullptr;
    }
    // The page in English and, dark, in French.
    void shotsInEnglishAndFrenchDark(const char* name) {
        for (const QString& language : {QStringLiteral("en"), QStringLiteral("fr")}) {
            LocalizationsScope::instance().setAppLanguage(language);
            KivoTheme::instance().setMode(language == u"fr" ? KivoTheme::Dark : KivoTheme::Light);
            shot(*page, QString::fromLatin1(name));
        }
        // Theme and language are singletons that outlive the page, so they are put back for the
        // steps and tests that follow.
        KivoTheme::instance().setMode(KivoTheme::Light);
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
    }
    // Waits for the page's answer to a change of period.
    void settleQuery(CategoryTransactionsPageState& state) { runTask(state.query()); }
    // Reads one role of a row as text through the model's data(), the way a list delegate gets it.
    QString role(CategoryTransactionsPageState& state, int row, TransactionListModel::Role r) {
        return state.listModel()->data(state.listModel()->index(row), r).toString();
    }

    // Zero until SetUp has inserted the two rows.
    qint64 groceries = 0, lunch = 0;
};

// With a month start of 15, May 2024 runs from 15 May to the end of 14 June. Two rows lie just
// inside these bounds and two just outside. The rows are written once before the loop, so both
// passes must find the same two.
TEST_F(CategoryTransactionPageTest, AMonthFromTheProfilesStartDayListsItsLastEveningLocallyAndOnline) {
    runTask(ProfileTable().insert({{"id", userId}, {"name", "Ann"}, {"initial_setup", true}, {"month_start", 15}}));
    setLocalFirst(QStringLiteral("input,wallet,category,subcategory"));
    entry("before", 1, "2024-05-14T23:30:00");
    entry("first", 2, "2024-05-15T00:00:00");
    // An end bound taken as the midnight that begins 14 June would lose this row, which lies 18
    // hours later.
    entry("last evening", 3, "2024-06-14T18:00:00");
    entry("after", 4, "2024-06-15T00:00:00");
    for (const QString& tables : {QStringLiteral("input,wallet,category,subcategory"), QString()}) {
        SCOPED_TRACE(tables.isEmpty() ? "online only" : "local first");
        setLocalFirst(tables);
        auto* state = openCategoryPage({food});
        ASSERT_TRUE(state);
        // The start day comes from the profile, so the month is picked only after the profile
        // lookup has arrived.
        ASSERT_TRUE(waitUntil([&] { return state->lookups().profiles.has_value(); }, 5000));
        state->openPeriodPicker();
        auto* month = picker<MonthPickerDialogState>();
        ASSERT_TRUE(month);
        // Pages by the difference in years, so the test does not depend on the year in which it
        // runs: from 2026 it pages by -2.
        month->_page(2024 - month->shownYear());
        month->pick(4);  // May
        // The stored month is its first day by the profile, the 15th, and not the first of the
        // calendar month.
        ASSERT_TRUE(waitUntil([&] { return FFAppState::instance().selectedMonthState()->date() == QDate(2024, 5, 15); }));
        settleQuery(*state);
        EXPECT_EQ(items(*state), (QStringList{"last evening", "first"}));
        // Leaves the page so that the next pass opens a new one, which queries under the other
        // table setting.
        router->pop();
    }
}

// The chips open the real pickers: the year chooser stores its year, the custom
// range's start and end each come from the day picker; a dismissal changes nothing.
TEST_F(CategoryTransactionPageTest, ThePeriodChipsPickAYearAndACustomRangesDays) {
    runTask(FFAppState::instance().initializePersistedState());
    selectMonth(2025, 5, {wallet});
    entry("spring", 5, "2023-04-02T10:00:00");
    entry("summer", 7, "2023-07-20T10:00:00");
    auto* state = openCategoryPage({food});
    ASSERT_TRUE(state);
    FFAppState& app = FFAppState::instance();
    // Reads the preferences directly, so the checks cover what was persisted and not just the
    // value in memory.
    const auto stored = [](const char* key) { return PreferencesStore::instance().getInt(QString::fromLatin1(key)); };
    const auto day = [](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); };

    // Kind 4 makes the page follow the selected year, and kind 6 further down the custom start and
    // end.
    app.setHomePageSelectedStats(4);
    app.setSelectedYearState(day(2025, 1, 1));
    app.update();  // the page follows the kind
    settleQuery(*state);
    page->click(page->findShown(QStringLiteral("periodChip")));
    auto* year = picker<YearSelectionDropdownWidgetState>();
    ASSERT_TRUE(year);
    year->pick(7);  // 2023 of 2016 - 2027
    ASSERT_TRUE(waitUntil([&] { return items(*state) == QStringList{"summer", "spring"}; }));
    // Dates are stored as milliseconds since the epoch, here of local midnight on 1 January.
    EXPECT_EQ(stored("ff_selectedYearState"), day(2023, 1, 1).toMSecsSinceEpoch());
    EXPECT_EQ(state->periodChipText(), QStringLiteral("2023"));

    // The range first spans all of 2023 and so still holds both rows. Only the later pick of a
    // start day narrows the list.
    app.setHomePageSelectedStats(6);
    app.setSelectedStartCustom(day(2023, 1, 1));
    app.setSelectedEndCustom(day(2023, 12, 31));
    app.update();
    page->settle(100);
    page->click(page->findShown(QStringLiteral("customEndChip")));
    auto* end = picker<DayPickerDialogState>();
    ASSERT_TRUE(end);
    EXPECT_EQ(end->monthLabel(), QStringLiteral("December 2023")) << "opens on the custom end";
    AppPresenter::instance().currentView()->dismiss();
    page->settle(100);
    // Closing the picker without a pick must leave the end day as it was.
    EXPECT_EQ(app.selectedEndCustom(), day(2023, 12, 31));
    page->click(page->findShown(QStringLiteral("customStartChip")));
    auto* start = picker<DayPickerDialogState>();
    ASSERT_TRUE(start);
    // This picker takes the month counted from 1, so 6 is June, while the month picker's pick()
    // counts from 0.
    start->pick(2023, 6, 1);
    // 2 April now lies before the start and drops out, and 20 July stays.
    ASSERT_TRUE(waitUntil([&] { return items(*state) == QStringList{"summer"}; }));
    EXPECT_EQ(stored("ff_selectedStartCustom"), day(2023, 6, 1).toMSecsSinceEpoch());
    EXPECT_EQ(AppPresenter::instance().currentDialog(), nullptr) << "no notice";
}

TEST_F(CategoryTransactionPageTest, TotalsDayNetsAndTheBreakdownFollowTheRows) {
    entry("apples", 30, "2025-05-03T09:00:00", groceries);
    entry("sandwich", 20, "2025-05-03T12:00:00", lunch);
    entry("market", 50, "2025-05-02T18:00:00", groceries);
    // Has no subcategory: it counts in the totals and in its day's net but gets no line in the
    // breakdown.
    entry("tip", 100, "2025-05-02T08:00:00");
    auto* state = openCategoryPage({food});
    ASSERT_TRUE(state);
    EXPECT_EQ(state->expenseText(), QStringLiteral("$200"));
    EXPECT_EQ(state->incomeText(), QStringLiteral("$0"));
    // Income 0 less expenses of 30 + 20 + 50 + 100. The minus sign stands after the currency sign.
    EXPECT_EQ(state->netText(), QStringLiteral("$-200"));
    EXPECT_TRUE(state->showEditButton());
    // Newest first (the local copy keeps the day: later written first within it), a
    // header over each day's first row with that day's net.
    EXPECT_EQ(items(*state), (QStringList{"sandwich", "apples", "tip", "market"}));
    // Rows 0 and 1 are of 3 May, rows 2 and 3 of 2 May, so the headers stand over rows 0 and 2.
    const QList<bool> headers{true, false, true, false};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(state->listModel()->data(state->listModel()->index(i), TransactionListModel::ShowHeaderRole).toBool(),
                  headers[i]) << i;
    // The net of 3 May is -(20 + 30), and that of 2 May below is -(100 + 50). The header's total
    // is read from the first row of each day.
    EXPECT_EQ(role(*state, 0, TransactionListModel::HeaderTotalRole), QStringLiteral("$-50"));
    EXPECT_EQ(role(*state, 2, TransactionListModel::HeaderTotalRole), QStringLiteral("$-150"));

    const QVariantList lines = state->breakdownLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].toMap().value("title").toString(), QStringLiteral("Lunch")) << "the newest row's group first";
    // The share is of all expenses, 20 of 200. Taken of the 100 that have a subcategory it would
    // be 20%.
    EXPECT_EQ(lines[0].toMap().value("shareText").toString(), QStringLiteral("10%"));
    // Groceries adds up over both days, 30 + 50, which is 40% of the 200.
    EXPECT_EQ(lines[1].toMap().value("sumText").toString(), QStringLiteral("$80"));
    EXPECT_EQ(lines[1].toMap().value("shareText").toString(), QStringLiteral("40%"));

    // A period without rows: zero totals, no breakdown, no list.
    state->stepPeriod(true);
    settleQuery(*state);
    EXPECT_FALSE(state->hasRows());
    EXPECT_TRUE(state->breakdownLines().isEmpty());
    EXPECT_EQ(state->expenseText(), QStringLiteral("$0"));
    EXPECT_EQ(FFAppState::instance().selectedMonthState()->date(), QDate(2025, 6, 1)) << "the period moved app-wide";
}

TEST_F(CategoryTransactionPageTest, AFailedQueryOffersARetryAndAPageWithoutItsCategorySaysSo) {
    // Without local tables the page's query goes to the backend, where the injected fault can meet
    // it.
    setLocalFirst(QString());
    entry("apples", 30, "2025-05-03T09:00:00");
    // The fault answers one request only, so the first query fails and the retry gets through. It
    // has to be in place before the page opens.
    injectFault(QJsonObject{{"path", "/rest/v1/input_view"}, {"status", 500}, {"times", 1}});
    auto* state = openCategoryPage({food});
    ASSERT_TRUE(state);
    EXPECT_TRUE(state->failed());
    EXPECT_FALSE(state->hasAnswer());
    page->settle(200);
    EXPECT_TRUE(page->findShown("pageQueryFailed"));
    page->click(page->findShown("pageRetry"));
    ASSERT_TRUE(waitUntil([&] { return state->hasAnswer(); }, 10000));
    EXPECT_EQ(items(*state), QStringList{"apples"});
    router->pop();

    // Pushed directly because openCategoryPage always passes a category. That helper would also
    // wait for an answer, and none comes here.
    router->pushNamed(QStringLiteral("CategoryTransaction"));
    auto* missing = openTop<CategoryTransactionWidgetState>(page);
    ASSERT_TRUE(missing);
    EXPECT_TRUE(missing->missing());
    page->settle(300);
    QQuickItem* line = page->findShown("pageMissing");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->property("text").toString(), QStringLiteral("This category could not be opened."));
    EXPECT_FALSE(missing->hasAnswer()) << "nothing is queried";
    page->click(page->findShown("backButton"));
    EXPECT_TRUE(waitUntil([&] { return router->top()->routeName() != "CategoryTransaction"; }));
}

TEST_F(CategoryTransactionPageTest, TheSubcategoryPageListsEveryIdOfItsLine) {
    entry("apples", 30, "2025-05-03T09:00:00", groceries);
    entry("sandwich", 20, "2025-05-04T12:00:00", lunch);
    entry("tip", 100, "2025-05-02T08:00:00");
    SubcategoryDataStruct line;
    line.title = QStringLiteral("Groceries");
    line.id = groceries;
    // The list names both subcategories while the id names one. Since both rows are expected, the
    // page must select by the list; the tip has no subcategory and stays out.
    line.idList = QList<qint64>{groceries, lunch};
    auto* state = openSubcategoryPage(line);
    ASSERT_TRUE(state);
    EXPECT_EQ(items(*state), (QStringList{"sandwich", "apples"}));
    EXPECT_FALSE(state->showEditButton());
    EXPECT_EQ(state->headerIconUrl(), fallbackIconUrl()) << "no parent icon: the default icon";
    EXPECT_EQ(state->totalsMinFontSize(), 10);
    router->pop();

    SubcategoryDataStruct none;
    // Neither an id nor an id list is set. The header is expected to read "title" here.
    none.title = QString();
    auto* empty = openSubcategoryPage(none);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->hasRows()) << "no ids: nothing is queried";
    EXPECT_EQ(empty->headerTitle(), QStringLiteral("title"));
}

TEST_F(CategoryTransactionPageTest, ScreenshotsInEnglishAndVietnamese) {
    entry("apples", 30, "2025-05-03T09:00:00", groceries);
    entry("sandwich", 20, "2025-05-03T12:00:00", lunch);
    entry("market", 50, "2025-05-02T18:00:00", groceries);
    entry("tip", 100, "2025-05-02T08:00:00");
    // Each pass opens its own page after the language is set, and takes the first picture before
    // the toggle is clicked.
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("vi")}) {
        LocalizationsScope::instance().setAppLanguage(language);
        const QString folder = QStringLiteral("category/") + language + u'/';
        auto* state = openCategoryPage({food});
        ASSERT_TRUE(state);
        screenshot(folder + QStringLiteral("category-transactions-breakdown-open.png"));
        QQuickItem* toggle = page->findShown("subcategoriesToggle");
        ASSERT_TRUE(toggle);
        page->click(toggle);
        screenshot(folder + QStringLiteral("category-transactions-breakdown-closed.png"));
        // The card's chip stands where the left-out category title would, at its text's width.
        QQuickItem* chip = page->findShown(QStringLiteral("rowSubcategoryChip"));
        QQuickItem* itemLine = page->findShown(QStringLiteral("rowItem"));
        ASSERT_TRUE(chip && itemLine);
        // The lower bound catches a chip squeezed to almost nothing. The next check allows one
        // pixel of rounding below the width its text asks for.
        EXPECT_GT(chip->width(), 30);
        EXPECT_GE(chip->width(), chip->implicitWidth() - 1);
        // Both left edges are mapped to the scene, since x() alone is relative to each item's own
        // parent.
        EXPECT_DOUBLE_EQ(chip->mapToScene({0, 0}).x(), itemLine->mapToScene({0, 0}).x());
        state->tapBreakdownLine(1);
        ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == "SubcategoryTransaction"; }));
        auto* sub = openTop<SubcategoryTransactionWidgetState>(page);
        ASSERT_TRUE(sub && waitUntil([&] { return sub->hasAnswer(); }, 10000));
        EXPECT_EQ(items(*sub), (QStringList{"apples", "market"}));
        screenshot(folder + QStringLiteral("subcategory-transactions.png"));
        // Two pages are on the stack, the subcategory page over the category page. Both must go
        // before the next language starts.
        router->pop();
        router->pop();
    }
}

// The trend sheet opened while the app shows 2023: the year's months from the page's
// rows, a chevron forward (2023 is past), a bar's total on a tap and gone on a second;
// each opening starts on the app's period again.
TEST_F(CategoryTransactionPageTest, TheTrendSheetShowsTheAppsYearAndABarsTotal) {
    runTask(FFLocalizations::initialize());
    FFAppState& app = FFAppState::instance();
    app.setHomePageSelectedStats(4);
    app.setSelectedYearState(QDateTime(QDate(2023, 1, 1), QTime(0, 0)));
    entry("march", 30, "2023-03-02T10:00:00");
    // Falls on the last evening of the year, while the row after it lies just past the end and
    // must not be counted.
    entry("eve", 12, "2023-12-31T23:00:00");
    entry("next year", 500, "2024-01-01T10:00:00");
    auto* state = openCategoryPage({food});
    ASSERT_TRUE(state);
    page->click("chartButton");
    QQuickItem* sheet = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (sheet = page->findShown("categoryTrendChart")) != nullptr; }));
    CategoryTrendChartWidgetState* chart = nullptr;
    // The sheet can be there before its chart state, so the pointer is read anew on each try.
    // Having a result is asked for as well as being idle, since the totals are compared next.
    ASSERT_TRUE(waitUntil([&] {
        chart = sheet->property("chartState").value<CategoryTrendChartWidgetState*>();
        return chart && chart->idle() && chart->hasResult();
    }));
    EXPECT_EQ(chart->range(), TrendRange::Year);
    // The upper bound is the midnight that begins 31 December, yet the row of 23:00 that day is in
    // the totals: the end stands for its whole day.
    EXPECT_EQ(chart->latestLoadBounds(), std::make_pair(QDateTime(QDate(2023, 1, 1), QTime(0, 0)),
                                                        QDateTime(QDate(2023, 12, 31), QTime(0, 0))));
    // One total for each month from January: index 2 is March with 30, index 11 is December with
    // 12.
    EXPECT_EQ(chart->totals(), (QList<double>{0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0, 12}));
    EXPECT_EQ(chart->rangeLabel(), "2023");
    QQuickItem* next = page->findShown("trendNext");
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->isEnabled());

    QQuickItem* bars = page->findShown("trendBars");
    ASSERT_TRUE(bars);
    page->settle(300);  // the sheet has risen
    // The bar's position is read only after the sheet has stopped moving, or the click would miss
    // it. Index 2 is the bar of March.
    const QPointF top = bars->property("barTops").toList().value(2).toPointF();
    // Goes 6 units below the top edge to land inside the bar, then maps to scene coordinates,
    // which the window's mouse click needs.
    const QPoint onBar = bars->mapToScene(top + QPointF(0, 6)).toPoint();
    QTest::mouseClick(page->window(), Qt::LeftButton, Qt::NoModifier, onBar);
    ASSERT_TRUE(waitUntil([&] { return chart->selectedBar() == 2; }));
    EXPECT_EQ(chart->selectedBarText(), "$30");
    QQuickItem* tip = page->findShown("trendTooltip");
    ASSERT_TRUE(tip);
    shotsInEnglishAndFrenchDark("trend-sheet-year-tooltip");
    // The same point again clears the selection, and -1 stands for no bar. The point still fits
    // because the shots ended back in English.
    QTest::mouseClick(page->window(), Qt::LeftButton, Qt::NoModifier, onBar);
    ASSERT_TRUE(waitUntil([&] { return chart->selectedBar() == -1; }));
    EXPECT_FALSE(page->findShown("trendTooltip"));

    page->click(page->findShown("trendRange_0"));
    ASSERT_TRUE(waitUntil([&] { return chart->range() == TrendRange::SixMonths && chart->idle(); }));
    shotsInEnglishAndFrenchDark("trend-sheet-six-months");
}

}  // namespace
