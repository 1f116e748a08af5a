#pragma once

#include <cstddef>
#include <libpq-fe.h>

namespace rb::bench {

// What a bare libpq query does with its result: reads every cell of every
// row as the text the server sent. Returns the rows; `bytes` keeps the reads
// from being optimised away.
inline int readEveryCell(const PGresult* result, std::size_t& bytes)
{
    const int rows = PQntuples(result);
    const int columns = PQnfields(result);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            if (!PQgetisnull(result, row, column))
                bytes += std::size_t(PQgetlength(result, row, column)) +
                         std::size_t(*PQgetvalue(result, row, column) & 1);
    return rows;
}

} // namespace rb::bench
