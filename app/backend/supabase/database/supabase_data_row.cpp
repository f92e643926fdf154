/*
 * Lets rows be changed in memory, compared, printed and hashed. Comparing, printing and hashing
 * read through the const data(), so a typed row and a JSON row with the same content are treated
 * alike. The non-const data() turns a typed row into a JSON one before handing it out for changes.
 */
#include "backend/supabase/database/supabase_data_row.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

QString typeName(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null: return QStringLiteral("Null");
    case QJsonValue::Bool: return QStringLiteral("bool");
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // JSON has one number type, so 5.0 counts as "int" and 5.5 as "double". The bound keeps
        // the range within qint64, and valueText uses the same test so that name and text agree.
        return d == std::trunc(d) && std::abs(d) < 9.2e18 ? QStringLiteral("int") : QStringLiteral("double");
    }
    case QJsonValue::String: return QStringLiteral("String");
    case QJsonValue::Array: return QStringLiteral("List");
    case QJsonValue::Object: return QStringLiteral("Map");
    case QJsonValue::Undefined: break;
    }
    return QStringLiteral("Null");
}

QString valueText(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: return QStringLiteral("null");
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // toInteger keeps the digits of large whole numbers that a double would round; the cast
        // value is only its fallback.
        if (d == std::trunc(d) && std::abs(d) < 9.2e18) return QString::number(value.toInteger(static_cast<qint64>(d)));
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::String: return value.toString();
    case QJsonValue::Array: return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object: return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    return {};
}

}  // namespace

QJsonObject& SupabaseDataRow::data() {
    if (!typed_.isNull()) {
        // The JSON has to be taken before typed_ is cleared, as it comes from there. Clearing
        // typed_ makes getField and the const data() read data_, so they see a later setField.
        data_ = typed_.json();
        typed_ = TypedRow();
    }
    return data_;
}

bool SupabaseDataRow::operator==(const SupabaseDataRow& other) const {
    return tableName() == other.tableName() && data() == other.data();
}

QString SupabaseDataRow::toString() const {
    QString text = QStringLiteral("Table: ") + tableName() + QStringLiteral("\nRow Data: {");
    if (!data().isEmpty()) text += QLatin1Char('\n');
    for (auto it = data().begin(); it != data().end(); ++it) {
        text += QStringLiteral("  (%1) \"%2\": %3,\n").arg(typeName(it.value()), it.key(), valueText(it.value()));
    }
    return text + QLatin1Char('}');
}

size_t qHash(const SupabaseDataRow& row, size_t seed) {
    // Order-independent over the entries, as equality ignores key order.
    size_t entries = 0;
    for (auto it = row.data().begin(); it != row.data().end(); ++it) {
        const QByteArray value = QJsonDocument(QJsonArray{it.value()}).toJson(QJsonDocument::Compact);
        // Key and value are hashed together, and the sums come out the same in whatever order the
        // entries are visited; a size_t overflow just wraps. The caller's seed enters once, at the
        // end.
        entries += qHashMulti(0, it.key(), value);
    }
    return qHashMulti(seed, row.tableName(), entries);
}
