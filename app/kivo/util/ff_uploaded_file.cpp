/*
 * Writes an uploaded file to JSON text and reads it back, and supplies its log form, buffer
 * comparison and hash. Reading goes through small field readers that throw a FieldError on a value
 * of the wrong type; deserialize() catches it, so callers see only an empty result and a reason.
 * Equality and hash go by the identity of the byte buffer, not its content, and the two must
 * change together.
 */
#include "kivo/util/ff_uploaded_file.h"

#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonObject>
#include <cmath>

#include "kivo/nav/json_text.h"
#include "kivo/nav/param_text_forms.h"

namespace {

// JSON has no non-finite numbers; such a dimension is written as absent.
QString realOrNull(const std::optional<double>& value) {
    if (!value || !std::isfinite(*value)) return QStringLiteral("null");
    return doubleToParamText(*value);
}

QString textOrNull(const std::optional<QString>& value) {
    return value ? jsonStringLiteral(*value) : QStringLiteral("null");
}

// For toString() only. Unlike realOrNull() it does not turn a non-finite number into null, as the
// log text need not be valid JSON.
QString orNull(const std::optional<double>& value) { return value ? doubleToParamText(*value) : QStringLiteral("null"); }

// Carries the reason from a field reader up to deserialize(), the one place that catches it. It
// does not derive from std::exception, so a reader must be called inside that try block.
struct FieldError {
    QString message;
};

// A missing key and an explicit null both give an empty text; a value of another type throws.
QString textField(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) return {};
    if (!value.isString()) throw FieldError{QStringLiteral("\"%1\" is not a text").arg(QLatin1String(key))};
    return value.toString();
}

std::optional<double> realField(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) return std::nullopt;
    if (!value.isDouble()) throw FieldError{QStringLiteral("\"%1\" is not a number").arg(QLatin1String(key))};
    return value.toDouble();
}

// Gives the whole list or throws: one bad item rejects the file, so no partly read buffer gets
// out.
QByteArray bytesField(const QJsonObject& object) {
    const QJsonValue value = object.value(QLatin1String("bytes"));
    if (value.isUndefined() || value.isNull()) return {};
    if (!value.isArray()) throw FieldError{QStringLiteral("\"bytes\" is not a list")};
    const QJsonArray array = value.toArray();
    QByteArray bytes;
    bytes.reserve(array.size());
    for (const QJsonValue& item : array) {
        // JSON numbers arrive as doubles, so the range and wholeness are checked before narrowing:
        // 255 passes, while 256, -1 and 1.5 throw. An item that is no number is refused as well.
        const double n = item.toDouble(-1);
        if (!item.isDouble() || n < 0 || n > 255 || n != std::floor(n)) {
            throw FieldError{QStringLiteral("\"bytes\" holds a value that is no byte")};
        }
        bytes.append(char(quint8(n)));
    }
    return bytes;
}

}  // namespace

QString FFUploadedFile::serialize() const {
    QString byteList;
    // Enough for three digits and a comma per byte plus the brackets: two bytes reserve 10
    // characters, and the longest text, "[255,255]", takes 9.
    byteList.reserve(bytes.size() * 4 + 2);
    byteList += u'[';
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i > 0) byteList += u',';
        // char may be signed. Without the cast the byte 0xFF could be written as -1, which
        // bytesField() refuses, instead of 255.
        byteList += QString::number(quint8(bytes[i]));
    }
    byteList += u']';
    return QStringLiteral("{\"name\":") + jsonStringLiteral(name) + QStringLiteral(",\"bytes\":") + byteList +
           QStringLiteral(",\"height\":") + realOrNull(height) + QStringLiteral(",\"width\":") + realOrNull(width) +
           QStringLiteral(",\"blurHash\":") + textOrNull(blurHash) + QStringLiteral(",\"originalFilename\":") +
           jsonStringLiteral(originalFilename) + u'}';
}

std::optional<FFUploadedFile> FFUploadedFile::deserialize(const QString& text, QString* error) {
    QString parseError;
    const std::optional<QJsonValue> decoded = decodeJsonText(text, &parseError);
    if (!decoded || !decoded->isObject()) {
        // Text that parsed but holds, say, a list has no parse error to pass on, so it gets a
        // reason of its own.
        if (error) *error = decoded ? QStringLiteral("not a JSON object") : parseError;
        return std::nullopt;
    }
    const QJsonObject object = decoded->toObject();
    try {
        FFUploadedFile file;
        file.name = textField(object, "name");
        file.bytes = bytesField(object);
        file.height = realField(object, "height");
        file.width = realField(object, "width");
        // textField() would turn a missing or null value into an empty text. The check leaves
        // blurHash unset instead, so an absent hash and an empty one stay distinct through a round
        // trip.
        if (object.contains(QLatin1String("blurHash")) && !object.value(QLatin1String("blurHash")).isNull()) {
            file.blurHash = textField(object, "blurHash");
        }
        file.originalFilename = textField(object, "originalFilename");
        return file;
    } catch (const FieldError& e) {
        if (error) *error = e.message;
        return std::nullopt;
    }
}

QString FFUploadedFile::toString() const {
    return QStringLiteral("FFUploadedFile(name: ") + name + QStringLiteral(", bytes: ") + QString::number(bytes.size()) +
           QStringLiteral(", height: ") + orNull(height) + QStringLiteral(", width: ") + orNull(width) +
           QStringLiteral(", blurHash: ") + blurHash.value_or(QStringLiteral("null")) +
           QStringLiteral(", originalFilename: ") + originalFilename + QStringLiteral(",)");
}

bool FFUploadedFile::sameBuffer(const FFUploadedFile& other) const {
    // Implicitly shared copies point at the same data; an empty buffer is one buffer.
    if (bytes.isEmpty() && other.bytes.isEmpty()) return true;
    // The size is compared too, since the same start address alone does not prove the same extent.
    return bytes.constData() == other.bytes.constData() && bytes.size() == other.bytes.size();
}

size_t qHash(const FFUploadedFile& file, size_t seed) noexcept {
    QtPrivate::QHashCombine combine;
    seed = combine(seed, file.name);
    // Hashes the address, as sameBuffer() compares it. Empty buffers all go in as null because
    // they count as equal wherever they point.
    seed = combine(seed, quintptr(file.bytes.isEmpty() ? nullptr : file.bytes.constData()));
    // An absent height hashes like a height of 0. That only costs a collision, as == still tells
    // the two apart.
    seed = combine(seed, file.height.value_or(0));
    seed = combine(seed, file.width.value_or(0));
    seed = combine(seed, file.blurHash.value_or(QString()));
    seed = combine(seed, file.originalFilename);
    return seed;
}
