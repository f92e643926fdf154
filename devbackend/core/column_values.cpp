/*
 * Converts values between JSON or request text and the form SQL stores, guided by the column's
 * type. fromJson() and fromText() share the same helpers, so a number or time sent as a string is
 * stored alike on both ways, and text that does not fit ends in a 400 through invalid(). Booleans
 * are stored as 0 or 1 and times as text in one fixed layout; toJson() turns booleans and JSON
 * columns back. A null column means the type is unknown, and the value's own kind decides.
 */
#include "core/column_values.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimeZone>

#include "core/api_error.h"

namespace ColumnValues {
namespace {

// Brings the accepted spellings into ISO form step by step, and returns an invalid QDateTime when
// none fits. "2024-05-01 10:00:00 02" first gets its T, then "+02", then "+02:00". The T has to
// come first because both patterns start from it, and the plus sign before the minutes because the
// second pattern looks for a sign.
QDateTime parseDateTime(const QString& raw, bool assumeUtc) {
    QString text = raw.trimmed();
    if (text.size() >= 11 && text[10] == QLatin1Char(' ')) text[10] = QLatin1Char('T');
    // A "+" left unencoded in a query string arrives as a space: "10:00:00 02:00".
    static const QRegularExpression spacedOffset(QStringLiteral("(T[0-9:.]+) (\\d\\d(:?\\d\\d)?)$"));
    text.replace(spacedOffset, QStringLiteral("\\1+\\2"));
    // Postgres writes "+00" offsets; Qt wants "+00:00".
    static const QRegularExpression shortOffset(QStringLiteral("(T[0-9:.]+[+-]\\d\\d)$"));
    text.replace(shortOffset, QStringLiteral("\\1:00"));
    QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dt.isValid()) dt = QDateTime::fromString(text, Qt::ISODate);
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(text.left(10), Qt::ISODate);
        if (text.size() == 10 && d.isValid()) dt = QDateTime(d, QTime(0, 0), QTimeZone::utc());
    }
    // setTimeZone() keeps the clock time and changes only the zone, so "10:00:00" without an
    // offset means 10:00 UTC whatever the machine's own zone is.
    if (dt.isValid() && assumeUtc && dt.timeSpec() == Qt::LocalTime) dt.setTimeZone(QTimeZone::utc());
    return dt;
}

// Needs a column, as its type goes into the message; callers handle the null column before they
// get here.
[[noreturn]] void invalid(const ColumnInfo* column, const QString& text) {
    throw ApiError(400, QStringLiteral("22P02"),
                   QStringLiteral("invalid input syntax for type %1: \"%2\"").arg(column->type, text.left(80)));
}

// The whole text must be an integer apart from surrounding spaces: " 12 " gives 12, while "12.5",
// "" and numbers beyond 64 bits are refused.
SqlValue integerFrom(const ColumnInfo* column, const QString& text) {
    bool ok = false;
    const qlonglong v = text.trimmed().toLongLong(&ok);
    if (!ok) invalid(column, text);
    return static_cast<std::int64_t>(v);
}

SqlValue realFrom(const ColumnInfo* column, const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok) invalid(column, text);
    return v;
}

// The canonical functions report unreadable text as an empty string, which becomes the client's
// error here.
SqlValue temporalFrom(const ColumnInfo* column, const QString& text) {
    QString canonical;
    if (column->isTimestampTz()) canonical = canonicalTimestampTz(text);
    else if (column->isTimestamp()) canonical = canonicalTimestamp(text);
    else canonical = canonicalDate(text);
    if (canonical.isEmpty()) invalid(column, text);
    return canonical.toStdString();
}

bool isTemporal(const ColumnInfo* column) {
    return column->isTimestampTz() || column->isTimestamp() || column->isDate();
}

}  // namespace

// One zone and one width let stored values be compared as text in time order:
// "2024-05-01T10:00:00+02:00" becomes "2024-05-01T08:00:00.000+00:00".
QString canonicalTimestampTz(const QString& text) {
    const QDateTime dt = parseDateTime(text, true);
    if (!dt.isValid()) return {};
    return dt.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QStringLiteral("+00:00");
}

QString canonicalTimestamp(const QString& text) {
    const QDateTime dt = parseDateTime(text, true);
    if (!dt.isValid()) return {};
    // A zone given for a column without zone is dropped the way Postgres does: the
    // wall-clock time as written stays.
    return QDateTime(dt.date(), dt.time()).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

// Takes the date as written, before any shift to UTC: "2024-05-01T01:00:00+02:00" stays
// 2024-05-01, although it is still April 30 in UTC.
QString canonicalDate(const QString& text) {
    const QDateTime dt = parseDateTime(text, true);
    if (!dt.isValid()) return {};
    return dt.date().toString(Qt::ISODate);
}

// Must keep the layout of canonicalTimestampTz(), or the two would no longer compare as text.
QString nowTimestampTz() {
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) +
           QStringLiteral("+00:00");
}

SqlValue fromJson(const ColumnInfo* column, const QJsonValue& value) {
    // Tested before the column type, so a JSON null becomes SQL null even in a JSON column, not
    // the text "null".
    if (value.isNull() || value.isUndefined()) return std::monostate{};
    if (!column) {
        if (value.isBool()) return std::int64_t(value.toBool() ? 1 : 0);
        if (value.isDouble()) return value.toDouble();
        if (value.isString()) return value.toString().toStdString();
        return QJsonDocument::fromVariant(value.toVariant()).toJson(QJsonDocument::Compact).toStdString();
    }
    if (column->isJson()) {
        if (value.isArray()) return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact).toStdString();
        if (value.isObject()) return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact).toStdString();
        // A scalar JSON value is kept as the JSON text of a one-element array's element.
        const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        // QJsonDocument takes only an array or object at the top, hence the wrapping: 42 becomes
        // [42], and cutting the first and last byte leaves 42.
        return wrapped.mid(1, wrapped.size() - 2).toStdString();
    }
    if (column->isBool()) {
        if (value.isBool()) return std::int64_t(value.toBool() ? 1 : 0);
        if (value.isString()) return fromText(column, value.toString());
        invalid(column, value.toVariant().toString());
    }
    if (column->isInteger()) {
        if (value.isDouble()) {
            const double d = value.toDouble();
            // The cast drops the fraction, so the comparison finds it: 2.5 becomes 2 and is
            // refused, 3.0 passes as 3.
            if (d != static_cast<double>(static_cast<std::int64_t>(d))) invalid(column, QString::number(d));
            return static_cast<std::int64_t>(d);
        }
        if (value.isString()) return integerFrom(column, value.toString());
        invalid(column, value.toVariant().toString());
    }
    if (column->isReal()) {
        if (value.isDouble()) return value.toDouble();
        if (value.isString()) return realFrom(column, value.toString());
        invalid(column, value.toVariant().toString());
    }
    if (isTemporal(column)) {
        if (!value.isString()) invalid(column, value.toVariant().toString());
        return temporalFrom(column, value.toString());
    }
    if (value.isString()) return value.toString().toStdString();
    if (value.isBool()) return std::string(value.toBool() ? "true" : "false");
    // 17 significant digits are enough to read the same double back.
    if (value.isDouble()) return QString::number(value.toDouble(), 'g', 17).toStdString();
    invalid(column, QStringLiteral("(object)"));
}

SqlValue fromText(const ColumnInfo* column, const QString& text) {
    if (!column) return text.toStdString();
    if (column->isBool()) {
        const QString t = text.trimmed().toLower();
        if (t == "true" || t == "t" || t == "1" || t == "yes") return std::int64_t(1);
        if (t == "false" || t == "f" || t == "0" || t == "no") return std::int64_t(0);
        invalid(column, text);
    }
    if (column->isInteger()) return integerFrom(column, text);
    if (column->isReal()) return realFrom(column, text);
    if (isTemporal(column)) return temporalFrom(column, text);
    // Text for a JSON column is stored as given too, without being parsed.
    return text.toStdString();
}

QJsonValue toJson(const ColumnInfo* column, const SqlValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return QJsonValue::Null;
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        if (column && column->isBool()) return *i != 0;
        return static_cast<double>(*i);
    }
    if (const auto* d = std::get_if<double>(&value)) return *d;
    const auto& s = std::get<std::string>(value);
    if (column && column->isJson()) {
        const QByteArray bytes = QByteArray::fromStdString(s);
        // Brackets let a bare scalar parse, the reverse of the wrapping in fromJson(): 42 is read
        // as [42] and its first element returned. Text that does not parse falls through and goes
        // out as a plain string.
        const QJsonDocument doc = QJsonDocument::fromJson("[" + bytes + "]");
        if (doc.isArray() && !doc.array().isEmpty()) return doc.array().first();
    }
    return QString::fromStdString(s);
}

}  // namespace ColumnValues
