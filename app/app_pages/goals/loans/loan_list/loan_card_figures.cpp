/*
 * Turns a loan row into the flat map a list card draws from, leaving name, direction, completion,
 * accent and progress to the shared loan rules. Nothing is kept between calls: texts and colours
 * are looked up as the map is built, so a finished map has to be built again after the language or
 * theme changes.
 */
#include "app_pages/goals/loans/loan_list/loan_card_figures.h"

#include <QColor>

#include "kivo/custom_functions/format_number.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/theme/kivo_theme.h"
#include "repositories/loan_rules.h"

namespace {

QString text(const char* key) { return FFLocalizations::of().getText(QLatin1String(key)); }

QColor accentColor(LoanAccent accent) {
    const KivoTheme& theme = KivoTheme::instance();
    // Borrowed leaves the switch for the return below, so the function ends in a valid colour on
    // every path.
    switch (accent) {
    case LoanAccent::Completed: return theme.gold();
    case LoanAccent::Lent: return theme.success();
    case LoanAccent::Borrowed: break;
    }
    return theme.error();
}

}  // namespace

QVariantMap loanCardFigures(const LoanWithTotalRow& loan) {
    const double principal = loan.principalAmount().value_or(0);
    // Without a remaining amount the whole principal counts as open: 200 lent shows 200 remaining.
    const double remaining = loan.remainingPrincipal().value_or(principal);
    const QString symbol = loan.currencySymbol().value_or(QString());
    const bool lent = isLoanLent(loan.direction());
    const QString person = loan.counterpartyName().value_or(QString());
    const QString footer = person.isEmpty() ? text(lent ? "loans.lent" : "loans.borrowed")
                                            : text(lent ? "loans.lent_to" : "loans.borrowed_from") + QLatin1Char(' ') + person;
    auto money = [&](double amount) { return symbol + formatNumber(amount, FormatType::decimal, DecimalType::automatic); };
    const double progress = loanProgress(loan);
    // accent follows the loan rule, directionColor the direction alone: a lent loan whose accent
    // is Completed has gold for the first and the success colour for the second. A row without an
    // id gets loanId 0.
    return {{QStringLiteral("loanId"), loan.id().value_or(0)},
            {QStringLiteral("lent"), lent},
            {QStringLiteral("completed"), isLoanCompleted(loan)},
            {QStringLiteral("accent"), accentColor(loanAccent(loan))},
            {QStringLiteral("directionColor"), accentColor(lent ? LoanAccent::Lent : LoanAccent::Borrowed)},
            {QStringLiteral("name"), loanDisplayName(loan)},
            {QStringLiteral("remainingText"), money(remaining)},
            {QStringLiteral("principalText"), money(principal)},
            {QStringLiteral("progress"), progress},
            {QStringLiteral("percentText"),
             formatNumber(progress * 100, FormatType::custom, DecimalType::automatic, QStringLiteral("###")) +
                 QLatin1Char('%')},
            {QStringLiteral("footerText"), footer},
            {QStringLiteral("walletName"), loan.walletName().value_or(QString())}};
}
