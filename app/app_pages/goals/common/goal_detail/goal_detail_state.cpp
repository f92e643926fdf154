/*
 * Drives a goal's detail page from opening to its record, edit and share pages. `start()` leads to
 * `runStart()`, which reads the goal again and, only if that succeeds or may be skipped, calls the
 * kind's `whenGoalRead()`. `reload()` reads the records, and `records_`, `failed_` and `failure_`
 * together decide the stage shown. Coming back from a pushed page runs the opening reads again.
 * Coroutines hold a `QPointer` to the state, since the page can close while they wait.
 */
#include "app_pages/goals/common/goal_detail/goal_detail_state.h"

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "backend/supabase/database/supa_serialize.h"
#include "component/common/goal_detail/goal_detail_texts.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/param_codecs.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/category_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "services/rewards/milestone_celebration.h"

GoalDetailState::GoalDetailState(GoalKindId kind, QObject* parent) : QObject(parent), kind_(goalKind(kind)) {
    connect(&FFAppState::instance(), &FFAppState::changed, this, &GoalDetailState::recordsChanged);
    // Texts are built when read, so a language change only needs both signals for the bindings to
    // ask again.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit goalChanged();
        emit recordsChanged();
    });
}

QString GoalDetailState::tag() const { return QLatin1Char('[') + screenName() + QLatin1Char(']'); }

void GoalDetailState::setGoalMap(const QVariantMap& row) { showGoal(QJsonObject::fromVariantMap(row)); }

void GoalDetailState::showGoal(const QJsonObject& row) {
    goal_ = row;
    emit goalChanged();
    emit recordsChanged();
}

qint64 GoalDetailState::goalId() const { return goal_.value(QStringLiteral("id")).toInteger(); }

GoalDetailState::Stage GoalDetailState::recordsStage() const {
    // Records win over the failure flag, so rows kept through a failed read stay on screen.
    if (records_) return Stage::Content;
    if (!failed_) return Stage::Loading;
    // The network is asked at each call, so the same failure can turn from Offline to Failed once
    // the connection returns; the listener set in `start()` triggers that new look.
    return !tellsOffline() || hasNetworkConnection() ? Stage::Failed : Stage::Offline;
}

QString GoalDetailState::recordsErrorText() const {
    if (!failure_) return QString();
    try {
        // The stored exception is thrown again on each call to reach its type, so the text is
        // built in the language of the moment.
        std::rethrow_exception(failure_);
    } catch (const std::exception& e) {
        return failedReadText(e);
    } catch (...) {
        return QString();
    }
}

QString GoalDetailState::failedReadText(const std::exception&) const { return AppStrings::errorLoadingTransactions(); }

QString GoalDetailState::retryText() const { return CategoryStrings::retry(); }

QString GoalDetailState::title() const {
    const QString t = goal_.value(QStringLiteral("title")).toString();
    return t.isEmpty() ? FFLocalizations::of().getText(QLatin1String(untitledKey())) : t;
}

QString GoalDetailState::countText() const { return goalHistoryCountText(records_ ? records_->size() : 0); }

void GoalDetailState::start() {
    // Guards against a second screen view and listener; later reads go through `runStart()`
    // directly.
    if (started_) return;
    started_ = true;
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), screenName()}});
    initConnectivityListener([this] { emit recordsChanged(); });
    startTask(runStart(), tag());
}

QCoro::Task<void> GoalDetailState::runStart() {
    QPointer<GoalDetailState> self(this);
    // False means the page is leaving or gone, so the kind's opening step must not run.
    if (!co_await rereadGoal() || !self) co_return;
    co_await whenGoalRead();
}

QCoro::Task<std::optional<QJsonObject>> GoalDetailState::queryGoal(qint64) { co_return goal_; }

// A goal without id, gone or not the user's: told, then back; no query runs unfiltered.
QCoro::Task<bool> GoalDetailState::rereadGoal() {
    QPointer<GoalDetailState> self(this);
    const qint64 id = goalId();
    std::optional<QJsonObject> fresh;
    // Id 0 skips the query and leaves `fresh` empty, which leads to the same message as a goal
    // that was not found.
    if (id != 0) {
        try {
            fresh = co_await queryGoal(id);
        } catch (const std::exception& e) {
            // The route's goal stays; the records' read tells what failed.
            logLine(tag(), QStringLiteral("goal re-read failed: ") + QString::fromUtf8(e.what()));
            // A failed read is not proof that the goal is gone, so the opening goes on with the
            // row already held.
            co_return true;
        }
    }
    if (!self) co_return false;
    // The backend shows the user's own goals only.
    if (fresh) {
        showGoal(*fresh);
        co_return true;
    }
    emit goalMissing();
    const FFLocalizations l = FFLocalizations::of();
    co_await showAppNoticeDialog(l.getText(kind_.goneTitleKey), l.getText(kind_.goneMessageKey));
    if (self) close();
    co_return false;
}

QCoro::Task<void> GoalDetailState::loadWallets() {
    QPointer<GoalDetailState> self(this);
    try {
        QList<WalletWithMembersRow> wallets =
            co_await RepositoryRegistry::instance().wallet().queryActiveWallets(signedInUserId());
        // `wallets_` stays unset after a failure, unlike an empty list, which means the read
        // succeeded and found none.
        if (self) wallets_ = wallets;
    } catch (const std::exception& e) {
        // The record pages then get no wallets.
        if (self) logLine(tag(), QStringLiteral("wallets failed: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<void> GoalDetailState::reload() {
    QPointer<GoalDetailState> self(this);
    // Each read takes a number, and only the newest may change the state. If a retry starts read 2
    // while read 1 waits, the answer of read 1 finds `load_` at 2 and is dropped, whether it
    // succeeded or failed.
    const int load = ++load_;
    const ShownWhileReading shown = shownWhileReading();
    // Together with the cleared `failed_` this gives the Loading stage; in the other modes the old
    // rows remain while the read runs.
    if (shown == ShownWhileReading::Cleared) records_.reset();
    failed_ = false;
    emit recordsChanged();
    try {
        QList<QJsonObject> rows = co_await queryRecords();
        if (!self || load != load_) co_return;
        records_ = rows;
        failure_ = nullptr;
    } catch (const std::exception& e) {
        if (!self || load != load_) co_return;
        logLine(tag(), QStringLiteral("records failed: ") + QString::fromUtf8(e.what()));
        // KeptUntilAnswer drops its rows here because a failure is an answer too; only
        // KeptThroughFailure leaves them.
        if (shown != ShownWhileReading::KeptThroughFailure) records_.reset();
        // What stays shown hides the failure until a read succeeds.
        if (!records_) {
            failed_ = true;
            failure_ = std::current_exception();
        }
    }
    emit recordsChanged();
}

void GoalDetailState::retry() { startTask(reload(), tag()); }

QCoro::Task<void> GoalDetailState::whenBackFromEdit() { co_await runStart(); }

void GoalDetailState::push(const QString& route, const QList<std::pair<QString, QString>>& query) {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    // Back from a record page, the goal's total and completion are read again, as on opening.
    returnWatch_.watch(this, router, [this] { startTask(runStart(), tag()); });
    // The watch is set before the push, so it is in place when the new page opens.
    router->pushNamed(route, query);
}

QList<std::pair<QString, QString>> GoalDetailState::recordPageQuery() const {
    QList<std::pair<QString, QString>> query{{kind_.rowParam, compactJsonText(goal_)}};
    // The parameter is left out entirely until the wallets are read, so the record page opens
    // without waiting for them.
    if (wallets_)
        query.append({QStringLiteral("availableWallet"), serializeParamList(*wallets_, ParamType::SupabaseRow).value_or(QString())});
    return query;
}

void GoalDetailState::addRecord() { startTask(runAddRecord(), tag()); }

QCoro::Task<bool> GoalDetailState::mayAddRecord() { co_return true; }

QCoro::Task<void> GoalDetailState::runAddRecord() {
    QPointer<GoalDetailState> self(this);
    // The kind may ask or tell the user something first, so the page can be gone by the time it
    // answers.
    if (!co_await mayAddRecord() || !self) co_return;
    push(kind_.routes.addRecord.name, recordPageQuery());
}

void GoalDetailState::openRecord(int index) {
    // The list may have been cleared or shortened by a reload since the row was drawn, so a stale
    // index opens nothing.
    if (!records_ || index < 0 || index >= records_->size()) return;
    QList<std::pair<QString, QString>> query = recordPageQuery();
    query.append({kind_.recordParam, compactJsonText(records_->at(index))});
    if (!kind_.openedFromDetailParam.isEmpty()) query.append({kind_.openedFromDetailParam, QStringLiteral("true")});
    push(kind_.routes.editRecord.name, query);
}

void GoalDetailState::editGoal() {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    // Uses its own hook instead of `push()`, because a kind may read less, or something else,
    // after an edit.
    returnWatch_.watch(this, router, [this] { startTask(whenBackFromEdit(), tag()); });
    router->pushNamed(kind_.routes.edit.name, {{kind_.rowParam, compactJsonText(goal_)}});
}

void GoalDetailState::openShareCard(double current, double target, const QDateTime& completedAt) {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    // Reads the date columns from the goal row by name.
    auto date = [this](const char* column) { return supaDeserialize<QDateTime>(goal_.value(QLatin1String(column))); };
    const ShareAchievement share{goal_.value(QStringLiteral("title")).toString(), current, target, date("created_at"), date("achieve_date"),
                                 goal_.value(QStringLiteral("currency_symbol")).toString(), kind_.table, completedAt};
    router->pushNamed(QStringLiteral("ShareAchievementCard"), shareAchievementQuery(share),
                      {{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::BottomToTop, 300))}});
}

void GoalDetailState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

QCoro::Task<void> GoalDetailState::celebrate(QStringList goalKeys) {
    // Named first: g++ 12 destroys a temporary made inside a co_await expression twice.
    const CelebrationPage page{routePage_, std::move(goalKeys)};
    co_await MilestoneCelebration::evaluateGoalsAndCelebrate(page);
}
