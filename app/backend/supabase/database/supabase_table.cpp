/*
 * Prints the error and flushes at once, so the line is not held in stdout's buffer.
 */
#include "backend/supabase/database/supabase_table.h"

#include <cstdio>

void logQueryRowError(const std::exception& error) {
    std::printf("Error querying row: %s\n", error.what());
    std::fflush(stdout);
}
