// The installed layout: where the program looks for its files and data, and
// the first start with no database.
#include "app/FirstStart.h"
#include "app/SetupSecretsDialog.h"
#include "data/Connection.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/Passwords.h"
#include "data/ProgramLayout.h"
#include "support/MessageBoxAnswerer.h"
#include "support/ScopedEnv.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace rb;
using rb::test::ScopedEnv;

namespace {

// Paths in the tables are written with "@" for the temporary folder.
QString under(const QTemporaryDir& dir, const QString& path)
{
    // Takes a copy because replace() edits in place. Every "@" is replaced, not just a leading
    // one, so configuration text and messages can pass through too: with /tmp/x as the folder,
    // "Folder=@/shared" becomes "Folder=/tmp/x/shared". Text without "@" comes back unchanged.
    return QString(path).replace(QLatin1Char('@'), dir.path());
}

// The environment of a plain terminal: no display, no platform chosen.
QProcessEnvironment terminalEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // A platform chosen for the test run itself would otherwise be inherited by the child process.
    // The rest of the environment is kept.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

} // namespace

// Qt Test runs each slot once per row of the table filled by its "_data" twin, or once if it has
// none. The class has no fields, and slots that touch the disk make their own temporary folder, so
// the order of the slots does not matter.
class TestInstall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutFollowsTheProgramsFolder_data();
    void layoutFollowsTheProgramsFolder();
    void networkFileSystemsAreTold_data();
    void networkFileSystemsAreTold();
    void firstStartOffersSetup_data();
    void firstStartOffersSetup();
    void failedSetupIsShown_data();
    void failedSetupIsShown();
    void secretsStayUntilWrittenDown();
    void programsAnswerOnATerminal_data();
    void programsAnswerOnATerminal();
    void startFailureIsPrintedBeforeItsBox();
};

// A copy counts as installed only when its folder is named bin and share/rollbook lies beside that
// folder; the second and third rows each lack one of the two. All other copies keep data and
// shared files in the program's own folder.
void TestInstall::layoutFollowsTheProgramsFolder_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("programDir");
    QTest::addColumn<QString>("config"); // the machine's configuration; empty: none
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("share");
    // Empty means that resolveLayout must return a layout; otherwise this is text that the raised
    // DbError must contain.
    QTest::addColumn<QString>("error");

    QTest::newRow("build folder") << QStringList{"@/build"} << "@/build"
                                  << "" << false << "@/build"
                                  << "@/build"
                                  << "";
    QTest::newRow("bin without share") << QStringList{"@/usr/bin"} << "@/usr/bin"
                                       << "" << false << "@/usr/bin"
                                       << "@/usr/bin"
                                       << "";
    // The configuration names a usable folder, yet data is expected in @/x/build: the machine's
    // configuration has no say over a copy that is not installed.
    QTest::newRow("share beside a folder not named bin")
        << QStringList{"@/x/build", "@/x/share/rollbook"} << "@/x/build"
        << "[Data]\nFolder=@/shared\n"
        << false << "@/x/build"
        << "@/x/build"
        << "";
    // With no machine-wide folder the data goes below XDG_DATA_HOME, which the test points at
    // @/xdg.
    QTest::newRow("installed, no machine configuration")
        << QStringList{"@/usr/bin", "@/usr/share/rollbook"} << "@/usr/bin"
        << "" << true << "@/xdg/Rollbook"
        << "@/usr/share/rollbook"
        << "";
    QTest::newRow("installed, machine-wide folder")
        << QStringList{"@/usr/bin", "@/usr/share/rollbook"} << "@/usr/bin"
        << "[Data]\nFolder=@/var/lib/rollbook\n"
        << true << "@/var/lib/rollbook"
        << "@/usr/share/rollbook"
        << "";
    // An empty Folder entry counts as no entry and falls back to the user's folder; it is not an
    // error.
    QTest::newRow("installed, configuration names no folder")
        << QStringList{"@/opt/bin", "@/opt/share/rollbook"} << "@/opt/bin"
        << "[Data]\nFolder=\n"
        << true << "@/xdg/Rollbook"
        << "@/opt/share/rollbook"
        << "";
    // The installed, data and share columns are never compared in this row, because the expected
    // exception skips those checks.
    QTest::newRow("installed, relative folder refused")
        << QStringList{"@/usr/bin", "@/usr/share/rollbook"} << "@/usr/bin"
        << "[Data]\nFolder=var/lib/rollbook\n"
        << true << ""
        << ""
        << "\"var/lib/rollbook\" (named in @/rollbook.conf) is not an absolute path.";
}

void TestInstall::layoutFollowsTheProgramsFolder()
{
    QFETCH(QStringList, folders);
    QFETCH(QString, programDir);
    QFETCH(QString, config);
    QFETCH(bool, installed);
    QFETCH(QString, data);
    QFETCH(QString, share);
    QFETCH(QString, error);

    QTemporaryDir dir;
    // Must be set before resolveLayout runs and stay alive through the checks; otherwise the
    // expected folder would depend on the account running the tests.
    const ScopedEnv xdg("XDG_DATA_HOME", dir.filePath(QStringLiteral("xdg")));
    for (const QString& folder : std::as_const(folders))
        QVERIFY(QDir().mkpath(under(dir, folder)));
    const QString configFile = dir.filePath(QStringLiteral("rollbook.conf"));
    // An empty column leaves the file missing altogether, not present and empty. The QFile closes
    // at the end of this block, so the text is on disk before resolveLayout reads it.
    if (!config.isEmpty()) {
        QFile file(configFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(under(dir, config).toUtf8());
    }

    try {
        const ProgramLayout layout = resolveLayout(under(dir, programDir), configFile);
        // Fails a row that expected an error but got a layout.
        QVERIFY2(error.isEmpty(), "no error raised");
        QCOMPARE(layout.kind == ProgramLayout::Kind::Installed, installed);
        QCOMPARE(layout.folder.root(), under(dir, data));
        QCOMPARE(layout.folder.shareRoot(), under(dir, share));
        // The two files hang on different roots. In the machine-wide row the database is below
        // @/var/lib/rollbook and the tune below @/usr/share/rollbook.
        QCOMPARE(layout.folder.databaseFile(), under(dir, data) + "/database/Duradev.db");
        QCOMPARE(layout.folder.birthdayTune(), under(dir, share) + "/database/Happy.mp3");
    } catch (const DbError& raised) {
        // Needed before the next check, since every text contains the empty string and an
        // unexpected error would otherwise pass.
        QVERIFY2(!error.isEmpty(), qPrintable(raised.description()));
        QVERIFY2(raised.description().contains(under(dir, error)), qPrintable(raised.description()));
    }
}

void TestInstall::networkFileSystemsAreTold_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("network");
    // "NFS4" is in capitals to show that case does not matter.
    for (const char* type : {"nfs", "NFS4", "cifs", "smb3", "fuse.sshfs", "9p"})
        QTest::newRow(type) << type << true;
    // An empty type, shown as "unknown", must count as local.
    for (const char* type : {"ext4", "btrfs", "xfs", "tmpfs", "overlay", "vfat", ""})
        QTest::newRow(*type ? type : "unknown") << type << false;
}

void TestInstall::networkFileSystemsAreTold()
{
    QFETCH(QString, type);
    QFETCH(bool, network);
    QCOMPARE(isNetworkFileSystem(type), network);
}

void TestInstall::firstStartOffersSetup_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("No") << QMessageBox::No;
    QTest::newRow("Yes") << QMessageBox::Yes;
}

void TestInstall::firstStartOffersSetup()
{
    QFETCH(QMessageBox::StandardButton, answer);
    QTemporaryDir dir;
    // The root lies two levels below the temporary folder and neither level exists yet, so setup
    // has to create both, and a refusal can be checked to have created nothing.
    const ProgramFolder folder(dir.filePath(QStringLiteral("data/Rollbook")), dir.path());
    test::MessageBoxAnswerer boxes({answer});
    SetupSecretsHook secrets;

    const bool created = offerDatabaseSetup(folder, QStringLiteral(ROLLBOOK_SETUP_TOOL));

    // Comparing the whole list also proves that this was the only box, so a successful setup adds
    // no further message.
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("There is no Rollbook database in \"%1\" yet.\n\n"
                                                       "Create a new database there now? It starts with no "
                                                       "teachers, the school's placeholder name and an "
                                                       "administrator account.")
                                            .arg(folder.root())});
    QCOMPARE(boxes.seen().first().icon, QMessageBox::Question);
    QCOMPARE(created, answer == QMessageBox::Yes);
    // The returned value must agree with what is on disk.
    QCOMPARE(QFileInfo::exists(folder.databaseFile()), created);
    if (!created) {
        QVERIFY(secrets.shown().isEmpty());
        QVERIFY(!QFileInfo::exists(folder.root()));
        return;
    }
    // The data folders are the owner's alone, as the files in them.
    for (const QString& made : {dir.filePath(QStringLiteral("data")), folder.root(), folder.databaseDir()})
        QCOMPARE(QFileInfo(made).permissions() &
                     ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The secrets shown are the ones that open the database and log in.
    QCOMPARE(secrets.shown().size(), 1);
    const SetupSecrets shown = secrets.shown().first();
    // openDatabase below is given only the folder, so this comparison is what ties the key shown
    // to the user to the stored one.
    QCOMPARE(shown.databaseKey, readDatabaseKey(folder));
    Connection db = openDatabase(folder);
    QVERIFY(
        VerifyPassword(shown.adminPassword, db.scalar(QStringLiteral("SELECT Pass FROM Custom")).toString()));
}

void TestInstall::failedSetupIsShown_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("told");
    QTest::newRow("no setup program") << "@/missing/rollbook-setup"
                                      << "\"@/missing/rollbook-setup\" could not be run";
    // rollbook-setup never replaces a configuration, and says so.
    QTest::newRow("setup refuses") << ROLLBOOK_SETUP_TOOL << "\"@/rollbook.conf\" already exists";
}

void TestInstall::failedSetupIsShown()
{
    QFETCH(QString, program);
    QFETCH(QString, told);
    QTemporaryDir dir;
    const ProgramFolder folder(dir.path());
    QFile config(folder.configFile());
    // Opening for writing creates the empty file that makes rollbook-setup refuse. The row with
    // the missing program fails before the file can matter.
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.close();
    // Yes accepts the offer, Ok closes the failure box that follows.
    test::MessageBoxAnswerer boxes({QMessageBox::Yes, QMessageBox::Ok});
    SetupSecretsHook secrets;

    QVERIFY(!offerDatabaseSetup(folder, under(dir, program)));

    // Checked before last() is used, which needs a list that is not empty.
    QCOMPARE(boxes.seen().size(), 2);
    const test::SeenMessage failure = boxes.seen().last();
    QCOMPARE(failure.icon, QMessageBox::Critical);
    QVERIFY2(failure.text.startsWith(QLatin1String("The database could not be created.\n\n")),
             qPrintable(failure.text));
    QVERIFY2(failure.text.contains(under(dir, told)), qPrintable(failure.text));
    QVERIFY(secrets.shown().isEmpty());
    QVERIFY(!QFileInfo::exists(folder.databaseFile()));
}

void TestInstall::secretsStayUntilWrittenDown()
{
    // The two values differ, so a dialog that swapped its boxes would fail.
    const SetupSecrets secrets{QStringLiteral("AB12-CD34-EF56-GH78"),
                               QStringLiteral("KEY1-KEY2-KEY3-KEY4-KEY5-KEY6-KEY7")};
    SetupSecretsDialog dialog(secrets, QStringLiteral("/var/lib/rollbook"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The first of each pair is the box's object name; its button is found by putting "Copy" in
    // front, as in CopyAdminPassword.
    const QList<std::pair<QString, QString>> boxes = {{"AdminPassword", secrets.adminPassword},
                                                      {"DatabaseKey", secrets.databaseKey}};
    for (const auto& [name, secret] : boxes) {
        auto* box = dialog.findChild<QLineEdit*>(name);
        QVERIFY2(box && box->isReadOnly() && box->text() == secret, qPrintable(name));
        // Cleared so that the text found afterwards can only come from this click, not from the
        // previous round.
        QApplication::clipboard()->clear();
        auto* copy = dialog.findChild<QPushButton*>(QStringLiteral("Copy") + name);
        QVERIFY(copy);
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), secret);
    }
    // Nothing prints the secrets: a printed key would stay in the print spool.
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        QVERIFY2(!button->text().contains(QLatin1String("Print"), Qt::CaseInsensitive),
                 qPrintable(button->text()));

    auto* goOn = dialog.findChild<QPushButton*>(QStringLiteral("ContinueButton"));
    QVERIFY(goOn && !goOn->isEnabled());
    // Escape and closing the window are separate ways out of a dialog, and neither may work before
    // the box is ticked.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    QVERIFY(dialog.isVisible());
    // 0 is also the value of QDialog::Rejected, so this only rules out acceptance; the visibility
    // check above shows that the dialog was not dismissed.
    QCOMPARE(dialog.result(), 0);

    // setChecked() emits toggled but not clicked, so the button has to follow the box's state.
    dialog.findChild<QCheckBox*>(QStringLiteral("WrittenDown"))->setChecked(true);
    QVERIFY(goOn->isEnabled());
    QTest::mouseClick(goOn, Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

ROLLBOOK_TEST_MAIN(TestInstall)
#include "tst_install.moc"

void TestInstall::programsAnswerOnATerminal_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("answer");
    const QString version = QStringLiteral(ROLLBOOK_VERSION);
    QTest::newRow("rollbook --version") << ROLLBOOK_PROGRAM << "--version"
                                        << "Rollbook " + version;
    // The help rows look for an option of that one program, so a general help text would not pass.
    QTest::newRow("rollbook --help") << ROLLBOOK_PROGRAM << "--help"
                                     << "--check-start";
    QTest::newRow("rollbook-setup --version") << ROLLBOOK_SETUP_TOOL << "--version"
                                              << "rollbook-setup " + version;
    QTest::newRow("rollbook-setup --help") << ROLLBOOK_SETUP_TOOL << "--help"
                                           << "--move-to-postgresql";
}

void TestInstall::programsAnswerOnATerminal()
{
    QFETCH(QString, program);
    QFETCH(QString, option);
    QFETCH(QString, answer);
    QProcess process;
    process.setProcessEnvironment(terminalEnvironment());
    process.start(program, {option});
    // Also false when the program could not be started.
    QVERIFY(process.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    // The exit code means something only after a normal exit, so the status is tested first.
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
    QVERIFY2(out.contains(answer), qPrintable(out));
    if (option == QLatin1String("--help"))
        QVERIFY2(out.contains(QLatin1String("--version")), qPrintable(out));
}

// A portable copy of the program with no database: the reason is on standard
// error while its message box still waits to be closed.
void TestInstall::startFailureIsPrintedBeforeItsBox()
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("rollbook"));
    // Nothing named share/rollbook is beside the copy, so it looks for its data in the temporary
    // folder, which has no database. QFile::copy keeps the permissions, so the copy can be run.
    QVERIFY(QFile::copy(QStringLiteral(ROLLBOOK_PROGRAM), copy));
    QProcessEnvironment environment = terminalEnvironment();
    // Lets the message box open without a display, where nobody can close it.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    QProcess process;
    process.setProcessEnvironment(environment);
    // waitForReadyRead watches the current read channel, which is standard output by default.
    process.setReadChannel(QProcess::StandardError);
    process.start(copy, {});
    // With MultilineOption "^" matches at each line start, so other output may come first. The
    // final newline makes the loop wait for the complete line.
    const QRegularExpression toldLine(QStringLiteral("^rollbook: .*\n"), QRegularExpression::MultilineOption);
    QString err;
    // Output may arrive in pieces, so it is gathered until the line is there. The loop also ends
    // when the program exits or stays silent for 60 seconds.
    while (!toldLine.match(err).hasMatch() && process.waitForReadyRead(60000))
        err += QString::fromLocal8Bit(process.readAllStandardError());
    // Has to be read before kill(), after which the process would no longer count as running.
    const bool boxStillOpen = process.state() == QProcess::Running;
    process.kill();
    process.waitForFinished();
    QVERIFY2(err.contains(QStringLiteral("rollbook: The database file \"%1\" does not exist.")
                              .arg(ProgramFolder(dir.path()).databaseFile())),
             qPrintable(err));
    QVERIFY(boxStillOpen);
}
