#include "Startup.h"

#include "data/Database.h"

namespace rb {

ProgramDatabase openProgramDatabase(const ProgramFolder& folder)
{
    Connection connection = openDatabase(folder);
    const StartupSettings settings = readStartupSettings(connection);
    return {std::move(connection), settings};
}

} // namespace rb
