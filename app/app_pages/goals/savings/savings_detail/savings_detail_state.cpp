#include "app_pages/goals/savings/savings_detail/savings_detail_state.h"

#include <QPointer>
#include <algorithm>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/common/day_headed_list/day_headed_rows.h"
#include "component/common/goal_detail/goal_detail_texts.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/category_strings.h"
#include "app_pages/goals/savings/savings_record_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/linked_record_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "services/rewards/milestone_celebration.h"

namespace {

QString text(const char* key) { return FFLocalizations::of().getText(QLatin1String(key)); }

QString amountText(double amount, const QString& symbol) {
    const AmountFormatStruct& f = FFAppState::instance().amountFormat();
    return formatAmount(amount, f.shortForm(), symbol, f.dotSeparator(), f.currencyAfter());
}

}  // namespace

SavingsDetailState::SavingsDetailState(QObject* parent) : QObject(parent) {
    connect(&FFAppState::instance(), &FFAppState::changed, this, &SavingsDetailState::depositsChanged);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit goalChanged();
        emit depositsChanged();
    });
}

QString SavingsDetailState::tag() const { return QLatin1Char('[') + screenName() + QLatin1Char(']'); }

void SavingsDetailState::setSavings(const QVariantMap& row) {
    goal_ = SavingsWithTotalRow(QJsonObject::fromVariantMap(row));
    emit goalChanged();
    emit depositsChanged();
}

SavingsDetailState::Stage SavingsDetailState::stage() const {
    if (deposits_) return Stage::Content;
    if (!failed_) return Stage::Loading;
    return hasNetworkConnection() ? Stage::Failed : Stage::Offline;
}

QString SavingsDetailState::title() const {
    const QString t = goal_.title().value_or(QString());
    return t.isEmpty() ? text(untitledKey()) : t;
}

QString SavingsDetailState::retryText() const { return CategoryStrings::retry(); }

double SavingsDetailState::saved() const {
    double sum = 0;
    for (const InputSavingsViewRow& d : deposits_.value_or(QList<InputSavingsViewRow>())) sum += d.amount().value_or(0);
    return sum;
}

double SavingsDetailState::target() const { return goal_.achieveAmount().value_or(0); }

// The goal's symbol stands in front whatever the currency-after setting says.
QString SavingsDetailState::goalMoney(double amount) const {
    return goal_.currencySymbol().value_or(QString()) + amountText(amount, QString());
}

QVariantMap SavingsDetailState::figures() const {
    const double s = saved();
    const double t = target();
    const double ratio = t > 0 ? std::clamp(s / t, 0.0, 1.0) : 0.0;
    return {{QStringLiteral("ratio"), ratio},
            {QStringLiteral("percentText"), QString::number(qRound(ratio * 100)) + QLatin1Char('%')},
            {QStringLiteral("achieved"), t > 0 && s >= t},
            {QStringLiteral("savedText"), goalMoney(s)},
            {QStringLiteral("remainingText"), goalMoney(std::max(0.0, t - s))},
            {QStringLiteral("goalText"), goalMoney(t)},
            {QStringLiteral("goalLabel"), text(goalLabelKey())}};
}

QString SavingsDetailState::countText() const {
    const qsizetype n = deposits_ ? deposits_->size() : 0;
    return QString::number(n) + QLatin1Char(' ') + text(n == 1 ? "goal_detail.entry_count_one" : "goal_detail.entry_count_other");
}

QVariantList SavingsDetailState::rows() const {
    QVariantList rows;
    QList<QDateTime> dates;
    for (const InputSavingsViewRow& d : deposits_.value_or(QList<InputSavingsViewRow>())) {
        const double amount = d.amount().value_or(0);
        const QString item = d.item().value_or(QString());
        const bool transferred = d.linkingTransferId().value_or(0) != 0;
        rows.append(QVariantMap{
            {QStringLiteral("item"), item.isEmpty() ? QStringLiteral("item") : item},
            {QStringLiteral("transferText"),
             transferred ? text("goal_detail.transferred_from") + QLatin1Char(' ') + d.walletName().value_or(QString()) : QString()},
            {QStringLiteral("negative"), amount < 0},
            {QStringLiteral("amountText"), amountText(amount, d.savingsCurrencySymbol().value_or(QString()))}});
        dates.append(d.date().value_or(QDateTime()));
    }
    return withDayHeadings(rows, dates, FFLocalizations::of().languageCode());
}

void SavingsDetailState::start() {
    if (started_) return;
    started_ = true;
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), screenName()}});
    initConnectivityListener([this] { emit depositsChanged(); });
    startTask(runStart(), tag());
}

QCoro::Task<void> SavingsDetailState::runStart() {
    QPointer<SavingsDetailState> self(this);
    if (!co_await rereadGoal() || !self) co_return;
    co_await whenGoalRead();
}

// A missing parameter, or a goal gone or not the user's: told, then back.
QCoro::Task<bool> SavingsDetailState::rereadGoal() {
    QPointer<SavingsDetailState> self(this);
    const qint64 id = goal_.id().value_or(0);
    std::optional<SavingsWithTotalRow> fresh;
    if (id != 0) {
        try {
            fresh = co_await RepositoryRegistry::instance().linkedRecords().querySavingsById(id);
        } catch (const std::exception& e) {
            // The route goal is shown; the deposits read tells what failed.
            logLine(tag(), QStringLiteral("goal re-read failed: ") + QString::fromUtf8(e.what()));
            co_return true;
        }
    }
    if (!self) co_return false;
    // The backend shows the user's own goals only.
    if (fresh) {
        goal_ = *fresh;
        emit goalChanged();
        emit depositsChanged();
        co_return true;
    }
    emit goalMissing();
    co_await showAppNoticeDialog(SavingsRecordStrings::goalGoneTitle(), SavingsRecordStrings::goalGoneMessage());
    if (self) close();
    co_return false;
}

QCoro::Task<void> SavingsDetailState::loadWallets() {
    QPointer<SavingsDetailState> self(this);
    try {
        QList<WalletWithMembersRow> wallets =
            co_await RepositoryRegistry::instance().wallet().queryActiveWallets(signedInUserId());
        if (self) wallets_ = wallets;
    } catch (const std::exception& e) {
        // The record pages then get no wallets.
        if (self) logLine(tag(), QStringLiteral("wallets failed: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<void> SavingsDetailState::reload() {
    QPointer<SavingsDetailState> self(this);
    const int load = ++load_;
    deposits_.reset();
    failed_ = false;
    emit depositsChanged();
    try {
        QList<InputSavingsViewRow> rows = co_await queryDeposits();
        if (!self || load != load_) co_return;
        deposits_ = rows;
    } catch (const std::exception& e) {
        if (!self || load != load_) co_return;
        logLine(tag(), QStringLiteral("deposits failed: ") + QString::fromUtf8(e.what()));
        failed_ = true;
        errorText_ = AppStrings::errorLoadingTransactions();
    }
    emit depositsChanged();
}

void SavingsDetailState::retry() { startTask(reload(), tag()); }

void SavingsDetailState::push(const QString& route, const QList<std::pair<QString, QString>>& query,
                              bool reloadOnReturn) {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    // Back from a record page, the goal's total and completion are read again, as on opening.
    if (reloadOnReturn) returnWatch_.watch(this, router, [this] { startTask(runStart(), tag()); });
    router->pushNamed(route, query);
}

// The record pages get the goal and, once read, the user's wallets.
QList<std::pair<QString, QString>> SavingsDetailState::recordPageQuery() const {
    QList<std::pair<QString, QString>> query{
        {QStringLiteral("savings"), serializeParam(goal_, ParamType::SupabaseRow).value_or(QString())}};
    if (wallets_)
        query.append({QStringLiteral("availableWallet"), serializeParamList(*wallets_, ParamType::SupabaseRow).value_or(QString())});
    return query;
}

void SavingsDetailState::addRecord() { push(QStringLiteral("AddSavingsRecord"), recordPageQuery(), true); }

void SavingsDetailState::openRecord(int index) {
    if (!deposits_ || index < 0 || index >= deposits_->size()) return;
    QList<std::pair<QString, QString>> query = recordPageQuery();
    query.append({QStringLiteral("savingsTransaction"), serializeParam(deposits_->at(index), ParamType::SupabaseRow).value_or(QString())});
    query.append({QStringLiteral("fromSavings"), QStringLiteral("true")});
    push(QStringLiteral("EditSavingsRecord"), query, true);
}

void SavingsDetailState::editGoal() {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    returnWatch_.watch(this, router, [this] {
        startTask([](QPointer<SavingsDetailState> self) -> QCoro::Task<void> {
            if (!self || !co_await self->rereadGoal() || !self) co_return;
            co_await self->reload();
        }(this), tag());
    });
    router->pushNamed(QStringLiteral("EditSavingsGoal"),
                      {{QStringLiteral("savings"), serializeParam(goal_, ParamType::SupabaseRow).value_or(QString())}});
}

void SavingsDetailState::shareAchievement() {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    std::optional<QDateTime> completedAt = sharedCompletion();
    const ShareAchievement share{goal_.title().value_or(QString()), sharedAmount(), target(), goal_.createdAt(),
                                 goal_.achieveDate(), goal_.currencySymbol().value_or(QString()),
                                 QStringLiteral("savings"), completedAt.value_or(QDateTime())};
    router->pushNamed(QStringLiteral("ShareAchievementCard"), shareAchievementQuery(share),
                      {{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::BottomToTop, 300))}});
}

void SavingsDetailState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}

QCoro::Task<void> SavingsDetailState::celebrateReachedGoals() {
    // Named first: g++ 12 destroys a temporary made inside a co_await expression twice.
    const QString id = QString::number(goal_.id().value_or(0));
    const CelebrationPage page{routePage_, {QStringLiteral("savings:") + id, QStringLiteral("recurring:") + id}};
    co_await MilestoneCelebration::evaluateGoalsAndCelebrate(page);
}
