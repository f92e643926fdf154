/*
 * Loads a kind's goals, keeps them as read in goals_ and has the cards rebuilt from them whenever
 * the data, the app state, the language or the selection changes. pageShown starts the first load,
 * and push hands over reload as the callback for coming back from another page. Loads can overlap,
 * so each takes a number and only the newest may change the state. Selection and lookup share one
 * text key per goal, made by keyText. Subclasses supply the query and the cards and, where the
 * kind allows it, the delete.
 */
#include "app_pages/goals/common/goal_list/goal_list_state.h"

#include <QPointer>
#include <stdexcept>

#include "app_state.h"
#include "component/common/failed_write/failed_write.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/internationalization/text_values.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/param_codecs.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/list_selection_strings.h"
#include "platform/analytics/log_firebase_event.h"

namespace {

// Drops the bool so that deleteSelectedGoals can be started like _loadGoals, as a task without a
// result. The task is taken by value, so this coroutine's frame owns it until it ends.
QCoro::Task<void> withoutResult(QCoro::Task<bool> task) { co_await std::move(task); }

// A card's id as the selection keeps it: numbers as their digits, 0 and empty as none.
QString keyText(const QVariant& id) {
    if (id.typeId() == QMetaType::QString) return id.toString();
    // A number 42 from a row and one from a card both become "42". Anything that does not convert
    // gives 0 and so an empty key, which goalByKey answers with no goal.
    const qint64 number = id.toLongLong();
    return number == 0 ? QString() : QString::number(number);
}

}  // namespace

GoalListState::GoalListState(GoalKindId kind, QObject* parent) : QObject(parent), kind_(goalKind(kind)) {
    // Texts and amount formats follow the app; the goals stay as read.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &GoalListState::rebuildCards);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        rebuildCards();
        emit selectionChanged();
    });
}

GoalListState::~GoalListState() { disposeConnectivityListener(); }

GoalListState::Stage GoalListState::stage() const {
    // Tested before goals_, so a failed reload shows Offline even though the goals of an earlier
    // load are still held; the next successful load clears it.
    if (failed_) return Stage::Offline;
    if (!goals_) return online() ? Stage::Loading : Stage::Offline;
    return Stage::Content;
}

bool GoalListState::hideCompleted() const {
    return kind_.hideCompleted && (FFAppState::instance().*kind_.hideCompleted)();
}

void GoalListState::setHideCompleted(bool hide) {
    // A kind without the setting, such as a challenge, has null pointers here and ignores the
    // call.
    if (!kind_.setHideCompleted || hide == hideCompleted()) return;
    const GoalKind& kind = kind_;
    FFAppState::instance().update([&kind, hide] { (FFAppState::instance().*kind.setHideCompleted)(hide); });
}

QList<qint64> GoalListState::selectedIds() const {
    QList<qint64> ids;
    for (const QString& key : selection_.ids()) ids.append(key.toLongLong());
    return ids;
}

void GoalListState::pageShown() {
    if (shown_) return;
    shown_ = true;
    if (!kind_.screenName.isEmpty())
        logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), kind_.screenName}});
    // A change of connection runs no query; it only makes stage() be read again, since without
    // goals it depends on online().
    initConnectivityListener([this] { emit loadingChanged(); });
    reload();
    firstShown();
}

void GoalListState::reload() { startTask(_loadGoals(), kind_.logTag); }

QCoro::Task<void> GoalListState::_loadGoals() {
    QPointer<GoalListState> self(this);
    // If load 1 is still waiting when load 2 starts, latestLoad_ is 2, and load 1 then ends
    // without effect whether it succeeds or fails, even if it answers last.
    const int load = ++latestLoad_;
    ++queries_;
    QList<QJsonObject> goals;
    try {
        goals = co_await queryGoals();
    } catch (const std::exception& e) {
        // Only the newest load's outcome is shown.
        if (!self || load != latestLoad_) co_return;
        logLine(kind_.logTag, kind_.totalsView + QStringLiteral(" failed: ") + QString::fromUtf8(e.what()));
        failed_ = true;
        emit loadingChanged();
        co_return;
    }
    if (!self || load != latestLoad_) co_return;
    failed_ = false;
    // Called before the move below, so during this hook goals_ still holds the previous list.
    goalsArrived(goals);
    goals_ = std::move(goals);
    // The await comes first and self is tested after it, because the page can go away in between.
    // A false result ends the load without rebuilding the cards or signalling.
    if (!co_await readBesideGoals(load) || !self) co_return;
    rebuildCards();
    emit loadingChanged();
}

QCoro::Task<bool> GoalListState::readBesideGoals(int load) {
    Q_UNUSED(load);
    co_return true;
}

QCoro::Task<void> GoalListState::deleteGoals(QStringList ids) {
    Q_UNUSED(ids);
    // A kind whose list deletes goals says how; asking one that does not is a fault.
    throw std::logic_error("this goal list deletes no goals");
    // Never reached, but it makes this function a coroutine, so the exception travels in the task
    // and surfaces where deleteSelectedGoals awaits it.
    co_return;
}

void GoalListState::rebuildCards() {
    buildCards();
    emit listChanged();
}

QString GoalListState::keyOf(const QJsonObject& goal) const {
    return keyText(goal.value(kind_.idColumn).toVariant());
}

// The pointer leads into goals_ and is good only until the next load replaces the list, so callers
// use it at once and do not keep it across an await.
const QJsonObject* GoalListState::goalByKey(const QString& key) const {
    if (!goals_ || key.isEmpty()) return nullptr;
    for (const QJsonObject& goal : *goals_) {
        if (keyOf(goal) == key) return &goal;
    }
    return nullptr;
}

bool GoalListState::isHidden(const QJsonObject& goal) const {
    // The setting is read before the row, so no goal is judged while completed ones are shown.
    return kind_.completed && hideCompleted() && kind_.completed(goal);
}

QList<std::pair<QString, QString>> GoalListState::goalQuery(const QJsonObject& goal) const {
    return {{kind_.rowParam, compactJsonText(goal)}};
}

void GoalListState::push(const QString& route, const QList<std::pair<QString, QString>>& query,
                         std::optional<TransitionInfo::Type> transition) {
    returnWatch_.push(this, route, query, transition, [this] { reload(); });
}

void GoalListState::tapCard(const QVariant& goalId) {
    const QString key = keyText(goalId);
    // While a selection is active a tap adds or removes the card instead of opening it.
    if (selection_.active()) {
        _toggleSelection(goalId);
        return;
    }
    if (const QJsonObject* goal = goalByKey(key)) openGoal(*goal);
}

void GoalListState::openGoal(const QJsonObject& goal) {
    push(kind_.routes.detail.name, goalQuery(goal), TransitionInfo::Type::RightToLeft);
}

void GoalListState::editCard(const QVariant& goalId) {
    if (const QJsonObject* goal = goalByKey(keyText(goalId))) push(kind_.routes.edit.name, goalQuery(*goal), std::nullopt);
}

void GoalListState::addGoal() { push(kind_.routes.create.name, {}, TransitionInfo::Type::BottomToTop); }

void GoalListState::goBack() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

void GoalListState::_onLongPress(const QVariant& goalId) {
    if (!selection_.longPress(keyText(goalId))) return;
    rebuildCards();
    emit selectionChanged();
}

void GoalListState::_toggleSelection(const QVariant& goalId) {
    if (!selection_.toggle(keyText(goalId))) return;
    rebuildCards();
    emit selectionChanged();
}

void GoalListState::_toggleSelectionMode() {
    // Clears the selection whatever it held, which is how deleteSelectedGoals ends it after a
    // delete.
    selection_.clear();
    rebuildCards();
    emit selectionChanged();
}

void GoalListState::_showDeleteDialog() { startTask(withoutResult(deleteSelectedGoals()), kind_.logTag); }

QCoro::Task<bool> GoalListState::deleteSelectedGoals() {
    QPointer<GoalListState> self(this);
    // Copied before the dialog opens, so the number in the question and the goals deleted agree
    // even if the selection changes meanwhile.
    const QStringList ids = selection_.ids();
    const int n = int(ids.size());
    const FFLocalizations l = FFLocalizations::of();
    ConfirmDialogOptions options;
    options.message = countedText(l, kind_.deleteTextKey, n);
    options.cancelText = ListSelectionStrings::cancel();
    options.destructive = true;
    const bool confirmed = co_await showAppConfirmDialog(ListSelectionStrings::deleteSelected(),
                                                         countedText(l, kind_.deleteTitleKey, n), std::move(options));
    if (!confirmed || ids.isEmpty()) co_return false;
    try {
        co_await deleteGoals(ids);
    } catch (const std::exception& e) {
        // The selection stays, so the user can try again.
        if (kind_.deleteFailedKey.isEmpty()) {
            reportFailedWrite(kind_.logTag, QStringLiteral("bulk delete"), e);
        } else {
            reportFailedWriteWithReason(kind_.logTag, QStringLiteral("bulk delete"), e,
                                        FFLocalizations::of().getText(kind_.deleteFailedKey));
        }
        co_return false;
    }
    // The goals are already deleted at this point, so the answer is true even when the page is
    // gone.
    if (!self) co_return true;
    self->_toggleSelectionMode();
    // Awaited rather than started through reload, so the caller resumes after the list has been
    // read again. _loadGoals handles a failed query itself, so that does not turn the finished
    // delete into a failure.
    co_await self->_loadGoals();
    co_return true;
}
