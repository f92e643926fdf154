#include "core/json_rows_writer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The most a number takes as text: 20 digits and a sign for an integer, and
// std::to_chars' shortest form of a double stays under 25 characters.
constexpr size_t kNumberRoom = 32;

// Keys are copied in whole blocks of this size (a fixed-size copy is a few moves; a
// copy of any length is a call), so each is stored padded to a multiple of it.
constexpr size_t kKeyBlock = 32;

char* writeEscapedByte(char* out, unsigned char c) {
    *out++ = '\\';
    if (c == '"' || c == '\\') {
        *out++ = static_cast<char>(c);
        return out;
    }
    static constexpr char hex[] = "0123456789abcdef";
    const char escaped[5] = {'u', '0', '0', hex[c >> 4], hex[c & 15]};
    std::memcpy(out, escaped, 5);
    return out + 5;
}

// Writes `text` as a quoted JSON string at `out`, which has room for text.size() * 6 + 2
// characters; gives the end of what it wrote.
char* writeEscaped(char* out, std::string_view text) {
    *out++ = '"';
    const char* in = text.data();
    const char* const end = in + text.size();
#if defined(__SSE2__)
    // Sixteen characters at a time: copied as they are, then checked for a quote, a
    // backslash or a control character. The copy may run past what is kept, which the
    // room for the worst case allows.
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    // Below 0x20 unsigned is below 0x20 - 0x80 signed once the top bit is flipped.
    const __m128i flip = _mm_set1_epi8(static_cast<char>(0x80));
    const __m128i controlBound = _mm_set1_epi8(static_cast<char>(0x20 - 0x80));
    while (end - in >= 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), block);
        const __m128i special =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(block, quote), _mm_cmpeq_epi8(block, backslash)),
                         _mm_cmplt_epi8(_mm_xor_si128(block, flip), controlBound));
        const int mask = _mm_movemask_epi8(special);
        if (mask == 0) {
            in += 16;
            out += 16;
            continue;
        }
        const int plain = __builtin_ctz(static_cast<unsigned>(mask));
        in += plain;
        out = writeEscapedByte(out + plain, static_cast<unsigned char>(*in++));
    }
#endif
    for (; in < end; ++in) {
        const auto c = static_cast<unsigned char>(*in);
        if (c >= 0x20 && c != '"' && c != '\\') *out++ = static_cast<char>(c);
        else out = writeEscapedByte(out, c);
    }
    *out++ = '"';
    return out;
}

// Copies a padded key: whole blocks, of which only `size` characters are kept.
char* copyKey(char* out, const std::string& padded, size_t size) {
    for (size_t done = 0; done < size; done += kKeyBlock) std::memcpy(out + done, padded.data() + done, kKeyBlock);
    return out + size;
}

std::string padded(std::string text) {
    text.resize(std::max(kKeyBlock, (text.size() + kKeyBlock - 1) / kKeyBlock * kKeyBlock));
    return text;
}

}  // namespace

JsonRowsWriter::JsonRowsWriter(const std::vector<QString>& keys, const std::vector<const ColumnInfo*>& columns,
                               size_t expectedSize, Shape shape) {
    rowReserve_ = 3;  // ",{" and "}"
    for (size_t i = 0; i < keys.size(); ++i) {
        Column c;
        const std::string name = keys[i].toStdString();
        std::string key(name.size() * 6 + 4, '\0');
        char* out = key.data();
        if (i) *out++ = ',';
        out = writeEscaped(out, name);
        *out++ = ':';
        key.resize(static_cast<size_t>(out - key.data()));
        c.keySize = key.size();
        c.key = padded(key);
        c.keyWithNull = padded(key + "null");
        const ColumnInfo* info = i < columns.size() ? columns[i] : nullptr;
        if (info && info->isBool()) c.form = Form::Bool;
        else if (info && info->isJson()) c.form = Form::JsonText;
        rowReserve_ += c.keyWithNull.size() + kNumberRoom;
        columns_.push_back(std::move(c));
    }
    buffer_.resize(expectedSize + rowReserve_ + 2);
    if (shape == Shape::Part) empty_ = false;
    else buffer_[used_++] = '[';
}

char* JsonRowsWriter::ensure(char* out, size_t more) {
    used_ = static_cast<size_t>(out - buffer_.data());
    if (buffer_.size() - used_ < more) buffer_.resize(std::max(buffer_.size() * 2, used_ + more));
    return buffer_.data() + used_;
}

void JsonRowsWriter::appendRow(sqlite3_stmt* statement) {
    // Room for the row but its texts is made once here, and again after each text.
    char* out = ensure(buffer_.data() + used_, rowReserve_);
    if (!empty_) *out++ = ',';
    *out++ = '{';
    empty_ = false;
    for (size_t i = 0; i < columns_.size(); ++i) {
        const Column& column = columns_[i];
        // One column call per value: the value calls that follow skip the statement's
        // checks, which cost as much as the copying for short values. The value is one
        // SQLite leaves unguarded, which is safe because each connection belongs to one
        // thread.
        sqlite3_value* value = sqlite3_column_value(statement, static_cast<int>(i));
        const int type = sqlite3_value_type(value);
        if (type == SQLITE_NULL) {
            out = copyKey(out, column.keyWithNull, column.keySize + 4);
            continue;
        }
        out = copyKey(out, column.key, column.keySize);
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_value_int64(value);
            if (column.form == Form::Bool) {
                std::memcpy(out, number != 0 ? "true " : "false", 5);
                out += number != 0 ? 4 : 5;
            } else {
                out = std::to_chars(out, out + kNumberRoom, number).ptr;
            }
        } else if (type == SQLITE_FLOAT) {
            const double number = sqlite3_value_double(value);
            if (std::isfinite(number)) {
                out = std::to_chars(out, out + kNumberRoom, number).ptr;
            } else {
                std::memcpy(out, "null", 4);
                out += 4;
            }
        } else {
            // The stored bytes as they are (UTF-8, the databases' encoding): asking for
            // text would first copy each value to add its terminating zero.
            const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
            const std::string_view text(bytes ? bytes : "", static_cast<size_t>(sqlite3_value_bytes(value)));
            if (column.form == Form::JsonText) {
                // Stored as compact JSON text already.
                out = ensure(out, text.size() + rowReserve_);
                std::memcpy(out, text.data(), text.size());
                out += text.size();
            } else {
                // The worst case writes every character as \u00XX; the rest of the row
                // still needs its room after it.
                out = ensure(out, text.size() * 6 + 2 + rowReserve_);
                out = writeEscaped(out, text);
            }
        }
    }
    *out++ = '}';
    used_ = static_cast<size_t>(out - buffer_.data());
}

std::string_view JsonRowsWriter::takePending() {
    const std::string_view pending(buffer_.data(), used_);
    used_ = 0;
    return pending;
}

JsonText JsonRowsWriter::takePiece(JsonText next) {
    buffer_.resize(used_);
    std::swap(buffer_, next);
    // All of a reused buffer is room; a new one grows as rows need.
    buffer_.resize(std::max(buffer_.capacity(), rowReserve_));
    used_ = 0;
    return next;
}

void JsonRowsWriter::close() {
    char* out = ensure(buffer_.data() + used_, 1);
    *out = ']';
    ++used_;
}

std::string JsonRowsWriter::finish() {
    close();
    std::string text(buffer_.data(), used_);
    used_ = 0;
    empty_ = true;
    return text;
}
