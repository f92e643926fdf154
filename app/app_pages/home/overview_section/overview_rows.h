#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "backend/supabase/database/tables/input_view.h"
#include "kivo/custom_functions/category_sums.h"
#include "kivo/custom_functions/line_chart_data.h"

// A period row as the overview reads it: the columns it needs, read once per delivery,
// and its amount in the totals currency, converted again on every build.
struct OverviewRow {
    // The category type, and which of the two the figures add it to.
    enum class Kind { Expense, Income, Other };
    QString categoryType;
    Kind kind = Kind::Other;
    std::optional<QString> categoryTitle;
    std::optional<double> ownAmount;
    std::optional<QString> currencyCode;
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
    // Reads the rows' columns; amounts stay unconverted until convertToTotals.
    static OverviewRows read(const QList<InputViewRow>& rows);
    // Brings every amount into the totals currency as the rates stand now, when the
    // wallets are viewed together (else the amounts stay their own).
    void convertToTotals(bool walletsCombined);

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

// The kind of a category type text.
OverviewRow::Kind overviewKindOf(const QString& categoryType);
// Reads the rows and converts them.
OverviewRows overviewRows(const QList<InputViewRow>& rows, bool walletsCombined);
