/*
 * Exercises the budget page through its state object and its QML items, against budgets, wallets
 * and entries that the fixture stores in a backend. Tests set the scope or add budgets first, then
 * call open(), and look cards up by budget id because their positions are not fixed. Actions go
 * through the page state, the wallet sheet, the dialog presenter or real clicks, and their effects
 * are read back from the cards, the app state, the router or the backend. The last test needs none
 * of this: it checks the ratio arithmetic alone.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>
#include <algorithm>

#include "budget_fixture.h"
#include "component/wallet/wallet_selection/wallet_selection_widget_state.h"
#include "component/budget/budget_progress/budget_spent_ratio.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/presenter/dialog_request.h"

TEST_F(BudgetPageTest, CardsCountTheirPeriodAcrossTheBudgetsWallets) {
    BudgetWidgetState* s = open();
    ASSERT_EQ(s->cards().size(), 3);

    const QVariantMap over = cardOf(s, groceries);
    EXPECT_EQ(over.value("status").toInt(), int(BudgetWidgetState::CardStatus::Over));
    EXPECT_EQ(over.value("percentText").toString(), "150%") << "both wallets count, April does not";
    // The ratio drives the bar and stops at 1, while the percentage text goes on to 150%: $150
    // spent against $100, hence the $50 in the sentence.
    EXPECT_DOUBLE_EQ(over.value("ratio").toDouble(), 1.0);
    EXPECT_EQ(sentence(over).simplified(), "$50 exceeded budget of $100");
    EXPECT_EQ(over.value("startText").toString(), "May 1, 2025");
    EXPECT_EQ(over.value("endText").toString(), "May 31, 2025");

    const QVariantMap within = cardOf(s, outings);
    EXPECT_EQ(within.value("status").toInt(), int(BudgetWidgetState::CardStatus::Within));
    // simplified() folds runs of white space, so the spacing between the parts of the sentence is
    // not compared. $120 of $500 is spent, which is the 24% below and leaves $380.
    EXPECT_EQ(sentence(within).simplified(), "$380 remaining from budget of $500");
    EXPECT_EQ(within.value("percentText").toString(), "24%");

    const QVariantMap goal = cardOf(s, pay);
    EXPECT_EQ(goal.value("kind").toInt(), int(BudgetWidgetState::CardKind::IncomeGoal));
    EXPECT_EQ(goal.value("status").toInt(), int(BudgetWidgetState::CardStatus::Neutral));
    // An income goal counts up: $2,500 of $3,000 has come in, and the card stays neutral where a
    // spending budget would be within or over.
    EXPECT_EQ(sentence(goal).simplified(), "$500 more to reach goal of $3,000");
    screenshot("budget/list_en.png");

    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("fr")));
    // Lets the queued updates of the language change run before the picture is taken.
    QCoreApplication::processEvents();
    screenshot("budget/list_fr.png");
}

// A recurrence stored with a capital letter is the same recurrence: its card shows
// the period's dates as the lower-case one does.
TEST_F(BudgetPageTest, ACapitalisedRecurrenceStillShowsThePeriodsDates) {
    struct Case {
        const char* recurrence;
        const char* start;
        bool showsEnd;
        const char* end;
    };
    // A monthly period shows both its dates. A daily one shows a single day with its weekday and
    // no end, so its end text is not compared.
    const Case cases[] = {{"Monthly", "May 1, 2025", true, "May 31, 2025"}, {"Daily", "Tue, May 20", false, ""}};
    QList<qint64> ids;
    // Created before open(), so that the page's first load already includes them.
    for (const Case& c : cases) ids.append(newBudget(c.recurrence, 200, c.recurrence, {wallet}, {food}));
    BudgetWidgetState* s = open();
    for (int i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(cases[i].recurrence);
        const QVariantMap card = cardOf(s, ids[i]);
        EXPECT_EQ(card.value("startText").toString(), cases[i].start);
        EXPECT_EQ(card.value("showsEnd").toBool(), cases[i].showsEnd);
        if (cases[i].showsEnd) EXPECT_EQ(card.value("endText").toString(), cases[i].end);
    }
    screenshot("budget/list_capitalised_recurrence.png");
}

TEST_F(BudgetPageTest, ScopeFollowsTheWalletAndShowAll) {
    // The id list sets which budgets are in scope, and the current wallet carries the name shown
    // on the chip, so both are set before the page opens.
    FFAppState::instance().setCurrentWalletIdList({card});
    CurrentWalletStruct current;
    current.id = card;
    current.name = QStringLiteral("Card");
    FFAppState::instance().setCurrentWallet(current);
    BudgetWidgetState* s = open();
    ASSERT_EQ(s->cards().size(), 1) << "only the budget linked to the card";
    // The scope chooses budgets, not entries: a budget linked to two wallets keeps counting both
    // when only one of them is selected.
    EXPECT_EQ(cardOf(s, groceries).value("percentText").toString(), "150%") << "and it counts both its wallets";
    EXPECT_EQ(s->walletChipText(), "Card");

    // The chip opens the wallet selection sheet; choosing another wallet there reloads
    // the page for the new scope.
    page->click(QStringLiteral("budgetWalletChip"));
    auto* sheetItem = page->root()->findChild<QObject*>("walletSelectionSheet");
    ASSERT_TRUE(sheetItem);
    ASSERT_TRUE(waitUntil([&] { return sheetItem->property("opened").toBool(); }));
    auto* sheet = qvariant_cast<WalletSelectionWidgetState*>(sheetItem->property("selectionState"));
    ASSERT_TRUE(sheet);
    // Stays -1 when no row is named "Main", and the assertion below then stops the test before the
    // tap uses it as an index.
    int mainRow = -1;
    for (int i = 0; i < sheet->rows().size(); ++i)
        if (sheet->rows()[i].toMap()["name"] == "Main") mainRow = i;
    ASSERT_GE(mainRow, 0);
    runTask(sheet->tap(mainRow));
    EXPECT_EQ(FFAppState::instance().currentWallet().id(), wallet);
    // The tap's task covers the change of wallet; the page reloads after it by itself, so its
    // cards need their own wait.
    ASSERT_TRUE(waitUntil([&] { return s->cards().size() == 3; })) << "the main wallet's three budgets";
    EXPECT_EQ(s->walletChipText(), "Main");

    // With the card alone in the list the page showed one budget above, so the three below can
    // only come from show all.
    FFAppState::instance().setCurrentWalletIdList({card});
    s->setShowAll(true);
    ASSERT_TRUE(waitUntil([&] { return !s->loading(); }));
    EXPECT_EQ(s->cards().size(), 3) << "show all: every wallet of the user";
    EXPECT_TRUE(FFAppState::instance().budgetShowAll());
    EXPECT_FALSE(cardOf(s, groceries).value("walletLine").toString().isEmpty());
}

TEST_F(BudgetPageTest, LongPressedCardsAreDeletedTogether) {
    BudgetWidgetState* s = open();
    // The first long press starts selection mode with that card. From then on a tap adds a card to
    // the selection and does not open its transactions.
    s->_onLongPress(groceries);
    s->_onLongPress(pay);  // a long press in selection mode does nothing
    EXPECT_EQ(s->selectedIds(), QList<qint64>{groceries});
    // tapCard takes a position, so the budget's record is looked up by its id first. The record
    // has to be there, since the iterator found is dereferenced.
    s->tapCard(int(s->records().indexOf(*std::find_if(s->records().begin(), s->records().end(),
                                                      [&](const auto& r) { return r.budgetId() == outings; }))));
    EXPECT_EQ(s->selectedIds(), (QList<qint64>{groceries, outings}));
    EXPECT_EQ(s->selectionText(), "2 selected");
    EXPECT_TRUE(cardOf(s, outings).value("selected").toBool());
    screenshot("budget/list_selection_en.png");

    s->_showDeleteBudgetsDialog();
    // The request reaches the presenter asynchronously. Nothing is deleted until the dialog is
    // answered with true.
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }));
    DialogRequest* dialog = AppPresenter::instance().currentDialog();
    EXPECT_EQ(dialog->title(), "Delete budgets?");
    EXPECT_EQ(dialog->message(), "This will permanently delete 2 budgets. This action cannot be undone.");
    dialog->answer(true);
    // Waits for the reload to end as well as for the card count, so the checks below see a
    // finished state.
    ASSERT_TRUE(waitUntil([&] { return s->cards().size() == 1 && !s->loading(); }));
    EXPECT_FALSE(s->selectionMode());
    EXPECT_EQ(backendBudgets(), QList<qint64>{pay});
    // The one link left in each table belongs to the remaining budget.
    EXPECT_EQ(backendRows("budget_wallet_links?select=budget_id").size(), 1) << "the links went with them";
    EXPECT_EQ(backendRows("budget_category_links?select=budget_id").size(), 1);
}

TEST_F(BudgetPageTest, ACardOpensItsTransactionsWithItsPeriod) {
    BudgetWidgetState* s = open();
    const int index = int(std::find_if(s->records().begin(), s->records().end(),
                                       [&](const auto& r) { return r.budgetId() == groceries; }) -
                          s->records().begin());
    s->tapCard(index);
    ASSERT_EQ(router->top()->routeName(), "BudgetTransaction");
    // The tap hands the period over through the app state, not through the route. The end is the
    // start of the last day, 31 May, so a reader of it has to count that day in.
    EXPECT_EQ(FFAppState::instance().budgetPeriodStart(), QDateTime(QDate(2025, 5, 1), QTime(0, 0)));
    EXPECT_EQ(FFAppState::instance().budgetPeriodEnd(), QDateTime(QDate(2025, 5, 31), QTime(0, 0)));
}

TEST_F(BudgetPageTest, ManualCreationIsHandedTheFirstExpenseCategoryAndTheWallets) {
    BudgetWidgetState* s = open();
    // The wallet rows have to be there before the choice is made, because the new route's
    // parameters are built from them at that moment.
    ASSERT_TRUE(waitUntil([&] { return s->walletRows().size() == 2; }));
    s->createBudgetChosen(QStringLiteral("manual"));
    ASSERT_EQ(router->top()->routeName(), "CreateBudget");
    const QUrlQuery query(QUrl(router->top()->location()).query());
    // The route carries its parameters as JSON in the query; full decoding undoes the percent
    // escapes, without which neither value would parse.
    const auto category = deserializeParam<CategoryDataStruct>(query.queryItemValue("defaultCategory", QUrl::FullyDecoded),
                                                               ParamType::DataStruct);
    ASSERT_TRUE(category);
    EXPECT_EQ(category->title(), "Food");
    EXPECT_EQ(category->id(), food);
    EXPECT_EQ(QJsonDocument::fromJson(query.queryItemValue("walletList", QUrl::FullyDecoded).toUtf8()).array().size(), 2);
}

// The add button's menu opens wholly inside the window, and its manual choice, over a
// card, opens the create page alone.
TEST_F(BudgetPageTest, TheAddMenuOpensInsideTheWindow) {
    // English comes last because the loop leaves its final page open with the menu showing, and
    // the click below works on that page.
    for (const char* language : {"es", "en"}) {
        SCOPED_TRACE(language);
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QString::fromLatin1(language)));
        open();
        page->click("budgetAddButton");
        auto* menu = page->root()->findChild<QObject*>("createBudgetOption");
        ASSERT_TRUE(menu);
        ASSERT_TRUE(waitUntil([&] { return menu->property("opened").toBool(); }, 3000));
        screenshot(QStringLiteral("budget/add_menu_%1.png").arg(QString::fromLatin1(language)));
        auto* background = menu->property("background").value<QQuickItem*>();
        ASSERT_TRUE(background);
        // The background's box is taken in scene coordinates, which match the window's, so it can
        // be compared with the window's width.
        const QRectF box = background->mapRectToScene(background->boundingRect());
        EXPECT_GE(box.left(), 0);
        EXPECT_LE(box.right(), page->window()->width()) << "the menu ends inside the window";
    }
    QQuickItem* manual = page->findShown("createBudgetOption_manual");
    ASSERT_TRUE(manual);
    const QPointF centre = manual->mapToScene(QPointF(manual->width() / 2, manual->height() / 2));
    // A precondition of the check on BudgetTransaction: with no card beneath the choice, a tap
    // that fell through would hit nothing and the test would prove nothing.
    ASSERT_TRUE(page->findShown("budgetCard_" + QString::number(groceries))->contains(
        page->findShown("budgetCard_" + QString::number(groceries))->mapFromScene(centre)))
        << "a card lies under the choice";
    page->click(manual);
    QStringList routes;
    // The whole stack is listed, not just its top, because a page opened by the card could lie
    // under the create page.
    for (const auto* entry : router->stack()) routes << entry->routeName();
    EXPECT_EQ(routes.last(), "CreateBudget") << routes.join(", ").toStdString();
    EXPECT_FALSE(routes.contains("BudgetTransaction")) << "the card under the menu took the tap too";
}

TEST_F(BudgetPageTest, NoBudgetInScopeShowsTheEmptyState) {
    for (qint64 id : {groceries, outings, pay}) http->request("DELETE", "/rest/v1/budget?id=eq." + QString::number(id),
                                                              {}, client->currentSession()->accessToken, {});
    BudgetWidgetState* s = open();
    EXPECT_TRUE(s->cards().isEmpty());
    // find() is used with an explicit check of visibility, as an item can exist in the page
    // without being shown.
    EXPECT_TRUE(page->find("budgetEmpty")->isVisible());
    screenshot("budget/list_empty_en.png");
}

TEST(BudgetSpentRatio, PercentageAndBar) {
    struct Case { double spent, budget; const char* percent; double bar; };
    // Spending against a budget of 0 counts as full, so 5 of 0 gives 100%, and 0 of 0 gives 0%;
    // neither is divided. A negative total keeps its sign in the text, -20 of 100 being -20%,
    // while its bar is empty.
    const Case cases[] = {{150, 100, "150%", 1}, {5, 0, "100%", 1}, {0, 0, "0%", 0}, {-20, 100, "-20%", 0},
                          {50, 100, "50%", 0.5}};
    for (const Case& c : cases) {
        const double ratio = BudgetWidgetState::_budgetSpentRatio(c.spent, c.budget);
        EXPECT_EQ(budgetPercentText(ratio), c.percent);
        // The ratio itself is not limited, as 1.5 for 150 of 100 shows; the bar's range of 0 to 1
        // comes from this clamp.
        EXPECT_DOUBLE_EQ(std::clamp(ratio, 0.0, 1.0), c.bar) << c.percent;
    }
}
