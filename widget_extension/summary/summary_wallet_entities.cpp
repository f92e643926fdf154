/*
 * Lists what a summary widget can follow and finds entries of that list by id. The queries build
 * on one list made from the stored rows, so a looked-up title matches the one in the picker.
 */
#include "widget_extension/summary/summary_wallet_entities.h"

#include "widget_extension/common/entities_for_ids.h"
#include "widget_extension/common/widget_read.h"

SummaryWalletEntity followAppEntity(const WidgetTexts& texts) {
    return {QString(), texts.localizedWidgetString(QStringLiteral("widget_summary_follow_app"))};
}

QList<SummaryWalletEntity> allSummaryWalletEntities(const QList<DovraWalletSummary>& rows, const WidgetTexts& texts) {
    QList<SummaryWalletEntity> entities{followAppEntity(texts)};
    for (const DovraWalletSummary& row : rows) entities.append({row.id, summaryTitle(row, texts)});
    return entities;
}

QList<SummaryWalletEntity> SummaryWalletEntityQuery::suggestedEntities(const WidgetSource& source) {
    // The rows and the texts come from this one read, so they belong to the same state of the
    // store.
    const WidgetRead read = WidgetRead::of(source);
    return allSummaryWalletEntities(loadWalletSummaries(read.store), read.texts);
}

QList<SummaryWalletEntity> SummaryWalletEntityQuery::entitiesFor(const WidgetSource& source, const QStringList& ids) {
    // The search runs over the full list, which includes the follow-app entry with its empty id.
    return entitiesForIds(suggestedEntities(source), QList<QString>(ids));
}

SummaryWalletEntity SummaryWalletEntityQuery::defaultResult(const WidgetSource& source) {
    return followAppEntity(WidgetRead::of(source).texts);
}
