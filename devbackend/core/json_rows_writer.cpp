#include "core/json_rows_writer.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// The most a number takes as text: 20 digits and a sign for an integer, and
// std::to_chars' shortest form of a double stays under 25 characters.
constexpr size_t kNumberRoom = 32;

// Writes `text` as a quoted JSON string at `out`, which has room for text.size() * 6 + 2
// characters; gives the end of what it wrote.
char* writeEscaped(char* out, std::string_view text) {
    *out++ = '"';
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        std::memcpy(out, text.data() + run, i - run);
        out += i - run;
        run = i + 1;
        *out++ = '\\';
        if (c == '"' || c == '\\') {
            *out++ = static_cast<char>(c);
        } else {
            static constexpr char hex[] = "0123456789abcdef";
            const char escaped[5] = {'u', '0', '0', hex[c >> 4], hex[c & 15]};
            std::memcpy(out, escaped, 5);
            out += 5;
        }
    }
    std::memcpy(out, text.data() + run, text.size() - run);
    out += text.size() - run;
    *out++ = '"';
    return out;
}

}  // namespace

JsonRowsWriter::JsonRowsWriter(const std::vector<QString>& keys, const std::vector<const ColumnInfo*>& columns,
                               size_t expectedSize) {
    rowReserve_ = 3;  // ",{" and "}"
    for (size_t i = 0; i < keys.size(); ++i) {
        Column c;
        const std::string name = keys[i].toStdString();
        c.key.resize(name.size() * 6 + 4);
        char* out = c.key.data();
        if (i) *out++ = ',';
        out = writeEscaped(out, name);
        *out++ = ':';
        c.key.resize(static_cast<size_t>(out - c.key.data()));
        const ColumnInfo* info = i < columns.size() ? columns[i] : nullptr;
        if (info && info->isBool()) c.form = Form::Bool;
        else if (info && info->isJson()) c.form = Form::JsonText;
        rowReserve_ += c.key.size() + kNumberRoom;
        columns_.push_back(std::move(c));
    }
    buffer_.resize(expectedSize + rowReserve_ + 2);
    put("[", 1);
}

void JsonRowsWriter::ensure(size_t more) {
    if (buffer_.size() - used_ >= more) return;
    buffer_.resize(std::max(buffer_.size() * 2, used_ + more));
}

void JsonRowsWriter::put(const char* text, size_t size) {
    std::memcpy(buffer_.data() + used_, text, size);
    used_ += size;
}

void JsonRowsWriter::putEscaped(std::string_view text) {
    // Room for the quotes and the worst case, every character written as \u00XX.
    ensure(text.size() * 6 + 2);
    used_ = static_cast<size_t>(writeEscaped(buffer_.data() + used_, text) - buffer_.data());
}

void JsonRowsWriter::appendRow(sqlite3_stmt* statement) {
    ensure(rowReserve_);
    if (empty_) put("{", 1);
    else put(",{", 2);
    empty_ = false;
    for (size_t i = 0; i < columns_.size(); ++i) {
        const Column& column = columns_[i];
        const int index = static_cast<int>(i);
        put(column.key.data(), column.key.size());
        switch (sqlite3_column_type(statement, index)) {
        case SQLITE_NULL:
            put("null", 4);
            break;
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(statement, index);
            if (column.form == Form::Bool) {
                if (value != 0) put("true", 4);
                else put("false", 5);
                break;
            }
            char* out = buffer_.data() + used_;
            used_ = static_cast<size_t>(std::to_chars(out, out + kNumberRoom, value).ptr - buffer_.data());
            break;
        }
        case SQLITE_FLOAT: {
            const double value = sqlite3_column_double(statement, index);
            if (!std::isfinite(value)) {
                put("null", 4);
                break;
            }
            char* out = buffer_.data() + used_;
            used_ = static_cast<size_t>(std::to_chars(out, out + kNumberRoom, value).ptr - buffer_.data());
            break;
        }
        default: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
            const std::string_view view(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(statement, index)));
            if (column.form == Form::JsonText) {
                // Stored as compact JSON text already.
                ensure(view.size());
                put(view.data(), view.size());
            } else {
                putEscaped(view);
            }
            // The rest of the row still needs its room after a long text.
            ensure(rowReserve_);
        }
        }
    }
    put("}", 1);
}

std::string JsonRowsWriter::finish() {
    ensure(1);
    put("]", 1);
    buffer_.resize(used_);
    used_ = 0;
    empty_ = true;
    return std::move(buffer_);
}
