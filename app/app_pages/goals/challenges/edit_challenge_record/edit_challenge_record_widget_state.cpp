#include "app_pages/goals/challenges/edit_challenge_record/edit_challenge_record_widget_state.h"

EditChallengeRecordWidgetState::EditChallengeRecordWidgetState(QObject* parent)
    : ChallengeRecordFormState(GoalRecordPurpose::Edit, QStringLiteral("EditChallengeRecord"), parent) {}
