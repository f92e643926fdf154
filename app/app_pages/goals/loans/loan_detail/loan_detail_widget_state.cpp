/*
 * Works out what the page of one loan shows from the loan row the base class holds and the
 * repayments read for it. setLoan keeps the route's row and passes the same map to the base;
 * queryRecords uses that row's id to read loan and repayments together, puts the loan in place
 * with showGoal and returns the repayments. figures, pills and rows keep no result: each call
 * starts from shown(), so it follows whichever row was put there last.
 */
#include "app_pages/goals/loans/loan_detail/loan_detail_widget_state.h"

#include <QPointer>

#include "app_pages/goals/common/goal_rows.h"
#include "app_state.h"
#include "backend/supabase/database/tables/input.h"
#include "component/common/day_headed_list/day_headed_rows.h"
#include "component/common/failed_write/failed_write.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/format_number.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/theme/kivo_theme.h"
#include "repositories/goal_repository.h"
#include "repositories/loan_rules.h"
#include "repositories/repository_registry.h"

namespace {

QString text(const char* key) { return FFLocalizations::of().getText(QLatin1String(key)); }

// The loan's symbol stands in front whatever the currency-after setting says.
QString money(double amount, const QString& symbol) {
    const AmountFormatStruct& f = FFAppState::instance().amountFormat();
    return symbol + formatAmount(amount, f.shortForm(), QString(), f.dotSeparator(), f.currencyAfter());
}

}  // namespace

LoanDetailWidgetState::LoanDetailWidgetState(QObject* parent) : GoalDetailState(GoalKindId::Loan, parent) {
    // The loan and found properties notify through loanChanged and pills through loadChanged, so
    // bindings depend on this forwarding. A theme change goes out as recordsChanged and so reaches
    // loadChanged too.
    connect(this, &GoalDetailState::goalChanged, this, &LoanDetailWidgetState::loanChanged);
    connect(this, &GoalDetailState::recordsChanged, this, &LoanDetailWidgetState::loadChanged);
    // The accent of the figures is the theme's.
    connect(&KivoTheme::instance(), &KivoTheme::themeChanged, this, &GoalDetailState::recordsChanged);
}

// route_ is set first, so whatever setGoalMap sets off already finds the new id in found() and
// queryRecords().
void LoanDetailWidgetState::setLoan(const QVariantMap& row) {
    route_ = LoanWithTotalRow(QJsonObject::fromVariantMap(row));
    setGoalMap(row);
}

QString LoanDetailWidgetState::failedReadText(const std::exception& e) const { return failedWriteReason(e); }

QVariantMap LoanDetailWidgetState::figures() const {
    const LoanWithTotalRow loan = shown();
    const double principal = loan.principalAmount().value_or(0);
    const double repaid = loan.totalRepaid().value_or(0);
    // A row without a remaining amount counts as wholly unpaid: with a principal of 500 it shows
    // 500 remaining, and without a principal as well, 0.
    const double remaining = loan.remainingPrincipal().value_or(principal);
    const QString symbol = loan.currencySymbol().value_or(QString());
    const bool lent = isLoanLent(loan.direction());
    const bool completed = isLoanCompleted(loan);
    const KivoTheme& theme = KivoTheme::instance();
    const LoanAccent accent = loanAccent(loan);
    const QColor accentColor = accent == LoanAccent::Completed ? theme.gold()
                               : accent == LoanAccent::Lent    ? theme.success()
                                                               : theme.error();
    const QString person = loan.counterpartyName().value_or(QString());
    const double progress = loanProgress(loan);
    // Completion outranks direction in the chip, so a completed loan that was lent reads as fully
    // repaid. Progress is a fraction, scaled here for the text: 0.25 gives "25%".
    return {{QStringLiteral("name"), loanDisplayName(loan)},
            {QStringLiteral("lent"), lent},
            {QStringLiteral("completed"), completed},
            {QStringLiteral("accent"), accentColor},
            // Fully repaid / Owed to me / I owe
            {QStringLiteral("chipText"), text(completed ? "loan_detail.fully_repaid" : lent ? "loans.owed_to_me" : "loans.i_owe")},
            {QStringLiteral("personText"),
             person.isEmpty() ? QString() : text(lent ? "loans.lent_to" : "loans.borrowed_from") + QLatin1Char(' ') + person},
            {QStringLiteral("walletName"), loan.walletName().value_or(QString())},
            {QStringLiteral("progress"), progress},
            {QStringLiteral("percentText"),
             formatNumber(progress * 100, FormatType::custom, DecimalType::automatic, QStringLiteral("###")) +
                 QLatin1Char('%')},
            {QStringLiteral("remainingText"), money(remaining, symbol)},
            {QStringLiteral("repaidText"), money(repaid, symbol)},
            {QStringLiteral("principalText"), money(principal, symbol)}};
}

QVariantList LoanDetailWidgetState::pills() const {
    const LoanWithTotalRow loan = shown();
    const QString language = FFLocalizations::of().languageCode();
    QVariantList pills;
    // A missing date leaves its pill out instead of showing an empty one, so a loan with only a
    // start and a due date gives two pills, in the order of the calls below.
    auto pill = [&](const QString& icon, const char* key, const std::optional<QDateTime>& date) {
        if (!date) return;
        pills.append(QVariantMap{{QStringLiteral("icon"), icon},
                                 {QStringLiteral("text"), text(key) + QStringLiteral("  ") +
                                                              dateTimeFormat(QStringLiteral("yMMMd"), date, language)}});
    };
    pill(QStringLiteral("flag"), "goal_detail.started", loan.startDate());
    pill(QStringLiteral("event"), "loan_detail.due", loan.dueDate());
    pill(QStringLiteral("check_circle"), "goal_detail.completed", loan.completedAt());
    return pills;
}

QVariantList LoanDetailWidgetState::rows() const {
    const LoanWithTotalRow loan = shown();
    const bool lent = isLoanLent(loan.direction());
    // Trimmed, so a name of nothing but spaces takes the plain repayment title.
    const QString person = loan.counterpartyName().value_or(QString()).trimmed();
    const QString fallback = person.isEmpty() ? text("loan_detail.repayment")
                                              : text(lent ? "loan_detail.repayment_from" : "loan_detail.repayment_to") + QLatin1Char(' ') + person;
    const QString symbol = loan.currencySymbol().value_or(QString());
    QVariantList rows;
    QList<QDateTime> dates;
    for (const QJsonObject& record : recordObjects()) {
        const InputRow payment(record);
        const QString item = payment.item().value_or(QString());
        rows.append(QVariantMap{{QStringLiteral("item"), item.isEmpty() ? fallback : item},
                                {QStringLiteral("lent"), lent},
                                {QStringLiteral("amountText"), money(payment.amount().value_or(0), symbol)}});
        // An undated repayment still adds a null date, which keeps dates the same length as rows
        // and each date at the index of its row.
        dates.append(payment.date().value_or(QDateTime()));
    }
    return withDayHeadings(rows, dates, FFLocalizations::of().languageCode());
}

// Reads nothing, because queryRecords fetches the loan row along with its repayments.
QCoro::Task<bool> LoanDetailWidgetState::rereadGoal() { co_return true; }

QCoro::Task<void> LoanDetailWidgetState::whenGoalRead() { co_await reload(); }

QCoro::Task<QList<QJsonObject>> LoanDetailWidgetState::queryRecords() {
    const std::optional<qint64> id = route_.id();
    // Without an id there is nothing to ask for, and the row on show is left alone.
    if (!id) co_return QList<QJsonObject>();
    QPointer<LoanDetailWidgetState> self(this);
    const int read = latestRead();
    GoalRepository::LoanWithPayments data = co_await RepositoryRegistry::instance().goals().queryLoanWithPayments(*id);
    // The page may be destroyed or a newer read started during the await. self is tested first
    // because latestRead() needs a living object. If read was 3 and the latest is now 4, this
    // result is dropped before it can replace the newer loan.
    if (!self || read != latestRead()) co_return QList<QJsonObject>();
    // The loan is put in place before the repayments are returned, since rows() takes the symbol
    // and the fallback title from it.
    showGoal(data.loan ? data.loan->data() : route_.data());
    co_return rowObjects(data.payments);
}
