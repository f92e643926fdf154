/*
 * Declares the JSON writers and holds the one that must be a template, since it works for any
 * entry type. A caller fills one context and passes it to the writers that print moments; those
 * for choices and the gallery hold no moments and take none. A timeline is written by handing each
 * entry to a function the caller supplies.
 */
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QTimeZone>

#include "widget_extension/budget/budget_entities.h"
#include "widget_extension/common/widget_bundles.h"
#include "widget_extension/common/widget_timeline.h"
#include "widget_extension/island/island_entry.h"
#include "widget_extension/summary/summary_entry.h"
#include "widget_extension/summary/summary_wallet_entities.h"

// What the program prints: entries, timelines, choices and the gallery as JSON, with
// instants written in the asked zone.
namespace WidgetJson {

// The zone applies to every written instant, while the locale matters only for the readable last
// update text of a summary.
struct Context {
    QTimeZone zone;
    QLocale device;
};

QJsonValue instant(const QDateTime& at, const Context& context);
QJsonObject islandEntry(const DovraIslandEntry& entry, const Context& context);
QJsonObject summaryEntry(const DovraSummaryEntry& entry, const Context& context);
QJsonObject reload(const ReloadPolicy& policy, const Context& context);

// entryJson is called as entryJson(entry, context), which islandEntry and summaryEntry both fit. A
// timeline without entries gives an empty array.
template <typename Entry, typename EntryJson>
QJsonObject timeline(const WidgetTimeline<Entry>& timeline, const Context& context, EntryJson entryJson) {
    QJsonArray entries;
    for (const Entry& entry : timeline.entries) entries.append(entryJson(entry, context));
    QJsonObject o;
    o.insert(QStringLiteral("entries"), entries);
    o.insert(QStringLiteral("reload"), reload(timeline.reload, context));
    return o;
}

QJsonObject budgetEntity(const BudgetEntity& entity);
QJsonArray budgetEntities(const QList<BudgetEntity>& entities);
QJsonArray budgetSections(const QList<BudgetPickerSection>& sections);
QJsonObject walletEntity(const SummaryWalletEntity& entity);
QJsonArray walletEntities(const QList<SummaryWalletEntity>& entities);
QJsonArray gallery(const QList<GalleryWidget>& widgets);

}  // namespace WidgetJson
