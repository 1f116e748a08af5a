#pragma once

#include "data/ProgramFolder.h"

#include <QString>

namespace rb {

// rollbook-setup beside the running program.
QString setupProgramPath();

// For the data folder of an installed program that holds no database yet:
// says so and offers to create one with `setupProgram` (the program itself
// never creates a database). When the user agrees and it succeeds, shows the
// secrets it generated, once. True when the database was created; a failure
// is shown to the user and returns false.
bool offerDatabaseSetup(const ProgramFolder& folder, const QString& setupProgram);

} // namespace rb
