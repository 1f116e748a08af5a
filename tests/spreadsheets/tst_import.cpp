// Teachers from a spreadsheet: mapping, the checks of each row, storing all
// or nothing, and photographs matched by number.
#include "Spreadsheets.h"
#include "data/Connection.h"
#include "data/Csv.h"
#include "data/DbError.h"
#include "registers/TeacherImport.h"
#include "registers/TeacherRegister.h"
#include "support/TempProgramFolder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <sys/stat.h>

namespace rb::test {
namespace {

// Counts the whole table, so a test that stores a teacher of its own first must add that one to
// the number it expects.
int storedCount(Connection& db)
{
    return db.scalar(QStringLiteral("SELECT count(*) FROM TeBio")).toInt();
}

// SQL cannot bind a column name as a parameter, so the name is put into the text in double quotes
// while the number is bound.
QVariant storedValue(Connection& db, int number, const QString& column)
{
    // The column name comes from the test's own table.
    return db.scalar(QStringLiteral("SELECT \"%1\" FROM TeBio WHERE TeaNo = ?").arg(column), {number});
}

// Puts the problems of all rows into one list in file order. Which row a problem belongs to is
// lost, so this suits tests that only ask whether a message occurs.
QStringList allProblems(const TeacherImport& import)
{
    QStringList problems;
    for (const TeacherImport::Row& row : import.rows())
        problems.append(row.problems);
    return problems;
}

// Gives an import that has been through check() and is ready for store(). The folder goes straight
// to check(), which looks there for photographs.
TeacherImport checked(Connection& db, const QStringList& lines, const QString& folder = {})
{
    TeacherImport import(csvFile(lines));
    import.check(db, folder);
    return import;
}

// WriteOnly creates the file and leaves it empty. The photographs made this way hold no picture
// data, so what the tests see of the matching depends on names and places.
void touch(const QString& path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

void TestImport::mapsHeadingsByNameOrCaption()
{
    // The headings mix captions and field names, differ in case and have a doubled blank in
    // "Denoted by  Initials"; all of these must still match.
    const TeacherImport import(QByteArray(
        "duradev no,SALARY SHEET NO,Name with Initials,Denoted by  Initials,Notes,E-mail,FName,TeaNo\n"));
    // The position is the column of the file and the value the teacher column it fills, -1 for
    // none. "duradev no" takes column 0 and "Name with Initials" column 1, so the later "TeaNo"
    // and "FName", which mean the same two columns, get -1.
    const QList<int> expected = {0,  38, 1,  2,
                                 -1, 19, -1, -1}; // a column is filled from the first heading only
    QCOMPARE(import.mapping(), expected);

    // A copy is changed, as the import above is const and its mapping has just been compared.
    TeacherImport remapped = import;
    remapped.setMapping(4, 19); // "Notes" to Email: "E-mail" lets go of it
    QCOMPARE(remapped.mapping().at(4), 19);
    QCOMPARE(remapped.mapping().at(5), -1);
    // Mandatory columns are reported by caption. No heading here gives a Title, whereas "SALARY
    // SHEET NO" filled column 38 and so must not be reported.
    QVERIFY(remapped.unmappedMandatory().contains(QStringLiteral("Title")));
    QVERIFY(!remapped.unmappedMandatory().contains(QStringLiteral("Salary Sheet No")));
}

// Each row is a whole file with the counts expected from it. checksAndStoresRows() stores teacher
// 7 before the check, so a row that uses number 7 is refused; the other rows keep away from that
// number.
void TestImport::checksAndStoresRows_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("refused");
    // It is enough that one refusal contains this text, so a row with several refused teachers
    // names the message of just one of them.
    QTest::addColumn<QString>("problem"); // in the refusals, when rows are refused
    // Left empty, no stored value is read back, which is needed where nothing is added.
    QTest::addColumn<QString>("column");  // a stored value of the first added teacher
    QTest::addColumn<QVariant>("stored");

    const QString h = TeacherHeadings;
    const auto row = [](int number) { return teacherLine(number); };
    QTest::newRow("plain") << csvFile({h, row(1), row(2)}) << 2 << 0 << ""
                           << "DOB" << QVariant("1980-02-29");
    QTest::newRow("BOM before the headings")
        << QByteArray("\xEF\xBB\xBF") + csvFile({h, row(1)}) << 1 << 0 << ""
        << "TeaNo" << QVariant(1);
    // The value is quoted in the file, with its own quotes doubled and a bare LF inside. It must
    // be stored with single quotes and the LF unchanged.
    QTest::newRow("quotes and a line break in a value")
        << csvFile({h, row(1).replace("1 Main Street", "\"12, \"\"Lake\"\" Road\nUnit 3\"")}) << 1 << 0 << ""
        << "Add1" << QVariant("12, \"Lake\" Road\nUnit 3");
    // The separators are swapped before "Perera, A." is put in. The other way round its comma
    // would become a semicolon too and split the name into two fields.
    QTest::newRow("semicolons") << csvFile({QString(h).replace(',', ';'),
                                            row(1).replace(',', ';').replace("A. Perera", "Perera, A.")})
                                << 1 << 0 << ""
                                << "FName" << QVariant("Perera, A.");
    // The text added to the row gives three fields of one blank and an empty one for the four
    // added headings. A blank phone number is stored as the filler "00", not as an empty text.
    QTest::newRow("blanks trimmed, fillers as Save")
        << csvFile({h + ",NIC,Phone,Mobile,Email", row(1).replace("Kandy", "  Kandy ") + ", , , ,"}) << 1 << 0
        << ""
        << "Phone" << QVariant("00");
    // U+00A0 and U+3000 go from the ends of the value, but the U+00A0 between "Kan" and "dy"
    // belongs to the text and stays.
    QTest::newRow("blanks of other scripts trimmed, kept inside")
        << csvFile({h, row(1).replace("Kandy", QStringLiteral("\u00A0Kan\u00A0dy\u3000"))}) << 1 << 0 << ""
        << "Add2" << QVariant(QStringLiteral("Kan\u00A0dy"));
    // The pattern is tied to the start of the line because "1," also occurs in "S1,"; a plain
    // replace would change the salary number as well.
    QTest::newRow("number with leading zeros")
        << csvFile({h, row(1).replace(QRegularExpression("^1,"), "0012,")}) << 1 << 0 << ""
        << "TeaNo" << QVariant(12);
    QTest::newRow("blank after only, trimmed")
        << csvFile({h, row(1).replace("Kandy", "Kandy ")}) << 1 << 0 << ""
        << "Add2" << QVariant("Kandy");
    QTest::newRow("only headings") << csvFile({h}) << 0 << 0 << ""
                                   << "" << QVariant();
    // A row of nothing but commas and an empty line count neither as added nor as refused.
    QTest::newRow("blank rows skipped") << csvFile({h, ",,,,", row(1), ""}) << 1 << 0 << ""
                                        << "" << QVariant();
    // "Pay" matches no teacher column, so Salary Sheet No is filled from nowhere and each row of
    // the file is refused for it.
    QTest::newRow("missing mandatory column")
        << csvFile({QString(h).replace("SalNo", "Pay"), row(1)}) << 0 << 1 << "Salary Sheet No is missing"
        << "" << QVariant();
    // One refused row does not hold back the others: teacher 2 is still stored.
    QTest::newRow("missing mandatory value")
        << csvFile({h, row(1).replace("Buddhist", ""), row(2)}) << 1 << 1 << "Religion is missing"
        << "" << QVariant();
    // Rows are numbered as in the file with the headings as row 1, so the two lines for teacher 5
    // are rows 2 and 4. Both are refused, since neither can be preferred, and the first one names
    // row 4.
    QTest::newRow("number twice in the file")
        << csvFile({h, row(5), row(6), row(5)}) << 1 << 2 << "Duradev No 5 is also in row 4 of the file"
        << "" << QVariant();
    QTest::newRow("number already stored")
        << csvFile({h, row(7), row(8)}) << 1 << 1 << "Duradev No 7 is already used"
        << "" << QVariant();
    // The second replace looks for "2,S2", which is found only at the start of the line, so it
    // turns the number into "abc" and leaves the salary number alone.
    QTest::newRow("number not whole")
        << csvFile({h, row(1).replace(QRegularExpression("^1,"), "12.5,"), row(2).replace("2,S2", "abc,S2")})
        << 0 << 2 << "is not a whole number"
        << "" << QVariant();
    QTest::newRow("the highest number") << csvFile({h, row(32767)}) << 1 << 0 << ""
                                        << "TeaNo" << QVariant(32767);
    // Teacher 5 stands in rows 2, 4 and 5. Each of the three names the other two, so the text
    // looked for here is that of row 4.
    QTest::newRow("number three times in the file") << csvFile({h, row(5), row(6), row(5), row(5)}) << 1 << 3
                                                    << "Duradev No 5 is also in row 2, 5 of the file"
                                                    << "" << QVariant();
    QTest::newRow("number out of range")
        << csvFile({h, row(40000)}) << 0 << 1 << "\"40000\" is not a whole number from -32768 to 32767"
        << "" << QVariant();
    // Two different reasons: 31/12/1980 puts the day first, and 1981-02-29 has the right form but
    // is no day of the calendar, as 1981 was not a leap year.
    QTest::newRow("date that cannot be read") << csvFile({h, row(1).replace("1980-02-29", "31/12/1980"),
                                                          row(2).replace("1980-02-29", "1981-02-29")})
                                              << 0 << 2 << "cannot be read as a date"
                                              << "" << QVariant();
    QTest::newRow("date with a year of two digits")
        << csvFile({h, row(1).replace("1980-02-29", "80-02-29")}) << 0 << 1 << "cannot be read as a date"
        << "" << QVariant();
    QTest::newRow("date with two kinds of separator")
        << csvFile({h, row(1).replace("1980-02-29", "1980-02/29")}) << 0 << 1 << "cannot be read as a date"
        << "" << QVariant();
    // A single-digit month or day and a time of midnight are accepted, and the date is stored in
    // ISO form whatever way it was written.
    QTest::newRow("date year first with slashes and a time")
        << csvFile({h, row(1).replace("1980-02-29", "1980/2/29 00:00:00")}) << 1 << 0 << ""
        << "DOB" << QVariant("1980-02-29");
    QTest::newRow("value too long") << csvFile({h, row(1).replace("1 Main Street", QString(126, 'x'))}) << 0
                                    << 1 << "Address is longer than 125 characters"
                                    << "" << QVariant();
    // 125 of these letters take 375 bytes in UTF-8 and still pass, so the limit is on characters
    // and not on bytes.
    QTest::newRow("Sinhala value as long as a box takes")
        << csvFile({h, row(1).replace("1 Main Street", QString(125, QChar(0x0D85)))}) << 1 << 0 << ""
        << "Add1" << QVariant(QString(125, QChar(0x0D85)));
    // Each of these characters is two UTF-16 units in a QString, so 63 of them count as 126, one
    // more than an address line takes.
    QTest::newRow("characters beyond U+FFFF count two")
        << csvFile({h, row(1).replace("1 Main Street", QString::fromUcs4(U"\U0001F600").repeated(63))}) << 0
        << 1 << "Address is longer than 125 characters"
        << "" << QVariant();
    QTest::newRow("value as long as a box takes")
        << csvFile({h, row(1).replace("A. Perera", QString(32767, 'x'))}) << 1 << 0 << ""
        << "FName" << QVariant(QString(32767, 'x'));
    QTest::newRow("value longer than a box takes")
        << csvFile({h, row(1).replace("A. Perera", QString(32768, 'x')), row(2)}) << 1 << 1
        << "Name with Initials is longer than 32767 characters"
        << "" << QVariant();
    // The reader cuts a field this long, but what it keeps is still over 32767 characters. The row
    // is therefore refused instead of being stored with a shortened value.
    QTest::newRow("value longer than is read")
        << csvFile({h, row(1).replace("Training", QString(3 * 1024 * 1024, 'x'))}) << 0 << 1
        << "Pro Qua is longer than 32767 characters"
        << "" << QVariant();
    // The length 9 is given because the text would otherwise end at its zero byte. Rows 1 to 4
    // hold U+0000, U+001B, U+007F and U+0085 and are refused; teacher 5 is stored.
    QTest::newRow("control characters")
        << csvFile({h, row(1).replace("A. Perera", QString::fromUtf8("A.\0Perera", 9)),
                    row(2).replace("Anura Perera", "Anura\x1bPerera"), row(3).replace("Mr.", "Mr.\x7f"),
                    row(4).replace("Central", QStringLiteral("Cen\u0085tral")), row(5)})
        << 1 << 4 << "Name with Initials holds a control character (U+0000)"
        << "" << QVariant();
    QTest::newRow("control character of two bytes")
        << csvFile({h, row(1).replace("Central", QStringLiteral("Cen\u009Ftral"))}) << 0 << 1
        << "Address line 3 holds a control character (U+009F)"
        << "" << QVariant();
    // The same kind of value is judged by its column: a line break refuses the name of teacher 1
    // but is kept, CR and LF both, in the address of teacher 2.
    QTest::newRow("line break only in an address")
        << csvFile({h, row(1).replace("A. Perera", "\"A.\nPerera\""),
                    row(2).replace("Kandy", "\"Kandy\r\nTown\"")})
        << 1 << 1 << "Name with Initials holds a control character (U+000A)"
        << "Add2" << QVariant("Kandy\r\nTown");
    QTest::newRow("tab refused") << csvFile({h, row(2).replace("SLTS I", "SLTS\tI")}) << 0 << 1
                                 << "Grade holds a control character (U+0009)"
                                 << "" << QVariant();
    // One day outside each end of the range; the next row takes the first and the last day that
    // are accepted.
    QTest::newRow("dates before 1900 or after 2100")
        << csvFile(
               {h, row(1).replace("1980-02-29", "1899-12-31"), row(2).replace("1980-02-29", "2101-01-01")})
        << 0 << 2 << "Date of Birth 1899-12-31 is not within the years 1900 to 2100"
        << "" << QVariant();
    QTest::newRow("dates in 1900 and 2100") << csvFile({h, row(1).replace("1980-02-29", "1900-01-01"),
                                                        row(2).replace("1980-02-29", "2100-12-31")})
                                            << 2 << 0 << ""
                                            << "DOB" << QVariant("1900-01-01");
    // The field does not begin with a quote, so the doubled quotes inside it are ordinary
    // characters and are stored doubled.
    QTest::newRow("formula-looking text stays text")
        << csvFile({h, row(1).replace("A. Perera", "=HYPERLINK(\"\"x\"\")")}) << 1 << 0 << ""
        << "FName" << QVariant("=HYPERLINK(\"\"x\"\")");
    // The apostrophe that an export puts before a formula start is taken off again, so the stored
    // name is "=1+1".
    QTest::newRow("guarded formula read back")
        << csvFile({h, row(1).replace("A. Perera", "'=1+1")}) << 1 << 0 << ""
        << "FName" << QVariant("=1+1");
    QTest::newRow("Sinhala and Tamil names")
        << csvFile({h, row(1)
                           .replace("A. Perera", QStringLiteral("අනුර පෙරේරා"))
                           .replace("Anura Perera", QStringLiteral("முருகன் செல்வம்"))})
        << 1 << 0 << ""
        << "IName" << QVariant(QStringLiteral("முருகன் செல்வம்"));

    // The numbers run from 1000 to 10999, clear of teacher 7, and the first added teacher has the
    // salary number S1000.
    QStringList many = {h};
    for (int number = 1000; number < 11000; ++number)
        many.append(row(number));
    QTest::newRow("10,000 rows") << csvFile(many) << 10000 << 0 << ""
                                 << "SalNo" << QVariant("S1000");
}

// Every row is checked with Save's rules; the rows that pass are stored and
// read back as checked.
void TestImport::checksAndStoresRows()
{
    QFETCH(QByteArray, file);
    QFETCH(int, added);
    QFETCH(int, refused);
    QFETCH(QString, problem);
    QFETCH(QString, column);
    QFETCH(QVariant, stored);

    // Each row of the table gets a new program folder and database, so nothing stored for one file
    // can change the outcome of the next.
    TempProgramFolder folder;
    Connection db = folder.open();
    // The teacher already in use for "number already stored", and the 1 in the count after the
    // import.
    QVERIFY(TeacherRegister::insertAll(db, RegisterKind::Serving, {storedTeacher(7)}));

    TeacherImport import(file);
    import.check(db);
    QCOMPARE(import.acceptedCount(), added);
    QCOMPARE(import.refusedCount(), refused);
    if (!problem.isEmpty()) {
        const QStringList problems = allProblems(import);
        QVERIFY2(std::any_of(problems.begin(), problems.end(),
                             [&](const QString& text) { return text.contains(problem); }),
                 qPrintable(problems.join(" | ")));
    }

    // store() returns how many rows it wrote. With no row accepted that is 0, which differs from
    // the -1 of a cancelled import.
    QCOMPARE(import.store(db), added);
    QCOMPARE(storedCount(db), 1 + added);
    if (!column.isEmpty()) {
        // The rows come in file order and refused ones stay among them, so the first accepted row
        // has to be searched for. Its first value is the Duradev No under which the stored value
        // is then looked up.
        const QList<TeacherImport::Row> rows = import.rows();
        const auto accepted = std::find_if(rows.begin(), rows.end(),
                                           [](const TeacherImport::Row& row) { return row.accepted(); });
        QVERIFY(accepted != rows.end());
        const int first = accepted->values.constFirst().toInt();
        QCOMPARE(storedValue(db, first, column), stored);
    }
}

// The register written out and read into an empty database gives the same rows.
// The imports' bulk insert stores a row without a Duradev No under the
// number after the highest stored, as New proposes it: from 1 in an empty
// register.
void TestImport::rowsWithoutANumberTakeTheNextOnes()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    const auto numberless = [](const QString& name) {
        QVariantList row = storedTeacher(1, name);
        // Column 0 is the Duradev No; a null there, and not a zero, is what marks the row as
        // having none.
        row[0] = QVariant();
        return row;
    };
    // Number and name are joined, as in "9:C", so that one comparison shows which row got which
    // number.
    const auto storedNumbers = [&db] {
        QStringList numbers;
        Statement rows(db, QStringLiteral("SELECT TeaNo || ':' || FName FROM TeBio ORDER BY TeaNo"));
        while (rows.step())
            numbers << rows.value(0).toString();
        return numbers;
    };
    QVERIFY(TeacherRegister::insertAll(db, RegisterKind::Serving, {numberless("A"), numberless("B")}));
    QCOMPARE(storedNumbers(), (QStringList{"1:A", "2:B"}));
    // "D" gets 10 although "C" is stored in the same call, so the rows before it in the list
    // already count. The free numbers 3 to 8 are not filled.
    QVERIFY(TeacherRegister::insertAll(db, RegisterKind::Serving, {storedTeacher(9, "C"), numberless("D")}));
    QCOMPARE(storedNumbers(), (QStringList{"1:A", "2:B", "9:C", "10:D"}));
}

void TestImport::roundTripOfTheRegister()
{
    TempProgramFolder source;
    Connection from = source.open();
    // The names try what a spreadsheet file can spoil: a comma with quotes, a formula start, and
    // Sinhala and Tamil letters. The number -5 checks that a negative value comes back as a
    // number.
    QList<QVariantList> teachers = {storedTeacher(1), storedTeacher(2, QStringLiteral("Perera, \"Sunil\"")),
                                    storedTeacher(3, QStringLiteral("=SUM(A1:A9)")),
                                    storedTeacher(4, QStringLiteral("අනුර පෙරේරා")),
                                    storedTeacher(-5, QStringLiteral("முருகன் செல்வம்"))};
    // Column 4 is the first address line, where a line break is allowed; the semicolon must not be
    // taken for a separator.
    teachers[1][4] = QStringLiteral("12 Lake Road\r\nUnit 3; rear");
    teachers[2][11] = QVariant(); // no date of birth
    // This text starts with an apostrophe of its own, which must survive beside the one used to
    // guard formula starts.
    teachers[3][21] = QStringLiteral("'@home");
    QVERIFY(TeacherRegister::insertAll(from, RegisterKind::Serving, teachers));
    TeacherRegister register_(RegisterKind::Serving);
    register_.open(from);
    const QByteArray bytes = csv::fromRecordSet(register_.view());
    // The register's texts are passed on as stored; the values would be written alike.
    csv::Writer byValues;
    // The headings written are the field names, which the import then has to match by itself, as
    // no mapping is set by hand below.
    byValues.writeHeadings(register_.view().fieldNames());
    for (int row = 0; row < register_.view().recordCount(); ++row)
        byValues.writeRow(register_.view().rowAt(row));
    QCOMPARE(bytes, byValues.bytes());

    // A second, empty database: in the first one each number would be refused as already used.
    TempProgramFolder target;
    Connection to = target.open();
    TeacherImport import(bytes);
    import.check(to);
    QCOMPARE(import.refusedCount(), 0);
    QCOMPARE(import.store(to), int(teachers.size()));

    TeacherRegister copy(RegisterKind::Serving);
    copy.open(to);
    // The loop below runs to the copy's own count, so the counts are compared first; otherwise
    // missing rows would go unnoticed.
    QCOMPARE(copy.view().recordCount(), register_.view().recordCount());
    // Rows are compared by position, which relies on both registers giving their rows in the same
    // order.
    for (int row = 0; row < copy.view().recordCount(); ++row)
        QCOMPARE(copy.view().rowAt(row), register_.view().rowAt(row));
}

// A number stored by someone else between the check and the import is
// refused by the database halfway through: nothing of the file is stored.
void TestImport::failureInTheMiddleStoresNothing()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    QStringList lines = {TeacherHeadings};
    for (int number = 1; number <= 3000; ++number)
        lines.append(teacherLine(number));
    TeacherImport import = checked(db, lines);
    QCOMPARE(import.acceptedCount(), 3000);

    // Stored after the check has accepted all 3000 rows, so the import still holds 1500 as good
    // and only the database can refuse it.
    QVERIFY(TeacherRegister::insertAll(db, RegisterKind::Serving, {storedTeacher(1500)}));
    int reported = 0;
    try {
        import.store(db, [&](int done, int) {
            // Keeps the last progress reported, to show later that the store had begun writing.
            // Going on is asked for each time, so the end cannot come from a cancel.
            reported = done;
        return true;
    });
    QFAIL("the import was stored");
}
catch (const DbError& error)
{
    // The refusal must arrive as a duplicate key, not as some other database error that would also
    // end the store.
    QVERIFY(error.isDuplicateKey());
}
QVERIFY(reported > 0); // rows were written before the refusal
// The one row left is the teacher 1500 stored by the test itself; the rows written before the
// refusal are gone again.
QCOMPARE(storedCount(db), 1);
} // namespace rb::test

void TestImport::cancelStoresNothing()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    QStringList lines = {TeacherHeadings};
    for (int number = 1; number <= 1000; ++number)
        lines.append(teacherLine(number));
    const TeacherImport import = checked(db, lines);
    QList<int> reports;
    // Returning false cancels. Reports of 200 and 400 pass, the one of 600 does not. A wrong total
    // would cancel at the first report, and the last number reported would then not be 600.
    const int stored = import.store(db, [&](int done, int total) {
        reports.append(done);
        return total == 1000 && done < 600;
    });
    // -1 tells a cancel from an import that had nothing to store, which gives 0.
    QCOMPARE(stored, -1);
    QCOMPARE(reports.constLast(), 600);
    QCOMPARE(storedCount(db), 0);
}

void TestImport::matchesPhotographsByNumber()
{
    QTemporaryDir outside;
    touch(outside.filePath("17.jpg"));
    QTemporaryDir photos;
    // The names cover leading zeros, capitals in the ending, two files for number 15, one for a
    // teacher whose row is refused, one for no teacher at all and one that is no picture.
    for (const char* name :
         {"12.jpg", "0013.JPG", "14.Png", "15.jpeg", "015.jpg", "16.jpg", "99.jpg", "notes.txt"})
        touch(photos.filePath(name));
    // The link has a fitting name and teacher 17 is in the file, so the only thing against it is
    // that it leads out of the folder.
    QVERIFY(QFile::link(outside.filePath("17.jpg"), photos.filePath("17.jpg")));

    TempProgramFolder folder;
    Connection db = folder.open();
    // Each row ends in a comma for an empty Picture, except teacher 18, whose own path must be
    // kept. Month 13 makes the row of teacher 16 a refused one.
    const TeacherImport import = checked(db,
                                         {TeacherHeadings + ",Picture", teacherLine(12) + ",",
                                          teacherLine(13) + ",", teacherLine(14) + ",", teacherLine(15) + ",",
                                          teacherLine(16).replace("1980-02-29", "1980-13-01") + ",",
                                          teacherLine(17) + ",", teacherLine(18) + ",D:/old/18.jpg"},
                                         photos.path());
    const QList<TeacherImport::Row> rows = import.rows();
    // Column 37 is Picture. An unknown number gives an empty text, which differs from the "N/A" of
    // a teacher without a photograph.
    const auto picture = [&](int number) {
        for (const TeacherImport::Row& row : rows)
            if (row.values.constFirst().toInt() == number)
                return row.values.at(37).toString();
        return QString();
    };
    const QDir dir(photos.path());
    // The path is expected absolute and with the separators of the system, in the spelling of the
    // file on disk: 13 is found as "0013.JPG".
    QCOMPARE(picture(12), QDir::toNativeSeparators(dir.absoluteFilePath("12.jpg")));
    QCOMPARE(picture(13), QDir::toNativeSeparators(dir.absoluteFilePath("0013.JPG")));
    QCOMPARE(picture(14), QDir::toNativeSeparators(dir.absoluteFilePath("14.Png")));
    QCOMPARE(picture(15), QStringLiteral("N/A")); // two photographs: neither is guessed
    QCOMPARE(picture(17), QStringLiteral("N/A")); // a link out of the folder is not taken
    QCOMPARE(picture(18), QStringLiteral("D:/old/18.jpg"));

    const QStringList unmatched = import.photographs().unmatched;
    const auto listed = [&](const QString& start) {
        return std::any_of(unmatched.begin(), unmatched.end(),
                           [&](const QString& line) { return line.startsWith(start); });
    };
    QVERIFY2(listed("015.jpg, 15.jpeg: more than one photograph"), qPrintable(unmatched.join(" | ")));
    QVERIFY(listed("16.jpg: no teacher")); // its row is refused
    QVERIFY(listed("99.jpg: no teacher"));
    QVERIFY(listed("notes.txt: not a picture"));
    QVERIFY(listed("17.jpg: not inside the folder"));
    // Of nine names in the folder three were matched. The two for number 15 share one line, which
    // leaves five.
    QCOMPARE(unmatched.size(), 5);
}

// A file chosen for import is opened without waiting and only when it is a
// regular file no larger than the limit; anything else is refused at once
// with the reason.
void TestImport::opensOnlyPlainFilesUpToTheLimit_data()
{
    // The kind tells the test what to put at the path; for "missing" it puts nothing there.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");

    QTest::newRow("named pipe") << "pipe"
                                << "could not be opened: it is not an ordinary file";
    QTest::newRow("link to a named pipe") << "link to pipe"
                                          << "could not be opened: it is not an ordinary file";
    QTest::newRow("device") << "device"
                            << "could not be opened: it is not an ordinary file";
    QTest::newRow("folder") << "folder"
                            << "could not be opened: it is not an ordinary file";
    QTest::newRow("missing") << "missing"
                             << "could not be opened: "; // the system's reason, in its language
    QTest::newRow("larger than the limit") << "large"
                                           << "is larger than 100 MB";
}

void TestImport::opensOnlyPlainFilesUpToTheLimit()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QString path = dir.filePath("teachers.csv");
    if (kind == "pipe" || kind == "link to pipe") {
        // Opening a named pipe for reading normally waits until someone writes to it. Nobody does
        // here, so an import that waited would hang the test.
        const QString pipe = dir.filePath("pipe.csv");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        if (kind == "pipe")
            path = pipe;
        else
            QVERIFY(QFile::link(pipe, path));
    } else if (kind == "device") {
        // A device that gives zero bytes without end, so reading it to its end would not finish.
        path = "/dev/zero";
    } else if (kind == "folder") {
        path = dir.path();
    } else if (kind == "large") {
        // Sparse: no disk is taken. Its first line is a valid heading.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(csvFile({TeacherHeadings, teacherLine(1)}));
        // One byte over the limit. The headings and a teacher at the start are valid, so the size
        // is the only reason left to refuse the file.
        QVERIFY(file.resize(TeacherImport::LargestFile + 1));
    }
    try {
        TeacherImport::fromFile(path);
        QFAIL("the file was opened");
    } catch (const csv::Error& error) {
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
        // The reason must come with the path, so that the user can tell which file was meant.
        QVERIFY2(error.message().contains(path), qPrintable(error.message()));
    }
}

// Each teacher column is filled from one column of the file at most: a file
// of more columns is refused as its headings are read, the limit named.
void TestImport::refusesMoreColumnsThanATeacherHas_data()
{
    // 39 is the number of teacher columns, so the first two rows stand on either side of the
    // limit.
    QTest::addColumn<int>("columns");
    QTest::newRow("as many as a teacher has") << 39;
    QTest::newRow("one more") << 40;
    QTest::newRow("10,000") << 10000;
}

void TestImport::refusesMoreColumnsThanATeacherHas()
{
    QFETCH(int, columns);
    QStringList headings = TeacherHeadings.split(QLatin1Char(','));
    // TeacherHeadings has 16 names, so the added ones run from "Notes 16"; for 39 columns the last
    // is "Notes 38". They match no teacher column and still count towards the limit.
    while (headings.size() < columns)
        headings.append(QStringLiteral("Notes %1").arg(headings.size()));
    QTemporaryDir dir;
    QFile file(dir.filePath("wide.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(csvFile({headings.join(QLatin1Char(',')), teacherLine(1)}));
    file.close();
    // Both outcomes are tested here: a file that opens must keep a mapping entry for each of its
    // columns and be within the limit, and a refused one must name its own number of columns.
    try {
        const TeacherImport import = TeacherImport::fromFile(file.fileName());
        QCOMPARE(import.mapping().size(), columns);
        QVERIFY(columns <= TeacherImport::columns().size());
    } catch (const csv::Error& error) {
        QCOMPARE(
            error.message(),
            QStringLiteral("The file has %1 columns, more than the 39 that can be imported (one for each "
                           "teacher column). Remove the columns that are not to be imported and choose "
                           "the file again.")
                .arg(columns));
    }
}

// A file written, touched or replaced after the preview, or while it is
// stored, is not stored from: the import says so and nothing is stored. A
// file written again with its size and time put back is told by its bytes.
void TestImport::refusesAFileChangedSinceThePreview_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("duringStore"); // else between the preview and the store
    QTest::addColumn<bool>("timePutBack"); // the file's size and time are as previewed
    QTest::newRow("a row added") << "append" << false << false;
    QTest::newRow("written again, same size") << "rewrite" << false << false;
    QTest::newRow("written again, same size, time put back") << "rewrite" << false << true;
    QTest::newRow("only touched") << "touch" << false << false;
    QTest::newRow("replaced by another file") << "replace" << false << false;
    QTest::newRow("written during the store") << "rewrite" << true << false;
    QTest::newRow("written during the store, time put back") << "rewrite" << true << true;
}

void TestImport::refusesAFileChangedSinceThePreview()
{
    QFETCH(QString, change);
    QFETCH(bool, duringStore);
    QFETCH(bool, timePutBack);
    TempProgramFolder folder;
    Connection db = folder.open();
    QTemporaryDir dir;
    const QString path = dir.filePath("teachers.csv");
    // Gives false for a file that cannot be opened as well as for one written only in part, so the
    // callers check a single result.
    const auto write = [&](const QString& target, const QByteArray& bytes, QIODevice::OpenMode mode) {
        QFile file(target);
        return file.open(mode) && file.write(bytes) == bytes.size();
    };
    // The time can only be set on an open file, and ReadWrite opens it without emptying it.
    const auto setWritten = [](const QString& target, const QDateTime& time) {
        QFile file(target);
        return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
    };
    // Larger than what the reader reads at once, so that a store reads on
    // from the file after its first rows.
    QStringList lines = {TeacherHeadings};
    for (int number = 1; number <= 1500; ++number)
        lines.append(teacherLine(number));
    const QByteArray bytes = csvFile(lines);
    QVERIFY(write(path, bytes, QIODevice::WriteOnly));
    // A minute in the past, so that writing the file again gives it a clearly different time even
    // where file times are coarse.
    const QDateTime written = QDateTime::currentDateTimeUtc().addSecs(-60);
    QVERIFY(setWritten(path, written));

    TeacherImport import = TeacherImport::fromFile(path);
    import.check(db);
    QCOMPARE(import.acceptedCount(), 1500);
    QCOMPARE(import.rows(0, 1).size(), 1); // unchanged, its rows are read again

    const auto changeFile = [&] {
        if (change == "append") {
            QVERIFY(write(path, csvFile({teacherLine(1501)}), QIODevice::Append));
        } else if (change == "rewrite") {
            // "Marri3d" is as long as "Married", so the size stays the same and only the bytes and
            // the time of writing differ.
            QVERIFY(write(path, QByteArray(bytes).replace("Married", "Marri3d"), QIODevice::WriteOnly));
        } else if (change == "touch") {
            QVERIFY(setWritten(path, written.addSecs(1)));
        } else {
            // The other file has the same bytes, size and time, and rename() puts it in place of
            // the first. It must be refused although nothing in its content differs.
            const QString other = dir.filePath("other.csv");
            QVERIFY(write(other, bytes, QIODevice::WriteOnly));
            QVERIFY(setWritten(other, written));
            QCOMPARE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
        }
        // Done after the writing, which would otherwise set a new time again.
        if (timePutBack)
            QVERIFY(setWritten(path, written));
    };
    if (!duringStore)
        changeFile();

    // The two messages show how the change was noticed: by size or time where these differ, by the
    // bytes where both were put back.
    const QString message =
        timePutBack
            ? QStringLiteral("The file %1 has changed since it was previewed (what it holds is not the "
                             "same, though its size and the time it was last written are).")
            : QStringLiteral("The file %1 has changed since it was previewed (its size or the time it "
                             "was last written is not the same).");
    // True only for a csv::Error with exactly the expected message and path. A step that runs
    // through gives false, so a missed change fails the test.
    const auto refused = [&](const std::function<void()>& step) {
        try {
            step();
        } catch (const csv::Error& error) {
            return error.message() == message.arg(path);
        }
        return false;
    };
    // The store, changing the file at its first report when the row says so.
    bool changed = false;
    const auto store = [&] {
        return import.store(db, [&](int, int) {
            // Only the first report changes the file. The callback goes on returning true, so the
            // store ends by the refusal and not by a cancel.
            if (duringStore && !changed) {
                changeFile();
                changed = true;
            }
            return true;
        });
    };
    QVERIFY(refused(store));
    // For the rows that change the file during the store, this shows that a report came and the
    // change was really made before the refusal.
    QCOMPARE(changed, duringStore);
    QCOMPARE(storedCount(db), 0);
    if (timePutBack)
        return; // the rows read again and a new check see the file as it is now
    // After the refusal the import stays tied to the file as it was previewed: it does not show
    // rows from the changed one either.
    QVERIFY(refused([&] { import.rows(0, 1); }));
    if (change == "rewrite, same stamp") {
        // Checked again, the rows are read as they are now.
        import.check(db);
        QCOMPARE(import.acceptedCount(), 0);
    } else {
        QVERIFY(refused([&] { import.check(db); }));
    }
}

// A file written while its rows are being stored is refused at the end of
// the pass: nothing of it is stored.
void TestImport::refusesAFileWrittenWhileItIsStored()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    QTemporaryDir dir;
    const QString path = dir.filePath("teachers.csv");
    QStringList lines = {TeacherHeadings};
    for (int number = 1; number <= 300; ++number)
        lines.append(teacherLine(number));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(csvFile(lines)) > 0);
    }
    // The file was closed at the end of the block above, so all its bytes are on disk before its
    // size and time are noted here.
    TeacherImport import = TeacherImport::fromFile(path);
    import.check(db);
    QCOMPARE(import.acceptedCount(), 300);
    // The change is made at the report of 200 of the 300 rows. If it fails, false cancels the
    // store, which then throws nothing, and the test fails instead of passing without a change.
    const auto touchOnce = [&](int done, int) {
        if (done == 200) {
            QFile file(path);
            return file.open(QIODevice::ReadWrite) &&
                   file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60),
                                    QFileDevice::FileModificationTime);
        }
        return true;
    };
    QVERIFY_THROWS_EXCEPTION(csv::Error, import.store(db, touchOnce));
    // The rows written before and after the change are all undone, though each of them had passed
    // the check.
    QCOMPARE(storedCount(db), 0);
}

} // namespace rb::test
