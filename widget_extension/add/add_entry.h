#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QUrl>
#include <optional>

#include "widget_extension/common/widget_timeline.h"

struct WidgetSource;

// The add-transaction widget's entry: when it was made and the wallet its link names
// ("" for none; the app never writes one, so in practice the link names no wallet).
struct DovraAddEntry {
    QDateTime date;
    QString walletId;
};

// The plus sign's teal, the same in both appearances.
inline QColor addAccentColor() { return QColor::fromRgbF(0.082f, 0.773f, 0.808f); }

// The entry from a fresh read of the store: now, and "widget_quick_add_wallet_id" or "".
DovraAddEntry makeAddEntry(const WidgetSource& source, const QDateTime& now);
// The chat page's link with "walletId" as its one query item when the entry names a
// wallet; none when the deep-link host cannot form a link (the widget then has no tap
// target).
std::optional<QUrl> addTransactionURL(const DovraAddEntry& entry);

// One entry; only the app's reload of the kind brings a new one.
struct DovraAddProvider {
    static DovraAddEntry placeholder(const QDateTime& now);
    static DovraAddEntry snapshot(const WidgetSource& source, const QDateTime& now);
    static WidgetTimeline<DovraAddEntry> timeline(const WidgetSource& source, const QDateTime& now);
};

// What the add control runs: the chat page's link, never with a wallet. An unusable
// deep-link host gives no link; the caller reports that and carries on.
struct DovraOpenAddTransactionIntent {
    static std::optional<QUrl> perform();
};
