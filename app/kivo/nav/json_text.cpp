/*
 * Writes compact JSON from ordered texts by hand and reads any single JSON value back through Qt's
 * parser. The object and array writers pass their texts through jsonStringLiteral, so escaping is
 * decided in one place.
 */
#include "kivo/nav/json_text.h"

#include <QJsonArray>
#include <QJsonDocument>

QString jsonStringLiteral(const QString& text) {
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // An unpaired surrogate has no UTF-8 form; escaped, it survives being stored.
        if (c.isSurrogate()) {
            const bool pairedHigh = c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
            if (pairedHigh) {
                out += c;
                // Stepping past the low half here keeps the next round from meeting it alone and
                // escaping it.
                out += text[++i];
            } else {
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            }
            continue;
        }
        switch (c.unicode()) {
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\b': out += QStringLiteral("\\b"); break;
        case u'\f': out += QStringLiteral("\\f"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        default:
            // JSON allows no raw control characters in a string, so those without a short escape
            // get four hex digits, 0001 for code 1.
            if (c.unicode() < 0x20) {
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            } else {
                out += c;
            }
        }
    }
    out += u'"';
    return out;
}

QString jsonObjectOfTexts(const TextEntries& entries) {
    QString out = QStringLiteral("{");
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i > 0) out += u',';
        // Names are not compared, so a repeated name is written twice.
        out += jsonStringLiteral(entries[i].first) + u':' + jsonStringLiteral(entries[i].second);
    }
    return out + u'}';
}

QString jsonArrayOfTexts(const QStringList& texts) {
    QString out = QStringLiteral("[");
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0) out += u',';
        out += jsonStringLiteral(texts[i]);
    }
    return out + u']';
}

std::optional<QJsonValue> decodeJsonText(const QString& text, QString* error) {
    // Qt's document parser takes only objects and arrays at the top; wrapping the
    // text in an array lets scalars through, and exactly one element must result.
    QJsonParseError parseError;
    const QJsonDocument doc =
        QJsonDocument::fromJson((u'[' + text + u']').toUtf8(), &parseError);
    // The count matters because wrapping can make a bad text parse: an empty text gives an array
    // of none and "1,2" an array of two.
    if (parseError.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1) {
        if (error) {
            *error = parseError.error != QJsonParseError::NoError
                         ? QStringLiteral("invalid JSON: ") + parseError.errorString()
                         : QStringLiteral("invalid JSON: not a single value");
        }
        return std::nullopt;
    }
    // The text null comes back as a JSON null inside the optional, which differs from the empty
    // optional of a failure.
    return doc.array().at(0);
}
