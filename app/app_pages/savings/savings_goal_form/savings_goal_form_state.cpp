/*
 * Keeps the goal's type and recurrence, signalling only real changes, and turns the form's fields
 * into the columns of a save. The type decides whether the row carries a target date or a
 * recurrence.
 */
#include "app_pages/savings/savings_goal_form/savings_goal_form_state.h"

#include "backend/supabase/database/supa_serialize.h"
#include "kivo/internationalization/ff_localizations.h"
#include "l10n/budget_form_strings.h"

void SavingsGoalFormState::setGoalType(const QString& type) {
    if (type == goalType_) return;
    goalType_ = type;
    emit typeChanged();
}

void SavingsGoalFormState::chooseRecurrence(const QString& recurrence) {
    if (recurrence == recurrence_) return;
    recurrence_ = recurrence;
    emit fieldsChanged();
}

QString SavingsGoalFormState::emptyTitleText() const { return FFLocalizations::of().getText(QStringLiteral("mooqbq50")); }

QString SavingsGoalFormState::amountNeededText() const { return BudgetFormStrings::amountGreaterThanZero(); }

QJsonObject SavingsGoalFormState::goalColumns() const {
    QJsonObject row;
    row.insert(QStringLiteral("title"), titleText());
    row.insert(QStringLiteral("achieve_amount"), typedAmount());
    // The column that doesn't fit the type is left out of the row, not written as null: a one-off
    // goal has no recurrence key and a recurring one no achieve_date key.
    if (!isRecurring()) row.insert(QStringLiteral("achieve_date"), supaSerialize(targetDate()));
    row.insert(QStringLiteral("currency_code"), currencyCode());
    row.insert(QStringLiteral("currency_symbol"), currencySymbol());
    if (isRecurring()) row.insert(QStringLiteral("recurrence"), recurrence_);
    return row;
}
