#include "app_pages/goals/debts/add_debt_record/add_debt_record_widget_state.h"

AddDebtRecordWidgetState::AddDebtRecordWidgetState(QObject* parent)
    : DebtRecordFormState(GoalRecordPurpose::Add, QStringLiteral("AddDebtRecord"), parent) {}
