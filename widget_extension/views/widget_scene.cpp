/*
 * Maps a widget kind to its provider, view model, QML view and tap link. sceneTimeline reads the
 * texts once, picks the branch for the kind, takes a timeline of entries from the provider or a
 * placeholder for a preview, and passes it through scenesOf to make the scenes. The control alone
 * builds its scene without entries. A new kind needs a branch there and its families in
 * familiesOfKind.
 */
#include "widget_extension/views/widget_scene.h"

#include "widget_extension/add/add_entry.h"
#include "widget_extension/budget/budget_provider.h"
#include "widget_extension/common/widget_links.h"
#include "widget_extension/island/island_provider.h"
#include "widget_extension/summary/summary_providers.h"
#include "widget_extension/views/add_view_model.h"
#include "widget_extension/views/budget_view_model.h"
#include "widget_extension/views/island_view_model.h"
#include "widget_extension/views/summary_view_model.h"
#include "platform/widget_store/widget_keys.h"

namespace {

// Turns an empty address into no link at all, so a scene never carries an empty tap target from
// here.
std::optional<QUrl> linkOrNone(const QUrl& url) {
    if (url.isEmpty()) return std::nullopt;
    return url;
}

// Makes one scene per entry in the same order and keeps the reload policy, so the provider's
// schedule survives the change of type. makeScene runs before this returns, which is why the
// callers' lambdas may capture locals by reference.
template <typename Entry, typename MakeScene>
WidgetTimeline<WidgetScene> scenesOf(const WidgetTimeline<Entry>& timeline, MakeScene makeScene) {
    WidgetTimeline<WidgetScene> scenes;
    scenes.reload = timeline.reload;
    for (const Entry& entry : timeline.entries) scenes.entries.append(makeScene(entry));
    return scenes;
}

// Serves both summary kinds, which share a view and a link and differ in their provider and in
// whether a chosen wallet counts.
WidgetTimeline<WidgetScene> summaryScenes(const SceneRequest& r, const WidgetTexts& texts) {
    const auto scene = [&](const DovraSummaryEntry& entry) {
        return WidgetScene{entry.date, QStringLiteral("DovraWidgetEntryView"),
                           summaryViewModel(entry, r.family, texts, r.appearance, r.source.deviceLocale, r.zone),
                           linkOrNone(WidgetLinks::summaryLink())};
    };
    const bool chooses = r.kind == u"DovraSummaryWidget";
    // A preview shows the placeholder's figures and skips the providers, but its labels still come
    // from the texts read from the source.
    if (r.preview) return {{scene(summaryPlaceholder())}, ReloadPolicy::never()};
    // A chosen id takes effect only for the kind that lets the user choose; for DovraWidget it is
    // dropped even when the request carries one.
    const SelectSummaryWalletIntent configuration{chooses ? r.chosenId : std::nullopt};
    return scenesOf(chooses ? DovraSummaryIntentProvider::timeline(r.source, r.now, configuration)
                            : DovraProvider::timeline(r.source, r.now),
                    scene);
}

}  // namespace

QStringList familiesOfKind(const QString& kind) {
    if (kind == u"DovraWidget" || kind == u"DovraSummaryWidget" || kind == u"DovraBudgetWidget" ||
        kind == u"DovraIslandWidget")
        return {QStringLiteral("small"), QStringLiteral("medium")};
    if (kind == u"DovraAddTransactionWidget") return {QStringLiteral("small")};
    if (kind == kAddControlKind) return {QStringLiteral("control")};
    return {};
}

// A kind other than DovraSummaryWidget comes back unchanged, including one that is not known.
QString reloadKindOf(const QString& kind) {
    return kind == u"DovraSummaryWidget" ? QString::fromLatin1(WidgetKinds::summary) : kind;
}

WidgetTimeline<WidgetScene> sceneTimeline(const SceneRequest& r) {
    // The texts of this request's read; the providers read the store again themselves.
    const WidgetTexts texts = WidgetRead::of(r.source).texts;
    if (r.kind == u"DovraWidget" || r.kind == u"DovraSummaryWidget") return summaryScenes(r, texts);
    if (r.kind == u"DovraBudgetWidget") {
        const SelectBudgetIntent configuration = SelectBudgetIntent::forChosenId(r.chosenId);
        // Both arms of the conditional must have one type, so the preview spells out the timeline
        // type that the provider returns.
        const auto timeline = r.preview
                                  ? WidgetTimeline<DovraBudgetEntry>{{budgetPlaceholderSample()}, ReloadPolicy::never()}
                                  : DovraBudgetProvider::timeline(r.source, configuration, r.now);
        return scenesOf(timeline, [&](const DovraBudgetEntry& entry) {
            return WidgetScene{entry.date, QStringLiteral("DovraBudgetEntryView"),
                               budgetViewModel(entry, r.family, texts, r.appearance, r.source.deviceLocale, r.zone),
                               linkOrNone(WidgetLinks::budgetLink())};
        });
    }
    if (r.kind == u"DovraIslandWidget") {
        // The zone goes into the island timeline itself; the summary and budget branches use it
        // only when writing times.
        const auto timeline = r.preview ? WidgetTimeline<DovraIslandEntry>{{DovraIslandProvider::placeholder()},
                                                                          ReloadPolicy::never()}
                                        : DovraIslandProvider::timeline(r.source, r.now, r.zone);
        return scenesOf(timeline, [&](const DovraIslandEntry& entry) {
            return WidgetScene{entry.date, QStringLiteral("DovraIslandEntryView"),
                               islandViewModel(entry, r.family, texts, r.appearance),
                               linkOrNone(WidgetLinks::islandLink())};
        });
    }
    if (r.kind == u"DovraAddTransactionWidget") {
        const auto timeline = r.preview
                                  ? WidgetTimeline<DovraAddEntry>{{DovraAddProvider::placeholder(r.now)},
                                                                  ReloadPolicy::never()}
                                  : DovraAddProvider::timeline(r.source, r.now);
        // The link is made from each entry here, where the other widgets use one fixed link for
        // all their entries.
        return scenesOf(timeline, [&](const DovraAddEntry& entry) {
            return WidgetScene{entry.date, QStringLiteral("DovraAddTransactionEntryView"), addViewModel(texts, r.appearance),
                               addTransactionURL(entry)};
        });
    }
    // The request's family and preview flag play no part for the control, and its scene is dated
    // with the request's own time.
    if (r.kind == kAddControlKind) {
        // The control has no timeline: one button, never reloaded.
        return {{WidgetScene{r.now, QStringLiteral("AddControlView"), addViewModel(texts, r.appearance),
                             DovraOpenAddTransactionIntent::perform()}},
                ReloadPolicy::never()};
    }
    // An unknown kind yields no entries, which renderWidgetPng reports as nothing to draw.
    return {};
}
