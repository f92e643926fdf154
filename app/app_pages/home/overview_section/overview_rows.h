#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "backend/supabase/database/tables/input_view.h"
#include "kivo/custom_functions/category_sums.h"
#include "kivo/custom_functions/line_chart_data.h"

// A period row as the overview reads it, its amount already in the totals currency.
struct OverviewRow {
    QString categoryType;
    std::optional<QString> categoryTitle;
    // None when the row has no amount, or when combined totals have no rate for its
    // currency: such a row is left out of every figure rather than added unconverted.
    std::optional<double> amount;
    std::optional<QString> iconUrl;
    std::optional<qint64> categoryId;
    std::optional<qint64> sourceWalletId;
    std::optional<qint64> destinationWalletId;
    QDateTime date;
};

struct OverviewRows {
    QList<OverviewRow> rows;
    // The currencies whose rows were left out, each once.
    QStringList currenciesWithoutRate;
    // The wallet currency symbol of the first row (of any type).
    std::optional<QString> firstRowSymbol;

    bool hasType(const QString& type) const;
    // The entries of one type, for the breakdown and the trend line.
    QList<CategorySumEntry> categoryEntries(const QString& type) const;
    QList<DatedAmount> datedAmounts(const QString& type) const;
    // The sum of the amounts of one type.
    double totalOf(const QString& type) const;
};

// Reads the rows once, each converted into the totals currency.
OverviewRows overviewRows(const QList<InputViewRow>& rows);
