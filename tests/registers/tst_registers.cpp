/*
 * Tests the teacher registers, kept in the tables TeBio and TebioTrans, together with the lists,
 * settings, logins, transactions and pension dates around them. Apart from the pension date test,
 * which needs no database, a test makes its own temporary program folder, stores rows through a
 * connection, acts through the class under test, and compares the outcome with what separate SQL
 * reads back. A second connection to the same folder plays another copy of the program, so its
 * timing matters: it writes after the register was read and before the next save or reading.
 * Functions ending in _data supply the rows that the test of the same name fetches by column name.
 */
#include "data/CaseFolding.h"
#include "data/Passwords.h"
#include "data/Schema.h"
#include "data/Settings.h"
#include "data/Transaction.h"
#include "registers/DetailLists.h"
#include "registers/FieldLists.h"
#include "registers/History.h"
#include "registers/HistoryText.h"
#include "registers/Operators.h"
#include "registers/SchoolSettings.h"
#include "registers/TeacherRegister.h"
#include "registers/TeacherRules.h"
#include "support/Teachers.h"
#include "support/TempProgramFolder.h"
#include "support/TestMain.h"

#include <QtTest>
#include <algorithm>

using namespace rb;
using rb::test::TempProgramFolder;

namespace {

// Filled by brace lists in member order, so the order of the members matters. Members left out
// keep their defaults, as in {9, "A"}, which has no sex, birth date or subject.
struct Teacher
{
    int number = 0;
    QString name = {};
    QString sex = {};
    QVariant birth = {}; // ISO text or NULL
    QString subject = {};
};

// Stores the teachers in the order given, which the order tests rely on. A table name other than
// TeBio means the transferred register, whose number column is TeNo instead of TeaNo.
void addTeachers(Connection& db, const QString& table, const QList<Teacher>& teachers)
{
    const bool serving = table == QLatin1String("TeBio");
    // A null sex goes in as NULL, not as empty text; the search for empty text depends on that
    // difference.
    for (const Teacher& t : teachers)
        test::addTeacher(db, serving ? RegisterKind::Serving : RegisterKind::Transferred,
                         {{serving ? "TeaNo" : "TeNo", t.number},
                          {"FName", t.name},
                          {"Sex", t.sex.isNull() ? QVariant() : QVariant(t.sex)},
                          {"DOB", t.birth},
                          {"PresSub", t.subject}});
}

// Takes column 0 as the number, so it suits record sets that select the key first. The keys keep
// the order of the rows, which lets a test check sorting as well as content.
QList<int> keysOf(const RecordSet& rows)
{
    QList<int> keys;
    for (int row = 0; row < rows.recordCount(); ++row)
        keys.append(rows.valueAt(row, 0).toInt());
    return keys;
}

// Asks the table directly and not through a register's view, so it shows what was really stored.
// Sorting by the first column makes the result independent of the order of insertion.
QList<int> storedKeys(Connection& db, const QString& table)
{
    RecordSet rows;
    rows.open(db, QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
    return keysOf(rows);
}

// A full row of the leading `count` columns of a register: the number, then
// one text per column; date columns stay empty.
QVariantList rowFor(RegisterKind kind, int number, const QString& name, qsizetype count)
{
    // The number fills column 0, so the loop starts at 1 and the row ends up with exactly `count`
    // values: 39 for a full serving row, 42 for a transferred one.
    QVariantList values{number};
    for (qsizetype column = 1; column < count; ++column) {
        const schema::Column& c = TeacherRegister::columnsOf(kind)[column];
        if (c.kind == schema::ColumnKind::Date)
            values.append(QVariant());
        else
            values.append(QString::fromLatin1(c.name) == QLatin1String("FName") ? name : QStringLiteral("x"));
    }
    return values;
}

// Runs the action and hands back the DbError it threw, or nothing when it threw none. Exceptions
// of other types pass through and fail the test, so an unexpected kind of failure is not taken for
// a refusal.
template <typename F> std::optional<DbError> failureOf(F&& action)
{
    try {
        action();
    } catch (const DbError& error) {
        return error;
    }
    return std::nullopt;
}

// Stored out of number order on purpose of the order checks: 13, 3, 7, 100 must come back as 3, 7,
// 13, 100. The values hold the awkward cases: Cyrillic capitals, a quote, trailing spaces in "Male
// ", NULL sex and birth for 7, and the pattern signs % and _. "100 Maths" is there to be matched
// wrongly if "10%" were read as a pattern.
const QList<Teacher> searchFixture = {
    {13, QStringLiteral("ЖАНА Perera"), QStringLiteral("Female"), QStringLiteral("1970-04-21"),
     QStringLiteral("Maths")},
    {3, QStringLiteral("Silva O'Brien"), QStringLiteral("Male "), QStringLiteral("1981-12-02"),
     QStringLiteral("Science")},
    {7, QStringLiteral("Fernando"), QString(), QVariant(), QStringLiteral("10% Maths")},
    {100, QStringLiteral("Per_cent"), QStringLiteral("Male "), QStringLiteral("1970-04-22"),
     QStringLiteral("100 Maths")},
};

} // namespace

// Qt Test runs the private slots in the order declared here and calls a _data slot before its
// namesake. Because the class is declared in a .cpp file, the moc output has to be included at the
// end of it.
class TestRegisters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the other slots, so the hashing for tests is in place before
    // a folder is made or a password is hashed.
    void initTestCase() { usePasswordHashingForTests(); }
    void openReadsInNumberOrder();
    void search_data();
    void search();
    void searchRefusesOtherColumns();
    void fieldListRefusesOtherColumns();
    void nextNumber_data();
    void nextNumber();
    void insertUpdateRemove();
    void staleWritesAreRefused();
    void readAgainAfterOthersWrite_data();
    void readAgainAfterOthersWrite();
    void ownWritesKeepTheView_data();
    void ownWritesKeepTheView();
    void copyBetweenRegisters();
    void refusedCopiesWriteNothing();
    void transactionRollsBackUnlessCommitted();
    void detailLists_data();
    void detailLists();
    void settingsReadFromKeyOne_data();
    void settingsReadFromKeyOne();
    void clearPasswordHashedAtLogin_data();
    void clearPasswordHashedAtLogin();
    void schoolSettingsAndLogins();
    void pensionDate_data();
    void pensionDate();
};

// Both tables are filled out of order, so a view in number order shows that the register sorts.
void TestRegisters::openReadsInNumberOrder()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    addTeachers(db, QStringLiteral("TeBio"), searchFixture);
    addTeachers(db, QStringLiteral("TebioTrans"), {{9, QStringLiteral("A")}, {2, QStringLiteral("B")}});

    TeacherRegister serving(RegisterKind::Serving);
    serving.open(db);
    QCOMPARE(keysOf(serving.view()), QList<int>({3, 7, 13, 100}));
    QCOMPARE(serving.view().fieldCount(), 39);
    QCOMPARE(serving.keyColumn(), QStringLiteral("TeaNo"));

    TeacherRegister transferred(RegisterKind::Transferred);
    transferred.open(db);
    QCOMPARE(keysOf(transferred.view()), QList<int>({2, 9}));
    // The transferred register has the 39 shared columns and three more after them, which gives
    // 42. The copying tests rely on the shared columns coming first.
    QCOMPARE(transferred.view().fieldCount(), 42);
    QCOMPARE(transferred.keyColumn(), QStringLiteral("TeNo"));
    QCOMPARE(TeacherRegister::sharedColumnCount(), 39);
}

void TestRegisters::search_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<SearchMatch>("match");
    QTest::addColumn<bool>("dateText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("found");

    // The date search compares with the date as the system shows it, not with the stored ISO text.
    // Building the text from the system's own short format lets the row pass under any locale.
    const QString birth = QLocale::system().toString(QDate(1970, 4, 21), systemShortDateFormat());
    // The stored name has "ЖАНА" in capitals, so folding limited to the letters A to Z would find
    // nothing.
    QTest::newRow("contains, case of any script")
        << "FName" << SearchMatch::Contains << false << "жана" << QList<int>{13};
    // Matches "Perera" (13) and "Per_cent" (100).
    QTest::newRow("contains, in number order")
        << "FName" << SearchMatch::Contains << false << "per" << QList<int>{13, 100};
    QTest::newRow("a quote is only text")
        << "FName" << SearchMatch::Contains << false << "o'brien" << QList<int>{3};
    // "Female" of teacher 13 contains "ma" but does not begin with it, so 13 is left out. Only the
    // start of "Male " counts for 3 and 100.
    QTest::newRow("begins with") << "Sex" << SearchMatch::BeginsWith << false << "ma" << QList<int>{3, 100};
    QTest::newRow("contains finds inside")
        << "Sex" << SearchMatch::Contains << false << "ale" << QList<int>{3, 13, 100};
    // Empty text is contained in any text, yet teacher 7 is missing because its sex is NULL and
    // there is no value to search.
    QTest::newRow("empty text: all with a value")
        << "Sex" << SearchMatch::Contains << false << "" << QList<int>{3, 13, 100};
    QTest::newRow("equals a number") << "TeaNo" << SearchMatch::Equals << false << "3" << QList<int>{3};
    // With Contains the number is searched as text, so "3" also finds 13; the Equals row above
    // finds 3 alone.
    QTest::newRow("contains a number")
        << "TeaNo" << SearchMatch::Contains << false << "3" << QList<int>{3, 13};
    QTest::newRow("date by its short text")
        << "DOB" << SearchMatch::Contains << true << birth << QList<int>{13};
    QTest::newRow("nothing found") << "FName" << SearchMatch::Contains << false << "zz" << QList<int>{};
}

void TestRegisters::search()
{
    QFETCH(QString, column);
    QFETCH(SearchMatch, match);
    QFETCH(bool, dateText);
    QFETCH(QString, text);
    QFETCH(QList<int>, found);

    TempProgramFolder folder;
    Connection db = folder.open();
    addTeachers(db, QStringLiteral("TeBio"), searchFixture);
    TeacherRegister teachers(RegisterKind::Serving);
    teachers.open(db);
    // The search replaces the rows of the view, and the comparison checks their order as well as
    // their numbers.
    teachers.search(column, match, dateText, text);
    QCOMPARE(keysOf(teachers.view()), found);
    // Back to the whole register afterwards.
    teachers.showAll();
    QCOMPARE(teachers.view().recordCount(), int(searchFixture.size()));
}

// A column name that is not one of the register's own must be refused with std::invalid_argument,
// not with a DbError. The first name closes the quoted identifier and adds SQL; the register is
// empty, so the refusal does not depend on its rows.
void TestRegisters::searchRefusesOtherColumns()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    TeacherRegister teachers(RegisterKind::Serving);
    teachers.open(db);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, teachers.search(QStringLiteral("FName\" OR 1=1 --"),
                                                                    SearchMatch::Contains, false, QString()));
    // TeNo is the transferred register's key, not a column of this one.
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             teachers.search(QStringLiteral("TeNo"), SearchMatch::Equals, false, QString()));
}

void TestRegisters::fieldListRefusesOtherColumns()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    addTeachers(db, QStringLiteral("TeBio"), searchFixture);
    RecordSet records;
    openFieldList(db, records, {QStringLiteral("Sex"), QStringLiteral("DOB"), QStringLiteral("Sex")});
    // Three columns were asked for, one of them twice, and six fields come back, so at least three
    // are added by openFieldList itself.
    QCOMPARE(records.fieldCount(), 6);
    QCOMPARE(records.recordCount(), 4);
    // Four names that must not pass: SQL text, the key of the other register, a known column in
    // the wrong letter case, and a null string. Each stands second, after a valid name, so
    // checking the first column alone would not be enough.
    for (const QString& column : {QStringLiteral("Sex FROM TeBio; DROP TABLE TeBio; --"),
                                  QStringLiteral("TeNo"), QStringLiteral("sex"), QString()})
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 openFieldList(db, records, {QStringLiteral("DOB"), column}));
    // The table still exists with its four rows, so none of the refused names ran as SQL.
    QCOMPARE(storedKeys(db, QStringLiteral("TeBio")), QList<int>({3, 7, 13, 100}));
}

void TestRegisters::nextNumber_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<int>("next"); // 0: none can be formed

    QTest::newRow("empty register") << QList<int>{} << 1;
    // The highest number counts, not the last one stored: 41 + 1 = 42 although 7 was added after
    // 41.
    QTest::newRow("one above the highest") << QList<int>{3, 41, 7} << 42;
    // The highest of -9 and -5 is -5, so the next is -4; the count does not start again from 1
    // when numbers exist.
    QTest::newRow("negative numbers") << QList<int>{-9, -5} << -4;
    // Nothing above 32767 is proposed, so the result is empty and becomes 0 in the comparison.
    QTest::newRow("highest number taken") << QList<int>{5, 32767} << 0;
}

void TestRegisters::nextNumber()
{
    QFETCH(QList<int>, stored);
    QFETCH(int, next);

    TempProgramFolder folder;
    Connection db = folder.open();
    TeacherRegister teachers(RegisterKind::Serving);
    teachers.open(db);
    // Read afresh, not from the view opened before the rows were stored.
    for (int number : stored)
        addTeachers(db, QStringLiteral("TeBio"), {{number, QStringLiteral("T")}});
    const std::optional<qint64> proposed = teachers.nextNumber();
    // An empty result turns into 0 here. A data row whose highest number is -1 would really expect
    // 0 and could not be told from that case, so the table must not have one.
    QCOMPARE(proposed.value_or(0), qint64(next));
}

void TestRegisters::insertUpdateRemove()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    TeacherRegister teachers(RegisterKind::Transferred);
    teachers.open(db);

    const QVariantList row = rowFor(RegisterKind::Transferred, 4, QStringLiteral("Four"), 42);
    teachers.insert(row);
    teachers.insert(rowFor(RegisterKind::Transferred, 2, QStringLiteral("Two"), 42));
    // The same row a second time: number 4 is taken, and the failure must be recognisable as a
    // duplicate key and not just as some database error.
    const std::optional<DbError> duplicate = failureOf([&] { teachers.insert(row); });
    QVERIFY(duplicate && duplicate->isDuplicateKey());

    teachers.requery();
    QCOMPARE(keysOf(teachers.view()), QList<int>({2, 4}));
    // Positions count from 1 while rowAt and valueAt count from 0, so position 2 is the second
    // row, teacher 4. This also makes it the current row, which the update below writes to.
    teachers.view().setAbsolutePosition(2);
    QCOMPARE(teachers.view().text(QStringLiteral("FName")), QStringLiteral("Four"));

    QVariantList changed = row;
    changed[0] = 5; // a new number too
    changed[1] = QStringLiteral("Five");
    // Index 41 is the last of the 42 columns, NSchool, so the check covers both ends of the row.
    changed[41] = QStringLiteral("New school");
    // The current row was read as number 4 and is saved as 5. The old number therefore has to come
    // from the view, not from the values passed in.
    teachers.update(changed);
    QCOMPARE(db.scalar(QStringLiteral("SELECT FName || '/' || NSchool FROM TebioTrans WHERE TeNo = 5")),
             QVariant(QStringLiteral("Five/New school")));

    // Removal goes by number and needs no move to the row first. Only the renumbered teacher 5
    // remains.
    teachers.remove(2);
    QCOMPARE(storedKeys(db, QStringLiteral("TebioTrans")), QList<int>({5}));
    // Removing a teacher who is no longer there is reported as RowGone instead of passing
    // silently.
    const std::optional<DbError> again = failureOf([&] { teachers.remove(2); });
    QVERIFY(again);
    QCOMPARE(again->kind(), DbError::Kind::RowGone);
}

// A save or removal must be refused when the stored row differs from the one the register read, or
// the other copy's work would be lost without notice.
void TestRegisters::staleWritesAreRefused()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    addTeachers(db, QStringLiteral("TeBio"), searchFixture);
    TeacherRegister teachers(RegisterKind::Serving);
    teachers.open(db);
    teachers.view().moveFirst(); // teacher 3

    // Another copy of the program changes the teacher after it was read.
    Connection other = folder.openAsOwner();
    other.execute(QStringLiteral("UPDATE TeBio SET FName = 'Elsewhere' WHERE TeaNo = 3"));
    const std::optional<DbError> update =
        failureOf([&] { teachers.update(rowFor(RegisterKind::Serving, 3, QStringLiteral("Mine"), 39)); });
    QVERIFY(update);
    QCOMPARE(update->kind(), DbError::Kind::RowChanged);
    // The other copy's name is still stored, so the refused update wrote nothing.
    QCOMPARE(db.scalar(QStringLiteral("SELECT FName FROM TeBio WHERE TeaNo = 3")),
             QVariant(QStringLiteral("Elsewhere")));
    teachers.view().cancelUpdate();

    // The register still holds teacher 3 as first read, so the removal is refused for the same
    // reason, and all four teachers stay.
    const std::optional<DbError> removal = failureOf([&] { teachers.remove(3); });
    QVERIFY(removal);
    QCOMPARE(removal->kind(), DbError::Kind::RowChanged);
    QCOMPARE(storedKeys(db, QStringLiteral("TeBio")), QList<int>({3, 7, 13, 100}));
}

void TestRegisters::readAgainAfterOthersWrite_data()
{
    // What another copy of the program writes, then one more edit after the
    // register was read again. A row read again keeps its place in number order.
    QTest::addColumn<QStringList>("writes");
    const QString edit = QStringLiteral("UPDATE TeBio SET FName = 'Elsewhere' WHERE TeaNo = 7");
    QTest::newRow("edited") << QStringList{edit};
    QTest::newRow("added between") << QStringList{
        QStringLiteral("INSERT INTO TeBio (TeaNo, FName) VALUES (8, 'Between')")};
    QTest::newRow("added last") << QStringList{
        QStringLiteral("INSERT INTO TeBio (TeaNo, FName) VALUES (200, 'Last')")};
    QTest::newRow("removed") << QStringList{QStringLiteral("DELETE FROM TeBio WHERE TeaNo = 13")};
    // Teacher 3 becomes 50 and so moves from first place to between 13 and 100.
    QTest::newRow("renumbered") << QStringList{QStringLiteral("UPDATE TeBio SET TeaNo = 50 WHERE TeaNo = 3")};
    QTest::newRow("every row") << QStringList{QStringLiteral("UPDATE TeBio SET Add1 = 'Kandy'")};
    // Adds, removes and edits at once: 3, 7, 13, 100 becomes 1, 7, 9, 13, with a new name for 7.
    QTest::newRow("several") << QStringList{
        edit, QStringLiteral("INSERT INTO TeBio (TeaNo, FName) VALUES (1, 'First')"),
        QStringLiteral("INSERT INTO TeBio (TeaNo, FName) VALUES (9, 'Nine')"),
        QStringLiteral("DELETE FROM TeBio WHERE TeaNo IN (3, 100)")};
    // The view has to become empty and stay usable for the search that follows.
    QTest::newRow("all removed") << QStringList{QStringLiteral("DELETE FROM TeBio")};
    // Numbers 1000 to 1199 make 200 new rows after the four of the fixture, far more than were
    // first read.
    QStringList many;
    for (int number = 1000; number < 1200; ++number)
        many.append(QStringLiteral("INSERT INTO TeBio (TeaNo, FName) VALUES (%1, 'Many')").arg(number));
    QTest::newRow("many added") << many;
}

namespace {

// Every row of a record set, in its order.
QList<QVariantList> rowsOf(const RecordSet& rows)
{
    QList<QVariantList> all;
    for (int row = 0; row < rows.recordCount(); ++row)
        all.append(rows.rowAt(row));
    return all;
}

} // namespace

void TestRegisters::readAgainAfterOthersWrite()
{
    QFETCH(QStringList, writes);
    TempProgramFolder folder;
    Connection db = folder.open();
    addTeachers(db, QStringLiteral("TeBio"), searchFixture);
    TeacherRegister teachers(RegisterKind::Serving);
    teachers.open(db);
    // The expected rows, read afresh at each call with the schema's own column list, so that
    // columns and order match those of the view. It must be called after the write it is to
    // reflect.
    const auto stored = [&] {
        RecordSet rows;
        rows.open(db, QStringLiteral("SELECT %1 FROM TeBio ORDER BY TeaNo")
                          .arg(schema::selectList(QStringLiteral("TeBio"))));
        return rowsOf(rows);
    };

    Connection other = folder.openAsOwner();
    for (const QString& write : writes)
        other.execute(write);
    // The register was opened before these writes, so rows kept from that first reading would fail
    // the comparison.
    teachers.showAll();
    QCOMPARE(rowsOf(teachers.view()), stored());

    // One more edit after the second reading, to show that later changes are noticed too. After
    // "all removed" the inner query gives NULL and no row is changed.
    other.execute(
        QStringLiteral("UPDATE TeBio SET Add2 = 'Again' WHERE TeaNo = (SELECT min(TeaNo) FROM TeBio)"));
    // Empty text finds every row with a name, and here all rows have one, so the search must equal
    // the whole table.
    teachers.search(QStringLiteral("FName"), SearchMatch::Contains, false, QString());
    QCOMPARE(rowsOf(teachers.view()), stored());
}

void TestRegisters::ownWritesKeepTheView_data()
{
    // What this copy saves, with or without another copy's write after the
    // register was read and before the save.
    QTest::addColumn<QString>("write");
    QTest::addColumn<bool>("othersToo");
    // Five kinds of write, each alone and after another copy's write, make ten rows. The names
    // built here are also the values by which the test picks its action.
    for (const bool others : {false, true}) {
        const char* const suffix = others ? " after another's write" : "";
        for (const char* write : {"edited", "added first", "added between", "added last", "removed"})
            QTest::newRow(qPrintable(QString::fromLatin1(write) + QLatin1String(suffix)))
                << QString::fromLatin1(write) << others;
    }
}

void TestRegisters::ownWritesKeepTheView()
{
    QFETCH(QString, write);
    QFETCH(bool, othersToo);
    TempProgramFolder folder;
    Connection db = folder.open();
    addTeachers(db, QStringLiteral("TeBio"), searchFixture);
    TeacherRegister teachers(RegisterKind::Serving);
    teachers.open(db);
    // The yardstick is a second register opened anew: the one that saved must show the same rows
    // as one that reads everything for the first time.
    const auto stored = [&] {
        TeacherRegister fresh(RegisterKind::Serving);
        fresh.open(db);
        return rowsOf(fresh.view());
    };

    Connection other = folder.openAsOwner();
    // Teacher 100 is not touched by any of the saves below, so none of them is refused as stale.
    // What is tested is whether the change is still seen after this copy's own save.
    if (othersToo)
        other.execute(
            QStringLiteral("UPDATE TeBio SET FName = 'Elsewhere', Add1 = 'Galle' WHERE TeaNo = 100"));
    if (write == QLatin1String("edited")) {
        // An update goes to the current row, so the position has to be set first; a removal takes
        // the number instead.
        teachers.view().setAbsolutePosition(2); // teacher 7
        teachers.update(rowFor(RegisterKind::Serving, 7, QStringLiteral("Mine"), 39));
    } else if (write == QLatin1String("removed")) {
        teachers.remove(13);
    } else {
        // With 3, 7, 13 and 100 stored, 1 goes first, 500 goes last and 8 falls between 7 and 13.
        const int number = write == QLatin1String("added first")  ? 1
                           : write == QLatin1String("added last") ? 500
                                                                  : 8;
        teachers.insert(rowFor(RegisterKind::Serving, number, QStringLiteral("New"), 39));
    }
    teachers.requery();
    QCOMPARE(rowsOf(teachers.view()), stored());
    // After reading again the view stands on its first row, wherever it stood before the save.
    QCOMPARE(teachers.view().absolutePosition(), 1);
    QCOMPARE(teachers.view().fieldIndex(QStringLiteral("FName")), 1);
    const QList<int> numbers = keysOf(teachers.view());
    QCOMPARE(numbers, storedKeys(db, QStringLiteral("TeBio")));
    if (othersToo)
        QCOMPARE(teachers.view().valueAt(int(numbers.indexOf(100)), 1),
                 QVariant(QStringLiteral("Elsewhere")));

    // A search finds the rows as saved, and a write by the other copy after
    // the save is still seen.
    teachers.search(QStringLiteral("FName"), SearchMatch::Contains, false, QStringLiteral("e"));
    // The expected count is worked out by the database, one number at a time, instead of being
    // fixed per data row. For the plain "edited" case it is 4, since "Silva O'Brien", "Mine",
    // "ЖАНА Perera" and "Per_cent" all contain an e.
    QCOMPARE(teachers.view().recordCount(), int(std::count_if(numbers.begin(), numbers.end(), [&](int n) {
                 return db
                     .scalar(QStringLiteral("SELECT instr(lower(FName), 'e') > 0 FROM TeBio WHERE TeaNo = ?"),
                             {n})
                     .toBool();
             })));
    other.execute(QStringLiteral("UPDATE TeBio SET Add2 = 'Later' WHERE TeaNo = 3"));
    teachers.showAll();
    QCOMPARE(rowsOf(teachers.view()), stored());
    // Column 5 is Add2. Teacher 3 is in the register in every case, but its row index varies: it
    // is 1 once teacher 1 has been added, otherwise 0.
    QCOMPARE(teachers.view().valueAt(int(numbers.indexOf(3)), 5), QVariant(QStringLiteral("Later")));
}

void TestRegisters::copyBetweenRegisters()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    addTeachers(db, QStringLiteral("TeBio"), searchFixture);
    addTeachers(db, QStringLiteral("TebioTrans"), {{50, QStringLiteral("Returning")}});

    TeacherRegister serving(RegisterKind::Serving);
    serving.open(db);
    serving.view().moveFirst(); // teacher 3
    QVariantList leaving = serving.view().rowAt(0);
    // The 39 shared values are followed by the three the transferred register adds: date, reason
    // and new school. They must come in column order to make a full row of 42.
    leaving << QStringLiteral("2020-01-31") << QStringLiteral("Transfer") << QStringLiteral("Other school");
    serving.copyCurrentTo(RegisterKind::Transferred, leaving);
    QCOMPARE(storedKeys(db, QStringLiteral("TebioTrans")), QList<int>({3, 50}));
    // Joining with || gives NULL if one part is NULL, so this also shows that name, birth date,
    // transfer date and reason all arrived.
    QCOMPARE(db.scalar(
                 QStringLiteral("SELECT FName || '/' || DOB || '/' || TDate || '/' || Reason FROM TebioTrans "
                                "WHERE TeNo = 3")),
             QVariant(QStringLiteral("Silva O'Brien/1981-12-02/2020-01-31/Transfer")));
    // A copy: the teacher stays until removed.
    QCOMPARE(storedKeys(db, QStringLiteral("TeBio")), QList<int>({3, 7, 13, 100}));

    TeacherRegister transferred(RegisterKind::Transferred);
    transferred.open(db);
    transferred.view().moveLast(); // teacher 50
    // The way back drops the three extra values: mid(0, 39) keeps the shared columns. Row index 1
    // is teacher 50, behind the teacher 3 copied above.
    transferred.copyCurrentTo(RegisterKind::Serving,
                              transferred.view().rowAt(1).mid(0, TeacherRegister::sharedColumnCount()));
    QCOMPARE(storedKeys(db, QStringLiteral("TeBio")), QList<int>({3, 7, 13, 50, 100}));
}

void TestRegisters::refusedCopiesWriteNothing()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    addTeachers(db, QStringLiteral("TeBio"), searchFixture);
    addTeachers(db, QStringLiteral("TebioTrans"), {{7, QStringLiteral("Already there")}});
    TeacherRegister serving(RegisterKind::Serving);
    serving.open(db);

    // The number is in the other register already.
    serving.view().setAbsolutePosition(2); // teacher 7
    // The current row and the row passed in must be the same teacher: position 2 counted from 1 is
    // index 1 counted from 0.
    const std::optional<DbError> duplicate =
        failureOf([&] { serving.copyCurrentTo(RegisterKind::Transferred, serving.view().rowAt(1)); });
    QVERIFY(duplicate && duplicate->isDuplicateKey());
    // The teacher already there keeps its own data; a refused copy does not overwrite it.
    QCOMPARE(db.scalar(QStringLiteral("SELECT FName FROM TebioTrans WHERE TeNo = 7")),
             QVariant(QStringLiteral("Already there")));

    // The teacher was changed elsewhere after it was read.
    Connection other = folder.openAsOwner();
    other.execute(QStringLiteral("UPDATE TeBio SET PresSub = 'Art' WHERE TeaNo = 13"));
    serving.view().setAbsolutePosition(3); // teacher 13
    // Number 13 is free in the other register, so the refusal can come only from the change made
    // elsewhere. A copy therefore checks its source row although it does not alter it.
    const std::optional<DbError> stale =
        failureOf([&] { serving.copyCurrentTo(RegisterKind::Transferred, serving.view().rowAt(2)); });
    QVERIFY(stale);
    QCOMPARE(stale->kind(), DbError::Kind::RowChanged);
    QCOMPARE(storedKeys(db, QStringLiteral("TebioTrans")), QList<int>({7}));
    // No transaction was left open: the connection writes on.
    TeacherRegister transferred(RegisterKind::Transferred);
    transferred.open(db);
    transferred.remove(7);
    // Read through the other connection, which sees only what was committed, so the removal was
    // really finished and not left in an open transaction.
    QCOMPARE(storedKeys(other, QStringLiteral("TebioTrans")), QList<int>());
}

void TestRegisters::transactionRollsBackUnlessCommitted()
{
    TempProgramFolder folder;
    // Rows without their entries: on a server only the owner writes them.
    Connection db = folder.openAsOwner();
    // Plain statements inside the transaction under test (the register's own
    // inserts open a transaction of their own).
    const auto addTeacher = [&db](int number, const QString& name) {
        db.execute(QStringLiteral("INSERT INTO TeBio (TeaNo, FName) VALUES (?, ?)"), {number, name});
    };
    {
        // The block ends without a commit, so the destructor has to undo the insert.
        Transaction transaction(db);
        addTeacher(1, QStringLiteral("Kept only if committed"));
    }
    QCOMPARE(storedKeys(db, QStringLiteral("TeBio")), QList<int>());
    try {
        Transaction transaction(db);
        addTeacher(1, QStringLiteral("One"));
        // Throws because number 1 was just added, so the commit below is not reached. The
        // transaction is destroyed before the handler runs, and the first insert, which had
        // succeeded, goes with it.
        addTeacher(1, QStringLiteral("Duplicate"));
        transaction.commit();
    } catch (const DbError& error) {
        QVERIFY(error.isDuplicateKey());
    }
    QCOMPARE(storedKeys(db, QStringLiteral("TeBio")), QList<int>());
    {
        Transaction transaction(db);
        addTeacher(2, QStringLiteral("Two"));
        transaction.commit();
    }
    // A new connection sees only committed rows, so teacher 2 is really stored and not just
    // visible to the connection that wrote it.
    Connection again = folder.open();
    QCOMPARE(storedKeys(again, QStringLiteral("TeBio")), QList<int>({2}));
}

void TestRegisters::detailLists_data()
{
    QTest::addColumn<DetailOption>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("found");

    QTest::newRow("all") << DetailOption::All << "ignored" << QList<int>{3, 7, 13, 100};
    // The subjects of 7 and 100 contain "Maths" but begin with a number, so only 13 is found.
    QTest::newRow("subject begins, any case") << DetailOption::Subject << "MAT" << QList<int>{13};
    // Read as a pattern, "10%" would also match "100 Maths" of teacher 100.
    QTest::newRow("subject: % is itself") << DetailOption::Subject << "10%" << QList<int>{7};
    // Read as a pattern, "1_0" would match "100 Maths"; taken literally it matches nothing.
    QTest::newRow("subject: _ is itself") << DetailOption::Subject << "1_0" << QList<int>{};
}

void TestRegisters::detailLists()
{
    QFETCH(DetailOption, option);
    QFETCH(QString, text);
    QFETCH(QList<int>, found);

    TempProgramFolder folder;
    Connection db = folder.open();
    addTeachers(db, QStringLiteral("TeBio"), searchFixture);
    RecordSet records;
    openDetailList(db, records, option, text);
    QCOMPARE(keysOf(records), found);
}

void TestRegisters::settingsReadFromKeyOne_data()
{
    // Rows are read in key order: a reader that does not ask for Key 1 gets
    // the other row first.
    QTest::addColumn<int>("otherKey");
    QTest::newRow("a row of Key 0 beside it") << 0;
    QTest::newRow("a row of Key -1 beside it") << -1;
}

// A file with a second settings row: every reader gets the values of Key 1,
// and the school's name and logo are written there.
void TestRegisters::settingsReadFromKeyOne()
{
    QFETCH(int, otherKey);
    TempProgramFolder folder;
    Connection db = folder.open();
    Connection owner = folder.openAsOwner();
    // This update names no key, so it has to run before the second row is inserted, or it would
    // change both.
    owner.execute(
        QStringLiteral("UPDATE Custom SET Splashtime = 111, Welcometime = 222, Welcome = 1, Viewe = 2, "
                       "schName = 'Key One College', Picture = '/one.png'"));
    // The other row differs from Key 1 in every value, including the password, so a reader that
    // picks the wrong row or mixes the two is noticed.
    owner.execute(
        QStringLiteral("INSERT INTO Custom (Key, Pass, Splashtime, Welcometime, Welcome, Viewe, schName, "
                       "Picture) VALUES (?, ?, 999, 888, 0, 1, 'Other College', '/other.png')"),
        {otherKey, HashPassword(QStringLiteral("other pw"))});

    SchoolSettings settings(db);
    const SchoolIdentity school = settings.read();
    QCOMPARE(QStringList({QString::number(school.key), school.schoolName, school.logoPath}),
             QStringList({"1", "Key One College", "/one.png"}));
    const std::optional<AdministratorSettings> shown = settings.readSettings();
    QVERIFY(shown);
    // The position shown is the column Viewe, here 2; the flag for the welcome is turned into a
    // number so that one list can hold all four.
    QCOMPARE(QList<qint64>({shown->splashTime, shown->welcomeTime, shown->position, qint64(shown->welcome)}),
             QList<qint64>({111, 222, 2, 1}));
    const StartupSettings startup = readStartupSettings(db);
    QCOMPARE(QList<int>({startup.splashTime, startup.welcomeTime, int(startup.welcome)}),
             QList<int>({111, 222, 1}));
    QVERIFY(settings.administratorPasswordMatches(TempProgramFolder::AdminPassword));
    // The second row's password is a valid hash of its own, yet it must not open the
    // administrator's login.
    QVERIFY(!settings.administratorPasswordMatches(QStringLiteral("other pw")));

    settings.writeSchool(QStringLiteral("Renamed College"), QStringLiteral("/new.png"));
    const auto schoolOf = [&db](int key) {
        return db.scalar(QStringLiteral("SELECT schName || ' ' || Picture FROM Custom WHERE Key = ?"), {key})
            .toString();
    };
    QCOMPARE(schoolOf(1), QStringLiteral("Renamed College /new.png"));
    // The write went to Key 1 alone; the other row keeps its name and logo.
    QCOMPARE(schoolOf(otherKey), QStringLiteral("Other College /other.png"));
}

void TestRegisters::clearPasswordHashedAtLogin_data()
{
    QTest::addColumn<bool>("administrator");
    QTest::newRow("operator") << false;
    QTest::newRow("administrator") << true;
}

// A password an older database kept in the clear is replaced by its hash at
// the first login with it, and no sooner: a wrong password changes nothing.
void TestRegisters::clearPasswordHashedAtLogin()
{
    QFETCH(bool, administrator);
    TempProgramFolder folder;
    Connection db = folder.open();
    const QString clear = QStringLiteral("Old Pw 1");
    Connection owner = folder.openAsOwner();
    if (administrator)
        owner.execute(QStringLiteral("UPDATE Custom SET Pass = ?"), {clear});
    else
        owner.execute(
            QStringLiteral("INSERT INTO Emptab (Empid, Fname, Lname, Psword) VALUES ('Olga1', 'Olga', "
                           "'Dias', ?)"),
            {clear});
    // Reads the raw column anew at each call, so it can be compared before and after a login.
    const auto stored = [&db, administrator] {
        return db
            .scalar(administrator ? QStringLiteral("SELECT Pass FROM Custom WHERE Key = 1")
                                  : QStringLiteral("SELECT Psword FROM Emptab WHERE Empid = 'Olga1'"))
            .toString();
    };
    // The ID in other letter case still finds the account and its row.
    const auto logIn = [&db, administrator](const QString& typed) {
        return administrator ? SchoolSettings(db).administratorPasswordMatches(typed)
                             : Operators(db).logIn(QStringLiteral("OLGA1"), typed).has_value();
    };

    // Differs from the stored password in letter case only, so this also shows that a clear
    // password is compared exactly.
    QVERIFY(!logIn(QStringLiteral("old pw 1")));
    QCOMPARE(stored(), clear);
    // Counted after the failed login and before the good one, so that the difference below belongs
    // to the replacement of the password alone.
    const qsizetype entries = History::entries(db).size();
    QVERIFY(logIn(clear));
    QVERIFY(isPasswordHash(stored()));
    QVERIFY(VerifyPassword(clear, stored()));
    // The stored value changed: its entry says so, never with a password.
    const QList<HistoryEntry> recorded = History::entries(db);
    QCOMPARE(recorded.size(), entries + 1);
    QCOMPARE(recorded.constLast().kind, QString::fromLatin1(history::PasswordHashed));
    QVERIFY(!historyDetailsText(recorded.constLast().details).contains(clear));
    const QString hash = stored();
    // This login is checked against the hash. Neither the stored value nor the number of entries
    // may change, since a new hash each time would add an entry each time.
    QVERIFY(logIn(clear));
    QCOMPARE(stored(), hash); // hashed once, not at every login
    QCOMPARE(History::entries(db).size(), entries + 1);
}

void TestRegisters::schoolSettingsAndLogins()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    Connection owner = folder.openAsOwner();
    owner.execute(QStringLiteral("INSERT INTO Emptab (Empid, Fname, Lname, Psword) VALUES (?, ?, ?, ?)"),
                  {QStringLiteral("Ädi"), QStringLiteral("Nimal"), QStringLiteral("Silva"),
                   HashPassword(QStringLiteral("pw 7"))});

    SchoolSettings settings(db);
    QCOMPARE(settings.read().schoolName, QStringLiteral("School Name Here"));
    settings.writeSchool(QStringLiteral("Central College"), QStringLiteral("/logo.png"));
    // A second object reads the values, so they come from the database and not from something the
    // writing object kept.
    const SchoolIdentity school = SchoolSettings(db).read();
    QCOMPARE(school.schoolName, QStringLiteral("Central College"));
    QCOMPARE(school.logoPath, QStringLiteral("/logo.png"));
    QVERIFY(settings.administratorPasswordMatches(TempProgramFolder::AdminPassword));
    QVERIFY(!settings.administratorPasswordMatches(QStringLiteral("pw 7")));

    Operators operators(db);
    // Every letter of the ID is in the opposite case, "Ä" included, so folding only A to Z would
    // not find the account. A successful login gives the first and last name joined by a space.
    QCOMPARE(operators.logIn(QStringLiteral("äDI"), QStringLiteral("pw 7")).value_or(QString()),
             QStringLiteral("Nimal Silva"));
    // Letter case is ignored in the ID but counts in the password.
    QVERIFY(!operators.logIn(QStringLiteral("Ädi"), QStringLiteral("PW 7")));
    QVERIFY(!operators.logIn(QStringLiteral("nobody"), QStringLiteral("pw 7")));

    // Without the settings row there is nothing to read or write.
    owner.execute(QStringLiteral("DELETE FROM Custom"));
    const std::optional<DbError> missing = failureOf([&] { settings.read(); });
    QVERIFY(missing);
    QCOMPARE(missing->kind(), DbError::Kind::NoCurrentRow);
}

ROLLBOOK_TEST_GUILESS_MAIN(TestRegisters)
void TestRegisters::pensionDate_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<int>("years");
    // The expected value is text and not a QDate, because results such as 2021/2/29 are not real
    // dates and QDate could not hold them.
    QTest::addColumn<QString>("expected");
    QTest::newRow("after 57") << QDate(1970, 10, 15) << 57 << "2027/10/15";
    QTest::newRow("after 60") << QDate(1970, 10, 15) << 60 << "2030/10/15";
    QTest::newRow("no leading zeros") << QDate(1970, 6, 5) << 57 << "2027/6/5";
    // 29 February stays day 29, even in a year without one.
    QTest::newRow("29 February, 57") << QDate(1964, 2, 29) << 57 << "2021/2/29";
    QTest::newRow("29 February, 60") << QDate(1964, 2, 29) << 60 << "2024/2/29";
    // An invalid birth date gives empty text, not an error.
    QTest::newRow("no birth date") << QDate() << 57 << "";
}

void TestRegisters::pensionDate()
{
    QFETCH(QDate, birth);
    QFETCH(int, years);
    QFETCH(QString, expected);
    QCOMPARE(teacher_rules::pensionDate(birth, years), expected);
}

#include "tst_registers.moc"
