/*
 * Checks the data layer on real database files: record sets and change detection, text folding,
 * passwords, opening and setup, backup, restore and the copying of picture folders. The tests
 * build their own temporary folders, so rows and files do not pass from one to the next. Failure
 * tests follow one pattern: prepare the damage, take digests and folder listings, run the call,
 * then compare the kind or text of the DbError and show that the files are as before. The last
 * test needs no database and compares the SQL text made for the server.
 */
#include "app/Startup.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseRestore.h"
#include "data/DatabaseSetup.h"
#include "data/FolderCopy.h"
#include "data/KeyDerivation.h"
#include "data/PartFile.h"
#include "data/Passwords.h"
#include "data/RecordSet.h"
#include "data/Schema.h"
#include "data/ServerSql.h"
#include "data/Transaction.h"
#include "reportengine/PictureFile.h"
#include "support/OrdinaryUser.h"
#include "support/Teachers.h"
#include "support/TempProgramFolder.h"
#include "support/TestMain.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <filesystem>
#include <sqlcipher/sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace rb;
using rb::test::TempProgramFolder;

namespace {

// A file that cannot be opened gives an empty array, so two missing files compare as equal. Where
// a file must not appear at all, its existence has to be checked as well.
QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// The name is made from the number, "Teacher 7" for 7, and the tests compare these texts. Rows go
// in one by one in the order of the list, and a number already taken raises a DbError.
void addTeachers(Connection& db, const QList<int>& numbers)
{
    for (int number : numbers)
        test::addTeacher(db, RegisterKind::Serving,
                         {{"TeaNo", number}, {"FName", QStringLiteral("Teacher %1").arg(number)}});
}

// Hidden and system entries are included so that a journal or temporary file left behind shows up.
// Sorted by name, two listings can be compared directly.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                  QDir::Name);
}

// Sorted by number, so that the lists of two databases are equal when their teachers are.
QStringList teacherNames(Connection& db)
{
    QStringList names;
    Statement rows(db, QStringLiteral("SELECT FName FROM TeBio ORDER BY TeaNo"));
    while (rows.step())
        names.append(rows.value(0).toString());
    return names;
}

// Replaces an existing file. A failure ends the run, since a test without its input file could
// pass for the wrong reason.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Writes to files stop at `bytes` while it exists, as on a full disk; the
// signal that would end the program is ignored meanwhile.
class FileSizeLimit
{
public:
    // The limit holds for the whole process, so an object of this class should live only around
    // the call under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        // With the signal ignored, a write past the limit returns an error to the caller, just as
        // a write to a full disk does.
        m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_old;
        // Only the soft limit is lowered. The hard one stays, which lets an ordinary process raise
        // the soft one again in the destructor.
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // The limit goes back before the signal's handler: the other way round, a write in between
    // could end the program.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldSignal);
    }

private:
    // Limit and handler as they were found, put back by the destructor.
    rlimit m_old{};
    void (*m_oldSignal)(int) = nullptr;
};

// Every row of a table, each value with its storage class, in stored order.
QStringList tableRows(Connection& db, const QString& table)
{
    QStringList rows;
    Statement select(db, QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
    while (select.step()) {
        QStringList values;
        // The storage class is part of the text, so the number 7 and the text '7' give different
        // strings although both read as 7.
        for (int column = 0; column < select.columnCount(); ++column)
            values.append(
                QStringLiteral("%1:%2").arg(select.columnType(column)).arg(select.value(column).toString()));
        rows.append(values.join(QLatin1Char('|')));
    }
    return rows;
}

// What the schema of a database holds: every table, index, view and trigger.
QStringList schemaObjects(Connection& db)
{
    QStringList objects;
    // The sql column is NULL for the indexes SQLite makes by itself, hence ifnull. Sorted by name,
    // two schemas can be compared as lists.
    Statement select(db,
                     QStringLiteral("SELECT type, name, ifnull(sql, '') FROM sqlite_master ORDER BY name"));
    while (select.step())
        objects.append(
            QStringLiteral("%1 %2 %3")
                .arg(select.value(0).toString(), select.value(1).toString(), select.value(2).toString()));
    return objects;
}

// Runs the action and turns its outcome into a number that can be compared: that of the DbError,
// or 0 when none was thrown. Other exceptions pass through and fail the test.
template <typename F> int errorNumber(F&& action)
{
    try {
        action();
    } catch (const DbError& error) {
        return error.number();
    }
    return 0;
}

} // namespace

// There is no cleanup() slot here, so a test that changes something outside its own folder, such
// as the clock or the user ID, has to put it back itself, and before its first check, as a failed
// check returns at once.
class TestData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordSetMoves_data();
    void recordSetMoves();
    void recordSetEmpty();
    void updateCancelAndRequery();
    void snapshotDoesNotSeeOtherStatements();
    void versionFollowsEveryWrite();
    void writesApplyOnlyToTheRowAsRead_data();
    void writesApplyOnlyToTheRowAsRead();
    void hostileTextsRoundTrip_data();
    void hostileTextsRoundTrip();
    void foldingIgnoresCaseInEveryScript_data();
    void foldingIgnoresCaseInEveryScript();
    void operatorIdUniqueWhateverItsCase();
    void duplicateKeyIsRecognised();
    void schemaColumnOrder();
    void serverStatementsKeepTheirMeaning_data();
    void serverStatementsKeepTheirMeaning();
    void passwords();
    void openFailures_data();
    void openFailures();
    void staleDerivedKeyIsDerivedAnew();
    void setupWritesSettingsRowAndPrivateConfig();
    void setupToolRefusesToOverwrite();
    void setupToolGeneratesSecrets();
    void startupSettingsAreClamped_data();
    void startupSettingsAreClamped();
    void databaseAndJournalAreOwnerOnly();
    void readOnlyDatabaseIsToldAtOpen_data();
    void readOnlyDatabaseIsToldAtOpen();
    void picturesAreReadOnlyFromRegularFiles_data();
    void picturesAreReadOnlyFromRegularFiles();
    void backupIsKeyedWholeAndReplacesOlder();
    void backupStopsWhereTold_data();
    void backupStopsWhereTold();
    void backupFailuresLeaveNothingBehind_data();
    void backupFailuresLeaveNothingBehind();
    void restoreKeepsSafetyCopy();
    void restoreBringsOnlyTheProgramsRows();
    void writeAfterARestoreIsToldSo();
    void stalePartFilesGoUnlessLocked();
    void restoreReKeysBackupOfAnotherKey();
    void restoreOnAFullDiskChangesNothing_data();
    void restoreOnAFullDiskChangesNothing();
    void restoreThatCannotCarryTheHistoryLeavesNothing();
    void restoreRefusesWhatIsNotAWholeDatabase_data();
    void restoreRefusesWhatIsNotAWholeDatabase();
    void folderCopyTakesOrdinaryFilesAndReplaces();
    void folderCopyOfNothing();
    void folderCopyStopsWhereTold_data();
    void folderCopyStopsWhereTold();
    void folderCopyStopsAtFirstFailure();
};

// Each step is one move; the state after the last step is checked.
void TestData::recordSetMoves_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("position"); // -1: no current row
    QTest::addColumn<bool>("bof");
    QTest::addColumn<bool>("eof");
    QTest::addColumn<int>("error");

    QTest::newRow("open is on the first row") << QStringList{} << 1 << false << false << 0;
    QTest::newRow("next twice") << QStringList{"next", "next"} << 3 << false << false << 0;
    // Moving off an end once is allowed and leaves no current row. A second move in the same
    // direction raises 3021, as the next row shows.
    QTest::newRow("next from last sets EOF") << QStringList{"last", "next"} << -1 << false << true << 0;
    QTest::newRow("next at EOF fails") << QStringList{"last", "next", "next"} << -1 << false << true << 3021;
    QTest::newRow("previous from first sets BOF") << QStringList{"previous"} << -1 << true << false << 0;
    QTest::newRow("previous at BOF fails")
        << QStringList{"previous", "previous"} << -1 << true << false << 3021;
    // From behind the last row one step back lands on row 3, the last one, not on row 2.
    QTest::newRow("previous from EOF is last")
        << QStringList{"last", "next", "previous"} << 3 << false << false << 0;
    QTest::newRow("first after BOF") << QStringList{"previous", "first"} << 1 << false << false << 0;
    // The count is relative to the current row: from row 1, two on is row 3.
    QTest::newRow("move 2") << QStringList{"move 2"} << 3 << false << false << 0;
    // A move that overshoots stops at EOF without an error, however far it was meant to go: 1 + 5
    // is well past row 3.
    QTest::newRow("move past end sets EOF") << QStringList{"move 5"} << -1 << false << true << 0;
    QTest::newRow("move back past start sets BOF")
        << QStringList{"last", "move -9"} << -1 << true << false << 0;
    // The error depends on where the move starts: the first move reaches EOF quietly and the
    // second, which starts there, fails.
    QTest::newRow("move forward at EOF fails")
        << QStringList{"move 5", "move 1"} << -1 << false << true << 3021;
}

void TestData::recordSetMoves()
{
    QFETCH(QStringList, steps);
    QFETCH(int, position);
    QFETCH(bool, bof);
    QFETCH(bool, eof);
    QFETCH(int, error);

    TempProgramFolder folder;
    Connection db = folder.open();
    // Added out of order, so the positions prove the ORDER BY: the rows come back as 10, 20, 30,
    // and position 2 holds number 20.
    addTeachers(db, {30, 10, 20});
    RecordSet rs;
    rs.open(db, QStringLiteral("SELECT * FROM TeBio ORDER BY TeaNo"));
    QCOMPARE(rs.recordCount(), 3);

    int raised = 0;
    for (const QString& step : steps) {
        // Set anew on each step, so what is compared is the error of the last one. "move -9" is
        // split at the blank and passes -9 to move().
        raised = errorNumber([&] {
            if (step == QLatin1String("next"))
                rs.moveNext();
            else if (step == QLatin1String("previous"))
                rs.movePrevious();
            else if (step == QLatin1String("first"))
                rs.moveFirst();
            else if (step == QLatin1String("last"))
                rs.moveLast();
            else
                rs.move(step.section(QLatin1Char(' '), 1).toInt());
        });
    }
    QCOMPARE(raised, error);
    QCOMPARE(rs.absolutePosition(), position);
    QCOMPARE(rs.bof(), bof);
    QCOMPARE(rs.eof(), eof);
    // The column is called TeaNo; the lower-case name shows that fields are found without regard
    // to case. The number is ten times the position.
    if (position > 0)
        QCOMPARE(rs.field(QStringLiteral("teano")).toInt(), position * 10);
    else
        QCOMPARE(errorNumber([&] { rs.field(0); }), DbError::NoCurrentRecordNumber);
}

void TestData::recordSetEmpty()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    RecordSet rs;
    rs.open(db, QStringLiteral("SELECT * FROM TeBio"));
    // An empty result is at its beginning and its end at once, and moves raise 3021 there, even
    // moveFirst().
    QVERIFY(rs.bof() && rs.eof());
    QCOMPARE(rs.recordCount(), 0);
    QCOMPARE(errorNumber([&] { rs.moveFirst(); }), 3021);
    QCOMPARE(errorNumber([&] { rs.moveNext(); }), 3021);
    QCOMPARE(errorNumber([&] { rs.field(QStringLiteral("FName")); }), 3021);

    // A closed record set can be used again for another statement. Custom holds the one settings
    // row that setup wrote.
    rs.close();
    QVERIFY(!rs.isOpen());
    rs.open(db, QStringLiteral("SELECT * FROM Custom"));
    QCOMPARE(rs.recordCount(), 1);
}

void TestData::updateCancelAndRequery()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    addTeachers(db, {1, 2});
    RecordSet rs;
    // The last argument names the table and its key column. A record set opened without it can be
    // read but not written, as the end of this test shows.
    rs.open(db, QStringLiteral("SELECT * FROM TeBio ORDER BY TeaNo"), {}, UpdateTarget{"TeBio", "TeaNo"});
    rs.moveNext();

    // The new value is seen at once through the record set but is only pending: cancelUpdate()
    // brings back the value that was read.
    rs.setField(QStringLiteral("FName"), QStringLiteral("Dropped"));
    QCOMPARE(rs.text(QStringLiteral("FName")), QStringLiteral("Dropped"));
    rs.cancelUpdate();
    QCOMPARE(rs.text(QStringLiteral("FName")), QStringLiteral("Teacher 2"));

    // Column 1 is FName, addressed by its index this time. Teacher 1 is checked as well, because
    // an update without the key condition would change both rows.
    rs.setField(1, QStringLiteral("Written"));
    rs.update();
    QCOMPARE(db.scalar(QStringLiteral("SELECT FName FROM TeBio WHERE TeaNo = 2")).toString(),
             QStringLiteral("Written"));
    QCOMPARE(db.scalar(QStringLiteral("SELECT FName FROM TeBio WHERE TeaNo = 1")).toString(),
             QStringLiteral("Teacher 1"));
    // A later write of another column sets that column only.
    rs.moveFirst();
    rs.setField(QStringLiteral("IName"), QStringLiteral("Other"));
    rs.update();
    QCOMPARE(db.scalar(QStringLiteral("SELECT FName || '/' || IName FROM TeBio WHERE TeaNo = 1")).toString(),
             QStringLiteral("Teacher 1/Other"));

    // Reads the rows again and stands on the first one. The written value then comes from the
    // database and not from the pending fields.
    rs.requery();
    QCOMPARE(rs.absolutePosition(), 1);
    rs.moveLast();
    QCOMPARE(rs.text(QStringLiteral("FName")), QStringLiteral("Written"));

    RecordSet readOnly;
    readOnly.open(db, QStringLiteral("SELECT * FROM TeBio"));
    // Setting a field is accepted even here; it is update() that refuses, as it has no table to
    // write to.
    readOnly.setField(1, QStringLiteral("x"));
    QVERIFY(errorNumber([&] { readOnly.update(); }) != 0);
}

void TestData::snapshotDoesNotSeeOtherStatements()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    Connection other = folder.open();
    addTeachers(db, {1});
    RecordSet rs;
    // The rows are taken at open, so neither the changed name nor the added teacher of the other
    // connection is seen until requery().
    rs.open(db, QStringLiteral("SELECT TeaNo, FName FROM TeBio"));
    other.execute(QStringLiteral("UPDATE TeBio SET FName = 'Changed'"));
    addTeachers(other, {2});
    QCOMPARE(rs.recordCount(), 1);
    QCOMPARE(rs.text(QStringLiteral("FName")), QStringLiteral("Teacher 1"));
    rs.requery();
    QCOMPARE(rs.recordCount(), 2);
    QCOMPARE(rs.text(QStringLiteral("FName")), QStringLiteral("Changed"));
}

// A connection's version changes with every write through it (also one
// rolled back) and with every commit through another connection, and with
// nothing that only reads.
void TestData::versionFollowsEveryWrite()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    Connection other = folder.open();
    addTeachers(db, {1, 2});
    // Compares the version before and after one step. It reads it from `db` even when the step
    // writes through `other`.
    const auto changes = [&](const std::function<void()>& step) {
        const Connection::Version before = db.version();
        step();
        return db.version() != before;
    };
    // The comparison itself must not move the version, or the checks below would prove nothing.
    QVERIFY(!changes([] {}));
    QVERIFY(!changes([&] { db.scalar(QStringLiteral("SELECT count(*) FROM TeBio")); }));
    QVERIFY(!changes([&] {
        RecordSet rs;
        rs.open(db, QStringLiteral("SELECT * FROM TeBio"));
        rs.requery();
        QVERIFY(!rs.changedSinceRead());
    }));
    QVERIFY(!changes([&] {
        Statement info(db, QStringLiteral("PRAGMA table_info(TeBio)"));
        while (info.step()) {
        }
    }));

    QVERIFY(changes([&] { db.execute(QStringLiteral("UPDATE TeBio SET FName = 'A' WHERE TeaNo = 1")); }));
    QVERIFY(changes([&] { addTeachers(db, {3}); }));
    // The transaction is not committed, so it is undone when the lambda ends. The version moves
    // all the same, as rows read meanwhile could have been the deleted state.
    QVERIFY(changes([&] {
        Transaction undone(db);
        db.execute(QStringLiteral("DELETE FROM TeBio"));
    }));
    QVERIFY(changes([&] { db.executeScript(QStringLiteral("DELETE FROM TeBio WHERE TeaNo = 3;")); }));
    QVERIFY(changes([&] { other.execute(QStringLiteral("UPDATE TeBio SET FName = 'B' WHERE TeaNo = 2")); }));
    // Lets a caller move the version by hand, without a write through execute().
    QVERIFY(changes([&] { db.markChanged(); }));

    RecordSet rs;
    rs.open(db, QStringLiteral("SELECT * FROM TeBio"));
    addTeachers(other, {4});
    // The write came through the other connection, yet this record set notices it. After requery()
    // it counts as fresh again.
    QVERIFY(rs.changedSinceRead());
    rs.requery();
    QVERIFY(!rs.changedSinceRead());
}

// Two connections on one file, as two copies of the program: `rs` reads the
// register, the other connection writes, then `rs` writes teacher 2.
void TestData::writesApplyOnlyToTheRowAsRead_data()
{
    QTest::addColumn<QString>("otherWrite"); // empty: none
    QTest::addColumn<QString>("action");     // update, delete or verify through `rs`
    QTest::addColumn<int>("refusal");        // -1: written; else the DbError::Kind

    // The refusals travel as numbers, as the data column is an int; -1 lies outside the kinds
    // compared here.
    const int none = -1;
    const int changed = int(DbError::Kind::RowChanged);
    const int gone = int(DbError::Kind::RowGone);
    // What counts is the content of the row, not that someone wrote to it: the same value written
    // again is no change, while a NULL filled in or a value set to NULL is one. A row whose key
    // was altered counts as gone, since it can no longer be found under number 2.
    const QList<std::tuple<const char*, QString, int>> writes = {
        {"nothing", QString(), none},
        {"another teacher", QStringLiteral("UPDATE TeBio SET FName = 'Other' WHERE TeaNo = 3"), none},
        {"same value again", QStringLiteral("UPDATE TeBio SET FName = 'Teacher 2' WHERE TeaNo = 2"), none},
        {"another column from NULL", QStringLiteral("UPDATE TeBio SET Email = 'a@b' WHERE TeaNo = 2"),
         changed},
        {"a column to NULL", QStringLiteral("UPDATE TeBio SET FName = NULL WHERE TeaNo = 2"), changed},
        // FName compares without case in queries; a change of case is still a change.
        {"letter case only", QStringLiteral("UPDATE TeBio SET FName = 'TEACHER 2' WHERE TeaNo = 2"), changed},
        {"deleted", QStringLiteral("DELETE FROM TeBio WHERE TeaNo = 2"), gone},
        {"renumbered", QStringLiteral("UPDATE TeBio SET TeaNo = 20 WHERE TeaNo = 2"), gone},
    };
    // Each of the three actions meets each of the eight writes, which makes 24 rows named like
    // "update, deleted".
    for (const char* action : {"update", "delete", "verify"})
        for (const auto& [name, sql, refusal] : writes)
            QTest::addRow("%s, %s", action, name) << sql << QString::fromLatin1(action) << refusal;
}

void TestData::writesApplyOnlyToTheRowAsRead()
{
    QFETCH(QString, otherWrite);
    QFETCH(QString, action);
    QFETCH(int, refusal);

    TempProgramFolder folder;
    Connection db = folder.open();
    Connection other = folder.open();
    addTeachers(db, {1, 2, 3});
    RecordSet rs;
    rs.open(db, QStringLiteral("SELECT * FROM TeBio ORDER BY TeaNo"), {}, UpdateTarget{"TeBio", "TeaNo"});
    // From teacher 1 to teacher 2, the row that the other connection's writes are aimed at.
    rs.moveNext();
    if (!otherWrite.isEmpty())
        other.execute(otherWrite);

    // Reads through the other connection, so only what was really committed is seen. Phone comes
    // last on purpose, as the expected text is changed at its end.
    const auto stored = [&] {
        RecordSet rows;
        rows.open(other, QStringLiteral("SELECT TeaNo, FName, Email, Phone FROM TeBio ORDER BY TeaNo"));
        QStringList list;
        for (int i = 0; i < rows.recordCount(); ++i) {
            QStringList cells;
            for (const QVariant& cell : rows.rowAt(i))
                cells.append(cell.isNull() ? QStringLiteral("NULL") : cell.toString());
            list.append(cells.join(QLatin1Char('|')));
        }
        return list;
    };
    // Taken after the other write, so that write belongs to the expected state and only the action
    // through `rs` is judged.
    const QStringList before = stored();

    int raised = -1;
    try {
        if (action == QLatin1String("update")) {
            rs.setField(QStringLiteral("Phone"), QStringLiteral("555"));
            rs.update();
        } else if (action == QLatin1String("delete")) {
            rs.deleteByKey(2);
        } else {
            // Makes the same comparison as a write would, but changes nothing, so a refusal is the
            // only effect to look for.
            rs.verifyCurrent();
        }
    } catch (const DbError& error) {
        raised = int(error.kind());
    }
    QCOMPARE(raised, refusal);

    // Index 1 is teacher 2. For an update "2|Teacher 2|NULL|NULL" becomes "2|Teacher 2|NULL|555":
    // the pattern is tied to the end, so the NULL of Email stays. A refused action must leave the
    // list as it was.
    QStringList expected = before;
    if (refusal < 0 && action == QLatin1String("update"))
        expected[1].replace(QRegularExpression(QStringLiteral("NULL$")), QStringLiteral("555"));
    if (refusal < 0 && action == QLatin1String("delete"))
        expected.removeAt(1);
    QCOMPARE(stored(), expected);

    if (refusal >= 0 && action == QLatin1String("update")) {
        // The refused values stay pending; re-read, the same change goes through.
        QCOMPARE(rs.text(QStringLiteral("Phone")), QStringLiteral("555"));
        // Reading again drops the pending value and goes back to the first row, so the move and
        // the change are made once more. A row that is gone offers nothing to repeat.
        rs.requery();
        if (refusal == int(DbError::Kind::RowChanged)) {
            rs.moveNext();
            rs.setField(QStringLiteral("Phone"), QStringLiteral("555"));
            rs.update();
            QCOMPARE(other.scalar(QStringLiteral("SELECT Phone FROM TeBio WHERE TeaNo = 2")).toString(),
                     QStringLiteral("555"));
        }
    }
}

void TestData::hostileTextsRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("quotes") << QStringLiteral("O'Brien \"the\" '; DROP TABLE TeBio; --");
    QTest::newRow("wildcards") << QStringLiteral("100% _under_ [x] *");
    // The length is given because the text would otherwise end at the zero byte: six letters, the
    // zero and five letters make 12.
    QTest::newRow("nul inside") << QString::fromUtf8("before\0after", 12);
    QTest::newRow("very long") << QString(200000, QLatin1Char('w'));
    QTest::newRow("sinhala") << QStringLiteral("ශ්‍රී ලංකාව");
    QTest::newRow("tamil") << QStringLiteral("தமிழ் ஆசிரியர்");
    QTest::newRow("cyrillic and emoji") << QStringLiteral("Учитель 📚");
    QTest::newRow("surrounding blanks kept by the data layer") << QStringLiteral("  x  ");
}

void TestData::hostileTextsRoundTrip()
{
    QFETCH(QString, text);
    TempProgramFolder folder;
    Connection db = folder.open();
    // The text is bound as a parameter and used twice, to store the row and to find it again, so
    // both ways into the database are covered.
    db.execute(QStringLiteral("INSERT INTO TeBio (TeaNo, FName) VALUES (1, ?)"), {text});
    RecordSet rs;
    rs.open(db, QStringLiteral("SELECT FName FROM TeBio WHERE FName = ?"), {text});
    QCOMPARE(rs.recordCount(), 1);
    QCOMPARE(rs.field(0).toString(), text);
    // The table still exists with its one row: the quoted DROP TABLE was stored as text and not
    // run.
    QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM TeBio")).toInt(), 1);
}

void TestData::foldingIgnoresCaseInEveryScript_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("equal");
    QTest::newRow("latin") << QStringLiteral("Perera") << QStringLiteral("pERERA") << true;
    QTest::newRow("cyrillic") << QStringLiteral("Жуков") << QStringLiteral("жУКОВ") << true;
    // The name ends in the final form of sigma and the typed text in the ordinary one. Folding has
    // to make them the same letter.
    QTest::newRow("greek") << QStringLiteral("Σίσυφος") << QStringLiteral("σίσυφοσ") << true;
    QTest::newRow("accented") << QStringLiteral("Élodie") << QStringLiteral("éLODIE") << true;
    // Dates are shown in the workstation's digits; a clerk may type either.
    QTest::newRow("arabic-indic digits") << QStringLiteral("٧/٣/١٩٦٥") << QStringLiteral("7/3/1965") << true;
    QTest::newRow("tamil digits") << QStringLiteral("௧௯௬௫") << QStringLiteral("1965") << true;
    // The typed name has one letter more. It must not match as a whole, though its first three
    // letters still do.
    QTest::newRow("different letters") << QStringLiteral("Жуков") << QStringLiteral("Жукова") << false;
}

void TestData::foldingIgnoresCaseInEveryScript()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, equal);
    TempProgramFolder folder;
    Connection db = folder.open();
    db.execute(QStringLiteral("INSERT INTO TeBio (TeaNo, FName) VALUES (1, ?)"), {stored});
    const auto count = [&](const QString& sql, const QString& value) {
        return db.scalar(QStringLiteral("SELECT count(*) FROM TeBio WHERE ") + sql, {value}).toInt();
    };
    // Both sides go through fold(), the stored value as well as the typed one; folding only one
    // would miss the other's capitals or digits.
    QCOMPARE(count(QStringLiteral("fold(FName) = fold(?)"), typed), equal ? 1 : 0);
    // The first three characters agree in all the rows, the unequal one included, so the prefix
    // search finds the teacher each time.
    QCOMPARE(count(QStringLiteral("fold(FName) LIKE fold(?)"), typed.left(3) + QLatin1Char('%')), 1);
    QCOMPARE(count(QStringLiteral("fold(Email) = fold(?)"), typed), 0); // NULL never matches
}

// The two IDs differ in case only. The second insert has to fail as a duplicate key, so that the
// program can tell it from other errors.
void TestData::operatorIdUniqueWhateverItsCase()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    db.execute(QStringLiteral("INSERT INTO Emptab (Empid, Fname) VALUES ('clerk1', 'A')"));
    try {
        db.execute(QStringLiteral("INSERT INTO Emptab (Empid, Fname) VALUES ('CLERK1', 'B')"));
        QFAIL("a second operator ID differing only in case was accepted");
    } catch (const DbError& error) {
        QVERIFY(error.isDuplicateKey());
    }
}

void TestData::duplicateKeyIsRecognised()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    addTeachers(db, {7});
    try {
        addTeachers(db, {7});
        QFAIL("duplicate teacher number accepted");
    } catch (const DbError& error) {
        QVERIFY(error.isDuplicateKey());
        // The number and the description stand side by side with nothing between them, so the text
        // starts with the digits followed at once by "UNIQUE".
        QVERIFY(error.numberAndDescription().startsWith(QString::number(error.number()) +
                                                        QLatin1String("UNIQUE")));
    }
    // A date that is no ISO date is refused rather than stored.
    QCOMPARE(errorNumber([&] {
                 // Extended error codes keep the general one in their low byte. A failed CHECK is
                 // 275, for example, and 275 & 0xff gives 19, which is SQLITE_CONSTRAINT.
                 db.execute(QStringLiteral("INSERT INTO TeBio (TeaNo, DOB) VALUES (8, '14/12/2026')"));
             }) & 0xff,
             SQLITE_CONSTRAINT);
}

void TestData::schemaColumnOrder()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    // Reads the names from a SELECT *, which gives the order in which code that uses field numbers
    // will meet them.
    const auto columnsOf = [&](const QString& table) {
        RecordSet rs;
        rs.open(db, QStringLiteral("SELECT * FROM ") + table);
        return rs.fieldNames();
    };
    const QStringList teBio = columnsOf(QStringLiteral("TeBio"));
    QCOMPARE(teBio.size(), 39);
    QCOMPARE(teBio.first(), QStringLiteral("TeaNo"));
    QCOMPARE(teBio[11], QStringLiteral("DOB"));
    QCOMPARE(teBio[37], QStringLiteral("Picture"));
    QCOMPARE(teBio[38], QStringLiteral("SalNo"));
    const QStringList trans = columnsOf(QStringLiteral("TebioTrans"));
    QCOMPARE(trans.size(), 42);
    QCOMPARE(trans.first(), QStringLiteral("TeNo"));
    // Apart from the key's name, the table of transfers repeats TeBio column by column: 1 key, the
    // same 38 columns and 3 of its own make 42. A column added to one table has to be added to the
    // other at the same place.
    QCOMPARE(trans.mid(1, 38), teBio.mid(1, 38));
    QCOMPARE(trans.mid(39), (QStringList{"TDate", "Reason", "NSchool"}));
    QCOMPARE(columnsOf(QStringLiteral("Emptab")),
             (QStringList{"Address", "Email", "Empid", "Fname", "Lname", "Phone", "Psword", "Sex", "Spe"}));
    const QStringList custom = columnsOf(QStringLiteral("Custom"));
    QCOMPARE(custom.size(), 15);
    QCOMPARE(custom[0], QStringLiteral("Key"));
    QCOMPARE(custom[13], QStringLiteral("schName"));
    QCOMPARE(custom[14], QStringLiteral("Picture"));
    // The names found in the database and those listed in the schema code must agree, or code that
    // builds statements from the list would miss the table.
    QCOMPARE(custom, schema::columnNames(schema::customColumns()));
}

void TestData::passwords()
{
    // Has to come before the first HashPassword(), as it sets how the hashing is done from then
    // on.
    usePasswordHashingForTests();
    const QString hash = HashPassword(QStringLiteral("s3cret pass"));
    QVERIFY(hash.startsWith(QLatin1String("$argon2id$")));
    QVERIFY(!hash.contains(QLatin1String("s3cret")));
    QVERIFY(HashPassword(QStringLiteral("s3cret pass")) != hash); // fresh salt each time
    QVERIFY(VerifyPassword(QStringLiteral("s3cret pass"), hash));
    // Nothing is trimmed or folded: one blank at the end or another case makes a different
    // password.
    QVERIFY(!VerifyPassword(QStringLiteral("s3cret pass "), hash));
    QVERIFY(!VerifyPassword(QStringLiteral("S3CRET PASS"), hash));
    QVERIFY(VerifyPassword(QStringLiteral("Жук"), HashPassword(QStringLiteral("Жук"))));

    // Values stored before hashing are compared exactly.
    QVERIFY(VerifyPassword(QStringLiteral("ABC"), QStringLiteral("ABC")));
    QVERIFY(!VerifyPassword(QStringLiteral("abc"), QStringLiteral("ABC")));
    QVERIFY(!VerifyPassword(QStringLiteral("ABC "), QStringLiteral("ABC")));
    // A value that starts like a hash but is cut off matches nothing and raises no error.
    QVERIFY(!VerifyPassword(QString(), QStringLiteral("$argon2id$broken")));
}

void TestData::openFailures_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("kind");
    // The file name that the message must contain, so that the user learns which of the two files
    // is at fault.
    QTest::addColumn<QString>("named");
    QTest::newRow("missing database") << "remove-db" << int(DbError::Kind::MissingFile) << "Duradev.db";
    QTest::newRow("missing configuration")
        << "remove-conf" << int(DbError::Kind::MissingConfig) << "rollbook.conf";
    QTest::newRow("empty key") << "empty-key" << int(DbError::Kind::MissingKey) << "Duradev.db";
    QTest::newRow("wrong key") << "wrong-key" << int(DbError::Kind::WrongKey) << "Duradev.db";
    // The stored derivation belongs to the right key. It must not open the database while the
    // configured key is a wrong one.
    QTest::newRow("wrong key beside the stored derivation of the right one")
        << "wrong-key-with-derivation" << int(DbError::Kind::WrongKey) << "Duradev.db";
    QTest::newRow("text file") << "text-file" << int(DbError::Kind::NotADatabase) << "Duradev.db";
    QTest::newRow("unencrypted sqlite") << "plain-sqlite" << int(DbError::Kind::NotADatabase) << "Duradev.db";
}

void TestData::openFailures()
{
    QFETCH(QString, damage);
    QFETCH(int, kind);
    QFETCH(QString, named);

    TempProgramFolder folder;
    const ProgramFolder paths = folder.folder();
    // The old file is removed first, so that no derivation of the right key is left in the new
    // one.
    const auto writeConf = [&](const QString& key) {
        QFile::remove(paths.configFile());
        writeDatabaseConfig(paths.configFile(), key);
    };
    if (damage == QLatin1String("remove-db"))
        QFile::remove(paths.databaseFile());
    else if (damage == QLatin1String("remove-conf"))
        QFile::remove(paths.configFile());
    else if (damage == QLatin1String("empty-key"))
        writeConf(QString());
    else if (damage == QLatin1String("wrong-key"))
        writeConf(QStringLiteral("NOT-THE-KEY"));
    else if (damage == QLatin1String("wrong-key-with-derivation")) {
        // Only the key is replaced and the derivation stays, which is the point of this case; the
        // check makes sure that there is one. The settings are written when the object ends with
        // this block, before the open.
        QSettings conf(paths.configFile(), QSettings::IniFormat);
        QVERIFY(!conf.value(QStringLiteral("Database/DerivedKey")).toString().isEmpty());
        conf.setValue(QStringLiteral("Database/Password"), QStringLiteral("NOT-THE-KEY"));
    } else {
        QFile::remove(paths.databaseFile());
        if (damage == QLatin1String("text-file")) {
            QFile file(paths.databaseFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, 'x'));
        } else {
            // Made with SQLite directly and without a key, so the file is a sound database, only
            // not an encrypted one.
            sqlite3* plain = nullptr;
            sqlite3_open(QFile::encodeName(paths.databaseFile()).constData(), &plain);
            sqlite3_exec(plain, "CREATE TABLE t(x); INSERT INTO t VALUES (1);", nullptr, nullptr, nullptr);
            sqlite3_close(plain);
        }
    }
    // Taken after the damage is done. For the removed database it is the empty digest.
    const QByteArray before = fileDigest(paths.databaseFile());

    try {
        openProgramDatabase(paths);
        QFAIL("the database opened");
    } catch (const DbError& error) {
        QCOMPARE(int(error.kind()), kind);
        QVERIFY2(error.description().contains(named), qPrintable(error.description()));
    }
    QCOMPARE(fileDigest(paths.databaseFile()), before); // nothing created or changed
    // The digests of a missing file are equal and empty, so this has to be asked separately:
    // opening must not create a new database.
    if (damage == QLatin1String("remove-db"))
        QVERIFY(!QFile::exists(paths.databaseFile()));
}

void TestData::staleDerivedKeyIsDerivedAnew()
{
    TempProgramFolder folder;
    const ProgramFolder paths = folder.folder();
    QSettings conf(paths.configFile(), QSettings::IniFormat);
    const QString record = conf.value(QStringLiteral("Database/DerivedKey")).toString();
    // The first 32 hex digits are the salt and the other 64 the key, which is 16 and 32 bytes.
    QCOMPARE(record.size(), 96); // salt and key, in hex
    // Same salt, wrong key: the open must not fail because of it.
    conf.setValue(QStringLiteral("Database/DerivedKey"), record.left(32) + QString(64, QLatin1Char('0')));
    // The object stays alive during the open, so the change has to be brought to the file now and
    // not when it is destroyed.
    conf.sync();
    // Works only if the key is derived again from the configured one after the stored derivation
    // has failed.
    QCOMPARE(openDatabase(paths).scalar(QStringLiteral("SELECT count(*) FROM Custom")).toInt(), 1);
}

void TestData::setupWritesSettingsRowAndPrivateConfig()
{
    TempProgramFolder folder;
    namespace fs = std::filesystem;
    // Compared as a whole and not bit by bit: the file holds the database key, so nobody but the
    // owner may have any right to it.
    QCOMPARE(fs::status(folder.folder().configFile().toStdString()).permissions(),
             fs::perms::owner_read | fs::perms::owner_write);
    QFile conf(folder.folder().configFile());
    QVERIFY(conf.open(QIODevice::ReadOnly));
    const QByteArray confText = conf.readAll();
    QVERIFY(confText.contains("[Database]"));
    QVERIFY(!confText.contains(TempProgramFolder::AdminPassword.toUtf8()));

    Connection db = folder.open();
    RecordSet row;
    row.open(db, QStringLiteral("SELECT * FROM Custom"));
    QCOMPARE(row.recordCount(), 1);
    // The columns of the settings row in their order. -1 marks one that is not compared as a
    // number.
    const QList<int> expected{1, 15, 1, 2, -1, 2, 2000, 4500, 3000, 2000, 3, 1000, 1};
    for (int i = 0; i < expected.size(); ++i)
        if (expected[i] >= 0)
            QCOMPARE(row.field(i).toInt(), expected[i]);
    // The administrator's password is stored as something VerifyPassword() accepts, and it stands
    // in the database, not in the configuration.
    QVERIFY(VerifyPassword(TempProgramFolder::AdminPassword, row.text(QStringLiteral("Pass"))));
    QCOMPARE(row.text(QStringLiteral("schName")), QStringLiteral("School Name Here"));
    QCOMPARE(row.text(QStringLiteral("Picture")), QString());

    // The same row read through the program's own function: 2000 and 1000 are the values of
    // columns 6 and 11 above.
    const StartupSettings settings = readStartupSettings(db);
    QCOMPARE(settings.splashTime, 2000);
    QCOMPARE(settings.welcomeTime, 1000);
    QVERIFY(settings.welcome);
}

void TestData::setupToolRefusesToOverwrite()
{
    // One round with only the database left and one with only the configuration. Either file alone
    // must be enough for the tool to refuse.
    for (const bool keepDatabase : {true, false}) {
        TempProgramFolder folder;
        const ProgramFolder paths = folder.folder();
        QFile::remove(keepDatabase ? paths.configFile() : paths.databaseFile());
        const QString kept = keepDatabase ? paths.databaseFile() : paths.configFile();
        const QByteArray before = fileDigest(kept);

        QProcess setup;
        // The real executable is run, so the exit code and the error text are those that a person
        // at the terminal would see.
        setup.start(QStringLiteral(ROLLBOOK_SETUP_TOOL),
                    {"--folder", folder.path(), "--admin-password", "x"});
        QVERIFY(setup.waitForFinished(60000));
        QCOMPARE(setup.exitCode(), 1);
        QVERIFY(setup.readAllStandardError().contains("already exists"));
        QCOMPARE(fileDigest(kept), before);
        // Refusing also means not adding the missing file beside the kept one.
        QVERIFY(!QFile::exists(keepDatabase ? paths.configFile() : paths.databaseFile()));
    }
}

void TestData::setupToolGeneratesSecrets()
{
    TempProgramFolder folder(TempProgramFolder::Contents::Empty);
    QProcess setup;
    // No password is given, so the tool has to make up both the key and the administrator's
    // password and print them.
    setup.start(QStringLiteral(ROLLBOOK_SETUP_TOOL), {"--folder", folder.path()});
    QVERIFY(setup.waitForFinished(60000));
    QCOMPARE(setup.exitCode(), 0);
    const QString out = QString::fromUtf8(setup.readAllStandardOutput());

    const QRegularExpression group(QStringLiteral("[0-9A-HJKMNP-TV-Z]{4}"));
    // Seven groups of four for the key and four groups for the password, each alone on a line
    // after four blanks. Tied to both ends of the line, the shorter pattern cannot match inside
    // the longer one. The letters I, L, O and U do not occur.
    const QRegularExpression key(QStringLiteral("^    ((?:[0-9A-HJKMNP-TV-Z]{4}-){6}[0-9A-HJKMNP-TV-Z]{4})$"),
                                 QRegularExpression::MultilineOption);
    const QRegularExpression admin(
        QStringLiteral("^    ((?:[0-9A-HJKMNP-TV-Z]{4}-){3}[0-9A-HJKMNP-TV-Z]{4})$"),
        QRegularExpression::MultilineOption);
    const auto keyMatch = key.match(out);
    const auto adminMatch = admin.match(out);
    QVERIFY2(keyMatch.hasMatch() && adminMatch.hasMatch(), qPrintable(out));
    QVERIFY(out.contains(QLatin1String("backup")));
    // What is printed must be what is in use: the key is compared with the configuration, and the
    // password is verified against the settings row further down.
    QCOMPARE(readDatabaseKey(folder.folder()), keyMatch.captured(1));

    Connection db = folder.open();
    QVERIFY(VerifyPassword(adminMatch.captured(1),
                           db.scalar(QStringLiteral("SELECT Pass FROM Custom")).toString()));
}

void TestData::startupSettingsAreClamped_data()
{
    // The values held lie between 0 and 32767: -5 is raised to 0 and 40000 lowered to 32767,
    // without an error.
    QTest::addColumn<qlonglong>("stored");
    QTest::addColumn<int>("held");
    QTest::newRow("zero") << 0LL << 0;
    QTest::newRow("in range") << 1500LL << 1500;
    QTest::newRow("negative") << -5LL << 0;
    QTest::newRow("too large") << 40000LL << 32767;
}

void TestData::startupSettingsAreClamped()
{
    QFETCH(qlonglong, stored);
    QFETCH(int, held);
    TempProgramFolder folder;
    Connection db = folder.open();
    // One number goes into both times, so each must be limited for itself. Welcome is set to 0 to
    // see it read as false, since setup writes 1.
    db.execute(QStringLiteral("UPDATE Custom SET Splashtime = ?, Welcometime = ?, Welcome = 0"),
               {stored, stored});
    const StartupSettings settings = readStartupSettings(db);
    QCOMPARE(settings.splashTime, held);
    QCOMPARE(settings.welcomeTime, held);
    QVERIFY(!settings.welcome);
}

void TestData::databaseAndJournalAreOwnerOnly()
{
    // Masks out the rights of everyone but the owner; the result has to be empty.
    const auto others =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    TempProgramFolder folder;
    const QString database = folder.folder().databaseFile();
    QCOMPARE(QFileInfo(database).permissions() & others, QFileDevice::Permissions());
    Connection db = folder.open();
    // The journal exists only while a transaction has written something, so the check is made
    // between the update and the ROLLBACK.
    db.execute(QStringLiteral("BEGIN"));
    db.execute(QStringLiteral("UPDATE Custom SET schName = 'Journalled'"));
    const QFileInfo journal(database + QStringLiteral("-journal"));
    QVERIFY(journal.exists());
    QCOMPARE(journal.permissions() & others, QFileDevice::Permissions());
    db.execute(QStringLiteral("ROLLBACK"));
}

void TestData::readOnlyDatabaseIsToldAtOpen_data()
{
    QTest::addColumn<QString>("readOnly");
    QTest::newRow("nothing read-only") << "";
    QTest::newRow("read-only file") << "file";
    QTest::newRow("read-only folder") << "folder";
}

// Root writes whatever the permissions say, so as root the open is made as
// an ordinary user, the way a clerk's program runs.
void TestData::readOnlyDatabaseIsToldAtOpen()
{
    QFETCH(QString, readOnly);
    TempProgramFolder folder;
    const QString database = folder.folder().databaseFile();
    const QString databaseDir = QFileInfo(database).absolutePath();
    const auto readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const auto enterable = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    const auto writable = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const bool root = ::geteuid() == 0;
    const uid_t nobody = 65534;
    // Another user has to be able to pass through the outer folder, or the open would fail there
    // and not at the file or folder under test.
    QVERIFY(QFile::setPermissions(folder.path(), readable | enterable | QFileDevice::WriteOwner));
    // Gives no write permission for the one thing that the row wants read-only and full write
    // permission for the other.
    const auto unless = [&](const char* kind) {
        return readOnly == QLatin1String(kind) ? QFileDevice::Permissions() : writable;
    };
    QVERIFY(QFile::setPermissions(databaseDir, readable | enterable | unless("folder")));
    QVERIFY(QFile::setPermissions(database, readable | unless("file")));
    // Real and effective user change, while the saved one stays 0. That is what allows the way
    // back to root afterwards.
    if (root)
        QCOMPARE(::setresuid(nobody, nobody, 0), 0);
    bool canWrite = true;
    QString failure;
    // The outcome is kept and not checked here: a failed check would return with the process still
    // running as the other user.
    try {
        canWrite = Connection::open(database, TempProgramFolder::DatabaseKey).canWrite();
    } catch (const DbError& error) {
        failure = error.description();
    }
    if (root)
        QCOMPARE(::setresuid(0, 0, 0), 0);
    // Opening works even without write permission; the record of it is canWrite(). A read-only
    // folder counts as well, as SQLite needs to create its journal there.
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(canWrite, readOnly.isEmpty());
}

void TestData::picturesAreReadOnlyFromRegularFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("read");
    QTest::newRow("picture") << "picture" << true;
    QTest::newRow("picture under another extension") << "renamed" << true;
    QTest::newRow("link to a picture") << "link" << true;
    QTest::newRow("named pipe") << "pipe" << false;
    QTest::newRow("link to a named pipe") << "link to pipe" << false;
    QTest::newRow("folder") << "folder" << false;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("text file") << "text" << false;
}

// A path that is not a regular file gives no picture, at once: a pipe would
// otherwise block the program until something wrote to it.
void TestData::picturesAreReadOnlyFromRegularFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("picture.png"));
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    // Small and not square, so that the size checked at the end tells width from height.
    QVERIFY(image.save(picture));
    const QString pipe = dir.filePath(QStringLiteral("pipe.jpg"));
    // Made for each row, though only two use it. Nothing writes to it, so a reader that opened it
    // would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    // The name used where a row puts something there itself. The row "missing" leaves it without a
    // file.
    QString path = dir.filePath(QStringLiteral("subject.jpg"));
    if (kind == QLatin1String("picture"))
        path = picture;
    else if (kind == QLatin1String("renamed"))
        QVERIFY(QFile::copy(picture, path));
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(picture, path));
    else if (kind == QLatin1String("pipe"))
        path = pipe;
    else if (kind == QLatin1String("link to pipe"))
        QVERIFY(QFile::link(pipe, path));
    else if (kind == QLatin1String("folder"))
        path = dir.path();
    else if (kind == QLatin1String("text")) {
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
    }
    const QImage result = readPictureFile(path);
    // A path that cannot be read gives a null image and no error, which is what callers have to
    // test for.
    QCOMPARE(!result.isNull(), read);
    if (read)
        QCOMPARE(result.size(), QSize(4, 3));
}

void TestData::backupIsKeyedWholeAndReplacesOlder()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    addTeachers(db, {1, 2, 3});
    db.execute(QStringLiteral("INSERT INTO Emptab (Empid, Fname) VALUES ('clerk', 'Nimal')"));
    QTemporaryDir target;
    const QString copy = target.filePath(QStringLiteral("monday.db"));
    // Something is already there under the name, so the backup has to replace it and not merely
    // create a file.
    writeFile(copy, "an older backup");

    backupDatabase(folder.folder(), copy);

    // The only file left: whatever the backup wrote on the way has been renamed or removed.
    QCOMPARE(entries(target.path()), QStringList{"monday.db"});
    QFile raw(copy);
    QVERIFY(raw.open(QIODevice::ReadOnly));
    QVERIFY(!raw.read(16).startsWith("SQLite format 3")); // encrypted, not in clear
    // Opens with the database's own key, so no second key has to be kept for the backups.
    Connection opened = Connection::open(copy, TempProgramFolder::DatabaseKey);
    QCOMPARE(teacherNames(opened), teacherNames(db));
    QCOMPARE(opened.scalar(QStringLiteral("SELECT Fname FROM Emptab")).toString(), QStringLiteral("Nimal"));
    // The settings come along too, with the administrator's password as stored.
    QCOMPARE(opened.scalar(QStringLiteral("SELECT Pass FROM Custom")),
             db.scalar(QStringLiteral("SELECT Pass FROM Custom")));
}

void TestData::backupStopsWhereTold_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("to the end") << false;
    QTest::newRow("cancelled after the first step") << true;
}

// Step by step to all pages; stopped, nothing new is left beside the older
// backup, which stays as it was, and the database records no backup.
void TestData::backupStopsWhereTold()
{
    QFETCH(bool, stop);
    TempProgramFolder folder;
    Connection db = folder.open();
    QList<int> numbers;
    for (int i = 1; i <= 400; ++i)
        numbers.append(i);
    addTeachers(db, numbers); // more pages than one step copies
    QTemporaryDir target;
    const QString copy = target.filePath(QStringLiteral("monday.db"));
    writeFile(copy, "an older backup");
    // A finished backup is recorded in History, so the number of entries tells whether a stopped
    // one was counted as made.
    const QVariant entriesBefore = db.scalar(QStringLiteral("SELECT COUNT(*) FROM History"));

    QList<QPair<int, int>> told;
    // The callback is told the pages done and the pages in all, and stops the backup by returning
    // false. The function then returns false as well; stopping raises no DbError.
    const bool made = backupDatabase(folder.folder(), copy, {}, [&](int done, int total) {
        told.append({done, total});
        return !stop;
    });
    QCOMPARE(made, !stop);
    QVERIFY(!told.isEmpty());
    QCOMPARE(entries(target.path()), QStringList{"monday.db"});
    if (stop) {
        // One call and no more: the copy ends where it was told to, with pages still to go.
        QCOMPARE(told.size(), 1);
        QVERIFY(told.first().first < told.first().second);
        QCOMPARE(fileDigest(copy), QCryptographicHash::hash("an older backup", QCryptographicHash::Sha256));
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM History")), entriesBefore);
        return;
    }
    QVERIFY(told.size() > 1);
    // The last call reports the whole, and each call before it less than the next, so a progress
    // bar fed from it reaches its end and does not run backwards.
    QCOMPARE(told.last().first, told.last().second);
    for (qsizetype i = 1; i < told.size(); ++i)
        QVERIFY(told[i].first > told[i - 1].first);
    Connection opened = Connection::open(copy, TempProgramFolder::DatabaseKey);
    QCOMPARE(teacherNames(opened), teacherNames(db));
}

void TestData::backupFailuresLeaveNothingBehind_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("told");
    QTest::newRow("missing folder") << "missing"
                                    << "does not exist";
    QTest::newRow("folder that is a file") << "file"
                                           << "does not exist";
    QTest::newRow("read-only folder") << "read-only"
                                      << "cannot be written";
    QTest::newRow("full disk") << "full"
                               << "could not be written in full";
    QTest::newRow("the database in use") << "itself"
                                         << "is the database in use";
    QTest::newRow("a symbolic link to the database in use") << "symbolic link"
                                                            << "is the database in use";
    QTest::newRow("a hard link to the database in use") << "hard link"
                                                        << "is the database in use";
}

void TestData::backupFailuresLeaveNothingBehind()
{
    QFETCH(QString, failure);
    QFETCH(QString, told);
    TempProgramFolder folder;
    {
        Connection db = folder.open();
        addTeachers(db, QList<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    }
    const ProgramFolder paths = folder.folder();
    QTemporaryDir target;
    // For the database itself the target is the database folder; the other rows use the separate
    // temporary one.
    QString targetFolder = failure == QLatin1String("itself") ? paths.databaseDir() : target.path();
    if (failure == QLatin1String("missing"))
        targetFolder = target.filePath(QStringLiteral("gone"));
    else if (failure == QLatin1String("file"))
        writeFile(targetFolder = target.filePath(QStringLiteral("notes.txt")), "notes");
    const bool itself = failure == QLatin1String("itself");
    // In the row "itself" the target is the very path of the database. The two link rows reach the
    // same file under another name, so comparing paths would not be enough to notice it.
    const QString copy = itself ? paths.databaseFile() : targetFolder + QStringLiteral("/monday.db");
    if (failure == QLatin1String("symbolic link"))
        QVERIFY(QFile::link(paths.databaseFile(), copy));
    else if (failure == QLatin1String("hard link"))
        QCOMPARE(
            ::link(QFile::encodeName(paths.databaseFile()).constData(), QFile::encodeName(copy).constData()),
            0);
    // True only for a real folder where nothing has the backup's name yet. It is false for the
    // database itself and for the links, whose file must not be overwritten here with "an older
    // backup".
    const bool folderExists = QFileInfo(targetFolder).isDir() && !QFileInfo::exists(copy);
    if (folderExists)
        writeFile(copy, "an older backup");
    // Taken after all the preparation, so that the older backup and the links belong to the
    // expected state.
    const QStringList before = entries(target.path());
    const QStringList databaseFolderBefore = entries(paths.databaseDir());
    const QByteArray databaseBefore = fileDigest(paths.databaseFile());

    QString message;
    try {
        if (failure == QLatin1String("read-only")) {
            // Others may read and enter but not write. When the test runs as root the clerk is one
            // of those others.
            QVERIFY(QFile::setPermissions(targetFolder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                            QFileDevice::ReadOther | QFileDevice::ExeOther));
            // The list names what the clerk has to reach in order to read the database, so that
            // only the target folder can make the backup fail.
            rb::test::AsOrdinaryUser clerk(
                {folder.path(), paths.databaseDir(), paths.databaseFile(), paths.configFile()});
            QVERIFY(clerk.ok());
            backupDatabase(paths, copy);
        } else if (failure == QLatin1String("full")) {
            // No file can grow past 4096 bytes while this object lives. The limit ends with the
            // block, before the checks.
            const FileSizeLimit full(4096);
            backupDatabase(paths, copy);
        } else {
            backupDatabase(paths, copy);
        }
    } catch (const DbError& error) {
        message = error.description();
    }
    // Gives the owner back the right to write, or the temporary folder could not be cleared away.
    QFile::setPermissions(targetFolder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Still empty means that no DbError came, so the backup claimed to have worked.
    QVERIFY2(!message.isEmpty(), "the backup was reported as made");
    QVERIFY2(message.contains(told), qPrintable(message));
    // Both folders are compared, since a half-written file could have been left in either of them.
    QCOMPARE(entries(target.path()), before);
    QCOMPARE(entries(paths.databaseDir()), databaseFolderBefore);
    QCOMPARE(fileDigest(paths.databaseFile()), databaseBefore);
    // The older backup has to survive a failed one byte for byte.
    if (folderExists)
        QCOMPARE(fileDigest(copy), QCryptographicHash::hash("an older backup", QCryptographicHash::Sha256));
}

void TestData::restoreKeepsSafetyCopy()
{
    // The clock is pinned because the safety copy has the time in its name: 14:03:04 on 5 March
    // 2026 becomes 2026-03-05-140304.
    Clock::set(QDateTime(QDate(2026, 3, 5), QTime(14, 3, 4)));
    TempProgramFolder folder;
    const ProgramFolder paths = folder.folder();
    {
        Connection db = folder.open();
        addTeachers(db, {1, 2});
    }
    QTemporaryDir target;
    const QString backup = target.filePath(QStringLiteral("friday.db"));
    backupDatabase(paths, backup);
    {
        Connection db = folder.open();
        // A changed name and an added teacher come after the backup. They must be missing from the
        // restored database and present in the safety copy.
        db.execute(QStringLiteral("UPDATE TeBio SET FName = 'Changed' WHERE TeaNo = 2"));
        addTeachers(db, {3});
    }
    const QStringList filesBefore = entries(paths.databaseDir());

    QString safety;
    {
        // The constructor checks the backup and readies a copy, so that its contents can be shown
        // first. Nothing is replaced until commit(), which returns the path of the safety copy.
        PreparedRestore prepared(paths, backup, TempProgramFolder::DatabaseKey);
        QCOMPARE(prepared.summary().teachers, 2);
        QCOMPARE(prepared.summary().operators, 0);
        safety = prepared.commit();
    }
    // Put back before the checks, as a failed one leaves the method at once and would pass the
    // pinned time on to the next test.
    Clock::set({});

    QCOMPARE(safety, paths.databaseDir() + QStringLiteral("/Duradev-before-restore-2026-03-05-140304.db"));
    // One file more than before and no other: the copy made for the restore must not remain beside
    // the database.
    QStringList filesAfter = filesBefore + QStringList{QFileInfo(safety).fileName()};
    filesAfter.sort();
    QCOMPARE(entries(paths.databaseDir()), filesAfter);
    Connection now = openDatabase(paths);
    // The restored database has the two teachers as backed up, and the safety copy all three as
    // they were just before the restore.
    QCOMPARE(teacherNames(now), (QStringList{"Teacher 1", "Teacher 2"}));
    Connection kept = Connection::open(safety, TempProgramFolder::DatabaseKey);
    QCOMPARE(teacherNames(kept), (QStringList{"Teacher 1", "Changed", "Teacher 3"}));
    const auto others =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    for (const QString& file : {paths.databaseFile(), safety, paths.configFile()})
        QCOMPARE(QFileInfo(file).permissions() & others, QFileDevice::Permissions());
    // The configuration keeps the restored file's key derivation, not the old file's.
    const QSettings config(paths.configFile(), QSettings::IniFormat);
    // The salt belongs to the file, so after the swap the stored derivation has to be made from
    // the new one. The configured key does not change.
    QCOMPARE(config.value(QStringLiteral("Database/DerivedKey")).toString(),
             derivedKeyRecord(paths.databaseFile(), TempProgramFolder::DatabaseKey));
    QCOMPARE(config.value(QStringLiteral("Database/Password")).toString(), TempProgramFolder::DatabaseKey);
}

// A backup that brings schema objects of its own: only the rows of the four
// tables come back, into the program's own schema.
void TestData::restoreBringsOnlyTheProgramsRows()
{
    TempProgramFolder folder;
    const ProgramFolder paths = folder.folder();
    const QStringList tables = {"TeBio", "TebioTrans", "Emptab", "Custom"};
    QList<QStringList> rowsAtBackup;
    QStringList programSchema;
    {
        Connection db = folder.open();
        addTeachers(db, {1, 2});
        // A date, a picture path, a transferred teacher and an operator are added so that the
        // comparison covers filled columns in each of the tables.
        db.execute(
            QStringLiteral("UPDATE TeBio SET DOB = '1970-02-03', Picture = '/p/1.jpg' WHERE TeaNo = 1"));
        db.execute(
            QStringLiteral("INSERT INTO TebioTrans (TeNo, FName, TDate) VALUES (5, 'Gone', '2020-01-31')"));
        db.execute(
            QStringLiteral("INSERT INTO Emptab (Empid, Fname, Psword) VALUES ('clerk', 'Nimal', 'x')"));
        // Rows and schema are noted before the backup is tampered with, as the state that has to
        // come back.
        for (const QString& table : tables)
            rowsAtBackup.append(tableRows(db, table));
        programSchema = schemaObjects(db);
    }
    QTemporaryDir other;
    const QString backup = other.filePath(QStringLiteral("hostile.db"));
    backupDatabase(paths, backup);
    {
        Connection db = Connection::open(backup, TempProgramFolder::DatabaseKey);
        // Changes the backup itself, opened with the right key. The trigger would empty the
        // operators' table at each teacher added, so it does its harm only if it is carried along.
        db.executeScript(
            QStringLiteral("CREATE TABLE Extra (Note TEXT);"
                           "CREATE TRIGGER Wipe AFTER INSERT ON TeBio BEGIN DELETE FROM Emptab; END;"
                           "CREATE VIEW Everyone AS SELECT FName FROM TeBio;"
                           "CREATE INDEX ByName ON TeBio (FName);"));
    }

    // The temporary object lives to the end of the statement, so it is prepared, committed and
    // destroyed in one line.
    PreparedRestore(paths, backup, TempProgramFolder::DatabaseKey).commit();

    Connection now = openDatabase(paths);
    QCOMPARE(schemaObjects(now), programSchema);
    for (qsizetype i = 0; i < tables.size(); ++i)
        QCOMPARE(tableRows(now, tables[i]), rowsAtBackup[i]);
    // Adding a teacher would set off the trigger. The operator is still there afterwards, so it
    // did not come along.
    addTeachers(now, {3});
    QCOMPARE(now.scalar(QStringLiteral("SELECT count(*) FROM Emptab")).toInt(), 1);
}

// Another copy of the program, still on the database a restore replaced,
// is told so when it writes, rather than "attempt to write a readonly database".
void TestData::writeAfterARestoreIsToldSo()
{
    TempProgramFolder folder;
    const ProgramFolder paths = folder.folder();
    // Stays open over the restore, as a second copy of the program would.
    Connection otherCopy = folder.open();
    addTeachers(otherCopy, {1});
    QTemporaryDir target;
    const QString backup = target.filePath(QStringLiteral("friday.db"));
    backupDatabase(paths, backup);

    // Puts another file under the database's name. The older connection keeps the replaced one
    // open and can no longer write to what the others use.
    PreparedRestore(paths, backup, TempProgramFolder::DatabaseKey).commit();

    try {
        addTeachers(otherCopy, {2});
        QFAIL("a write reached a database that is no longer in use");
    } catch (const DbError& error) {
        QVERIFY2(error.kind() == DbError::Kind::DatabaseReplaced, qPrintable(error.numberAndDescription()));
        // SQLite's number for a database file that was moved while open. It is kept, so that only
        // the kind and the text are the program's own.
        QCOMPARE(error.number(), SQLITE_READONLY_DBMOVED);
        QVERIFY2(error.description().contains(QStringLiteral("replaced by a restore")),
                 qPrintable(error.description()));
    }
    // A connection opened after the restore works on the new file. It has teacher 1 from the
    // backup and takes the second one.
    Connection restarted = openDatabase(paths);
    addTeachers(restarted, {2});
    QCOMPARE(teacherNames(restarted), (QStringList{"Teacher 1", "Teacher 2"}));
}

// Temporary files of killed backups and restores go when the next backup
// into their folder starts; a file some copy still holds locked stays, and
// so does every file of another name.
void TestData::stalePartFilesGoUnlessLocked()
{
    TempProgramFolder folder;
    const ProgramFolder paths = folder.folder();
    QTemporaryDir target;
    // A temporary name is that of the backup followed by ".part-" and hex digits, with or without
    // "-journal".
    const QStringList stale = {"monday.db.part-1f2e3d", "monday.db.part-1f2e3d-journal",
                               "tuesday.db.part-ab-journal"};
    const QString held = QStringLiteral("friday.db.part-c0ffee");
    // These look similar and must stay: the journal of the locked file, a name that is not a .db,
    // letters that are not hex digits, and an ordinary backup with its journal.
    const QStringList others = {held + QStringLiteral("-journal"), "notes.txt.part-12", "monday.db.part-xyz",
                                "monday.db", "monday.db-journal"};
    for (const QString& name : stale + others + QStringList{held})
        writeFile(target.filePath(name), "part of a copy");
    // The lock belongs to this opening of the file, so it also holds against another opening in
    // the same process. That lets one program play both sides.
    const int lock = ::open(QFile::encodeName(target.filePath(held)).constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(lock >= 0);
    QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);

    // The backup into the folder does the clearing on its own; the test does not ask for it.
    backupDatabase(paths, target.filePath(QStringLiteral("sunday.db")));
    ::close(lock);
    QStringList left = others + QStringList{held, "sunday.db"};
    left.sort();
    QCOMPARE(entries(target.path()), left);

    // A restore's copy waits, locked, while the user answers its question.
    backupDatabase(paths, target.filePath(QStringLiteral("saturday.db")));
    PreparedRestore waiting(paths, target.filePath(QStringLiteral("saturday.db")),
                            TempProgramFolder::DatabaseKey);
    // Run while the restore is prepared but not committed. If the waiting copy were removed here,
    // commit() would have nothing to put in place and would throw.
    removeStalePartFiles(paths.databaseDir());
    waiting.commit();
}

void TestData::restoreReKeysBackupOfAnotherKey()
{
    const QString olderKey = QStringLiteral("AN-OLDER-KEY");
    TempProgramFolder folder;
    const ProgramFolder paths = folder.folder();
    QTemporaryDir other;
    const QString backup = other.filePath(QStringLiteral("old.db"));
    {
        // Built by hand instead of by backupDatabase(), because a backup has the key of the
        // program's database and this one needs another.
        Connection db = Connection::create(backup, olderKey);
        schema::create(db);
        db.execute(QStringLiteral("INSERT INTO Custom (Key, schName) VALUES (1, 'Old School')"));
        addTeachers(db, {7});
    }
    const QByteArray before = fileDigest(paths.databaseFile());
    const QStringList filesBefore = entries(paths.databaseDir());
    try {
        // The wrong key is noticed by the constructor already, so no commit() is needed for the
        // refusal.
        PreparedRestore wrong(paths, backup, TempProgramFolder::DatabaseKey);
        QFAIL("a backup of another key opened with this one");
    } catch (const DbError& error) {
        QCOMPARE(int(error.kind()), int(DbError::Kind::WrongKey));
    }
    // After the refusal the database is the same and no copy is left in its folder.
    QCOMPARE(fileDigest(paths.databaseFile()), before);
    QCOMPARE(entries(paths.databaseDir()), filesBefore);

    // The key passed is that of the backup. The restored database gets the configured one, so the
    // program opens it as usual.
    PreparedRestore(paths, backup, olderKey).commit();
    Connection now = openDatabase(paths); // the configured key
    QCOMPARE(teacherNames(now), QStringList{"Teacher 7"});
    // The older key must not open the database any more, which proves that the file was encrypted
    // anew and not just copied.
    QCOMPARE(errorNumber([&] { Connection::open(paths.databaseFile(), olderKey); }), SQLITE_NOTADB);
}

void TestData::restoreOnAFullDiskChangesNothing_data()
{
    QTest::addColumn<bool>("fullWhilePreparing");
    QTest::addColumn<QString>("told");
    QTest::newRow("while the backup is copied") << true << "could not be written in full";
    QTest::newRow("while the safety copy is made") << false << "safety copy";
}

void TestData::restoreOnAFullDiskChangesNothing()
{
    QFETCH(bool, fullWhilePreparing);
    QFETCH(QString, told);
    TempProgramFolder folder;
    const ProgramFolder paths = folder.folder();
    {
        Connection db = folder.open();
        addTeachers(db, QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9});
    }
    QTemporaryDir target;
    const QString backup = target.filePath(QStringLiteral("friday.db"));
    backupDatabase(paths, backup);
    {
        // The tenth teacher is not in the backup, so ten names at the end mean that the restore
        // did not take place.
        Connection db = folder.open();
        addTeachers(db, {10});
    }
    const QByteArray before = fileDigest(paths.databaseFile());
    const QStringList filesBefore = entries(paths.databaseDir());

    QString message;
    try {
        // Declared before the restore and so destroyed after it: the restore has to clear up its
        // copy while the limit still holds.
        std::optional<FileSizeLimit> full;
        if (fullWhilePreparing)
            full.emplace(4096);
        PreparedRestore prepared(paths, backup, TempProgramFolder::DatabaseKey);
        // Reached only in the row where preparing went well. The disk is then full for commit()
        // alone, when the safety copy is written, and each row gets its own message.
        full.emplace(4096);
        prepared.commit();
    } catch (const DbError& error) {
        message = error.description();
    }
    QVERIFY2(message.contains(told), qPrintable(message));
    QCOMPARE(fileDigest(paths.databaseFile()), before);
    QCOMPARE(entries(paths.databaseDir()), filesBefore);
    // The database is not only unchanged but still opens with the configuration as it is.
    Connection now = openDatabase(paths);
    QCOMPARE(teacherNames(now).size(), 10);
}

// The history cannot be carried into the restored copy when the key that
// opens it is gone meanwhile: the database stays as it was, and no safety
// copy of it is left behind.
void TestData::restoreThatCannotCarryTheHistoryLeavesNothing()
{
    TempProgramFolder folder;
    const ProgramFolder paths = folder.folder();
    {
        Connection db = folder.open();
        addTeachers(db, QList<int>{1, 2});
    }
    QTemporaryDir target;
    const QString backup = target.filePath(QStringLiteral("friday.db"));
    backupDatabase(paths, backup);
    const QByteArray before = fileDigest(paths.databaseFile());
    const QStringList filesBefore = entries(paths.databaseDir());
    QString message;
    {
        PreparedRestore prepared(paths, backup, TempProgramFolder::DatabaseKey);
        // The configuration goes between preparing and committing, so the constructor can still
        // read the key and commit() no longer can.
        QVERIFY(QFile::remove(paths.configFile()));
        try {
            prepared.commit();
        } catch (const DbError& error) {
            message = error.description();
        }
    }
    // Checked outside the block above, when the prepared restore has been destroyed and has had
    // its chance to remove its files.
    QVERIFY2(message.contains(QStringLiteral("could not be carried")), qPrintable(message));
    QCOMPARE(fileDigest(paths.databaseFile()), before);
    QCOMPARE(entries(paths.databaseDir()), filesBefore);
}

void TestData::restoreRefusesWhatIsNotAWholeDatabase_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("told");
    QTest::newRow("damaged pages") << "damaged"
                                   << "is damaged";
    QTest::newRow("cut short") << "truncated"
                               << "is damaged";
    QTest::newRow("text file") << "text"
                               << "is not a Rollbook database";
    QTest::newRow("database of another program") << "plain"
                                                 << "is not a Rollbook database";
    QTest::newRow("encrypted, other tables") << "ledger"
                                             << "has no table TeBio";
    QTest::newRow("a table with other columns") << "columns"
                                                << "columns of its table TeBio";
    // As many columns as the program's, one of them under another name.
    QTest::newRow("a column renamed") << "renamed column"
                                      << "columns of its table TeBio";
    QTest::newRow("a row the program's tables refuse") << "refused row"
                                                       << "cannot keep";
    QTest::newRow("a number that is no number") << "number as text"
                                                << "cannot keep";
    QTest::newRow("no settings row") << "no settings"
                                     << "no settings row";
    QTest::newRow("missing file") << "missing"
                                  << "does not exist";
}

void TestData::restoreRefusesWhatIsNotAWholeDatabase()
{
    QFETCH(QString, file);
    QFETCH(QString, told);
    TempProgramFolder folder;
    const ProgramFolder paths = folder.folder();
    {
        Connection db = folder.open();
        addTeachers(db, QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9});
    }
    QTemporaryDir other;
    const QString backup = other.filePath(QStringLiteral("backup.db"));
    const QString key = TempProgramFolder::DatabaseKey;
    // Both start from a real backup, so that the file is whole up to the damage done here.
    if (file == QLatin1String("damaged") || file == QLatin1String("truncated")) {
        backupDatabase(paths, backup);
        QFile damaged(backup);
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        const qint64 size = damaged.size();
        if (file == QLatin1String("truncated")) {
            // Leaves the file ending inside a page: one page of 1024 bytes is taken away and 100
            // bytes of the one before it.
            QVERIFY(damaged.resize(size - 1024 - 100));
        } else {
            // Every page after the first: the key still opens the file.
            for (qint64 at = 1024 + 500; at < size; at += 1024) {
                // The first hit is byte 1524, 500 bytes into the second page, and the next ones
                // follow at 2548, 3572 and so on.
                damaged.seek(at);
                damaged.write("damage");
            }
        }
    } else if (file == QLatin1String("text")) {
        writeFile(backup, QByteArray(4096, 'x'));
    } else if (file == QLatin1String("plain")) {
        // It even has a table called TeBio, but no encryption, so it is refused as a whole before
        // its tables are looked at.
        sqlite3* plain = nullptr;
        sqlite3_open(QFile::encodeName(backup).constData(), &plain);
        sqlite3_exec(plain, "CREATE TABLE TeBio(x); INSERT INTO TeBio VALUES (1);", nullptr, nullptr,
                     nullptr);
        sqlite3_close(plain);
    } else if (file != QLatin1String("missing")) {
        // From here on the files are encrypted with the right key, so each is refused for its
        // contents alone.
        Connection db = Connection::create(backup, key);
        if (file == QLatin1String("ledger")) {
            db.executeScript(QStringLiteral("CREATE TABLE Ledger (Entry TEXT);"));
        } else {
            schema::create(db);
            if (file == QLatin1String("columns"))
                db.executeScript(QStringLiteral("ALTER TABLE TeBio RENAME TO Old;"
                                                "CREATE TABLE TeBio (TeaNo INTEGER, FName TEXT);"));
            if (file == QLatin1String("renamed column")) {
                // The column keeps its place and gets another name, which leaves their number as
                // it was. A comparison by count would let it through.
                QStringList columns = schema::columnNames(schema::columnsOf(QStringLiteral("TeBio")));
                columns.replace(columns.indexOf(QStringLiteral("FName")),
                                QStringLiteral("FName AS FirstName"));
                db.executeScript(QStringLiteral("ALTER TABLE TeBio RENAME TO Old;"
                                                "CREATE TABLE TeBio AS SELECT %1 FROM Old;")
                                     .arg(columns.join(QLatin1Char(','))));
            }
            // The right columns without their checks, holding a date or a number that is none.
            if (file == QLatin1String("refused row") || file == QLatin1String("number as text"))
                db.executeScript(QStringLiteral("ALTER TABLE TeBio RENAME TO Old;"
                                                "CREATE TABLE TeBio AS SELECT * FROM Old;"
                                                "INSERT INTO TeBio (TeaNo, DOB) VALUES (%1);")
                                     .arg(file == QLatin1String("refused row")
                                              ? QStringLiteral("1, 'yesterday'")
                                              : QStringLiteral("'seven', NULL")));
            // The settings row is left out in its own case only. The others get one, so that it
            // cannot be the reason for their refusal.
            if (file != QLatin1String("no settings"))
                db.execute(QStringLiteral("INSERT INTO Custom (Key) VALUES (1)"));
        }
    }
    const QByteArray before = fileDigest(paths.databaseFile());
    const QStringList filesBefore = entries(paths.databaseDir());

    QString message;
    try {
        // Preparing and committing are done in one statement: it does not matter here which of the
        // two refuses, only that one does.
        PreparedRestore(paths, backup, key).commit();
    } catch (const DbError& error) {
        message = error.description();
    }
    QVERIFY2(!message.isEmpty(), "the file was restored");
    QVERIFY2(message.contains(told), qPrintable(message));
    // Whatever the reason, the database in use and its folder are as they were.
    QCOMPARE(fileDigest(paths.databaseFile()), before);
    QCOMPARE(entries(paths.databaseDir()), filesBefore);
}

void TestData::folderCopyTakesOrdinaryFilesAndReplaces()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("pictures"));
    const QString destination = dir.filePath(QStringLiteral("Picture Backup"));
    QVERIFY(QDir().mkpath(source + QStringLiteral("/sub")));
    writeFile(source + QStringLiteral("/a.jpg"), "picture a");
    writeFile(source + QStringLiteral("/B.JPG"), QByteArray(200000, 'b')); // more than one block
    writeFile(source + QStringLiteral("/.hidden"), "hidden");
    writeFile(source + QStringLiteral("/sub/c.jpg"), "in a sub-folder");

    // The function returns a failure or nothing, so the negation means that the copy went well.
    QVERIFY(!copyFiles(source, destination));
    // The listing would show hidden entries and folders, so it proves that both were left out.
    // Capitals sort first, which puts B.JPG before a.jpg.
    QCOMPARE(entries(destination), (QStringList{"B.JPG", "a.jpg"}));
    QCOMPARE(fileDigest(destination + QStringLiteral("/B.JPG")),
             fileDigest(source + QStringLiteral("/B.JPG")));
    // Teachers' photographs are personal data: the copies are the owner's alone.
    const auto others =
        QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    QCOMPARE(QFile::permissions(destination + QStringLiteral("/a.jpg")) & others, QFileDevice::Permissions());

    // The new content has another length, and the second run must replace the older copy and not
    // skip a name that is already there.
    writeFile(source + QStringLiteral("/a.jpg"), "picture a, taken again");
    QVERIFY(!copyFiles(source, destination));
    QCOMPARE(fileDigest(destination + QStringLiteral("/a.jpg")),
             fileDigest(source + QStringLiteral("/a.jpg")));
    // Asked again after the second run, as a replaced file is written anew and could have got
    // other permissions.
    QCOMPARE(QFile::permissions(destination + QStringLiteral("/a.jpg")) & others, QFileDevice::Permissions());
    QCOMPARE(entries(destination), (QStringList{"B.JPG", "a.jpg"}));
}

void TestData::folderCopyOfNothing()
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty"));
    QVERIFY(QDir().mkdir(empty));
    const QString destination = dir.filePath(QStringLiteral("Picture Backup"));
    QVERIFY(!copyFiles(empty, destination));
    QVERIFY(!QFileInfo::exists(destination)); // no files, no folder

    // A source folder without files is no failure, but a missing one is, so the user hears of a
    // wrong path.
    const std::optional<FileCopyFailure> missing =
        copyFiles(dir.filePath(QStringLiteral("gone")), destination);
    QVERIFY(missing);
    QVERIFY2(missing->description.contains(QStringLiteral("does not exist")),
             qPrintable(missing->description));
    QVERIFY(!QFileInfo::exists(destination));
}

// A file the copy cannot write (a folder of its name stands in the way, which
// holds for root too) stops the copy; the files before it stay.
void TestData::folderCopyStopsAtFirstFailure()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("pictures"));
    const QString destination = dir.filePath(QStringLiteral("copy"));
    QVERIFY(QDir().mkpath(source));
    // The content of each file is its own name.
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg"})
        writeFile(source + QLatin1Char('/') + QLatin1String(name), name);
    QVERIFY(QDir().mkpath(destination + QStringLiteral("/b.jpg")));

    const std::optional<FileCopyFailure> failure = copyFiles(source, destination);
    QVERIFY(failure);
    // The failure names the file without its folder, for use in a message.
    QCOMPARE(failure->file, QStringLiteral("b.jpg"));
    QVERIFY(!failure->description.isEmpty());
    // c.jpg is missing because the copy stopped at b.jpg. The b.jpg listed is the folder that
    // stood in the way, still a folder and not replaced.
    QCOMPARE(entries(destination), (QStringList{"a.jpg", "b.jpg"}));
    QVERIFY(QFileInfo(destination + QStringLiteral("/b.jpg")).isDir());
}

void TestData::folderCopyStopsWhereTold_data()
{
    QTest::addColumn<int>("stopAt"); // the call of the progress that stops (0: none)
    QTest::addColumn<QStringList>("kept");
    QTest::newRow("to the end") << 0 << QStringList{"a.jpg", "b.jpg", "c.jpg"};
    QTest::newRow("after the first file") << 1 << QStringList{"a.jpg"};
    // The second call comes between two blocks of b.jpg, so that file is only partly written when
    // the stop is given.
    QTest::newRow("inside the second file") << 2 << QStringList{"a.jpg"};
}

// Told after each file and between the blocks of a long one; a stop keeps the
// files copied whole, removes the one begun, and is no failure.
void TestData::folderCopyStopsWhereTold()
{
    QFETCH(int, stopAt);
    QFETCH(QStringList, kept);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("pictures"));
    const QString destination = dir.filePath(QStringLiteral("copy"));
    QVERIFY(QDir().mkpath(source));
    writeFile(source + QStringLiteral("/a.jpg"), "a");
    writeFile(source + QStringLiteral("/b.jpg"), QByteArray(200000, 'b')); // four blocks
    writeFile(source + QStringLiteral("/c.jpg"), "c");

    QStringList told;
    // Starts at a value that the function cannot report, so a count that was not filled in would
    // be noticed.
    int copied = -1;
    const std::optional<FileCopyFailure> failure =
        copyFiles(source, destination, &copied, [&](int done, int total) {
            told.append(QStringLiteral("%1/%2").arg(done).arg(total));
            // Stops at the call with the number stopAt. The size is at least 1 here, so 0 lets the
            // copy run to its end.
            return told.size() != stopAt;
        });
    QVERIFY(!failure);
    QCOMPARE(QDir(destination).entryList(QDir::Files | QDir::Hidden, QDir::Name), kept);
    // Counts the files copied whole. The one that was begun and removed again is not among them.
    QCOMPARE(copied, int(kept.size()));
    for (const QString& name : kept)
        QCOMPARE(fileDigest(destination + QLatin1Char('/') + name),
                 fileDigest(source + QLatin1Char('/') + name));
    // One call after a.jpg, three between the four blocks of b.jpg, then one after b.jpg and one
    // after c.jpg. While b.jpg is being copied the count stays at 1 of 3.
    if (stopAt == 0)
        QCOMPARE(told, QStringList({"1/3", "1/3", "1/3", "1/3", "2/3", "3/3"}));
    else
        QCOMPARE(told.size(), stopAt);
}

// Runs without a GUI application. The picture test can do so as well, because QImage does not need
// one.
ROLLBOOK_TEST_GUILESS_MAIN(TestData)
// The statements are written once, for SQLite; the server is given each with
// the same meaning.
void TestData::serverStatementsKeepTheirMeaning_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("server");
    QTest::addColumn<int>("parameters");
    QTest::addColumn<bool>("writes");
    // The server numbers its parameters, so each question mark becomes $1, $2 and so on from left
    // to right.
    QTest::newRow("parameters in order")
        << "SELECT * FROM TeBio WHERE TeaNo = ? AND FName = ?"
        << "SELECT * FROM TeBio WHERE TeaNo = $1 AND FName = $2" << 2 << false;
    // A numbered parameter keeps its number. The plain one after it takes the next above the
    // highest so far, here $3, and so there are three parameters although the text does not name
    // them in order.
    QTest::newRow("numbered parameters") << "SELECT ?2 - x, ?1, ?"
                                         << "SELECT $2 - x, $1, $3" << 3 << false;
    // IS with a parameter also matches NULL to NULL in SQLite, which the server writes as IS NOT
    // DISTINCT FROM. Quoted names are put in lower case because the server does not fold them as
    // it does unquoted ones.
    QTest::newRow("NULL-safe equality, no collations")
        << "SELECT 1 FROM \"Emptab\" WHERE \"Empid\" = ? AND \"Fname\" IS ? COLLATE BINARY"
        << "SELECT 1 FROM \"emptab\" WHERE \"empid\" = $1 AND \"fname\" IS NOT DISTINCT FROM $2" << 2
        << false;
    // A question mark or an IS inside quotes is text and must not be translated. The doubled quote
    // in O''Brien does not end the text, so the mark after it is not counted: one parameter
    // remains.
    QTest::newRow("texts stay as they are")
        << "SELECT 'What? It IS ?', instr(fold(Details), fold(?)) FROM History WHERE Who = 'O''Brien ?'"
        << "SELECT 'What? It IS ?', strpos(fold(Details), fold($1)) FROM History WHERE Who = 'O''Brien ?'"
        << 1 << false;
    // The clause is added at the end, so the semicolon has to go first. It hands back the key of
    // the new row.
    QTest::newRow("an insert returns its key")
        << "INSERT INTO TeBio (TeaNo, FName) VALUES (?, ?);"
        << "INSERT INTO TeBio (TeaNo, FName) VALUES ($1, $2) RETURNING teano" << 2 << true;
    // Empid is a text, so there is no number to hand back and the insert stays without the clause.
    QTest::newRow("a table without a number key") << "INSERT INTO Emptab (Empid) VALUES (?)"
                                                  << "INSERT INTO Emptab (Empid) VALUES ($1)" << 1 << true;
    // Only IS followed by a parameter is rewritten; IS NULL means the same on both.
    QTest::newRow("IS NULL is left") << "DELETE FROM TeBio WHERE DOB IS NULL"
                                     << "DELETE FROM TeBio WHERE DOB IS NULL" << 0 << true;
    // The collation is dropped in the condition and in the sorting, and in either case of its
    // name.
    QTest::newRow("a collation without case dropped")
        << "SELECT Empid FROM Emptab WHERE Empid = ? COLLATE NOCASE ORDER BY Empid COLLATE nocase"
        << "SELECT Empid FROM Emptab WHERE Empid = $1 ORDER BY Empid" << 1 << false;
}

// A pure translation of text that needs no connection to a server, so the results are compared as
// strings.
void TestData::serverStatementsKeepTheirMeaning()
{
    QFETCH(QString, sql);
    QFETCH(QString, server);
    QFETCH(int, parameters);
    QFETCH(bool, writes);
    const ServerSql translated = toServerSql(sql);
    QCOMPARE(QString::fromUtf8(translated.text), server);
    QCOMPARE(translated.parameters, parameters);
    QCOMPARE(translated.writes, writes);
    // Whether a key comes back has no column of its own in the data: it is taken from the expected
    // text, so the flag and the clause cannot disagree.
    QCOMPARE(translated.returnsKey, server.contains(QLatin1String("RETURNING")));
}

#include "tst_data.moc"
