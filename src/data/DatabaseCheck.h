#pragma once

#include "Connection.h"

namespace rb {

// What a database holds, as the restore question shows it.
struct DatabaseSummary
{
    qint64 teachers = 0;    // TeBio
    qint64 transferred = 0; // TebioTrans
    qint64 operators = 0;   // Emptab
};

DatabaseSummary summarise(Connection& connection);

// Raises DbError unless the file behind `connection` passes SQLite's
// integrity check, is of a schema version this program knows, has the
// tables of its version with their columns in their order, and has its
// settings row.
void checkProgramDatabase(Connection& connection);

} // namespace rb
