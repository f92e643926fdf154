/*
 * Answers the widget host's two questions, a snapshot for now and a timeline, for the form with a
 * wallet choice and the one without. Both forms share the same loader and differ only in the
 * wallet id they pass. Previews return the sample before the store is touched.
 */
#include "widget_extension/summary/summary_providers.h"

#include "widget_extension/common/widget_read.h"

const DovraSummaryEntry& summaryPlaceholder() {
    // The sample's moment is fixed at the first call, so a preview carries that date and not the
    // now passed in.
    static const DovraSummaryEntry sample = [] {
        const QDateTime made = QDateTime::currentDateTimeUtc();
        // The values are matched to the struct's fields by position, so reordering those fields
        // would mix them up. The balance is the income less the expense: 4200 - 1850 = 2350.
        return DovraSummaryEntry{made, 4200, 1850, 2350, QStringLiteral("$"), QStringLiteral("This Month"),
                                 QStringLiteral("All Wallets"), made, true};
    }();
    return sample;
}

WidgetTimeline<DovraSummaryEntry> summaryTimeline(const WidgetSource& source, const std::optional<QString>& walletId,
                                                  const QDateTime& now) {
    // An entry asked for at 10:00 is dated 10:00 and asks for a reload at 11:00.
    return {{loadSummaryEntry(WidgetRead::of(source), walletId, now)}, ReloadPolicy::afterDate(now.addSecs(3600))};
}

DovraSummaryEntry DovraProvider::snapshot(const WidgetSource& source, const QDateTime& now, bool preview) {
    if (preview) return summaryPlaceholder();
    return loadSummaryEntry(WidgetRead::of(source), std::nullopt, now);
}

WidgetTimeline<DovraSummaryEntry> DovraProvider::timeline(const WidgetSource& source, const QDateTime& now) {
    return summaryTimeline(source, std::nullopt, now);
}

DovraSummaryEntry DovraSummaryIntentProvider::snapshot(const WidgetSource& source, const QDateTime& now,
                                                       const SelectSummaryWalletIntent& configuration, bool preview) {
    if (preview) return summaryPlaceholder();
    return loadSummaryEntry(WidgetRead::of(source), configuration.walletId, now);
}

WidgetTimeline<DovraSummaryEntry> DovraSummaryIntentProvider::timeline(const WidgetSource& source,
                                                                       const QDateTime& now,
                                                                       const SelectSummaryWalletIntent& configuration) {
    return summaryTimeline(source, configuration.walletId, now);
}
