/*
 * Builds the one entry a summary widget shows from a single read of the store. Three paths lead to
 * it: fixed English text when the store didn't open, a chosen wallet's row, or the flat keys for
 * the app's own selection. The period, last update and sign-in state are set before the last two
 * part, so they are the same in both.
 */
#include "widget_extension/summary/summary_entry.h"

#include <algorithm>

#include "widget_extension/common/epoch_text.h"
#include "widget_extension/common/widget_read.h"
#include "widget_extension/summary/wallet_summary.h"

qint64 walletCountOf(const QString& text) {
    const qsizetype digitsFrom = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    if (text.size() <= digitsFrom) return 0;
    // The digits are checked by hand because toLongLong() would also accept surrounding spaces.
    for (qsizetype i = digitsFrom; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9') return 0;
    bool ok = false;
    // Only a plus sign is cut off; "-3" keeps its sign and gives -3. A number past the 64-bit
    // range clears ok and gives 0.
    const qint64 count = (text.startsWith(u'+') ? text.mid(1) : text).toLongLong(&ok);
    return ok ? count : 0;
}

DovraSummaryEntry loadSummaryEntry(const WidgetRead& read, const std::optional<QString>& walletId,
                                   const QDateTime& now) {
    DovraSummaryEntry entry;
    entry.date = now;
    const WidgetStoreSnapshot& store = read.store;
    // The amounts, last update and sign-in state keep the struct's defaults here: zeros, none and
    // false.
    if (!store.opened()) {
        entry.currencySymbol = QStringLiteral("$");
        entry.periodLabel = QStringLiteral("This Month");
        entry.walletLabel = QStringLiteral("All Wallets");
        return entry;
    }
    const QString period = store.text(WidgetKeys::periodType).value_or(QStringLiteral("month"));
    entry.periodLabel = periodLabelText(period, read.texts);
    entry.lastUpdate = EpochText::positiveMoment(store.text(WidgetKeys::lastUpdate));
    entry.isLoggedIn = isWidgetLoggedIn(store);

    if (entry.isLoggedIn && walletId && !walletId->isEmpty()) {
        const QList<DovraWalletSummary> rows = loadWalletSummaries(store);
        // If two rows share an id, the first one wins.
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.id == *walletId; });
        if (row != rows.end()) {
            entry.income = row->income;
            entry.expense = row->expense;
            entry.balance = row->balance;
            entry.currencySymbol = row->symbol;
            entry.walletLabel = summaryTitle(*row, read.texts);
            return entry;
        }
    }
    // Reached when signed out, with no or an empty choice, or when the chosen id is no longer
    // among the rows. A missing amount counts as 0.
    entry.income = store.number(WidgetKeys::income).value_or(0);
    entry.expense = store.number(WidgetKeys::expense).value_or(0);
    entry.balance = store.number(WidgetKeys::balance).value_or(0);
    entry.currencySymbol = store.text(WidgetKeys::currencySymbol).value_or(QStringLiteral("$"));
    entry.walletLabel = walletLabelText(store.text(WidgetKeys::walletMode).value_or(QStringLiteral("single")),
                                        store.text(WidgetKeys::walletNames).value_or(QString()),
                                        walletCountOf(store.text(WidgetKeys::walletCount).value_or(QStringLiteral("0"))),
                                        read.texts);
    return entry;
}
