#include "app_pages/goals/challenges/add_challenge_record/add_challenge_record_widget_state.h"

AddChallengeRecordWidgetState::AddChallengeRecordWidgetState(QObject* parent)
    : ChallengeRecordFormState(GoalRecordPurpose::Add, QStringLiteral("AddChallengeRecord"), parent) {}
