/*
 * Fits one challenge to the shared delete dialog: the question names its title, and the id in the
 * row decides whether there is a target.
 */
#include "app_pages/goals/challenges/confirm_delete_challenge/confirm_delete_challenge_model.h"

#include "app_pages/goals/common/goal_strings.h"
#include "repositories/goal_repository.h"
#include "repositories/repository_registry.h"

ConfirmDeleteChallengeModel::ConfirmDeleteChallengeModel(QObject* parent)
    : GoalDeleteModel(QStringLiteral("[ConfirmDeleteChallenge]"), parent) {}

QString ConfirmDeleteChallengeModel::question() const {
    return GoalStrings::removeQuestion(row().value(QStringLiteral("challenge_title")).toString());
}

// A row not yet set, or one without an id, counts as no target.
bool ConfirmDeleteChallengeModel::hasTarget() const {
    return !row().value(QStringLiteral("challenge_id")).toString().isEmpty();
}

// The repository takes a list, so the single id goes as a list of one.
QCoro::Task<void> ConfirmDeleteChallengeModel::deleteTarget() {
    QStringList ids;
    ids.append(row().value(QStringLiteral("challenge_id")).toString());
    co_await RepositoryRegistry::instance().goals().deleteChallenges(ids);
}
