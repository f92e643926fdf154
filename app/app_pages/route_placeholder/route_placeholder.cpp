#include "route_placeholder.h"

#include <QJsonDocument>
#include <QVariantList>

#include "kivo/nav/json_text.h"
#include "kivo/nav/param_text_forms.h"

namespace {

const QString kPlaceholderUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/route_placeholder/RoutePlaceholderWidget.qml");
const QString kNone = QStringLiteral("none");

QString describeText(const RouteParamSpec& spec, const QString& text) {
    if (spec.isList || spec.carriesObject()) {
        const auto json = decodeJsonText(text);
        if (!json) return kNone;
        if (spec.isList && !json->isArray()) return kNone;
        if (!spec.isList && spec.kind == RouteParamKind::Row && !json->isObject()) return kNone;
        return QString::fromUtf8(QJsonDocument::fromVariant(json->toVariant()).toJson(QJsonDocument::Compact));
    }
    switch (spec.kind) {
    case RouteParamKind::Int:
        if (auto v = intFromParamText(text)) return QString::number(*v);
        return kNone;
    case RouteParamKind::Double:
        if (auto v = doubleFromParamText(text)) return doubleToParamText(*v);
        return kNone;
    case RouteParamKind::Bool:
        return boolToParamText(boolFromParamText(text));
    case RouteParamKind::DateTime:
        if (auto v = dateTimeFromParamText(text)) return v->toString(Qt::ISODateWithMs);
        return kNone;
    default:
        return text;
    }
}

}  // namespace

QString describeRouteParam(const RouteParamSpec& spec, const FFParameters& params) {
    const auto value = params.value(spec.name);
    if (!value) return spec.defaultValue.isValid() ? spec.defaultValue.toString() : kNone;
    if (auto text = params.text(spec.name)) return describeText(spec, *text);
    return QStringLiteral("(%1 object)").arg(spec.className.isEmpty() ? QStringLiteral("ready") : spec.className);
}

PageSpec routePlaceholderPage(const QString& routeName, const QList<RouteParamSpec>& specs, const FFParameters& params) {
    QVariantList described;
    for (const RouteParamSpec& spec : specs) {
        described.append(QVariantMap{{QStringLiteral("name"), spec.name},
                                     {QStringLiteral("value"), describeRouteParam(spec, params)}});
    }
    return {kPlaceholderUrl, {{QStringLiteral("routeName"), routeName}, {QStringLiteral("parameters"), described}}};
}
