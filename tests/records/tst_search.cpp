// The register's search from memory beside the same search run as a query,
// and how it follows changes made through any connection.
#include "data/CaseFolding.h"
#include "data/Schema.h"
#include "data/Transaction.h"
#include "records/RegisterConfig.h"
#include "registers/TeacherRegister.h"
#include "support/Teachers.h"
#include "support/TempProgramFolder.h"
#include "support/TestMain.h"

#include <QtTest>

using namespace rb;
using rb::test::TempProgramFolder;

namespace {

// The first column of every row, as texts.
QStringList column(Connection& db, const QString& sql)
{
    // One string per row in query order, so callers can join the list and check order, count and
    // content in a single comparison.
    Statement rows(db, sql);
    QStringList values;
    while (rows.step())
        values.append(rows.value(0).toString());
    return values;
}

// The searched columns of both registers, after the key.
const QStringList SearchedColumns = {"FName",  "NIC", "DOB",  "Phone", "Mobile",  "Ethnic",
                                     "TGrade", "EdQ", "ProQ", "Sex",   "Religion"};

// Latin, Cyrillic, Sinhala and Tamil texts in several letter cases, digits of
// other scripts, the characters of LIKE patterns, empty texts and NULLs.
const QList<QVariantList> SearchRegister = {
    {12, "A. Perera", "651234567V", "1970-04-21", "081-2234567", "0771234567", "Sinhala", "SLTS 2-I", "BSc",
     "Dip.in Ed.", "Male", "Buddhist"},
    {112, "K. PERERA", "751234567v", "1965-03-07", "0812 65", "077 123 4567", "SINHALA", "slts 3-i",
     "B.A. (Hons)", "PGDE", "male ", "buddhist"},
    {120, QStringLiteral("ЖАНА Пётр"), "1651234567", "1981-12-02", QStringLiteral("٠٨١٢٢٣٤٥٦٧"),
     QStringLiteral("෦෭෭෧෨෩"), "Other", "SLPS 1", "M.Sc.", "Trained_Teacher", "Female",
     "Christian"},
    {7, "O'Brien", "652345678V", QVariant(), "00", QStringLiteral("௦௭௭௧௨௩"), "Burgher", "Grade 1",
     "100% Maths", "PG Dip", "F", "Catholic"},
    {40, "Sup%er", QStringLiteral("１６５１２３"), "1970-10-15", "", "00", "Malay", "SLTS_1", "A/L", "N/A",
     "", "Islam"},
    {5, QStringLiteral("සුනිල් පෙරේරා"), "197012345678", "2001-01-05", "0812-345678", "0711111111",
     QStringLiteral("සිංහල"), QStringLiteral("ශ්‍රේණිය 1"), QStringLiteral("උපාධිය"),
     QStringLiteral("ඩිප්ලෝමාව"), QStringLiteral("පුරුෂ"), QStringLiteral("බෞද්ධ")},
    {6, QStringLiteral("முருகன் செல்வம்"), "199912345V", "1999-12-31", "021-2222222", "0762222222",
     QStringLiteral("தமிழ்"), QStringLiteral("தரம் 2"), QStringLiteral("பட்டம்"), QStringLiteral("டிப்ளோமா"),
     QStringLiteral("ஆண்"), QStringLiteral("இந்து")},
    {9, QStringLiteral("Straße \u212Aelvin"), "x_65", "1975-06-15", "\\", "[0-9]", "Tamil", "SLTS 2-II",
     "a\\%b", "'quoted'", "Male", "Hindu"},
    {11, QStringLiteral("\u0900x and \uFFFE"), "65%", "1970-04-02", "081", "077", "Moor", "SLEAS",
     QStringLiteral("BSc\u0080x"), "PGDE", "M", QString::fromUtf8("Islam\0Hindu", 11)},
    {200, "", "", QVariant(), "", "", "", "", "", "", "", ""},
    {30, QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
     QVariant(), QVariant(), QVariant()},
};

// The date goes through the system's locale and short date format. The date texts tried therefore
// follow the settings of the machine running the test, as no fixed layout would match everywhere.
QString shortDate(const QDate& date)
{
    return QLocale::system().toString(date, systemShortDateFormat());
}

// Search texts tried on every option.
QStringList searchTexts()
{
    // The text holding a NUL is given its length, 4, because fromUtf8 would otherwise stop at the
    // NUL and try only "is". The last text takes three bytes of UTF-8 per character, 51000 in all,
    // which is over SQLite's default pattern limit of 50000.
    return {"", "%", "%%", "_", "__", "%_", "_%", "a", "A", "e", "ma", "MA", "male", "f", "per", "PeR", "p%r",
            "O_B", "o'b", "'", "\\", "[", "[0-9]", "%er", "er%", "1", "12", "65", "077", "081", "0812",
            "100%", "100\\%", "s_ts", "slts 2", "i", "hindu", QString::fromUtf8("is\0x", 4),
            QStringLiteral("жана"), QStringLiteral("ЖАНА"), QStringLiteral("пётр"), QStringLiteral("සුනිල්"),
            QStringLiteral("පෙරේරා"), QStringLiteral("සිං"), QStringLiteral("முருகன்"), QStringLiteral("தமிழ்"),
            QStringLiteral("෦෭෭"), QStringLiteral("௦௭௭"), QStringLiteral("٠٨١"),
            QStringLiteral("１６５"), shortDate(QDate(1970, 4, 21)), shortDate(QDate(1965, 3, 7)),
            shortDate(QDate(1970, 4, 2)).left(4), "1970", "04", "-04-", QStringLiteral("straße"),
            QStringLiteral("STRASSE"), "k", QStringLiteral("\u212A"),
            // What SQLite reads as U+FFFD, and U+0080, which it seeks byte by byte.
            QStringLiteral("\uFFFF"), QStringLiteral("%\uFFFD"), QStringLiteral("\u0080x"),
            // Longer than the database takes a pattern.
            QString(17000, QChar(0x0D85))};
}

// The register's rows from the table above, every other column NULL.
QList<QVariantMap> rowsOf(RegisterKind kind)
{
    // The two registers name their key column differently; the searched columns have the same
    // names in both.
    const QString key = kind == RegisterKind::Serving ? QStringLiteral("TeaNo") : QStringLiteral("TeNo");
    QList<QVariantMap> rows;
    for (const QVariantList& values : SearchRegister) {
        QVariantMap row{{key, values[0]}};
        // The key sits at values[0], so each searched column is found one place further on: FName
        // is SearchedColumns[0] and values[1], Religion is SearchedColumns[10] and values[11].
        // Every row of the table must hold 12 values, with QVariant() for a NULL, or the index
        // runs past its end.
        for (int i = 0; i < SearchedColumns.size(); ++i)
            row.insert(SearchedColumns[i], values[i + 1]);
        rows.append(row);
    }
    return rows;
}

// The outcome of a search: the numbers found in order, or the failure.
QString outcome(const std::function<QList<int>()>& search)
{
    // A text is returned so that results and failures can be compared alike. Order counts, as
    // "7,12" differs from "12,7"; nothing found gives an empty text. A DbError becomes text too,
    // so a pattern refused by the database must be refused in memory with the same number and
    // description. Other exceptions pass through and fail the test.
    try {
        QStringList numbers;
        for (int number : search())
            numbers.append(QString::number(number));
        return numbers.join(QLatin1Char(','));
    } catch (const DbError& error) {
        return QStringLiteral("failed: %1 %2").arg(error.number()).arg(error.description());
    }
}

// The search as it ran as a query on every keystroke before it ran in memory.
QList<int> searchInDatabase(Connection& db, const TeacherRegister& teachers, const SearchOption& option,
                            const QString& text)
{
    QString operand = QStringLiteral("\"%1\"").arg(QString::fromLatin1(option.column));
    if (option.dateText)
        operand = QStringLiteral("shortdate(%1)").arg(operand);
    // The text goes in unescaped, so % and _ typed by the user stay wildcards: "O_B" under
    // Contains becomes "%O_B%" and finds O'Brien, the _ standing for the apostrophe. Under
    // BeginsWith "0812" becomes "0812%", and under Equals the text is the whole pattern.
    const QString pattern = option.match == SearchMatch::Equals ? text
                            : option.match == SearchMatch::BeginsWith
                                ? text + QLatin1Char('%')
                                : QLatin1Char('%') + text + QLatin1Char('%');
    RecordSet rows;
    // Both sides are folded, so letter case beyond ASCII is ignored as well, which SQLite's own
    // LIKE does not do. There is no ESCAPE clause, so a backslash is an ordinary character:
    // "100\%" does not find "100% Maths". Ordering by the key makes the list comparable with the
    // register's view.
    rows.open(db,
              QStringLiteral("SELECT * FROM \"%1\" WHERE fold(%2) LIKE fold(?) ORDER BY \"%3\"")
                  .arg(teachers.table(), operand, teachers.keyColumn()),
              {pattern});
    QList<int> numbers;
    for (int row = 0; row < rows.recordCount(); ++row)
        numbers.append(rows.valueAt(row, 0).toInt());
    return numbers;
}

QList<int> numbersOf(const RecordSet& view)
{
    QList<int> numbers;
    for (int row = 0; row < view.recordCount(); ++row)
        numbers.append(view.valueAt(row, 0).toInt());
    return numbers;
}

// Looks for the text anywhere in FName, with the date conversion off. The search replaces what the
// register's view shows, so a view read earlier no longer holds the previous result.
QList<int> searchFor(TeacherRegister& teachers, const QString& text)
{
    teachers.search(QStringLiteral("FName"), SearchMatch::Contains, false, text);
    return numbersOf(teachers.view());
}

// Writes through the connection alone; no TeacherRegister is told of the new row.
// searchSeesEveryChange depends on this to show that a search notices such writes by itself.
void addTeacher(Connection& db, int number, const QString& name)
{
    test::addTeacher(db, RegisterKind::Serving, {{"TeaNo", number}, {"FName", name}});
}

} // namespace

// The shared database serves only the comparison of memory and query, which reads it. The tests
// that write make a folder of their own, so their rows cannot disturb the fixture.
class TestSearch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void memoryFindsWhatTheQueryFinds_data();
    void memoryFindsWhatTheQueryFinds();
    void searchSeesEveryChange();
    void writesThroughASearchReachTheTeacherShown();

private:
    // Declared before the connection, so it is destroyed after it: the database is closed before
    // its folder goes.
    TempProgramFolder m_folder;
    std::optional<Connection> m_db;
};

void TestSearch::initTestCase()
{
    m_db.emplace(m_folder.open());
    test::addTeachers(*m_db, RegisterKind::Serving, rowsOf(RegisterKind::Serving));
    test::addTeachers(*m_db, RegisterKind::Transferred, rowsOf(RegisterKind::Transferred));
}

void TestSearch::memoryFindsWhatTheQueryFinds_data()
{
    QTest::addColumn<const RegisterConfig*>("config");
    QTest::addColumn<int>("option");
    // One test row for each search option of each register, so an option added to a configuration
    // is compared without a change here.
    for (const RegisterConfig* config : {&servingRegister(), &transferredRegister()})
        for (int i = 0; i < config->searchOptions.size(); ++i)
            QTest::addRow("%s %s", qPrintable(config->screenName), config->searchOptions[i].control)
                << config << i;
}

void TestSearch::memoryFindsWhatTheQueryFinds()
{
    // SQLite's LIKE has no escape character unless one is named, while PostgreSQL's takes the
    // backslash by default, so the texts with a backslash would mean something else there.
    if (TempProgramFolder::onServer())
        QSKIP("the yardstick is SQLite running the same LIKE");
    QFETCH(const RegisterConfig*, config);
    QFETCH(int, option);
    const SearchOption& searchOption = config->searchOptions[option];
    TeacherRegister teachers(config->kind);
    teachers.open(*m_db);
    // Counted before the first search, while the view still shows the whole register.
    const int all = teachers.view().recordCount();

    QStringList differences;
    int narrowing = 0; // texts that find some teachers but not all
    for (const QString& text : searchTexts()) {
        const QString inDatabase =
            outcome([&] { return searchInDatabase(*m_db, teachers, searchOption, text); });
        // The same register is searched with text after text, so anything wrongly kept from the
        // previous text shows up as a difference.
        const QString inMemory = outcome([&] {
            teachers.search(QString::fromLatin1(searchOption.column), searchOption.match,
                            searchOption.dateText, text);
            return numbersOf(teachers.view());
        });
        if (inMemory != inDatabase)
            differences.append(
                QStringLiteral("\"%1\": query %2, memory %3").arg(text.left(20), inDatabase, inMemory));
        // The numbers are joined by commas, so "12,112" has one comma and counts as 2. Failures
        // are left out below, since their description may hold commas too.
        const qsizetype found = inDatabase.isEmpty() ? 0 : inDatabase.count(QLatin1Char(',')) + 1;
        if (!inDatabase.startsWith(QLatin1String("failed")) && found > 0 && found < all)
            ++narrowing;
    }
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
    // Without this, a column alike in all rows would let both searches agree while proving
    // nothing.
    QVERIFY2(narrowing >= 3, "the fixture does not tell teachers apart by this column");
}

// Commits of another connection, writes through the register's own
// connection that bypass the register, and a transaction rolled back: each
// is found by the next search, even with the same text.
void TestSearch::searchSeesEveryChange()
{
    TempProgramFolder folder;
    Connection mine = folder.open();
    Connection other = folder.openAsOwner();
    addTeacher(mine, 1, QStringLiteral("A. Perera"));
    addTeacher(mine, 2, QStringLiteral("B. Silva"));
    TeacherRegister teachers(RegisterKind::Serving);
    teachers.open(mine);
    QCOMPARE(searchFor(teachers, "per"), QList<int>{1});

    addTeacher(other, 3, QStringLiteral("C. Pereira"));
    QCOMPARE(searchFor(teachers, "per"), (QList<int>{1, 3}));
    other.execute(QStringLiteral("UPDATE TeBio SET FName = 'A. Silva' WHERE TeaNo = 1"));
    QCOMPARE(searchFor(teachers, "per"), QList<int>{3});
    QCOMPARE(searchFor(teachers, "silva"), (QList<int>{1, 2}));

    // Another part of the program writing through the same connection.
    addTeacher(mine, 4, QStringLiteral("D. Silvester"));
    // "Silvester" contains "silv" but not "silva", so teacher 4 appears only with the shorter
    // text. That search must also find a row that the result just before it did not hold.
    QCOMPARE(searchFor(teachers, "silva"), (QList<int>{1, 2}));
    QCOMPARE(searchFor(teachers, "silv"), (QList<int>{1, 2, 4}));
    {
        Transaction undone(mine);
        mine.execute(QStringLiteral("DELETE FROM TeBio WHERE TeaNo = 2"));
        // The search sees the deletion before it is committed. Nothing it remembers may outlast
        // the rollback at the end of this block, or teacher 2 would be missing from the same
        // search below.
        QCOMPARE(searchFor(teachers, "silv"), (QList<int>{1, 4}));
    }
    QCOMPARE(searchFor(teachers, "silv"), (QList<int>{1, 2, 4}));

    // Back to the whole register, as stored now.
    other.execute(QStringLiteral("DELETE FROM TeBio WHERE TeaNo = 4"));
    teachers.showAll();
    QCOMPARE(numbersOf(teachers.view()), (QList<int>{1, 2, 3}));
}

// A teacher edited or removed while a search shows only some rows is the
// teacher shown; re-reading keeps the search.
void TestSearch::writesThroughASearchReachTheTeacherShown()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    for (int number = 1; number <= 6; ++number)
        addTeacher(db, number,
                   number % 2 ? QStringLiteral("Perera %1").arg(number) : QStringLiteral("Silva"));
    TeacherRegister teachers(RegisterKind::Serving);
    teachers.open(db);
    QCOMPARE(searchFor(teachers, "perera"), (QList<int>{1, 3, 5}));
    RecordSet& view = teachers.view();
    // Update is given values but not which row to change, so the current row must be the teacher
    // meant. Row 1 of this view is teacher 3, while row 1 of the whole register is teacher 2; a
    // mix-up would overwrite a Silva.
    view.moveNext();
    QVariantList values = view.rowAt(1).mid(0, TeacherRegister::sharedColumnCount());
    values[1] = QStringLiteral("Perera Three");
    teachers.update(values);
    QCOMPARE(view.valueAt(1, 1).toString(), QStringLiteral("Perera Three"));
    QCOMPARE(column(db, QStringLiteral("SELECT FName FROM TeBio ORDER BY TeaNo")).join(QLatin1Char('|')),
             QStringLiteral("Perera 1|Silva|Perera Three|Silva|Perera 5|Silva"));

    teachers.remove(5);
    QCOMPARE(column(db, QStringLiteral("SELECT TeaNo FROM TeBio ORDER BY TeaNo")).join(QLatin1Char(',')),
             QStringLiteral("1,2,3,4,6"));
    // Re-reading repeats the search for "perera". Teacher 3 still matches under the new name and
    // teacher 5 is gone, which leaves 1 and 3. The reference taken above must still be the
    // register's view.
    teachers.requery();
    QCOMPARE(numbersOf(view), (QList<int>{1, 3}));
    QCOMPARE(view.valueAt(1, 1).toString(), QStringLiteral("Perera Three"));
}

ROLLBOOK_TEST_MAIN(TestSearch)
#include "tst_search.moc"
