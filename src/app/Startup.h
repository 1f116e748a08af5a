#pragma once

#include "data/Connection.h"
#include "data/ProgramFolder.h"
#include "data/Settings.h"

#include <memory>

namespace rb {

class MainWindow;

// The program-wide connection and the start-up settings read through it.
struct ProgramDatabase
{
    Connection connection;
    StartupSettings settings;
};

// Opens the database and reads the start-up settings; raises DbError with a
// message naming the file when either fails. Nothing is created or changed.
ProgramDatabase openProgramDatabase(const ProgramFolder& folder);

// What the user is told when the database can be read but not written.
QString readOnlyDatabaseMessage(const ProgramFolder& folder);

// The start-up sequence: database and settings, the splash for its time, then
// the main window with the login screen inside it. Raises DbError, before any
// window is shown, when the database cannot be opened or read.
std::unique_ptr<MainWindow> startProgram(const ProgramFolder& folder);

} // namespace rb
