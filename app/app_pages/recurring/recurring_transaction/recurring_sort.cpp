/*
 * Turns the list's sort choice into its stored name and back, and sorts the rows by the date
 * column that belongs to that choice.
 */
#include "app_pages/recurring/recurring_transaction/recurring_sort.h"

#include <algorithm>

QString recurringSortName(RecurringSort sort) {
    return sort == RecurringSort::newest ? QStringLiteral("newest") : QStringLiteral("upcoming");
}

std::optional<RecurringSort> recurringSortNamed(const QString& name) {
    if (name == QLatin1String("upcoming")) return RecurringSort::upcoming;
    if (name == QLatin1String("newest")) return RecurringSort::newest;
    return std::nullopt;
}

QList<RecurringTransactionsViewRow> sortedRecurring(QList<RecurringTransactionsViewRow> rows, RecurringSort sort) {
    const QString column = sort == RecurringSort::upcoming ? QStringLiteral("next_date") : QStringLiteral("created_at");
    const auto key = [&column](const RecurringTransactionsViewRow& row) {
        return row.getField<QDateTime>(column);
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const auto& a, const auto& b) {
        const std::optional<QDateTime> ka = key(a), kb = key(b);
        // A missing date counts as later than a present one, and two missing dates count as equal,
        // which gives the strict ordering the sort needs; being stable, it keeps such rows in
        // their incoming order.
        if (!ka || !kb) return ka.has_value() && !kb.has_value();
        return sort == RecurringSort::upcoming ? *ka < *kb : *ka > *kb;
    });
    return rows;
}
