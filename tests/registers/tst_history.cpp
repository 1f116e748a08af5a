#include "data/Clock.h"
#include "data/Database.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseCheck.h"
#include "data/DatabaseRestore.h"
#include "data/HistoryChain.h"
#include "data/Schema.h"
#include "data/Transaction.h"
#include "data/UserSettings.h"
#include "registers/History.h"
#include "registers/HistoryText.h"
#include "registers/TeacherHistory.h"
#include "registers/TeacherImport.h"
#include "registers/TeacherRegister.h"
#include "spreadsheets/Spreadsheets.h"
#include "support/ScopedEnv.h"
#include "support/TempProgramFolder.h"
#include "support/TestMain.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimeZone>
#include <QtTest>
#include <ctime>
#include <thread>

using namespace rb;
using rb::test::TempProgramFolder;

namespace {

// Goes with the fixture database in both places where that is used: written into the config file
// for the upgrade, and handed to PreparedRestore for the old backup. Databases made by
// TempProgramFolder have a key of their own.
const QString FixtureKey = QStringLiteral("FIXT-URE0-KEY1-2026");

QString fixture()
{
    return QStringLiteral(ROLLBOOK_TEST_FIXTURES "/schema1.db");
}

// A program folder holding the database of the first schema, as schools keep it.
void installFixture(const TempProgramFolder& place, const QString& file = fixture())
{
    QVERIFY(QFile::remove(place.folder().databaseFile()));
    QVERIFY(QFile::remove(place.folder().configFile()));
    QVERIFY(QFile::copy(file, place.folder().databaseFile()));
    QFile::setPermissions(place.folder().databaseFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    writeDatabaseConfig(place.folder().configFile(), FixtureKey);
}

// Gives an empty array both for an empty file and for one that cannot be opened, so the result
// alone does not tell the two apart.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps the order of the entries, so one comparison with an expected list checks their number,
// their kinds and their sequence together.
QStringList kinds(const QList<HistoryEntry>& entries)
{
    QStringList list;
    for (const HistoryEntry& entry : entries)
        list.append(entry.kind);
    return list;
}

// QJsonObject keeps its keys sorted, which makes this text the same on every run. Expected strings
// must therefore list their keys alphabetically, as in date, from, fromNumber, reason, school,
// whatever order the program added them in.
QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The leading columns of a teacher: number, name and initials, the rest NULL.
QVariantList teacherValues(qint64 number, const QString& name, const QString& initials)
{
    // Starts with one invalid QVariant for each shared column, which is stored as NULL; only the
    // first three are then filled. The list has the full width of the serving register, so it fits
    // both insert and update.
    QVariantList values(TeacherRegister::sharedColumnCount());
    values[0] = number;
    values[1] = name;
    values[2] = initials;
    return values;
}

// Works through a register object of its own, so a TeacherRegister the caller already holds open
// does not show the new row until it is read again, which goTo does.
void addServing(Connection& db, qint64 number, const QString& name)
{
    TeacherRegister serving(RegisterKind::Serving);
    serving.open(db);
    serving.insert(teacherValues(number, name, QStringLiteral("A.")));
}

// Moves the register's view to the teacher with this number.
void goTo(TeacherRegister& teachers, qint64 number)
{
    // The row may have been added or renumbered since the view was read, so it is read again
    // before the number is looked up.
    teachers.requery();
    // rowOfKey counts rows from 0 and setAbsolutePosition counts from 1: a teacher in row 0 is
    // reached at position 1.
    teachers.view().setAbsolutePosition(teachers.rowOfKey(number) + 1);
}

// Leaves the serving register for the transferred one, as the record screen
// does: the copy (under another number when given), then the removal.
void leave(Connection& db, qint64 number, const QString& reason, std::optional<qint64> transferredAs = {})
{
    TeacherRegister serving(RegisterKind::Serving);
    serving.open(db);
    goTo(serving, number);
    QVariantList values = serving.view().rowAt(serving.rowOfKey(number));
    if (transferredAs)
        values[0] = *transferredAs;
    values << QStringLiteral("2026-06-30") << reason << QStringLiteral("Central College");
    serving.copyCurrentTo(RegisterKind::Transferred, values);
    serving.remove(number);
}

// As someone with the key and an SQLite tool would change the file.
// An outsider's edit of the history: with the database key and an SQLite
// tool on the file, or as the owner of the server's tables, the guard
// switched off for it.
void tamper(const TempProgramFolder& place, const QString& script)
{
    if (TempProgramFolder::onServer()) {
        place.openAsOwner().executeScript(
            QStringLiteral("ALTER TABLE history DISABLE TRIGGER history_unchanged;") + script +
            QStringLiteral("ALTER TABLE history ENABLE TRIGGER history_unchanged;"));
        return;
    }
    Connection outsider = Connection::open(place.folder().databaseFile(), TempProgramFolder::DatabaseKey);
    outsider.executeScript(QStringLiteral("DROP TRIGGER HistoryNoUpdate; DROP TRIGGER HistoryNoDelete;") +
                           script);
}

// The folder's database with teacher 1 added, backed up beside it.
QString backupOfOneTeacher(const TempProgramFolder& place)
{
    const QString backup = place.path() + QStringLiteral("/backup.db");
    Connection db = place.open();
    addServing(db, 1, QStringLiteral("Perera"));
    backupDatabase(place.folder(), backup, QStringLiteral("Administrator"));
    return backup;
}

// The leading columns of a serving teacher: the number, then the columns
// named, the rest NULL.
QVariantList teacherRow(const QVariant& number, const QList<std::pair<const char*, QVariant>>& named)
{
    QVariantList values(TeacherRegister::sharedColumnCount());
    values[0] = number;
    const QStringList names = schema::columnNames(schema::teBioColumns());
    for (const auto& [name, value] : named)
        values[names.indexOf(QString::fromLatin1(name))] = value;
    return values;
}

// Whether the entries of the teachers imported say, byte for byte, what a
// new teacher's entry says of the values stored: {"values": StoredTeacher's}.
QString importedEntriesAgreeWithTheRows(Connection& db)
{
    StoredTeacher stored(db, RegisterKind::Serving);
    int seen = 0;
    for (const HistoryEntry& entry : History::entries(db, {{}, {}, {}, {history::TeacherImported}, {}, {}})) {
        ++seen;
        const QByteArray expected =
            history_chain::detailsText({{QStringLiteral("values"), stored.values(*entry.teacher)}});
        const QByteArray written =
            db.scalar(QStringLiteral("SELECT Details FROM History WHERE Position = ?"), {entry.position})
                .toString()
                .toUtf8();
        if (written != expected)
            return QStringLiteral("teacher %1: %2 written, %3 stored")
                .arg(*entry.teacher)
                .arg(QString::fromUtf8(written), QString::fromUtf8(expected));
    }
    return seen > 0 ? QString() : QStringLiteral("no teacher was recorded as imported");
}

// This workstation's clock set to a time zone for a while.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const QByteArray& zone)
        : m_zone(std::in_place, "TZ", QString::fromLatin1(zone))
    {
        tzset();
    }
    ~ScopedTimeZone()
    {
        m_zone.reset();
        tzset();
    }

private:
    std::optional<rb::test::ScopedEnv> m_zone;
};

} // namespace

class HistoryTest : public QObject
{
    Q_OBJECT

private slots:
    // Heads remembered by one case would otherwise still be there in the next.
    // restoreKeepsNewerEntries compares the whole list of remembered heads with a single expected
    // one, so it needs a clean start.
    void init() { userSettings().remove(QStringLiteral("HistoryHeads")); }
    // Takes back a time fixed with Clock::set. Qt Test calls cleanup after a failed case too, so a
    // case that stops halfway does not leave its clock to the next one.
    void cleanup() { Clock::set({}); }

    // The canonical encoding is what another engine must reproduce; the
    // expected hash was computed apart from the program (Python's hashlib
    // over the bytes the encoding describes).
    void hashOfAKnownEntry()
    {
        ChainEntry entry;
        entry.position = 7;
        entry.at = QStringLiteral("2026-12-14T09:30:00+05:30");
        entry.who = QStringLiteral("Administrator");
        entry.workstation = QStringLiteral("office-pc");
        entry.kind = QStringLiteral("teacher.edited");
        entry.registerName = QStringLiteral("serving");
        entry.teacher = 12;
        // The details enter the hash as UTF-8 bytes, and the Sinhala letters make that count:
        // another text encoding, or JSON with those letters escaped, would give a different hash.
        entry.details = QStringLiteral(R"({"changes":{"FName":["Perera","පෙරේරා"]}})").toUtf8();
        // Two characters repeated 32 times make 64, the length of a hash written in hex like the
        // expected one below.
        entry.previous = QStringLiteral("ab").repeated(32);
        // A mismatch here means the encoding has changed. The expected value should not simply be
        // adjusted to follow, since hashes already stored in databases were made with the encoding
        // it stands for.
        QCOMPARE(history_chain::hashOf(entry),
                 QStringLiteral("fdc92f49e7ca8c7009dcfaec67c0fabaf519cd5274e62e11d81f009359392e32"));
        // An offset of -12600 seconds is three and a half hours west. It must be written -03:30,
        // with one sign for the whole offset and two digits in each part; the 5 seconds of the
        // time become 05.
        QCOMPARE(history_chain::timestamp(QDateTime(QDate(2026, 12, 14), QTime(9, 30, 5), QTimeZone(-12600))),
                 QStringLiteral("2026-12-14T09:30:05-03:30"));
    }

    // Each teacher operation leaves one entry, in the same transaction as
    // the change, with when, who, where and what.
    void teacherOperationsAreRecorded()
    {
        TempProgramFolder place;
        Connection db = place.open();
        History::setAuthor(db, QStringLiteral("clerk1"));
        place.setClock(QDateTime(QDate(2026, 12, 14), QTime(9, 30), QTimeZone(19800)));

        TeacherRegister serving(RegisterKind::Serving);
        serving.open(db);
        serving.insert(
            teacherValues(7, QStringLiteral("Perera \"Lake\" \\ Road\nUnit 3"), QStringLiteral("A.")));
        goTo(serving, 7);
        serving.update(
            teacherValues(7, QStringLiteral("Perera \"Lake\" \\ Road\nUnit 3"), QStringLiteral("B.")));
        serving.update(teacherValues(7, QStringLiteral("Perera \"Lake\" \\ Road\nUnit 3"),
                                     QStringLiteral("B."))); // nothing changed
        leave(db, 7, QStringLiteral("Transfer"));
        TeacherRegister transferred(RegisterKind::Transferred);
        transferred.open(db);
        goTo(transferred, 7);
        transferred.copyCurrentTo(RegisterKind::Serving,
                                  transferred.view().rowAt(0).mid(0, TeacherRegister::sharedColumnCount()));

        const QList<HistoryEntry> entries = History::entries(db);
        QCOMPARE(kinds(entries),
                 (QStringList{history::HistoryStarted, history::TeacherAdded, history::TeacherEdited,
                              history::TeacherLeft, history::TeacherDeleted, history::TeacherReturned}));
        // The database was made by the setup code run by this program.
        QVERIFY2(entries[0]
                     .details.value(QStringLiteral("by"))
                     .toString()
                     .startsWith(QCoreApplication::applicationName() + QStringLiteral(" (account ")),
                 qPrintable(compact(entries[0].details)));
        for (const HistoryEntry& entry : entries.mid(1)) {
            QCOMPARE(entry.who, QStringLiteral("clerk1"));
            QCOMPARE(entry.workstation, QSysInfo::machineHostName());
            QCOMPARE(entry.at, QDateTime(QDate(2026, 12, 14), QTime(9, 30), QTimeZone(19800)));
            QCOMPARE(entry.teacher, std::optional<qint64>(7));
        }
        const QJsonObject added = entries[1].details.value(QStringLiteral("values")).toObject();
        // The columns that hold a value.
        QCOMPARE(added.keys(),
                 (QStringList{QStringLiteral("FName"), QStringLiteral("IName"), QStringLiteral("TeaNo")}));
        QCOMPARE(added.value(QStringLiteral("TeaNo")), QJsonValue(7));
        QCOMPARE(added.value(QStringLiteral("IName")), QJsonValue(QStringLiteral("A.")));
        QCOMPARE(added.value(QStringLiteral("FName")),
                 QJsonValue(QStringLiteral("Perera \"Lake\" \\ Road\nUnit 3")));
        QCOMPARE(entries[1].registerKind, std::optional(RegisterKind::Serving));
        // Only the changed column, old and new.
        QCOMPARE(compact(entries[2].details), QStringLiteral(R"({"changes":{"IName":["A.","B."]}})"));
        QCOMPARE(entries[3].registerKind, std::optional(RegisterKind::Transferred));
        QCOMPARE(compact(entries[3].details),
                 QStringLiteral(R"({"date":"2026-06-30","from":"serving","fromNumber":7,"reason":"Transfer",)"
                                R"("school":"Central College"})"));
        QCOMPARE(entries[4].registerKind, std::optional(RegisterKind::Serving));
        QCOMPARE(entries[4].details.value(QStringLiteral("values")).toObject().value(QStringLiteral("IName")),
                 QJsonValue(QStringLiteral("B.")));
        QCOMPARE(entries[5].registerKind, std::optional(RegisterKind::Serving));
        QCOMPARE(compact(entries[5].details), QStringLiteral(R"({"from":"transferred","fromNumber":7})"));
        QVERIFY(History::verify(db, {}).whole);
    }

    // An edit names the columns whose stored values changed, whether the row
    // was just read or was written before through the same view, where a
    // number written into a text column shows as a number but is stored as
    // text; also when the first edit gave the teacher a new number.
    void editNamesStoredChanges_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("first");
        // The phone is handed over as a number, but the entry must show it as text in quotes,
        // because that is how the column stores it. The old value is null since addServing fills
        // only three columns.
        QTest::newRow("same number") << 5 << QStringLiteral(R"({"changes":{"Phone":[null,"812345678"]}})");
        // Both changes belong to one entry, with the keys sorted: Phone before TeaNo. The
        // teacher's number is a numeric column, so 5 and 6 stand without quotes.
        QTest::newRow("new number") << 6
                                    << QStringLiteral(
                                           R"({"changes":{"Phone":[null,"812345678"],"TeaNo":[5,6]}})");
    }
    void editNamesStoredChanges()
    {
        QFETCH(int, number);
        QFETCH(QString, first);
        TempProgramFolder place;
        Connection db = place.open();
        addServing(db, 5, QStringLiteral("Silva"));
        TeacherRegister serving(RegisterKind::Serving);
        serving.open(db);
        goTo(serving, 5);
        const int phone = serving.view().fieldIndex(QStringLiteral("Phone"));
        QVariantList values = teacherValues(number, QStringLiteral("Silva"), QStringLiteral("A."));
        // A number is put into a text column on purpose. The view then holds 812345678 as a number
        // while the database holds it as text, and comparing the two directly would report a
        // change that never happened.
        values[phone] = qlonglong(812345678);
        serving.update(values);
        values[2] = QStringLiteral("B.");
        // Made through the same view without reading it again, so the row still carries the values
        // of the first update. Only the initials may be named in this entry, not the phone.
        serving.update(values);
        // Reads the register again before the third edit, looking the teacher up under the number
        // the first edit gave, which in the second data row is 6.
        goTo(serving, number);
        values[2] = QStringLiteral("C.");
        serving.update(values);

        const QList<HistoryEntry> entries = History::entries(db);
        // The two entries passed over are HistoryStarted and the TeacherAdded from addServing; the
        // three updates follow.
        QCOMPARE(kinds(entries.mid(2)), QStringList(3, history::TeacherEdited));
        QCOMPARE(compact(entries[2].details), first);
        QCOMPARE(compact(entries[3].details), QStringLiteral(R"({"changes":{"IName":["A.","B."]}})"));
        QCOMPARE(compact(entries[4].details), QStringLiteral(R"({"changes":{"IName":["B.","C."]}})"));
        QCOMPARE(serving.view().field(phone), QVariant(QStringLiteral("812345678")));
    }

    // A change refused by the database leaves no entry behind, and an entry
    // that cannot be written undoes the change.
    void entryStandsOrFallsWithTheChange()
    {
        TempProgramFolder place;
        Connection db = place.open();
        addServing(db, 3, QStringLiteral("Silva"));
        const qint64 before = History::head(db).position;
        TeacherRegister serving(RegisterKind::Serving);
        serving.open(db);
        QVERIFY_THROWS_EXCEPTION(DbError, serving.insert(teacherValues(3, QStringLiteral("Twice"), {})));
        QCOMPARE(History::head(db).position, before);
        // An entry that is the first thing a transaction writes is undone with it.
        {
            Transaction undone(db);
            History::append(db, {history::Printed, {}, {}, {{QStringLiteral("rows"), 1}}});
        }
        QCOMPARE(History::head(db).position, before);

        // A history that refuses every entry, in each engine's own words.
        Connection owner = place.openAsOwner();
        if (db.isServer())
            owner.executeScript(QStringLiteral(
                "CREATE FUNCTION no_more() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION "
                "'full'; END $$; CREATE TRIGGER nomore BEFORE INSERT ON history FOR EACH ROW EXECUTE "
                "FUNCTION no_more();"));
        else
            db.execute(QStringLiteral("CREATE TRIGGER NoMore BEFORE INSERT ON History BEGIN "
                                      "SELECT RAISE(ABORT, 'full'); END"));
        QVERIFY_THROWS_EXCEPTION(DbError, serving.insert(teacherValues(4, QStringLiteral("Fonseka"), {})));
        QVERIFY(db.scalar(QStringLiteral("SELECT count(*) FROM TeBio WHERE TeaNo = 4")).toInt() == 0);
        // An edit undone so: the register, read again, shows the row as stored.
        goTo(serving, 3);
        QVERIFY_THROWS_EXCEPTION(DbError, serving.update(teacherValues(3, QStringLiteral("Mendis"), {})));
        serving.showAll();
        QCOMPARE(serving.view().field(QStringLiteral("FName")), QVariant(QStringLiteral("Silva")));
        // The program itself can neither change nor remove an entry.
        owner.execute(db.isServer() ? QStringLiteral("DROP TRIGGER nomore ON history")
                                    : QStringLiteral("DROP TRIGGER NoMore"));
        QVERIFY_THROWS_EXCEPTION(DbError, db.execute(QStringLiteral("UPDATE History SET Who = 'x'")));
        QVERIFY_THROWS_EXCEPTION(DbError, db.execute(QStringLiteral("DELETE FROM History")));
    }

    // A time is shown on the clock of the workstation that wrote it, with
    // that clock's offset when this workstation's clock stood at another
    // offset at that moment (summer time counted).
    void timesNameAnotherWorkstationsOffset_data()
    {
        QTest::addColumn<QByteArray>("here");
        QTest::addColumn<QString>("at");
        QTest::addColumn<QString>("offset");
        QTest::newRow("same offset") << QByteArray("Asia/Colombo") << "2026-12-14T09:30:05+05:30"
                                     << "";
        QTest::newRow("east of here") << QByteArray("Europe/London") << "2026-12-14T09:30:05+05:30"
                                      << " UTC+05:30";
        QTest::newRow("west of here") << QByteArray("Asia/Colombo") << "2026-12-14T09:30:05-03:30"
                                      << " UTC-03:30";
        QTest::newRow("UTC") << QByteArray("Asia/Colombo") << "2026-12-14T09:30:05+00:00"
                             << " UTC+00:00";
        QTest::newRow("summer time here") << QByteArray("Europe/London") << "2026-07-01T09:30:05+01:00"
                                          << "";
        QTest::newRow("winter here") << QByteArray("Europe/London") << "2026-01-15T09:30:05+01:00"
                                     << " UTC+01:00";
    }
    void timesNameAnotherWorkstationsOffset()
    {
        QFETCH(QByteArray, here);
        QFETCH(QString, at);
        QFETCH(QString, offset);
        const ScopedTimeZone zone(here);
        const QDateTime written = QDateTime::fromString(at, Qt::ISODate);
        QVERIFY(written.isValid());
        QCOMPARE(historyOffsetText(written), offset);
        // The clock of the writer, not this one's.
        QVERIFY2(historyTimeText(written).endsWith(QStringLiteral("09:30:05") + offset),
                 qPrintable(historyTimeText(written)));
    }

    void importIsRecorded()
    {
        TempProgramFolder place;
        Connection db = place.open();
        History::setAuthor(db, QStringLiteral("Administrator"));
        const QString csv = place.path() + QStringLiteral("/new staff.csv");
        QFile file(csv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(test::csvFile(
            {test::TeacherHeadings,
             test::teacherLine(21).replace(QStringLiteral("1 Main Street"),
                                           QStringLiteral("\"12, \"\"Lake\"\" Road\nUnit 3\"")),
             test::teacherLine(22).replace(QStringLiteral("1980-02-29"), QStringLiteral("1980-13-40")),
             test::teacherLine(23)}));
        file.close();
        TeacherImport import = TeacherImport::fromFile(csv);
        import.check(db);
        QCOMPARE(import.store(db), 2);

        const QList<HistoryEntry> entries = History::entries(db);
        QCOMPARE(kinds(entries).mid(1),
                 (QStringList{history::TeacherImported, history::TeacherImported, history::ImportRun}));
        QCOMPARE(entries[1].teacher, std::optional<qint64>(21));
        // Each teacher's values as stored, as a new teacher's entry has them.
        QCOMPARE(entries[1].details.value(QStringLiteral("values")).toObject().value(QStringLiteral("Add1")),
                 QJsonValue(QStringLiteral("12, \"Lake\" Road\nUnit 3")));
        QCOMPARE(importedEntriesAgreeWithTheRows(db), QString());
        QCOMPARE(entries[2].teacher, std::optional<qint64>(23));
        QCOMPARE(compact(entries[3].details),
                 QStringLiteral(R"({"added":2,"file":"new staff.csv","refused":1})"));
    }

    // Whatever the texts hold, a teacher stored as imported is recorded with
    // the values the database holds, written as a new teacher's are.
    void importedEntriesHoldTheStoredValues_data()
    {
        QTest::addColumn<QVariantList>("row");
        QTest::newRow("plain") << teacherRow(31, {{"FName", "Perera"}, {"IName", "A."}});
        QTest::newRow("quotes, backslashes, slash")
            << teacherRow(32, {{"FName", R"(A "B" \ C / D)"}, {"Add1", "\\\\"}});
        QTest::newRow("control characters")
            << teacherRow(33, {{"Add1", QStringLiteral("a\tb\nc\r\nd\be\ff\x01g\x1fh\x7f")}});
        QTest::newRow("scripts and signs") << teacherRow(
            34, {{"FName",
                  QStringLiteral(
                      "ප්‍රියන්ත குமார் Žofie \U0001F600 \u2028\u00e9")}});
        QTest::newRow("empty text") << teacherRow(35, {{"FName", ""}, {"NIC", QString()}});
        QTest::newRow("number given by the database") << teacherRow(QVariant(), {{"FName", "Numberless"}});
        QTest::newRow("number in a text column, a date")
            << teacherRow(36, {{"Phone", 812345678}, {"DOB", QDate(1980, 2, 29)}, {"SalNo", 12.5}});
    }
    void importedEntriesHoldTheStoredValues()
    {
        QFETCH(QVariantList, row);
        TempProgramFolder place;
        Connection db = place.open();
        QVERIFY(TeacherRegister::insertAll(db, RegisterKind::Serving, {row}));
        QCOMPARE(importedEntriesAgreeWithTheRows(db), QString());
    }

    // Changes made with an SQLite tool, as an outsider would (the triggers
    // dropped first), break the chain where they were made.
    void outsideChangesBreakTheChain_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("rememberHead");
        QTest::addColumn<qint64>("brokenAt");
        QTest::addColumn<int>("programWritesAfter"); // entries of the program's own after the edit
        QTest::addColumn<QString>("problem");
        QTest::newRow("edit") << QStringLiteral("UPDATE History SET Details = '{}' WHERE Position = 3;")
                              << false << qint64(3) << 0
                              << QStringLiteral("Entry 3 was changed after it was written.");
        QTest::newRow("edit of who") << QStringLiteral(
                                            "UPDATE History SET Who = 'clerk1' WHERE Position = 4;")
                                     << false << qint64(4) << 0
                                     << QStringLiteral("Entry 4 was changed after it was written.");
        QTest::newRow("removal in the middle")
            << QStringLiteral("DELETE FROM History WHERE Position = 3;") << false << qint64(4) << 0
            << QStringLiteral("Entries before entry 4 are missing.");
        // Made room for, with the entries after it renumbered and the new one
        // given a hash that fits the one before it.
        QTest::newRow("insertion")
            << QStringLiteral(
                   "UPDATE History SET Position = Position + 100 WHERE Position >= 3;"
                   "UPDATE History SET Position = Position - 99 WHERE Position >= 100;"
                   "UPDATE History SET Previous = 'forged' WHERE Position = 4;"
                   "INSERT INTO History (Position, At, Who, Workstation, Kind, Details, Previous, Hash) "
                   "SELECT 3, At, Who, Workstation, 'logon', '{}', Hash, 'forged' FROM History WHERE "
                   "Position = 2;")
            << false << qint64(3) << 0 << QStringLiteral("Entry 3 was changed after it was written.");
        QTest::newRow("removal of the newest")
            << QStringLiteral("DELETE FROM History WHERE Position >= 5;") << true << qint64(6) << 0
            << QStringLiteral("The newest entries, up to entry 6 that was seen before, are missing.");
        // The remembered position is taken again, by an entry with another hash.
        QTest::newRow("the newest replaced by a fresh entry")
            << QStringLiteral("DELETE FROM History WHERE Position = 6;") << true << qint64(6) << 1
            << QStringLiteral("Entry 6, seen before, is no longer in the history.");
        const QString replaced =
            QStringLiteral("The history was replaced or emptied: entry 6, the newest this "
                           "workstation saw, and the entries before it are no longer in it.");
        // Emptied, the next entry begins a chain that is whole in itself.
        QTest::newRow("emptied and begun again")
            << QStringLiteral("DELETE FROM History;") << true << qint64(6) << 1 << replaced;
        // Another history in its place, whole in itself and longer than the one seen.
        QTest::newRow("replaced by another history")
            << QStringLiteral("DELETE FROM History;") << true << qint64(6) << 8 << replaced;
    }

    void outsideChangesBreakTheChain()
    {
        QFETCH(QString, script);
        QFETCH(bool, rememberHead);
        QFETCH(qint64, brokenAt);
        QFETCH(int, programWritesAfter);
        QFETCH(QString, problem);
        TempProgramFolder place;
        {
            Connection db = place.open();
            for (int i = 0; i < 5; ++i)
                History::append(db, {history::LoggedOn, {}, {}, {{QStringLiteral("as"), i}}});
            QCOMPARE(History::head(db).position, qint64(6));
            QVERIFY(History::verify(db, {}).whole);
            if (rememberHead)
                History::rememberHead(db, History::head(db));
        }
        tamper(place, script);
        Connection db = place.open();
        for (int i = 0; i < programWritesAfter; ++i)
            History::append(db, {history::LoggedOn, {}, {}, {{QStringLiteral("after"), i}}});
        const HistoryCheck check = History::verify(db, History::rememberedHeads(db));
        QVERIFY(!check.whole);
        QCOMPARE(check.brokenAt, brokenAt);
        QCOMPARE(check.problem, problem);
        // Without the head remembered outside it, the shortened chain looks whole.
        if (rememberHead)
            QVERIFY(History::verify(db, {}).whole);
    }

    // Heads are remembered where the database is: two copies of one database
    // (their first entries alike) keep apart what each workstation saw, and
    // a copy elsewhere starts with none.
    void headsAreRememberedByPlace()
    {
        TempProgramFolder first;
        TempProgramFolder copy;
        Connection one = first.open();
        Connection other = copy.open();
        QCOMPARE(History::chainId(one), History::chainId(other));
        for (int i = 0; i < 3; ++i)
            History::append(one, {history::LoggedOn, {}, {}, {{QStringLiteral("as"), i}}});
        History::rememberHead(one, History::head(one));
        QCOMPARE(History::rememberedHeads(one),
                 (QList<HistoryHead>{{1, History::chainId(one)}, History::head(one)}));
        QVERIFY(History::rememberedHeads(other).isEmpty());
        History::append(other, {history::LoggedOn, {}, {}, {}});
        QVERIFY(History::verify(other, History::rememberedHeads(other)).whole);
        QVERIFY(History::verify(one, History::rememberedHeads(one)).whole);
    }

    // An outsider who writes an edited entry's hash anew still breaks the
    // chain: the entry after it names the hash it had.
    void anEditWithItsHashWrittenAnewBreaksTheNextEntry()
    {
        TempProgramFolder place;
        ChainEntry edited;
        {
            Connection db = place.open();
            for (int i = 0; i < 3; ++i)
                History::append(db, {history::LoggedOn, {}, {}, {{QStringLiteral("as"), i}}});
            edited = history_chain::entries(db).at(2);
        }
        edited.details = QByteArrayLiteral(R"({"as":"someone else"})");
        tamper(place, QStringLiteral("UPDATE History SET Details = '%1', Hash = '%2' WHERE Position = 3;")
                          .arg(QString::fromUtf8(edited.details), history_chain::hashOf(edited)));
        Connection db = place.open();
        const HistoryCheck check = History::verify(db, {});
        QVERIFY(!check.whole);
        QCOMPARE(check.brokenAt, qint64(4));
        QCOMPARE(check.problem, QStringLiteral("Entry 4 does not follow the entry before it: an entry was "
                                               "removed or inserted there."));
    }

    // A backup notes every head seen so far: the copy of a database whose
    // newest entries were removed shows it wherever it is opened, with no
    // head remembered there.
    void aBackupNotesTheHeadsSeenBefore()
    {
        TempProgramFolder place;
        {
            Connection db = place.open();
            for (int i = 0; i < 5; ++i)
                History::append(db, {history::LoggedOn, {}, {}, {{QStringLiteral("as"), i}}});
            History::rememberHead(db, History::head(db));
        }
        tamper(place, QStringLiteral("DELETE FROM History WHERE Position >= 5;"));
        const QString backup = place.path() + QStringLiteral("/backup.db");
        backupDatabase(place.folder(), backup, QStringLiteral("Administrator"));
        userSettings().remove(QStringLiteral("HistoryHeads")); // as on another workstation
        Connection copy = Connection::open(backup, TempProgramFolder::DatabaseKey);
        const HistoryCheck check = History::verify(copy, {});
        QVERIFY(!check.whole);
        QCOMPARE(check.brokenAt, qint64(6));
    }

    // A database of the first schema, made by the setup tool of that time, is
    // upgraded when the program opens it: after a safety copy, in one step.
    void upgradeFromTheFirstSchema()
    {
        if (TempProgramFolder::onServer())
            QSKIP("the fixture is a file of the first schema; tst_server upgrades a server database");
        TempProgramFolder place;
        installFixture(place);
        const QByteArray original = fileBytes(place.folder().databaseFile());
        Connection db = openDatabase(place.folder());
        QCOMPARE(schema::storedVersion(db), schema::CurrentVersion);
        QCOMPARE(db.scalar(QStringLiteral("PRAGMA user_version")).toInt(), schema::CurrentVersion);
        QCOMPARE(summarise(db).teachers, qint64(3));
        QCOMPARE(summarise(db).transferred, qint64(2));
        QCOMPARE(summarise(db).operators, qint64(1));
        QCOMPARE(db.scalar(QStringLiteral("SELECT FName FROM TeBio WHERE TeaNo = 3")).toString(),
                 QStringLiteral("குமார்"));
        const QList<HistoryEntry> entries = History::entries(db);
        QCOMPARE(kinds(entries), QStringList{history::HistoryStarted});
        QCOMPARE(entries[0].details.value(QStringLiteral("fromVersion")), QJsonValue(1));
        // Before anyone logs on: the program that started it, and its account.
        const QString by = entries[0].details.value(QStringLiteral("by")).toString();
        QVERIFY2(QRegularExpression(QStringLiteral("^%1 \\(account [^)]+\\)$")
                                        .arg(QRegularExpression::escape(QCoreApplication::applicationName())))
                     .match(by)
                     .hasMatch(),
                 qPrintable(by));
        QVERIFY(historyDetailsText(entries[0].details).contains(QStringLiteral("by: ") + by));
        QCOMPARE(entries[0].previous, QString(64, QLatin1Char('0')));
        QVERIFY(History::verify(db, {}).whole);
        checkProgramDatabase(db);

        const QStringList safety =
            QDir(place.folder().databaseDir()).entryList({QStringLiteral("Duradev-before-upgrade-*.db")});
        QCOMPARE(safety.size(), 1);
        QCOMPARE(fileBytes(place.folder().databaseDir() + QLatin1Char('/') + safety[0]), original);

        // Opened again, nothing more happens.
        Connection again = openDatabase(place.folder());
        QCOMPARE(History::head(again).position, qint64(1));
    }

    // A database of version 2, made by the setup tool of that time
    // (tests/data/fixtures/schema2.db, the key and administrator password as
    // schema1.db's), takes the next version's number and keeps its history.
    void upgradeFromTheSecondSchema()
    {
        if (TempProgramFolder::onServer())
            QSKIP("the fixture is a file of the second schema; tst_server upgrades a server database");
        TempProgramFolder place;
        installFixture(place, QStringLiteral(ROLLBOOK_TEST_FIXTURES "/schema2.db"));
        const QByteArray original = fileBytes(place.folder().databaseFile());
        QStringList before;
        {
            Connection old = Connection::open(place.folder().databaseFile(), FixtureKey);
            before = kinds(History::entries(old));
        }
        QCOMPARE(before, QStringList{history::HistoryStarted});
        Connection db = openDatabase(place.folder());
        QCOMPARE(db.scalar(QStringLiteral("PRAGMA user_version")).toInt(), schema::CurrentVersion);
        QCOMPARE(kinds(History::entries(db)), before);
        QVERIFY(History::verify(db, {}).whole);
        checkProgramDatabase(db);
        const QStringList safety =
            QDir(place.folder().databaseDir()).entryList({QStringLiteral("Duradev-before-upgrade-*.db")});
        QCOMPARE(safety.size(), 1);
        QCOMPARE(fileBytes(place.folder().databaseDir() + QLatin1Char('/') + safety[0]), original);
    }

    void newerVersionIsRefusedUnwritten()
    {
        if (TempProgramFolder::onServer())
            QSKIP("the version is kept in the file; tst_server refuses versions on the server");
        TempProgramFolder place;
        {
            Connection db = place.open();
            db.execute(QStringLiteral("PRAGMA user_version = %1").arg(schema::CurrentVersion + 1));
        }
        const QByteArray before = fileBytes(place.folder().databaseFile());
        try {
            openDatabase(place.folder());
            QFAIL("a database of a newer version was opened");
        } catch (const DbError& error) {
            QCOMPARE(error.kind(), DbError::Kind::NewerVersion);
            QVERIFY(error.description().contains(QStringLiteral("newer version")));
        }
        QCOMPARE(fileBytes(place.folder().databaseFile()), before);
        QCOMPARE(QDir(place.folder().databaseDir()).entryList({QStringLiteral("Duradev-before-*")}).size(),
                 0);
    }

    // A backup of the first schema is restored into the current one, its
    // history started as an upgrade starts it, the replaced history carried.
    void restoreOfAnOldBackup()
    {
        if (TempProgramFolder::onServer())
            QSKIP("restoring into the file replaces it; tst_server restores into the server");
        TempProgramFolder place;
        {
            Connection db = place.open();
            // Gives the database that is about to be replaced a history of two entries,
            // HistoryStarted and TeacherAdded. These are the two counted as carried after the
            // restore.
            addServing(db, 40, QStringLiteral("Dias"));
        }
        const QString backup = place.path() + QStringLiteral("/old.db");
        QVERIFY(QFile::copy(fixture(), backup));
        // Preparing opens the backup and can already sum it up; the program's own database is
        // replaced only by commit.
        PreparedRestore restore(place.folder(), backup, FixtureKey);
        QCOMPARE(restore.summary().teachers, qint64(3));
        restore.commit(QStringLiteral("Administrator"));

        Connection db = place.open();
        QCOMPARE(schema::storedVersion(db), schema::CurrentVersion);
        QCOMPARE(summarise(db).transferred, qint64(2));
        const QList<HistoryEntry> entries = History::entries(db);
        // First the entry started for the backup, then the two carried from the replaced database,
        // last the restore itself. Teacher 40 thus stays in the history although the data no
        // longer holds that row.
        QCOMPARE(kinds(entries), (QStringList{history::HistoryStarted, history::HistoryStarted,
                                              history::TeacherAdded, history::Restored}));
        QCOMPARE(entries[0].details.value(QStringLiteral("fromVersion")), QJsonValue(1));
        QVERIFY(!entries[1].carriedFrom.isEmpty());
        QCOMPARE(entries[3].who, QStringLiteral("Administrator"));
        QCOMPARE(entries[3].details.value(QStringLiteral("carried")), QJsonValue(2));
        QCOMPARE(entries[3].details.value(QStringLiteral("teachers")), QJsonValue(3));
        QVERIFY(History::verify(db, {}).whole);
    }

    // Entries written after a backup survive its restore, after the backup's
    // own, and every head remembered before the restore is still found.
    void restoreKeepsNewerEntries()
    {
        TempProgramFolder place;
        const QString backup = place.path() + QStringLiteral("/backup.db");
        QString chain;
        HistoryHead newest;
        {
            Connection db = place.open();
            chain = History::chainId(db);
            addServing(db, 1, QStringLiteral("Perera"));
            backupDatabase(place.folder(), backup, QStringLiteral("Administrator"));
            const QList<HistoryEntry> entries = History::entries(db);
            QCOMPARE(entries.constLast().kind, QString::fromLatin1(history::BackupMade));
            QCOMPARE(entries.constLast().details.value(QStringLiteral("size")).toInteger(),
                     QFileInfo(backup).size());
            QCOMPARE(entries.constLast()
                         .details.value(QStringLiteral("head"))
                         .toObject()
                         .value(QStringLiteral("position")),
                     QJsonValue(2));
            QCOMPARE(History::rememberedHeads(db),
                     (QList<HistoryHead>{{1, entries[0].hash}, {2, entries[1].hash}}));
            addServing(db, 2, QStringLiteral("Silva"));
            newest = History::head(db);
            History::rememberHead(db, newest);
        }
        PreparedRestore(place.folder(), backup, TempProgramFolder::DatabaseKey)
            .commit(QStringLiteral("clerk1"));

        Connection db = place.open();
        QCOMPARE(History::chainId(db), chain);
        const QList<HistoryEntry> entries = History::entries(db);
        if (db.isServer()) {
            // The server's history is never replaced: it goes on after the
            // safety backup, with nothing to carry.
            QCOMPARE(kinds(entries),
                     (QStringList{history::HistoryStarted, history::TeacherAdded, history::BackupMade,
                                  history::TeacherAdded, history::BackupMade, history::Restored}));
            QCOMPARE(entries[5].details.value(QStringLiteral("carried")), QJsonValue(0));
            QCOMPARE(entries[5].who, QStringLiteral("clerk1"));
            QVERIFY(History::verify(db, History::rememberedHeads(db)).whole);
            QCOMPARE(summarise(db).teachers, qint64(1));
            return;
        }
        QCOMPARE(kinds(entries),
                 (QStringList{history::HistoryStarted, history::TeacherAdded, history::BackupMade,
                              history::TeacherAdded, history::Restored}));
        QVERIFY(entries[1].carriedFrom.isEmpty());
        QCOMPARE(entries[3].teacher, std::optional<qint64>(2));
        QCOMPARE(entries[3].carriedFrom, newest.hash);
        QVERIFY(entries[2].carriedFrom.size() == 64);
        QCOMPARE(entries[4].details.value(QStringLiteral("carried")), QJsonValue(2));
        const HistoryCheck check = History::verify(db, History::rememberedHeads(db));
        QVERIFY2(check.whole, qPrintable(check.problem));
        QCOMPARE(check.head.position, qint64(5));
        // The head noted in the backup travels with it.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM HistoryHeads")).toInt(), 1);
    }

    // A backup of another database restored here: this database's entries
    // that the backup lacks are carried, each marked with the hash it had;
    // the start both copies of one setup share is held already. Restored a
    // second time, nothing is carried twice into the server, and on the file
    // the entries written since the backup survive again.
    void restoreOfAnotherDatabasesBackupKeepsThisHistory()
    {
        TempProgramFolder other;
        const QString backup = backupOfOneTeacher(other);
        TempProgramFolder place;
        QList<HistoryEntry> before;
        {
            Connection db = place.open();
            addServing(db, 7, QStringLiteral("Silva"));
            addServing(db, 8, QStringLiteral("Dias"));
            before = History::entries(db);
        }
        // The history after the restore, which must be whole.
        const auto restore = [&] {
            PreparedRestore(place.folder(), backup, TempProgramFolder::DatabaseKey)
                .commit(QStringLiteral("clerk"));
            Connection db = place.open();
            const HistoryCheck check = History::verify(db, {});
            return check.whole && summarise(db).teachers == 1 ? History::entries(db) : QList<HistoryEntry>();
        };
        const auto carried = [](const QList<HistoryEntry>& entries) {
            return entries.constLast().details.value(QStringLiteral("carried")).toInt();
        };

        const QList<HistoryEntry> once = restore();
        QVERIFY(!once.isEmpty());
        QCOMPARE(once[0].hash, before[0].hash);
        if (TempProgramFolder::onServer()) {
            QCOMPARE(kinds(once),
                     (QStringList{history::HistoryStarted, history::TeacherAdded, history::TeacherAdded,
                                  history::BackupMade, history::TeacherAdded, history::Restored}));
            QCOMPARE(carried(once), 1);
            QCOMPARE(once[4].teacher, std::optional<qint64>(1));
            QCOMPARE(once[4].carriedFrom.size(), 64);
        } else {
            QCOMPARE(kinds(once),
                     (QStringList{history::HistoryStarted, history::TeacherAdded, history::TeacherAdded,
                                  history::TeacherAdded, history::Restored}));
            QCOMPARE(carried(once), 2);
            QCOMPARE(once[1].teacher, std::optional<qint64>(1));
            QVERIFY(once[1].carriedFrom.isEmpty());
            QCOMPARE(once[2].teacher, std::optional<qint64>(7));
            QCOMPARE(once[2].carriedFrom, before[1].hash);
            QCOMPARE(once[3].carriedFrom, before[2].hash);
        }

        const QList<HistoryEntry> twice = restore();
        QVERIFY(!twice.isEmpty());
        QCOMPARE(twice.constLast().kind, QString::fromLatin1(history::Restored));
        QCOMPARE(carried(twice), TempProgramFolder::onServer() ? 0 : 3);
    }

    // A head that a backup notes for an entry it does not hold makes its
    // history broken in the restore's question, and stays behind: the
    // restored history is whole.
    void aFalseHeadInABackupStaysBehind()
    {
        TempProgramFolder place;
        const QString backup = backupOfOneTeacher(place);
        QVERIFY(PreparedRestore(place.folder(), backup, TempProgramFolder::DatabaseKey)
                    .historyProblem()
                    .isEmpty());
        Connection::open(backup, TempProgramFolder::DatabaseKey)
            .execute(QStringLiteral("INSERT INTO HistoryHeads (Position, Hash) VALUES (40, 'planted')"));
        PreparedRestore restore(place.folder(), backup, TempProgramFolder::DatabaseKey);
        QVERIFY2(restore.historyProblem().startsWith(QStringLiteral("entry 40: ")),
                 qPrintable(restore.historyProblem()));
        restore.commit(QStringLiteral("Administrator"));
        Connection db = place.open();
        const HistoryCheck check = History::verify(db, History::rememberedHeads(db));
        QVERIFY2(check.whole, qPrintable(check.problem));
    }

    // An entry and its copy carried over are one entry. A restore undone by
    // restoring its safety copy carries what the restored backup brought, but
    // not the backup's copy of an entry of this database's own; that backup
    // restored again holds both this database's entry and the entries it
    // brought, and carries neither again.
    void restoreCarriesNoEntryTwice()
    {
        if (TempProgramFolder::onServer())
            QSKIP("restoring into the file replaces it; the server's own history is checked by "
                  "restoreOfAnotherDatabasesBackupKeepsThisHistory");
        TempProgramFolder other;
        const QString otherBackup = other.path() + QStringLiteral("/other.db");
        {
            Connection db = other.open();
            addServing(db, 1, QStringLiteral("Perera"));
            backupDatabase(other.folder(), otherBackup, QStringLiteral("Administrator"));
        }
        TempProgramFolder place;
        {
            Connection db = place.open();
            addServing(db, 7, QStringLiteral("Silva"));
        }
        const QString safety = PreparedRestore(place.folder(), otherBackup, TempProgramFolder::DatabaseKey)
                                   .commit(QStringLiteral("clerk"));
        const QString backup = place.path() + QStringLiteral("/restored.db");
        backupDatabase(place.folder(), backup, QStringLiteral("clerk"));
        // The history after the restore, which must be whole.
        const auto restore = [&](const QString& file) {
            PreparedRestore(place.folder(), file, TempProgramFolder::DatabaseKey)
                .commit(QStringLiteral("clerk"));
            Connection db = place.open();
            return History::verify(db, {}).whole ? History::entries(db) : QList<HistoryEntry>();
        };
        const auto carried = [](const QList<HistoryEntry>& entries) {
            return entries.constLast().details.value(QStringLiteral("carried")).toInt();
        };

        const QList<HistoryEntry> undone = restore(safety);
        QCOMPARE(kinds(undone),
                 (QStringList{history::HistoryStarted, history::TeacherAdded, history::TeacherAdded,
                              history::Restored, history::BackupMade, history::Restored}));
        QCOMPARE(undone[1].teacher, std::optional<qint64>(7));
        QVERIFY(undone[1].carriedFrom.isEmpty());
        QCOMPARE(undone[2].teacher, std::optional<qint64>(1));
        QCOMPARE(carried(undone), 3);

        const QList<HistoryEntry> again = restore(backup);
        QCOMPARE(kinds(again),
                 (QStringList{history::HistoryStarted, history::TeacherAdded, history::TeacherAdded,
                              history::Restored, history::BackupMade, history::Restored, history::Restored}));
        QCOMPARE(carried(again), 2);
    }

    // A teacher's history begins at the teacher's own arrival, never with an
    // earlier holder of the number, and follows leaving and return.
    void teacherTimelineOfAReusedNumber()
    {
        TempProgramFolder place;
        Connection db = place.open();
        addServing(db, 5, QStringLiteral("First"));
        TeacherRegister serving(RegisterKind::Serving);
        serving.open(db);
        serving.remove(5);
        addServing(db, 5, QStringLiteral("Second")); // New proposes the same number again
        goTo(serving, 5);
        serving.update(teacherValues(5, QStringLiteral("Second"), QStringLiteral("S.")));
        leave(db, 5, QStringLiteral("Retirement"));
        addServing(db, 5, QStringLiteral("Third"));

        const auto names = [](const QList<HistoryEntry>& entries) {
            QStringList list;
            for (const HistoryEntry& entry : entries) {
                const QJsonObject values = entry.details.value(QStringLiteral("values")).toObject();
                list.append(entry.kind + QLatin1Char(' ') + values.value(QStringLiteral("FName")).toString());
            }
            return list;
        };
        QCOMPARE(names(History::ofTeacher(db, RegisterKind::Serving, 5)),
                 QStringList{QStringLiteral("teacher.added Third")});
        QCOMPARE(names(History::ofTeacher(db, RegisterKind::Transferred, 5)),
                 (QStringList{QStringLiteral("teacher.added Second"), QStringLiteral("teacher.edited "),
                              QStringLiteral("teacher.left ")}));

        // Back at the school under the number of the leaving: the whole way.
        TeacherRegister transferred(RegisterKind::Transferred);
        transferred.open(db);
        serving.requery();
        serving.remove(5);
        goTo(transferred, 5);
        transferred.copyCurrentTo(RegisterKind::Serving,
                                  transferred.view().rowAt(0).mid(0, TeacherRegister::sharedColumnCount()));
        QCOMPARE(kinds(History::ofTeacher(db, RegisterKind::Serving, 5)),
                 (QStringList{history::TeacherAdded, history::TeacherEdited, history::TeacherLeft,
                              history::TeacherReturned}));

        // A number changed on the record screen is followed back too.
        addServing(db, 30, QStringLiteral("Renumbered"));
        goTo(serving, 30);
        serving.update(teacherValues(31, QStringLiteral("Renumbered"), QStringLiteral("A.")));
        const QList<HistoryEntry> renumbered = History::ofTeacher(db, RegisterKind::Serving, 31);
        QCOMPARE(kinds(renumbered), (QStringList{history::TeacherAdded, history::TeacherEdited}));
        QCOMPARE(compact(renumbered[1].details), QStringLiteral(R"({"changes":{"TeaNo":[30,31]}})"));

        // A teacher who leaves under another number is followed back to the one before.
        addServing(db, 60, QStringLiteral("Moved"));
        leave(db, 60, QStringLiteral("Transfer"), 61);
        QCOMPARE(kinds(History::ofTeacher(db, RegisterKind::Transferred, 61)),
                 (QStringList{history::TeacherAdded, history::TeacherLeft}));

        // A number given up by an edit goes to a new teacher, added or
        // imported: each one's history starts at its own arrival.
        addServing(db, 40, QStringLiteral("First"));
        goTo(serving, 40);
        serving.update(teacherValues(41, QStringLiteral("First"), QStringLiteral("A.")));
        addServing(db, 40, QStringLiteral("Second"));
        goTo(serving, 40);
        serving.update(teacherValues(42, QStringLiteral("Second"), QStringLiteral("A.")));
        TeacherImport import(test::csvFile({test::TeacherHeadings, test::teacherLine(40)}));
        import.check(db);
        QCOMPARE(import.store(db), 1);
        QCOMPARE(names(History::ofTeacher(db, RegisterKind::Serving, 42)),
                 (QStringList{QStringLiteral("teacher.added Second"), QStringLiteral("teacher.edited ")}));
        QCOMPARE(kinds(History::ofTeacher(db, RegisterKind::Serving, 40)),
                 QStringList{history::TeacherImported});

        // A holder whose arrival left no entry (written into the table from
        // outside) has no history: the one before ends at its removal.
        addServing(db, 50, QStringLiteral("Earlier"));
        goTo(serving, 50);
        serving.update(teacherValues(50, QStringLiteral("Earlier"), QStringLiteral("E.")));
        serving.remove(50);
        place.openAsOwner().execute(
            QStringLiteral("INSERT INTO TeBio (TeaNo, FName) VALUES (50, 'Unrecorded')"));
        QCOMPARE(kinds(History::ofTeacher(db, RegisterKind::Serving, 50)), QStringList());
    }

    void filters()
    {
        TempProgramFolder place;
        Connection db = place.open();
        History::setAuthor(db, QStringLiteral("clerk1"));
        // After the database's own first entry.
        place.setClock(QDateTime(QDate(2090, 3, 1), QTime(10, 0)));
        addServing(db, 8, QStringLiteral("ЖУКОВ"));
        place.setClock(QDateTime(QDate(2090, 3, 2), QTime(10, 0)));
        History::setAuthor(db, QStringLiteral("Administrator"));
        addServing(db, 9, QStringLiteral("Perera"));

        const auto teachersFound = [&](const HistoryFilter& filter) {
            QList<qint64> found;
            for (const HistoryEntry& entry : History::entries(db, filter))
                found.append(entry.teacher.value_or(0));
            return found;
        };
        QCOMPARE(teachersFound({QDate(2090, 3, 2), {}, {}, {}, {}, {}}), QList<qint64>{9});
        QCOMPARE(teachersFound({{}, QDate(2090, 3, 1), {}, {}, {}, {}}).constLast(), qint64(8));
        QCOMPARE(teachersFound({{}, {}, QStringLiteral("clerk1"), {}, {}, {}}), QList<qint64>{8});
        QCOMPARE(teachersFound({{}, {}, {}, {history::TeacherAdded}, 9, {}}), QList<qint64>{9});
        QCOMPARE(teachersFound({{}, {}, {}, {}, {}, QStringLiteral("жуков")}), QList<qint64>{8});
        // A number is found in either register, and in entries of none.
        History::append(db, {history::TeacherLeft, RegisterKind::Transferred, 8, {}});
        History::append(db, {history::Printed, {}, 8, {}});
        History::append(db, {history::Printed, {}, 9, {}});
        QCOMPARE(kinds(History::entries(db, {{}, {}, {}, {}, 8, {}})),
                 (QStringList{history::TeacherAdded, history::TeacherLeft, history::Printed}));
    }

    // Two copies of the program writing at once keep one chain: each entry
    // is appended under the write lock, after the other copy's last one.
    void twoWritersKeepOneChain()
    {
        TempProgramFolder place;
        constexpr int Each = 40;
        const auto write = [](Connection* db) {
            for (int i = 0; i < Each; ++i)
                History::append(*db, {history::Printed, {}, {}, {{QStringLiteral("rows"), i}}});
        };
        // Each thread gets a connection of its own, as two running copies of the program would
        // have; nothing but the database is shared between them.
        Connection one = place.open();
        Connection two = place.open();
        std::thread first(write, &one);
        std::thread second(write, &two);
        first.join();
        second.join();
        Connection db = place.open();
        const HistoryCheck check = History::verify(db, {});
        QVERIFY2(check.whole, qPrintable(check.problem));
        // One HistoryStarted entry and 40 from each writer: 81. A lost or overwritten entry would
        // leave the head short of that.
        QCOMPARE(check.head.position, qint64(1 + 2 * Each));
    }
};

ROLLBOOK_TEST_MAIN(HistoryTest)
#include "tst_history.moc"
