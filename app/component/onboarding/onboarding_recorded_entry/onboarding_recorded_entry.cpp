/*
 * Turns saved entries into what an onboarding card shows: readBack() fetches rows by id, and
 * cardRow() maps one row to display texts, using the app's amount format and the given language.
 */
#include "component/onboarding/onboarding_recorded_entry/onboarding_recorded_entry.h"

#include "app_state.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "l10n/app_strings.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"

namespace {

// A missing text and an empty one both give the fallback.
QString textOr(const std::optional<QString>& text, const QString& fallback) {
    return text && !text->isEmpty() ? *text : fallback;
}

}  // namespace

namespace OnboardingRecordedEntry {

QVariantMap cardRow(const InputViewRow& row, const FFLocalizations& l) {
    const AmountFormatStruct format = FFAppState::instance().amountFormat();
    const QString type = row.categoryType().value_or(QString());
    // A type other than the two below, or a missing one, leaves this header without a suffix.
    QString header = l.getText(QStringLiteral("0l35a706"));
    if (type == QLatin1String("Expense")) header += l.getText(QStringLiteral("a2tyasq8"));
    else if (type == QLatin1String("Income")) header += l.getText(QStringLiteral("n8mxoega"));
    const QString symbol = row.walletCurrencySymbol().value_or(QString());
    const QString day = dateTimeFormat(QStringLiteral("MMMEd"), row.date(), l.languageCode());
    return {
        {"header", header},
        {"date", day.isEmpty() ? QStringLiteral("date") : day},
        {"iconUrl", row.iconImageUrl().value_or(QString())},
        {"title", textOr(row.categoryTitle(), AppStrings::title(l))},
        {"item", textOr(row.item(), QStringLiteral("item"))},
        {"amount", formatAmount(row.amount(), format.shortForm(), symbol, format.dotSeparator(), format.currencyAfter())},
    };
}

// The ids come by value so that the coroutine keeps its own list while suspended. Rows are read
// one after another, which keeps the order; an id given twice is read twice, and a throwing read
// drops the rows already gathered.
QCoro::Task<QList<InputViewRow>> readBack(QList<qint64> ids) {
    QList<InputViewRow> rows;
    InputRepository& input = RepositoryRegistry::instance().input();
    for (qint64 id : ids) {
        const std::optional<InputViewRow> row = co_await input.queryViewByServerId(id);
        if (row) rows.append(*row);
    }
    co_return rows;
}

}  // namespace OnboardingRecordedEntry
