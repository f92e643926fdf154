#pragma once

#include <QList>
#include <QString>

class WidgetStoreSnapshot;
class WidgetTexts;

// One row of "widget_summary_wallets": the aggregate ("all" or "all_currency") or one
// wallet ("single", or any other label).
struct DovraWalletSummary {
    QString id;
    QString name;
    QString label;
    QString code;
    QString symbol;
    double income = 0;
    double expense = 0;
    double balance = 0;
};

// The stored rows in stored order; all or nothing, like the budgets.
QList<DovraWalletSummary> loadWalletSummaries(const WidgetStoreSnapshot& store);
// What a row is called: "All Wallets", "All <code> Wallets", or the wallet's name.
QString summaryTitle(const DovraWalletSummary& summary, const WidgetTexts& texts);
// The home period's name; "month" and every value not known.
QString periodLabelText(const QString& periodType, const WidgetTexts& texts);
// What the app's own selection sums: "<count> Wallets" in mode "multi", the wallet's
// name in a single mode with a name, else "All Wallets".
QString walletLabelText(const QString& mode, const QString& names, qint64 count, const WidgetTexts& texts);
