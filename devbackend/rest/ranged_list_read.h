#pragma once

#include <optional>
#include <vector>

#include "core/caller.h"
#include "core/database.h"
#include "core/http_reply.h"
#include "core/schema_catalog.h"
#include "rest/list_ranges.h"

// A long list read in ranges over several connections and threads at once. The rows
// are split into consecutive ranges of the column the list is ordered by first
// (ListRanges); each range is the list's own statement with the range added to its
// condition, read on its own pooled connection and written as JSON into its own
// pieces. The pieces go out range after range, the first range's while the others
// are still read, and make the list as the one statement gives it:
// - every range's read begins on the same committed state (Database::beginSharedSnapshot),
//   so a write cannot land between them;
// - rows equal in the leading column share a range, where the rest of the order and
//   SQLite's own order among equal rows hold as in the whole list. A range planned
//   otherwise than the whole list (another index, another sort) could order such rows
//   otherwise, so then the list is read whole instead.
// Later ranges wait in memory until the earlier ones have gone out.
class RangedListRead {
public:
    struct Settings {
        size_t workers = 4;  // at most this many ranges
        // Values (rows times columns) a range is given at least; shorter lists are read whole.
        size_t valuesPerRange = 60000;
    };

    RangedListRead(Database& db, Settings settings) : db_(db), settings_(settings) {}

    // The streamed reply, or nothing when the list is better or only correctly read
    // whole (short, its ranges planned otherwise, no connections free, a write holding
    // the lock for long). Errors of the statement itself are left to the whole read,
    // which reports them. `keys` and `columns` are the output's, as JsonRowsWriter takes them.
    std::optional<HttpReply> read(const ListStatement& list, const LeadingOrder& order, const std::vector<QString>& keys,
                                  const std::vector<const ColumnInfo*>& columns, const Caller& caller);

private:
    // Where to split the list, from the last read of it or else from its leading column.
    std::optional<ListRanges> rangesFor(const std::string& memoryKey, const ListStatement& list,
                                        const LeadingOrder& order, size_t columns);

    Database& db_;
    Settings settings_;
    ListRangesMemory memory_;
};
