/*
 * Converts parameter values to their query texts and back, on top of the single-value forms, the
 * CSS colour functions and the JSON helpers. Compound values reuse the simpler codecs: a range
 * goes through the date-time writer, and a place reads its coordinate through the LatLng codec.
 * Readers fail in two ways, an empty optional or a ParamDecodeError carrying a message, and
 * callers must expect both.
 */
#include "kivo/nav/param_codecs.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "kivo/nav/css_color.h"
#include "kivo/nav/json_text.h"

std::optional<QString> ParamCodec<QDateTime>::write(const QDateTime& value) {
    if (!value.isValid()) throw std::invalid_argument("an invalid date-time has no instant");
    return dateTimeToParamText(value);
}

std::optional<QString> ParamCodec<DateTimeRange>::write(const DateTimeRange& value) {
    // The date-time writer gives a text or throws, so both optionals hold a value when they are
    // joined.
    const std::optional<QString> start = ParamCodec<QDateTime>::write(value.start);
    const std::optional<QString> end = ParamCodec<QDateTime>::write(value.end);
    return *start + u'|' + *end;
}

std::optional<DateTimeRange> ParamCodec<DateTimeRange>::read(const QString& text) {
    const QStringList parts = text.split(u'|');
    // "5|" still has two parts; its empty second part then throws below as no number.
    if (parts.size() != 2) return std::nullopt;
    DateTimeRange range;
    QDateTime* ends[2] = {&range.start, &range.end};
    for (int i = 0; i < 2; ++i) {
        // Checked ahead of the conversion to tell two failures apart: a text that is no number
        // throws, while a number out of range has its error line logged by dateTimeFromParamText
        // and gives none.
        if (!intFromParamText(parts[i])) throw ParamDecodeError(QStringLiteral("not a number of milliseconds: ") + parts[i]);
        const std::optional<QDateTime> instant = dateTimeFromParamText(parts[i]);
        if (!instant) return std::nullopt;
        *ends[i] = *instant;
    }
    return range;
}

std::optional<LatLng> ParamCodec<LatLng>::read(const QString& text) {
    const QStringList parts = text.split(u',');
    if (parts.size() != 2) return std::nullopt;
    const std::optional<double> latitude = doubleFromParamText(parts[0].trimmed());
    const std::optional<double> longitude = doubleFromParamText(parts[1].trimmed());
    // Two parts that are not both numbers throw, whereas a wrong number of parts gives none above.
    if (!latitude || !longitude) throw ParamDecodeError(QStringLiteral("not a coordinate: ") + text);
    return LatLng{*latitude, *longitude};
}

namespace {

// The place's fields in the order they are written, with where each one lives.
const std::pair<const char*, QString FFPlace::*> kPlaceTexts[] = {
    {"name", &FFPlace::name},   {"address", &FFPlace::address}, {"city", &FFPlace::city},
    {"state", &FFPlace::state}, {"country", &FFPlace::country}, {"zipCode", &FFPlace::zipCode},
};

}  // namespace

std::optional<QString> ParamCodec<FFPlace>::write(const FFPlace& value) {
    // The coordinate goes first, then the table's order; empty fields are written too, as empty
    // strings.
    TextEntries entries{{QStringLiteral("latLng"), value.latLng.serialize()}};
    for (const auto& [key, member] : kPlaceTexts) entries.append({QString::fromLatin1(key), value.*member});
    return jsonObjectOfTexts(entries);
}

std::optional<FFPlace> ParamCodec<FFPlace>::read(const QString& text) {
    const QJsonObject object = decodeParamObject(text, false);
    FFPlace place;
    const QJsonValue latLng = object.value(QStringLiteral("latLng"));
    if (!latLng.isUndefined() && !latLng.isNull()) {
        const std::optional<LatLng> coordinate =
            latLng.isString() ? ParamCodec<LatLng>::read(latLng.toString()) : std::nullopt;
        // Reached for a latLng that is not a string or lacks exactly two parts; two parts that are
        // not numbers have already thrown inside the LatLng codec.
        if (!coordinate) throw ParamDecodeError(QStringLiteral("a place's latLng is no coordinate"));
        place.latLng = *coordinate;
    }
    for (const auto& [key, member] : kPlaceTexts) {
        const QJsonValue v = object.value(QLatin1String(key));
        // A missing or null field keeps the default of a new FFPlace, but a value of another type,
        // such as an unquoted zipCode of 12345, throws.
        if (v.isUndefined() || v.isNull()) continue;
        if (!v.isString()) throw ParamDecodeError(QStringLiteral("a place's %1 is no text").arg(QLatin1String(key)));
        place.*member = v.toString();
    }
    return place;
}

std::optional<FFUploadedFile> ParamCodec<FFUploadedFile>::read(const QString& text) {
    QString error;
    std::optional<FFUploadedFile> file = FFUploadedFile::deserialize(text, &error);
    if (!file) throw ParamDecodeError(error);
    return file;
}

std::optional<QString> ParamCodec<QColor>::write(const QColor& value) {
    // An invalid QColor still reports channel values, so cssHexText would write it like an
    // ordinary colour.
    if (!value.isValid()) throw std::invalid_argument("an invalid colour");
    return cssHexText(value);
}

std::optional<QColor> ParamCodec<QColor>::read(const QString& text) {
    const std::optional<QColor> color = parseCssColor(text);
    if (!color) throw ParamDecodeError(QStringLiteral("not a CSS colour: ") + text);
    return color;
}

std::optional<QString> ParamCodec<QJsonValue>::write(const QJsonValue& value) {
    // Undefined gives no text at all, while a JSON null is written as the text null.
    if (value.isUndefined()) return std::nullopt;
    // Qt writes only documents; an array of one holds any value, then lose the brackets.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // Compact output ends at the bracket with no line break, so dropping one byte at each end is
    // exact: "[5]" gives "5".
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

std::optional<QJsonValue> ParamCodec<QJsonValue>::read(const QString& text) {
    QString error;
    std::optional<QJsonValue> value = decodeJsonText(text, &error);
    if (!value) throw ParamDecodeError(error);
    return value;
}

QJsonObject decodeParamObject(const QString& text, bool nullIsEmpty) {
    QString error;
    const std::optional<QJsonValue> value = decodeJsonText(text, &error);
    if (!value) throw ParamDecodeError(error);
    if (value->isObject()) return value->toObject();
    if (value->isNull() && nullIsEmpty) return {};
    // Arrays and other scalars end here whether or not nullIsEmpty is set.
    throw ParamDecodeError(QStringLiteral("expected a JSON object"));
}

QString compactJsonText(const QJsonObject& object) {
    // Qt keeps an object's keys sorted, so the text does not depend on the order they were
    // inserted in.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
