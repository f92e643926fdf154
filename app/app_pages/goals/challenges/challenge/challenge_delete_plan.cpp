/*
 * Sorts the selected challenges into delete, leave and keep in one pass over the rows, so a
 * selected id without a row lands in no list.
 */
#include "app_pages/goals/challenges/challenge/challenge_delete_plan.h"

ChallengeDeletePlan planChallengeDelete(const QList<ChallengeMembersSavingsViewRow>& rows, const QStringList& selected,
                                        const QString& userId, const QHash<QString, int>& memberCounts) {
    ChallengeDeletePlan plan;
    for (const ChallengeMembersSavingsViewRow& row : rows) {
        const QString id = row.challengeId().value_or(QString());
        if (id.isEmpty() || !selected.contains(id)) continue;
        if (row.challengeUserId() != userId) {
            // A missing count reads as 0 and so means delete: count the user's own challenges
            // before planning.
            plan.left.append(id);
        } else if (memberCounts.value(id, 0) < 2) {
            plan.deleted.append(id);
        } else {
            plan.kept.append(id);
        }
    }
    return plan;
}
