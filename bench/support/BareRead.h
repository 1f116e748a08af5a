#pragma once

#include <cstddef>
#include <sqlcipher/sqlite3.h>

namespace rb::bench {

// What a bare query does with its result: steps through every row and reads
// every column as text. Returns the rows; `bytes` keeps the reads from being
// optimised away.
inline int readEveryRow(sqlite3_stmt* select, std::size_t& bytes)
{
    int rows = 0;
    while (sqlite3_step(select) == SQLITE_ROW) {
        ++rows;
        const int count = sqlite3_column_count(select);
        for (int c = 0; c < count; ++c)
            bytes += std::size_t(sqlite3_column_bytes(select, c)) + (sqlite3_column_text(select, c) ? 1 : 0);
    }
    return rows;
}

} // namespace rb::bench
