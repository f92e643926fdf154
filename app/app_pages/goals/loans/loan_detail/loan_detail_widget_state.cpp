#include "app_pages/goals/loans/loan_detail/loan_detail_widget_state.h"

#include <QPointer>

#include "app_state.h"
#include "component/common/failed_write/failed_write.h"
#include "component/common/day_headed_list/day_headed_rows.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/format_number.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/goal_repository.h"
#include "repositories/loan_rules.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[LoanDetail]");

QString text(const char* key) { return FFLocalizations::of().getText(QLatin1String(key)); }

// The loan's symbol stands in front whatever the currency-after setting says.
QString money(double amount, const QString& symbol) {
    const AmountFormatStruct& f = FFAppState::instance().amountFormat();
    return symbol + formatAmount(amount, f.shortForm(), QString(), f.dotSeparator(), f.currencyAfter());
}

}  // namespace

LoanDetailWidgetState::LoanDetailWidgetState(QObject* parent) : QObject(parent) {
    connect(&FFAppState::instance(), &FFAppState::changed, this, &LoanDetailWidgetState::loadChanged);
    connect(&KivoTheme::instance(), &KivoTheme::themeChanged, this, &LoanDetailWidgetState::loadChanged);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this, [this] {
        emit loanChanged();
        emit loadChanged();
    });
}

void LoanDetailWidgetState::setLoan(const QVariantMap& row) {
    route_ = LoanWithTotalRow(QJsonObject::fromVariantMap(row));
    shown_ = route_;
    emit loanChanged();
    emit loadChanged();
}

LoanDetailWidgetState::Stage LoanDetailWidgetState::stage() const {
    if (payments_) return Stage::Content;
    return failed_ ? Stage::Failed : Stage::Loading;
}

QString LoanDetailWidgetState::errorText() const {
    if (!loadFailure_) return QString();
    try {
        std::rethrow_exception(loadFailure_);
    } catch (const std::exception& e) {
        return failedWriteReason(e);
    } catch (...) {
        return QString();
    }
}

QString LoanDetailWidgetState::retryText() const { return text("common.retry"); }

QVariantMap LoanDetailWidgetState::figures() const {
    const double principal = shown_.principalAmount().value_or(0);
    const double repaid = shown_.totalRepaid().value_or(0);
    const double remaining = shown_.remainingPrincipal().value_or(principal);
    const QString symbol = shown_.currencySymbol().value_or(QString());
    const bool lent = isLoanLent(shown_.direction());
    const bool completed = isLoanCompleted(shown_);
    const KivoTheme& theme = KivoTheme::instance();
    const LoanAccent accent = loanAccent(shown_);
    const QColor accentColor = accent == LoanAccent::Completed ? theme.gold()
                               : accent == LoanAccent::Lent    ? theme.success()
                                                               : theme.error();
    const QString person = shown_.counterpartyName().value_or(QString());
    const double progress = loanProgress(shown_);
    return {{QStringLiteral("name"), loanDisplayName(shown_)},
            {QStringLiteral("lent"), lent},
            {QStringLiteral("completed"), completed},
            {QStringLiteral("accent"), accentColor},
            // Fully repaid / Owed to me / I owe
            {QStringLiteral("chipText"), text(completed ? "loan_detail.fully_repaid" : lent ? "loans.owed_to_me" : "loans.i_owe")},
            {QStringLiteral("personText"),
             person.isEmpty() ? QString() : text(lent ? "loans.lent_to" : "loans.borrowed_from") + QLatin1Char(' ') + person},
            {QStringLiteral("walletName"), shown_.walletName().value_or(QString())},
            {QStringLiteral("progress"), progress},
            {QStringLiteral("percentText"),
             formatNumber(progress * 100, FormatType::custom, DecimalType::automatic, QStringLiteral("###")) +
                 QLatin1Char('%')},
            {QStringLiteral("remainingText"), money(remaining, symbol)},
            {QStringLiteral("repaidText"), money(repaid, symbol)},
            {QStringLiteral("principalText"), money(principal, symbol)}};
}

QVariantList LoanDetailWidgetState::pills() const {
    const QString language = FFLocalizations::of().languageCode();
    QVariantList pills;
    auto pill = [&](const QString& icon, const char* key, const std::optional<QDateTime>& date) {
        if (!date) return;
        pills.append(QVariantMap{{QStringLiteral("icon"), icon},
                                 {QStringLiteral("text"), text(key) + QStringLiteral("  ") +
                                                              dateTimeFormat(QStringLiteral("yMMMd"), date, language)}});
    };
    pill(QStringLiteral("flag"), "goal_detail.started", shown_.startDate());
    pill(QStringLiteral("event"), "loan_detail.due", shown_.dueDate());
    pill(QStringLiteral("check_circle"), "goal_detail.completed", shown_.completedAt());
    return pills;
}

QString LoanDetailWidgetState::countText() const {
    const qsizetype n = payments_ ? payments_->size() : 0;
    return QString::number(n) + QLatin1Char(' ') + text(n == 1 ? "goal_detail.entry_count_one" : "goal_detail.entry_count_other");
}

QVariantList LoanDetailWidgetState::rows() const {
    const bool lent = isLoanLent(shown_.direction());
    const QString person = shown_.counterpartyName().value_or(QString()).trimmed();
    const QString fallback = person.isEmpty() ? text("loan_detail.repayment")
                                              : text(lent ? "loan_detail.repayment_from" : "loan_detail.repayment_to") + QLatin1Char(' ') + person;
    const QString symbol = shown_.currencySymbol().value_or(QString());
    QVariantList rows;
    QList<QDateTime> dates;
    for (const InputRow& payment : payments_.value_or(QList<InputRow>())) {
        const QString item = payment.item().value_or(QString());
        rows.append(QVariantMap{{QStringLiteral("item"), item.isEmpty() ? fallback : item},
                                {QStringLiteral("lent"), lent},
                                {QStringLiteral("amountText"), money(payment.amount().value_or(0), symbol)}});
        dates.append(payment.date().value_or(QDateTime()));
    }
    return withDayHeadings(rows, dates, FFLocalizations::of().languageCode());
}

void LoanDetailWidgetState::start() {
    if (started_) return;
    started_ = true;
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("LoanDetail")}});
    refresh();
}

void LoanDetailWidgetState::refresh() { startTask(_loadData(), kTag); }

QCoro::Task<void> LoanDetailWidgetState::_loadData() {
    QPointer<LoanDetailWidgetState> self(this);
    const int load = ++load_;
    const std::optional<qint64> id = route_.id();
    if (!id) {
        payments_ = QList<InputRow>();
        emit loadChanged();
        co_return;
    }
    try {
        GoalRepository::LoanWithPayments data = co_await RepositoryRegistry::instance().goals().queryLoanWithPayments(*id);
        if (!self || load != load_) co_return;
        shown_ = data.loan.value_or(route_);
        payments_ = std::move(data.payments);
        failed_ = false;
    } catch (const std::exception& e) {
        if (!self || load != load_) co_return;
        logLine(kTag, QStringLiteral("load failed: ") + QString::fromUtf8(e.what()));
        // What was shown stays until a load succeeds.
        if (!payments_) {
            failed_ = true;
            loadFailure_ = std::current_exception();
        }
    }
    emit loanChanged();
    emit loadChanged();
}

void LoanDetailWidgetState::push(const QString& route, const QList<std::pair<QString, QString>>& query) {
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    returnWatch_.watch(this, router, [this] { refresh(); });
    router->pushNamed(route, query);
}

void LoanDetailWidgetState::addRecord() {
    // The loan as last read, so a direction changed on the edit page is followed.
    push(QStringLiteral("AddLoanPayment"),
         {{QStringLiteral("loan"), serializeParam(shown_, ParamType::SupabaseRow).value_or(QString())}});
}

void LoanDetailWidgetState::openPayment(int index) {
    if (!payments_ || index < 0 || index >= payments_->size()) return;
    push(QStringLiteral("EditLoanPayment"),
         {{QStringLiteral("loan"), serializeParam(shown_, ParamType::SupabaseRow).value_or(QString())},
          {QStringLiteral("payment"), serializeParam(payments_->at(index), ParamType::SupabaseRow).value_or(QString())}});
}

void LoanDetailWidgetState::editLoan() {
    push(QStringLiteral("EditLoan"), {{QStringLiteral("loan"), serializeParam(shown_, ParamType::SupabaseRow).value_or(QString())}});
}

void LoanDetailWidgetState::close() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
}
