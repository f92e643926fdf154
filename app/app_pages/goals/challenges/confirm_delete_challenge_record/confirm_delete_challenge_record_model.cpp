/*
 * Gives the shared record delete dialog the tag and four text keys of a challenge record; the
 * array is static because a reference to it is returned.
 */
#include "app_pages/goals/challenges/confirm_delete_challenge_record/confirm_delete_challenge_record_model.h"

ConfirmDeleteChallengeRecordModel::ConfirmDeleteChallengeRecordModel(QObject* parent)
    : GoalRecordDeleteModel(QStringLiteral("[ConfirmDeleteChallengeRecord]"), parent) {}

const std::array<const char*, 4>& ConfirmDeleteChallengeRecordModel::textKeys() const {
    static const std::array<const char*, 4> keys{"v081achf", "k4fzm3db", "jdsjxqlg", "lgv1iikc"};
    return keys;
}
