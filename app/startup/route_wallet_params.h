#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

#include "kivo/nav/ff_parameters.h"
#include "kivo/nav/param_codecs.h"

// The wallet rows of a route parameter as their column maps (empty when absent or
// unreadable), as the pages that offer wallets take them.
QVariantList walletMapsOf(const FFParameters& p, const QString& name);

// One row parameter as its column map (empty: absent or unreadable).
template <typename Row>
QVariantMap rowMapOf(const FFParameters& p, const QString& name) {
    try {
        const std::optional<Row> row = p.getParam<Row>(name, ParamType::SupabaseRow);
        return row ? row->data().toVariantMap() : QVariantMap();
    } catch (const std::exception&) {
        return {};
    }
}
