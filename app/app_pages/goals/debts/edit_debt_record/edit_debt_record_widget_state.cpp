#include "app_pages/goals/debts/edit_debt_record/edit_debt_record_widget_state.h"

EditDebtRecordWidgetState::EditDebtRecordWidgetState(QObject* parent)
    : DebtRecordFormState(GoalRecordPurpose::Edit, QStringLiteral("EditDebtRecord"), parent) {}
