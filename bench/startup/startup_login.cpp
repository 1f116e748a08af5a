// Runs the program's start-up on the program folder given as argument and
// exits once start-up is over: the login screen shows, takes input and has
// been drawn, and whatever start-up put off until after the first paint has
// run.
#include "FirstPaint.h"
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
    bool started = false;
    bool drawn = false;
    const auto main = rb::startProgram(rb::ProgramFolder(QString::fromLocal8Bit(argv[1])));
    if (main->loginScreen())
        afterFirstPaint(main->loginScreen(), [&] {
            drawn = true;
            if (started)
                QCoreApplication::quit();
        });
    QObject::connect(main.get(), &rb::MainWindow::started, &app, [&] {
        started = true;
        ready = main->loginScreen() && main->loginScreen()->isVisible() && main->loginScreen()->isEnabled();
        if (drawn || !ready)
            QCoreApplication::quit();
    });
    QApplication::exec();
    return ready && drawn ? 0 : 1;
}
