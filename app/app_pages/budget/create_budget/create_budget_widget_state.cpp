/*
 * Sets up the shared budget form for a new budget or income goal and stores the result. The form's
 * fields and the helpers that turn them into columns and links are inherited; this class supplies
 * the defaults, the texts and the final write. runStart prepares the wallet and amount before it
 * loads the category options, and write then sends whatever the form holds.
 */
#include "app_pages/budget/create_budget/create_budget_widget_state.h"

#include "app_state.h"
#include "kivo/util/async.h"
#include "platform/analytics/dovra_analytics.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/repository_registry.h"

CreateBudgetWidgetState::CreateBudgetWidgetState(QObject* parent) : BudgetFormState(parent) {
    // Assigned in the body because the field belongs to the base class. The edit page takes its
    // recurrence from the stored budget instead.
    recurrence_ = QStringLiteral("monthly");
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("CreateBudget")}});
}

// Every type other than "Income" gets the budget wording, so the page has a heading even before a
// type is set; the edit page returns an empty key in that case.
QString CreateBudgetWidgetState::headingKey() const {
    return budgetType() == u"Income" ? QStringLiteral("u5vpswwf")   // "Create goal"
                                     : QStringLiteral("y0jt3aat");  // "Create budget"
}

QString CreateBudgetWidgetState::subtitleKey() const {
    return budgetType() == u"Income" ? QStringLiteral("c40cfnt5")   // "Create a goal for your Income category below."
                                     : QStringLiteral("algciae1");  // "Create a budget for your Expense category below."
}

// The names on the left are the same ones the edit page uses, and only the translation keys
// differ, so a name changed here must change there too. The edit page adds "delete".
QVariantMap CreateBudgetWidgetState::labelKeys() const {
    return {
        {QStringLiteral("expense"), QStringLiteral("mftnfanx")},     // "Expense"
        {QStringLiteral("income"), QStringLiteral("m7j1qgcr")},      // "Income"
        {QStringLiteral("title"), QStringLiteral("zpxrqy8h")},       // "Title"
        {QStringLiteral("titleError"), QStringLiteral("n8abbupl")},  // "Title must not be empty!"
        {QStringLiteral("amount"), QStringLiteral("vx9y4t65")},      // "Budget amount"
        {QStringLiteral("startDate"), QStringLiteral("pteewjn8")},   // "Start date"
        {QStringLiteral("recurrence"), QStringLiteral("5y3p9ocb")},  // "Recurrence"
        {QStringLiteral("daily"), QStringLiteral("f24mmfsv")},       // "Daily"
        {QStringLiteral("weekly"), QStringLiteral("urj2t7qx")},      // "Weekly"
        {QStringLiteral("biweekly"), QStringLiteral("bw2k7y3x")},    // "Biweekly"
        {QStringLiteral("monthly"), QStringLiteral("n47ptwzn")},     // "Monthly"
        {QStringLiteral("category"), QStringLiteral("66zf8nsl")},    // "Category"
        {QStringLiteral("addCategory"), QStringLiteral("k8f74or9")}, // "Add category"
        {QStringLiteral("wallets"), QStringLiteral("drvlzdlk")},     // "Select wallet"
        {QStringLiteral("save"), QStringLiteral("qeyz4w71")},        // "Save"
    };
}

void CreateBudgetWidgetState::start() { startTask(runStart(), QStringLiteral("[CreateBudget]")); }

QCoro::Task<void> CreateBudgetWidgetState::runStart() {
    const qint64 current = FFAppState::instance().currentWallet().id();
    // Without a listed row for the current wallet, nothing is preselected and no currency is set
    // here.
    if (const auto row = walletRow(current); row && row->id()) {
        *selectedWalletIds_ = {*row->id()};
        // Set before the signal, so listeners see the new wallet and its currency together. A
        // wallet without a currency code gives an empty one.
        selectedCurrency_ = row->currencyCode().value_or(QString());
        emit walletsChanged();
    }
    setTypedAmount(QStringLiteral("0"));
    co_await _loadCategoryOptions();
}

QCoro::Task<bool> CreateBudgetWidgetState::write() {
    QJsonObject row = budgetColumns();
    BudgetRepository::Links links{*selectedWalletIds_, linkedCategoryIds()};
    // A failure is not caught here: the exception leaves through the task to whoever awaits it,
    // and the analytics event below is not sent for a budget that was not stored.
    co_await RepositoryRegistry::instance().budget().createBudget(row, links);
    QJsonObject properties;
    properties.insert(QStringLiteral("feature"), QStringLiteral("budget"));
    properties.insert(QStringLiteral("method"), QStringLiteral("manual"));
    DovraAnalytics::capture(QStringLiteral("feature_created"), properties);
    co_return true;
}
