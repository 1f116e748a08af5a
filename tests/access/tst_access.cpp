/*
 * Drives the operator-accounts screen and the settings screen through their real controls, found
 * by object name, and compares what is shown, which messages appear and what is left in the
 * database. A fixture prepares a temporary program folder, writes its rows through a connection of
 * its own and only then builds the screen, so that the screen's first reading finds them. The same
 * connection later looks at the stored rows behind the screen, or changes them under it. A
 * MessageBoxAnswerer has to exist before the click that raises a message; the messages it saw are
 * flattened to strings, so that one comparison covers their number, order, wording and icon.
 */
#include "access/OperatorScreen.h"
#include "access/SettingsScreen.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseRestore.h"
#include "data/Passwords.h"
#include "data/RecordSet.h"
#include "registers/Operators.h"
#include "registers/SchoolSettings.h"
#include "support/FakeAppContext.h"
#include "support/MessageBoxAnswerer.h"
#include "support/TabChain.h"
#include "support/TempProgramFolder.h"
#include "support/TestMain.h"
#include "ui/EntryBoxes.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace rb;
using rb::test::FakeAppContext;
using rb::test::FakeSession;
using rb::test::MessageBoxAnswerer;
using rb::test::SeenMessage;
using rb::test::TempProgramFolder;
using Answer = QMessageBox::StandardButton;

namespace {

const auto Info = QMessageBox::Information;

// The form in which expected and seen messages are compared. Text and title go in by one arg()
// call, so a place marker inside the text is not filled with the title; the icon then takes the
// lowest marker left, which is %3 as long as the text and title hold none of their own.
QString line(const QString& text, const QString& title, QMessageBox::Icon icon)
{
    return QStringLiteral("%1 | %2 | %3").arg(text, title).arg(int(icon));
}

// Comparing whole lists makes a surplus, missing or reordered message fail the test, which a look
// at single entries of seen() would not.
QStringList describe(const QList<SeenMessage>& seen)
{
    QStringList lines;
    for (const SeenMessage& m : seen)
        lines.append(line(m.text, m.title, m.icon));
    return lines;
}

// An account stored as the screen stores it, with a password in hash form
// unless `storedPassword` gives the stored text itself.
void insertAccount(Connection& db, const QString& id, const QString& firstName, const QString& password,
                   const QString& storedPassword = {})
{
    // An empty `storedPassword` means "hash `password`", so an account with an empty stored
    // password cannot be made here. The fixed values (Silva, 011 222, Female, None) come back
    // literally in the rows the tests expect, so a change here has to be made there too.
    db.execute(
        QStringLiteral("INSERT INTO Emptab (Address, Email, Empid, Fname, Lname, Phone, Psword, Sex, Spe) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {QStringLiteral("Address of ") + firstName, QStringLiteral("None"), id, firstName,
         QStringLiteral("Silva"), QStringLiteral("011 222"),
         storedPassword.isEmpty() ? HashPassword(password) : storedPassword, QStringLiteral("Female"),
         QStringLiteral("None")});
}

// The stored accounts as "Empid|Fname|Lname|Email|Phone|Sex|Spe|Address", in ID order.
QStringList storedAccounts(Connection& db)
{
    // Sorted by the lower-case ID so that the order does not depend on how the letters were typed:
    // "anoma" comes before "Kamal9", which a plain comparison of character codes would turn round,
    // capitals having the lower codes.
    RecordSet rows;
    rows.open(db, QStringLiteral("SELECT Empid, Fname, Lname, Email, Phone, Sex, Spe, Address FROM Emptab "
                                 "ORDER BY lower(Empid)"));
    QStringList accounts;
    for (int i = 0; i < rows.recordCount(); ++i) {
        QStringList values;
        for (const QVariant& value : rows.rowAt(i))
            values.append(value.toString());
        accounts.append(values.join(QLatin1Char('|')));
    }
    return accounts;
}

// Kept apart from storedAccounts, which leaves Psword out: the tests compare this text with an
// earlier reading of it, or ask isPasswordHash and VerifyPassword about it, instead of writing an
// expected hash down.
QString storedPassword(Connection& db, const QString& id)
{
    return db.scalar(QStringLiteral("SELECT Psword FROM Emptab WHERE Empid = ?"), {id}).toString();
}

// Works one screen by the names of its controls.
struct Driver
{
    // The name must belong to a child of the screen. findChild gives null for an unknown name, and
    // enabled() and label() use what they find without a check.
    QWidget* box(const QString& name) const { return screen->findChild<QWidget*>(name); }
    QString text(const QString& name) const { return boxText(box(name)); }
    void set(const QString& name, const QString& value) const { setBoxText(box(name), value); }
    QAbstractButton* button(const QString& name) const { return screen->findChild<QAbstractButton*>(name); }
    bool enabled(const QString& name) const { return box(name)->isEnabled(); }
    void click(const QString& name) const
    {
        // A click on a disabled button does nothing in Qt, so without this check a wrongly
        // disabled button would only show up later as a puzzling difference. QVERIFY2 returns from
        // click() alone: the test is marked as failed, but its next lines still run.
        QAbstractButton* b = button(name);
        QVERIFY2(b && b->isEnabled(), qPrintable(name));
        b->click();
    }
    QString label(const QString& name) const { return screen->findChild<QLabel*>(name)->text(); }

    // Becomes null by itself when the screen is destroyed, which is how a test can see that Esc
    // closed it. After that the helpers above must not be called.
    QPointer<QWidget> screen;
};

// The operator screen over its own program folder, with these accounts.
struct OperatorFixture : Driver
{
    // Each first name makes one account with the lower-case name as ID and "pw " before the name
    // as password: "Anoma" gives the ID "anoma" and the password "pw Anoma". Tests that log in or
    // look up an account rely on this.
    explicit OperatorFixture(const QStringList& firstNames = {}, bool operatorLogOn = false)
    {
        // Set before the screen is built, because the tests look at once at which buttons this
        // kind of log-on leaves enabled.
        app.status = operatorLogOn ? UserLogOn : AdministratorLogOn;
        for (const QString& name : firstNames)
            insertAccount(db, name.toLower(), name, QStringLiteral("pw ") + name);
        screen = new OperatorScreen(app, app.screenArea());
        app.screenArea()->show();
        // QApplication::focusWidget() gives a widget only while one of the program's windows is
        // active, and several tests compare it with the box that should have the focus.
        QApplication::setActiveWindow(app.screenArea());
        (void)QTest::qWaitForWindowActive(app.screenArea());
    }
    OperatorScreen* operators() const { return static_cast<OperatorScreen*>(screen.data()); }
    QString counter() const { return label("lbl_rec") + QStringLiteral(" of ") + label("lbl_total"); }
    // Not the opposite of entering(): with a mixture of enabled and disabled buttons both are
    // false. Tests therefore ask for the state they expect and do not negate the other one.
    bool browsing() const { return enabled("cmdFirst") && !enabled("cmd_save") && !enabled("cmd_cancel"); }
    bool entering() const
    {
        return !enabled("cmdFirst") && !enabled("cmd_new") && enabled("cmd_save") && enabled("cmd_cancel");
    }
    // Every box of a new account, with blanks around each value.
    void fillNew(const QString& id = QStringLiteral(" Kamal9 ")) const
    {
        set("txt_empid", id);
        set("txt_pass1", " secret 9 ");
        set("txt_pass2", " secret 9 ");
        set("txt_fname", " Kamal ");
        set("txt_lname", " Dias ");
        set("txt_mail", " k@school.lk ");
        set("txt_phone", " 077 1234 ");
        set("cmb_sex", " Male ");
        set("txt_note", " Evening clerk ");
        set("txt_add", " 5 Hill Street ");
    }

    // The order of these members matters. `app` and `db` are initialized from `folder`, and
    // members are destroyed in reverse order, so the connection and the application context are
    // gone before the folder is.
    TempProgramFolder folder;
    FakeAppContext app{folder.folder()};
    Connection db = folder.openAsOwner();
};

// The settings screen over its own program folder.
struct SettingsFixture : Driver
{
    explicit SettingsFixture(bool operatorLogOn = false)
    {
        session.status = operatorLogOn ? UserLogOn : AdministratorLogOn;
        // Each number differs from the one Default writes to the same column (Dayslimit 1 against
        // 15, Viewe 2 against 3, Welcome 0 against 1), so defaultKeepsPasswordAndSchool notices a
        // column that was left out. This runs before the screen is built, which then shows 250 and
        // 750.
        db.execute(
            QStringLiteral("UPDATE Custom SET Dayslimit = 1, Fratepday = 2, Maxhold = 3, Refcopy = 4, "
                           "Salnew = 5, Salper = 6, Saltemp = 7, Splashtime = 250, Viewe = 2, "
                           "Welcometime = 750, Welcome = 0, schName = 'Hill College', Picture = '/p.jpg'"));
        screen = new SettingsScreen(session, session.screenArea());
        session.screenArea()->show();
        QApplication::setActiveWindow(session.screenArea());
        (void)QTest::qWaitForWindowActive(session.screenArea());
    }
    SettingsScreen* settings() const { return static_cast<SettingsScreen*>(screen.data()); }
    // The stored row: every column but the password, in stored order.
    QStringList storedRow() const
    {
        // The const_cast is there because open() takes a Connection that is not const; the
        // statement itself only reads.
        RecordSet row;
        row.open(
            const_cast<Connection&>(db),
            QStringLiteral("SELECT Key, Dayslimit, Fratepday, Maxhold, Refcopy, Salnew, Salper, Saltemp, "
                           "Splashtime, Viewe, Welcometime, Welcome, schName, Picture FROM Custom"));
        QStringList values;
        // Needs a row to be there. The test that deletes the row from Custom for that reason looks
        // at the screen and the settings in memory, not at storedRow().
        for (const QVariant& value : row.rowAt(0))
            values.append(value.toString());
        return values;
    }
    QString storedPass() const
    {
        return const_cast<Connection&>(db).scalar(QStringLiteral("SELECT Pass FROM Custom")).toString();
    }
    // Asks the program's own check instead of comparing text, since a password saved by the screen
    // is stored as a hash.
    bool adminPasswordIs(const QString& typed) const
    {
        return SchoolSettings(const_cast<Connection&>(db)).administratorPasswordMatches(typed);
    }
    bool viewing() const
    {
        // All the signs of the locked state at once, so !viewing() is already true when a single
        // one has changed. A test that means "changing" also asks isChanging() or looks at the
        // single controls.
        return !enabled("cmd_apply") && label("Label8") == QLatin1String("&OK") &&
               screen->findChild<QLineEdit*>(QStringLiteral("txt_splash"))->isReadOnly() &&
               !enabled("Check1") && !enabled("opt_def");
    }
    // The options stand for the stored Viewe: opt_tl is 1, opt_ce is 2 and opt_def is 3. The
    // result is empty when none of the three is checked, which makes a comparison with an expected
    // name fail.
    QString checkedOption() const
    {
        for (const char* name : {"opt_tl", "opt_ce", "opt_def"})
            if (screen->findChild<QRadioButton*>(QString::fromLatin1(name))->isChecked())
                return QString::fromLatin1(name);
        return {};
    }
    bool welcomeTicked() const
    {
        return screen->findChild<QCheckBox*>(QStringLiteral("Check1"))->isChecked();
    }

    TempProgramFolder folder;
    FakeSession session{folder.folder()};
    Connection db = folder.openAsOwner();
};

// In the column order of storedRow(). Tests change single entries by index: 8 is Splashtime, 9
// Viewe, 10 Welcometime and 11 Welcome. A column added before these in the SELECT moves the
// indexes used in the tests. The leading "1" is Key, which the fixture does not set itself.
const QStringList SettingsAsStored = {
    "1", "1", "2", "3", "4", "5", "6", "7", "250", "2", "750", "0", "Hill College", "/p.jpg"};

} // namespace

// Qt Test runs the private slots in the order of their declaration, and a slot ending in _data
// supplies the rows for the slot of the same name without it. Each test and each row builds its
// own folder and screen, so none depends on what an earlier one stored.
class TestAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Operator accounts.
    void operatorBrowsesOnly();
    void previousOnFirstRowSaysSo();
    void emptyList();
    void saveChecksInOrder_data();
    void saveChecksInOrder();
    void newAccountStoredTrimmedWithFillers();
    void editKeepsOrReplacesPassword();
    void legacyPlainPasswordHashedOnSave();
    void duplicateIdInOtherCase_data();
    void duplicateIdInOtherCase();
    void saveAfterARestoreElsewhereSaysSo();
    void deleteLastAccount();
    void deleteFromThreeShowsSecond();
    void operatorScreenEscapeAndClose();
    void operatorTabStops_data();
    void operatorTabStops();

    // Administrator settings.
    void settingsShownAndLocked();
    void operatorOnlyLooks();
    void applyChecksInOrder_data();
    void applyChecksInOrder();
    void applyStoresRoundedTimes_data();
    void applyStoresRoundedTimes();
    void applyNewPassword();
    void defaultKeepsPasswordAndSchool();
    void writesWithoutTheSettingsRowSaySo_data();
    void writesWithoutTheSettingsRowSaySo();
    void enterRestoresDefaults();
    void settingsTabStops_data();
    void settingsTabStops();
};

void TestAccess::operatorBrowsesOnly()
{
    // The names are given out of order on purpose: stored as Chitra, Anoma, Bandula, they have to
    // be browsed as Anoma, Bandula, Chitra.
    OperatorFixture f({"Chitra", "Anoma", "Bandula"}, true);
    QVERIFY(!f.enabled("cmd_new") && !f.enabled("cmd_edit") && !f.enabled("cmd_delete"));
    QVERIFY(f.browsing());
    QCOMPARE(f.text("txt_fname"), QStringLiteral("Anoma")); // ordered by first name
    QCOMPARE(f.counter(), QStringLiteral("1 of 3"));
    QSignalSpy beeps(f.operators(), &OperatorScreen::beeped);
    MessageBoxAnswerer answerer;

    f.click("cmdNext");
    QCOMPARE(f.text("txt_empid"), QStringLiteral("bandula"));
    QCOMPARE(f.text("txt_add"), QStringLiteral("Address of Bandula"));
    QCOMPARE(f.text("cmb_sex"), QStringLiteral("Female"));
    QCOMPARE(f.counter(), QStringLiteral("2 of 3"));
    f.click("cmdLast");
    f.click("cmdNext"); // past the last: a beep, no message
    QCOMPARE(f.text("txt_fname"), QStringLiteral("Chitra"));
    QCOMPARE(f.counter(), QStringLiteral("3 of 3"));
    QCOMPARE(beeps.count(), 1);
    QVERIFY(answerer.seen().isEmpty());
    // Passwords are never shown.
    QCOMPARE(f.text("txt_pass1") + f.text("txt_pass2"), QString());
    // Without this the loop below would pass with nothing checked if no line edit were found.
    QVERIFY(!f.operators()->findChildren<QLineEdit*>().isEmpty());
    for (QLineEdit* box : f.operators()->findChildren<QLineEdit*>())
        QVERIFY2(box->isReadOnly(), qPrintable(box->objectName()));
}

void TestAccess::previousOnFirstRowSaysSo()
{
    OperatorFixture f({"Anoma", "Bandula"});
    f.click("cmdNext");
    QSignalSpy beeps(f.operators(), &OperatorScreen::beeped);
    MessageBoxAnswerer answerer;
    // This click goes from the second row to the first and has to be silent. Only the next one,
    // made on the first row, may beep and raise the message, so the single beep counted below
    // belongs to it.
    f.click("cmdPrevious");
    QVERIFY(answerer.seen().isEmpty());
    f.click("cmdPrevious");
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(describe(answerer.seen()), QStringList{line("This is first Record.", "First record", Info)});
    QCOMPARE(f.text("txt_fname"), QStringLiteral("Anoma"));
    QCOMPARE(f.counter(), QStringLiteral("1 of 2"));
}

// No accounts: First and Last say there is no current record, Next and
// Previous do nothing; Cancel after New leaves nothing typed behind.
void TestAccess::emptyList()
{
    OperatorFixture f;
    QCOMPARE(f.counter(), QStringLiteral("0 of 0"));
    QVERIFY(f.enabled("cmd_new"));
    QVERIFY(!f.enabled("cmd_edit") && !f.enabled("cmd_delete"));
    MessageBoxAnswerer answerer;
    // Four clicks, but only two messages are expected below, from First and Last. The arrows have
    // to stay enabled with an empty list, as click() fails on a disabled button.
    for (const char* arrow : {"cmdFirst", "cmdNext", "cmdPrevious", "cmdLast"})
        f.click(QString::fromLatin1(arrow));
    // Taken from DbError itself, so this test checks that the screen passes the description on,
    // and follows a change of its wording.
    const QString noCurrent = DbError::noCurrentRecord().description();
    QCOMPARE(describe(answerer.seen()), QStringList({line(noCurrent, "Rollbook", QMessageBox::NoIcon),
                                                     line(noCurrent, "Rollbook", QMessageBox::NoIcon)}));
    QCOMPARE(f.counter(), QStringLiteral("0 of 0"));

    f.click("cmd_new");
    f.fillNew();
    f.click("cmd_cancel");
    QVERIFY(f.browsing());
    QCOMPARE(f.text("txt_empid") + f.text("txt_fname") + f.text("txt_add"), QString());
}

void TestAccess::saveChecksInOrder_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<QStringList>("changes"); // box=value, applied to a complete entry
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");

    const QString missing = QStringLiteral("Data missing");
    const QString verifier =
        QStringLiteral("Please enter Password as Varifier so that wrong password can be detected.");
    // The number in a row's name is the place of the check in the order. Rows with several wrong
    // boxes prove that order: here the ID, the first name and the confirmation are all empty, and
    // only the ID may be reported. Likewise row 6 also empties the address, and row 7 also has
    // passwords that differ.
    QTest::newRow("1 no ID, first of all") << true << QStringList{"txt_empid=", "txt_fname=", "txt_pass2="}
                                           << "Please enter Operator ID." << missing;
    QTest::newRow("1 ID of blanks") << true << QStringList{"txt_empid=   "} << "Please enter Operator ID."
                                    << missing;
    QTest::newRow("2 new, no password")
        << true << QStringList{"txt_pass1=", "txt_pass2="} << "Please enter Password." << missing;
    // When editing, two empty password boxes mean "keep the password", so an edit is refused only
    // when one box is filled and the other is not. This row and the edit row of check 3 cover both
    // halves.
    QTest::newRow("2 edit, confirmation only")
        << false << QStringList{"txt_pass1=", "txt_pass2=x"} << "Please enter Password." << missing;
    QTest::newRow("3 new, no confirmation") << true << QStringList{"txt_pass2="} << verifier << missing;
    QTest::newRow("3 edit, password only")
        << false << QStringList{"txt_pass1=x", "txt_pass2="} << verifier << missing;
    QTest::newRow("4 first name") << true << QStringList{"txt_fname= ", "txt_lname="}
                                  << "Please enter Operator first name." << missing;
    QTest::newRow("5 last name") << true << QStringList{"txt_lname="} << "Please enter Operator second name."
                                 << missing;
    // The sex box can be typed in, so a filled box is not enough: "Man" is refused, while the "
    // Male " of fillNew passes with its blanks.
    QTest::newRow("6 sex typed") << true << QStringList{"cmb_sex=Man", "txt_add="} << "Please select the sex."
                                 << "Invalid arguments";
    QTest::newRow("6 no sex") << true << QStringList{"cmb_sex="} << "Please select the sex."
                              << "Invalid arguments";
    QTest::newRow("7 address") << true << QStringList{"txt_add=", "txt_pass2=other"}
                               << "Please enter Operator contact address." << missing;
    // fillNew typed " secret 9 "; here the confirmation lacks only the last blank. The two boxes
    // are compared as typed, although the password is stored without its surrounding blanks.
    QTest::newRow("8 passwords differ")
        << true << QStringList{"txt_pass2= secret 9"} << "May be typing mistake,Please re-enter the password."
        << "Invalid password";
}

// Each refusal shows its message, writes nothing and stays in entry mode.
void TestAccess::saveChecksInOrder()
{
    QFETCH(bool, adding);
    QFETCH(QStringList, changes);
    QFETCH(QString, message);
    QFETCH(QString, title);
    OperatorFixture f({"Anoma"});
    const QStringList before = storedAccounts(f.db);
    const QString passwordBefore = storedPassword(f.db, QStringLiteral("anoma"));
    f.click(adding ? "cmd_new" : "cmd_edit");
    if (adding)
        f.fillNew();
    // Applied after fillNew, or on top of Anoma's values when editing, so each row names only what
    // is wrong. The split is at the first "=": "txt_empid=" gives an empty text and "txt_empid=
    // " keeps its three blanks.
    for (const QString& change : changes) {
        const qsizetype at = change.indexOf(QLatin1Char('='));
        f.set(change.left(at), change.mid(at + 1));
    }
    MessageBoxAnswerer answerer;
    f.click("cmd_save");
    QCOMPARE(describe(answerer.seen()), QStringList{line(message, title, Info)});
    QVERIFY(f.entering());
    QCOMPARE(storedAccounts(f.db), before);
    QCOMPARE(storedPassword(f.db, QStringLiteral("anoma")), passwordBefore);
    // Only the refusal for differing passwords clears what was typed, both password boxes, and
    // goes back to the first of them.
    if (message.startsWith(QLatin1String("May be typing"))) {
        QCOMPARE(f.text("txt_pass1") + f.text("txt_pass2"), QString());
        QCOMPARE(QApplication::focusWidget(), f.box("txt_pass1"));
    }
}

void TestAccess::newAccountStoredTrimmedWithFillers()
{
    OperatorFixture f({"Anoma"});
    f.click("cmd_new");
    QVERIFY(f.entering());
    QCOMPARE(f.text("txt_fname"), QString());
    QCOMPARE(QApplication::focusWidget(), f.box("txt_empid"));
    f.fillNew();
    // Boxes that may be left out get blanks and not an empty text: they have to count as empty too
    // and be stored as "None".
    for (const char* optional : {"txt_mail", "txt_phone", "txt_note"})
        f.set(QString::fromLatin1(optional), QStringLiteral("  "));
    MessageBoxAnswerer answerer;
    f.click("cmd_save");

    QCOMPARE(describe(answerer.seen()),
             QStringList{line("Record saved successfully.", "Rollbook", QMessageBox::NoIcon)});
    // The values typed with blanks around them are stored without, and the ID keeps its capital: "
    // Kamal9 " becomes "Kamal9". Anoma's row is compared as well, to show that saving a new
    // account leaves the others alone.
    QCOMPARE(storedAccounts(f.db), QStringList({"anoma|Anoma|Silva|None|011 222|Female|None|Address of Anoma",
                                                "Kamal9|Kamal|Dias|None|None|Male|None|5 Hill Street"}));
    const QString hash = storedPassword(f.db, QStringLiteral("Kamal9"));
    QVERIFY(isPasswordHash(hash));
    QVERIFY(VerifyPassword(QStringLiteral("secret 9"), hash));
    // Browse mode again, on the first account of the list read again.
    QVERIFY(f.browsing());
    QCOMPARE(f.counter(), QStringLiteral("1 of 2"));
    QCOMPARE(f.text("txt_fname"), QStringLiteral("Anoma"));
    // By first name Kamal comes after Anoma, so Last shows the new account, and its mail box now
    // holds the filler read back from the database.
    f.click("cmdLast");
    QCOMPARE(f.text("txt_mail"), QStringLiteral("None"));
    QCOMPARE(f.text("txt_pass1") + f.text("txt_pass2"), QString());
}

void TestAccess::editKeepsOrReplacesPassword()
{
    OperatorFixture f({"Anoma"});
    const QString oldHash = storedPassword(f.db, QStringLiteral("anoma"));
    f.click("cmd_edit");
    QVERIFY(f.entering());
    // The ID says which account is being changed, so it stays locked while the other boxes open.
    QVERIFY(f.operators()->findChild<QLineEdit*>(QStringLiteral("txt_empid"))->isReadOnly());
    QVERIFY(!f.operators()->findChild<QLineEdit*>(QStringLiteral("txt_fname"))->isReadOnly());
    QCOMPARE(f.text("txt_pass1") + f.text("txt_pass2"), QString());
    f.set("txt_lname", " Fernando ");
    MessageBoxAnswerer answerer;
    f.click("cmd_save");
    QCOMPARE(storedAccounts(f.db),
             QStringList{"anoma|Anoma|Fernando|None|011 222|Female|None|Address of Anoma"});
    // The stored text itself has to be the same, not just a hash that fits the same password.
    QCOMPARE(storedPassword(f.db, QStringLiteral("anoma")), oldHash);
    // logIn finds the ID whatever its case and gives the first and last name, here with the new
    // last name. For a wrong password it gives nullopt, which is how the old password is shown to
    // be refused further down.
    QCOMPARE(Operators(f.db).logIn(QStringLiteral("ANOMA"), QStringLiteral("pw Anoma")),
             QStringLiteral("Anoma Fernando"));

    f.click("cmd_edit");
    f.set("txt_pass1", "new one");
    f.set("txt_pass2", "new one");
    f.click("cmd_save");
    QCOMPARE(Operators(f.db).logIn(QStringLiteral("anoma"), QStringLiteral("pw Anoma")), std::nullopt);
    QVERIFY(Operators(f.db).logIn(QStringLiteral("anoma"), QStringLiteral("new one")));
    QCOMPARE(answerer.seen().size(), 2);
}

// A password kept in the clear by an older database is stored as its hash
// once the account is saved, and still logs in.
void TestAccess::legacyPlainPasswordHashedOnSave()
{
    // Built by hand because OperatorFixture stores hashes, and the account with its password in
    // the clear has to be there before the screen reads the list.
    TempProgramFolder folder;
    Connection db = folder.openAsOwner();
    insertAccount(db, QStringLiteral("old1"), QStringLiteral("Olga"), {}, QStringLiteral("plain pw"));
    FakeAppContext app(folder.folder());
    // A local variable here, unlike in the fixtures. Being declared after `app`, it is destroyed
    // before the area it was given, which would otherwise still hold it.
    OperatorScreen screen(app, app.screenArea());
    Driver f{&screen};
    MessageBoxAnswerer answerer;
    // Only the note is changed and both password boxes stay empty, so the hash found afterwards
    // was made from the stored text, not from anything typed.
    f.click("cmd_edit");
    f.set("txt_note", "Moved to the office");
    f.click("cmd_save");
    const QString stored = storedPassword(db, QStringLiteral("old1"));
    QVERIFY(isPasswordHash(stored));
    QVERIFY(Operators(db).logIn(QStringLiteral("old1"), QStringLiteral("plain pw")));
}

void TestAccess::duplicateIdInOtherCase_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::newRow("same letters") << "Clerk7"
                                  << "Clerk7";
    QTest::newRow("ASCII") << "Clerk7"
                           << " cLERK7 ";
    // Folding only the ASCII letters would take these two for different IDs.
    QTest::newRow("Cyrillic") << QStringLiteral("Жора") << QStringLiteral("жОРА");
}

void TestAccess::duplicateIdInOtherCase()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    OperatorFixture f;
    // Added after the screen has opened on an empty table, so the list it read then does not hold
    // this account and the refusal has to come from what is stored later.
    insertAccount(f.db, stored, QStringLiteral("Nimal"), QStringLiteral("pw"));
    f.click("cmd_new");
    f.fillNew(typed);
    MessageBoxAnswerer answerer;
    f.click("cmd_save");
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen()[0].text,
             QStringLiteral("An operator with this ID already exists. Please enter another Operator ID."));
    QCOMPARE(answerer.seen()[0].title, QStringLiteral("Operator ID"));
    QCOMPARE(answerer.seen()[0].icon, QMessageBox::Information); // as the screen's other refusals
    QVERIFY(f.entering());
    QCOMPARE(QApplication::focusWidget(), f.box("txt_empid"));
    QCOMPARE(f.text("txt_fname"), QStringLiteral(" Kamal ")); // nothing typed is lost
    QCOMPARE(f.db.scalar(QStringLiteral("SELECT count(*) FROM Emptab")).toInt(), 1);
    // The typed ID still leads to the first account with its own password, so the refused save has
    // not changed it.
    QVERIFY(Operators(f.db).logIn(typed.trimmed(), QStringLiteral("pw")));
}

// Another copy of the program restored a backup while this one was typing:
// the save says so in words and keeps what was typed.
void TestAccess::saveAfterARestoreElsewhereSaysSo()
{
    if (TempProgramFolder::onServer())
        QSKIP("a restore replaces the database file only on the file engine");
    OperatorFixture f({"Anoma"});
    f.click("cmd_new");
    f.fillNew();
    // Backs up the present database and restores that same copy over it. The accounts are the same
    // afterwards, but the database was replaced while the screen was in entry mode, and that alone
    // has to be noticed by the save.
    const ProgramFolder paths = f.folder.folder();
    QTemporaryDir target;
    const QString backup = target.filePath(QStringLiteral("friday.db"));
    backupDatabase(paths, backup);
    PreparedRestore(paths, backup, TempProgramFolder::DatabaseKey).commit();

    MessageBoxAnswerer answerer;
    f.click("cmd_save");
    QCOMPARE(answerer.seen().size(), 1);
    const SeenMessage& told = answerer.seen().constFirst();
    // Only the beginning is compared, so the rest of the message may change without breaking this
    // test.
    QVERIFY2(told.text.startsWith(QStringLiteral("The database was replaced by a restore")),
             qPrintable(told.text));
    QCOMPARE(told.icon, QMessageBox::Warning);
    QVERIFY(f.entering());
    QCOMPARE(f.text("txt_fname"), QStringLiteral(" Kamal "));
    QCOMPARE(f.text("txt_empid"), QStringLiteral(" Kamal9 "));
}

void TestAccess::deleteLastAccount()
{
    OperatorFixture f({"Anoma"});
    // The first question is answered No and the account has to stay. clear() then forgets that
    // question, so the list compared below holds only what the second click raised.
    MessageBoxAnswerer answerer({Answer::No});
    QSignalSpy beeps(f.operators(), &OperatorScreen::beeped);
    f.click("cmd_delete");
    QCOMPARE(storedAccounts(f.db).size(), 1);
    answerer.clear();
    f.click("cmd_delete");
    // The spy is not cleared between the clicks: the two beeps are the total of the refused and
    // the confirmed deletion.
    QCOMPARE(beeps.count(), 2);
    QCOMPARE(
        describe(answerer.seen()),
        QStringList({line("Execution of command will delete current Datarecord,Are you sure you wan't to "
                          "delete Datarecord ?",
                          "Confirm Delete", QMessageBox::Warning),
                     line("Record deleted Successfully.", "Delete", Info),
                     line("The previous record was last record,Now no record left.", "Last record", Info)}));
    QCOMPARE(storedAccounts(f.db), QStringList{});
    QCOMPARE(f.text("txt_empid") + f.text("txt_fname") + f.text("txt_add") + f.text("cmb_sex"), QString());
    QCOMPARE(f.counter(), QStringLiteral("0 of 0"));
    QVERIFY(!f.enabled("cmd_delete"));
    QVERIFY(f.enabled("cmd_new"));
}

void TestAccess::deleteFromThreeShowsSecond()
{
    OperatorFixture f({"Anoma", "Bandula", "Chitra", "Dilani"});
    f.click("cmdNext"); // Bandula
    MessageBoxAnswerer answerer;
    f.click("cmd_delete");
    QCOMPARE(storedAccounts(f.db).size(), 3);
    // The comparison heeds case, so it looks for the first name and the address; the ID "bandula"
    // would not be found by it.
    QVERIFY(!storedAccounts(f.db).join(QString()).contains(QLatin1String("Bandula")));
    // The list is read again: the second of Anoma, Chitra, Dilani.
    QCOMPARE(f.text("txt_fname"), QStringLiteral("Chitra"));
    QCOMPARE(f.counter(), QStringLiteral("2 of 3"));
    QVERIFY(f.browsing() && f.enabled("cmd_delete"));
}

void TestAccess::operatorScreenEscapeAndClose()
{
    OperatorFixture f({"Anoma"});
    // Connected while the screen still exists; the spy is a separate object and can be read after
    // the screen is gone.
    QSignalSpy closed(f.screen.data(), &QObject::destroyed);
    f.click("cmd_new");
    f.set("txt_fname", "Typed");
    // In entry mode Esc must neither close the screen nor drop the text. That no toolbar call was
    // noted shows that the closing has not begun.
    QTest::keyClick(f.box("txt_fname"), Qt::Key_Escape);
    QCOMPARE(f.text("txt_fname"), QStringLiteral("Typed"));
    QVERIFY(f.app.toolbarCalls.isEmpty());
    f.click("cmd_cancel");
    QCOMPARE(f.text("txt_fname"), QStringLiteral("Anoma"));
    QTest::keyClick(f.box("txt_fname"), Qt::Key_Escape);
    // Waits, since the screen may be destroyed only when the event loop runs again, after the key
    // press has returned.
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(f.app.toolbarCalls, QStringList{"unlock"});
}

void TestAccess::operatorTabStops_data()
{
    // The button to click before the walk; an empty text leaves the screen browsing.
    QTest::addColumn<QString>("state");
    QTest::newRow("browse") << "";
    QTest::newRow("new account") << "cmd_new";
    QTest::newRow("edit") << "cmd_edit";
}

// Every stop Tab reaches is visible, enabled and named; the screen fits the
// smallest screen the program runs on.
void TestAccess::operatorTabStops()
{
    QFETCH(QString, state);
    OperatorFixture f({"Anoma", "Bandula"});
    if (!state.isEmpty())
        f.click(state);
    QStringList names;
    // Walks from the ID box and notes the names it meets. The names are checked as well, because a
    // walk that stopped early could also come back without faults.
    const QStringList faults = rb::test::faultyTabStops(f.screen, f.box("txt_empid"), &names);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
    // (A combo box is named by its caption through the label relation, not by its name.)
    for (const char* name : {"Operator ID", "Password", "Password confirm", "Address"})
        QVERIFY2(names.contains(QString::fromLatin1(name)), qPrintable(names.join(QStringLiteral(", "))));
    QVERIFY(f.screen->width() <= 1366 && f.screen->height() <= 768 - 200);
}

void TestAccess::settingsShownAndLocked()
{
    SettingsFixture f;
    QCOMPARE(f.text("txt_splash"), QStringLiteral("250"));
    QCOMPARE(f.text("txt_welcome"), QStringLiteral("750"));
    QCOMPARE(f.checkedOption(), QStringLiteral("opt_ce"));
    QVERIFY(!f.welcomeTicked());
    QVERIFY(f.viewing());
    QVERIFY(f.enabled("cmd_default") && f.enabled("cmd_Change"));

    f.click("cmd_Change");
    QVERIFY(!f.viewing());
    // The same button leaves the screen in both states; only its caption says whether changes are
    // dropped ("&Cancel") or there were none ("&OK").
    QCOMPARE(f.label("Label8"), QStringLiteral("&Cancel"));
    QVERIFY(!f.enabled("cmd_Change") && f.enabled("cmd_apply") && f.enabled("opt_tl") && f.enabled("Check1"));
    // Esc would drop what was typed while changing; Cancel does it on purpose.
    QSignalSpy closed(f.screen.data(), &QObject::destroyed);
    QTest::keyClick(f.box("txt_splash"), Qt::Key_Escape);
    QVERIFY(f.session.toolbarCalls.isEmpty());
    // A value that would be valid, so that the unchanged row at the end shows that Cancel does not
    // store it.
    f.set("txt_splash", "9");
    f.click("cmd_cancel");
    QTRY_COMPARE(closed.count(), 1);
    QCOMPARE(f.session.toolbarCalls, QStringList{"unlock"});
    QCOMPARE(f.storedRow(), SettingsAsStored);
}

// An operator sees the settings; Default and Change are disabled, and Enter does nothing.
void TestAccess::operatorOnlyLooks()
{
    SettingsFixture f(true);
    QCOMPARE(f.text("txt_splash"), QStringLiteral("250"));
    QVERIFY(!f.enabled("cmd_default") && !f.enabled("cmd_Change") && !f.enabled("cmd_apply"));
    QVERIFY(f.enabled("cmd_cancel"));
    MessageBoxAnswerer answerer;
    // For an administrator the same key writes the defaults, see enterRestoresDefaults; here it
    // must neither write nor say anything.
    QTest::keyClick(f.box("txt_splash"), Qt::Key_Return);
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(f.storedRow(), SettingsAsStored);
    // Esc is OK while viewing.
    QTest::keyClick(f.box("txt_splash"), Qt::Key_Escape);
    // The QPointer turning null is the sign that the screen was destroyed; only the session and
    // the database may be used from here on.
    QTRY_VERIFY(f.screen.isNull());
    QCOMPARE(f.session.toolbarCalls, QStringList{"unlock"});
}

void TestAccess::applyChecksInOrder_data()
{
    QTest::addColumn<QStringList>("typed"); // splash, welcome, password, confirmation
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");

    const QString missing = QStringLiteral("Field missing");
    const QString improper = QStringLiteral("Improper value");
    // Checks 1 to 4 look for empty boxes, 5 and 6 for numbers, and 7 compares the passwords. The
    // rows are wrong in later ways as well: "abc" in rows 2 to 4 is no number, but the empty box
    // has to be reported first.
    QTest::newRow("1 splash empty") << QStringList{"", "", "", "x"}
                                    << "Please enter splashscreen stay time in ms." << missing << int(Info);
    QTest::newRow("2 welcome empty") << QStringList{"abc", " ", "", "x"}
                                     << "Please enter Welcome screen stay time in ms." << missing
                                     << int(Info);
    QTest::newRow("3 confirmation only")
        << QStringList{"abc", "1", "", "x"} << "Please enter Password." << missing << int(Info);
    QTest::newRow("4 password only") << QStringList{"abc", "1", "x", ""} << "Please enter Passwordconfirm."
                                     << missing << int(Info);
    QTest::newRow("5 splash not a number")
        << QStringList{"2e", "x", "a", "b"} << "Splash screen stay time mustbe Numeric." << improper
        << int(Info);
    // "2e3" passes as a number, so the complaint moves on to the welcome time, where a thousands
    // separator is not accepted. The row before shows that an exponent without digits is not a
    // number.
    QTest::newRow("6 welcome not a number")
        << QStringList{"2e3", "1,000", "a", "b"} << "Welcome screen stay time mustbe Numeric." << improper
        << int(Info);
    // The passwords differ only by a blank at the end, so they are compared as typed. This refusal
    // is the only one here with the Critical icon.
    QTest::newRow("7 passwords differ")
        << QStringList{"1", "1", "new", "new "} << "May be typing mistake,plese verify the password."
        << "Invalid password" << int(QMessageBox::Critical);
    // The limit applies to the rounded time: 32767.5 would become 32768 and is refused, while the
    // 32767.49 of applyStoresRoundedTimes becomes 32767 and is stored.
    QTest::newRow("splash beyond a wait")
        << QStringList{"32767.5", "1", "", ""} << "Splash screen stay time must be from 0 to 32767 ms."
        << improper << int(Info);
    QTest::newRow("welcome below zero")
        << QStringList{"0", "-1", "", ""} << "Welcome screen stay time must be from 0 to 32767 ms."
        << improper << int(Info);
    // A valid number, but far outside what an int can hold, so the range has to be checked before
    // the value is converted.
    QTest::newRow("welcome far beyond")
        << QStringList{"0", "1e300", "", ""} << "Welcome screen stay time must be from 0 to 32767 ms."
        << improper << int(Info);
}

// Each refusal shows its message and writes nothing; the typed text stays.
void TestAccess::applyChecksInOrder()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(int, icon);
    SettingsFixture f;
    const QString passBefore = f.storedPass();
    f.click("cmd_Change");
    const QStringList boxes{"txt_splash", "txt_welcome", "txt_pass1", "txt_pass2"};
    for (int i = 0; i < boxes.size(); ++i)
        f.set(boxes[i], typed[i]);
    MessageBoxAnswerer answerer;
    f.click("cmd_apply");
    QCOMPARE(describe(answerer.seen()), QStringList{line(message, title, QMessageBox::Icon(icon))});
    QVERIFY(f.settings()->isChanging() && f.enabled("cmd_apply"));
    for (int i = 0; i < boxes.size(); ++i)
        QCOMPARE(f.text(boxes[i]), typed[i]);
    QCOMPARE(f.storedRow(), SettingsAsStored);
    QCOMPARE(f.storedPass(), passBefore);
    // The settings in memory start at 0 in this session, although the stored row says 250. Still 0
    // after the refusal means that Apply did not hand them the typed values.
    QCOMPARE(f.session.startupSettings().splashTime, 0);
}

void TestAccess::applyStoresRoundedTimes_data()
{
    QTest::addColumn<QString>("splash");
    QTest::addColumn<QString>("welcome");
    QTest::addColumn<int>("storedSplash");
    QTest::addColumn<int>("storedWelcome");
    QTest::newRow("exponent") << "2e3"
                              << " 1500 " << 2000 << 1500;
    // A value just between two whole numbers goes to the even one: 2.5 becomes 2 and 3.5 becomes
    // 4. Rounding halves up would give 3 for the first, and cutting off the fraction 3 for the
    // second.
    QTest::newRow("halves to even") << "2.5"
                                    << "3.5" << 2 << 4;
    QTest::newRow("above a half, the ends") << "0.5000001"
                                            << "32767.49" << 1 << 32767;
    // A little below zero is accepted because it rounds to 0, whereas the -1 of applyChecksInOrder
    // is refused.
    QTest::newRow("small and below a half") << "-0.4"
                                            << "1.2E+1" << 0 << 12;
}

// Apply with both password boxes empty: the times rounded, the position and
// the welcome box stored, the password kept, the next log-on using them.
void TestAccess::applyStoresRoundedTimes()
{
    QFETCH(QString, splash);
    QFETCH(QString, welcome);
    QFETCH(int, storedSplash);
    QFETCH(int, storedWelcome);
    SettingsFixture f;
    const QString passBefore = f.storedPass();
    f.click("cmd_Change");
    f.set("txt_splash", splash);
    f.set("txt_welcome", welcome);
    f.click("opt_tl");
    // The click toggles the box: it was stored as 0, so it is now ticked and 1 is expected at
    // index 11.
    f.click("Check1");
    MessageBoxAnswerer answerer;
    f.click("cmd_apply");
    QCOMPARE(describe(answerer.seen()), QStringList{line("Changes are Applied.", "Save", Info)});
    // Starts from the row as it was and changes four entries, so the comparison also proves that
    // Apply leaves the other columns alone.
    QStringList expected = SettingsAsStored;
    expected[8] = QString::number(storedSplash);
    expected[9] = QStringLiteral("1");
    expected[10] = QString::number(storedWelcome);
    expected[11] = QStringLiteral("1");
    QCOMPARE(f.storedRow(), expected);
    QCOMPARE(f.storedPass(), passBefore);
    QVERIFY(f.adminPasswordIs(TempProgramFolder::AdminPassword));
    QCOMPARE(f.session.startupSettings().splashTime, storedSplash);
    QCOMPARE(f.session.startupSettings().welcomeTime, storedWelcome);
    QVERIFY(f.session.startupSettings().welcome);
    QVERIFY(f.viewing());
    QVERIFY(f.enabled("cmd_Change"));
    QCOMPARE(f.checkedOption(), QStringLiteral("opt_tl"));
    // The box shows the stored number and no longer the typed text: "2e3" has become "2000".
    QCOMPARE(f.text("txt_splash"), QString::number(storedSplash));
}

// A new password is stored as the hash of the text without its surrounding
// blanks; a password kept in the clear is hashed by any Apply.
void TestAccess::applyNewPassword()
{
    SettingsFixture f;
    f.click("cmd_Change");
    f.set("txt_pass1", "  new admin ");
    f.set("txt_pass2", "  new admin ");
    MessageBoxAnswerer answerer;
    f.click("cmd_apply");
    QVERIFY(isPasswordHash(f.storedPass()));
    QVERIFY(f.adminPasswordIs(QStringLiteral("new admin")));
    // The check takes a password exactly as given; the blanks were removed when it was saved.
    QVERIFY(!f.adminPasswordIs(QStringLiteral("  new admin ")));
    QVERIFY(!f.adminPasswordIs(TempProgramFolder::AdminPassword));
    QCOMPARE(f.text("txt_pass1") + f.text("txt_pass2"), QString());

    // Puts a clear text into the row behind the screen. The Apply that follows has empty password
    // boxes, so the hash has to be made from the stored text.
    f.db.execute(QStringLiteral("UPDATE Custom SET Pass = 'plain admin'"));
    f.click("cmd_Change");
    f.click("cmd_apply");
    QVERIFY(isPasswordHash(f.storedPass()));
    QVERIFY(f.adminPasswordIs(QStringLiteral("plain admin")));
}

void TestAccess::defaultKeepsPasswordAndSchool()
{
    SettingsFixture f;
    f.click("cmd_Change");
    // The password is changed first, so that keeping it can be told apart from putting the first
    // one back.
    f.set("txt_pass1", "changed");
    f.set("txt_pass2", "changed");
    MessageBoxAnswerer answerer;
    f.click("cmd_apply");
    const QString newPass = f.storedPass();
    answerer.clear();
    f.click("cmd_default");
    QCOMPARE(describe(answerer.seen()), QStringList{line("Default Changes are Applied.", "Save", Info)});
    // In the order of SettingsAsStored. The numbers have all changed to the defaults, while Key,
    // the school's name and the picture are as before.
    QCOMPARE(f.storedRow(), QStringList({"1", "15", "1", "2", "2", "2000", "4500", "3000", "2000", "3",
                                         "1000", "1", "Hill College", "/p.jpg"}));
    QCOMPARE(f.storedPass(), newPass);
    QCOMPARE(f.text("txt_splash"), QStringLiteral("2000"));
    QCOMPARE(f.text("txt_welcome"), QStringLiteral("1000"));
    QVERIFY(f.welcomeTicked());
    QCOMPARE(f.checkedOption(), QStringLiteral("opt_def"));
    QVERIFY(f.viewing());
    // The settings in memory have to follow the row at once. The tick is turned into an int so
    // that the three values fit one list and are compared together.
    const StartupSettings& memory = f.session.startupSettings();
    QCOMPARE(QList<int>({memory.splashTime, memory.welcomeTime, int(memory.welcome)}),
             QList<int>({2000, 1000, 1}));
}

void TestAccess::writesWithoutTheSettingsRowSaySo_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("damage"); // done to the file after the screen has read the row
    for (const char* button : {"cmd_apply", "cmd_default"}) {
        QTest::addRow("%s, no settings row", button)
            << QString::fromLatin1(button) << QStringLiteral("DELETE FROM Custom");
        // A row is still there, only not the one with Key 1. A write that did not ask for the key
        // would succeed here, which the case of the empty table cannot show.
        QTest::addRow("%s, only a row of Key 2", button)
            << QString::fromLatin1(button) << QStringLiteral("UPDATE Custom SET Key = 2");
    }
}

// Apply and Default write the row whose Key is 1: without it they say that
// nothing was written, and the screen and the settings in memory stay as
// they were.
void TestAccess::writesWithoutTheSettingsRowSaySo()
{
    QFETCH(QString, button);
    QFETCH(QString, damage);
    SettingsFixture f;
    f.click("cmd_Change");
    f.set("txt_splash", "300");
    // Done after the screen has read its row and gone into changing, so the missing row is met
    // only by the write itself.
    f.db.execute(damage);
    MessageBoxAnswerer answerer;
    f.click(button);
    QCOMPARE(answerer.seen().size(), 1);
    QVERIFY2(answerer.texts().constFirst().contains(QLatin1String("settings row (Key 1) is missing")),
             qPrintable(answerer.texts().constFirst()));
    QCOMPARE(answerer.seen().constFirst().icon, QMessageBox::NoIcon);
    QVERIFY(f.settings()->isChanging() && f.enabled("cmd_apply"));
    QCOMPARE(f.text("txt_splash"), QStringLiteral("300"));
    // Neither the typed 300 nor the default 2000 may reach the settings in memory when nothing was
    // written.
    QCOMPARE(f.session.startupSettings().splashTime, 0);
}

// Enter while the screen is active restores the defaults at once, also in
// the middle of a change; on a button, Enter presses that button.
void TestAccess::enterRestoresDefaults()
{
    SettingsFixture f;
    f.click("cmd_Change");
    f.set("txt_splash", "123");
    MessageBoxAnswerer answerer;
    // The typed 123 is dropped without a question: the box, the stored row and the state of the
    // screen all show the defaults afterwards.
    QTest::keyClick(f.box("txt_splash"), Qt::Key_Return);
    QCOMPARE(answerer.texts(), QStringList{"Default Changes are Applied."});
    QCOMPARE(f.text("txt_splash"), QStringLiteral("2000"));
    QVERIFY(f.viewing());
    QCOMPARE(f.storedRow()[8], QStringLiteral("2000"));

    // The screen is viewing again, so Change is enabled. The message count staying at 1 shows that
    // Enter pressed the button and did not restore the defaults a second time.
    f.button("cmd_Change")->setFocus();
    QTest::keyClick(f.button("cmd_Change"), Qt::Key_Return);
    QVERIFY(f.settings()->isChanging());
    QCOMPARE(answerer.seen().size(), 1);
}

void TestAccess::settingsTabStops_data()
{
    QTest::addColumn<bool>("changing");
    QTest::newRow("viewing") << false;
    QTest::newRow("changing") << true;
}

void TestAccess::settingsTabStops()
{
    QFETCH(bool, changing);
    SettingsFixture f;
    if (changing)
        f.click("cmd_Change");
    QStringList names;
    const QStringList faults = rb::test::faultyTabStops(f.screen, f.box("txt_splash"), &names);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
    // Each state has names the other lacks: the button that leaves the screen is "Cancel" or "OK"
    // with its caption, and "Change" is expected only while viewing, as that button is disabled
    // during a change.
    const QStringList expected = changing
                                     ? QStringList{"Password", "Splash screen stay time", "Default", "Cancel"}
                                     : QStringList{"Welcome screen stay time", "Change", "OK"};
    for (const QString& name : expected)
        QVERIFY2(names.contains(name), qPrintable(names.join(QStringLiteral(", "))));
    // Locked, the empty password boxes are passed by.
    QCOMPARE(names.contains(QStringLiteral("Password")), changing);
    QVERIFY(f.screen->width() <= 1366 && f.screen->height() <= 768 - 200);
}

// The test class is declared in a .cpp file, so the code moc generates for it has to be included
// after the class, as done below; without it the Q_OBJECT members would have no definition and the
// test would not link.
ROLLBOOK_TEST_MAIN(TestAccess)

#include "tst_access.moc"
