/*
 * Shows one savings goal with its deposits, progress and facts, and opens the pages that add, edit
 * or share. start reads the goal again, then loads wallets and deposits, and finally brings the
 * stored completion flag in line with the deposits. The goal and the deposits live in members from
 * which the getters compute their texts on each call, so a change is announced by goalChanged or
 * depositsChanged. Since the page may be destroyed during a wait, the coroutines check a QPointer
 * before touching members again.
 */
#include "app_pages/savings/savings_detail_one_off/savings_detail_one_off_widget_state.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "app_pages/transactions/add_transaction_chat_mode/chat_feature_hooks.h"
#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "backend/supabase/database/supa_serialize.h"
#include "component/common/day_headed_list/day_headed_rows.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/internationalization/ff_localizations.h"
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
#include "l10n/category_strings.h"
#include "l10n/savings_record_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/linked_record_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

namespace {

const QString kTag = QStringLiteral("[SavingsDetailOneOff]");

QString amountText(double amount, const QString& symbol) {
    const AmountFormatStruct& f = FFAppState::instance().amountFormat();
    return formatAmount(amount, f.shortForm(), symbol, f.dotSeparator(), f.currencyAfter());
}

QString text(const char* key) { return FFLocalizations::of().getText(QLatin1String(key)); }

}  // namespace

SavingsDetailOneOffWidgetState::SavingsDetailOneOffWidgetState(QObject* parent) : QObject(parent) {
    // Amount texts depend on the format held in the app state, so a change there has to refresh
    // the figures and rows.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &SavingsDetailOneOffWidgetState::depositsChanged);
    // Both signals are needed: the fallback title, the pill labels and the day headings all depend
    // on the language.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit goalChanged();
        emit depositsChanged();
    });
}

void SavingsDetailOneOffWidgetState::setSavings(const QVariantMap& row) {
    goal_ = SavingsWithTotalRow(QJsonObject::fromVariantMap(row));
    emit goalChanged();
    emit depositsChanged();
}

SavingsDetailOneOffWidgetState::Stage SavingsDetailOneOffWidgetState::stage() const {
    // Loaded deposits win over everything else, so losing the network later does not hide them. No
    // deposits and no failure means a load is pending or has not begun. The network is asked only
    // after a failure, to choose between the two messages.
    if (deposits_) return Stage::Content;
    if (!failed_) return Stage::Loading;
    return hasNetworkConnection() ? Stage::Failed : Stage::Offline;
}

QString SavingsDetailOneOffWidgetState::title() const {
    const QString t = goal_.title().value_or(QString());
    return t.isEmpty() ? text("svgsftbx") : t;
}

QString SavingsDetailOneOffWidgetState::retryText() const { return CategoryStrings::retry(); }

// Negative records lower the sum. While deposits are not loaded it is 0, so callers that act on it
// must check deposits_ first.
double SavingsDetailOneOffWidgetState::saved() const {
    double sum = 0;
    for (const InputSavingsViewRow& d : deposits_.value_or(QList<InputSavingsViewRow>())) sum += d.amount().value_or(0);
    return sum;
}

double SavingsDetailOneOffWidgetState::target() const { return goal_.achieveAmount().value_or(0); }

QVariantMap SavingsDetailOneOffWidgetState::figures() const {
    const double s = saved();
    const double t = target();
    // Without a target above 0 there is nothing to divide by and the ratio is 0. Otherwise it
    // stays within 0 and 1: 150 saved of 100 gives 1, and a negative sum gives 0.
    const double ratio = t > 0 ? std::clamp(s / t, 0.0, 1.0) : 0.0;
    const QString symbol = goal_.currencySymbol().value_or(QString());
    // The goal's symbol stands in front whatever the currency-after setting says.
    auto money = [&](double v) { return symbol + amountText(v, QString()); };
    // The percent is rounded but achieved compares the amounts: 99.6 of 100 reads "100%" while
    // achieved is still false. The remaining amount stops at 0 once the target is passed.
    return {{QStringLiteral("ratio"), ratio},
            {QStringLiteral("percentText"), QString::number(qRound(ratio * 100)) + QLatin1Char('%')},
            {QStringLiteral("achieved"), t > 0 && s >= t},
            {QStringLiteral("savedText"), money(s)},
            {QStringLiteral("remainingText"), money(std::max(0.0, t - s))},
            {QStringLiteral("goalText"), money(t)}};
}

QVariantList SavingsDetailOneOffWidgetState::pills() const {
    const QString language = FFLocalizations::of().languageCode();
    QVariantList pills;
    auto pill = [&](const QString& icon, const char* key, const QString& value) {
        pills.append(QVariantMap{{QStringLiteral("icon"), icon},
                                 {QStringLiteral("label"), text(key) + QStringLiteral("  ")},
                                 {QStringLiteral("value"), value}});
    };
    const QString pattern = QStringLiteral("yMMMd");
    if (goal_.createdAt()) pill(QStringLiteral("schedule"), "strtdlx1", dateTimeFormat(pattern, goal_.createdAt(), language));
    if (goal_.achieveDate()) pill(QStringLiteral("flag"), "tgtlblx1", dateTimeFormat(pattern, goal_.achieveDate(), language));
    // A completion date takes the place of the days left. completedAt_ is set by runCompletion, so
    // this pill appears only after that write has succeeded.
    if (completedAt_) {
        pill(QStringLiteral("check_circle"), "cmpltlbx", dateTimeFormat(pattern, completedAt_, language));
    } else if (goal_.achieveDate()) {
        const int days = dateMinusCurrent(goal_.achieveDate());
        // A count of 0 still gets a pill; once the target date is past, the count is negative and
        // the pill is left out.
        if (days >= 0) pill(QStringLiteral("timer"), "dyslftx1", QString::number(days));
    }
    return pills;
}

QString SavingsDetailOneOffWidgetState::countText() const {
    const qsizetype n = deposits_ ? deposits_->size() : 0;
    // Only exactly 1 takes the singular text; 0, which also stands for deposits not loaded, takes
    // the plural.
    return QString::number(n) + QLatin1Char(' ') + text(n == 1 ? "entrysg8" : "entrypl9");
}

QVariantList SavingsDetailOneOffWidgetState::rows() const {
    QVariantList rows;
    // Runs parallel to rows: each deposit adds exactly one entry to both, so that withDayHeadings
    // can match a row to its day by position.
    QList<QDateTime> dates;
    for (const InputSavingsViewRow& d : deposits_.value_or(QList<InputSavingsViewRow>())) {
        const double amount = d.amount().value_or(0);
        const QString item = d.item().value_or(QString());
        // A link id of 0 counts as no transfer, the same as a missing one.
        const bool transferred = d.linkingTransferId().value_or(0) != 0;
        const AmountFormatStruct& f = FFAppState::instance().amountFormat();
        rows.append(QVariantMap{
            {QStringLiteral("item"), item.isEmpty() ? QStringLiteral("item") : item},
            {QStringLiteral("transferText"),
             transferred ? text("trfrmfx1") + QLatin1Char(' ') + d.walletName().value_or(QString()) : QString()},
            {QStringLiteral("negative"), amount < 0},
            {QStringLiteral("amountText"), formatAmount(amount, f.shortForm(), d.savingsCurrencySymbol().value_or(QString()),
                                                        f.dotSeparator(), f.currencyAfter())}});
        // A deposit without a date still adds an invalid one, which keeps the two lists in step.
        dates.append(d.date().value_or(QDateTime()));
    }
    return withDayHeadings(rows, dates, FFLocalizations::of().languageCode());
}

void SavingsDetailOneOffWidgetState::start() {
    // A repeated call must not log the event, register the listener or load a second time.
    if (started_) return;
    started_ = true;
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("SavingsDetailOneOff")}});
    // The stage depends on the network after a failure, so a change of connection has to make it
    // be read again.
    initConnectivityListener([this] { emit depositsChanged(); });
    startTask(runStart(), kTag);
}

QCoro::Task<void> SavingsDetailOneOffWidgetState::runStart() {
    QPointer<SavingsDetailOneOffWidgetState> self(this);
    // The goal comes first because the deposits are queried by its id and completion is judged by
    // its target. False means the goal is missing or the page has gone.
    if (!co_await rereadGoal() || !self) co_return;
    // Runs beside the deposits and is not waited for, as wallets are needed only when a record
    // page opens.
    startTask(loadWallets(), kTag);
    co_await reload();
    // Deposits are unset after a failed load or while a newer one is running. Going on would make
    // saved() return 0 and clear the completed flag of a goal that has been reached.
    if (!self || !deposits_) co_return;
    co_await runCompletion();
}

// A missing parameter, or a goal gone or not the user's: told, then back.
QCoro::Task<bool> SavingsDetailOneOffWidgetState::rereadGoal() {
    QPointer<SavingsDetailOneOffWidgetState> self(this);
    const qint64 id = goal_.id().value_or(0);
    std::optional<SavingsWithTotalRow> fresh;
    // Without an id no query is made, and the empty result leads to the same notice as a goal that
    // was not found.
    if (id != 0) {
        try {
            fresh = co_await RepositoryRegistry::instance().linkedRecords().querySavingsById(id);
        } catch (const std::exception& e) {
            // Unreachable for now: the route goal is shown, the deposits read tells.
            logLine(kTag, QStringLiteral("goal re-read failed: ") + QString::fromUtf8(e.what()));
            // True is returned here without checking the page, so callers test their own pointer
            // as well.
            co_return true;
        }
    }
    if (!self) co_return false;
    // The backend shows the user's own goals only.
    if (fresh) {
        goal_ = *fresh;
        emit goalChanged();
        co_return true;
    }
    emit goalMissing();
    co_await showAppNoticeDialog(SavingsRecordStrings::goalGoneTitle(), SavingsRecordStrings::goalGoneMessage());
    // The page is left only after the notice has ended, and only if it still exists by then.
    if (self) close();
    co_return false;
}

QCoro::Task<void> SavingsDetailOneOffWidgetState::loadWallets() {
    QPointer<SavingsDetailOneOffWidgetState> self(this);
    try {
        QList<WalletWithMembersRow> wallets =
            co_await RepositoryRegistry::instance().wallet().queryActiveWallets(signedInUserId());
        // A list that loaded empty differs from one that never loaded: the first is passed on to
        // the record pages, the second is left out.
        if (self) wallets_ = wallets;
    } catch (const std::exception& e) {
        // The record pages then get no wallets.
        logLine(kTag, QStringLiteral("wallets failed: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<void> SavingsDetailOneOffWidgetState::reload() {
    QPointer<SavingsDetailOneOffWidgetState> self(this);
    // Numbers each load so that only the latest may store its result. If load 1 is still waiting
    // when a retry starts load 2, load 1 finds 1 != 2 on its return and drops its rows or its
    // error.
    const int load = ++load_;
    const qint64 id = goal_.id().value_or(0);
    // Clearing both the rows and the failure puts the page back in the Loading stage.
    deposits_.reset();
    failed_ = false;
    emit depositsChanged();
    const QList<qint64> ids{id};
    const QDateTime always(QDate(1900, 1, 1), QTime(0, 0));
    try {
        QList<InputSavingsViewRow> rows =
            co_await RepositoryRegistry::instance().linkedRecords().queryDepositsOf(ids, always);
        // The pointer is tested first because load_ is a member and cannot be read once the page
        // has gone.
        if (!self || load != load_) co_return;
        deposits_ = rows;
    } catch (const std::exception& e) {
        if (!self || load != load_) co_return;
        logLine(kTag, QStringLiteral("deposits failed: ") + QString::fromUtf8(e.what()));
        failed_ = true;
        errorText_ = AppStrings::errorLoadingTransactions();
    }
    emit depositsChanged();
}

void SavingsDetailOneOffWidgetState::retry() { startTask(reload(), kTag); }

// The stored flag follows the deposits; a goal without a target above 0 is left alone.
QCoro::Task<void> SavingsDetailOneOffWidgetState::runCompletion() {
    QPointer<SavingsDetailOneOffWidgetState> self(this);
    const qint64 id = goal_.id().value_or(0);
    const double t = target();
    if (t <= 0) co_return;
    LinkedRecordRepository& records = RepositoryRegistry::instance().linkedRecords();
    try {
        if (saved() >= t) {
            QJsonObject columns{{QStringLiteral("completed"), true}};
            // A completion date already stored is kept, so opening a finished goal again does not
            // move it. Only a goal without one is stamped with the current time.
            std::optional<QDateTime> at = goal_.completedAt();
            if (!at) {
                at = Clock::instance().now();
                columns.insert(QStringLiteral("completed_at"), supaSerialize(at));
            }
            co_await records.updateSavings(id, columns);
            if (!self) co_return;
            // Set after the write, so a failed update does not show a completion date.
            completedAt_ = at;
            emit depositsChanged();
        } else {
            // The default QJsonValue is null, which clears the stored date along with the flag
            // when the deposits are below the target.
            const QJsonObject open{{QStringLiteral("completed"), false}, {QStringLiteral("completed_at"), QJsonValue()}};
            co_await records.updateSavings(id, open);
        }
    } catch (const std::exception& e) {
        logLine(kTag, QStringLiteral("completion failed: ") + QString::fromUtf8(e.what()));
        // A failed write also skips the goal evaluation below.
        co_return;
    }
    if (!self) co_return;
    // Reached after either write, so goals are evaluated for an unfinished goal too.
    co_await ChatFeatureHooks::instance().evaluateGoalsAndCelebrate();
}

void SavingsDetailOneOffWidgetState::push(const QString& route, const QList<std::pair<QString, QString>>& query,
                                          bool reloadOnReturn) {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    // The watch is registered before the push, and coming back loads the deposits again because
    // the record page may have changed them.
    if (reloadOnReturn) returnWatch_.watch(this, router, [this] { startTask(reload(), kTag); });
    router->pushNamed(route, query);
}

void SavingsDetailOneOffWidgetState::addRecord() {
    QList<std::pair<QString, QString>> query{
        {QStringLiteral("savings"), serializeParam(goal_, ParamType::SupabaseRow).value_or(QString())}};
    // Wallets that have not loaded are left out of the query instead of being sent as an empty
    // list.
    if (wallets_)
        query.append({QStringLiteral("availableWallet"), serializeParamList(*wallets_, ParamType::SupabaseRow).value_or(QString())});
    push(QStringLiteral("AddSavingsRecord"), query, true);
}

void SavingsDetailOneOffWidgetState::openRecord(int index) {
    // The index counts deposits, not day headings. A tap that arrives while a reload has cleared
    // the list is ignored.
    if (!deposits_ || index < 0 || index >= deposits_->size()) return;
    QList<std::pair<QString, QString>> query{
        {QStringLiteral("savings"), serializeParam(goal_, ParamType::SupabaseRow).value_or(QString())},
        {QStringLiteral("savingsTransaction"), serializeParam(deposits_->at(index), ParamType::SupabaseRow).value_or(QString())},
        {QStringLiteral("fromSavings"), QStringLiteral("true")}};
    if (wallets_)
        query.append({QStringLiteral("availableWallet"), serializeParamList(*wallets_, ParamType::SupabaseRow).value_or(QString())});
    push(QStringLiteral("EditSavingsRecord"), query, true);
}

void SavingsDetailOneOffWidgetState::editGoal() {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    // push() is not used here because its return reloads only the deposits, whereas an edit may
    // have changed the goal itself, which has to be read again first.
    returnWatch_.watch(this, router, [this] {
        // The pointer is a parameter, not a capture: parameters are copied into the coroutine's
        // frame, while captures would die with this temporary lambda at the first suspension.
        startTask([](QPointer<SavingsDetailOneOffWidgetState> self) -> QCoro::Task<void> {
            if (!self || !co_await self->rereadGoal() || !self) co_return;
            co_await self->reload();
        }(this), kTag);
    });
    router->pushNamed(QStringLiteral("EditSavingsGoal"),
                      {{QStringLiteral("savings"), serializeParam(goal_, ParamType::SupabaseRow).value_or(QString())}});
}

void SavingsDetailOneOffWidgetState::shareAchievement() {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    // A missing date becomes empty text, which the filter below removes.
    auto dateParam = [](const std::optional<QDateTime>& d) { return d ? d->toString(Qt::ISODate) : QString(); };
    QList<std::pair<QString, QString>> query{
        {QStringLiteral("title"), goal_.title().value_or(QString())},
        {QStringLiteral("currentAmount"), QString::number(goal_.totalAmount().value_or(0))},
        {QStringLiteral("targetAmount"), QString::number(target())},
        {QStringLiteral("createdAt"), dateParam(goal_.createdAt())},
        {QStringLiteral("targetDate"), dateParam(goal_.achieveDate())},
        {QStringLiteral("currency"), goal_.currencySymbol().value_or(QString())},
        {QStringLiteral("type"), QStringLiteral("savings")},
        {QStringLiteral("completedAt"), dateParam(completedAt_.value_or(Clock::instance().now()))}};
    // Pairs without a value are dropped, so the card page sees them as absent. completedAt falls
    // back to the current time when runCompletion has not set it.
    query.erase(std::remove_if(query.begin(), query.end(), [](const auto& p) { return p.second.isEmpty(); }), query.end());
    router->pushNamed(QStringLiteral("ShareAchievementCard"), query,
                      {{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::BottomToTop, 300))}});
}

void SavingsDetailOneOffWidgetState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
