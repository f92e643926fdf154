/*
 * Loads the savings goals, then the deposits that belong to them, and turns both into cards for
 * the two tabs. The base class drives the order through overrides: queryGoals, then
 * readBesideGoals, with buildCards needing the result of both. The profile's month start loads on
 * its own and rebuilds the cards when it arrives. Opening a goal passes the period through the app
 * state, and adding one remembers the present ids so that the new goal can be recognised later.
 */
#include "app_pages/goals/savings/savings/savings_widget_state.h"

#include <QPointer>
#include <QTimer>

#include "app_pages/goals/common/goal_rows.h"
#include "app_pages/goals/savings/savings_goal_card/savings_goal_card_figures.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/custom_functions/recurring_savings_period.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "repositories/goal_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"

namespace {

bool isListedType(const QString& type) { return type == u"one-off" || type == u"recurring"; }

}  // namespace

SavingsWidgetState::SavingsWidgetState(QObject* parent) : GoalListState(GoalKindId::Savings, parent) {}

// The goals' own stage comes first, so deposits matter only once the goals are there. A failed
// deposit query wins over deposits kept from an earlier load: the page then shows the failure, not
// old figures.
GoalListState::Stage SavingsWidgetState::stage() const {
    const Stage goalsStage = GoalListState::stage();
    if (goalsStage != Stage::Content) return goalsStage;
    if (depositsFailed_) return Stage::DepositsFailed;
    return deposits_ ? Stage::Content : Stage::Loading;
}

QString SavingsWidgetState::depositsErrorTitle() const { return AppStrings::errorLoadingTransactions(); }

void SavingsWidgetState::firstShown() {
    // A zero timer puts the load off until control is back in the event loop.
    QTimer::singleShot(0, this, [this] { startTask(_loadProfile(), kind().logTag); });
}

QCoro::Task<void> SavingsWidgetState::_loadProfile() {
    // The page can be destroyed while the query is awaited, so the guard is checked before any
    // member is touched.
    QPointer<SavingsWidgetState> self(this);
    try {
        const std::optional<ProfileRow> profile =
            co_await RepositoryRegistry::instance().profile().queryCurrent(signedInUserId());
        if (!self) co_return;
        if (profile && profile->monthStart()) monthStart_ = int(*profile->monthStart());
        // Cards built before the profile came were figured without its month start.
        rebuildCards();
    } catch (const std::exception& e) {
        // The cards keep day 1 as the month start.
        logLine(kind().logTag, QStringLiteral("profile failed: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<QList<QJsonObject>> SavingsWidgetState::queryGoals() {
    co_return rowObjects(co_await RepositoryRegistry::instance().goals().querySavingsNewestFirst(signedInUserId()));
}

// Returns true only when this load's deposits were stored. A load overtaken by a newer one returns
// false without changing the deposits or the failure state, so a slow old answer can't replace a
// fresh one.
QCoro::Task<bool> SavingsWidgetState::readBesideGoals(int load) {
    QPointer<SavingsWidgetState> self(this);
    emit loadingChanged();
    // Only the listed goals have cards; a challenge's pot alone asks for nothing.
    QList<qint64> ids;
    for (const QJsonObject& row : goals()) {
        const SavingsWithTotalRow goal(row);
        if (!isListedType(goal.type().value_or(QString()))) continue;
        // A null id and an id of 0 are both left out of the query.
        if (const qint64 id = goal.id().value_or(0)) ids.append(id);
    }
    QList<InputSavingsViewRow> deposits;
    if (!ids.isEmpty()) {
        // Counted before the query is sent, so a failed one counts too.
        ++depositQueries_;
        try {
            deposits = co_await RepositoryRegistry::instance().goals().queryDepositsOf(ids, previousMonthSameDate());
        } catch (const std::exception& e) {
            if (!self || !isLatest(load)) co_return false;
            logLine(kind().logTag, QStringLiteral("deposits failed: ") + QString::fromUtf8(e.what()));
            depositsFailed_ = true;
            depositsError_ = QString::fromUtf8(e.what());
            emit loadingChanged();
            co_return false;
        }
        if (!self || !isLatest(load)) co_return false;
    }
    // Also reached without a query when no goal is listed. deposits_ then holds an empty list
    // rather than nothing, which lets stage() move on from Loading to Content.
    depositsFailed_ = false;
    depositsError_.clear();
    deposits_ = std::move(deposits);
    co_return true;
}

QCoro::Task<void> SavingsWidgetState::deleteGoals(QStringList ids) {
    co_await RepositoryRegistry::instance().goals().deleteGoals(GoalRepository::LinkedGoal::Savings,
                                                                          rowIds(ids));
}

void SavingsWidgetState::buildCards() {
    oneOffCards_.clear();
    recurringCards_.clear();
    // No value means the deposits were never read, so no cards are built; an empty list still
    // gives cards.
    if (!deposits_) return;
    const QDateTime now = Clock::instance().now();
    for (const QJsonObject& row : goals()) {
        const SavingsWithTotalRow goal(row);
        const QString type = goal.type().value_or(QString());
        const bool oneOff = type == u"one-off";
        // Hiding applies to one-off goals alone; a recurring goal keeps its card even if isHidden
        // would hold for it.
        if (!isListedType(type) || (oneOff && isHidden(row))) continue;
        QVariantMap card = savingsGoalCardFigures(goal, *deposits_, monthStart_, now).toVariantMap();
        card.insert(QStringLiteral("goalId"), goal.id().value_or(0));
        card.insert(QStringLiteral("selected"), isSelected(row));
        (oneOff ? oneOffCards_ : recurringCards_).append(card);
    }
}

void SavingsWidgetState::setTabIndex(int index) {
    if (index == tabIndex_ || index < 0 || index > 1) return;
    tabIndex_ = index;
    emit tabChanged();
}

void SavingsWidgetState::openGoal(const QJsonObject& row) {
    const SavingsWithTotalRow goal(row);
    const bool recurring = goal.type() == QStringLiteral("recurring");
    if (recurring) {
        // The detail page opens on the period that holds today.
        FFAppState::instance().setSavingsPeriodStart(recurringSavingsPeriodStart(
            Clock::instance().now(), monthStart_, isWeeklyRecurrence(goal.recurrence())));
    }
    push(recurring ? QStringLiteral("SavingsDetailRecurring") : kind().routes.detail.name, goalQuery(row),
         TransitionInfo::Type::RightToLeft);
}

void SavingsWidgetState::goalsArrived(const QList<QJsonObject>& goals) {
    // Does nothing unless addGoal has stored ids. With 3 and 5 stored, an arriving recurring goal
    // 9 switches to tab 1 and ends the wait; if nothing new of a listed type arrives, the ids stay
    // for the next load.
    if (!goalsBeforeAdd_) return;
    for (const QJsonObject& row : goals) {
        const SavingsWithTotalRow goal(row);
        if (!goal.id() || goalsBeforeAdd_->contains(*goal.id())) continue;
        const QString type = goal.type().value_or(QString());
        if (!isListedType(type)) continue;
        // A goal saved as recurring from the one-off tab (or the other way) is shown
        // where it is listed, not left on a tab that lacks it.
        goalsBeforeAdd_.reset();
        setTabIndex(type == u"recurring" ? 1 : 0);
        return;
    }
}

void SavingsWidgetState::addGoal() {
    // Goals of unlisted types are recorded as well. With no goals the list is empty but still set,
    // so the first goal ever added counts as new.
    QList<qint64> listed;
    for (const QJsonObject& goal : goals()) {
        if (const std::optional<qint64> id = SavingsWithTotalRow(goal).id()) listed.append(*id);
    }
    goalsBeforeAdd_ = listed;
    push(kind().routes.create.name,
         {{QStringLiteral("initialType"), tabIndex_ == 1 ? QStringLiteral("recurring") : QStringLiteral("one-off")}},
         TransitionInfo::Type::BottomToTop);
}
