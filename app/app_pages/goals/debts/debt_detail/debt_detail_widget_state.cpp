#include "app_pages/goals/debts/debt_detail/debt_detail_widget_state.h"

#include <QPointer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/common/day_headed_list/day_headed_rows.h"
#include "component/common/goal_detail/goal_detail_texts.h"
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
#include "app_pages/goals/debts/debt_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/debt_cleared.h"
#include "repositories/debt_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "services/rewards/milestone_celebration.h"

namespace {

const QString kTag = QStringLiteral("[DebtDetail]");

QString text(const char* key) { return FFLocalizations::of().getText(QLatin1String(key)); }

template <typename Row>
QString rowParam(const Row& row) {
    return serializeParam(row, ParamType::SupabaseRow).value_or(QString());
}

}  // namespace

DebtDetailWidgetState::DebtDetailWidgetState(QObject* parent) : QObject(parent) {
    connect(&FFAppState::instance(), &FFAppState::changed, this, &DebtDetailWidgetState::recordsChanged);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit debtChanged();
        emit recordsChanged();
    });
}

void DebtDetailWidgetState::setDebt(const QVariantMap& row) {
    debt_ = DebtWithTotalRow(QJsonObject::fromVariantMap(row));
    emit debtChanged();
    emit recordsChanged();
}

DebtDetailWidgetState::Stage DebtDetailWidgetState::stage() const {
    if (records_) return Stage::Content;
    if (!failed_) return Stage::Loading;
    return hasNetworkConnection() ? Stage::Failed : Stage::Offline;
}

QString DebtDetailWidgetState::retryText() const { return CategoryStrings::retry(); }

QString DebtDetailWidgetState::title() const {
    const QString t = debt_.title().value_or(QString());
    return t.isEmpty() ? text("debt_detail.debt") : t;
}

double DebtDetailWidgetState::paid() const {
    double sum = 0;
    for (const InputDebtViewRow& r : records_.value_or(QList<InputDebtViewRow>())) sum += r.amount().value_or(0);
    return sum;
}

double DebtDetailWidgetState::owed() const { return debt_.achieveAmount().value_or(0); }

bool DebtDetailWidgetState::cleared() const { return records_ && isDebtCleared(owed(), paid()); }

QVariantMap DebtDetailWidgetState::figures() const {
    return goalDetailFigures(paid(), owed(), cleared(), debt_.currencySymbol().value_or(QString()));
}

QVariantList DebtDetailWidgetState::pills() const {
    return goalDetailPills(debt_.createdAt(), debt_.achieveDate(), clearedAt_,
                           {QStringLiteral("flag"), QStringLiteral("calendar_today"), QStringLiteral("check_circle"),
                            QStringLiteral("schedule"), QStringLiteral("debt_detail.cleared")});
}

QString DebtDetailWidgetState::countText() const { return goalHistoryCountText(records_ ? records_->size() : 0); }

QVariantList DebtDetailWidgetState::rows() const {
    QVariantList rows;
    QList<QDateTime> dates;
    for (const InputDebtViewRow& r : records_.value_or(QList<InputDebtViewRow>())) {
        rows.append(goalHistoryRow(r.item().value_or(QString()), r.amount().value_or(0),
                                   r.linkingTransferId().value_or(0) != 0, r.walletName().value_or(QString()),
                                   r.debtCurrencySymbol().value_or(QString())));
        dates.append(r.date().value_or(QDateTime()));
    }
    return withDayHeadings(rows, dates, FFLocalizations::of().languageCode());
}

void DebtDetailWidgetState::start() {
    if (started_) return;
    started_ = true;
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("DebtDetail")}});
    initConnectivityListener([this] { emit recordsChanged(); });
    startTask(runStart(), kTag);
}

QCoro::Task<void> DebtDetailWidgetState::runStart() {
    QPointer<DebtDetailWidgetState> self(this);
    if (!co_await _refetchDebt() || !self) co_return;
    startTask(loadWallets(), kTag);
    co_await reload();
    if (!self || !records_) co_return;
    co_await runCompletion();
}

// A debt without id, gone or not the user's: told, then back; no query runs unfiltered.
QCoro::Task<bool> DebtDetailWidgetState::_refetchDebt() {
    QPointer<DebtDetailWidgetState> self(this);
    const qint64 id = debt_.id().value_or(0);
    std::optional<DebtWithTotalRow> fresh;
    if (id != 0) {
        try {
            fresh = co_await RepositoryRegistry::instance().debts().queryDebtById(id);
        } catch (const std::exception& e) {
            // The route's debt stays; the records' read tells what failed.
            logLine(kTag, QStringLiteral("debt re-read failed: ") + QString::fromUtf8(e.what()));
            co_return true;
        }
    }
    if (!self) co_return false;
    if (fresh) {
        debt_ = *fresh;
        emit debtChanged();
        emit recordsChanged();
        co_return true;
    }
    emit debtMissing();
    co_await showAppNoticeDialog(DebtStrings::debtGoneTitle(), DebtStrings::debtGoneMessage());
    if (self) close();
    co_return false;
}

QCoro::Task<void> DebtDetailWidgetState::loadWallets() {
    QPointer<DebtDetailWidgetState> self(this);
    try {
        QList<WalletWithMembersRow> wallets =
            co_await RepositoryRegistry::instance().wallet().queryActiveWallets(signedInUserId());
        if (self) wallets_ = wallets;
    } catch (const std::exception& e) {
        // The record pages then get no wallets.
        logLine(kTag, QStringLiteral("wallets failed: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<void> DebtDetailWidgetState::reload() {
    QPointer<DebtDetailWidgetState> self(this);
    const int load = ++load_;
    records_.reset();
    failed_ = false;
    emit recordsChanged();
    try {
        QList<InputDebtViewRow> rows = co_await RepositoryRegistry::instance().debts().queryRecordsOf(debt_.id().value_or(0));
        if (!self || load != load_) co_return;
        records_ = rows;
    } catch (const std::exception& e) {
        if (!self || load != load_) co_return;
        logLine(kTag, QStringLiteral("records failed: ") + QString::fromUtf8(e.what()));
        failed_ = true;
        errorText_ = AppStrings::errorLoadingTransactions();
    }
    emit recordsChanged();
}

void DebtDetailWidgetState::retry() { startTask(reload(), kTag); }

// The stored flags follow the repayments, written only when they change; the moment a
// debt was first found cleared stays while it is.
QCoro::Task<void> DebtDetailWidgetState::runCompletion() {
    QPointer<DebtDetailWidgetState> self(this);
    const bool nowCleared = cleared();
    const bool storedCleared = debt_.data().value(QStringLiteral("completed")).toBool();
    const std::optional<QDateTime> storedAt = debt_.completedAt();
    clearedAt_ = nowCleared ? storedAt.value_or(Clock::instance().now()) : std::optional<QDateTime>();
    emit recordsChanged();
    const bool changed = nowCleared ? !storedCleared || !storedAt : storedCleared || storedAt.has_value();
    if (changed) {
        try {
            co_await RepositoryRegistry::instance().debts().setCompletion(debt_.id().value_or(0), nowCleared, clearedAt_);
        } catch (const std::exception& e) {
            logLine(kTag, QStringLiteral("completion failed: ") + QString::fromUtf8(e.what()));
            co_return;
        }
    }
    if (!self) co_return;
    // Named first: g++ 12 destroys a temporary made inside a co_await expression twice.
    const CelebrationPage page{routePage_, {QStringLiteral("debt:") + QString::number(debt_.id().value_or(0))}};
    co_await MilestoneCelebration::evaluateGoalsAndCelebrate(page);
}

void DebtDetailWidgetState::push(const QString& route, QList<std::pair<QString, QString>> query) {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    // Back from a form, the debt, its records and its completion are read again, as on opening.
    returnWatch_.watch(this, router, [this] { startTask(runStart(), kTag); });
    if (wallets_) query.append({QStringLiteral("availableWallet"), serializeParamList(*wallets_, ParamType::SupabaseRow).value_or(QString())});
    router->pushNamed(route, query);
}

void DebtDetailWidgetState::addRecord() { push(QStringLiteral("AddDebtRecord"), {{QStringLiteral("debt"), rowParam(debt_)}}); }

void DebtDetailWidgetState::openRecord(int index) {
    if (!records_ || index < 0 || index >= records_->size()) return;
    push(QStringLiteral("EditDebtRecord"), {{QStringLiteral("debt"), rowParam(debt_)},
                                            {QStringLiteral("debtTransaction"), rowParam(records_->at(index))},
                                            {QStringLiteral("fromDebt"), QStringLiteral("true")}});
}

void DebtDetailWidgetState::editGoal() { push(QStringLiteral("EditDebtClerance"), {{QStringLiteral("debt"), rowParam(debt_)}}); }

// Only a cleared debt has a win to share.
void DebtDetailWidgetState::shareAchievement() {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router || !cleared()) return;
    const ShareAchievement share{debt_.title().value_or(QString()), paid(), owed(), debt_.createdAt(),
                                 debt_.achieveDate(), debt_.currencySymbol().value_or(QString()), QStringLiteral("debt"),
                                 clearedAt_.value_or(Clock::instance().now())};
    router->pushNamed(QStringLiteral("ShareAchievementCard"), shareAchievementQuery(share),
                      {{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::BottomToTop, 300))}});
}

void DebtDetailWidgetState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
