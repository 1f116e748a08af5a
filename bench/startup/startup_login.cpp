// Runs the program's start-up on the program folder given as argument and
// exits as soon as the login screen has been shown and the event loop turns.
#include "app/MainWindow.h"
#include "app/Startup.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const auto main = rb::startProgram(rb::ProgramFolder(QString::fromLocal8Bit(argv[1])));
    bool shown = false;
    QTimer::singleShot(0, &app, [&] {
        shown = main->loginScreen() && main->loginScreen()->isVisible();
        QCoreApplication::quit();
    });
    QApplication::exec();
    return shown ? 0 : 1;
}
