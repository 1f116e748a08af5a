/*
 * Drives the program's screens over temporary program folders and checks what the history then
 * holds and how the history screens show it. One test is table driven: a row names an event, the
 * table of events performs it on its screen, and the newest history entry is compared with the
 * row's kind, author and details. The row's name is the link between the two tables, so both must
 * spell it alike. The remaining tests cover who may open the history screen, its filters, printing
 * and export, its check of the history, and the page that follows one teacher.
 */
#include "access/OperatorScreen.h"
#include "access/SettingsScreen.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "backup/BackupScreen.h"
#include "backup/FolderList.h"
#include "data/Passwords.h"
#include "history/HistoryEntryModel.h"
#include "history/HistoryScreen.h"
#include "history/TeacherHistoryView.h"
#include "records/RecordScreen.h"
#include "registers/History.h"
#include "registers/HistoryText.h"
#include "registers/TeacherRegister.h"
#include "reportengine/LayoutCatalogue.h"
#include "support/FakeAppContext.h"
#include "support/MessageBoxAnswerer.h"
#include "support/Teachers.h"
#include "support/TempProgramFolder.h"
#include "support/TestMain.h"
#include "ui/EntryBoxes.h"
#include "ui/FileDialogs.h"
#include "ui/ReportPreview.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace rb;
using rb::test::FakeAppContext;
using rb::test::FakeSession;
using rb::test::MessageBoxAnswerer;
using rb::test::TempProgramFolder;

namespace {

// Serves both as the role typed at log on and as the author name in entries, so the expected "who"
// values must match it to the letter.
const QString Administrator = QStringLiteral("Administrator");

// `actual` cut down to the keys `expected` names, at every depth, so that a
// comparison shows what differs and ignores what the test does not ask for.
QJsonValue picked(const QJsonValue& actual, const QJsonValue& expected)
{
    // Anything but a pair of objects is returned whole, so arrays are compared in full:
    // ["Silva","Fernando"] must match in both items. A plain value found where an object was
    // expected also comes back as it is, and shows up in the failed comparison.
    if (!expected.isObject() || !actual.isObject())
        return actual;
    QJsonObject result;
    const QJsonObject wanted = expected.toObject();
    const QJsonObject have = actual.toObject();
    // A key the entry lacks gets a text in place of its value, so it cannot be mistaken for a
    // match. With {"rows":2} expected and {"list":"x"} recorded, the result is
    // {"rows":"(missing)"}; the extra "list" is dropped.
    for (auto it = wanted.begin(); it != wanted.end(); ++it)
        result.insert(it.key(), have.contains(it.key()) ? picked(have.value(it.key()), it.value())
                                                        : QJsonValue(QStringLiteral("(missing)")));
    return result;
}

// QJsonObject keeps its keys sorted, so two equal objects give the same text whatever order they
// were filled in, and a failed QCOMPARE prints readable JSON.
QString json(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The search goes through children at any depth; the result is null when no button has that name,
// which one test relies on to show that a button is absent.
QAbstractButton* button(QWidget* screen, const QString& name)
{
    return screen->findChild<QAbstractButton*>(name);
}

// The box is looked up as a plain QWidget, so the same call fills both the txt_ and the cmb_
// boxes.
void set(QWidget* screen, const char* name, const QString& text)
{
    setBoxText(screen->findChild<QWidget*>(QString::fromLatin1(name)), text);
}

// A missing or disabled button fails the test under its own name and is not clicked. QVERIFY2
// returns from this helper alone, so the caller's next statements still run after such a failure.
void click(QWidget* screen, const char* name)
{
    QAbstractButton* b = button(screen, QString::fromLatin1(name));
    QVERIFY2(b && b->isEnabled(), name);
    b->click();
}

// One program folder with an operator account, a settings row and two
// teachers; the screens of an event are made over it as the program makes
// them, logged on as the administrator.
struct Events
{
    // The seeded values are the "before" half of the expected details, so a change here must be
    // carried into the rows of eventsRecordWhoAndWhat_data().
    Events()
    {
        // Splashtime 250 and Dayslimit 1 come back as old values: applying settings expects
        // [250,500], resetting them expects [250,2000] and [1,15].
        db.execute(QStringLiteral("UPDATE Custom SET schName = 'Hill Side College', Splashtime = 250, "
                                  "Welcometime = 0, Welcome = 0, Dayslimit = 1"));
        // The password is stored as a hash, and the log on event types the plain "pw 7" against
        // it. The edit and delete events choose no account first and expect to act on this one.
        db.execute(
            QStringLiteral("INSERT INTO Emptab (Address, Email, Empid, Fname, Lname, Phone, Psword, Sex, "
                           "Spe) VALUES ('Lane 1', 'None', 'Clerk7', 'Nimal', 'Silva', '011', ?, "
                           "'Male', 'None')"),
            {HashPassword(QStringLiteral("pw 7"))});
        // Two teachers, because the export of the serving register is expected to report "rows":2.
        test::addTeachers(db, RegisterKind::Serving,
                          {{{"TeaNo", 1}, {"FName", QStringLiteral("Anura")}},
                           {{"TeaNo", 2}, {"FName", QStringLiteral("Bimal")}}});
        session.screenArea()->show();
        // The author is set on the session's own connection, the one the screens write through,
        // and not on `db`, which seeds the folder and reads the entries back.
        History::setAuthor(session.database(), Administrator);
    }

    HistoryEntry last() { return History::entries(db).last(); }

    // Declaration order matters: `db` and `session` are built from `folder`, so it comes first.
    // Members are destroyed in reverse, so both are gone before the folder is.
    TempProgramFolder folder;
    Connection db = folder.openAsOwner();
    FakeSession session{folder.folder()};
    QTemporaryDir files;
    FileDialogHook choices;
    MessageBoxAnswerer answerer; // OK or Yes to every question
};

// The program's own window: log on through its login screen.
void logOn(MainWindow& main, const QString& role, const QString& user, const QString& password)
{
    // The administrator's callers pass an empty user name; the role and the password are enough
    // for that log on. Operators give their ID as well.
    LoginScreen* login = main.loginScreen();
    login->findChild<QComboBox*>(QStringLiteral("cmb_as"))->setEditText(role);
    login->findChild<QLineEdit*>(QStringLiteral("txt_uname"))->setText(user);
    login->findChild<QLineEdit*>(QStringLiteral("txt_pass"))->setText(password);
    button(login, QStringLiteral("cmdOK"))->click();
}

// The screen lives just as long as `act` runs. The QPointer turns null if the screen is deleted
// meanwhile, and deleting null does nothing, so an act that closes its screen cannot cause a
// double delete.
void operatorScreen(Events& e, const std::function<void(QWidget*)>& act)
{
    QPointer<QWidget> screen = new OperatorScreen(e.session, e.session.screenArea());
    act(screen);
    delete screen.data();
}

// Same lifetime rule as operatorScreen(): made, acted on, then deleted before the event returns.
void settingsScreen(Events& e, const std::function<void(QWidget*)>& act)
{
    QPointer<QWidget> screen = new SettingsScreen(e.session, e.session.screenArea());
    act(screen);
    delete screen.data();
}

// A list preview as the selection screen opens it, over the program's connection.
void preview(Events& e, const std::function<void(ReportPreview&)>& act)
{
    report::Layout layout = report::layoutByName(QStringLiteral("DR2"));
    // This title is what the entry gives as "list", and the two rows below are what it counts as
    // "rows"; the PDF and print rows of the test expect both.
    layout.spokenTitle = QStringLiteral("Duradev Details list");
    // The preview is handed the session's database so that its exports and prints are recorded
    // under the author set there.
    QPointer<ReportPreview> shown = ReportPreview::open(
        report::makeReport(layout,
                           report::ReportRows({QStringLiteral("TeaNo"), QStringLiteral("FName")},
                                              {{1, QStringLiteral("Anura")}, {2, QStringLiteral("Bimal")}})),
        e.session.screenArea(), &e.session.database());
    act(*shown);
    delete shown.data();
}

using Event = std::function<void(Events&)>;

// Keyed by the row names of eventsRecordWhoAndWhat_data(). A row without an entry here gets an
// empty std::function from value(), and calling that throws std::bad_function_call, so add to both
// places together.
const QHash<QString, Event>& events()
{
    static const QHash<QString, Event> table = {
        {"log on",
         [](Events& e) {
             // The window is destroyed when the lambda ends, without a log off. The test wants
             // "logon" as the newest entry, so closing down this way must not add another one
             // after it.
             std::unique_ptr<MainWindow> main = startProgram(e.folder.folder());
             // Typed as "clerk7" while the account is "Clerk7": the log on must ignore letter
             // case, and the entry must carry the ID as it is stored.
             logOn(*main, QStringLiteral("User"), QStringLiteral("clerk7"), QStringLiteral("pw 7"));
         }},
        {"failed log on",
         [](Events& e) {
             std::unique_ptr<MainWindow> main = startProgram(e.folder.folder());
             // The ID is right and the password wrong, so the entry has a name to report although
             // nobody got in.
             logOn(*main, QStringLiteral("User"), QStringLiteral("Clerk7"), QStringLiteral("not pw 7"));
         }},
        {"log off",
         [](Events& e) {
             std::unique_ptr<MainWindow> main = startProgram(e.folder.folder());
             logOn(*main, Administrator, {}, TempProgramFolder::AdminPassword);
             // Logging on is itself recorded, so this event leaves a "logon" entry and then the
             // "logoff" that the test looks at.
             main->toolbarButton(QStringLiteral("Command11"))->click();
         }},
        {"quit",
         [](Events& e) {
             std::unique_ptr<MainWindow> main = startProgram(e.folder.folder());
             logOn(*main, Administrator, {}, TempProgramFolder::AdminPassword);
             // Quitting while logged on must leave the same kind of entry as logging off.
             main->toolbarButton(QStringLiteral("Command7"))->click();
         }},
        {"operator added",
         [](Events& e) {
             // First and last name are typed apart; the entry is expected to join them as "Kamal
             // Dias".
             operatorScreen(e, [](QWidget* s) {
                 click(s, "cmd_new");
                 set(s, "txt_empid", QStringLiteral("Desk2"));
                 set(s, "txt_pass1", QStringLiteral("secret 9"));
                 set(s, "txt_pass2", QStringLiteral("secret 9"));
                 set(s, "txt_fname", QStringLiteral("Kamal"));
                 set(s, "txt_lname", QStringLiteral("Dias"));
                 set(s, "cmb_sex", QStringLiteral("Male"));
                 set(s, "txt_add", QStringLiteral("5 Hill Street"));
                 click(s, "cmd_save");
             });
         }},
        {"operator changed",
         [](Events& e) {
             // The last name and the password are changed together, so one entry has to show a
             // change with its values next to a change whose values must stay out.
             operatorScreen(e, [](QWidget* s) {
                 click(s, "cmd_edit");
                 set(s, "txt_lname", QStringLiteral("Fernando"));
                 set(s, "txt_pass1", QStringLiteral("secret 10"));
                 set(s, "txt_pass2", QStringLiteral("secret 10"));
                 click(s, "cmd_save");
             });
         }},
        {"operator deleted",
         [](Events& e) { operatorScreen(e, [](QWidget* s) { click(s, "cmd_delete"); }); }},
        {"settings applied",
         [](Events& e) {
             // Changes one plain setting and the administrator's password in a single apply, for
             // the same reason as the operator change.
             settingsScreen(e, [](QWidget* s) {
                 click(s, "cmd_Change");
                 set(s, "txt_splash", QStringLiteral("500"));
                 set(s, "txt_pass1", QStringLiteral("head 2026"));
                 set(s, "txt_pass2", QStringLiteral("head 2026"));
                 click(s, "cmd_apply");
             });
         }},
        {"settings reset", [](Events& e) { settingsScreen(e, [](QWidget* s) { click(s, "cmd_default"); }); }},
        {"register exported",
         [](Events& e) {
             QPointer<QWidget> screen =
                 new RecordScreen(e.session, servingRegister(), e.session.screenArea());
             // The choice must be in place before the click, since the export asks for its file
             // while the click is being handled.
             e.choices.setNextChoice(e.files.filePath(QStringLiteral("serving.csv")));
             click(screen, "cmdExportCsv");
             delete screen.data();
         }},
        {"list exported to PDF",
         [](Events& e) {
             preview(e,
                     [&e](ReportPreview& p) { p.exportPdf(e.files.filePath(QStringLiteral("list.pdf"))); });
         }},
        {"list printed",
         [](Events& e) {
             // Printing into a PDF file needs no real printer. The entry then names the output
             // file as its "printer", which is why the row expects "%1/printed.pdf" there.
             preview(e, [&e](ReportPreview& p) {
                 QPrinter printer;
                 printer.setOutputFormat(QPrinter::PdfFormat);
                 printer.setOutputFileName(e.files.filePath(QStringLiteral("printed.pdf")));
                 p.print(printer);
             });
         }},
        {"pictures copied",
         [](Events& e) {
             QPointer<QWidget> screen = new BackupScreen(e.session, e.session.screenArea());
             screen->findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
             screen->findChild<QRadioButton*>(QStringLiteral("Option4"))->click();
             screen->findChild<QRadioButton*>(QStringLiteral("Option5"))->click();
             // The folder set here is the parent of the copy: the entry is expected to name
             // "Picture Backup" inside it.
             screen->findChild<FolderList*>(QStringLiteral("Dir1"))->setPath(e.files.path());
             click(screen, "Command1");
             delete screen.data();
         }},
    };
    return table;
}

} // namespace

// Qt Test runs the private slots as tests, and pairs a slot ending in _data with the test of the
// same name, which then runs once per row.
class TestHistoryScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eventsRecordWhoAndWhat_data();
    void eventsRecordWhoAndWhat();
    void historyScreenIsTheAdministratorsOnly();
    void historyScreenFiltersPrintsAndExports();
    void whoChoicesReadAsTheOtherFilters();
    void verifyRecordsTheCheck();
    void teacherHistoryFollowsTheTeacherShown();
};

// To add an event, add a row here and an action of the same name in events(). The details need not
// list what the entry holds beyond them, because picked() drops keys that are not asked for.
void TestHistoryScreens::eventsRecordWhoAndWhat_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("who");
    QTest::addColumn<QString>("details"); // JSON: the details that must be there (others may be too)
    QTest::addColumn<QString>("secret");  // typed, and never to be found in the entry

    // %1: the temporary folder of the files written; %2: how many pictures the program folder has.
    QTest::newRow("log on") << "logon"
                            << "Clerk7"
                            << R"({"as":"User"})"
                            << "pw 7";
    // Nobody is logged on when this is written, so "who" is empty and the ID that was tried stands
    // in the details.
    QTest::newRow("failed log on") << "logon.failed"
                                   << ""
                                   << R"({"as":"User","name":"Clerk7"})"
                                   << "not pw 7";
    // "{}" asks nothing of the details: picked() cuts them down to an empty object, which equals
    // the expected one. Kind, author and secret are still checked.
    QTest::newRow("log off") << "logoff"
                             << "Administrator"
                             << "{}"
                             << "admin pass";
    // An empty secret skips the search for it; without that, contains("") would be true for any
    // text and fail the row.
    QTest::newRow("quit") << "logoff"
                          << "Administrator"
                          << "{}"
                          << "";
    QTest::newRow("operator added") << "operator.added"
                                    << "Administrator"
                                    << R"({"id":"Desk2","name":"Kamal Dias"})"
                                    << "secret 9";
    // A changed column gives its old and new value as a pair, a password only the words "password
    // changed".
    QTest::newRow("operator changed")
        << "operator.changed"
        << "Administrator"
        << R"({"id":"Clerk7","changes":{"Lname":["Silva","Fernando"],"Psword":"password changed"}})"
        << "secret 10";
    QTest::newRow("operator deleted") << "operator.deleted"
                                      << "Administrator"
                                      << R"({"id":"Clerk7","name":"Nimal Silva"})"
                                      << "";
    QTest::newRow("settings applied") << "settings.applied"
                                      << "Administrator"
                                      << R"({"changes":{"Splashtime":[250,500],"Pass":"password changed"}})"
                                      << "head 2026";
    // The first of each pair is what Events stored, the second is the default that the reset puts
    // back.
    QTest::newRow("settings reset") << "settings.reset"
                                    << "Administrator"
                                    << R"({"changes":{"Dayslimit":[1,15],"Splashtime":[250,2000]}})"
                                    << "";
    // Two adjacent raw strings make one JSON text, so the comma that separates the keys has to
    // stay inside the first.
    QTest::newRow("register exported") << "export"
                                       << "Administrator"
                                       << R"({"list":"Serving teachers","rows":2,"file":"%1/serving.csv",)"
                                          R"("format":"CSV"})"
                                       << "";
    QTest::newRow("list exported to PDF")
        << "export"
        << "Administrator"
        << R"({"list":"Duradev Details list","rows":2,"file":"%1/list.pdf",)"
           R"("format":"PDF"})"
        << "";
    QTest::newRow("list printed") << "print"
                                  << "Administrator"
                                  << R"({"list":"Duradev Details list","rows":2,"printer":"%1/printed.pdf"})"
                                  << "";
    // %2 stands without quotes so that it is read as a number: with three pictures the text
    // becomes "files":3, and a quoted "3" would not match the recorded count.
    QTest::newRow("pictures copied") << "pictures.copied"
                                     << "Administrator"
                                     << R"({"to":"%1/Picture Backup","files":%2})"
                                     << "";
}

// Each event, done on the screen where it happens, is the newest entry,
// with who did it and what it was; a password typed is never in it.
void TestHistoryScreens::eventsRecordWhoAndWhat()
{
    QFETCH(QString, kind);
    QFETCH(QString, who);
    QFETCH(QString, details);
    QFETCH(QString, secret);
    // A fresh folder and session for each row, so no event sees the entries or changes of another.
    Events e;
    // Counted after Events has done its seeding, so whatever that wrote is not taken for the
    // event's own work.
    const qsizetype before = History::entries(e.db).size();
    const QString pictures = e.folder.folder().picturesDir();
    // Taken before the event runs and without subfolders; it is the number that "files" must
    // report for the picture copy.
    const qsizetype pictureCount = QDir(pictures).entryList(QDir::Files).size();
    events().value(QString::fromLatin1(QTest::currentDataTag()))(e);

    const QList<HistoryEntry> entries = History::entries(e.db);
    // More than before, not exactly one more: the log off events also write the log on that
    // precedes them.
    QVERIFY(entries.size() > before);
    const HistoryEntry& entry = entries.last();
    QCOMPARE(entry.kind, kind);
    QCOMPARE(entry.who, who);
    // The placeholders are filled in before parsing, as the temporary path and the picture count
    // are known just at run time.
    const QJsonObject expected =
        QJsonDocument::fromJson(QString(details)
                                    .replace(QStringLiteral("%1"), e.files.path())
                                    .replace(QStringLiteral("%2"), QString::number(pictureCount))
                                    .toUtf8())
            .object();
    QCOMPARE(json(picked(entry.details, expected).toObject()), json(expected));
    // Searches the entries from index `before` on, not just the newest, so a password leaking into
    // the log on entry ahead of a log off is caught too.
    if (!secret.isEmpty()) {
        for (const HistoryEntry& written : entries.mid(before))
            QVERIFY2(!json(written.details).contains(secret), qPrintable(json(written.details)));
    }
}

// Operators see no way to the history screen, and the screen refuses them.
void TestHistoryScreens::historyScreenIsTheAdministratorsOnly()
{
    TempProgramFolder folder;
    FakeSession session(folder.folder());
    session.screenArea()->show();
    // Set before the settings screen is built, as the screen must come up without the history
    // button for an operator.
    session.status = UserLogOn;
    {
        SettingsScreen settings(session, session.screenArea());
        QVERIFY(!button(&settings, QStringLiteral("cmd_history")));
    }
    {
        // The answerer closes the refusal's message box, which would otherwise wait for a user,
        // and keeps its text for the comparison.
        MessageBoxAnswerer answerer;
        QVERIFY(!HistoryScreen::open(session, session.screenArea()));
        QCOMPARE(answerer.texts(), QStringList{"The history of changes is shown to the administrator only."});
    }
    // A refused open must not leave a hidden screen behind in the area either.
    QVERIFY(!session.screenArea()->findChild<HistoryScreen*>());

    session.status = AdministratorLogOn;
    // A new settings screen is built under the new status; the operator's one is already gone with
    // its block.
    SettingsScreen settings(session, session.screenArea());
    QAbstractButton* open = button(&settings, QStringLiteral("cmd_history"));
    QVERIFY(open && open->isEnabled() && !open->accessibleName().isEmpty());
    open->click();
    // Searched from the top window down, so the screen is found wherever in that window it was
    // placed.
    QPointer<HistoryScreen> screen = session.screenArea()->window()->findChild<HistoryScreen*>();
    QVERIFY(screen && screen->isVisible());
    delete screen.data();
}

// The filter chooses entries by kind, who, teacher and text; the printed
// list and the spreadsheet hold the entries shown, the file owner-only.
void TestHistoryScreens::historyScreenFiltersPrintsAndExports()
{
    TempProgramFolder folder;
    FakeAppContext app(folder.folder());
    app.school = QStringLiteral("Hill Side College");
    Connection& db = app.database();
    // Entries appended from here on carry this author until the next setAuthor(), so the three
    // below are one by Clerk7 and two by the administrator.
    History::setAuthor(db, QStringLiteral("Clerk7"));
    History::append(
        db, {history::Printed, {}, {}, {{"list", "Birthday cards"}, {"rows", 3}, {"printer", "Office"}}});
    History::setAuthor(db, Administrator);
    History::append(db,
                    {history::Exported, {}, {}, {{"list", "Ζώνη list"}, {"rows", 7}, {"file", "/x.csv"}}});
    History::append(
        db, {history::Printed, {}, {}, {{"list", "Increment list"}, {"rows", 1}, {"printer", "Office"}}});

    MessageBoxAnswerer answerer;
    QPointer<HistoryScreen> screen = HistoryScreen::open(app, app.screenArea());
    QVERIFY(screen);
    // Read after the screen has opened and compared with an unfiltered list, so the screen must
    // start out showing the whole history.
    const qsizetype all = History::entries(db).size();
    QCOMPARE(screen->model().rowCount(), all);

    // Gives the shown entries as "kind/who" in list order, oldest first, so one comparison checks
    // both the choice and the order.
    const auto shownKinds = [&screen] {
        QStringList kinds;
        for (const HistoryEntry& entry : screen->model().entries())
            kinds.append(entry.kind + QLatin1Char('/') + entry.who);
        return kinds;
    };
    auto* kind = screen->findChild<QComboBox*>(QStringLiteral("cmbKind"));
    // The box lists display names, so the stored kind is translated by historyKindName() before it
    // is looked up.
    kind->setCurrentIndex(kind->findText(historyKindName(QString::fromLatin1(history::Printed))));
    click(screen, "cmdFilter");
    QCOMPARE(shownKinds(), QStringList({"print/Clerk7", "print/Administrator"}));
    // The kind filter is still set, so the two conditions must combine: of the two prints, only
    // Clerk7's is left.
    screen->findChild<QComboBox*>(QStringLiteral("cmbWho"))->setEditText(QStringLiteral("Clerk7"));
    click(screen, "cmdFilter");
    QCOMPARE(shownKinds(), QStringList({"print/Clerk7"}));
    // Without clearing, the filter for prints by Clerk7 would still apply and hide the export that
    // the text search should find.
    click(screen, "cmdClearFilter");
    // Text in any script, any letter case.
    screen->findChild<QLineEdit*>(QStringLiteral("txtText"))->setText(QStringLiteral("ΖΏΝΗ"));
    // The capitals must match "Ζώνη list", including the accented letter, so a comparison that
    // folds just ASCII letters would find nothing.
    click(screen, "cmdFilter");
    QCOMPARE(shownKinds(), QStringList({"export/Administrator"}));

    QTemporaryDir files;
    const QString path = files.filePath(QStringLiteral("history.csv"));
    QVERIFY(screen->exportList(path));
    QFile csv(path);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // A heading line and the one entry that the text filter left; SkipEmptyParts drops the empty
    // piece after the last line break.
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[1].contains(QStringLiteral("Ζώνη list")) && lines[1].contains(QStringLiteral("Export")),
             qPrintable(lines[1]));
    // Masks out the owner's bits: any read or write right for group or others leaves a non-zero
    // value and fails.
    QCOMPARE(csv.permissions() &
                 (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
    // Exporting the history is itself recorded, with the number of entries written to the file and
    // not the size of the whole history.
    const HistoryEntry written = History::entries(db).last();
    QCOMPARE(written.kind, QString::fromLatin1(history::Exported));
    QCOMPARE(written.details.value(QStringLiteral("rows")).toInt(), 1);

    click(screen, "cmdPrint");
    QPointer<ReportPreview> preview = screen->findChild<ReportPreview*>();
    QVERIFY(preview);
    QCOMPARE(preview->report().layout.name, QStringLiteral("History"));
    // The text filter is still in force, so the print has one row although the export has
    // meanwhile added an entry.
    QCOMPARE(preview->report().rows.count(), 1);
    QVERIFY(answerer.seen().isEmpty());
    delete screen.data();
    // The preview belongs to the history screen and must go with it.
    QVERIFY(preview.isNull());
}

// "Who" starts at "(anyone)" as the other boxes start at "(any)", and
// offers the administrator, then the operators by ID in order.
void TestHistoryScreens::whoChoicesReadAsTheOtherFilters()
{
    TempProgramFolder folder;
    FakeAppContext app(folder.folder());
    Connection& db = app.database();
    Connection owner = folder.openAsOwner();
    // Inserted out of order and in mixed case on purpose: sorting by character code would put
    // "Clerk7" before "amal", while the expected order ignores case.
    for (const char* id : {"desk2", "Clerk7", "amal"})
        owner.execute(QStringLiteral("INSERT INTO Emptab (Empid, Fname, Psword) VALUES (?, 'x', 'x')"),
                      {QString::fromLatin1(id)});
    // Clerk7 has both an account and an entry, and must still be offered once.
    History::setAuthor(db, QStringLiteral("Clerk7"));
    History::append(db, {history::LoggedOn, {}, {}, {{"as", "User"}}});

    QPointer<HistoryScreen> screen = HistoryScreen::open(app, app.screenArea());
    QVERIFY(screen);
    auto* who = screen->findChild<QComboBox*>(QStringLiteral("cmbWho"));
    QStringList choices;
    for (int i = 0; i < who->count(); ++i)
        choices.append(who->itemText(i));
    QCOMPARE(choices, (QStringList{"(anyone)", Administrator, "amal", "Clerk7", "desk2"}));
    QCOMPARE(who->currentText(), QStringLiteral("(anyone)"));
    // "(anyone)" is wording for the box; the filter itself must hold an empty name, not that text.
    QCOMPARE(screen->filter().who, QString());
    const qsizetype all = History::entries(db).size();
    QCOMPARE(screen->model().rowCount(), all);

    // desk2 has an account but no entries, so an empty list shows that the choice is applied and
    // that operators are offered whether or not they did anything.
    who->setCurrentIndex(who->findText(QStringLiteral("desk2")));
    click(screen, "cmdFilter");
    QCOMPARE(screen->model().rowCount(), 0);
    click(screen, "cmdClearFilter");
    QCOMPARE(who->currentText(), QStringLiteral("(anyone)"));
    QCOMPARE(screen->model().rowCount(), all);
    delete screen.data();
}

// Verify says what it found, records the check and remembers the head.
void TestHistoryScreens::verifyRecordsTheCheck()
{
    TempProgramFolder folder;
    FakeAppContext app(folder.folder());
    Connection& db = app.database();
    History::append(db, {history::LoggedOn, {}, {}, {{"as", "Administrator"}}});
    QPointer<HistoryScreen> screen = HistoryScreen::open(app, app.screenArea());
    MessageBoxAnswerer answerer;
    click(screen, "cmdVerify");
    // Exactly one message, and an information one: a history found whole must not raise a warning
    // or a question.
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().front().icon, QMessageBox::Information);
    QVERIFY2(answerer.seen().front().text.startsWith(QStringLiteral("The history is whole")),
             qPrintable(answerer.seen().front().text));
    const HistoryEntry check = History::entries(db).last();
    QCOMPARE(check.kind, QString::fromLatin1(history::HistoryVerified));
    QCOMPARE(check.details.value(QStringLiteral("whole")).toBool(), true);
    // The head is read after the check was recorded, so the remembered one must already take in
    // the check's own entry.
    QVERIFY(History::rememberedHeads(db).contains(History::head(db)));
    // The list shows the check.
    QCOMPARE(screen->model().entries().last().position, check.position);
    delete screen.data();
}

// The Change history page shows the teacher shown, from that teacher's own
// arrival: after a number is reused it shows none of the earlier holder's
// entries, and it follows the navigation.
void TestHistoryScreens::teacherHistoryFollowsTheTeacherShown()
{
    TempProgramFolder folder;
    {
        // The block closes this connection and register before the application context opens the
        // same folder.
        Connection db = folder.open();
        TeacherRegister teachers(RegisterKind::Serving);
        teachers.open(db);
        teachers.insert({1, QStringLiteral("Anura")});
        teachers.insert({2, QStringLiteral("Bimal")});
        // Removing Bimal and adding Chamari under 2 gives one number two holders, the case in
        // which a lookup by number alone would mix their entries.
        teachers.remove(2);
        teachers.insert({2, QStringLiteral("Chamari")});
    }
    FakeAppContext app(folder.folder());
    app.screenArea()->show();
    QPointer<RecordScreen> screen = new RecordScreen(app, servingRegister(), app.screenArea());
    screen->show();
    auto* tabs = screen->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    auto* view = screen->findChild<TeacherHistoryView*>(QStringLiteral("TeacherHistory"));
    QVERIFY(view);
    tabs->setCurrentWidget(view);
    const auto shown = [view] {
        QStringList lines;
        for (const HistoryEntry& entry : view->model().entries())
            lines.append(entry.kind + QLatin1Char(' ') + historyDetailsText(entry.details));
        return lines.join(QLatin1Char('\n'));
    };
    // The record screen opens on the first teacher, and the page must know this without any
    // navigation.
    QCOMPARE(view->teacher(), std::optional<qint64>(1));
    QVERIFY2(shown().contains(QStringLiteral("Anura")), qPrintable(shown()));

    // Leaves the history page to navigate and then returns, so the page has to pick up a teacher
    // that changed while it was not in front.
    tabs->setCurrentIndex(1);
    click(screen, "cmdLast");
    tabs->setCurrentWidget(view);
    QCOMPARE(view->teacher(), std::optional<qint64>(2));
    // Entries run oldest first, so the list must begin with Chamari's own arrival, not with
    // Bimal's arrival or removal.
    QVERIFY2(shown().startsWith(QString::fromLatin1(history::TeacherAdded)), qPrintable(shown()));
    QVERIFY2(shown().contains(QStringLiteral("Chamari")) && !shown().contains(QStringLiteral("Bimal")),
             qPrintable(shown()));

    // Esc on the page goes back to the teacher, where Close is.
    QApplication::setActiveWindow(app.screenArea());
    // Key events depend on focus, and focus needs an active window, so the test waits for it
    // before pressing Esc.
    QVERIFY(QTest::qWaitForWindowActive(app.screenArea()));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Escape);
    QCOMPARE(tabs->currentIndex(), 1);
    // Esc must stop at changing the page; the record screen itself stays open.
    QVERIFY(screen->isVisible());
    delete screen.data();
}

// Q_OBJECT stands in a .cpp file here, so the moc output has to be included below, after the class
// is declared.
ROLLBOOK_TEST_MAIN(TestHistoryScreens)

#include "tst_history_screens.moc"
