// Runs the program's start-up on the program folder given as argument and
// exits once start-up is over: the login screen shows and takes input, and
// whatever start-up put off until after the first paint has run.
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "ui/ScreenDefaults.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    rb::applyScreenDefaults();
    bool ready = false;
    const auto main = rb::startProgram(rb::ProgramFolder(QString::fromLocal8Bit(argv[1])));
    QObject::connect(main.get(), &rb::MainWindow::started, &app, [&] {
        ready = main->loginScreen() && main->loginScreen()->isVisible() && main->loginScreen()->isEnabled();
        QCoreApplication::quit();
    });
    QApplication::exec();
    return ready ? 0 : 1;
}
