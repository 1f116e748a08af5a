#include "access/LoginScreen.h"
#include "app/FirstStart.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "data/Database.h"
#include "data/Language.h"
#include "data/ProgramLayout.h"
#include "ui/MediaModule.h"
#include "ui/MessageBox.h"
#include "ui/ScreenDefaults.h"
#include "ui/TextFit.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

namespace {

struct CommandLine
{
    QCommandLineParser parser;
    QCommandLineOption help;
    QCommandLineOption version;
    QCommandLineOption checkStart{
        QStringLiteral("check-start"),
        QCoreApplication::translate(
            "Main", "Start until the login screen shows, say which folders are used, then end: exit status 0 "
                    "when the login screen was reached and the media module loaded.")};

    CommandLine()
        : help(parser.addHelpOption())
        , version(parser.addVersionOption())
    {
        parser.addOption(checkStart);
    }
};

void nameTheProgram()
{
    // Also the class of the program's windows, which the menu entry names.
    QCoreApplication::setApplicationName(rb::ApplicationTitle);
    QCoreApplication::setApplicationVersion(QStringLiteral(ROLLBOOK_VERSION));
}

// --help and --version are answered on a plain terminal: a window system is
// needed only for what comes after them.
void answerTerminalQuestions(int argc, char* argv[])
{
    // An ordinary start asks neither: it pays for no second application object.
    const auto asked = [&] {
        for (int i = 1; i < argc; ++i)
            for (const char* question : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
                if (qstrcmp(argv[i], question) == 0)
                    return true;
        return false;
    };
    if (!asked())
        return;
    QCoreApplication terminal(argc, argv);
    nameTheProgram();
    rb::applyLanguage(rb::chosenLanguage());
    CommandLine line;
    // Qt's own options (-platform ...) are unknown here and taken up by the
    // application later; what is known is still read.
    line.parser.parse(QCoreApplication::arguments());
    if (line.parser.isSet(QStringLiteral("help-all")))
        line.parser.process(terminal);
    if (line.parser.isSet(line.help))
        line.parser.showHelp();
    if (line.parser.isSet(line.version))
        line.parser.showVersion();
}

} // namespace

int main(int argc, char* argv[])
{
    answerTerminalQuestions(argc, argv);
    QApplication app(argc, argv);
    nameTheProgram();
    // The language chosen on the login screen, else the workstation's; a
    // caption it makes too long for its box is fitted when shown.
    rb::applyLanguage(rb::chosenLanguage());
    rb::fitTextsWhenShown();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.rollbook.Rollbook"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/app-icon.png")));

    CommandLine line;
    line.parser.process(app);
    const bool check = line.parser.isSet(line.checkStart);
    rb::applyScreenDefaults();

    // The lines --check-start writes are read back by the package check and
    // are not translated; only how the data folder was chosen comes so.
    QTextStream err(stderr);
    std::unique_ptr<rb::MainWindow> mainWindow;
    try {
        const rb::ProgramLayout layout = rb::applicationLayout();
        if (check)
            err << "rollbook: data folder " << layout.folder.root() << " (" << layout.dataFolderFrom << ")\n"
                << "rollbook: shipped files in " << layout.folder.shareRoot() << "\n";
        if (!check && layout.kind == rb::ProgramLayout::Kind::Installed && !rb::hasDatabase(layout.folder) &&
            !rb::offerDatabaseSetup(layout.folder, rb::setupProgramPath()))
            return 1;
        mainWindow = rb::startProgram(layout.folder);
    } catch (const rb::DbError& error) {
        // Told at once: the box below waits until somebody closes it.
        err << "rollbook: " << error.description() << Qt::endl;
        if (!check)
            rb::showMessage(nullptr, error.description(), {}, rb::MsgButtons::Ok, rb::MsgIcon::Critical);
        return 1;
    }
    if (!check)
        return QApplication::exec();

    bool ready = false;
    QObject::connect(mainWindow.get(), &rb::MainWindow::started, &app, [&] {
        const QWidget* login = mainWindow->loginScreen();
        ready = login && login->isVisible() && login->isEnabled();
        QCoreApplication::quit();
    });
    QApplication::exec();
    const bool media = rb::mediaBackend() != nullptr;
    err << "rollbook: " << (ready ? "login screen reached" : "login screen not reached") << "\n"
        << "rollbook: media module " << (media ? "loaded" : "not loaded") << "\n";
    return ready && media ? 0 : 1;
}
