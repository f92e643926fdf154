#include "app_pages/goals/savings/edit_savings_record/edit_savings_record_widget_state.h"

EditSavingsRecordWidgetState::EditSavingsRecordWidgetState(QObject* parent)
    : SavingsRecordFormState(GoalRecordPurpose::Edit, QStringLiteral("EditSavingsRecord"), parent) {}
