#pragma once

#include <QList>
#include <QString>

#include "widget_extension/summary/wallet_summary.h"

struct WidgetSource;

// What a summary widget can follow: the empty id follows the app's own selection,
// any other id is a stored row's.
struct SummaryWalletEntity {
    QString id;
    QString title;
    bool operator==(const SummaryWalletEntity&) const = default;
};

SummaryWalletEntity followAppEntity(const WidgetTexts& texts);
// Follow app first, then one entity per stored row, duplicates kept.
QList<SummaryWalletEntity> allSummaryWalletEntities(const QList<DovraWalletSummary>& rows, const WidgetTexts& texts);

// The configuration's queries; each reads the store anew.
struct SummaryWalletEntityQuery {
    static QList<SummaryWalletEntity> suggestedEntities(const WidgetSource& source);
    static QList<SummaryWalletEntity> entitiesFor(const WidgetSource& source, const QStringList& ids);
    static SummaryWalletEntity defaultResult(const WidgetSource& source);
};
