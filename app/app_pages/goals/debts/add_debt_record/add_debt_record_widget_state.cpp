/*
 * Supplies what is particular to adding a debt repayment: the question asked about another
 * currency and the write itself. The base form collects the Values, and write turns them into a
 * GoalRecord and an optional leg for writeGoalRecord.
 */
#include "app_pages/goals/debts/add_debt_record/add_debt_record_widget_state.h"

#include "app_pages/goals/common/goal_record/goal_record_writes.h"
#include "kivo/custom_functions/format_number.h"
#include "kivo/presenter/app_presenter.h"
#include "l10n/app_strings.h"
#include "app_pages/goals/debts/debt_strings.h"
#include "l10n/list_selection_strings.h"
#include "app_pages/goals/savings/savings_record_strings.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

AddDebtRecordWidgetState::AddDebtRecordWidgetState(QObject* parent) : DebtRecordFormState(parent) {}

void AddDebtRecordWidgetState::start() { startAdding(QStringLiteral("AddDebtRecord")); }

QCoro::Task<bool> AddDebtRecordWidgetState::confirmOtherCurrency() {
    ConfirmDialogOptions options;
    options.message = DebtStrings::currencyMismatchMessage();
    options.cancelText = ListSelectionStrings::cancel();
    co_return co_await showAppConfirmDialog(AppStrings::continueAction(),
                                            SavingsRecordStrings::currencyMismatchTitle(), options);
}

QCoro::Task<void> AddDebtRecordWidgetState::write(Values values) {
    // The fields are set by position, so their order must follow GoalRecord's. The empty object at
    // the end means a debt adds no further columns to record and leg.
    GoalRecord record{QStringLiteral("Debt"), QStringLiteral("debt_id"), QStringLiteral("linking_debt_id"),
                      goalId(), goalCode(), values.item, values.amount, values.date.toString(), {}};
    const QString title = goal().value(QStringLiteral("title")).toString();
    // The incoming label carries the debt's title and the outgoing one the formatted amount. When
    // addedLeg gives none, the record is written alone.
    const std::optional<GoalRecordLeg> leg =
        addedLeg(values, DebtStrings::legMessageIn(title),
                 DebtStrings::legMessageOut(formatNumber(values.amount, FormatType::decimal)));
    co_await writeGoalRecord(RepositoryRegistry::instance().input(), record, leg, QStringLiteral("debt_record"));
}
