#include "app/MessageBox.h"
#include "app/Startup.h"

#include <QApplication>
#include <QMainWindow>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(rb::ApplicationTitle);

    std::optional<rb::ProgramDatabase> database;
    try {
        database.emplace(rb::openProgramDatabase(rb::ProgramFolder::ofApplication()));
    } catch (const rb::DbError& error) {
        QTextStream(stderr) << "rollbook: " << error.description() << "\n";
        rb::showMessage(nullptr, error.description(), {}, rb::MsgButtons::Ok, rb::MsgIcon::Critical);
        return 1;
    }

    QMainWindow window;
    window.setObjectName(QStringLiteral("mdi_Main"));
    window.setWindowTitle(rb::ApplicationTitle);
    window.showMaximized();
    return QApplication::exec();
}
