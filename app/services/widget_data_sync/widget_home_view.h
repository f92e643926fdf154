#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

#include "backend/schema/structs/currency_data_struct.h"

// What the home page shows at a moment, as the summary widget copies it: the period and
// its chosen days, the selected wallets and the currency shown. Taken from the app state
// by its caller (current()) so the widget data never read it themselves.
struct WidgetHomeView {
    // 1 day, 2 week, 3 month, 4 year, 5 all time, 6 custom; anything else is a month.
    int period = 3;
    std::optional<QDateTime> day;
    QDateTime week;
    std::optional<QDateTime> month;
    QDateTime year;
    std::optional<QDateTime> customStart;
    std::optional<QDateTime> customEnd;

    QList<qint64> walletIds;
    QStringList walletNames;
    qint64 currentWalletId = 0;
    QString currentWalletName;
    QString currentWalletCode;
    CurrencyDataStruct shownCurrency;
    // Several wallets viewed together: totals in the main currency.
    bool walletsCombined = false;

    static WidgetHomeView current();

    bool allTime() const { return period == 5; }
    // "day", "week", "month", "year", "all_time" or "custom".
    QString periodText() const;
    // The first and last day of the period, both included.
    std::pair<QDateTime, QDateTime> _periodRange() const;
};
