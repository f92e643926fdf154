/*
 * Builds the notification text for logged transactions from small parts: amount, category and
 * date. Each part function returns an empty string when it has nothing to say, and joined() drops
 * those, so no stray separators appear. Nothing is stored, and today's date is passed in by the
 * caller.
 */
#include "services/widget_quick_add/quick_add_outcome_text.h"

#include <QStringList>
#include <cmath>

#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_text_forms.h"
#include "l10n/quick_add_strings.h"

namespace {

using Format = QuickAddOutcomeText::Format;

QString amountPart(const TransactionDataApiResponseStruct& t, const Format& format) {
    const QString amount =
        formatAmount(std::abs(t.amount()), false, format.currencySymbol, format.dotSeparator, format.currencyAfter);
    if (t.isTransfer()) return amount;
    // The amount was formatted without its sign, so the type alone decides it: Income gets a plus,
    // any other type a minus, and a transfer neither.
    return (t.type() == u"Income" ? QStringLiteral("+") : QStringLiteral("\u2212")) + amount;
}

QString categoryPart(const TransactionDataApiResponseStruct& t, const Format& format) {
    if (t.isTransfer() || t.categoryTitle().isEmpty()) return {};
    // An id below 1 means no subcategory. An unknown id gives an empty title, and then the
    // category stands alone.
    const QString subcategory = t.subcategoryId() >= 1 ? format.subcategoryTitles.value(t.subcategoryId()) : QString();
    return subcategory.isEmpty() ? t.categoryTitle() : t.categoryTitle() + QStringLiteral(" \u203A ") + subcategory;
}

QString datePart(const TransactionDataApiResponseStruct& t, const QString& languageCode, const QDate& today) {
    const QString text = t.date();
    if (text.isEmpty()) return {};
    const std::optional<QDateTime> day = stringToDate(text);
    if (!day) return {};
    // Calendar days: a day of 23 or 25 hours is still one day.
    const qint64 daysAgo = day->date().daysTo(today);
    if (daysAgo == 0) return {};
    if (daysAgo == 1) return QuickAddStrings::yesterday(languageCode);
    // Reached for older days and also for future ones, where daysAgo is negative.
    return text;
}

QString joined(const QStringList& parts) {
    QStringList shown;
    for (const QString& part : parts)
        if (!part.isEmpty()) shown << part;
    return shown.join(QStringLiteral(" \u00B7 "));
}

}  // namespace

QuickAddOutcomeText QuickAddOutcomeText::of(const QList<TransactionDataApiResponseStruct>& transactions,
                                            const Format& format, const QString& languageCode, const QDate& today) {
    auto itemOf = [&](const TransactionDataApiResponseStruct& t) {
        return t.item().isEmpty() ? QuickAddStrings::untitledTransaction(languageCode) : t.item();
    };
    if (transactions.size() == 1) {
        const TransactionDataApiResponseStruct& t = transactions.first();
        return {QuickAddStrings::loggedOne(languageCode, itemOf(t)),
                joined({amountPart(t, format), categoryPart(t, format), datePart(t, languageCode, today)})};
    }
    // An empty list also ends up here, with a count of 0 and an empty body.
    QStringList lines;
    for (const TransactionDataApiResponseStruct& t : transactions)
        lines << joined({itemOf(t), amountPart(t, format), categoryPart(t, format), datePart(t, languageCode, today)});
    return {QuickAddStrings::loggedMany(languageCode, int(transactions.size())), lines.join(u'\n')};
}
