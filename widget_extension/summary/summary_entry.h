#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

struct WidgetRead;

// One entry of the summary widget.
struct DovraSummaryEntry {
    QDateTime date;
    double income = 0;
    double expense = 0;
    double balance = 0;
    QString currencySymbol;
    QString periodLabel;
    QString walletLabel;
    std::optional<QDateTime> lastUpdate;
    bool isLoggedIn = false;
};

// The stored wallet count: decimal digits with an optional sign ("+2" is 2); anything
// else ("2.0", spaces, beyond 64 bits) is 0.
qint64 walletCountOf(const QString& text);

// The entry for a chosen wallet row (signed in, a row with that id) or else the app's
// own selection from the flat keys. A store that could not be read gives the signed-out
// entry in fixed English. Never fails.
DovraSummaryEntry loadSummaryEntry(const WidgetRead& read, const std::optional<QString>& walletId,
                                   const QDateTime& now);
