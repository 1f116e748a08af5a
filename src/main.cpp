#include "app/Startup.h"
#include "app/mdi_Main.h"
#include "ui/Fonts.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(rb::ApplicationTitle);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/app-icon.png")));
    rb::applyScreenFont();

    std::unique_ptr<rb::mdi_Main> mainWindow;
    try {
        mainWindow = rb::startProgram(rb::ProgramFolder::ofApplication());
    } catch (const rb::DbError& error) {
        QTextStream(stderr) << "rollbook: " << error.description() << "\n";
        rb::showMessage(nullptr, error.description(), {}, rb::MsgButtons::Ok, rb::MsgIcon::Critical);
        return 1;
    }
    return QApplication::exec();
}
