/*
 * Runs the challenge list on top of the shared goal list: it supplies the query, builds a card per
 * goal and carries out the bulk delete. The delete goes from fresh member counts to a plan, from
 * the plan to a confirm dialog, and from there to the two writes and a reload. Each page method
 * reads the goals held by the base class, so cards and plan start from the same list.
 */
#include "app_pages/goals/challenges/challenge/challenge_widget_state.h"

#include <QHash>
#include <QPointer>

#include "app_pages/goals/challenges/challenge/challenge_card.h"
#include "app_pages/goals/challenges/challenge/challenge_delete_plan.h"
#include "app_pages/goals/challenges/challenge_strings.h"
#include "app_pages/goals/common/goal_rows.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/common/failed_write/failed_write.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/clock.h"
#include "l10n/list_selection_strings.h"
#include "repositories/goal_repository.h"
#include "repositories/repository_registry.h"

namespace {

// Each non-empty group gives one line: two to delete, none to leave and one kept make two lines.
QString deleteDialogText(const ChallengeDeletePlan& plan) {
    QStringList lines;
    if (!plan.deleted.isEmpty()) lines << ChallengeStrings::deleteText(int(plan.deleted.size()));
    if (!plan.left.isEmpty()) lines << ChallengeStrings::leaveLine(int(plan.left.size()));
    if (!plan.kept.isEmpty()) lines << ChallengeStrings::keptLine(int(plan.kept.size()));
    return lines.join(u'\n');
}

}  // namespace

ChallengeWidgetState::ChallengeWidgetState(QObject* parent) : GoalListState(GoalKindId::Challenge, parent) {}

// Content without a single goal is shown as the empty stage; the other stages pass through
// unchanged.
GoalListState::Stage ChallengeWidgetState::stage() const {
    const Stage goalsStage = GoalListState::stage();
    return goalsStage == Stage::Content && goals().isEmpty() ? Stage::Empty : goalsStage;
}

QCoro::Task<QList<QJsonObject>> ChallengeWidgetState::queryGoals() {
    co_return rowObjects(co_await RepositoryRegistry::instance().goals().queryChallengesOf(signedInUserId()));
}

QList<ChallengeMembersSavingsViewRow> ChallengeWidgetState::rows() const {
    QList<ChallengeMembersSavingsViewRow> rows;
    for (const QJsonObject& goal : goals()) rows.append(ChallengeMembersSavingsViewRow(goal));
    return rows;
}

void ChallengeWidgetState::buildCards() {
    cards_.clear();
    // Time and user are read once, so two cards of the same build cannot disagree about what has
    // ended.
    const QDateTime now = Clock::instance().now();
    const QString userId = signedInUserId();
    for (const QJsonObject& goal : goals()) {
        QVariantMap card = challengeCard(ChallengeMembersSavingsViewRow(goal), now, userId);
        // The selection is the list's own state, which the row does not carry, so it is added
        // here.
        card.insert(QStringLiteral("selected"), isSelected(goal));
        cards_.append(card);
    }
}

// An unknown id or a challenge of someone else is ignored without a message.
void ChallengeWidgetState::editCard(const QVariant& challengeId) {
    const QJsonObject* goal = goalByKey(challengeId.toString());
    if (!goal || ChallengeMembersSavingsViewRow(*goal).challengeUserId() != signedInUserId()) return;
    GoalListState::editCard(challengeId);
}

QCoro::Task<ChallengeDeletePlan> ChallengeWidgetState::planForSelection() {
    // The list's member names may be old: a member who joined since would make the
    // backend refuse the delete, so the user's own challenges are counted again.
    const QStringList selected = selectedKeys();
    const QString userId = signedInUserId();
    // Selection, user and rows are copied before the first wait, so the plan fits one state of the
    // list even if that changes while the counts come in. After a wait only these locals are used.
    const QList<ChallengeMembersSavingsViewRow> listed = rows();
    QHash<QString, int> counts;
    for (const ChallengeMembersSavingsViewRow& row : listed) {
        const QString id = row.challengeId().value_or(QString());
        if (selected.contains(id) && row.challengeUserId() == userId) {
            // The counts are asked for one after another, and a single failure ends the planning
            // with no plan at all.
            counts.insert(id, co_await RepositoryRegistry::instance().goals().queryChallengeMemberCount(id));
        }
    }
    co_return planChallengeDelete(listed, selected, userId, counts);
}

QCoro::Task<bool> ChallengeWidgetState::deleteSelectedGoals() {
    // The page may be closed during a wait; the pointer then turns null.
    QPointer<ChallengeWidgetState> self(this);
    // The title counts the whole selection, including challenges that will be kept; the dialog's
    // lines tell the groups apart.
    const int n = int(selectedKeys().size());
    ChallengeDeletePlan plan;
    try {
        plan = co_await planForSelection();
    } catch (const std::exception& e) {
        reportFailedWrite(kind().logTag, QStringLiteral("member count"), e);
        co_return false;
    }
    if (!self) co_return false;
    ConfirmDialogOptions options;
    options.message = deleteDialogText(plan);
    options.cancelText = ListSelectionStrings::cancel();
    options.destructive = true;
    const bool confirmed = co_await showAppConfirmDialog(ListSelectionStrings::deleteSelected(),
                                                         ChallengeStrings::deleteTitle(n), std::move(options));
    // The dialog is shown even when every selected challenge is kept, since its text tells the
    // user why nothing goes. Confirming it then writes nothing.
    if (!confirmed || plan.doesNothing()) co_return false;
    GoalRepository& challenges = RepositoryRegistry::instance().goals();
    bool done = true;
    try {
        // Deleting comes first: if it fails, no challenge is left; if leaving fails, the deletes
        // before it stand.
        co_await challenges.deleteChallenges(plan.deleted);
        co_await challenges.leaveChallenges(plan.left);
    } catch (const std::exception& e) {
        // The selection stays, so the user can try again; what went is gone from the list.
        reportFailedWrite(kind().logTag, QStringLiteral("bulk delete"), e);
        done = false;
    }
    if (!self) co_return done;
    if (done) self->_toggleSelectionMode();
    // Reloads after a failure too, because the first of the two writes may have gone through.
    co_await self->_loadGoals();
    co_return done;
}
