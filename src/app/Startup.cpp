#include "Startup.h"

#include "app/Resources.h"
#include "app/frmSplash.h"
#include "app/mdi_Main.h"
#include "data/Database.h"

#include <QGuiApplication>
#include <QScreen>

namespace rb {

ProgramDatabase openProgramDatabase(const ProgramFolder& folder)
{
    Connection connection = openDatabase(folder);
    const StartupSettings settings = readStartupSettings(connection);
    return {std::move(connection), settings};
}

std::unique_ptr<mdi_Main> startProgram(const ProgramFolder& folder)
{
    initScreenResources();
    ProgramDatabase database = openProgramDatabase(folder);
    frmSplash::showFor(database.settings.splashTime);

    auto main = std::make_unique<mdi_Main>(folder, std::move(database));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        main->setGeometry(screen->availableGeometry());
    main->setWindowState(Qt::WindowMaximized);
    main->loadLoginScreen();
    return main;
}

} // namespace rb
