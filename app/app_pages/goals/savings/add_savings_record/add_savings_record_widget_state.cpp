#include "app_pages/goals/savings/add_savings_record/add_savings_record_widget_state.h"

AddSavingsRecordWidgetState::AddSavingsRecordWidgetState(QObject* parent)
    : SavingsRecordFormState(GoalRecordPurpose::Add, QStringLiteral("AddSavingsRecord"), parent) {}
