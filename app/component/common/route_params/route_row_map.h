#pragma once

#include <QString>
#include <QVariantMap>
#include <exception>
#include <optional>

#include "kivo/nav/ff_parameters.h"
#include "kivo/nav/param_codecs.h"

// One row parameter of a route as its column map, as a page takes it (empty: absent
// or unreadable).
template <typename Row>
QVariantMap rowMapOf(const FFParameters& p, const QString& name) {
    try {
        const std::optional<Row> row = p.getParam<Row>(name, ParamType::SupabaseRow);
        return row ? row->data().toVariantMap() : QVariantMap();
    } catch (const std::exception&) {
        return {};
    }
}
