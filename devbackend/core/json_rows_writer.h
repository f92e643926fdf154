#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/json_text.h"
#include "core/schema_catalog.h"

// Writes a statement's rows as a JSON array of objects, straight from SQLite's column
// values into one buffer. A month of a busy user's transactions is tens of thousands of
// values, so the buffer is grown once ahead of each row or long text rather than
// checked on every small append. A long list is taken out in pieces as it is written,
// so the buffer stays the size of a piece.
class JsonRowsWriter {
public:
    // Whole: a JSON array. Part: rows of a list written in several parts, each row
    // after a comma, without the brackets; the parts joined, with the first comma made
    // the opening bracket and a closing one added, are the list.
    enum class Shape { Whole, Part };

    // One output key per result column, in statement order; `columns` gives each key's
    // declared column (or null) so that booleans and JSON text read back as such.
    JsonRowsWriter(const std::vector<QString>& keys, const std::vector<const ColumnInfo*>& columns,
                   size_t expectedSize = 0, Shape shape = Shape::Whole);

    void appendRow(sqlite3_stmt* statement);
    // How much is written and not yet taken.
    size_t pendingSize() const { return used_; }
    // The text written since the last take; valid until the next append.
    std::string_view takePending();
    // The same, handed over whole; writing carries on in `next` (a buffer already sent,
    // or a new one when it is empty).
    JsonText takePiece(JsonText next);
    // Closes the array; what is left goes out with the last take.
    void close();
    // The closed array; the writer is empty afterwards.
    std::string finish();

private:
    enum class Form { Plain, Bool, JsonText };
    struct Column {
        // `"name":`, with the comma before it except for the first, and the same
        // followed by null; both padded for block copies, of which keySize counts.
        std::string key;
        std::string keyWithNull;
        size_t keySize = 0;
        Form form = Form::Plain;
    };

    // Makes room for `more` characters after `out`, which may move the buffer; gives
    // where `out` now is.
    char* ensure(char* out, size_t more);

    std::vector<Column> columns_;
    size_t rowReserve_ = 0;  // room a row needs besides its texts
    JsonText buffer_;
    size_t used_ = 0;
    bool empty_ = true;
};
