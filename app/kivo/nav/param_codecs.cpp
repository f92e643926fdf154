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
    const std::optional<QString> start = ParamCodec<QDateTime>::write(value.start);
    const std::optional<QString> end = ParamCodec<QDateTime>::write(value.end);
    return *start + u'|' + *end;
}

std::optional<DateTimeRange> ParamCodec<DateTimeRange>::read(const QString& text) {
    const QStringList parts = text.split(u'|');
    if (parts.size() != 2) return std::nullopt;
    DateTimeRange range;
    QDateTime* ends[2] = {&range.start, &range.end};
    for (int i = 0; i < 2; ++i) {
        if (!intFromParamText(parts[i])) throw ParamDecodeError(QStringLiteral("not a number of milliseconds: ") + parts[i]);
        const std::optional<QDateTime> instant = dateTimeFromParamText(parts[i]);
        if (!instant) return std::nullopt;
        *ends[i] = *instant;
    }
    return range;
}

std::optional<QString> ParamCodec<QColor>::write(const QColor& value) {
    if (!value.isValid()) throw std::invalid_argument("an invalid colour");
    return cssHexText(value);
}

std::optional<QColor> ParamCodec<QColor>::read(const QString& text) {
    const std::optional<QColor> color = parseCssColor(text);
    if (!color) throw ParamDecodeError(QStringLiteral("not a CSS colour: ") + text);
    return color;
}

std::optional<QString> ParamCodec<QJsonValue>::write(const QJsonValue& value) {
    if (value.isUndefined()) return std::nullopt;
    // Qt writes only documents; an array of one holds any value, then lose the brackets.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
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
    throw ParamDecodeError(QStringLiteral("expected a JSON object"));
}

QString compactJsonText(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}
