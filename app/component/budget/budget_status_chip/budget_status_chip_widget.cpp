/*
 * Turns a serialised progress record into the texts, flags and icon of a chat bubble. The setters
 * store the record and the symbol and emit contentChanged, on which bound views read again.
 * Nothing derived is cached: the getters build the message or the period afresh from the stored
 * record through the two static builders. The markup and period calls pass those builders the
 * language they are given.
 */
#include "component/budget/budget_status_chip/budget_status_chip_widget.h"

#include <cmath>

#include "app_state.h"
#include "backend/schema/util/schema_param_codecs.h"
#include "component/budget/budget_progress/budget_progress_data.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "l10n/budget_strings.h"

namespace {

// Localizations for the language handed in rather than the app's current one, so the text matches
// the argument a QML binding passes.
FFLocalizations in(const QString& languageCode) { return FFLocalizations(FFLocalizations::createLocale(languageCode)); }

QString amountText(double amount, const QString& symbol) {
    const AmountFormatStruct& f = FFAppState::instance().amountFormat();
    return formatAmount(amount, f.shortForm(), symbol, f.dotSeparator(), f.currencyAfter());
}

}  // namespace

BudgetStatusChipWidget::Message BudgetStatusChipWidget::_buildBudgetMessage(
    const BudgetMultiCatInputStruct& budget, const std::optional<QString>& symbolOverride, const FFLocalizations& l) {
    const QString symbol = symbolOverride ? *symbolOverride : budget.currencySymbol();
    // Decides both the flag and the shown difference: a budget of 200 with 250 counted leaves -50,
    // so `over` is true and the difference reads 50. Exactly 0 left is not over.
    const double remaining = budget.budgetAmount() - budget.inputSum();
    Message message;
    message.over = remaining < 0;
    message.incomeGoal = budgetKind(budget) == BudgetKind::IncomeGoal;
    // The sign is dropped because the wording already tells the direction.
    message.difference = amountText(std::abs(remaining), symbol);
    // The goal is tested first, since a passed goal must not get the wording of an exceeded
    // budget.
    message.wording = message.incomeGoal ? BudgetStrings::incomeGoalWording(message.over, l)
                      : message.over     ? l.getText(QStringLiteral("9ktvqslr"))   // " exceeded the budget of "
                                         : l.getText(QStringLiteral("ep8bv05m"));  // " remaining from the budget of "
    message.amount = amountText(budget.budgetAmount(), symbol);
    message.forWord = message.over ? l.getText(QStringLiteral("ea2w1xa7"))   // " for "
                                   : l.getText(QStringLiteral("cs15o569"));  // " for "
    message.title = budget.budgetTitle();
    return message;
}

BudgetStatusChipWidget::RecurrenceIndicator BudgetStatusChipWidget::_buildRecurrenceIndicator(
    const BudgetMultiCatInputStruct& budget, const FFLocalizations& l) {
    // Lowercased so that "Daily" and "daily" match the same case below.
    const QString recurrence = budget.budgetRecurrence().toLower();
    const QString& locale = l.languageCode();
    if (recurrence == QLatin1String("daily")) {
        return {PeriodIcon::Today, QStringLiteral("(") + dateTimeFormat(QStringLiteral("yMMMd"), budget.startDate(), locale) +
                                       QStringLiteral(")")};
    }
    // Whatever is neither daily nor weekly, an empty recurrence included, takes the month icon and
    // the pattern with the year. Weekly ranges show the weekday instead of the year.
    const bool weekly = recurrence == QLatin1String("weekly");
    const QString pattern = weekly ? QStringLiteral("MMMEd") : QStringLiteral("yMMMd");
    return {weekly ? PeriodIcon::DateRange : PeriodIcon::Month,
            QStringLiteral("(") + dateTimeFormat(pattern, budget.startDate(), locale) + QStringLiteral(" - ") +
                dateTimeFormat(pattern, budget.endDate(), locale) + QStringLiteral(")")};
}

void BudgetStatusChipWidget::setBudgetProgress(const QString& text) {
    if (text == budgetProgressText_) return;
    budgetProgressText_ = text;
    // Text that yields no record leaves a default one, so the previous budget does not linger. The
    // text itself is still kept for the comparison above.
    budget_ = ParamCodec<BudgetMultiCatInputStruct>::read(text).value_or(BudgetMultiCatInputStruct());
    emit contentChanged();
}

void BudgetStatusChipWidget::setSymbolOverride(const QVariant& symbol) {
    std::optional<QString> given;
    // QML's undefined and null both end up as no override, which brings back the record's own
    // symbol.
    if (symbol.isValid() && !symbol.isNull()) given = symbol.toString();
    if (given == symbolOverride_) return;
    symbolOverride_ = given;
    emit contentChanged();
}

QString BudgetStatusChipWidget::sentenceMarkup(const QString& languageCode, const QColor& statusColor) const {
    const Message m = message(in(languageCode));
    // Each run is escaped before it is put into the styled text, so a title holding "<" or "&"
    // shows as typed and cannot break the markup.
    const auto medium = [](const QString& text, const QString& colour = {}) {
        const QString style = colour.isEmpty() ? QStringLiteral("font-weight:500")
                                               : QStringLiteral("font-weight:500;color:") + colour;
        return QStringLiteral("<span style=\"") + style + QStringLiteral("\">") + text.toHtmlEscaped() +
               QStringLiteral("</span>");
    };
    return medium(m.difference, statusColor.name()) + m.wording.toHtmlEscaped() + medium(m.amount) +
           m.forWord.toHtmlEscaped() + medium(m.title) + QStringLiteral(".");
}

QString BudgetStatusChipWidget::periodText(const QString& languageCode) const {
    return _buildRecurrenceIndicator(budget_, in(languageCode)).text;
}
