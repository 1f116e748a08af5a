// Two workstations on one database server: two copies of the program in
// this process, each started from a program folder of its own whose
// rollbook.conf names the same database, each with its own connection,
// logged on and working on the serving register as a clerk would.
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "data/Database.h"
#include "data/DatabaseSetup.h"
#include "records/RecordScreen.h"
#include "support/MessageBoxAnswerer.h"
#include "support/ScreenDriver.h"
#include "support/Teachers.h"
#include "support/TempProgramFolder.h"
#include "support/TestDatabaseServer.h"
#include "support/TestMain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>
#include <arpa/inet.h>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace rb;
using rb::test::MessageBoxAnswerer;
using rb::test::ScreenDriver;
using rb::test::TempProgramFolder;
using Answer = QMessageBox::StandardButton;

// Every case but the unreachable server needs the test cluster.
#define REQUIRE_CLUSTER()                                                                                    \
    do {                                                                                                     \
        if (test::clusterConninfo().isEmpty())                                                               \
            QSKIP(qPrintable(test::clusterMissingReason()));                                                 \
    } while (false)

namespace {

const QString ChangedElsewhere =
    QStringLiteral("This teacher was changed by someone else after you opened it. Press OK to see the "
                   "stored values (your changes are kept on screen until you do), or Cancel to keep "
                   "editing.");
const QString GoneElsewhere =
    QStringLiteral("This teacher is no longer in the register: someone else deleted the teacher or "
                   "changed the Duradev No after you opened it. Nothing has been saved.");
const QString Saved = QStringLiteral("Record has been suceefully saved.");

// Made as rollbook-setup makes it: the schema on the server, and the
// rollbook.conf naming it in `folder` with the program role.
Connection setUpServer(const ProgramFolder& folder, const QString& conninfo)
{
    createServerDatabase(folder, conninfo, TempProgramFolder::AdminPassword, TempProgramFolder::DatabaseKey,
                         test::programRole());
    // No splash wait, no welcome card, a school named so that log on goes through.
    Connection::openServer(conninfo).execute(
        QStringLiteral("UPDATE Custom SET Splashtime = 0, Welcometime = 0, Welcome = 0, schName = ?"),
        {QStringLiteral("Hill Side College")});
    return openDatabase(folder);
}

// The shared database on the test cluster holding `rows` of the serving
// register; the rollbook.conf of its setup folder is what every workstation
// copies.
struct Office
{
    explicit Office(const QList<QVariantMap>& rows) { test::addTeachers(db, RegisterKind::Serving, rows); }

    QString config() const { return setupFolder.folder().configFile(); }
    // A column of one stored teacher, read afresh.
    QString stored(int number, const QString& column)
    {
        return db.scalar(QStringLiteral("SELECT %1 FROM TeBio WHERE TeaNo = ?").arg(column), {number})
            .toString();
    }
    QStringList storedNumbers()
    {
        QStringList numbers;
        Statement rows(db, QStringLiteral("SELECT TeaNo FROM TeBio ORDER BY TeaNo"));
        while (rows.step())
            numbers.append(rows.value(0).toString());
        return numbers;
    }

    const test::ScratchDatabase server;
    const TempProgramFolder setupFolder{TempProgramFolder::Contents::Empty};
    Connection db = setUpServer(setupFolder.folder(), server.conninfo());
};

// One workstation: its own program folder with the office's rollbook.conf,
// the program started from it, the administrator logged on and the serving
// register open (unless `openRegister` is false).
class Workstation : public ScreenDriver
{
public:
    explicit Workstation(const Office& office, bool openRegister = true)
    {
        if (!QFile::copy(office.config(), m_folder.folder().configFile()))
            throw std::runtime_error("cannot copy rollbook.conf");
        main = startProgram(m_folder.folder());
        LoginScreen& login = *main->loginScreen();
        login.findChild<QComboBox*>(QStringLiteral("cmb_as"))->setEditText(QStringLiteral("Administrator"));
        login.findChild<QLineEdit*>(QStringLiteral("txt_pass"))->setText(TempProgramFolder::AdminPassword);
        login.findChild<QAbstractButton*>(QStringLiteral("cmdOK"))->click();
        if (!openRegister)
            return;
        main->toolbarButton(QStringLiteral("Command1"))->click();
        screen = main->findChild<RecordScreen*>();
        if (!screen)
            throw std::runtime_error("the serving register did not open");
    }

    // One round trip to the server. What the server announced to this
    // workstation before it (another workstation's commit) has then arrived,
    // as it long has by a clerk's next keystroke.
    void hearFromServer() const { main->database().scalar(QStringLiteral("SELECT 1")); }

    // Types a search for names on "Detail view"; the number of teachers found.
    int searchNames(const QString& text) const
    {
        screen->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
        click(QStringLiteral("OpName"));
        QLineEdit* box = line(QStringLiteral("txtSearch"));
        box->clear();
        box->insert(text);
        return screen->findChild<QTableView*>(QStringLiteral("DataGrid"))->model()->rowCount();
    }

    // Ends the server process that serves this workstation, as a restart of
    // the server or a broken network would, and waits until it has ended.
    bool loseConnection(const Office& office) const
    {
        const QString process = main->database().scalar(QStringLiteral("SELECT pg_backend_pid()")).toString();
        return test::queryColumn(office.server.superuserConninfo(),
                                 QStringLiteral("SELECT pg_terminate_backend($1::int, 10000)"),
                                 {process}) == QStringList{QStringLiteral("t")};
    }

    // What the clerk is told when the server dropped the connection.
    QString lostConnection() const
    {
        return QStringLiteral("The connection to the database server %1 was lost, so this was not done. What "
                              "you typed is still on the screen; the next action connects again.")
            .arg(main->database().path());
    }

    // The screen of a toolbar button, when it is open.
    QWidget* openScreen(const QString& name) const
    {
        QWidget* found = main->screenArea()->findChild<QWidget*>(name);
        return found && found->isVisible() ? found : nullptr;
    }

    bool entryMode() const
    {
        return enabled(QStringLiteral("cmd_save")) && !enabled(QStringLiteral("cmd_edit"));
    }

private:
    const TempProgramFolder m_folder{TempProgramFolder::Contents::Empty};

public:
    std::unique_ptr<MainWindow> main;
};

} // namespace

class TestWorkstations : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void savesReachTheOtherWorkstation();
    void sameTeacherSavedOnBoth();
    void teacherDeletedWhileOpenElsewhere();
    void connectionLostWhileSaving();
    void connectionLostBeforeAScreenOpens_data();
    void connectionLostBeforeAScreenOpens();
    void serverThatCannotBeReached();
};

// What one workstation saves, the other finds at its next search, without
// starting again, and the other way round.
void TestWorkstations::savesReachTheOtherWorkstation()
{
    REQUIRE_CLUSTER();
    Office office({test::teacher(1), test::teacher(2)});
    Workstation a(office);
    Workstation b(office);
    MessageBoxAnswerer answerer;
    QCOMPARE(b.searchNames(QStringLiteral("perera")), 0);

    a.click(QStringLiteral("cmd_new"));
    a.fillMandatory(QStringLiteral("3")); // named A. B. Perera
    a.click(QStringLiteral("cmd_save"));
    QCOMPARE(answerer.texts(), QStringList{Saved});

    b.hearFromServer();
    QCOMPARE(b.searchNames(QStringLiteral("perera")), 1);
    QCOMPARE(b.label(QStringLiteral("Label37")), QStringLiteral("1"));

    // An edit made on B shows on A at A's next search.
    QCOMPARE(a.searchNames(QStringLiteral("silva")), 0);
    QCOMPARE(b.searchNames(QStringLiteral("teacher")), 2);
    b.screen->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
    b.click(QStringLiteral("cmd_edit"));
    b.set(QStringLiteral("txtFName"), QStringLiteral("K. Silva"));
    b.click(QStringLiteral("cmd_save"));
    QCOMPARE(answerer.texts(), (QStringList{Saved, Saved}));
    a.hearFromServer();
    QCOMPARE(a.searchNames(QStringLiteral("silva")), 1);
    QCOMPARE(a.searchNames(QStringLiteral("teacher")), 1);
}

// Two clerks edit the same teacher: the second save is refused with the
// same answer as on the file, what was typed stays, nothing of the first
// clerk's change is lost, and the second clerk's change goes in once the
// stored values are shown.
void TestWorkstations::sameTeacherSavedOnBoth()
{
    REQUIRE_CLUSTER();
    Office office({test::teacher(1), test::teacher(2), test::teacher(3)});
    Workstation a(office);
    Workstation b(office);
    MessageBoxAnswerer answerer;
    a.click(QStringLiteral("cmdNext"));
    b.click(QStringLiteral("cmdNext"));

    a.click(QStringLiteral("cmd_edit"));
    a.set(QStringLiteral("txtAdd1"), QStringLiteral("New Road"));
    a.click(QStringLiteral("cmd_save"));
    b.click(QStringLiteral("cmd_edit"));
    b.set(QStringLiteral("txtPhone"), QStringLiteral("0812345678"));
    answerer.queue(Answer::Cancel);
    b.click(QStringLiteral("cmd_save"));

    QCOMPARE(answerer.texts(), (QStringList{Saved, ChangedElsewhere}));
    QCOMPARE(answerer.seen()[1].title, QStringLiteral("Saving Record"));
    QCOMPARE(answerer.seen()[1].icon, QMessageBox::Warning);
    QCOMPARE(office.stored(2, QStringLiteral("Add1")), QStringLiteral("New Road"));
    QCOMPARE(office.stored(2, QStringLiteral("Phone")), QStringLiteral("00"));
    QVERIFY(b.entryMode());
    QCOMPARE(b.text(QStringLiteral("txtPhone")), QStringLiteral("0812345678"));

    // OK shows what A stored; B's change made from there is saved beside it.
    answerer.clear();
    answerer.queue(Answer::Ok);
    b.click(QStringLiteral("cmd_save"));
    QCOMPARE(answerer.texts(), QStringList{ChangedElsewhere});
    QVERIFY(!b.entryMode());
    QCOMPARE(b.text(QStringLiteral("txtAdd1")), QStringLiteral("New Road"));
    b.click(QStringLiteral("cmd_edit"));
    b.set(QStringLiteral("txtPhone"), QStringLiteral("0812345678"));
    b.click(QStringLiteral("cmd_save"));
    QCOMPARE(answerer.texts(), (QStringList{ChangedElsewhere, Saved}));
    QCOMPARE(office.stored(2, QStringLiteral("Add1")), QStringLiteral("New Road"));
    QCOMPARE(office.stored(2, QStringLiteral("Phone")), QStringLiteral("0812345678"));
}

// A clerk saves a teacher that another has deleted meanwhile: nothing is
// stored, and the register as it is now is shown.
void TestWorkstations::teacherDeletedWhileOpenElsewhere()
{
    REQUIRE_CLUSTER();
    Office office({test::teacher(1), test::teacher(2), test::teacher(3)});
    Workstation a(office);
    Workstation b(office);
    MessageBoxAnswerer answerer;
    a.click(QStringLiteral("cmdNext"));
    b.click(QStringLiteral("cmdNext"));

    answerer.queue(Answer::Yes);
    a.click(QStringLiteral("cmd_delete"));
    b.click(QStringLiteral("cmd_edit"));
    b.set(QStringLiteral("txtFName"), QStringLiteral("Ghost"));
    answerer.clear();
    b.click(QStringLiteral("cmd_save"));

    QCOMPARE(answerer.texts(), QStringList{GoneElsewhere});
    QCOMPARE(office.storedNumbers(), (QStringList{"1", "3"}));
    QVERIFY(!b.entryMode());
    QCOMPARE(b.counter(), QStringLiteral("2 of 2"));
    QCOMPARE(b.text(QStringLiteral("txtTeNo")), QStringLiteral("3"));
}

// The server drops a workstation's connection while its clerk types: Save
// says so, keeps what was typed and stores nothing; the next Save connects
// again and stores it.
void TestWorkstations::connectionLostWhileSaving()
{
    REQUIRE_CLUSTER();
    Office office({test::teacher(1), test::teacher(2)});
    Workstation b(office);
    MessageBoxAnswerer answerer;
    b.click(QStringLiteral("cmd_edit"));
    b.set(QStringLiteral("txtAdd1"), QStringLiteral("Lake Road"));
    QVERIFY(b.loseConnection(office));

    b.click(QStringLiteral("cmd_save"));
    QCOMPARE(answerer.seen().size(), 1);
    const rb::ShownMessage lost = answerer.seen().constFirst();
    QCOMPARE(lost.text, b.lostConnection());
    QCOMPARE(lost.icon, QMessageBox::Warning);
    QVERIFY(b.entryMode());
    QCOMPARE(b.text(QStringLiteral("txtAdd1")), QStringLiteral("Lake Road"));
    QCOMPARE(office.stored(1, QStringLiteral("Add1")), QStringLiteral("N/A"));

    answerer.clear();
    b.click(QStringLiteral("cmd_save"));
    QCOMPARE(answerer.texts(), QStringList{Saved});
    QVERIFY(!b.entryMode());
    QCOMPARE(office.stored(1, QStringLiteral("Add1")), QStringLiteral("Lake Road"));
    QCOMPARE(b.counter(), QStringLiteral("1 of 2"));
}

void TestWorkstations::connectionLostBeforeAScreenOpens_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    QTest::newRow("serving register") << "Command1"
                                      << "frmMembers";
    QTest::newRow("birthdays") << "Command4"
                               << "frmBirthDay";
    QTest::newRow("transferred register") << "Command5"
                                          << "frmMembersT";
    QTest::newRow("reports") << "Command12"
                             << "FrmReport2";
    QTest::newRow("operators") << "Command10"
                               << "Frm_Employees";
    QTest::newRow("settings") << "Command9"
                              << "Frm_settings";
    QTest::newRow("backup") << "Command6"
                            << "FrmBackup";
}

// The server dropped the connection while the workstation stood idle: a
// toolbar button opens its screen over a new connection at once, or says in
// words that the connection was lost; the next press shows the screen.
void TestWorkstations::connectionLostBeforeAScreenOpens()
{
    REQUIRE_CLUSTER();
    QFETCH(QString, button);
    QFETCH(QString, screen);
    Office office({test::teacher(1)});
    Workstation b(office, false);
    MessageBoxAnswerer answerer;
    QVERIFY(b.loseConnection(office));

    b.main->toolbarButton(button)->click();
    if (!answerer.seen().isEmpty()) {
        QCOMPARE(answerer.texts(), QStringList{b.lostConnection()});
        QCOMPARE(answerer.seen().constFirst().icon, QMessageBox::Warning);
        answerer.clear();
        b.main->toolbarButton(button)->click();
    }
    QCOMPARE(answerer.texts(), QStringList{});
    QVERIFY(b.openScreen(screen));
}

// A workstation whose server does not answer: start-up stops before any
// window, with a message naming the server's host and port.
void TestWorkstations::serverThatCannotBeReached()
{
    // A port of this machine that is taken but never listened on: a connection is refused.
    const int taken = ::socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(taken >= 0);
    const std::unique_ptr<const int, void (*)(const int*)> closer(&taken,
                                                                  [](const int* fd) { ::close(*fd); });
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    QCOMPARE(::bind(taken, reinterpret_cast<const sockaddr*>(&address), length), 0);
    QCOMPARE(::getsockname(taken, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const QString port = QString::number(ntohs(address.sin_port));

    TempProgramFolder folder(TempProgramFolder::Contents::Empty);
    writeServerConfig(folder.folder().configFile(),
                      QStringLiteral("host=127.0.0.1 port=%1 dbname=office user=clerk").arg(port));
    try {
        startProgram(folder.folder());
        QFAIL("start-up went on");
    } catch (const DbError& error) {
        QCOMPARE(error.kind(), DbError::Kind::ServerUnreachable);
        QVERIFY2(error.description().contains(QStringLiteral("127.0.0.1:") + port),
                 qPrintable(error.description()));
    }
    for (QWidget* window : QApplication::topLevelWidgets())
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName()));
}

ROLLBOOK_TEST_MAIN(TestWorkstations)
#include "tst_workstations.moc"
