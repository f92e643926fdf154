/*
 * Turns a stored icon URL into the path of a built-in asset. The part after the storage marker is
 * cut out, stripped of its query, percent-decoded and checked as UTF-8, and the resulting key is
 * looked up in CategoryIconTable. A step that fails gives none, so callers can treat odd URLs like
 * unknown icons.
 */
#include "component/category/category_icon/category_icon_asset.h"

#include <QFile>
#include <QHash>

#include "component/category/category_icon/category_icon_table.h"

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Marks a character that is not a hex digit; percentDecoded relies on this being negative.
    return -1;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isUtf8(const QByteArray& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* end = p + bytes.size();
    while (p < end) {
        const unsigned char c = *p;
        int extra = 0;
        // `min` is the smallest code point that needs this many bytes; a smaller result is an
        // overlong form.
        unsigned min = 0, cp = 0;
        if (c < 0x80) {
            ++p;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        // The lead byte and its `extra` followers must fit: a three-byte lead with two bytes left
        // gives 2 <= 2 and is refused before reading past the end.
        if (end - p <= extra) return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // For example, C0 AF decodes to 0x2F, below the two-byte minimum of 0x80, and is refused.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        p += extra + 1;
    }
    return true;
}

// Percent escapes become their bytes; "+" stays "+". None for a malformed escape.
std::optional<QByteArray> percentDecoded(const QByteArray& in) {
    QByteArray out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        const char c = in[i];
        if (c != '%') {
            out.append(c);
            continue;
        }
        // Both digits must exist: "%26" gives 2 * 16 + 6 = 38, the byte for "&", while "%2" at the
        // end gives none.
        const int high = i + 2 < in.size() ? hexValue(in[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(in[i + 2]) : -1;
        if (low < 0) return std::nullopt;
        out.append(char(high * 16 + low));
        i += 2;
    }
    if (!isUtf8(out)) return std::nullopt;
    return out;
}

}  // namespace

std::optional<QByteArray> categoryIconObjectKey(QStringView url) {
    if (url.isEmpty()) return std::nullopt;
    static const QString publicMarker = QStringLiteral("/storage/v1/object/public/");
    static const QString signedMarker = QStringLiteral("/storage/v1/object/sign/");
    // The public marker is tried first; the signed one counts only when that is absent.
    qsizetype at = url.indexOf(publicMarker);
    qsizetype markerSize = publicMarker.size();
    if (at < 0) {
        at = url.indexOf(signedMarker);
        markerSize = signedMarker.size();
    }
    if (at < 0) return std::nullopt;
    QStringView rest = url.mid(at + markerSize);
    // The query is cut before decoding, so an escaped "%3F" stays part of the name instead of
    // starting a query.
    if (const qsizetype query = rest.indexOf(u'?'); query >= 0) rest = rest.left(query);
    std::optional<QByteArray> key = percentDecoded(rest.toUtf8());
    if (!key) return std::nullopt;
    while (key->contains("//")) key->replace("//", "/");
    // Runs of slashes are down to one here, so "bucket//a.png" and "bucket/a.png" share a key.
    return key;
}

std::optional<QString> categoryIconAsset(QStringView url) {
    const std::optional<QByteArray> key = categoryIconObjectKey(url);
    if (!key) return std::nullopt;
    const auto& table = CategoryIconTable::assets();
    const auto it = table.constFind(*key);
    if (it == table.constEnd()) return std::nullopt;
    return *it;
}
