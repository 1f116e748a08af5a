/*
 * Drives the running application the way a user would: it finds widgets by object name, clicks and
 * types, then compares what the window shows with what is stored in the database. The usual course
 * is to build a Program, start() it, fill in the login and press toolbar buttons, while a
 * MessageBoxAnswerer in scope answers the boxes and records them for describe() and line(). The
 * cases share one QApplication, its focus and the Clock, and Qt Test runs them in the order of
 * declaration. That order matters, because the end of the program in quit() affects nested dialogs
 * run after it.
 */
#include "access/LoginScreen.h"
#include "app/AboutScreen.h"
#include "app/MainWindow.h"
#include "app/SplashScreen.h"
#include "app/Startup.h"
#include "data/Clock.h"
#include "data/DatabaseBackup.h"
#include "data/Passwords.h"
#include "data/RecordSet.h"
#include "registers/History.h"
#include "reportengine/LayoutCatalogue.h"
#include "support/MessageBoxAnswerer.h"
#include "support/StartedProgram.h"
#include "support/TabChain.h"
#include "support/TempProgramFolder.h"
#include "support/TestMain.h"
#include "support/Timers.h"
#include "ui/EntryBoxes.h"
#include "ui/FileDialogs.h"
#include "ui/FitToScreen.h"
#include "ui/FocusRingStyle.h"
#include "ui/RecordNavigator.h"
#include "ui/ReportPreview.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sys/stat.h>

using namespace rb;
using rb::test::MessageBoxAnswerer;
using rb::test::SeenMessage;
using rb::test::TempProgramFolder;

namespace {

// The order here is the order in which enabledButtons() reports, so a comparison with AllButtons
// means that these ten are enabled. A button missing from this list goes unnoticed by the lock
// tests.
const QStringList AllButtons{"Command1", "Command4", "Command5", "Command12", "Command10",
                             "Command9", "Command6", "Command8", "Command11", "Command7"};

// A started program whose folder has one operator.
struct Program : test::StartedProgram
{
    // The base class prepares the folder with the school name and the welcome setting; the program
    // itself runs only after start(). The default school name is an ordinary one, because a login
    // with "School Name Here" is refused.
    explicit Program(const QString& school = QStringLiteral("Hill Side College"), bool welcome = false)
        : StartedProgram(school, welcome)
    {
        // The operator is stored before start(), with the password as HashPassword() gives it, not
        // as plain text. Tests log in with "Clerk7" and "pw 7", and expect Fname and Lname joined
        // by one blank as the current user's name.
        folder.openAsOwner().execute(
            QStringLiteral("INSERT INTO Emptab (Empid, Fname, Lname, Psword) VALUES (?, ?, ?, ?)"),
            {QStringLiteral("Clerk7"), QStringLiteral("Nimal"), QStringLiteral("Perera"),
             HashPassword(QStringLiteral("pw 7"))});
    }

    // Walks AllButtons, so the result keeps that order and can be compared with a plain list:
    // after lockToolbar("Command12") it is {"Command12"}, and a fully locked toolbar gives an
    // empty list. It reads through main, so start() has to come first.
    QStringList enabledButtons() const
    {
        QStringList enabled;
        for (const QString& name : AllButtons)
            if (main->toolbarButton(name)->isEnabled())
                enabled.append(name);
        return enabled;
    }

    // Only fills the boxes; the login itself starts when cmdOK is clicked. The role goes in with
    // setEditText(), which accepts text that is not in the combo's list, as the row with the role
    // "Admin" needs.
    void fillLogin(const QString& role, const QString& user, const QString& password) const
    {
        find<QComboBox>(QStringLiteral("cmb_as"))->setEditText(role);
        find<QLineEdit>(QStringLiteral("txt_uname"))->setText(user);
        find<QLineEdit>(QStringLiteral("txt_pass"))->setText(password);
    }

    // Names are not unique across the program: click("Command1") presses More on the login screen,
    // while main->toolbarButton("Command1") is the toolbar's Duradevs. A click on a disabled
    // button does nothing in Qt, so a locked button shows up as a missing effect and not as an
    // error here.
    void click(const QString& name) const { find<QAbstractButton>(name)->click(); }
};

// How many of this program's open files are `path`, and how many are a file
// that was at `path` but has been replaced or removed since.
std::pair<int, int> openFilesAt(const QString& path)
{
    // The links under /proc hold resolved paths, so the path is resolved as well before comparing.
    // The file has to exist at the time of the call, since canonicalFilePath() gives an empty
    // string for a missing one.
    const QString target = QFileInfo(path).canonicalFilePath();
    int current = 0;
    int replaced = 0;
    // On Linux this folder has one symbolic link for each open descriptor of the process. The
    // System filter keeps links to things other than ordinary files in the listing; those just
    // fail to match below.
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        // For an open file whose name was removed or taken over by a rename, Linux adds "
        // (deleted)" to the link's target. A connection kept open while the database file was
        // replaced would therefore count as {0, 1} instead of {1, 0}.
        const QString link = QFile::symLinkTarget(fds.filePath(fd));
        if (link == target)
            ++current;
        else if (link == target + QStringLiteral(" (deleted)"))
            ++replaced;
    }
    return {current, replaced};
}

// Turns the boxes seen into one line each, "text | title | icon number", so that a failed
// comparison prints them readably. No boxes give an empty string, which equals the join of an
// empty list of expected messages. For example, a box "Print?" without an icon becomes "Print? |
// Rollbook | 0".
QString describe(const QList<SeenMessage>& seen)
{
    QStringList lines;
    for (const SeenMessage& m : seen)
        lines.append(QStringLiteral("%1 | %2 | %3").arg(m.text, m.title).arg(int(m.icon)));
    return lines.join(QLatin1Char('\n'));
}

// Builds an expected box in the format describe() uses. The two format strings have to stay the
// same, or the message comparisons fail although the boxes are right.
QString line(const QString& text, const QString& title, QMessageBox::Icon icon)
{
    return QStringLiteral("%1 | %2 | %3").arg(text, title).arg(int(icon));
}

} // namespace

// Each slot ending in _data fills the table for the slot of the same name, which then runs once
// per row. The position of a slot in the list is part of the test: a case that waits in a nested
// dialog loop belongs above quit(). The class is declared in a source file, so its moc output is
// included at the end.
class TestApp : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row. clockText() sets the Clock
    // to fixed moments; replacing them with an empty value keeps them from carrying over into the
    // next case.
    void init() { Clock::set({}); }
    // These show real boxes, so they run before quit(): once the program has
    // asked the application to exit, every later modal loop returns at once.
    void messageShowsRealBox_data();
    void messageShowsRealBox();
    void hookAnswersWithoutWindow();
    void startupShowsLoginCentredWithToolbarLocked();
    void startupFailsBeforeAnyWindow_data();
    void startupFailsBeforeAnyWindow();
    void loginPaths_data();
    void loginPaths();
    void onlyAdministratorWhenKeyIsZero();
    void placeholderSchoolBlocksLoginAndExpands();
    void applySchoolIdentity();
    void afterApplyTypingGoesToTheLogin();
    void toolbarLock();
    void logOff();
    // Before quit(): once the program has ended, no nested dialog runs.
    void previewsCloseWithTheDatabase_data();
    void previewsCloseWithTheDatabase();
    void logoThatIsAPipeDoesNotBlock();
    void operatorAccountLogsIn();
    void newAdministratorPasswordAtNextLogin();
    void quit();
    void clockText();
    void aboutFadesInAndOut();
    void aboutOpensOnce();
    void splashShowsVersion();
    void loginWorksByKeyboard();
    void focusFollowsScreens();
    void dateBoxTakesOneTab();
    void combosHaveCaptions_data();
    void combosHaveCaptions();
    void weekendNumbersReadable();
    void focusRingOnButtons();
    void windowsFitTheScreen();
    void focusScrolledIntoView();
    void enterPressesTheFocusedButton();
    void enterPressesScreenButtons_data();
    void enterPressesScreenButtons();
    void welcomeCardOnlyWhenWelcomeIsOn();
    void printOpensReportSelection();
    void birthDayOpensBirthdays();
    void navigatorOverOneRowOrNone_data();
    void navigatorOverOneRowOrNone();
    void backupOpensAtItsPlace();
    void withoutItsHistoryOnlyTheAdministratorComesIn();
    void replacingTheDatabaseClosesEverythingFirst();
};

// Checks the state between start and login: the window is there, the login screen is placed in it,
// and the toolbar is locked. The school name already stands in the login's own text box, while the
// banner stays empty until a login attempt fills it.
void TestApp::startupShowsLoginCentredWithToolbarLocked()
{
    Program program;
    // What a restore killed half-way left behind goes at the next start.
    const QString stale = program.folder.folder().databaseFile() + QStringLiteral(".part-5eed");
    // Both the partial copy and the journal beside it are created before start(), since the start
    // is what has to remove them. Each QFile closes at the end of its turn, so the program finds
    // two ordinary closed files.
    for (const QString& file : {stale, stale + QStringLiteral("-journal")}) {
        QFile left(file);
        QVERIFY(left.open(QIODevice::WriteOnly));
    }
    MainWindow& main = program.start();
    QVERIFY(!QFileInfo::exists(stale));
    QVERIFY(!QFileInfo::exists(stale + QStringLiteral("-journal")));
    QVERIFY(main.isVisible());
    QCOMPARE(main.windowTitle(), QStringLiteral("Rollbook"));
    QCOMPARE(main.startupSettings().splashTime, 0);
    QVERIFY(!main.startupSettings().welcome);
    LoginScreen& login = program.login();
    QVERIFY(login.isVisible());
    // The positions come from twips at 15 to the pixel, with the fraction dropped: 500 / 15 =
    // 33.3, so 33. The other screens follow the same sum: 30 twips give 2, 150 give 10, 350 give
    // 23 and 450 give 30.
    QCOMPARE(login.y(), 33); // 500 twips
    QCOMPARE(login.x(), (main.screenArea()->width() - login.width()) / 2);
    QVERIFY(!login.isExpanded());
    QVERIFY(program.enabledButtons().isEmpty());
    QCOMPARE(main.loginStatus(), QString());
    QCOMPARE(program.find<QCalendarWidget>(QStringLiteral("MonthView1"))->selectedDate(),
             QDate::currentDate());
    // Timer1 belongs to the logged-in state: loginPaths() expects it to run exactly when the login
    // succeeds, and logOff() expects it stopped again.
    QVERIFY(!program.find<QTimer>(QStringLiteral("Timer1"))->isActive());
    QCOMPARE(program.find<QLineEdit>(QStringLiteral("txtSchoolName"))->text(),
             QStringLiteral("Hill Side College"));
}

void TestApp::startupFailsBeforeAnyWindow_data()
{
    // The two rows differ in what the start meets: a settings table that answers with no row, and
    // a query that fails because the table is gone. Both have to end in the same DbError.
    QTest::addColumn<QString>("damage");
    QTest::newRow("no settings row") << "DELETE FROM Custom";
    QTest::newRow("no settings table") << "DROP TABLE Custom";
}

// A start without settings has to throw before anything is on the screen, so the user never meets
// a half-built window. The damage is done through a separate owner connection before start() reads
// the settings.
void TestApp::startupFailsBeforeAnyWindow()
{
    QFETCH(QString, damage);
    Program program;
    program.folder.openAsOwner().execute(damage);
    // QFAIL returns from the test when start() comes back normally. Only DbError is caught, so
    // another type of exception is not mistaken for the expected failure.
    try {
        program.start();
        QFAIL("start-up went on");
    } catch (const DbError& error) {
        QVERIFY(!error.description().isEmpty());
    }
    // This looks at the top-level windows of the whole application, not just those of this
    // Program. A window left visible by an earlier case would fail here, so cases have to close
    // what they open.
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

// An empty status stands for a refused login, and loginPaths() derives the rest of the expected
// state from it. schoolInBanner needs its own column because the banner does not follow success:
// an operator without a password is refused with the school name showing, an administrator without
// one is refused with the banner empty.
void TestApp::loginPaths_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("currentUser");
    QTest::addColumn<bool>("schoolInBanner");

    const auto info = QMessageBox::Information;
    QTest::newRow("administrator") << "Administrator"
                                   << "" << TempProgramFolder::AdminPassword << QStringList{}
                                   << "Administrator Log On"
                                   << "Administrator" << true;
    QTest::newRow("administrator, empty password")
        << "Administrator"
        << ""
        << "" << QStringList{line("Please enter password.", "Password missing", info)} << ""
        << "" << false;
    // The administrator's password is compared exactly as typed, so one blank at the end is enough
    // for a refusal. The operator row below shows the opposite rule.
    QTest::newRow("administrator, password with extra blank")
        << "Administrator"
        << "" << TempProgramFolder::AdminPassword + " "
        << QStringList{line("Invalid password.", "Acess Denied", info)} << ""
        << "" << false;
    // For an operator, blanks around the id and the password do not count, nor does the case of
    // the id: "  cLERK7 " with " pw 7 " matches "Clerk7" with "pw 7". The name shown afterwards
    // comes from the stored record, not from what was typed.
    QTest::newRow("operator, other case and blanks") << "User"
                                                     << "  cLERK7 "
                                                     << " pw 7 " << QStringList{} << "User Log On"
                                                     << "Nimal Perera" << true;
    // An unknown id and a wrong password give the same words, so the box does not tell which of
    // the two was wrong. Changing one message means changing the other.
    QTest::newRow("operator, unknown id")
        << "User"
        << "nobody"
        << "pw 7" << QStringList{line("Invalid password or Id.", "Acess Denied", info)} << ""
        << "" << false;
    QTest::newRow("operator, wrong password")
        << "User"
        << "Clerk7"
        << "pw 8" << QStringList{line("Invalid password or Id.", "Acess Denied", info)} << ""
        << "" << false;
    QTest::newRow("operator, empty user name")
        << "User"
        << ""
        << "pw 7" << QStringList{line("Please enter User name.", "Username missing", info)} << ""
        << "" << true;
    QTest::newRow("operator, empty password")
        << "User"
        << "Clerk7"
        << "" << QStringList{line("Please enter password.", "Password missing", info)} << ""
        << "" << true;
    // The role box can be typed into, so a role other than the two known ones has to be refused.
    // The message texts are compared letter by letter, including their spelling, and must match
    // the program's own strings.
    QTest::newRow("role typed as Admin")
        << "Admin"
        << ""
        << "x" << QStringList{line("Invalid enter Catagory.", "Invalid catagory", QMessageBox::Critical)}
        << ""
        << "" << true;
}

// Runs one login and then checks everything that has to change together: the boxes shown, the
// status, the banner, the user name, the login screen, Timer1 and the toolbar. A refused login
// must leave the login screen open and the toolbar locked.
void TestApp::loginPaths()
{
    QFETCH(QString, role);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QStringList, messages);
    QFETCH(QString, status);
    QFETCH(QString, currentUser);
    QFETCH(bool, schoolInBanner);

    Program program;
    MainWindow& main = program.start();
    program.fillLogin(role, user, password);
    // The answerer has to exist before the click, because a message is shown and answered while
    // click() is still running. Without it a real modal box would wait for a user.
    MessageBoxAnswerer answerer;
    program.click(QStringLiteral("cmdOK"));

    QCOMPARE(describe(answerer.seen()), messages.join(QLatin1Char('\n')));
    QCOMPARE(main.loginStatus(), status);
    QCOMPARE(main.schoolName(), schoolInBanner ? QStringLiteral("Hill Side College") : QString());
    const bool loggedIn = !status.isEmpty();
    QCOMPARE(main.currentUserName(), currentUser);
    QCOMPARE(program.login().isVisible(), !loggedIn);
    QCOMPARE(program.find<QTimer>(QStringLiteral("Timer1"))->isActive(), loggedIn);
    QCOMPARE(program.enabledButtons(), loggedIn ? AllButtons : QStringList{});
    // The password box is emptied after a wrong id or password, but the check leaves out the other
    // refusals. messages.first() is valid here because each row with an empty status expects one
    // message.
    if (!loggedIn && messages.first().contains(QLatin1String("Invalid password")))
        QCOMPARE(program.find<QLineEdit>(QStringLiteral("txt_pass"))->text(), QString());
}

// With Key = 0 in the settings, the role is preset to Administrator and both the role and the user
// name are disabled, so only the password is asked for.
void TestApp::onlyAdministratorWhenKeyIsZero()
{
    Program program;
    program.folder.openAsOwner().execute(QStringLiteral("UPDATE Custom SET Key = 0"));
    program.start();
    auto* role = program.find<QComboBox>(QStringLiteral("cmb_as"));
    QCOMPARE(role->currentText(), QStringLiteral("Administrator"));
    QVERIFY(!role->isEnabled());
    QVERIFY(!program.find<QLineEdit>(QStringLiteral("txt_uname"))->isEnabled());
    // Only the password is set, since fillLogin() would also write the role, and then the preset
    // value would not be what logs in.
    program.find<QLineEdit>(QStringLiteral("txt_pass"))->setText(TempProgramFolder::AdminPassword);
    program.click(QStringLiteral("cmdOK"));
    QCOMPARE(program.main->loginStatus(), AdministratorLogOn);
}

// The password is the right one, so the placeholder school name alone stops the login. The login
// screen opens its larger part, where the name can be corrected, and the banner must not show the
// placeholder.
void TestApp::placeholderSchoolBlocksLoginAndExpands()
{
    Program program(QStringLiteral("School Name Here"));
    program.start();
    program.fillLogin(QStringLiteral("Administrator"), {}, TempProgramFolder::AdminPassword);
    MessageBoxAnswerer answerer;
    program.click(QStringLiteral("cmdOK"));
    QCOMPARE(describe(answerer.seen()), line("Please Change, Correct School Name and Address",
                                             "Invalid School Name", QMessageBox::Information));
    QVERIFY(program.login().isExpanded());
    QCOMPARE(program.main->loginStatus(), QString());
    QCOMPARE(program.main->schoolName(), QString());
}

// Follows one correction of the school's data from start to end: open the larger part, unlock the
// fields, try a blank name, clear the logo, apply a proper name and log in. Each step depends on
// the one before, so the order of the clicks matters.
void TestApp::applySchoolIdentity()
{
    Program program(QStringLiteral("School Name Here"));
    // The stored logo lies in a folder that does not exist, which makes the first click on More
    // report a path error. This is the first of the three boxes expected below.
    program.folder.openAsOwner().execute(QStringLiteral("UPDATE Custom SET Picture = '/old/logo.jpg'"));
    program.start();
    MessageBoxAnswerer answerer;
    program.click(QStringLiteral("Command1")); // More: the stored logo's folder is missing
    program.click(QStringLiteral("cmd_Change"));
    auto* name = program.find<QLineEdit>(QStringLiteral("txtSchoolName"));
    // Change opens the name for editing and at the same time blocks OK, so nobody can log in with
    // a half-edited name. Apply reverses both further down.
    QVERIFY(!name->isReadOnly());
    QVERIFY(!program.find<QToolButton>(QStringLiteral("cmdOK"))->isEnabled());

    name->setText(QStringLiteral("   "));
    program.click(QStringLiteral("cmd_apply"));
    program.click(QStringLiteral("Command6")); // Clear School Logo
    name->setText(QStringLiteral("  Royal Vidyalaya "));
    program.click(QStringLiteral("cmd_apply"));
    // The boxes are compared in the order they came: the missing logo folder from More, the
    // refusal of a name made only of blanks, then the success of the second Apply. A missing or an
    // extra box fails this single comparison.
    QCOMPARE(describe(answerer.seen()),
             QStringList({line("Select Picture path", "Path Error", QMessageBox::Information),
                          line("Enter Correct School Name", "Rollbook", QMessageBox::NoIcon),
                          line("Record Added Successfusly!", "Add Record", QMessageBox::Information)})
                 .join(QLatin1Char('\n')));

    // Reads the row back over a connection of its own, so the check covers what was stored and not
    // what the screen still holds. "  Royal Vidyalaya " is stored without its outer blanks, and
    // the cleared logo as an empty text.
    Connection db = program.folder.open();
    RecordSet row;
    row.open(db, QStringLiteral("SELECT schName, Picture FROM Custom"));
    QCOMPARE(row.text(QStringLiteral("schName")), QStringLiteral("Royal Vidyalaya"));
    QCOMPARE(row.text(QStringLiteral("Picture")), QString());
    QVERIFY(program.find<QToolButton>(QStringLiteral("cmdOK"))->isEnabled());
    QVERIFY(!program.find<QToolButton>(QStringLiteral("cmd_apply"))->isEnabled());
    QVERIFY(!program.login().isExpanded());

    // The login that was impossible with the placeholder now works without a restart, and the
    // banner takes over the new name and the empty logo path.
    program.fillLogin(QStringLiteral("Administrator"), {}, TempProgramFolder::AdminPassword);
    program.click(QStringLiteral("cmdOK"));
    QCOMPARE(program.main->schoolName(), QStringLiteral("Royal Vidyalaya"));
    QCOMPARE(program.main->logoPath(), QString());
}

// A clerk who types the password after Apply types it into the login, and
// the banner shows the name stored, never text typed and not applied.
void TestApp::afterApplyTypingGoesToTheLogin()
{
    Program program(QStringLiteral("School Name Here"));
    MainWindow& main = program.start();
    main.activateWindow();
    // Qt reports a focus widget only while one of the program's windows is active. Without this
    // wait the focus checks below could find none.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    MessageBoxAnswerer answerer;
    program.click(QStringLiteral("Command1")); // More
    program.click(QStringLiteral("cmd_Change"));
    auto* name = program.find<QLineEdit>(QStringLiteral("txtSchoolName"));
    QCOMPARE(QApplication::focusWidget(), name);
    QTest::keyClicks(name, QStringLiteral("Royal Vidyalaya"));
    program.click(QStringLiteral("cmd_apply"));
    QVERIFY(!program.login().isExpanded());
    // Apply folds the login screen back, so the focus has to leave the name box and go to the
    // first field of the login.
    QCOMPARE(QApplication::focusWidget(), program.find<QComboBox>(QStringLiteral("cmb_as")));

    // The keys go to whatever has the focus, as a user's would. That "pw" ends up in the role box
    // and the name box is unchanged proves where typing lands after Apply.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("pw"));
    QCOMPARE(name->text(), QStringLiteral("Royal Vidyalaya"));
    QCOMPARE(program.find<QComboBox>(QStringLiteral("cmb_as"))->currentText(), QStringLiteral("pw"));

    // The box stays open after Apply: what is typed there now is not stored.
    program.click(QStringLiteral("Command1"));
    // The name can still be typed into at this point, so the box and the stored name now differ.
    // The login at the end has to show the stored one.
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral(", not applied"));
    program.click(QStringLiteral("Command7")); // Less
    QCOMPARE(QApplication::focusWidget(), program.find<QComboBox>(QStringLiteral("cmb_as")));
    program.fillLogin(QStringLiteral("Administrator"), {}, TempProgramFolder::AdminPassword);
    program.click(QStringLiteral("cmdOK"));
    // The only box in the whole case is the one from Apply. Neither the typing afterwards nor Less
    // asked or stored anything.
    QCOMPARE(answerer.texts(), QStringList{QStringLiteral("Record Added Successfusly!")});
    QCOMPARE(main.loginStatus(), AdministratorLogOn);
    QCOMPARE(main.schoolName(), QStringLiteral("Royal Vidyalaya"));
}

// Checks the toolbar's lock on its own first, then through the screens: opening one locks the
// toolbar, closing it unlocks it again. unlockToolbar() is used in place of a login, since only
// the buttons matter here.
void TestApp::toolbarLock()
{
    Program program;
    MainWindow& main = program.start();
    // With a name, lockToolbar() leaves that one button enabled; without an argument it disables
    // them all.
    main.lockToolbar(QStringLiteral("Command12"));
    QCOMPARE(program.enabledButtons(), QStringList{"Command12"});
    main.lockToolbar();
    QVERIFY(program.enabledButtons().isEmpty());
    main.unlockToolbar();
    QCOMPARE(program.enabledButtons(), AllButtons);

    // Every screen-opening button leaves itself enabled, but Duradevs.
    for (const ToolbarEntry& entry : toolbarEntries()) {
        // A position above zero marks the toolbar entries that open a screen; the others are left
        // out of the check. Command1 is the one screen button that must not stay enabled.
        const bool opensScreen = entry.top > 0;
        if (opensScreen)
            QCOMPARE(entry.leftEnabled, entry.name != QLatin1String("Command1"));
    }

    // Duradevs disables itself too; its screen's Close unlocks the toolbar.
    main.toolbarButton(QStringLiteral("Command1"))->click();
    auto* members = main.screenArea()->findChild<QWidget*>(QStringLiteral("frmMembers"));
    QVERIFY(members && members->isVisible());
    QCOMPARE(members->y(), 2); // 30 twips
    // The max() keeps a screen wider than the area at the left edge. With an area of 800 and a
    // screen of 900 the centred position would be -50, where scrolling cannot reach the first 50
    // pixels.
    QCOMPARE(members->x(), std::max(0, (main.screenArea()->width() - members->width()) / 2));
    // On a display smaller than the screen, the area grows so scrolling reaches all of it.
    QTRY_VERIFY(main.screenArea()->height() > members->geometry().bottom());
    // The area grows when layout events are handled, so this is tried until it holds and not just
    // read once.
    QTRY_VERIFY(main.screenArea()->width() > members->geometry().right());
    QVERIFY(program.enabledButtons().isEmpty());
    // The screen is deleted some time after its Close button, from the event loop. The spy lets
    // the test wait for the real end of the screen; a check that it is merely hidden would miss
    // one left behind.
    QSignalSpy closed(members, &QObject::destroyed);
    members->findChild<QAbstractButton*>(QStringLiteral("cmd_close"))->click();
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(program.enabledButtons(), AllButtons);

    // Transfer opens the transferred-teacher register and stays enabled itself.
    main.toolbarButton(QStringLiteral("Command5"))->click();
    auto* leavers = main.screenArea()->findChild<QWidget*>(QStringLiteral("frmMembersT"));
    QVERIFY(leavers && leavers->isVisible());
    QCOMPARE(leavers->windowTitle(), QStringLiteral("Members Details"));
    QCOMPARE(leavers->y(), 2); // 30 twips
    QCOMPARE(leavers->x(), std::max(0, (main.screenArea()->width() - leavers->width()) / 2));
    // Unlike Duradevs above, Transfer leaves its own button enabled while the rest of the toolbar
    // is locked.
    QCOMPARE(program.enabledButtons(), QStringList{"Command5"});
    QSignalSpy leaversClosed(leavers, &QObject::destroyed);
    leavers->findChild<QAbstractButton*>(QStringLiteral("cmd_close"))->click();
    QTRY_COMPARE(leaversClosed.count(), 1);
    QCOMPARE(program.enabledButtons(), AllButtons);

    main.toolbarButton(QStringLiteral("Command8"))->click(); // About
    QCOMPARE(program.enabledButtons(), QStringList{"Command8"});
    // The About window is a child of the main window and not of the screen area, so it is looked
    // up from there.
    auto* about = main.findChild<AboutScreen*>(QStringLiteral("About"));
    QVERIFY(about);
    about->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
    QCOMPARE(program.enabledButtons(), AllButtons);
}

// A stored logo path that names a named pipe: opening it for reading would
// wait for a writer for ever, at the login screen and at every login.
void TestApp::logoThatIsAPipeDoesNotBlock()
{
    Program program;
    const QString pipe = program.folder.path() + QStringLiteral("/logo.jpg");
    // Creates the pipe with no writer on the other end, so any plain read of the logo would hang
    // the test at start() or at the login.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    program.folder.openAsOwner().execute(QStringLiteral("UPDATE Custom SET Picture = ?"), {pipe});
    MainWindow& main = program.start();
    program.fillLogin(QStringLiteral("Administrator"), {}, TempProgramFolder::AdminPassword);
    program.click(QStringLiteral("cmdOK"));
    QCOMPARE(main.loginStatus(), AdministratorLogOn);
    // The stored path is kept as it is, but no picture is loaded from it: the label stays empty
    // and the login succeeds.
    QCOMPARE(main.logoPath(), pipe);
    QVERIFY(program.find<QLabel>(QStringLiteral("Image3"))->pixmap().isNull());
}

// Goes through the log-off question twice, first cancelled and then confirmed. Cancel has to leave
// everything as it was; OK has to bring back the state of a fresh start, apart from the logo path.
void TestApp::logOff()
{
    Program program;
    MainWindow& main = program.start();
    const QString logo = program.folder.path() + QStringLiteral("/pictures/unknownf.jpg");
    program.folder.openAsOwner().execute(QStringLiteral("UPDATE Custom SET Picture = ?"), {logo});
    program.fillLogin(QStringLiteral("Administrator"), {}, TempProgramFolder::AdminPassword);
    program.click(QStringLiteral("cmdOK"));
    QCOMPARE(main.schoolName(), QStringLiteral("Hill Side College"));
    QCOMPARE(main.logoPath(), QString()); // read at load, before the logo was stored

    // Gives the main window the logo directly, because the path was stored after start() and the
    // running program does not know it. Without a picture showing, the check that log-off removes
    // it would prove nothing.
    main.showSchool(main.schoolName(), logo);
    auto* image3 = program.find<QLabel>(QStringLiteral("Image3"));
    QVERIFY(!image3->pixmap().isNull());

    // The answers are used in order, one per click on Command11: Cancel for the first question, OK
    // for the second.
    MessageBoxAnswerer answerer({QMessageBox::Cancel, QMessageBox::Ok});
    main.toolbarButton(QStringLiteral("Command11"))->click();
    QCOMPARE(describe(answerer.seen()),
             line("Are You Sure you want to logoff ?", "Quillmark", QMessageBox::Warning));
    QCOMPARE(main.loginStatus(), AdministratorLogOn);
    QCOMPARE(main.schoolName(), QStringLiteral("Hill Side College"));
    QCOMPARE(program.enabledButtons(), AllButtons);

    main.toolbarButton(QStringLiteral("Command11"))->click();
    QCOMPARE(answerer.seen().size(), 2);
    QCOMPARE(main.schoolName(), QString());
    QVERIFY(image3->pixmap().isNull());
    // Log-off empties the label and the school name but keeps the path of the logo, so the picture
    // can be shown again at the next login.
    QCOMPARE(main.logoPath(), logo);
    QCOMPARE(main.loginStatus(), QString());
    QVERIFY(program.enabledButtons().isEmpty());
    QVERIFY(!program.find<QTimer>(QStringLiteral("Timer1"))->isActive());
    LoginScreen& login = program.login();
    QVERIFY(login.isVisible());
    QCOMPARE(login.y(), 33);
    QCOMPARE(login.x(), (main.screenArea()->width() - login.width()) / 2);
    // The role chosen by the last user is cleared, so the next one starts with an empty role box.
    QCOMPARE(program.find<QComboBox>(QStringLiteral("cmb_as"))->currentText(), QString());
}

namespace {

// Opens a toolbar button's screen and checks where it opens and what the lock leaves.
QWidget* openScreen(Program& program, const QString& button, const QString& screenName)
{
    MainWindow& main = *program.main;
    main.toolbarButton(button)->click();
    auto* screen = main.screenArea()->findChild<QWidget*>(screenName);
    // The helper returns a widget, and QVERIFY cannot be used in such a function because it
    // returns without a value. Failures are therefore reported as nullptr, and the caller does the
    // QVERIFY.
    if (!screen || !screen->isVisible())
        return nullptr;
    // Fits only the screens placed 23 pixels from the top whose button stays enabled, such as
    // Command9 and Command10. Print, Birth Day, Backup and Duradevs sit at other heights and have
    // checks of their own.
    if (screen->y() != 23 || screen->x() != std::max(0, (main.screenArea()->width() - screen->width()) / 2) ||
        program.enabledButtons() != QStringList{button})
        return nullptr; // not at top 350 twips, centred, with the toolbar locked but its button
    return screen;
}

// Needs a user who is logged in, because Command11 is disabled otherwise and the click would do
// nothing. The queued OK answers the log-off question; the answerer stays in place for the login,
// so a refusal box is answered too.
void logOffAndLogIn(Program& program, const QString& role, const QString& user, const QString& password)
{
    MessageBoxAnswerer answerer({QMessageBox::Ok});
    program.main->toolbarButton(QStringLiteral("Command11"))->click();
    program.fillLogin(role, user, password);
    program.click(QStringLiteral("cmdOK"));
}

} // namespace

// An account made on the operator screen logs in as "User", with its own password only.
void TestApp::operatorAccountLogsIn()
{
    // Follows an account through its whole life: the administrator creates it, logs off, and the
    // new operator logs in. The second login with one character too many shows that the password
    // is really checked.
    Program program;
    MainWindow& main = program.start();
    program.fillLogin(QStringLiteral("Administrator"), {}, TempProgramFolder::AdminPassword);
    program.click(QStringLiteral("cmdOK"));
    QWidget* screen = openScreen(program, QStringLiteral("Command10"), QStringLiteral("Frm_Employees"));
    QVERIFY(screen);
    // Uses setBoxText() because the form mixes kinds of input: the sex is a combo box, the names
    // are text boxes.
    const auto set = [screen](const char* name, const QString& text) {
        setBoxText(screen->findChild<QWidget*>(QString::fromLatin1(name)), text);
    };
    const auto click = [screen](const char* name) {
        screen->findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
    };
    click("cmd_new");
    set("txt_empid", QStringLiteral("desk2"));
    set("txt_pass1", QStringLiteral("open sesame"));
    set("txt_pass2", QStringLiteral("open sesame"));
    set("txt_fname", QStringLiteral("Sunil"));
    set("txt_lname", QStringLiteral("Rajapaksha"));
    set("cmb_sex", QStringLiteral("Male"));
    set("txt_add", QStringLiteral("School Lane"));
    {
        MessageBoxAnswerer answerer;
        click("cmd_save");
        QCOMPARE(answerer.texts(), QStringList{"Record saved successfully."});
    }
    // The screen has to be gone before the log-off, since the closing screen is what unlocks the
    // toolbar, and Command11 is among the locked buttons until then.
    QSignalSpy closed(screen, &QObject::destroyed);
    click("cmd_close");
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(program.enabledButtons(), AllButtons);

    // The account was saved as "desk2" and logs in as "Desk2", so the rule that the case of the id
    // does not count holds for new accounts too.
    logOffAndLogIn(program, QStringLiteral("User"), QStringLiteral("Desk2"), QStringLiteral("open sesame"));
    QCOMPARE(main.loginStatus(), UserLogOn);
    QCOMPARE(main.currentUserName(), QStringLiteral("Sunil Rajapaksha"));

    logOffAndLogIn(program, QStringLiteral("User"), QStringLiteral("desk2"), QStringLiteral("open sesame!"));
    QCOMPARE(main.loginStatus(), QString());
}

// The history's table removed outside the program: nothing can be recorded,
// which is said in words; the administrator still comes in, and restores.
void TestApp::withoutItsHistoryOnlyTheAdministratorComesIn()
{
    if (TempProgramFolder::onServer())
        QSKIP("on the server only the owner can remove the table, and the safety backup of a restore there "
              "reads it");
    Program program;
    const QString backup = program.folder.path() + QStringLiteral("/before.db");
    // The backup is made while the history table is still there. The restore at the end depends on
    // it, because it has to bring that table back.
    backupDatabase(program.folder.folder(), backup);
    program.folder.open().execute(QStringLiteral("DROP TABLE History"));
    MainWindow& main = program.start();

    // The same missing table has two outcomes: the operator gets the warning and stays out, the
    // administrator gets the warning and comes in. Each login has its own answerer, so its one box
    // can be counted.
    program.fillLogin(QStringLiteral("User"), QStringLiteral("Clerk7"), QStringLiteral("pw 7"));
    {
        MessageBoxAnswerer answerer;
        program.click(QStringLiteral("cmdOK"));
        QCOMPARE(answerer.seen().size(), 1);
        QVERIFY2(answerer.seen().at(0).text.startsWith(QStringLiteral("The history of changes is missing")),
                 qPrintable(answerer.seen().at(0).text));
        QCOMPARE(answerer.seen().at(0).icon, QMessageBox::Warning);
        QCOMPARE(main.loginStatus(), QString());
    }
    program.fillLogin(QStringLiteral("Administrator"), {}, TempProgramFolder::AdminPassword);
    {
        MessageBoxAnswerer answerer;
        program.click(QStringLiteral("cmdOK"));
        QCOMPARE(answerer.seen().size(), 1);
        QCOMPARE(answerer.seen().at(0).icon, QMessageBox::Warning);
        QCOMPARE(main.loginStatus(), AdministratorLogOn);
    }

    main.toolbarButton(QStringLiteral("Command6"))->click();
    auto* screen = main.screenArea()->findChild<QWidget*>(QStringLiteral("FrmBackup"));
    QVERIFY(screen);
    // The hook hands the path of the backup to the restore in place of a file dialog, so it has to
    // be set before cmdRestore is clicked.
    FileDialogHook chooser;
    chooser.setNextChoice(backup);
    MessageBoxAnswerer answerer;
    screen->findChild<QAbstractButton*>(QStringLiteral("cmdRestore"))->click();
    // The restore may show several boxes before it ends, so only the last one is compared. On
    // failure the texts of all of them are printed.
    QVERIFY2(answerer.texts().constLast().startsWith(QStringLiteral("The backup has been restored")),
             qPrintable(answerer.texts().join(QLatin1Char('|'))));
    // Opens the restored file afresh. The history must be complete again, and its newest entry
    // must be the restore itself, written after the old data came back.
    Connection db = program.folder.open();
    QVERIFY(History::verify(db, {}).whole);
    QCOMPARE(History::entries(db).constLast().kind, QString::fromLatin1(history::Restored));
}

// A password applied on the settings screen, without its surrounding blanks,
// is the one the next administrator login needs.
void TestApp::newAdministratorPasswordAtNextLogin()
{
    Program program;
    MainWindow& main = program.start();
    program.fillLogin(QStringLiteral("Administrator"), {}, TempProgramFolder::AdminPassword);
    program.click(QStringLiteral("cmdOK"));
    QWidget* screen = openScreen(program, QStringLiteral("Command9"), QStringLiteral("Frm_settings"));
    QVERIFY(screen);
    screen->findChild<QAbstractButton*>(QStringLiteral("cmd_Change"))->click();
    screen->findChild<QLineEdit*>(QStringLiteral("txt_pass1"))->setText(QStringLiteral(" head 2026 "));
    screen->findChild<QLineEdit*>(QStringLiteral("txt_pass2"))->setText(QStringLiteral(" head 2026 "));
    // The fraction is dropped when the value is applied, so 1234.5 becomes 1234. The running
    // program uses the new value at once, without a restart, and keeps it through the logins
    // below.
    screen->findChild<QLineEdit*>(QStringLiteral("txt_welcome"))->setText(QStringLiteral("1234.5"));
    {
        MessageBoxAnswerer answerer;
        screen->findChild<QAbstractButton*>(QStringLiteral("cmd_apply"))->click();
        QCOMPARE(answerer.texts(), QStringList{"Changes are Applied."});
    }
    QCOMPARE(main.startupSettings().welcomeTime, 1234);
    QSignalSpy closed(screen, &QObject::destroyed);
    screen->findChild<QAbstractButton*>(QStringLiteral("cmd_cancel"))->click();
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(program.enabledButtons(), AllButtons);

    // Three logins show what was stored for " head 2026 ": the old password fails, the new one
    // typed with its blanks fails, and "head 2026" works. The settings screen cuts the blanks off,
    // while the administrator login takes the text as typed.
    logOffAndLogIn(program, QStringLiteral("Administrator"), {}, TempProgramFolder::AdminPassword);
    QCOMPARE(main.loginStatus(), QString());
    MessageBoxAnswerer answerer;
    program.fillLogin(QStringLiteral("Administrator"), {}, QStringLiteral(" head 2026 "));
    program.click(QStringLiteral("cmdOK"));
    QCOMPARE(main.loginStatus(), QString());
    program.fillLogin(QStringLiteral("Administrator"), {}, QStringLiteral("head 2026"));
    program.click(QStringLiteral("cmdOK"));
    QCOMPARE(main.loginStatus(), AdministratorLogOn);
    QCOMPARE(main.startupSettings().welcomeTime, 1234);
}

// Ends the program in its two ways, by the toolbar with a question and by Esc on the login screen
// without one. Both have to emit programEnded exactly once.
void TestApp::quit()
{
    Program program;
    MainWindow& main = program.start();
    QSignalSpy ended(&main, &MainWindow::programEnded);

    // No is used for the first question and must leave the window open; Yes is used for the second
    // and ends the program.
    MessageBoxAnswerer answerer({QMessageBox::No, QMessageBox::Yes});
    // Nobody is logged in, so the toolbar is locked and a click on Command7 would be ignored.
    // Enabling this one button is enough for the test.
    main.toolbarButton(QStringLiteral("Command7"))->setEnabled(true);
    main.toolbarButton(QStringLiteral("Command7"))->click();
    QCOMPARE(describe(answerer.seen()),
             line("Do you really want to Quit this Software?", "QUIT", QMessageBox::Information));
    QVERIFY(main.isVisible());
    QCOMPARE(ended.count(), 0);

    main.toolbarButton(QStringLiteral("Command7"))->click();
    QCOMPARE(ended.count(), 1);
    QVERIFY(!main.isVisible());

    // Esc on the login screen ends the program without a question.
    Program second;
    MainWindow& other = second.start();
    QSignalSpy otherEnded(&other, &MainWindow::programEnded);
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QTest::keyClick(second.find<QLineEdit>(QStringLiteral("txt_pass")), Qt::Key_Escape);
    QCOMPARE(otherEnded.count(), 1);
    // The answerer from the first half is still in scope, so a question asked on Esc would have
    // raised the count from 2 to 3.
    QCOMPARE(answerer.seen().size(), 2); // no question for Esc
}

// The clock is set by hand and its timer fired by hand, so the case needs no waiting and does not
// depend on the time of day.
void TestApp::clockText()
{
    Program program;
    program.start();
    auto* clock = program.find<QLabel>(QStringLiteral("lblDate"));
    QCOMPARE(clock->text(), QString()); // empty before the first tick
    Clock::set(QDateTime(QDate(2016, 7, 5), QTime(14, 3, 4)));
    // The date in the workstation's language ("05 Jul 2016" in English), the
    // time with AM or PM as they stand.
    const QString date = QLocale::system().toString(QDate(2016, 7, 5), QStringLiteral("dd MMM yyyy"));
    // The literal check applies on an English workstation only; elsewhere the month name differs
    // and the comparison relies on the text built from the system's locale.
    if (QLocale::system().language() == QLocale::English)
        QCOMPARE(date, QStringLiteral("05 Jul 2016"));
    auto* timer = program.find<QTimer>(QStringLiteral("Timer2"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(test::fire(*timer));
    // Hours run from 1 to 12 with a leading zero: 14:03:04 becomes 02:03:04 PM. The step below
    // covers the other edge, half past midnight, which has to read 12:30 AM and not 00:30.
    QCOMPARE(clock->text(), date + QStringLiteral("  02:03:04 PM"));
    Clock::set(QDateTime(QDate(2016, 7, 5), QTime(0, 30, 0)));
    QVERIFY(test::fire(*timer));
    QCOMPARE(clock->text(), date + QStringLiteral("  12:30:00 AM"));
}

// The About button stays enabled while its window is open, so it can be pressed again. The second
// press must use the window that is there and not add another.
void TestApp::aboutOpensOnce()
{
    Program program;
    MainWindow& main = program.start();
    main.unlockToolbar();
    QAbstractButton* button = main.toolbarButton(QStringLiteral("Command8"));
    button->click();
    QVERIFY(button->isEnabled());
    button->click();
    QCOMPARE(main.findChildren<AboutScreen*>(QStringLiteral("About")).size(), 1);
}

// Every Tab stop of the login screen is usable and named; Enter on a button
// presses that button.
void TestApp::loginWorksByKeyboard()
{
    Program program;
    MainWindow& main = program.start();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    LoginScreen& login = program.login();
    // faultyTabStops() follows the Tab order from the role box, returns the stops that are not
    // usable or have no name, and puts the names it met into this list. The second comparison then
    // fixes the order of the stops as well.
    QStringList names;
    QCOMPARE(test::faultyTabStops(&login, program.find<QComboBox>(QStringLiteral("cmb_as")), &names),
             QStringList());
    QCOMPARE(names, QStringList({"Enter as", "User Name", "Password", "OK", "Cancel", "More", "English"}));

    // On a login screen Enter is easily taken as OK. Here it is sent to the focused More button,
    // and the check that nobody is logged in shows that OK was not pressed instead.
    program.find<QAbstractButton>(QStringLiteral("Command1"))->setFocus(); // More
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(program.find<QAbstractButton>(QStringLiteral("Command7"))->isVisible()); // Less: expanded
    QCOMPARE(main.loginStatus(), QString());                                         // not logged in
}

void TestApp::splashShowsVersion()
{
    const SplashScreen splash;
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Version 16.06.02"));
}

// Checks the whole fade by collecting each opacity the window applies and comparing the list at
// the end. Both timers are fired by hand, so the result does not depend on the speed of the
// machine.
void TestApp::aboutFadesInAndOut()
{
    Program program;
    MainWindow& main = program.start();
    main.unlockToolbar();
    main.toolbarButton(QStringLiteral("Command8"))->click();
    auto* about = main.findChild<AboutScreen*>(QStringLiteral("About"));
    QVERIFY(about);
    // The window opens almost invisible, at step 1 of 255. The opacity is a fraction in Qt, so it
    // is scaled back and rounded before comparing.
    QCOMPARE(qRound(about->windowOpacity() * 255), 1);
    // The corners of the picture are in the key colour, and see-through.
    QVERIFY(!about->mask().contains(QPoint(0, 0)));
    QVERIFY(about->mask().contains(about->rect().center()));
    // The spies have to be in place before the first tick, or the first values of the fade would
    // be missing from the list.
    QSignalSpy applied(about, &AboutScreen::opacityApplied);
    QSignalSpy destroyed(about, &QObject::destroyed);
    auto* fadeIn = about->findChild<QTimer*>(QStringLiteral("timeInc"));
    auto* fadeOut = about->findChild<QTimer*>(QStringLiteral("timeDec"));
    QVERIFY(fadeIn->isActive());
    QVERIFY(!fadeOut->isActive());
    QCOMPARE(fadeIn->interval(), 30);
    QCOMPARE(fadeOut->interval(), 30);
    // The limit of 100 keeps a fade that does not stop from hanging the test. The fade in needs 51
    // ticks, 50 for the values 5 to 250 and one for the tick that stops it.
    for (int tick = 0; tick < 100 && fadeIn->isActive(); ++tick)
        QVERIFY(test::fire(*fadeIn));
    QVERIFY(!fadeIn->isActive()); // 5 .. 250, then 250 once more when it stops
    about->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
    // The toolbar is free as soon as Close is pressed, while the window is still fading out.
    QCOMPARE(program.enabledButtons(), AllButtons);
    QVERIFY(fadeOut->isActive());
    for (int tick = 0; tick < 100 && destroyed.isEmpty(); ++tick) {
        QVERIFY(test::fire(*fadeOut));
        // The window deletes itself through a posted event, and no event loop runs here to deliver
        // it. Sending the deferred deletions by hand after each tick lets the destroyed spy end
        // the loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(destroyed.count(), 1);

    // Adds up to 75 values: 5 to 250 in steps of 5, 250 once more from the stopping tick, then 250
    // down to 20 in steps of 10. So 250 stands in the list three times in a row.
    QList<int> expected;
    for (int o = 5; o <= 250; o += 5)
        expected.append(o);
    expected.append(250);
    for (int o = 250; o >= 20; o -= 10)
        expected.append(o);
    QList<int> seen;
    for (const QList<QVariant>& args : applied)
        seen.append(args.first().toInt());
    QCOMPARE(seen, expected);
}

// Logs in once with the welcome card off and once with it on. The card appears and goes again
// while the click on cmdOK is still running, so it has to be observed from inside that click.
void TestApp::welcomeCardOnlyWhenWelcomeIsOn()
{
    for (const bool welcome : {false, true}) {
        Program program(QStringLiteral("Hill Side College"), welcome);
        MainWindow& main = program.start();
        program.fillLogin(QStringLiteral("User"), QStringLiteral("clerk7"), QStringLiteral("pw 7"));

        // Watch for the card while the login runs it.
        QStringList cardUsers;
        bool mainDisabledMeanwhile = false;
        QTimer watch;
        // With an interval of 0 the timer fires whenever the card's event loop has nothing else to
        // do. When the welcome setting is off, no loop runs a card and the list stays empty.
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, [&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (window->objectName() == QLatin1String("Frm_welcome") && window->isVisible()) {
                    const QString user = window->findChild<QLabel*>(QStringLiteral("lbl_user"))->text();
                    // The timer sees the same card many times, so each name is noted once. A
                    // second card for another user would still show up as a second entry.
                    if (!cardUsers.contains(user))
                        cardUsers.append(user);
                    // Once true it stays true, so it is enough that the main window was disabled
                    // at one moment while the card was visible.
                    mainDisabledMeanwhile = mainDisabledMeanwhile || !main.isEnabled();
                }
        });
        watch.start();
        program.click(QStringLiteral("cmdOK"));
        watch.stop();

        QCOMPARE(cardUsers, welcome ? QStringList{"Nimal Perera"} : QStringList{});
        QCOMPARE(mainDisabledMeanwhile, welcome);
        QVERIFY(main.isEnabled());
        QCOMPARE(main.loginStatus(), UserLogOn);
    }
}

// Checks where Print opens, what the lock leaves enabled, and that closing gives the toolbar back.
// Pressing the button a second time must reuse the open screen.
void TestApp::printOpensReportSelection()
{
    Program program;
    MainWindow& main = program.start();
    main.unlockToolbar();
    main.toolbarButton(QStringLiteral("Command12"))->click();
    auto* screen = main.screenArea()->findChild<QWidget*>(QStringLiteral("FrmReport2"));
    QVERIFY(screen && screen->isVisible());
    QCOMPARE(screen->y(), 10); // 150 twips
    QCOMPARE(screen->x(), (main.screenArea()->width() - screen->width()) / 2);
    QCOMPARE(program.enabledButtons(), QStringList{"Command12"});

    // Pressed again while open: the same screen, placed and locked again.
    screen->move(0, 0);
    // The screen was moved away just before, so finding it at 10 again shows that the second press
    // places it anew. The count of 1 shows that no second copy was made.
    main.toolbarButton(QStringLiteral("Command12"))->click();
    QCOMPARE(main.screenArea()->findChildren<QWidget*>(QStringLiteral("FrmReport2")).size(), 1);
    QCOMPARE(screen->y(), 10);

    QSignalSpy closed(screen, &QObject::destroyed);
    screen->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click(); // Exit
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(program.enabledButtons(), AllButtons);
}

void TestApp::birthDayOpensBirthdays()
{
    Program program;
    MainWindow& main = program.start();
    main.unlockToolbar();
    main.toolbarButton(QStringLiteral("Command4"))->click();
    auto* screen = main.screenArea()->findChild<QWidget*>(QStringLiteral("frmBirthDay"));
    QVERIFY(screen && screen->isVisible());
    QCOMPARE(screen->y(), 10); // 150 twips
    QCOMPARE(screen->x(), (main.screenArea()->width() - screen->width()) / 2);
    QCOMPARE(program.enabledButtons(), QStringList{"Command4"});

    QSignalSpy closed(screen, &QObject::destroyed);
    screen->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click(); // Close
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(program.enabledButtons(), AllButtons);
}

// The same course as for Print and Birth Day, but Backup has its own height of 30 pixels, and it
// is closed by cmdCancel.
void TestApp::backupOpensAtItsPlace()
{
    Program program;
    MainWindow& main = program.start();
    main.unlockToolbar();
    main.toolbarButton(QStringLiteral("Command6"))->click();
    auto* screen = main.screenArea()->findChild<QWidget*>(QStringLiteral("FrmBackup"));
    QVERIFY(screen && screen->isVisible());
    QCOMPARE(screen->y(), 30); // 450 twips
    QCOMPARE(screen->x(), (main.screenArea()->width() - screen->width()) / 2);
    QCOMPARE(program.enabledButtons(), QStringList{"Command6"});

    QSignalSpy closed(screen, &QObject::destroyed);
    screen->findChild<QAbstractButton*>(QStringLiteral("cmdCancel"))->click();
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(program.enabledButtons(), AllButtons);
}

// A restore must not swap the file while something still reads it. The case opens screens that use
// the database, swaps the file through replaceDatabase(), and counts the open descriptors before,
// during and after.
void TestApp::replacingTheDatabaseClosesEverythingFirst()
{
    if (TempProgramFolder::onServer())
        QSKIP("a restore replaces the database file only on the file engine");
    Program program;
    MainWindow& main = program.start();
    program.fillLogin(QStringLiteral("Administrator"), {}, TempProgramFolder::AdminPassword);
    program.click(QStringLiteral("cmdOK"));
    QCOMPARE(main.loginStatus(), AdministratorLogOn);
    main.toolbarButton(QStringLiteral("Command6"))->click();
    // A QPointer turns null when its widget is deleted, which is how the checks below see that a
    // screen is gone without touching freed memory.
    QPointer<QWidget> backup = main.screenArea()->findChild<QWidget*>(QStringLiteral("FrmBackup"));
    // Screens that read record sets when they load, over the program's connection.
    main.openScreen(ToolbarCommand::Print);
    main.openScreen(ToolbarCommand::Duradevs);
    QPointer<QWidget> reports = main.screenArea()->findChild<QWidget*>(QStringLiteral("FrmReport2"));
    QPointer<QWidget> teachers = main.screenArea()->findChild<QWidget*>(QStringLiteral("frmMembers"));
    QVERIFY(backup && reports && teachers);
    const QString database = program.folder.folder().databaseFile();
    QCOMPARE(openFilesAt(database).first, 1); // one connection, lent to every screen

    // The starting values cannot be a result of openFilesAt(), so the comparison with {0, 0} also
    // proves that the callback ran.
    std::pair<int, int> during{-1, -1};
    main.replaceDatabase(backup, [&] {
        during = openFilesAt(database);
        // Another database takes the file's place, as a restore puts it.
        const QString next = database + QStringLiteral(".next");
        // The new file is prepared beside the old one and takes its name by a rename, which
        // replaces it in one step. A descriptor left open on the old file would then be counted as
        // replaced.
        QVERIFY(QFile::copy(database, next));
        // The connection is a temporary and ends with this statement, so the changed copy is
        // finished before it is renamed.
        Connection(Connection::open(next, TempProgramFolder::DatabaseKey))
            .execute(QStringLiteral("UPDATE Custom SET schName = 'Restored College'"));
        QCOMPARE(std::rename(QFile::encodeName(next).constData(), QFile::encodeName(database).constData()),
                 0);
    });
    QCOMPARE(during, std::make_pair(0, 0));
    // The other screens are gone when replaceDatabase() returns. The backup screen, handed over as
    // the one that asked, may go a little later, so the check on it is repeated until it holds.
    QVERIFY(reports.isNull());
    QVERIFY(teachers.isNull());
    QTRY_VERIFY(backup.isNull());
    QCOMPARE(main.loginStatus(), QString());
    QCOMPARE(main.schoolName(), QString());
    QVERIFY(program.enabledButtons().isEmpty());
    QVERIFY(program.login().isVisible());
    const std::pair<int, int> after = openFilesAt(database);
    QCOMPARE(after.first, 1); // the program's connection, opened again on the new file
    QCOMPARE(after.second, 0);

    // A change that fails still ends at the login screen, and is told to the caller.
    QVERIFY_THROWS_EXCEPTION(DbError,
                             main.replaceDatabase(nullptr, [] { throw DbError(1, QStringLiteral("no")); }));
    // After a failed change the program still has to be usable: the login screen is back, and no
    // descriptor points to a replaced file.
    QVERIFY(program.login().isVisible());
    QCOMPARE(openFilesAt(database).second, 0);
}

// Two ways for the database to go, by log-off or by a restore, each with the preview idle and with
// its export waiting in a dialog.
void TestApp::previewsCloseWithTheDatabase_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addColumn<bool>("exportAsking");
    QTest::newRow("log off") << false << false;
    QTest::newRow("restore") << true << false;
    QTest::newRow("log off while its export asks to replace a file") << false << true;
    QTest::newRow("restore while its export asks to replace a file") << true << true;
}

// A preview shows the data of the database in use: it goes with that
// database, also while a dialog of its own is waiting for an answer.
void TestApp::previewsCloseWithTheDatabase()
{
    QFETCH(bool, restore);
    QFETCH(bool, exportAsking);
    Program program;
    MainWindow& main = program.start();
    program.fillLogin(QStringLiteral("Administrator"), {}, TempProgramFolder::AdminPassword);
    program.click(QStringLiteral("cmdOK"));
    QCOMPARE(main.loginStatus(), AdministratorLogOn);
    // The first layout of the catalogue with no data is enough, since only the life of the window
    // is tested. The QPointer shows when the preview has been deleted.
    QPointer<ReportPreview> preview = ReportPreview::open(
        report::makeReport(report::layoutByName(report::layoutNames().front()), {}), &main);
    QVERIFY(preview->isVisible());

    MessageBoxAnswerer answerer({QMessageBox::Ok});
    // Log-off asks a question, which the queued OK answers; the restore is called directly with
    // nothing to change, and the end of the session is the same.
    const auto dropDatabase = [&] {
        if (restore)
            main.replaceDatabase(nullptr, [] {});
        else
            main.toolbarButton(QStringLiteral("Command11"))->click();
    };
    if (exportAsking) {
        QTemporaryDir dir;
        const QString existing = dir.filePath(QStringLiteral("list.pdf"));
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("old") == 3);
        file.close();
        // The export's file dialog is given a file that exists; while its
        // question whether to replace that file is open, the database goes.
        QStringList running;
        // Trigger() below does not return while the file dialog is open, so the next steps are
        // queued first and run inside that dialog's event loop.
        QTimer::singleShot(0, &main, [&] {
            auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            running.append(files ? QStringLiteral("file dialog") : QStringLiteral("none"));
            if (!files)
                return;
            // The inner timer is started before Save is clicked, for the same reason: the click
            // opens the question and waits there. The database therefore goes while two dialogs
            // are running, one inside the other.
            QTimer::singleShot(0, &main, [&] {
                running.append(qobject_cast<QMessageBox*>(QApplication::activeModalWidget())
                                   ? QStringLiteral("question")
                                   : QStringLiteral("none"));
                dropDatabase();
            });
            files->selectFile(existing);
            // Save asks before replacing the file, and waits for the answer.
            files->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        });
        preview->findChild<QAction*>(QStringLiteral("ExportPdfAction"))->trigger();
        // Shows that the case really reached both dialogs. If one had not opened, the rest could
        // pass without testing anything.
        QCOMPARE(running, (QStringList{"file dialog", "question"}));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("old")); // the question went unanswered: nothing replaced
    } else {
        dropDatabase();
    }
    QTRY_VERIFY(preview.isNull());
    QCOMPARE(main.loginStatus(), QString());
    QVERIFY(program.login().isVisible());
}

void TestApp::enterPressesTheFocusedButton()
{
    // The button stands in a bare window outside any screen of the program, so handling of Enter
    // that lives in one screen would not be enough to pass.
    QWidget window;
    auto* picture = new QToolButton(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    picture->setFocus();
    QSignalSpy clicked(picture, &QToolButton::clicked);
    QTest::keyClick(picture, Qt::Key_Return);
    QTRY_COMPARE(clicked.count(), 1);
    // A disabled button cannot hold the focus, so the second key goes to the window. It must not
    // find its way to the button either.
    picture->setEnabled(false);
    QTest::keyClick(&window, Qt::Key_Enter);
    // A press starts at once (a click pushes the button down before it lets it
    // go), so a button that took the key would be down or clicked by now.
    QVERIFY(!picture->isDown());
    QCOMPARE(clicked.count(), 1);
}

// One row for each screen whose closing button is tried, with the toolbar button that opens it and
// the button's name on that screen.
void TestApp::enterPressesScreenButtons_data()
{
    QTest::addColumn<QString>("toolbarButton");
    QTest::addColumn<QString>("screenName");
    QTest::addColumn<QString>("closeButton");
    QTest::newRow("Print: Exit") << "Command12"
                                 << "FrmReport2"
                                 << "Command1";
    QTest::newRow("Birth Day: Close") << "Command4"
                                      << "frmBirthDay"
                                      << "Command1";
    QTest::newRow("Backup: Cancel") << "Command6"
                                    << "FrmBackup"
                                    << "cmdCancel";
}

// The ordinary push buttons of the screens answer Enter when focused.
void TestApp::enterPressesScreenButtons()
{
    QFETCH(QString, toolbarButton);
    QFETCH(QString, screenName);
    QFETCH(QString, closeButton);
    Program program;
    MainWindow& main = program.start();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    main.unlockToolbar();
    main.toolbarButton(toolbarButton)->click();
    // The screen deletes itself when its button is pressed, so a null pointer is the proof that
    // Enter had the effect of a click.
    QPointer<QWidget> screen = main.screenArea()->findChild<QWidget*>(screenName);
    QVERIFY(screen);
    auto* button = screen->findChild<QAbstractButton*>(closeButton);
    QVERIFY(button && button->isVisible() && button->isEnabled());
    button->setFocus();
    QCOMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Return);
    QTRY_VERIFY(screen.isNull());
}

void TestApp::combosHaveCaptions_data()
{
    QTest::addColumn<QString>("toolbarButton"); // empty: a report preview
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("caption");
    // Gives four rows, for cmbChil1 to cmbChil4, with the number in the row's name, the combo's
    // name and the caption. The loop over the Print fields works in the same way for three.
    for (int child = 1; child <= 4; ++child)
        QTest::addRow("Duradevs, child %d", child)
            << "Command1" << QStringLiteral("cmbChil%1").arg(child)
            << QStringLiteral("Child %1 grade or occupation").arg(child);
    QTest::newRow("Transfer, child 1") << "Command5"
                                       << "cmbChil1"
                                       << "Child 1 grade or occupation";
    for (int field = 1; field <= 3; ++field)
        QTest::addRow("Print, field %d", field)
            << "Command12" << QStringLiteral("cmb%1").arg(field) << QStringLiteral("Field %1").arg(field);
    QTest::newRow("Backup, drive") << "Command6"
                                   << "Drive1"
                                   << "Drive";
    QTest::newRow("preview, zoom") << ""
                                   << "ZoomBox"
                                   << "Zoom";
}

// A screen reader on Linux names a combo box by the label tied to it: each
// has one, seen or not, that says what it holds.
void TestApp::combosHaveCaptions()
{
    QFETCH(QString, toolbarButton);
    QFETCH(QString, combo);
    QFETCH(QString, caption);
    Program program;
    MainWindow& main = program.start();
    main.unlockToolbar();
    // The combo is searched for in the preview window or in the screen area, depending on which of
    // the two the row opens.
    QWidget* shown = nullptr;
    if (toolbarButton.isEmpty()) {
        shown = ReportPreview::open(
            report::makeReport(report::layoutByName(report::layoutNames().front()), {}), &main);
    } else {
        main.toolbarButton(toolbarButton)->click();
        shown = main.screenArea();
    }
    const auto* box = shown->findChild<QComboBox*>(combo);
    QVERIFY(box);
    QStringList buddies;
    // Only labels with the same parent as the combo are looked at, and the buddy link decides, not
    // the position. The comparison below wants exactly one such label, so a second one tied to the
    // same box fails as well.
    for (const QLabel* label : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == box)
            buddies.append(label->text());
    QCOMPARE(buddies, QStringList{caption});
    if (toolbarButton.isEmpty())
        shown->close();
}

namespace {

// The relative luminance of the web accessibility guidelines, from 0 for black to 1 for white.
// Each channel is made linear first and then weighted, with green counting most; the weights add
// up to 1.
double luminance(const QColor& colour)
{
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

// The contrast ratio of the same guidelines, from 1 for equal colours to 21 for black on white.
// The lighter colour goes on top, so the order of the arguments does not matter. The 0.05 keeps
// the division valid for black.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

void TestApp::weekendNumbersReadable()
{
    Program program;
    program.start();
    const auto* calendar = program.find<QCalendarWidget>(QStringLiteral("MonthView1"));
    const QColor page = calendar->palette().color(QPalette::Base);
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        const QColor number = calendar->weekdayTextFormat(day).foreground().color();
        // 4.5 is the guidelines' lower limit for normal text. Pure red on white misses it: its
        // luminance is 0.2126, which gives 1.05 / 0.2626, about 4.0. The red therefore has to be
        // darker than that.
        QVERIFY2(contrast(number, page) >= 4.5, qPrintable(number.name()));
        // Hue 0 is red whatever its darkness. Qt gives -1 for greys and black, so darkening the
        // numbers until they lose their colour would fail here.
        QCOMPARE(number.hue(), 0); // still red
    }
}

// A focused push button is ringed in two pixels of the ring colour on every
// side; without the focus it is not.
void TestApp::focusRingOnButtons()
{
    QPushButton button(QStringLiteral("Print Report"));
    const QSize size(120, 30);
    button.resize(size);
    // Paints the button into an image through the application's style, with the focus set as a
    // flag in the option. That needs no visible window and no real focus, and the two images
    // differ in that flag alone.
    const auto paint = [&](bool focused) {
        QStyleOptionButton option;
        option.initFrom(&button);
        option.rect = QRect(QPoint(), size);
        option.text = button.text();
        option.state |= QStyle::State_Enabled;
        option.state.setFlag(QStyle::State_HasFocus, focused);
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QApplication::style()->drawControl(QStyle::CE_PushButton, &option, &painter, &button);
        return image;
    };
    // Two points on each side, at the outermost pixel and the one next to it: x 0 and 1, x 118 and
    // 119, y 0 and 1, y 28 and 29 on a button of 120 by 30. They sit at the middle of the sides,
    // away from the corners.
    const QList<QPoint> ring{{0, 15}, {1, 15}, {119, 15}, {118, 15}, {60, 0}, {60, 1}, {60, 29}, {60, 28}};
    const QImage focused = paint(true);
    const QImage plain = paint(false);
    for (const QPoint& point : ring) {
        QCOMPARE(focused.pixelColor(point), FocusRingStyle::ringColour());
        QVERIFY(plain.pixelColor(point) != FocusRingStyle::ringColour());
    }
}

// A window bigger than the screen's room is made to fit it; one whose layout
// cannot shrink that far scrolls inside.
void TestApp::windowsFitTheScreen()
{
    QWidget small;
    new QVBoxLayout(&small);
    const QSize room = roomOnScreen(&small);
    // The empty layout can shrink to any size, so asking for 200 by 300 more than there is room
    // for just gives the room, without a scroll area.
    fitToScreen(&small, room + QSize(200, 300));
    QCOMPARE(small.size(), room);
    QVERIFY(!small.findChild<QScrollArea*>());

    QWidget tall;
    auto* layout = new QVBoxLayout(&tall);
    auto* block = new QWidget;
    // The block alone is 100 pixels higher than the room, so no shrinking can make this window
    // fit. That is the case in which the contents have to scroll.
    block->setMinimumHeight(room.height() + 100);
    auto* last = new QPushButton(QStringLiteral("Import"));
    layout->addWidget(block);
    layout->addWidget(last);
    fitToScreen(&tall, QSize(400, room.height() + 400));
    // Each direction is limited on its own: the height is cut down to the room, while the width of
    // 400 stays as asked.
    QCOMPARE(tall.size(), QSize(400, room.height()));
    tall.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tall));
    const auto* scroll = tall.findChild<QScrollArea*>();
    // The button has to be inside the scroll area, which means the contents were moved into it.
    // isVisible() is also true for a widget scrolled out of sight, so the range of the scroll bar
    // is checked separately.
    QVERIFY(scroll && scroll->isVisible() && scroll->isAncestorOf(last) && last->isVisible());
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
}

// A screen that opens with its focus below the fold is scrolled to it.
void TestApp::focusScrolledIntoView()
{
    Program program;
    MainWindow& main = program.start();
    // A maximised window would not keep the small size set next. At 900 by 420 the lower part of
    // the Birth Day screen lies outside the view.
    main.setWindowState(Qt::WindowNoState);
    main.resize(900, 420);
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    main.unlockToolbar();
    main.toolbarButton(QStringLiteral("Command4"))->click(); // Birth Day, focus on Play
    const auto* scroll = main.findChild<QScrollArea*>(QStringLiteral("ScreenScroll"));
    QTRY_VERIFY(QApplication::focusWidget() && main.screenArea()->isAncestorOf(QApplication::focusWidget()));
    // Translates the focused control's rectangle into the coordinates of the visible part. The
    // whole control has to be inside, so one that is cut off at the edge does not count.
    const auto inView = [&] {
        const QWidget* focused = QApplication::focusWidget();
        const QRect place(focused->mapTo(scroll->viewport(), QPoint()), focused->size());
        return scroll->viewport()->rect().contains(place);
    };
    QTRY_VERIFY(inView());
}

// The date box is made of more than one part, and one Tab has to pass all of it. The line edit was
// created after it, which makes it next in the Tab order.
void TestApp::dateBoxTakesOneTab()
{
    QWidget window;
    auto* date = new DatePicker(&window);
    auto* next = new QLineEdit(&window);
    next->move(0, 40);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    date->setFocus();
    QTest::keyClick(date, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
}

// After login and after a screen opens or closes, the focus is on a control
// a keyboard user can see.
void TestApp::focusFollowsScreens()
{
    Program program;
    MainWindow& main = program.start();
    main.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    program.fillLogin(QStringLiteral("Administrator"), {}, TempProgramFolder::AdminPassword);
    program.click(QStringLiteral("cmdOK"));
    // The login screen that held the focus is hidden by the login. The focus must not stay on a
    // control that is no longer visible, or the next key would seem to do nothing.
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->isVisible());

    main.toolbarButton(QStringLiteral("Command12"))->click();
    auto* screen = main.screenArea()->findChild<QWidget*>(QStringLiteral("FrmReport2"));
    QVERIFY(screen->isAncestorOf(QApplication::focusWidget()));

    // Closed, the screen leaves the focus on the button that opened it.
    screen->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click(); // Exit
    // The button is reached only after the screen is closed and the toolbar unlocked, so the check
    // is repeated until it holds.
    QTRY_COMPARE(QApplication::focusWidget(), main.toolbarButton(QStringLiteral("Command12")));
}

// The first five columns go into the test, the columns named shown are what the box must look
// like, and the last two say how it is answered. press is also the answer expected back, even when
// a key is used.
void TestApp::messageShowsRealBox_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<MsgButtons>("buttons");
    QTest::addColumn<MsgIcon>("icon");
    QTest::addColumn<QMessageBox::StandardButton>("chosenDefault");
    QTest::addColumn<bool>("idleHook");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<QMessageBox::StandardButtons>("shownButtons");
    QTest::addColumn<QMessageBox::Icon>("shownIcon");
    QTest::addColumn<QMessageBox::StandardButton>("shownDefault");
    QTest::addColumn<int>("key"); // pressed on the box; 0 clicks `press`
    QTest::addColumn<QMessageBox::StandardButton>("press");

    using B = QMessageBox;
    // An empty title is replaced by the program's name. The single button is written as
    // StandardButtons(B::Ok) because Qt Test wants the exact type of the column, and B::Ok alone
    // is one enum value and not a set.
    QTest::newRow("OK, no icon, no title")
        << "" << MsgButtons::Ok << MsgIcon::None << B::NoButton << false << "Rollbook"
        << B::StandardButtons(B::Ok) << B::NoIcon << B::Ok << 0 << B::Ok;
    QTest::newRow("OK/Cancel, warning, Cancel pressed")
        << "Print" << MsgButtons::OkCancel << MsgIcon::Warning << B::NoButton << false << "Print"
        << (B::Ok | B::Cancel) << B::Warning << B::Ok << 0 << B::Cancel;
    QTest::newRow("Yes/No, information, No pressed")
        << "QUIT" << MsgButtons::YesNo << MsgIcon::Information << B::NoButton << false << "QUIT"
        << (B::Yes | B::No) << B::Information << B::Yes << 0 << B::No;
    QTest::newRow("critical") << "Error" << MsgButtons::Ok << MsgIcon::Critical << B::NoButton << false
                              << "Error" << B::StandardButtons(B::Ok) << B::Critical << B::Ok << 0 << B::Ok;
    // A hook without queued answers must not swallow the message: the real box appears and is
    // answered like the others.
    QTest::newRow("question, hook with nothing queued")
        << "Ask" << MsgButtons::YesNo << MsgIcon::Question << B::NoButton << true << "Ask" << (B::Yes | B::No)
        << B::Question << B::Yes << 0 << B::Yes;
    QTest::newRow("Yes/No, Enter presses Yes")
        << "QUIT" << MsgButtons::YesNo << MsgIcon::None << B::NoButton << false << "QUIT" << (B::Yes | B::No)
        << B::NoIcon << B::Yes << int(Qt::Key_Return) << B::Yes;
    // With Yes and No there is no Cancel button for Esc, and it has to mean No. Yes is the default
    // here, so an Esc that merely took the default would be noticed.
    QTest::newRow("Yes/No, Esc answers No")
        << "QUIT" << MsgButtons::YesNo << MsgIcon::None << B::NoButton << false << "QUIT" << (B::Yes | B::No)
        << B::NoIcon << B::Yes << int(Qt::Key_Escape) << B::No;
    // NoButton in chosenDefault leaves the first button as the default; here No is asked for, and
    // Enter has to follow it.
    QTest::newRow("Yes/No with No the default, Enter presses No")
        << "Restore" << MsgButtons::YesNo << MsgIcon::Warning << B::No << false << "Restore"
        << (B::Yes | B::No) << B::Warning << B::No << int(Qt::Key_Return) << B::No;
    QTest::newRow("OK/Cancel, Esc answers Cancel")
        << "Print" << MsgButtons::OkCancel << MsgIcon::None << B::NoButton << false << "Print"
        << (B::Ok | B::Cancel) << B::NoIcon << B::Ok << int(Qt::Key_Escape) << B::Cancel;
}

// The box a user sees, answered from a timer that runs inside its event loop.
void TestApp::messageShowsRealBox()
{
    QFETCH(QString, title);
    QFETCH(MsgButtons, buttons);
    QFETCH(MsgIcon, icon);
    QFETCH(QMessageBox::StandardButton, chosenDefault);
    QFETCH(bool, idleHook);
    QFETCH(QString, shownTitle);
    QFETCH(QMessageBox::StandardButtons, shownButtons);
    QFETCH(QMessageBox::Icon, shownIcon);
    QFETCH(QMessageBox::StandardButton, shownDefault);
    QFETCH(int, key);
    QFETCH(QMessageBox::StandardButton, press);

    // The optional builds the hook only for the row that wants one, and keeps it alive to the end,
    // where it must have answered nothing.
    std::optional<MessageBoxHook> hook;
    if (idleHook)
        hook.emplace();
    QString objectName;
    SeenMessage seen;
    QObject timerScope; // ends the timer with the test, whatever happens
    // showMessage() waits until the box is closed, so what follows it cannot press anything. This
    // call is queued before and runs inside the box's own event loop.
    QTimer::singleShot(0, &timerScope, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        objectName = box->objectName();
        // Everything is read before the box is answered, because it closes and may be deleted
        // afterwards.
        seen = {box->text(), box->windowTitle(), box->icon(), box->standardButtons(),
                box->standardButton(box->defaultButton())};
        if (key != 0)
            QTest::keyClick(box, Qt::Key(key));
        else if (QAbstractButton* button = box->button(press))
            button->click();
        // If the key or button did not close the box, it is closed here with NoButton. The test
        // then fails on the answer and does not hang.
        if (box->isVisible())
            box->done(QMessageBox::NoButton);
    });
    const QString text = QStringLiteral("Do you really want to Quit this Software?");
    QCOMPARE(showMessage(nullptr, text, title, buttons, icon, chosenDefault), press);
    QCOMPARE(objectName, QStringLiteral("MessageBox"));
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.title, shownTitle);
    QCOMPARE(seen.icon, shownIcon);
    QCOMPARE(seen.buttons, shownButtons);
    QCOMPARE(seen.defaultButton, shownDefault);
    if (hook)
        QVERIFY(hook->answered().isEmpty());
}

// The counterpart of messageShowsRealBox(): with answers queued, or with setAnswerAll(), a message
// is answered at once and recorded, and no window appears.
void TestApp::hookAnswersWithoutWindow()
{
    bool boxShown = false;
    QObject timerScope;
    // Watches for a box that should not be there. Should one open, this notes it and closes it, so
    // the test fails and does not wait for ever.
    QTimer::singleShot(0, &timerScope, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxShown = true;
            box->done(QMessageBox::NoButton);
        }
    });
    MessageBoxHook hook;
    hook.setNextAnswer(QMessageBox::Cancel); // not a button of the first message: passed over
    hook.setNextAnswer(QMessageBox::No);
    QCOMPARE(showMessage(nullptr, QStringLiteral("Remove?"), QStringLiteral("Remove"), MsgButtons::YesNo,
                         MsgIcon::Warning),
             QMessageBox::No);
    // From here on, messages without a queued answer get their default button: OK for OK/Cancel,
    // Yes for Yes/No.
    hook.setAnswerAll(true);
    QCOMPARE(showMessage(nullptr, QStringLiteral("Print?"), {}, MsgButtons::OkCancel), QMessageBox::Ok);
    QCOMPARE(showMessage(nullptr, QStringLiteral("Quit?"), {}, MsgButtons::YesNo), QMessageBox::Yes);
    // The messages above ran no event loop, so the queued check has not had its turn yet. Handling
    // the events now makes the value of boxShown mean something.
    QCoreApplication::processEvents();
    QVERIFY(!boxShown);
    QCOMPARE(describe(hook.answered()), QStringList({line("Remove?", "Remove", QMessageBox::Warning),
                                                     line("Print?", "Rollbook", QMessageBox::NoIcon),
                                                     line("Quit?", "Rollbook", QMessageBox::NoIcon)})
                                            .join(QLatin1Char('\n')));
    QCOMPARE(hook.answered().constFirst().buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(hook.answered().constLast().buttons, QMessageBox::Yes | QMessageBox::No);
    // The button Enter would have pressed.
    QCOMPARE(hook.answered().at(1).defaultButton, QMessageBox::Ok);
    QCOMPARE(hook.answered().constLast().defaultButton, QMessageBox::Yes);
}

ROLLBOOK_TEST_MAIN(TestApp)
void TestApp::navigatorOverOneRowOrNone_data()
{
    // beeps counts the presses that could not move, and shown lists the position at each call of
    // the navigator's callback. With no rows the callback must not run, since there is no row to
    // read.
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QList<int>>("shown"); // the position each time the row was shown
    QTest::addColumn<QString>("counter");
    QTest::newRow("no rows") << "SELECT 1 AS n WHERE 0" << 0 << QList<int>{} << "0 of 0";
    // The one row is both ends: Next and Previous beep and stay on it.
    QTest::newRow("one row") << "SELECT 1 AS n" << 2 << QList<int>{1, 1, 1, 1} << "1 of 1";
}

// Presses the four arrows in the order Next, Previous, First, Last. With one row, the first two
// beep and show row 1 again and the other two show it without a beep: 2 beeps and {1, 1, 1, 1}.
// Four entries for four clicks also mean that building the navigator shows nothing by itself.
void TestApp::navigatorOverOneRowOrNone()
{
    QFETCH(QString, query);
    QFETCH(int, beeps);
    QFETCH(QList<int>, shown);
    QFETCH(QString, counter);
    QTemporaryDir dir;
    // The rows come from a small database of their own, so the navigator is tested without the
    // program or its tables.
    Connection db = Connection::create(dir.filePath(QStringLiteral("rows.db")), QStringLiteral("key"));
    RecordSet rows;
    rows.open(db, query);
    QList<int> positions;
    RecordNavigator navigator(rows, [&] { positions << rows.absolutePosition(); });
    navigator.showCounter();
    QSignalSpy beeped(&navigator, &RecordNavigator::beeped);
    QSignalSpy moved(&navigator, &RecordNavigator::moved);

    for (const char* arrow : {"cmdNext", "cmdPrevious", "cmdFirst", "cmdLast"})
        navigator.findChild<QAbstractButton*>(QString::fromLatin1(arrow))->click();
    QCOMPARE(beeped.count(), beeps);
    QCOMPARE(positions, shown);
    // The moved signal has to come once for each time the row was shown, including the presses
    // that stayed on the same row.
    QCOMPARE(moved.count(), shown.size());
    const auto label = [&](const char* name) {
        return navigator.findChild<QLabel*>(QString::fromLatin1(name))->text();
    };
    QCOMPARE(label("lbl_rec") + QStringLiteral(" of ") + label("lbl_total"), counter);
}

#include "tst_app.moc"
