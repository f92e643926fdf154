#pragma once

#include <QDateTime>
#include <optional>

#include "widget_extension/common/widget_timeline.h"
#include "widget_extension/summary/summary_entry.h"

struct WidgetSource;

// The summary widget's configuration: the chosen wallet's id, the empty text to follow
// the app, none when never set (which also follows the app).
struct SelectSummaryWalletIntent {
    std::optional<QString> walletId;
};

// The sample both summary forms show in the gallery, made once per process.
const DovraSummaryEntry& summaryPlaceholder();
// One entry and a new timeline an hour later.
WidgetTimeline<DovraSummaryEntry> summaryTimeline(const WidgetSource& source, const std::optional<QString>& walletId,
                                                  const QDateTime& now);

// The static form: always the app's own selection.
struct DovraProvider {
    static DovraSummaryEntry snapshot(const WidgetSource& source, const QDateTime& now, bool preview);
    static WidgetTimeline<DovraSummaryEntry> timeline(const WidgetSource& source, const QDateTime& now);
};

// The form with a wallet choice.
struct DovraSummaryIntentProvider {
    static DovraSummaryEntry snapshot(const WidgetSource& source, const QDateTime& now,
                                      const SelectSummaryWalletIntent& configuration, bool preview);
    static WidgetTimeline<DovraSummaryEntry> timeline(const WidgetSource& source, const QDateTime& now,
                                                      const SelectSummaryWalletIntent& configuration);
};
