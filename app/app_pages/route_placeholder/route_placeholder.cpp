/*
 * Turns the parameters a route was given into readable name and value pairs and hands them, with
 * the route's name, to the placeholder QML page as a PageSpec. describeRouteParam decides how each
 * value is read: absent, carried as a ready object, an encoded record, or a simple kind. What
 * cannot be decoded becomes "none" instead of an error, so the page can still open.
 */
#include "app_pages/route_placeholder/route_placeholder.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariantList>

#include "kivo/nav/param_codecs.h"

namespace {

const QString kPlaceholderUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/route_placeholder/RoutePlaceholderWidget.qml");
const QString kNone = QStringLiteral("none");

template <class T>
QString shown(const std::optional<T>& value) {
    // An empty optional here means the text did not decode as T.
    if (!value) return kNone;
    if constexpr (std::is_same_v<T, QDateTime>)
        return value->toString(Qt::ISODateWithMs);
    else
        return *serializeParam(*value, ParamCodec<T>::kind);
}

QString compactJson(const QJsonValue& value) {
    return value.isObject() ? compactJsonText(value.toObject())
                            : QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
}

// Records and rows are shown as the JSON object they would be built from.
QString shownObjects(const RouteParamSpec& spec, const FFParameters& params) {
    // Only a DataStruct asks the decoder to take null as an empty object.
    const bool nullIsEmpty = spec.kind == ParamType::DataStruct;
    // The try spans the whole list, so one item that throws turns the entire list into "none". A
    // list with no items is shown as "[]".
    try {
        // Dereferencing the text relies on describeRouteParam having checked that it is there.
        if (!spec.isList) return compactJson(decodeParamObject(*params.text(spec.name), nullIsEmpty));
        const auto items = params.getParamList<QString>(spec.name, ParamType::String);
        if (!items) return kNone;
        QJsonArray objects;
        for (const QString& item : *items) objects.append(decodeParamObject(item, nullIsEmpty));
        return compactJson(objects);
    } catch (const std::exception&) {
        return kNone;
    }
}

}  // namespace

QString describeRouteParam(const RouteParamSpec& spec, const FFParameters& params) {
    if (!params.value(spec.name)) return spec.defaultValue.isValid() ? spec.defaultValue.toString() : kNone;
    // A value without text is an object handed over in memory, shown by its class name, or as
    // "(ready object)" when the spec names none. This test has to precede the lines below that
    // dereference the text.
    if (!params.text(spec.name))
        return QStringLiteral("(%1 object)").arg(spec.className.isEmpty() ? QStringLiteral("ready") : spec.className);
    if (spec.carriesObject()) return shownObjects(spec, params);
    switch (spec.kind) {
    case ParamType::Int: return shown(params.getParam<qint64>(spec.name, spec.kind));
    case ParamType::Double: return shown(params.getParam<double>(spec.name, spec.kind));
    case ParamType::Bool: return shown(params.getParam<bool>(spec.name, spec.kind));
    case ParamType::DateTime: return shown(params.getParam<QDateTime>(spec.name, spec.kind));
    // The remaining kinds are shown as their raw text, without decoding.
    default: return *params.text(spec.name);
    }
}

PageSpec routePlaceholderPage(const QString& routeName, const QList<RouteParamSpec>& specs, const FFParameters& params) {
    QVariantList described;
    for (const RouteParamSpec& spec : specs) {
        described.append(QVariantMap{{QStringLiteral("name"), spec.name},
                                     {QStringLiteral("value"), describeRouteParam(spec, params)}});
    }
    return {kPlaceholderUrl, {{QStringLiteral("routeName"), routeName}, {QStringLiteral("parameters"), described}}};
}

// No parameters are passed here, and showBack is sent only for a tab; routePlaceholderPage leaves
// it to the page's own default.
PageSpec tabPlaceholderPage(const QString& routeName) {
    return {kPlaceholderUrl, {{QStringLiteral("routeName"), routeName}, {QStringLiteral("showBack"), false}}};
}
