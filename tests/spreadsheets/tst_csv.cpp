// The spreadsheet file format: what is written, what is read, and the rows
// of a printed list as a spreadsheet.
#include "Spreadsheets.h"
#include "data/Csv.h"
#include "reportengine/LayoutCatalogue.h"
#include "reportengine/ReportCsv.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QtTest>

namespace rb::test {

void TestCsv::writesQuotedAndGuardedFields_data()
{
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("plain, number, empty")
        << QVariantList{"Perera", 12, QVariant()} << QByteArray("Perera,12,");
    QTest::newRow("comma and semicolon quoted")
        << QVariantList{"Perera, A.", "a;b"} << QByteArray("\"Perera, A.\",\"a;b\"");
    QTest::newRow("quote doubled") << QVariantList{"the \"Lake\" house"}
                                   << QByteArray("\"the \"\"Lake\"\" house\"");
    QTest::newRow("line breaks kept inside quotes")
        << QVariantList{"12 Lake Road\nGalle", "a\r\nb"} << QByteArray("\"12 Lake Road\nGalle\",\"a\r\nb\"");
    QTest::newRow("formula starts stay text") << QVariantList{"=1+1", "+94", "-x", "@SUM(A1)", "'=already"}
                                              << QByteArray("'=1+1,'+94,'-x,'@SUM(A1),''=already");
    QTest::newRow("negative number is a number") << QVariantList{-5} << QByteArray("-5");
    QTest::newRow("Sinhala and Tamil as UTF-8")
        << QVariantList{QStringLiteral("අනුර"), QStringLiteral("முருகன்")}
        << QStringLiteral("අනුර,முருகன்").toUtf8();
}

// Each row is one line ended by CR LF after the byte-order mark, and reading
// the file back gives every text exactly as it was written.
void TestCsv::writesQuotedAndGuardedFields()
{
    QFETCH(QVariantList, values);
    QFETCH(QByteArray, line);

    csv::Writer writer;
    writer.writeRow(values);
    QCOMPARE(writer.bytes(), QByteArray("\xEF\xBB\xBF") + line + "\r\n");

    csv::Writer withHeadings;
    QStringList headings;
    for (qsizetype i = 0; i < values.size(); ++i)
        headings.append(QStringLiteral("h%1").arg(i));
    withHeadings.writeHeadings(headings);
    withHeadings.writeRow(values);
    const csv::Table table = csv::read(withHeadings.bytes());
    QCOMPARE(table.rows.size(), 1);
    QStringList back;
    for (const QString& cell : table.rows.constFirst())
        back.append(csv::plainText(cell));
    QStringList expected;
    for (const QVariant& value : values)
        expected.append(value.toString());
    QCOMPARE(back, expected);
}

void TestCsv::readsTables_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QList<QStringList>>("rows");

    const QStringList ab = {"a", "b"};
    QTest::newRow("commas, LF") << QByteArray("a,b\n1,2\n") << "," << ab << QList<QStringList>{{"1", "2"}};
    QTest::newRow("BOM, CR LF, no last line end") << QByteArray("\xEF\xBB\xBF"
                                                                "a,b\r\n1,2")
                                                  << "," << ab << QList<QStringList>{{"1", "2"}};
    QTest::newRow("semicolons, commas inside values")
        << QByteArray("a;b\r\nPerera, A.;2,5\r\n") << ";" << ab << QList<QStringList>{{"Perera, A.", "2,5"}};
    QTest::newRow("quoted separators, quotes and line breaks")
        << QByteArray("a,b\r\n\"x,\"\"y\"\"\",\"line 1\r\nline 2\"\r\n") << "," << ab
        << QList<QStringList>{{"x,\"y\"", "line 1\r\nline 2"}};
    QTest::newRow("blank lines skipped, short rows kept")
        << QByteArray("a,b\n\n1\n\r\n3,4\n") << "," << ab << QList<QStringList>{{"1"}, {"3", "4"}};
    QTest::newRow("only headings") << QByteArray("a;b") << ";" << ab << QList<QStringList>{};
    QTest::newRow("empty fields") << QByteArray("a,b\n,\n") << "," << ab << QList<QStringList>{{"", ""}};

    // The file is read in pieces: a quote, a doubled quote and a character
    // of several bytes fall across their ends.
    const QString sinhala(30000, QChar(0x0D85)); // three bytes each
    const QString quoted = QString(70000, QLatin1Char('x')).insert(65530, QStringLiteral("\"\"q\"\""));
    QTest::newRow("values across the pieces read")
        << ("a,b\n" + sinhala.toUtf8() + ",\"" + quoted.toUtf8() + "\"\n") << "," << ab
        << QList<QStringList>{{sinhala, QString(quoted).replace(QLatin1String("\"\""), QLatin1String("\""))}};
    // A field longer than is kept is cut on a whole character, still longer
    // than any text that is stored.
    QTest::newRow("field longer than kept")
        << ("a,b\n" + QString(60000, QChar(0x0D85)).toUtf8() + ",2\n") << "," << ab
        << QList<QStringList>{{QString(csv::Reader::LongestField / 3, QChar(0x0D85)), "2"}};
}

void TestCsv::readsTables()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, separator);
    QFETCH(QStringList, headings);
    QFETCH(QList<QStringList>, rows);

    const csv::Table table = csv::read(bytes);
    QCOMPARE(QString(table.separator), separator);
    QCOMPARE(table.headings, headings);
    QCOMPARE(table.rows, rows);
}

void TestCsv::refusesUnreadableFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty") << QByteArray() << "The file is empty.";
    QTest::newRow("only a BOM and blank lines") << QByteArray("\xEF\xBB\xBF\r\n\r\n") << "The file is empty.";
    QTest::newRow("not UTF-8") << QByteArray("a,b\n\xE9t\xE9,2\n") << "not UTF-8";
    QTest::newRow("quote never closed") << QByteArray("a,b\n1,\"open\n2,3\n") << "line 2";
}

void TestCsv::refusesUnreadableFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    try {
        csv::read(bytes);
        QFAIL("the file was read");
    } catch (const csv::Error& error) {
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
    }
}

// Headings after the most kept are only counted; the rows keep every field.
void TestCsv::countsHeadingsAfterTheMostKept()
{
    QByteArray bytes("a,\"b,c\",d,\"e,\"\"f\"\"\",,g\r\n1,2,3,4,5,6\r\n");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    csv::Reader reader(buffer, -1, csv::Reader::Digest::None, 2);
    QCOMPARE(reader.headings(), (QStringList{"a", "b,c"}));
    QCOMPARE(reader.headingCount(), 6);
    QStringList cells;
    QVERIFY(reader.next(cells));
    QCOMPARE(cells, (QStringList{"1", "2", "3", "4", "5", "6"}));
}

// A reader's digest is of every byte of the device, each once, however many
// rows were read before it was asked for; none once the reader was moved on.
void TestCsv::digestsEveryByteRead()
{
    QStringList lines = {QStringLiteral("a,b")};
    for (int i = 0; i < 20000; ++i) // several of the pieces the reader reads at once
        lines.append(QStringLiteral("%1,x").arg(i));
    const QByteArray bytes = csvFile(lines);
    const auto digest = [](QByteArray read, int rows, qint64 seekTo = -1) {
        QBuffer buffer(&read);
        buffer.open(QIODevice::ReadOnly);
        csv::Reader reader(buffer, -1, csv::Reader::Digest::Keep);
        for (int row = 0; row < rows && reader.nextRow(); ++row) {
        }
        if (seekTo >= 0)
            reader.seek(seekTo);
        return reader.digestToEnd();
    };
    const QByteArray whole = QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256);
    QCOMPARE(digest(bytes, 0), whole);
    QCOMPARE(digest(bytes, 10), whole);
    QCOMPARE(digest(bytes, int(lines.size())), whole);
    QCOMPARE(digest(bytes, 10, 0), whole); // read again from the start
    QVERIFY(digest(QByteArray(bytes).replace(bytes.size() - 3, 1, "y"), 10) != whole);
    QCOMPARE(digest(bytes, 10, 4), QByteArray());
}

// A list exports the columns its detail band prints, left to right, headed as
// printed (a heading over a title and a name heads the name), dates in ISO form.
void TestCsv::reportColumnsAsPrinted()
{
    report::Layout layout = report::layoutByName(QStringLiteral("DR2"));
    report::ReportRows rows(
        {"TeaNo", "Title", "FName", "DOB", "TGrade", "ApoSub", "NIC", "PresSub", "Email"},
        {{3, "Mr.", "=A. Perera", "1980-02-29", "SLTS I", "Science", "801234567V", "Maths, IT", "x@y"}},
        {"DOB"});
    const QByteArray bytes = report::toCsv(report::makeReport(layout, rows));
    const csv::Table table = csv::read(bytes);
    QCOMPARE(table.headings, (QStringList{"Duradev NO", "Title", "Duradev Name", "DOB", "Duradev Grade",
                                          "Appointed Subject", "NIC No", "Present Subject"}));
    QCOMPARE(table.rows, (QList<QStringList>{{"3", "Mr.", "'=A. Perera", "1980-02-29", "SLTS I", "Science",
                                              "801234567V", "Maths, IT"}}));

    // A field hidden for a print is not exported.
    layout.setVisible(QStringLiteral("Section1"), QStringLiteral("NIC"), false);
    QVERIFY(!report::csvHeadings(layout).contains(QStringLiteral("NIC No")));
}

} // namespace rb::test
