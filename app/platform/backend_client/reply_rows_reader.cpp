/*
 * Reads a reply that is a JSON array of objects straight into typed rows, in one pass and without
 * building a JSON document of the whole. rows() drives the pass: the first object fixes the
 * columns, later objects are matched against them, and value() picks a reader by the first
 * character. The readers share one cursor, and once one of them fails the whole result is nothing,
 * never a part of the rows. Keys and last texts are kept as views into the reply, which must
 * outlive the reader.
 */
#include "platform/backend_client/reply_rows_reader.h"

#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <charconv>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

// One column as the first row named it, and the text its last row held.
struct ReplyColumn {
    // Later rows are matched on these raw bytes, so a key spelled with other escapes than in the
    // first row counts as unknown.
    QByteArrayView key;  // the key's bytes as written, escapes and all
    QByteArrayView lastText;
    QString lastString;
    // Tells "no string yet" from a last string that was empty; the two views would compare equal.
    bool hasLast = false;
};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes one code point as one to four UTF-8 bytes: 0xE9 becomes C3 A9. The caller has already
// refused lone surrogates and joined pairs.
void appendUtf8(QByteArray& out, char32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// The text of a string's bytes between its quotes; nothing for what the JSON reading
// would take otherwise or refuse (a control character, a bad escape, a lone surrogate,
// bytes that are not UTF-8).
std::optional<QString> decodedText(QByteArrayView raw) {
    if (raw.isEmpty()) return QStringLiteral("");  // present, never the null string
    bool ascii = true;
    bool escaped = false;
    for (const char c : raw) {
        // char may be signed, and bytes from 0x80 up would then be negative and pass for control
        // characters.
        const auto u = uchar(c);
        if (u < 0x20) return std::nullopt;
        ascii = ascii && u < 0x80;
        escaped = escaped || c == '\\';
    }
    // Plain ASCII needs neither unescaping nor the UTF-8 check below.
    if (ascii && !escaped) return QString::fromLatin1(raw);
    QByteArray utf8;
    if (escaped) {
        utf8.reserve(raw.size());
        for (qsizetype i = 0; i < raw.size(); ++i) {
            if (raw[i] != '\\') {
                utf8 += raw[i];
                continue;
            }
            if (++i == raw.size()) return std::nullopt;
            switch (raw[i]) {
            case '"': utf8 += '"'; break;
            case '\\': utf8 += '\\'; break;
            case '/': utf8 += '/'; break;
            case 'b': utf8 += '\b'; break;
            case 'f': utf8 += '\f'; break;
            case 'n': utf8 += '\n'; break;
            case 'r': utf8 += '\r'; break;
            case 't': utf8 += '\t'; break;
            case 'u': {
                // The value of the four hex digits at the given place, or -1 when they run past
                // the end or one is not a hex digit.
                auto unit = [&](qsizetype at) -> int {
                    if (at + 4 > raw.size()) return -1;
                    int v = 0;
                    for (qsizetype k = at; k < at + 4; ++k) {
                        const int h = hexValue(raw[k]);
                        if (h < 0) return -1;
                        v = v * 16 + h;
                    }
                    return v;
                };
                const int first = unit(i + 1);
                if (first < 0) return std::nullopt;
                // Leaves i on the last hex digit; the loop's own step moves past it. The 6 added
                // for a second half works the same way, covering its backslash, u and four digits.
                i += 4;
                char32_t code = char32_t(first);
                if (first >= 0xDC00 && first <= 0xDFFF) return std::nullopt;
                if (first >= 0xD800 && first <= 0xDBFF) {
                    if (i + 2 >= raw.size() || raw[i + 1] != '\\' || raw[i + 2] != 'u') return std::nullopt;
                    const int second = unit(i + 3);
                    if (second < 0xDC00 || second > 0xDFFF) return std::nullopt;
                    i += 6;
                    // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) +
                    // 0x200 = 0x1F600.
                    code = 0x10000 + ((char32_t(first) - 0xD800) << 10) + (char32_t(second) - 0xDC00);
                }
                appendUtf8(utf8, code);
                break;
            }
            default: return std::nullopt;
            }
        }
    } else {
        utf8 = raw.toByteArray();
    }
    // Invalid bytes turn into replacement characters here, which is why the text is converted back
    // and compared.
    QString text = QString::fromUtf8(utf8);
    // Bytes that are not UTF-8 come back changed.
    if (!ascii && text.toUtf8() != utf8) return std::nullopt;
    return text;
}

// A cursor over text it does not own. It serves for one call of rows(), which uses up the cursor
// and fills the columns.
class ReplyReader {
public:
    explicit ReplyReader(QByteArrayView text) : at_(text.begin()), end_(text.end()) {}

    std::optional<TypedRows> rows() {
        if (!take('[')) return std::nullopt;
        // An empty array is a valid reply and gives rows without columns.
        if (take(']')) return atEnd() ? std::optional<TypedRows>(TypedRows()) : std::nullopt;
        std::optional<TypedRows> rows;
        std::vector<SqlValue> values;
        std::vector<qsizetype> setInRow;  // the row that last set each column
        for (qsizetype row = 0;; ++row) {
            if (!take('{')) return std::nullopt;
            if (row == 0) {
                if (!firstRow(values)) return std::nullopt;
                QStringList names;
                for (const ReplyColumn& column : columns_) {
                    const std::optional<QString> name = decodedText(column.key);
                    if (!name || names.contains(*name)) return std::nullopt;  // a key twice
                    names.append(*name);
                }
                rows.emplace(std::move(names));
                // Row 0 has set every column. Later rows count from 1, so the 0 never looks like a
                // repeat to them.
                setInRow.assign(columns_.size(), 0);
            } else if (!laterRow(values, setInRow, row)) {
                return std::nullopt;
            }
            // Moving the elements out leaves the vector at its size, so laterRow() can assign by
            // index. It accepts a row only when every column was set anew, so no moved-from value
            // gets through.
            rows->appendRow(std::vector<SqlValue>(std::make_move_iterator(values.begin()),
                                                  std::make_move_iterator(values.end())));
            if (take(']')) break;
            if (!take(',')) return std::nullopt;
        }
        // Text after the closing bracket voids the rows already read.
        if (!atEnd()) return std::nullopt;
        return rows;
    }

private:
    void skipBlanks() {
        while (at_ < end_ && isBlank(*at_)) ++at_;
    }
    bool take(char c) {
        skipBlanks();
        if (at_ == end_ || *at_ != c) return false;
        ++at_;
        return true;
    }
    bool atEnd() {
        skipBlanks();
        return at_ == end_;
    }

    // The bytes of the string that starts here, between its quotes.
    std::optional<QByteArrayView> rawString() {
        skipBlanks();
        if (at_ == end_ || *at_ != '"') return std::nullopt;
        const char* start = ++at_;
        while (at_ < end_ && *at_ != '"') at_ += *at_ == '\\' ? 2 : 1;
        // An escape is stepped over as two bytes, so a backslash at the very end carries the
        // cursor beyond end_; hence >= and not ==.
        if (at_ >= end_) return std::nullopt;
        // The view stops before the closing quote, and the cursor moves past it.
        return QByteArrayView(start, at_++);
    }

    // The key of the next member and its colon.
    std::optional<QByteArrayView> key() {
        const std::optional<QByteArrayView> raw = rawString();
        if (!raw || !take(':')) return std::nullopt;
        return raw;
    }

    // The first row names the columns, in its order.
    bool firstRow(std::vector<SqlValue>& values) {
        values.clear();
        // An empty first object means no columns, and every later row must then be empty too.
        if (take('}')) return true;
        do {
            const std::optional<QByteArrayView> name = key();
            if (!name) return false;
            columns_.push_back({*name});
            values.emplace_back();
            // The reference into columns_ is used only during this call; the next push_back may
            // move the elements.
            if (!value(values.back(), columns_.back())) return false;
        } while (take(','));
        return take('}');
    }

    // A later row has the first row's keys, each once, most often in the same order.
    bool laterRow(std::vector<SqlValue>& values, std::vector<qsizetype>& setInRow, qsizetype row) {
        // An empty object fits only a reply without columns.
        if (take('}')) return columns_.empty();
        size_t count = 0;
        size_t expected = 0;
        do {
            const std::optional<QByteArrayView> name = key();
            if (!name) return false;
            // Tries the column after the last match first, so rows in the first row's order cost
            // one comparison per key. With columns id, name, age, a row that starts with name
            // fails at id, is searched from the start and found at 1, and age is expected next.
            size_t column = expected;
            if (column >= columns_.size() || columns_[column].key != *name) {
                column = 0;
                while (column < columns_.size() && columns_[column].key != *name) ++column;
                if (column == columns_.size()) return false;  // a key the first row lacks
            }
            if (setInRow[column] == row) return false;  // a key twice
            setInRow[column] = row;
            ++count;
            expected = column + 1;
            if (!value(values[column], columns_[column])) return false;
        } while (take(','));
        // Unknown and repeated keys are refused above, so an equal count proves that no column is
        // missing.
        return count == columns_.size() && take('}');
    }

    bool value(SqlValue& out, ReplyColumn& column) {
        skipBlanks();
        if (at_ == end_) return false;
        switch (*at_) {
        case '"': {
            const std::optional<QByteArrayView> raw = rawString();
            if (!raw) return false;
            // A column that repeats its last text, byte for byte, reuses the decoded string and
            // skips the decoding.
            if (!column.hasLast || column.lastText != *raw) {
                std::optional<QString> text = decodedText(*raw);
                if (!text) return false;
                column.lastText = *raw;
                column.lastString = std::move(*text);
                column.hasLast = true;
            }
            out = column.lastString;
            return true;
        }
        case '[':
        case '{': return nested(out);
        case 't': return literal("true", out, true);
        case 'f': return literal("false", out, false);
        case 'n': return literal("null", out, SqlValue());
        // Any other character ends up here, and number() refuses what does not start with a digit
        // or a minus sign.
        default: return number(out);
        }
    }

    bool literal(QByteArrayView word, SqlValue& out, SqlValue meaning) {
        // The length is checked before the view is made, so it never reaches past the end. Only
        // the word itself is compared: in "truex" the x is left for the caller, which finds
        // neither a comma nor a brace and refuses the row.
        if (end_ - at_ < word.size() || QByteArrayView(at_, word.size()) != word) return false;
        at_ += word.size();
        out = std::move(meaning);
        return true;
    }

    // A number as the JSON reading makes it: a whole number without fraction or
    // exponent that fits stays whole, any other is a real.
    bool number(SqlValue& out) {
        const char* start = at_;
        if (at_ < end_ && *at_ == '-') ++at_;
        if (at_ == end_ || !isDigit(*at_)) return false;
        // A leading zero ends the whole part, as JSON demands. In 012 the cursor stops before the
        // 1, and the row is refused there.
        if (*at_ == '0') {
            ++at_;
        } else {
            while (at_ < end_ && isDigit(*at_)) ++at_;
        }
        bool whole = true;
        if (at_ < end_ && *at_ == '.') {
            whole = false;
            ++at_;
            if (at_ == end_ || !isDigit(*at_)) return false;
            while (at_ < end_ && isDigit(*at_)) ++at_;
        }
        if (at_ < end_ && (*at_ == 'e' || *at_ == 'E')) {
            whole = false;
            ++at_;
            if (at_ < end_ && (*at_ == '+' || *at_ == '-')) ++at_;
            if (at_ == end_ || !isDigit(*at_)) return false;
            while (at_ < end_ && isDigit(*at_)) ++at_;
        }
        if (whole) {
            qint64 n = 0;
            const auto [end, error] = std::from_chars(start, at_, n);
            // A whole number too large for qint64, such as 9223372036854775808, fails here and is
            // read as a real below.
            if (error == std::errc() && end == at_) {
                out = n;
                return true;
            }
        }
        double d = 0;
        const auto [end, error] = std::from_chars(start, at_, d);
        // A number beyond the range of a double, such as 1e400, is refused.
        if (error != std::errc() || end != at_ || !std::isfinite(d)) return false;
        out = d;
        return true;
    }

    // A list or a map, read by the JSON reading from its own text.
    bool nested(SqlValue& out) {
        const char* start = at_;
        int depth = 0;
        while (at_ < end_) {
            const char c = *at_;
            // Strings are skipped whole, so the bracket inside ["]"] does not count towards the
            // depth.
            if (c == '"') {
                if (!rawString()) return false;
                continue;
            }
            ++at_;
            if (c == '[' || c == '{') ++depth;
            // Both kinds of bracket share one depth. A mismatch such as [} ends the scan as well,
            // and the JSON parser then refuses the text.
            if ((c == ']' || c == '}') && --depth == 0) break;
        }
        // The reply ran out before the value was closed.
        if (depth != 0) return false;
        QJsonParseError error{};
        // Only this value's bytes are copied and parsed, not the rest of the reply.
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(start, at_ - start), &error);
        if (error.error != QJsonParseError::NoError) return false;
        out = doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
        return true;
    }

    const char* at_;
    const char* end_;
    std::vector<ReplyColumn> columns_;
};

}  // namespace

// trimmed() also drops vertical tabs and form feeds at the ends, which skipBlanks() would not pass
// over. An empty body gives nothing, since no bracket opens it. Texts and names are copied out
// while decoding, so the rows do not depend on the body afterwards.
std::optional<TypedRows> readReplyRows(const QByteArray& body) {
    // As the JSON reading trims the reply first.
    return ReplyReader(QByteArrayView(body).trimmed()).rows();
}
