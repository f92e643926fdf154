/*
 * Builds JSON text by hand to keep the field order, leaving the quoting and escaping of names and
 * values to Qt.
 */
#include "kivo/util/ordered_json_object.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// One value as compact JSON text (a one-element array written and unwrapped).
QString valueText(const QJsonValue& value) {
    // QJsonDocument takes an array or an object at the top, so a bare value is wrapped: ["a"]
    // loses its first and last byte and leaves "a".
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

}  // namespace

// An object without fields gives "{}".
QString OrderedJsonObject::toJson() const {
    QStringList parts;
    parts.reserve(fields_.size());
    for (const auto& [name, value] : fields_) parts << valueText(name) + QLatin1Char(':') + valueText(value);
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

QString OrderedJsonObject::arrayOf(const QList<OrderedJsonObject>& objects) {
    QStringList parts;
    parts.reserve(objects.size());
    for (const OrderedJsonObject& o : objects) parts << o.toJson();
    return QLatin1Char('[') + parts.join(QLatin1Char(',')) + QLatin1Char(']');
}
