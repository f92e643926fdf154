#include "app_pages/budget/edit_budget/edit_budget_widget_state.h"

#include <QPointer>

#include "app_state.h"
#include "backend/schema/util/schema_param_codecs.h"
#include "kivo/custom_functions/number_helpers.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/auth_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[EditBudget]");


}  // namespace

EditBudgetWidgetState::EditBudgetWidgetState(QObject* parent) : BudgetFormState(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("EditBudget")}});
}

void EditBudgetWidgetState::setSelectedBudget(const QString& text) {
    if (text == budgetText_) return;
    budgetText_ = text;
    try {
        budget_ = ParamCodec<BudgetMultiCatInputStruct>::read(text);
    } catch (const std::exception&) {
        budget_.reset();  // an unreadable record opens an empty form that saves nothing
    }
    titleText_ = budget_ ? budget_->budgetTitle() : QString();
    // A stored budget without a recurrence has none until one is chosen.
    recurrence_ = budget_ ? budget_->budgetRecurrence() : QString();
    if (budget_) setAmountFieldValue(cleanSupabaseNumber(budget_->budgetAmount()));
    emit budgetChanged();
    emit fieldsChanged();
}

QString EditBudgetWidgetState::headingKey() const {
    if (budgetType() == u"Expense") return QStringLiteral("nnlmzotg");  // "Edit budget"
    if (budgetType() == u"Income") return QStringLiteral("3k4p4uw0");   // "Edit goal"
    return {};
}

QString EditBudgetWidgetState::subtitleKey() const {
    if (budgetType() == u"Expense") return QStringLiteral("nrsrglh7");  // "Edit budget for your Expense category below."
    if (budgetType() == u"Income") return QStringLiteral("apsrj9ca");   // "Edit goal for your Income category below."
    return {};
}

QVariantMap EditBudgetWidgetState::labelKeys() const {
    return {
        {QStringLiteral("expense"), QStringLiteral("8tn3a17g")},     // "Expense"
        {QStringLiteral("income"), QStringLiteral("hxn6ra9h")},      // "Income"
        {QStringLiteral("title"), QStringLiteral("i1ydnfku")},       // "Title"
        {QStringLiteral("titleError"), QStringLiteral("nuunhhbd")},  // "Title must not be empty!"
        {QStringLiteral("amount"), QStringLiteral("fawz8y9c")},      // "Budget amount"
        {QStringLiteral("startDate"), QStringLiteral("pxbex3lj")},   // "Start date"
        {QStringLiteral("recurrence"), QStringLiteral("u9oxves3")},  // "Recurrence"
        {QStringLiteral("daily"), QStringLiteral("f5qm62qt")},       // "Daily"
        {QStringLiteral("weekly"), QStringLiteral("sdimst52")},      // "Weekly"
        {QStringLiteral("biweekly"), QStringLiteral("bw2k7y3x")},    // "Biweekly"
        {QStringLiteral("monthly"), QStringLiteral("0ajcfsyq")},     // "Monthly"
        {QStringLiteral("category"), QStringLiteral("7w6v4d6h")},    // "Category"
        {QStringLiteral("addCategory"), QStringLiteral("rbg6ludt")}, // "Add category"
        {QStringLiteral("wallets"), QStringLiteral("d1xz0pg4")},     // "Select wallet"
        {QStringLiteral("save"), QStringLiteral("x20ret38")},        // "Save"
        {QStringLiteral("delete"), QStringLiteral("7acrzinw")},      // "Delete budget"
    };
}

void EditBudgetWidgetState::start() { startTask(runStart(), kTag); }

QCoro::Task<void> EditBudgetWidgetState::runStart() {
    QPointer<EditBudgetWidgetState> self(this);
    const BudgetMultiCatInputStruct record = budget_.value_or(BudgetMultiCatInputStruct());
    selectedCategories_ = record.categoriesData();
    QList<qint64> linked;
    try {
        linked = co_await RepositoryRegistry::instance().budget().queryWalletLinks(record.budgetId());
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("wallet links failed: ") + QString::fromUtf8(e.what()));
        if (self) showAppSnackBar(AuthStrings::somethingWentWrong());
        co_return;
    }
    if (!self) co_return;
    *selectedWalletIds_ = linked.isEmpty() ? QList<qint64>{record.walletId()} : linked;
    // The first selected wallet the list knows sets the currency, so a wallet that is no
    // longer listed (archived) locks no chip.
    for (qint64 id : *selectedWalletIds_) {
        if (const auto row = walletRow(id)) {
            selectedCurrency_ = row->currencyCode().value_or(QString());
            break;
        }
    }
    startDate_ = record.systemStartDate.held() ? std::optional<QDateTime>(record.systemStartDate()) : std::nullopt;
    setBudgetType(record.categoriesData().isEmpty() ? QString() : record.categoriesData().first().type());
    setTypedAmount(decimalNumberText(record.budgetAmount()));
    emit walletsChanged();
    emit fieldsChanged();
    emit categoriesChanged();
    co_await _loadCategoryOptions();
    if (!self) co_return;
    _seedSelectedOptions();
    emit categoriesChanged();
}

void EditBudgetWidgetState::_seedSelectedOptions() {
    for (const CategoryDataStruct& c : selectedCategories_) {
        const QString key = BudgetCategoryOption::keyFor(c.type(), c.title());
        for (const BudgetCategoryOption& o : categoryOptions_) {
            if (o.key() != key) continue;
            _recordSelectedOption(o);
            break;
        }
    }
}

QCoro::Task<bool> EditBudgetWidgetState::write() {
    // Without a record there is nothing to rewrite, and the page stays.
    if (!budget_) co_return false;
    // The budget stays its owner's: the row's user is not rewritten by whoever edits it.
    BudgetRepository::Links links{*selectedWalletIds_, linkedCategoryIds()};
    co_await RepositoryRegistry::instance().budget().replaceBudget(budget_->budgetId(), budgetColumns(), links);
    co_return true;
}
