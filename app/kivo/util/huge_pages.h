#pragma once

#include <cstddef>

// Asks the system to back a large buffer, not yet written, with huge pages. A buffer the
// C library maps on its own (tens of megabytes: a long list's entries) is otherwise
// fresh memory that costs one page fault for every 4 KB written into it, which took
// longer than filling it. Smaller buffers, and systems without the advice, are left as
// they are.
void adviseHugePages(void* start, std::size_t bytes);
