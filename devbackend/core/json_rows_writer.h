#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/schema_catalog.h"

// Writes a statement's rows as a JSON array of objects, straight from SQLite's column
// values into one buffer. A month of a busy user's transactions is tens of thousands of
// values, so the buffer is grown once ahead of each row or long text rather than
// checked on every small append.
class JsonRowsWriter {
public:
    // One output key per result column, in statement order; `columns` gives each key's
    // declared column (or null) so that booleans and JSON text read back as such.
    JsonRowsWriter(const std::vector<QString>& keys, const std::vector<const ColumnInfo*>& columns,
                   size_t expectedSize = 0);

    void appendRow(sqlite3_stmt* statement);
    // The finished array; the writer is empty afterwards.
    std::string finish();

private:
    enum class Form { Plain, Bool, JsonText };
    struct Column {
        std::string key;  // `"name":`, with the comma before it except for the first
        Form form = Form::Plain;
    };

    void ensure(size_t more);
    void put(const char* text, size_t size);
    void putEscaped(std::string_view text);

    std::vector<Column> columns_;
    size_t rowReserve_ = 0;  // room a row needs besides its texts
    std::string buffer_;
    size_t used_ = 0;
    bool empty_ = true;
};
