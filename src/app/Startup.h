#pragma once

#include "data/Connection.h"
#include "data/ProgramFolder.h"
#include "data/Settings.h"

#include <optional>

namespace rb {

// The program-wide connection and the start-up settings read through it.
struct ProgramDatabase
{
    Connection connection;
    StartupSettings settings;
};

// Opens the database and reads the start-up settings; raises DbError with a
// message naming the file when either fails. Nothing is created or changed.
ProgramDatabase openProgramDatabase(const ProgramFolder& folder);

} // namespace rb
