#include "app_pages/goals/savings/savings/savings_widget_state.h"

#include <QPointer>
#include <QTimer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/common/failed_write/failed_write.h"
#include "app_pages/goals/common/savings_goal_card/savings_goal_card_figures.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/custom_functions/recurring_savings_period.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/list_selection_strings.h"
#include "app_pages/goals/savings/savings_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/linked_record_repository.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[Savings]");

QCoro::Task<void> withoutResult(QCoro::Task<bool> task) { co_await std::move(task); }

}  // namespace

SavingsWidgetState::SavingsWidgetState(QObject* parent) : QObject(parent) {
    connect(&FFAppState::instance(), &FFAppState::changed, this, &SavingsWidgetState::rebuildCards);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        rebuildCards();
        emit selectionChanged();
    });
}

SavingsWidgetState::~SavingsWidgetState() { disposeConnectivityListener(); }

SavingsWidgetState::Stage SavingsWidgetState::stage() const {
    if (goalsFailed_) return Stage::Offline;
    if (!goals_) return online() ? Stage::Loading : Stage::Offline;
    if (depositsFailed_) return Stage::DepositsFailed;
    if (!deposits_) return Stage::Loading;
    return Stage::Content;
}

QString SavingsWidgetState::depositsErrorTitle() const { return AppStrings::errorLoadingTransactions(); }

void SavingsWidgetState::pageShown() {
    if (shown_) return;
    shown_ = true;
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("Savings")}});
    hideCompleted_ = FFAppState::instance().savingsHideCompleted();
    initConnectivityListener([this] { emit loadingChanged(); });
    reload();
    QTimer::singleShot(0, this, [this] { startTask(_loadProfile(), kTag); });
}

QCoro::Task<void> SavingsWidgetState::_loadProfile() {
    QPointer<SavingsWidgetState> self(this);
    try {
        const std::optional<ProfileRow> profile =
            co_await RepositoryRegistry::instance().profile().queryCurrent(signedInUserId());
        if (!self) co_return;
        if (profile && profile->monthStart()) monthStart_ = int(*profile->monthStart());
        rebuildCards();
    } catch (const std::exception& e) {
        // The cards keep day 1 as the month start.
        logLine(kTag, QStringLiteral("profile failed: ") + QString::fromUtf8(e.what()));
    }
}

void SavingsWidgetState::reload() { startTask(_loadSavings(), kTag); }

QCoro::Task<void> SavingsWidgetState::_loadSavings() {
    QPointer<SavingsWidgetState> self(this);
    const int load = ++latestLoad_;
    LinkedRecordRepository& records = RepositoryRegistry::instance().linkedRecords();
    QList<SavingsWithTotalRow> goals;
    try {
        goals = co_await records.querySavingsNewestFirst(signedInUserId());
    } catch (const std::exception& e) {
        if (!self || load != latestLoad_) co_return;
        logLine(kTag, QStringLiteral("goals failed: ") + QString::fromUtf8(e.what()));
        goalsFailed_ = true;
        emit loadingChanged();
        co_return;
    }
    if (!self || load != latestLoad_) co_return;
    goalsFailed_ = false;
    QList<qint64> ids;
    for (const SavingsWithTotalRow& goal : goals) {
        if (goal.id()) ids.append(*goal.id());
    }
    showTabOfAddedGoal(goals);
    goals_ = std::move(goals);
    emit loadingChanged();
    QList<InputSavingsViewRow> deposits;
    if (!ids.isEmpty()) {
        ++depositQueries_;
        try {
            deposits = co_await records.queryDepositsOf(ids, previousMonthSameDate());
        } catch (const std::exception& e) {
            if (!self || load != latestLoad_) co_return;
            logLine(kTag, QStringLiteral("deposits failed: ") + QString::fromUtf8(e.what()));
            depositsFailed_ = true;
            depositsError_ = QString::fromUtf8(e.what());
            emit loadingChanged();
            co_return;
        }
        if (!self || load != latestLoad_) co_return;
    }
    depositsFailed_ = false;
    depositsError_.clear();
    deposits_ = std::move(deposits);
    rebuildCards();
    emit loadingChanged();
}

void SavingsWidgetState::rebuildCards() {
    oneOffCards_.clear();
    recurringCards_.clear();
    if (goals_ && deposits_) {
        const QDateTime now = Clock::instance().now();
        const bool hide = FFAppState::instance().savingsHideCompleted();
        for (const SavingsWithTotalRow& goal : *goals_) {
            const QString type = goal.type().value_or(QString());
            const bool oneOff = type == u"one-off";
            if (!oneOff && type != u"recurring") continue;
            if (oneOff && hide && isSavingCompleted(goal)) continue;
            QVariantMap card = savingsGoalCardFigures(goal, *deposits_, monthStart_, now).toVariantMap();
            const qint64 id = goal.id().value_or(0);
            card.insert(QStringLiteral("goalId"), id);
            card.insert(QStringLiteral("selected"), selection_.contains(id));
            (oneOff ? oneOffCards_ : recurringCards_).append(card);
        }
    }
    emit listChanged();
}

const SavingsWithTotalRow* SavingsWidgetState::goalById(qint64 id) const {
    if (!goals_) return nullptr;
    for (const SavingsWithTotalRow& goal : *goals_) {
        if (goal.id() == id) return &goal;
    }
    return nullptr;
}

void SavingsWidgetState::setTabIndex(int index) {
    if (index == tabIndex_ || index < 0 || index > 1) return;
    tabIndex_ = index;
    emit tabChanged();
}

void SavingsWidgetState::setHideCompleted(bool hide) {
    if (hide == hideCompleted_) return;
    hideCompleted_ = hide;
    // Persisted; the app state's notice rebuilds the cards.
    FFAppState::instance().update([hide] { FFAppState::instance().setSavingsHideCompleted(hide); });
}

void SavingsWidgetState::push(const QString& route, const QList<std::pair<QString, QString>>& query,
                          std::optional<TransitionInfo::Type> transition) {
    returnWatch_.push(this, route, query, transition, [this] { reload(); });
}

void SavingsWidgetState::tapCard(qint64 goalId) {
    if (selection_.active()) {
        _toggleSelection(goalId);
        return;
    }
    const SavingsWithTotalRow* goal = goalById(goalId);
    if (!goal) return;
    const bool recurring = goal->type() == QStringLiteral("recurring");
    if (recurring) {
        // The detail page opens on the period that holds today.
        FFAppState::instance().setSavingsPeriodStart(recurringSavingsPeriodStart(
            Clock::instance().now(), monthStart_, isWeeklyRecurrence(goal->recurrence())));
    }
    push(recurring ? QStringLiteral("SavingsDetailRecurring") : QStringLiteral("SavingsDetailOneOff"),
         {{QStringLiteral("savings"), serializeParam(*goal, ParamType::SupabaseRow).value_or(QString())}}, TransitionInfo::Type::RightToLeft);
}

void SavingsWidgetState::editCard(qint64 goalId) {
    const SavingsWithTotalRow* goal = goalById(goalId);
    if (!goal) return;
    push(QStringLiteral("EditSavingsGoal"), {{QStringLiteral("savings"), serializeParam(*goal, ParamType::SupabaseRow).value_or(QString())}}, std::nullopt);
}

void SavingsWidgetState::showTabOfAddedGoal(const QList<SavingsWithTotalRow>& goals) {
    if (!goalsBeforeAdd_) return;
    for (const SavingsWithTotalRow& goal : goals) {
        if (!goal.id() || goalsBeforeAdd_->contains(*goal.id())) continue;
        const QString type = goal.type().value_or(QString());
        if (type != u"one-off" && type != u"recurring") continue;
        // A goal saved as recurring from the one-off tab (or the other way) is shown
        // where it is listed, not left on a tab that lacks it.
        goalsBeforeAdd_.reset();
        setTabIndex(type == u"recurring" ? 1 : 0);
        return;
    }
}

void SavingsWidgetState::addGoal() {
    QList<qint64> listed;
    for (const SavingsWithTotalRow& goal : goals_.value_or(QList<SavingsWithTotalRow>())) {
        if (goal.id()) listed.append(*goal.id());
    }
    goalsBeforeAdd_ = listed;
    push(QStringLiteral("CreateSavingsGoal"),
         {{QStringLiteral("initialType"), tabIndex_ == 1 ? QStringLiteral("recurring") : QStringLiteral("one-off")}},
         TransitionInfo::Type::BottomToTop);
}

void SavingsWidgetState::goBack() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

void SavingsWidgetState::_onLongPress(qint64 goalId) {
    if (!selection_.longPress(goalId)) return;
    rebuildCards();
    emit selectionChanged();
}

void SavingsWidgetState::_toggleSelection(qint64 goalId) {
    if (!selection_.toggle(goalId)) return;
    rebuildCards();
    emit selectionChanged();
}

void SavingsWidgetState::_toggleSelectionMode() {
    selection_.clear();
    rebuildCards();
    emit selectionChanged();
}

void SavingsWidgetState::_showDeleteSavingsDialog() {
    startTask(withoutResult(deleteSelectedGoals()), kTag);
}

QCoro::Task<bool> SavingsWidgetState::deleteSelectedGoals() {
    QPointer<SavingsWidgetState> self(this);
    const QList<qint64> ids = selection_.ids();
    const int n = int(ids.size());
    ConfirmDialogOptions options;
    options.message = SavingsStrings::deleteGoalsText(n);
    options.cancelText = ListSelectionStrings::cancel();
    options.destructive = true;
    const bool confirmed = co_await showAppConfirmDialog(ListSelectionStrings::deleteSelected(),
                                                         SavingsStrings::deleteGoalsTitle(n), std::move(options));
    if (!confirmed || ids.isEmpty()) co_return false;
    try {
        co_await RepositoryRegistry::instance().linkedRecords().deleteRecords(
            LinkedRecordRepository::RecordKind::Savings, ids);
    } catch (const std::exception& e) {
        // The selection stays, so the user can try again.
        reportFailedWrite(kTag, QStringLiteral("bulk delete"), e);
        co_return false;
    }
    if (!self) co_return true;
    self->_toggleSelectionMode();
    co_await self->_loadSavings();
    co_return true;
}
