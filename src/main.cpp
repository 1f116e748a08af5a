#include "app/MainWindow.h"
#include "app/Startup.h"
#include "ui/MessageBox.h"
#include "ui/ScreenDefaults.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(rb::ApplicationTitle);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/app-icon.png")));
    rb::applyScreenDefaults();

    std::unique_ptr<rb::MainWindow> mainWindow;
    try {
        mainWindow = rb::startProgram(rb::ProgramFolder::ofApplication());
    } catch (const rb::DbError& error) {
        QTextStream(stderr) << "rollbook: " << error.description() << "\n";
        rb::showMessage(nullptr, error.description(), {}, rb::MsgButtons::Ok, rb::MsgIcon::Critical);
        return 1;
    }
    return QApplication::exec();
}
