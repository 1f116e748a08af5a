#include "Startup.h"

#include "app/MainWindow.h"
#include "app/SplashScreen.h"
#include "data/Database.h"
#include "data/PartFile.h"
#include "ui/MessageBox.h"
#include "ui/Resources.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace rb {

QString readOnlyDatabaseMessage(const ProgramFolder& folder)
{
    return QCoreApplication::translate(
               "Startup",
               "The database file \"%1\" or its folder cannot be written. You can look at the records, "
               "but nothing can be saved until the file and its folder may be written again.")
        .arg(folder.databaseFile());
}

ProgramDatabase openProgramDatabase(const ProgramFolder& folder)
{
    Connection connection = openDatabase(folder);
    const StartupSettings settings = readStartupSettings(connection);
    return {std::move(connection), settings};
}

std::unique_ptr<MainWindow> startProgram(const ProgramFolder& folder)
{
    initScreenResources();
    // The first pictures shown are decoded while the database opens.
    decodeAhead({QStringLiteral(":/images/splash.png"), QStringLiteral(":/images/banner.png")});
    // What a backup or restore killed half-way left behind.
    removeStalePartFiles(folder.databaseDir());
    ProgramDatabase database = openProgramDatabase(folder);
    SplashScreen::showFor(database.settings.splashTime);
    const bool writable = database.connection.canWrite();

    auto main = std::make_unique<MainWindow>(folder, std::move(database));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        main->setGeometry(screen->availableGeometry());
    main->setWindowState(Qt::WindowMaximized);
    main->loadLoginScreen();
    // Said now rather than at the first Save, after a clerk has typed a whole record.
    if (!writable)
        showMessage(nullptr, readOnlyDatabaseMessage(folder), {}, MsgButtons::Ok, MsgIcon::Warning);
    QTimer::singleShot(0, main.get(), &MainWindow::started);
    return main;
}

} // namespace rb
