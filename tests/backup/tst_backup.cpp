/*
 * Drives the backup screen through its own widgets, found by object name, and checks what it
 * shows, which files it writes, what it stores in the user settings and what a restore does to the
 * database. Each test starts from init(), which makes a program folder with two teachers, an empty
 * target folder and a new screen; cleanup() takes them down again. Message boxes, the file
 * chooser, the key prompt and the progress dialogs are met by hook objects, which a test must
 * create and load before the click that brings the dialog up. FakeAppContext records what the
 * screen asks of the program, such as toolbar calls, reopened screens and database replacements.
 */
#include "backup/BackupScreen.h"
#include "backup/DriveList.h"
#include "backup/FolderList.h"
#include "backup/KeyPrompt.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/DatabaseBackup.h"
#include "data/LastBackup.h"
#include "data/Schema.h"
#include "data/UserSettings.h"
#include "support/FakeAppContext.h"
#include "support/MessageBoxAnswerer.h"
#include "support/OrdinaryUser.h"
#include "support/TabChain.h"
#include "support/Teachers.h"
#include "support/TempProgramFolder.h"
#include "support/TestMain.h"
#include "ui/FileDialogs.h"
#include "ui/ImageFileDialog.h"
#include "ui/WorkProgress.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace rb;
using rb::test::FakeAppContext;
using rb::test::MessageBoxAnswerer;
using rb::test::SeenMessage;
using rb::test::TempProgramFolder;

namespace {

// Joins the boxes seen into one string, a line for each, so a single comparison checks their
// number, order, text, title and icon. A result equal to one line() therefore also proves that no
// second box came up. No boxes give an empty string.
QString describe(const QList<SeenMessage>& seen)
{
    QStringList lines;
    for (const SeenMessage& m : seen)
        lines.append(QStringLiteral("%1 | %2 | %3").arg(m.text, m.title).arg(int(m.icon)));
    return lines.join(QLatin1Char('\n'));
}

// Builds the expected text in the format describe() produces, so the two formats must change
// together. line("Enter File Name") gives "Enter File Name | Rollbook | 0", since NoIcon is 0.
QString line(const QString& text, const QString& title = QStringLiteral("Rollbook"),
             QMessageBox::Icon icon = QMessageBox::NoIcon)
{
    return QStringLiteral("%1 | %2 | %3").arg(text, title).arg(int(icon));
}

// Hidden files are listed too, so a temporary file left behind shows up in a comparison. A folder
// that does not exist gives an empty list, just as an empty one does; where the difference
// matters, a test must check for the folder itself.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// A file that cannot be opened gives an empty array, so two missing files compare as equal. The
// picture test compares the lists of names first for that reason.
QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256)
               : QByteArray();
}

// Sorted by TeaNo, so the result can be compared with a fixed list. The connection is a parameter
// by value, which lets a caller pass one it has just opened.
QStringList teacherNames(Connection db)
{
    QStringList names;
    Statement rows(db, QStringLiteral("SELECT FName FROM TeBio ORDER BY TeaNo"));
    while (rows.step())
        names.append(rows.value(0).toString());
    return names;
}

// The name is derived from the number: {1, 2} adds "Teacher 1" and "Teacher 2", the names the
// restore tests look for later.
void addTeachers(Connection db, const QList<int>& numbers)
{
    for (int number : numbers)
        test::addTeacher(db, RegisterKind::Serving,
                         {{"TeaNo", number}, {"FName", QStringLiteral("Teacher %1").arg(number)}});
}

// Every entry of the history, by position, kind and hash.
QStringList historyRows(Connection db)
{
    QStringList rows;
    Statement entries(db, QStringLiteral("SELECT Position, Kind, Hash FROM History ORDER BY Position"));
    while (entries.step())
        rows.append(
            QStringLiteral("%1 %2 %3")
                .arg(entries.value(0).toString(), entries.value(1).toString(), entries.value(2).toString()));
    return rows;
}

// Removing the group takes every key under it. It runs before and after each test, so a backup
// remembered by one test does not appear as the last backup in the next.
void clearUserSettings()
{
    userSettings().remove(QStringLiteral("Settings"));
}

} // namespace

// Qt Test runs each private slot between init() and cleanup(). A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row, with a new screen and
// new folders every time.
class TestBackup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void firstVisit();
    void statesFollowTheBackupType_data();
    void statesFollowTheBackupType();
    void everyTabStopIsUsableAndNamed_data();
    void everyTabStopIsUsableAndNamed();
    void folderListOpensFoldersAndTellsWhatIsMissing();
    void driveThatIsNotReady();

    void folderBeforeNameAsksForTheName();
    void databaseBackupIsRememberedOnReopening();
    void nameTypedAfterTheFolderIsUsed();
    void failedBackupStoresNothing_data();
    void failedBackupStoresNothing();
    void backupThatCannotBeRememberedSaysSo();

    void pictureBackupIntoPictureBackupFolder();
    void pictureBackupOfNothingAndFailures();
    void pictureBackupCancelled();

    void newFolderBox();
    void cancelAndEscape();

    void restoreRoundTrip();
    void restoreBackupOfAnotherKey();
    void restoreRefusesDamagedFileOrCancel();
    void restoreCountsRowsAndStopsOnCancel_data();
    void restoreCountsRowsAndStopsOnCancel();

private:
    // Ends the whole run if the control is missing, so callers use the result without a null
    // check. It needs a live m_screen: once a test has closed the screen, openScreen() must come
    // before the next call.
    template <typename T = QWidget> T* find(const char* name) const
    {
        T* widget = m_screen->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    void openScreen();
    // Stands in for a user opening a folder. The screen reacts as it does to a real choice, so the
    // backup type and the name must be set first if the folder is to be accepted.
    void chooseFolder(const QString& folder) const { find<FolderList>("Dir1")->setPath(folder); }
    // Clears the box and then sends one key at a time, so the screen follows the name as it grows.
    // An empty name only clears the box.
    void typeName(const QString& name) const
    {
        find<QLineEdit>("Text1")->clear();
        QTest::keyClicks(find<QLineEdit>("Text1"), name);
    }
    // Joins path, date and time in one string, so the whole note about the last backup is checked
    // at once.
    QString lastBackupText() const
    {
        return QStringLiteral("%1 | %2 | %3")
            .arg(find<QLabel>("lbl_path")->text(), find<QLabel>("lbl_lastdate")->text(),
                 find<QLabel>("lbl_lasttime")->text());
    }

    // Declared in the order they depend on each other: the context is built on the program folder,
    // and the screen on the context. cleanup() lets go of them in the opposite order.
    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<FakeAppContext> m_app;
    std::unique_ptr<QTemporaryDir> m_target;
    // The pointer turns null when the screen is deleted, also when the screen does that itself.
    // Waiting for null is how the tests learn that it has closed.
    QPointer<BackupScreen> m_screen;
};

void TestBackup::init()
{
    // Must come before the screen is built, because the screen shows the stored last backup.
    clearUserSettings();
    m_folder = std::make_unique<TempProgramFolder>();
    addTeachers(m_folder->open(), {1, 2});
    m_target = std::make_unique<QTemporaryDir>();
    m_app = std::make_unique<FakeAppContext>(m_folder->folder());
    // A child widget counts as visible only while its parent is shown, and many checks here ask
    // isVisible(), so the area is shown before the screen is opened.
    m_app->screenArea()->show();
    openScreen();
    QVERIFY(QTest::qWaitForWindowExposed(m_app->screenArea()));
}

// Builds a new screen, which reads the stored settings and the log-on status afresh. It overwrites
// m_screen without deleting the earlier screen, so that one must have been closed or deleted
// before.
void TestBackup::openScreen()
{
    m_screen = new BackupScreen(*m_app, m_app->screenArea());
    m_screen->show();
}

// Runs after a failed test as well, when things may be half done. The screen may already be gone;
// deleting a null pointer does nothing.
void TestBackup::cleanup()
{
    delete m_screen;
    // A check that fails in newFolderBox() returns at once and can leave its box open. The box
    // reports to the context when it closes, so it has to go before m_app does.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("frmMkDir"))
            delete window;
    m_app.reset();
    m_target.reset();
    m_folder.reset();
    // Drops the fixed time set by databaseBackupIsRememberedOnReopening(), which would otherwise
    // last into the tests that follow.
    Clock::set({});
    clearUserSettings();
}

// Checks the screen as it stands with no backup stored and no choice made. Option3 and Option6
// being checked is the state that the data rows further down call "nothing chosen".
void TestBackup::firstVisit()
{
    QCOMPARE(m_screen->objectName(), QStringLiteral("FrmBackup"));
    // 1440 twips make an inch, so at 96 DPI one pixel is 15 twips: 8835 / 15 = 589 and 6225 / 15 =
    // 415.
    QCOMPARE(m_screen->size(), QSize(589, 415)); // 8835 x 6225 twips at 96 DPI
    // The date and time labels hold one space each, not an empty text, which is where the extra
    // blanks in the expected string come from.
    QCOMPARE(lastBackupText(), QStringLiteral("No Backup made previously |   |  "));
    QVERIFY(find<QRadioButton>("Option3")->isChecked());
    QVERIFY(find<QRadioButton>("Option6")->isChecked());
    QCOMPARE(find<FolderList>("Dir1")->path(), QDir::rootPath());
    QCOMPARE(find<FileList>("File1")->path(), QDir::rootPath());
    QVERIFY(!find("File1")->isVisible());
    QVERIFY(!find("Label1")->isEnabled());
    QVERIFY(find<QLineEdit>("Text2")->isReadOnly());
    QCOMPARE(find<QLabel>("Label7")->text(), QString());
    QCOMPARE(find<QAbstractButton>("cmdSave")->toolTip(), QStringLiteral("Backup"));
    QCOMPARE(find<QAbstractButton>("Command1")->toolTip(), QStringLiteral("Backup"));
    QVERIFY(find("cmdRestore")->isVisible());
    // Opening the screen leaves the toolbar alone; the "unlock" call is expected only once the
    // screen closes.
    QVERIFY(m_app->toolbarCalls.isEmpty());
}

// The clicks are made in order, and the expected string describes the state after the last one.
// The final row ends in the same state as "database copy", which proves that choosing the pictures
// first leaves nothing behind.
void TestBackup::statesFollowTheBackupType_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("expected"); // cmdSave, Command1, Text1, Option4 and 5, Text2
    QTest::newRow("nothing chosen") << QStringList{} << "hidden off | shown off | off | off | locked";
    // The save button is shown but off, because there is neither a name nor a folder yet.
    QTest::newRow("database copy") << QStringList{"Option1"} << "shown off | hidden off | on | off | locked";
    // The copy button is on at once, before any folder is chosen. Pressing it then brings up
    // "Select Path", as pictureBackupOfNothingAndFailures() checks.
    QTest::newRow("picture copy") << QStringList{"Option2"} << "hidden off | shown on | off | on | open";
    QTest::newRow("picture, then database")
        << QStringList{"Option2", "Option1"} << "shown off | hidden off | on | off | locked";
}

void TestBackup::statesFollowTheBackupType()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, expected);
    for (const QString& name : clicks)
        find<QRadioButton>(qPrintable(name))->click();
    const auto state = [](const QWidget* w) { return QLatin1String(w->isEnabled() ? "on" : "off"); };
    // Gives two words, such as "shown off", because the two buttons change in both respects: one
    // takes the other's place, and each is enabled on its own terms.
    const auto shown = [&](const QWidget* w) {
        return QStringLiteral("%1 %2").arg(QLatin1String(w->isVisible() ? "shown" : "hidden"), state(w));
    };
    // The expected string has one field for both options, so they must first be shown to agree.
    QCOMPARE(find("Option4")->isEnabled(), find("Option5")->isEnabled());
    const QString actual =
        QStringList{shown(find("cmdSave")), shown(find("Command1")), state(find("Text1")),
                    state(find("Option4")),
                    QLatin1String(find<QLineEdit>("Text2")->isReadOnly() ? "locked" : "open")}
            .join(QStringLiteral(" | "));
    QCOMPARE(actual, expected);
}

// The status is the kind of user logged on, and the option is the radio button to click, with an
// empty text for none. The operator row differs from the first one only in the user.
void TestBackup::everyTabStopIsUsableAndNamed_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("option");
    QTest::newRow("nothing chosen") << AdministratorLogOn << "";
    QTest::newRow("database copy") << AdministratorLogOn << "Option1";
    QTest::newRow("picture copy") << AdministratorLogOn << "Option2";
    QTest::newRow("operator") << UserLogOn << "";
}

void TestBackup::everyTabStopIsUsableAndNamed()
{
    QFETCH(QString, status);
    QFETCH(QString, option);
    // The screen from init() was built under another status. It is replaced after the status is
    // set, so that the new one finds the right user from the start.
    delete m_screen;
    m_app->status = status;
    openScreen();
    if (!option.isEmpty()) {
        find<QRadioButton>(qPrintable(option))->click();
        typeName(QStringLiteral("monday"));
    }
    // Keyboard focus moves only in an active window, so the tab order cannot be walked before
    // this.
    m_app->screenArea()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_app->screenArea()));
    QStringList names;
    // The walk starts at Option1. An empty result means that no stop was at fault, and names then
    // holds the stops met, which the checks below use.
    QCOMPARE(rb::test::faultyTabStops(m_screen, find("Option1"), &names), QStringList());
    // Restoring is for the administrator: an operator neither sees the button nor reaches it with
    // Tab.
    QCOMPARE(names.contains(QStringLiteral("Restore a Backup...")), status == AdministratorLogOn);
    QCOMPARE(find("cmdRestore")->isVisible(), status == AdministratorLogOn);
    QVERIFY(names.contains(QStringLiteral("Folders")));
    QCOMPARE(names.contains(QStringLiteral("Copy the database")), option == QLatin1String("Option1"));
    QCOMPARE(names.contains(QStringLiteral("Copy the pictures")), option == QLatin1String("Option2"));
    // The picture folders' boxes are stops only while that copy is chosen.
    for (const QString& folderBox :
         {QStringLiteral("Source Picture Folder"), QStringLiteral("Destination Path")})
        QCOMPARE(names.contains(folderBox), option == QLatin1String("Option2"));
}

void TestBackup::folderListOpensFoldersAndTellsWhatIsMissing()
{
    MessageBoxAnswerer answerer;
    auto* dir1 = find<FolderList>("Dir1");
    // Two levels are made so that finding "Week 2" in the list later proves that "Term 1" was
    // really opened.
    QVERIFY(QDir().mkpath(m_target->filePath(QStringLiteral("Term 1/Week 2"))));
    chooseFolder(m_target->path());
    // A click is no choice; activating a folder opens it.
    const QList<QListWidgetItem*> term = dir1->findItems(QStringLiteral("Term 1"), Qt::MatchEndsWith);
    QCOMPARE(term.size(), 1);
    // The place is kept as a rectangle because the list is filled anew when a folder opens, and
    // the item itself may not outlast that.
    const QRect place = dir1->visualItemRect(term.first());
    QTest::mouseClick(dir1->viewport(), Qt::LeftButton, {}, place.center());
    QCOMPARE(dir1->path(), m_target->path());
    // The click raises this box, not chooseFolder(): with no type chosen, setting the folder
    // brings up no message, as driveThatIsNotReady() shows.
    QCOMPARE(describe(answerer.seen()), line("Select Backup Type"));
    QTest::mouseDClick(dir1->viewport(), Qt::LeftButton, {}, place.center());
    // Waits for the change, since the folder may be opened only after the double click has been
    // dealt with.
    QTRY_COMPARE(dir1->path(), m_target->filePath(QStringLiteral("Term 1")));
    QVERIFY(!dir1->findItems(QStringLiteral("Week 2"), Qt::MatchEndsWith).isEmpty());
    QCOMPARE(find<FileList>("File1")->path(), dir1->path());

    answerer.clear();
    // With the picture copy chosen but neither source nor destination picked, the screen cannot
    // tell what a folder is for. It asks, and leaves the source box empty.
    find<QRadioButton>("Option2")->click();
    chooseFolder(m_target->path());
    QCOMPARE(describe(answerer.seen()), line("Select Source Picture Folder"));
    QCOMPARE(find<QLineEdit>("Text3")->text(), QString());
}

void TestBackup::driveThatIsNotReady()
{
    MessageBoxAnswerer answerer;
    DriveList* drives = m_screen->driveList();
    // The last value of each drive says whether it is ready. The second drive points at the target
    // folder, a real folder, so only that value can be the reason for refusing it.
    drives->setDrives({{QDir::rootPath(), {}, true}, {m_target->path(), QStringLiteral("CARD"), false}});
    chooseFolder(m_folder->path());
    drives->setCurrentIndex(1);
    // A combo box emits activated for a choice by the user and not when code sets the index, so
    // the test sends the signal itself.
    QVERIFY(QMetaObject::invokeMethod(drives, "activated", Q_ARG(int, 1)));
    QCOMPARE(describe(answerer.seen()),
             line("Please don't Select this Drive", "Drive Error", QMessageBox::Information));
    QCOMPARE(find<FolderList>("Dir1")->path(), m_folder->path());
    QCOMPARE(drives->currentIndex(), 0); // back to the drive of the folder shown

    // The same drive is now ready, and choosing it moves the folder list there. The count of one
    // below is the earlier message, so no new one came up.
    drives->setDrives({{QDir::rootPath(), {}, true}, {m_target->path(), QStringLiteral("CARD"), true}});
    QVERIFY(QMetaObject::invokeMethod(drives, "activated", Q_ARG(int, 1)));
    QCOMPARE(find<FolderList>("Dir1")->path(), m_target->path());
    QCOMPARE(answerer.seen().size(), 1);
}

void TestBackup::folderBeforeNameAsksForTheName()
{
    // hasFocus() is true only in an active window.
    m_app->screenArea()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_app->screenArea()));
    MessageBoxAnswerer answerer;
    find<QRadioButton>("Option1")->click();
    // The focus starts on the folder list, so finding it in Text1 afterwards proves that the
    // screen moved it there.
    find("Dir1")->setFocus();
    chooseFolder(m_target->path());
    QCOMPARE(describe(answerer.seen()), line("Enter File Name"));
    QCOMPARE(find<QLabel>("Label7")->text(), QString());
    QVERIFY(find("Text1")->hasFocus());
    QCOMPARE(find<FileList>("File1")->path(), QDir::rootPath()); // the folder was not taken
    QVERIFY(!find("cmdSave")->isEnabled());
}

void TestBackup::databaseBackupIsRememberedOnReopening()
{
    // Fixes the time so that the stored texts can be foretold: 14:03:04 is kept as "02:03:04 PM".
    // The month name depends on the system's language, so the expected date is formatted with the
    // same locale further down.
    Clock::set(QDateTime(QDate(2016, 7, 5), QTime(14, 3, 4)));
    MessageBoxAnswerer answerer;
    find<QRadioButton>("Option1")->click();
    typeName(QStringLiteral("monday"));
    chooseFolder(m_target->path());
    // The screen adds ".db" to the name typed and shows the path with the platform's own
    // separators.
    const QString copy = QDir::toNativeSeparators(m_target->filePath(QStringLiteral("monday.db")));
    QCOMPARE(find<QLabel>("Label7")->text(), copy);
    QVERIFY(find("cmdSave")->isEnabled());

    find<QAbstractButton>("cmdSave")->click();
    QCOMPARE(describe(answerer.seen()),
             line("All data BackUp Succcessfully on disk", "Backup", QMessageBox::Information));
    QCOMPARE(m_app->toolbarCalls, QStringList{"unlock"});
    // The screen is deleted some time after the click returns, so the test waits for it rather
    // than checking once.
    QTRY_VERIFY(m_screen.isNull());
    QCOMPARE(entries(m_target->path()), QStringList{"monday.db"});
    // Opening the copy with the program's key and reading the same names shows that it is a
    // complete database and not just a file of that name.
    QCOMPARE(teacherNames(Connection::open(copy, TempProgramFolder::DatabaseKey)),
             teacherNames(m_folder->open()));

    // The first screen is gone, so what the second one shows can come only from the stored
    // settings.
    openScreen();
    const QString date = QLocale::system().toString(QDate(2016, 7, 5), QStringLiteral("dd, MMM, yyyy"));
    QCOMPARE(lastBackupText(), QStringLiteral("%1 | %2 | 02:03:04 PM").arg(copy, date));
    const LastBackup stored = readLastBackup();
    QCOMPARE(stored.path, copy);
    QCOMPARE(stored.date, date);
    QCOMPARE(stored.time, QStringLiteral("02:03:04 PM"));
}

// The target is worked out anew whenever the name changes, with the folder already chosen. Going
// from "first" to "second" moves the label from first.db to second.db without another choice of
// folder.
void TestBackup::nameTypedAfterTheFolderIsUsed()
{
    MessageBoxAnswerer answerer;
    find<QRadioButton>("Option1")->click();
    typeName(QStringLiteral("first"));
    chooseFolder(m_target->path());
    typeName(QStringLiteral("second"));
    const QString second = QDir::toNativeSeparators(m_target->filePath(QStringLiteral("second.db")));
    QCOMPARE(find<QLabel>("Label7")->text(), second);
    // An empty name takes the target away and turns the save button off, but the folder is kept:
    // typing a name again is enough to turn it back on.
    typeName({});
    QCOMPARE(find<QLabel>("Label7")->text(), QString());
    QVERIFY(!find("cmdSave")->isEnabled());
    typeName(QStringLiteral("second"));
    QVERIFY(find("cmdSave")->isEnabled());

    find<QAbstractButton>("cmdSave")->click();
    // Only the last name leaves a file, so nothing was written while the names were being typed.
    QCOMPARE(entries(m_target->path()), QStringList{"second.db"});
    QCOMPARE(readLastBackup().path, second);
}

// The first column picks the branch that brings the failure about; the second is a part of the
// message the user must see.
void TestBackup::failedBackupStoresNothing_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("told");
    QTest::newRow("missing folder") << "missing"
                                    << "does not exist";
    QTest::newRow("read-only folder") << "read-only"
                                      << "cannot be written";
    QTest::newRow("a name that leaves the folder") << "escape"
                                                   << "cannot contain";
    QTest::newRow("cancelled after the first step") << "cancelled"
                                                    << "The backup was cancelled: no file has been written";
}

// Each row fails in its own way, and then the same checks follow: one message, nothing remembered,
// no file left, and the screen still open with the save button on, so that the user can try again.
void TestBackup::failedBackupStoresNothing()
{
    QFETCH(QString, failure);
    QFETCH(QString, told);
    MessageBoxAnswerer answerer;
    // The backup goes to a folder inside the target. A name of "../outside" would then put its
    // file in the target itself, where the listing at the end would show it.
    const QString chosen = m_target->filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkdir(chosen));
    find<QRadioButton>("Option1")->click();
    typeName(failure == QLatin1String("escape") ? QStringLiteral("../outside") : QStringLiteral("monday"));
    chooseFolder(chosen);
    if (failure == QLatin1String("missing")) {
        // The folder is removed after the screen has accepted it, so the failure comes up while
        // saving and not while choosing.
        QVERIFY(QDir(chosen).removeRecursively());
        find<QAbstractButton>("cmdSave")->click();
    } else if (failure == QLatin1String("read-only")) {
        // Leaves reading and entering allowed but not writing. Permission bits do not hold back a
        // superuser, so the click is made while the AsOrdinaryUser object exists; it is given the
        // paths the backup still has to reach. The object ends with this branch, before the common
        // checks.
        QVERIFY(QFile::setPermissions(chosen, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
        const ProgramFolder paths = m_folder->folder();
        rb::test::AsOrdinaryUser clerk({m_target->path(), m_folder->path(), paths.databaseDir(),
                                        paths.databaseFile(), paths.configFile()});
        QVERIFY(clerk.ok());
        find<QAbstractButton>("cmdSave")->click();
    } else if (failure == QLatin1String("cancelled")) {
        // Returning false presses Cancel at the first step reported. Exactly one recorded step
        // then proves that the work stopped there.
        ProgressHook progress([](QProgressDialog&, int, int) { return false; });
        find<QAbstractButton>("cmdSave")->click();
        QCOMPARE(progress.steps.size(), 1);
        QVERIFY2(progress.steps.first().startsWith(QStringLiteral("BackupProgress ")),
                 qPrintable(progress.steps.first()));
    } else {
        find<QAbstractButton>("cmdSave")->click();
    }

    QCOMPARE(answerer.seen().size(), 1);
    const SeenMessage& message = answerer.seen().constFirst();
    QVERIFY2(message.text.contains(told), qPrintable(message.text));
    QCOMPARE(message.title, QStringLiteral("Backup"));
    // Cancelling is the user's own wish and shows as information, while a folder that fails is an
    // error. For the "escape" row the icon is compared with itself, so that row accepts any icon.
    QCOMPARE(message.icon, failure == QLatin1String("cancelled") ? QMessageBox::Information
                           : failure == QLatin1String("escape")  ? message.icon
                                                                 : QMessageBox::Critical);
    QCOMPARE(readLastBackup().path, QString());
    QVERIFY(!m_screen.isNull() && m_screen->isVisible());
    QVERIFY(m_app->toolbarCalls.isEmpty());
    QVERIFY(find("cmdSave")->isEnabled());
    QCOMPARE(find<QLabel>("Label5")->text(), QString());
    QCOMPARE(lastBackupText(), QStringLiteral("No Backup made previously |   |  "));
    // A folder that was removed must not be made again by the backup attempt; in the other rows it
    // stays, and stays empty.
    const QStringList left = failure == QLatin1String("missing") ? QStringList() : QStringList{"chosen"};
    QCOMPARE(entries(m_target->path()), left);
    if (QFileInfo(chosen).isDir())
        QCOMPARE(entries(chosen), QStringList());
}

void TestBackup::backupThatCannotBeRememberedSaysSo()
{
    // The per-user settings cannot be written: a folder stands where their file goes.
    const QString store = userSettings().fileName();
    // A folder cannot be made where a file of the same name stands, so the settings file goes
    // first.
    QFile::remove(store);
    QVERIFY(QDir().mkpath(store));
    // Runs on leaving the test, also when a check fails and returns early. Without it the folder
    // would stay in the way and later tests could store no settings.
    const auto writable = qScopeGuard([&] { QDir(store).removeRecursively(); });
    MessageBoxAnswerer answerer;
    find<QRadioButton>("Option1")->click();
    typeName(QStringLiteral("monday"));
    chooseFolder(m_target->path());
    find<QAbstractButton>("cmdSave")->click();

    const QString copy = QDir::toNativeSeparators(m_target->filePath(QStringLiteral("monday.db")));
    // The backup itself worked, so the success message comes first and the warning second. The
    // file is kept, and the screen closes as after any good backup.
    QCOMPARE(describe(answerer.seen()),
             QStringList({line("All data BackUp Succcessfully on disk", "Backup", QMessageBox::Information),
                          line(QStringLiteral("The backup \"%1\" was made, but where and when could not be "
                                              "remembered in your settings.")
                                   .arg(copy),
                               "Backup", QMessageBox::Warning)})
                 .join(QLatin1Char('\n')));
    QCOMPARE(entries(m_target->path()), QStringList{"monday.db"});
    QCOMPARE(m_app->toolbarCalls, QStringList{"unlock"});
    QTRY_VERIFY(m_screen.isNull());
}

void TestBackup::pictureBackupIntoPictureBackupFolder()
{
    MessageBoxAnswerer answerer;
    const QString pictures = m_folder->folder().picturesDir();
    find<QRadioButton>("Option2")->click();
    // Option4 makes the folder list choose the source and starts it at the program's picture
    // folder; Option5 makes it choose the destination. The same list serves both, so the option
    // must be clicked before the folder is set.
    find<QRadioButton>("Option4")->click();
    QCOMPARE(find<QLineEdit>("Text3")->text(), QDir::toNativeSeparators(pictures));
    QCOMPARE(find<FolderList>("Dir1")->path(), pictures);
    find<QRadioButton>("Option5")->click();
    chooseFolder(m_target->path());
    // The copy goes into a folder of its own below the one chosen. At this point it is only a
    // name: the folder is made when the copying begins.
    const QString destination = m_target->filePath(QStringLiteral("Picture Backup"));
    QCOMPARE(find<QLineEdit>("Text2")->text(), QDir::toNativeSeparators(destination));
    QVERIFY(!QFileInfo::exists(destination));

    find<QAbstractButton>("Command1")->click();
    // The space at the end belongs to the message and must stay for the comparison to hold.
    QCOMPARE(describe(answerer.seen()), line("Copying all files successfully "));
    QVERIFY(!entries(pictures).isEmpty());
    // The names are compared before the contents, so each file looked at in the loop exists on
    // both sides.
    QCOMPARE(entries(destination), entries(pictures));
    for (const QString& name : entries(pictures))
        QCOMPARE(fileDigest(destination + QLatin1Char('/') + name),
                 fileDigest(pictures + QLatin1Char('/') + name));
    QVERIFY(m_screen->isVisible()); // the screen stays open
    QVERIFY(m_app->toolbarCalls.isEmpty());
}

void TestBackup::pictureBackupOfNothingAndFailures()
{
    MessageBoxAnswerer answerer;
    const QString empty = m_target->filePath(QStringLiteral("empty"));
    const QString out = m_target->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkdir(empty) && QDir().mkdir(out));
    find<QRadioButton>("Option2")->click();
    // Neither source nor destination is set yet, so the click only asks for them.
    find<QAbstractButton>("Command1")->click();
    QCOMPARE(describe(answerer.seen()), line("Select Path"));

    answerer.clear();
    find<QRadioButton>("Option4")->click();
    chooseFolder(empty);
    QCOMPARE(find<QLineEdit>("Text3")->text(), QDir::toNativeSeparators(empty));
    find<QRadioButton>("Option5")->click();
    chooseFolder(out);
    find<QAbstractButton>("Command1")->click();
    QCOMPARE(describe(answerer.seen()), line("Copying all files successfully "));
    QCOMPARE(entries(out), QStringList()); // nothing to copy: no folder made

    answerer.clear();
    // Only the source changes; the destination is still the one chosen above, so this copy has
    // pictures to put there.
    find<QLineEdit>("Text3")->setText(QDir::toNativeSeparators(m_folder->folder().picturesDir()));
    // A folder with a picture's name is in its place, so that file cannot be written. The message
    // must name the file that failed, followed by the reason.
    QVERIFY(QDir().mkpath(out + QStringLiteral("/Picture Backup/unknownf.jpg"))); // stands in the way
    find<QAbstractButton>("Command1")->click();
    QCOMPARE(answerer.seen().size(), 1);
    QVERIFY2(answerer.seen().constFirst().text.startsWith(
                 QStringLiteral("Error in Copying files()\nunknownf.jpg: ")),
             qPrintable(answerer.seen().constFirst().text));
    QCOMPARE(answerer.seen().constFirst().icon, QMessageBox::Critical);
}

// Cancel after the first file keeps it and copies no other; the copy says so.
void TestBackup::pictureBackupCancelled()
{
    MessageBoxAnswerer answerer;
    const QString pictures = m_folder->folder().picturesDir();
    const QStringList all = entries(pictures);
    // With a single picture there would be nothing left to cancel, and the test would prove
    // nothing.
    QVERIFY(all.size() >= 2);
    find<QRadioButton>("Option2")->click();
    find<QRadioButton>("Option4")->click();
    find<QRadioButton>("Option5")->click();
    chooseFolder(m_target->path());
    const QString destination = m_target->filePath(QStringLiteral("Picture Backup"));
    // Presses Cancel as soon as the first file is reported done.
    ProgressHook progress([](QProgressDialog&, int, int) { return false; });
    find<QAbstractButton>("Command1")->click();

    const QString total = QString::number(all.size());
    // With three pictures the only step would be "PictureCopyProgress 1/3", and the message below
    // would read "1 of 3 files".
    QCOMPARE(progress.steps, QStringList{"PictureCopyProgress 1/" + total});
    // The files are copied in order of name, so the one kept is the first of the sorted list.
    QCOMPARE(entries(destination), QStringList{all.first()});
    QCOMPARE(describe(answerer.seen()), line("The copy was cancelled: 1 of " + total +
                                                 " files were copied; the file being copied was not kept.",
                                             "Rollbook", QMessageBox::Information));
    QVERIFY(m_screen->isVisible());
}

// The button closes the backup screen and opens a modal box in its place. However the box is
// ended, the backup screen is asked for again, which is why the toolbar stays locked in between.
void TestBackup::newFolderBox()
{
    MessageBoxAnswerer answerer;
    chooseFolder(m_target->path());
    find<QPushButton>("cmdMKDir")->click();
    QTRY_VERIFY(m_screen.isNull());
    QVERIFY(m_app->toolbarCalls.isEmpty()); // the toolbar stays locked
    QWidget* box = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("frmMkDir"))
            box = window;
    QVERIFY(box && box->isVisible());
    QCOMPARE(box->windowTitle(), QStringLiteral("New Folder"));
    QCOMPARE(box->size(), QSize(255, 96));
    QVERIFY(box->isModal());
    auto* text1 = box->findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* text2 = box->findChild<QLineEdit*>(QStringLiteral("Text2"));
    // The box keeps the folder chosen on the screen in a hidden field, and the new folder is made
    // inside it.
    QCOMPARE(text1->text(), QDir::toNativeSeparators(m_target->path()));
    QVERIFY(!text1->isVisible());
    box->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(box));
    QCOMPARE(rb::test::faultyTabStops(box, text2), QStringList());

    // Turns null when the box is deleted, which tells a box that has closed from one that refused
    // a name and stayed open.
    QPointer<QWidget> watch = box;
    auto* create = box->findChild<QPushButton*>(QStringLiteral("Command1"));
    // Made beforehand so that the first name tried below is already taken.
    QVERIFY(QDir().mkdir(m_target->filePath(QStringLiteral("Term 1"))));
    for (const QString& name :
         {QStringLiteral("Term 1"), QStringLiteral("../outside"), QStringLiteral("..")}) {
        text2->setText(name);
        create->click();
    }
    // One message for each refused name: one that exists, one that leads out of the folder, and
    // the parent folder itself. The box stays open for another try.
    QCOMPARE(answerer.seen().size(), 3);
    QCOMPARE(describe(answerer.seen().mid(0, 1)),
             line("A file with the name you specified already exists.", "Error", QMessageBox::Information));
    QVERIFY(answerer.seen().at(1).text.contains(QStringLiteral("cannot contain")));
    QVERIFY(watch && watch->isVisible());
    QVERIFY(m_app->openedScreens.isEmpty());
    QCOMPARE(entries(m_target->path()), QStringList{"Term 1"});
    // The "../outside" name would have landed beside the target, where the listing above does not
    // look.
    QVERIFY(!QFileInfo::exists(QFileInfo(m_target->path()).dir().filePath(QStringLiteral("outside"))));

    text2->setText(QStringLiteral("Term 2"));
    // Return in the name box works like the button that creates the folder.
    QTest::keyClick(text2, Qt::Key_Return);
    QTRY_VERIFY(watch.isNull());
    QVERIFY(QFileInfo(m_target->filePath(QStringLiteral("Term 2"))).isDir());
    // The context only records the request and opens nothing, so the loop below calls openScreen()
    // itself.
    QVERIFY(m_app->openedScreens == QList<ToolbarCommand>{ToolbarCommand::Backup});

    // Cancel, Esc (with a name typed: it is Cancel) and the window's frame all
    // bring the screen back, and make no folder.
    for (int way = 0; way < 3; ++way) {
        openScreen();
        chooseFolder(m_target->path());
        find<QPushButton>("cmdMKDir")->click();
        QWidget* next = nullptr;
        // Only a visible box counts, so one that was closed earlier cannot be taken for the new
        // one.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("frmMkDir") && window->isVisible())
                next = window;
        QVERIFY(next);
        QPointer<QWidget> nextWatch = next;
        next->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(next));
        if (way == 0)
            next->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        else if (way == 1) {
            // The typed name must be dropped: "Term 3" may not appear in the listing at the end.
            auto* name = next->findChild<QLineEdit*>(QStringLiteral("Text2"));
            name->setText(QStringLiteral("Term 3"));
            QTest::keyClick(name, Qt::Key_Escape);
        } else
            next->close();
        QTRY_VERIFY(nextWatch.isNull());
        // One request is already recorded from making "Term 2", so the three ways should bring the
        // count to 2, 3 and 4.
        QCOMPARE(int(m_app->openedScreens.size()), 2 + way);
    }
    QCOMPARE(entries(m_target->path()), (QStringList{"Term 1", "Term 2"}));
}

void TestBackup::cancelAndEscape()
{
    m_app->screenArea()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_app->screenArea()));
    find<QRadioButton>("Option1")->click();
    QTest::keyClicks(find("Text1"), QStringLiteral("monday"));
    // Escape in a name box that holds text does not close the screen, while the Cancel button
    // below closes it with the name still typed.
    QTest::keyClick(find("Text1"), Qt::Key_Escape);
    QVERIFY(!m_screen.isNull() && m_screen->isVisible()); // a typed name is not thrown away
    QVERIFY(m_app->toolbarCalls.isEmpty());
    find<QAbstractButton>("cmdCancel")->click();
    QCOMPARE(m_app->toolbarCalls, QStringList{"unlock"});
    QTRY_VERIFY(m_screen.isNull());

    openScreen();
    find("Option1")->setFocus();
    QTest::keyClick(find("Option1"), Qt::Key_Escape);
    // The context outlives the first screen, so its list already holds one "unlock"; the second
    // comes from this Escape.
    QCOMPARE(m_app->toolbarCalls, (QStringList{"unlock", "unlock"}));
    QTRY_VERIFY(m_screen.isNull());
}

// Makes a backup, changes the database, restores, and then checks the question asked, the rows
// that came back and the safety copy of what was replaced.
void TestBackup::restoreRoundTrip()
{
    const ProgramFolder paths = m_folder->folder();
    const QString backup = m_target->filePath(QStringLiteral("friday.db"));
    // On a server the database is a zone: the other school's rows, seen past
    // its row-level security, must come through the restore as they were.
    const auto otherSchool = [this] {
        // Without a server there is no second school: the list is empty both times, and the
        // comparison at the end holds by itself.
        if (!TempProgramFolder::onServer())
            return QStringList();
        Connection all = Connection::openServer(m_folder->superuserConninfo());
        QStringList rows;
        // Each table gives its row count and a hash over all its rows as text, sorted so that
        // their stored order does not matter. A change in any column of any row gives another
        // hash.
        for (const char* table : {"tebio", "tebiotrans", "emptab", "custom", "history"})
            rows.append(
                all.scalar(QStringLiteral("SELECT count(*) || ' ' || md5(string_agg(t::text, ',' ORDER BY "
                                          "t::text)) FROM %1 t WHERE school = ?")
                               .arg(QLatin1String(table)),
                           {TempProgramFolder::OtherSchool})
                    .toString());
        return rows;
    };
    const QStringList otherBefore = otherSchool();
    // For a table without rows string_agg gives NULL, which makes the whole value NULL and the
    // text empty. No empty text therefore means that the other school has rows in each table, so
    // the comparison at the end has something to compare.
    QVERIFY(!otherBefore.contains(QString()));
    backupDatabase(paths, backup);
    {
        // One name is changed and one teacher added after the backup, so a restore has both an
        // edit and a new row to undo. The block also ends the connection's life before the restore
        // starts.
        Connection db = m_folder->openAsOwner();
        db.execute(QStringLiteral("UPDATE TeBio SET FName = 'Changed' WHERE TeaNo = 2"));
        addTeachers(m_folder->open(), {3});
    }
    FileDialogHook chooser;
    chooser.setNextChoice(backup);
    // Given no answers, it lets the question through and the restore goes on;
    // restoreRefusesDamagedFileOrCancel() passes No instead.
    MessageBoxAnswerer answerer;
    find<QPushButton>("cmdRestore")->click();

    QCOMPARE(m_app->databaseReplacements, 1);
    QTRY_VERIFY(m_screen.isNull());
    QCOMPARE(answerer.seen().size(), 2);
    const SeenMessage& question = answerer.seen().at(0);
    QCOMPARE(question.title, QStringLiteral("Restore"));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.defaultButton, QMessageBox::No); // Enter alone replaces nothing
    // The backup was made with teachers 1 and 2, and teacher 3 came after it: 2 in the backup, 3
    // now.
    for (const char* count :
         {"Teachers: 2 in the backup, 3 now", "Transferred teachers: 0 in the backup, 0 now",
          "Operators: 0 in the backup, 0 now"})
        QVERIFY2(question.text.contains(QLatin1String(count)), qPrintable(question.text));
    QVERIFY(question.text.contains(QDir::toNativeSeparators(backup)));
    // The history is mentioned only when it is broken, and this backup's is whole.
    QVERIFY(!question.text.contains(QStringLiteral("history")));

    QCOMPARE(teacherNames(m_folder->open()), (QStringList{"Teacher 1", "Teacher 2"}));
    // Before replacing anything, the restore saves the present database beside it. That copy must
    // hold the state after the changes, with "Changed" and teacher 3, so that the restore itself
    // can be undone.
    const QStringList safety =
        QDir(paths.databaseDir()).entryList({QStringLiteral("Duradev-before-restore-*.db")}, QDir::Files);
    QCOMPARE(safety.size(), 1);
    QVERIFY(answerer.seen().at(1).text.contains(safety.first()));
    QCOMPARE(answerer.seen().at(1).icon, QMessageBox::Information);
    QCOMPARE(teacherNames(Connection::open(paths.databaseDir() + QLatin1Char('/') + safety.first(),
                                           TempProgramFolder::DatabaseKey)),
             (QStringList{"Teacher 1", "Changed", "Teacher 3"}));
    QCOMPARE(otherSchool(), otherBefore);
}

void TestBackup::restoreBackupOfAnotherKey()
{
    const QString olderKey = QStringLiteral("AN-OLDER-KEY");
    const QString backup = m_target->filePath(QStringLiteral("old.db"));
    {
        // Builds a complete database under another key, with teacher 7 as its only teacher. The
        // name is in no other data here, so finding it at the end proves where the rows came from.
        Connection db = Connection::create(backup, olderKey);
        schema::create(db);
        db.execute(QStringLiteral("INSERT INTO Custom (Key, schName) VALUES (1, 'Old School')"));
        addTeachers(Connection::open(backup, olderKey), {7});
    }
    const QByteArray before = fileDigest(m_folder->folder().databaseFile());
    FileDialogHook chooser;
    KeyPromptHook prompt;
    MessageBoxAnswerer answerer;

    chooser.setNextChoice(backup);
    // A wrong key ends the attempt with one message; the key is not asked for a second time.
    prompt.setNextAnswer(QStringLiteral("NOT-IT"));
    find<QPushButton>("cmdRestore")->click();
    QCOMPARE(prompt.asked().size(), 1);
    QVERIFY(prompt.asked().first().contains(QStringLiteral("another database key")));
    QCOMPARE(answerer.seen().size(), 1);
    QVERIFY(answerer.seen().first().text.contains(QStringLiteral("does not open it either")));
    QCOMPARE(m_app->databaseReplacements, 0);
    QCOMPARE(fileDigest(m_folder->folder().databaseFile()), before);

    // An answer without a value stands for Cancel, an empty text for OK with nothing typed. The
    // count of messages stays at the one from the wrong key.
    for (const std::optional<QString>& answer :
         {std::optional<QString>(), std::optional<QString>(QString())}) {
        chooser.setNextChoice(backup);
        prompt.setNextAnswer(answer); // Cancel, or OK with the box empty: back quietly
        find<QPushButton>("cmdRestore")->click();
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(m_app->databaseReplacements, 0);
    }
    // One question for each click so far: the wrong key, Cancel and the empty box.
    QCOMPARE(prompt.asked().size(), 3);
    QCOMPARE(fileDigest(m_folder->folder().databaseFile()), before);

    chooser.setNextChoice(backup);
    prompt.setNextAnswer(olderKey);
    find<QPushButton>("cmdRestore")->click();
    QCOMPARE(m_app->databaseReplacements, 1);
    QCOMPARE(teacherNames(m_folder->open()), QStringList{"Teacher 7"}); // opened with the program's key
}

void TestBackup::restoreRefusesDamagedFileOrCancel()
{
    const ProgramFolder paths = m_folder->folder();
    const QString backup = m_target->filePath(QStringLiteral("friday.db"));
    backupDatabase(paths, backup);
    // The database now differs from the backup, so a restore that went ahead by mistake would
    // change the digest taken next.
    addTeachers(m_folder->open(), {3});
    const QByteArray before = fileDigest(paths.databaseFile());
    // Lists the folder as well, so a safety copy left behind by a refused restore would be
    // noticed.
    const QStringList filesBefore = entries(paths.databaseDir());
    FileDialogHook chooser;
    MessageBoxAnswerer answerer({QMessageBox::No});

    // Its history edited after it was made: the question says so, and No stays the default.
    Connection::open(backup, TempProgramFolder::DatabaseKey)
        .executeScript(
            QStringLiteral("DROP TRIGGER HistoryNoUpdate; UPDATE History SET Who = 'x' WHERE Position = 1;"));
    chooser.setNextChoice(backup); // the question is answered No
    find<QPushButton>("cmdRestore")->click();
    chooser.setNextChoice({}); // the chooser is cancelled
    find<QPushButton>("cmdRestore")->click();
    // Two clicks gave one box: cancelling the chooser goes back without a message.
    QCOMPARE(answerer.seen().size(), 1);
    QVERIFY2(answerer.seen().at(0).text.contains(QStringLiteral(
                 "The history of changes in this backup is broken at entry 1: Entry 1 was changed")),
             qPrintable(answerer.seen().at(0).text));
    QCOMPARE(answerer.seen().at(0).defaultButton, QMessageBox::No);

    const QString text = m_target->filePath(QStringLiteral("notes.db"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Has the right ending but is no database, so it must be refused on its content, before any
    // question is asked.
    file.write(QByteArray(4096, 'x'));
    file.close();
    chooser.setNextChoice(text);
    find<QPushButton>("cmdRestore")->click();
    QCOMPARE(answerer.seen().size(), 2);
    QVERIFY(answerer.seen().at(1).text.startsWith(
        QStringLiteral("This backup cannot be restored; nothing was changed.")));
    QVERIFY(answerer.seen().at(1).text.contains(QStringLiteral("is not a Rollbook database")));
    QCOMPARE(answerer.seen().at(1).icon, QMessageBox::Critical);

    QCOMPARE(m_app->databaseReplacements, 0);
    QCOMPARE(fileDigest(paths.databaseFile()), before);
    QCOMPARE(entries(paths.databaseDir()), filesBefore);
    QVERIFY(m_screen->isVisible());
}

void TestBackup::restoreCountsRowsAndStopsOnCancel_data()
{
    QTest::addColumn<QString>("cancelIn"); // the progress dialog whose Cancel is pressed half-way
    QTest::newRow("to the end") << "";
    QTest::newRow("cancelled reading the backup") << "RestoreReadProgress";
    QTest::newRow("cancelled restoring") << "RestoreProgress";
}

// Each stage counts its rows one by one up to all of them; Cancel half-way
// through either leaves the rows, the history and the database folder as
// they were, and says that nothing was restored.
void TestBackup::restoreCountsRowsAndStopsOnCancel()
{
    QFETCH(QString, cancelIn);
    // On a server the reading stage does not exist, so there is no dialog in which to cancel.
    if (TempProgramFolder::onServer() && cancelIn == QLatin1String("RestoreReadProgress"))
        QSKIP("A server's rows are copied in the restore itself.");
    const ProgramFolder paths = m_folder->folder();
    const QString backup = m_target->filePath(QStringLiteral("friday.db"));
    backupDatabase(paths, backup);
    // Brings the database to five teachers and one changed name against two in the backup, so rows
    // restored by mistake would show.
    addTeachers(m_folder->open(), {3, 4, 5});
    m_folder->openAsOwner().execute(QStringLiteral("UPDATE TeBio SET FName = 'Changed' WHERE TeaNo = 2"));
    const QStringList namesBefore = teacherNames(m_folder->open());
    const QStringList historyBefore = historyRows(m_folder->open());
    const QByteArray fileBefore = fileDigest(paths.databaseFile());
    const QStringList filesBefore = entries(paths.databaseDir());

    QStringList shown; // the progress dialogs in turn
    QMap<QString, QList<QPair<int, int>>> told;
    // Records each step by dialog and cancels in the named one once half of the rows are done.
    // With 5 rows, steps 1 and 2 go on (4 < 5) and step 3 cancels (6 is not below 5). An empty
    // cancelIn matches no dialog, and everything runs to the end.
    ProgressHook progress([&](QProgressDialog& dialog, int done, int total) {
        if (!shown.contains(dialog.objectName()))
            shown.append(dialog.objectName());
        told[dialog.objectName()].append({done, total});
        return dialog.objectName() != cancelIn || 2 * done < total;
    });
    FileDialogHook chooser;
    chooser.setNextChoice(backup);
    MessageBoxAnswerer answerer;
    find<QPushButton>("cmdRestore")->click();

    // The server's rows are copied only in the restore, after its safety copy (nothing done yet).
    const QStringList stages = TempProgramFolder::onServer()
                                   ? QStringList{"RestoreProgress"}
                                   : QStringList{"RestoreReadProgress", "RestoreProgress"};
    // The stage that is cancelled still appears, hence the + 1. Without a server, cancelling in
    // the reading gives 1 stage, and in the restoring 2.
    const qsizetype reached = cancelIn.isEmpty() ? stages.size() : stages.indexOf(cancelIn) + 1;
    QCOMPARE(shown, stages.mid(0, reached));
    for (const QString& stage : shown) {
        QList<QPair<int, int>> steps = told[stage];
        steps.removeIf([](const QPair<int, int>& step) { return step.first == 0; });
        // With more than two steps, half-way lies between the first row and the last.
        QVERIFY2(steps.size() > 2, qPrintable(stage));
        const int total = steps.first().second;
        // Rounds up to match the hook: 5 rows stop at 3 and 6 rows also at 3, the first step where
        // twice the number done reaches the total.
        const int last = stage == cancelIn ? (total + 1) / 2 : total;
        QCOMPARE(steps.size(), last);
        // The steps must run 1, 2, 3 with the same total throughout, so a row skipped or counted
        // twice fails here.
        for (int i = 0; i < steps.size(); ++i)
            QCOMPARE(steps[i], qMakePair(i + 1, total));
    }

    if (cancelIn.isEmpty()) {
        QCOMPARE(teacherNames(m_folder->open()), (QStringList{"Teacher 1", "Teacher 2"}));
        // A history row reads "position kind hash", so section 1 is its kind. The restore adds an
        // entry of its own at the end.
        QCOMPARE(historyRows(m_folder->open()).constLast().section(QLatin1Char(' '), 1, 1),
                 QStringLiteral("restore"));
        return;
    }
    // The program is asked to replace the database only once the backup has been read, so a cancel
    // during the reading leaves the count at 0.
    QCOMPARE(m_app->databaseReplacements, cancelIn == QLatin1String("RestoreProgress") ? 1 : 0);
    // The question comes before it, so the message about the cancel is the last one.
    const SeenMessage& said = answerer.seen().constLast();
    QVERIFY2(said.text.startsWith(QStringLiteral("The restore was cancelled: nothing was restored")),
             qPrintable(said.text));
    QCOMPARE(said.icon, QMessageBox::Information);
    QCOMPARE(teacherNames(m_folder->open()), namesBefore);
    QCOMPARE(historyRows(m_folder->open()), historyBefore);
    QCOMPARE(fileDigest(paths.databaseFile()), fileBefore);
    QCOMPARE(entries(paths.databaseDir()), filesBefore);
}

// The class is declared in a .cpp file, so the code moc makes for it has to be included here,
// after the class.
ROLLBOOK_TEST_MAIN(TestBackup)
#include "tst_backup.moc"
