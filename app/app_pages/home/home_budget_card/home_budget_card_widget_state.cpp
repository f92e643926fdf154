/*
 * Turns the last budget sync's list into ready-made row maps for the card and handles its taps.
 * rebuild() alone fills budgets_, while linkText(), rows() and tapRow() read it, so a row's index
 * is also its index in the ordered list until the next rebuild. App state changes and finished
 * syncs run rebuild(); a language change only emits changed(), as the texts are made afresh on
 * each read.
 */
#include "app_pages/home/home_budget_card/home_budget_card_widget_state.h"

#include <algorithm>
#include <cmath>

#include "app_pages/home/home_budget_card/home_budget_rows.h"
#include "app_pages/home/home_page/home_amount_text.h"
#include "app_state.h"
#include "component/budget/widget_budget_sync/widget_budget_sync.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/util/clock.h"
#include "l10n/home_cards_strings.h"

HomeBudgetCardWidgetState::HomeBudgetCardWidgetState(QObject* parent) : QObject(parent) {
    connect(&FFAppState::instance(), &FFAppState::changed, this, &HomeBudgetCardWidgetState::rebuild);
    connect(&WidgetBudgetSync::instance(), &WidgetBudgetSync::latestChanged, this, &HomeBudgetCardWidgetState::rebuild);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &HomeBudgetCardWidgetState::changed);
    rebuild();
}

void HomeBudgetCardWidgetState::rebuild() {
    const FFAppState& state = FFAppState::instance();
    // Emptied before the setting is looked at, so turning the home budgets off leaves no rows and
    // shown() turns false.
    budgets_.clear();
    if (state.homeShowBudgets()) {
        // Before the first sync there is no latest list, and an empty one stands in for it.
        budgets_ = budgetsForSelectedWallets(WidgetBudgetSync::instance().latest().value_or(QList<BudgetMultiCatInputStruct>{}),
                                             state.currentWalletIdList());
    }
    emit changed();
}

QString HomeBudgetCardWidgetState::title() const { return HomeCardsStrings::budgetsTitle(); }

QString HomeBudgetCardWidgetState::linkText() const {
    // The count appears only when rows are left out: 3 budgets give the plain link, 4 give the
    // link with 4, the full number and not the one hidden.
    return budgets_.size() > kShownRows ? HomeCardsStrings::seeAllCount(int(budgets_.size())) : HomeCardsStrings::seeAll();
}

QVariantList HomeBudgetCardWidgetState::rows() const {
    QVariantList out;
    for (int i = 0; i < std::min<qsizetype>(kShownRows, budgets_.size()); ++i) out.append(rowOf(budgets_.at(i)));
    return out;
}

QVariantMap HomeBudgetCardWidgetState::rowOf(const BudgetMultiCatInputStruct& budget) const {
    const double ratio = homeBudgetRatio(budget);
    const bool expense = isExpenseBudget(budget);
    const double spent = budget.inputSum();
    const double amount = budget.budgetAmount();
    // Spending exactly the amount is not over: 100 of 100 still ends as "warning", 101 of 100 as
    // "error", 80 of 100 as "warning" and 79 as "success". A budget that is not an expense stays
    // "primary" throughout.
    const bool over = spent > amount;
    const bool near = !over && ratio >= 0.8;
    const QString status = !expense ? QStringLiteral("primary")
                           : over   ? QStringLiteral("error")
                           : near   ? QStringLiteral("warning")
                                    : QStringLiteral("success");
    // The budget's own symbol, else the main currency's, else the dollar.
    QString symbol = budget.currencySymbol();
    if (symbol.isEmpty()) symbol = FFAppState::instance().currency().symbol();
    if (symbol.isEmpty()) symbol = QStringLiteral("$");
    // The sign is dropped because the wording carries it: 120 spent of 100 reads as 20 over, 70 of
    // 100 as 30 left.
    const QString remaining = homeAmountText(std::abs(amount - spent), symbol);
    QString days;
    // The end date is itself the last day, so 0 days left means the reset comes tomorrow. Without
    // an end date, or after it, the text stays empty.
    if (const auto left = budgetDaysLeft(budget.endDate(), Clock::instance().now()))
        days = *left == 0 ? HomeCardsStrings::resetsTomorrow() : HomeCardsStrings::daysLeft(*left);
    const QList<CategoryDataStruct> categories = budget.categoriesData();
    QStringList icons;
    // Two icons at most, the rest counted in the badge: 5 categories give two icons and "+3", 2
    // give no badge.
    for (int i = 0; i < std::min<qsizetype>(2, categories.size()); ++i) icons.append(categories.at(i).iconImageUrl());
    if (icons.isEmpty()) icons.append(QString());  // the default icon
    // The bar is held within 0 and 1, so a ratio of 1.2 fills it and no more; the excess shows in
    // the text alone.
    return {{QStringLiteral("title"), budget.budgetTitle()},
            {QStringLiteral("remainingText"), over ? HomeCardsStrings::over(remaining) : HomeCardsStrings::left(remaining)},
            {QStringLiteral("remainingIsError"), expense && over},
            {QStringLiteral("status"), status},
            {QStringLiteral("progress"), std::clamp(ratio, 0.0, 1.0)},
            {QStringLiteral("spentText"), HomeCardsStrings::spentOf(homeAmountText(spent, symbol), homeAmountText(amount, symbol))},
            {QStringLiteral("daysText"), days},
            {QStringLiteral("icons"), icons},
            {QStringLiteral("badge"), categories.size() > 2 ? QStringLiteral("+") + QString::number(categories.size() - 2) : QString()}};
}

void HomeBudgetCardWidgetState::tapRow(int index) {
    // Bound by the rows shown rather than by the whole list, so with 5 budgets index 3 is refused.
    if (index < 0 || index >= std::min<qsizetype>(kShownRows, budgets_.size())) return;
    // A copy, since the app state's changed signal runs rebuild(), which clears budgets_, and the
    // budget is still needed after the setters below.
    const BudgetMultiCatInputStruct budget = budgets_.at(index);
    FFAppState& state = FFAppState::instance();
    // A bound the budget lacks leaves the app state's former value in place.
    if (budget.startDate()) state.setBudgetPeriodStart(*budget.startDate());
    if (budget.endDate()) state.setBudgetPeriodEnd(*budget.endDate());
    if (AppRouter* router = appNavigatorKey().currentRouter())
        router->pushNamed(QStringLiteral("BudgetTransaction"),
                          withoutNulls({{QStringLiteral("budgetInputList"), budget.serialize()}}));
}

void HomeBudgetCardWidgetState::tapSeeAll() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->pushNamed(QStringLiteral("Budget"));
}
