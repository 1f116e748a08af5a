// The field-selection and experience-range lists of the report selection screen.

#include "PdfText.h"
#include "SelectionScreenTest.h"
#include "data/Clock.h"
#include "reports/ReportSelectionScreen.h"
#include "support/FakeAppContext.h"
#include "support/MessageBoxAnswerer.h"
#include "support/Teachers.h"
#include "support/TempProgramFolder.h"
#include "support/TestRunner.h"
#include "ui/FileDialogs.h"
#include "ui/ReportPreview.h"

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

using namespace rb;
using rb::test::FakeAppContext;
using rb::test::MessageBoxAnswerer;
using rb::test::TempProgramFolder;

namespace {

const QString School = QStringLiteral("Lake View College");

// Ages, services and times in this school as they stand on 15 July 2016,
// counted by calendar months:
//   1 born 31 July 1980: 36 from July 2016 on; service 11 years minus a month: 10; school 2
//   2 born March 1986: 30; service 20; school since 1 July 2016: 0
//   3 born July 1951: 65; service 40; no school date
//   4 no date of birth; service 26; school 16
//   5 born December 1990: 25 years minus five months: 25; no service date; school from next month: -1
void addTeachers(Connection& db)
{
    // A null pointer in a text column stands for a missing value. The teachers with no date of
    // birth, no service date or no school date test how the counted lists treat an absent date.
    struct Row
    {
        int number;
        const char *title, *name, *sex, *ethnic, *religion, *add2, *preSchool, *dob, *firstApp, *school;
    };
    // The rows are stored in the order 4, 1, 3, 2, 5, so a list that comes out as 1 to 5 has been
    // sorted by number and is not just in the order of entry.
    const Row rows[] = {
        {4, "Rev.", "D. Thero", "Male", "Sinhala", "Buddhist", "Temple Lane", "Hill School", nullptr,
         "1990-07-01", "2000-01-01"},
        {1, "Mr.", "A. Perera", "Male", "Sinhala", "Buddhist", "12 Lake Road", "Royal College", "1980-07-31",
         "2005-08-01", "2014-07-31"},
        {3, "Miss.", "C. Fernando", "Female", "Burgher", "Catholic", nullptr, "St. Anne's", "1951-07-01",
         "1976-01-01", nullptr},
        {2, "Mrs.", "B. Silva", "Female", "Tamil", "Hindu", "3 Hill Street", "Hindu College", "1986-03-15",
         "1996-07-20", "2016-07-01"},
        {5, "Mr.", "E. Nadar", "Male", "Tamil", "Christian", "Station Road", "N/A", "1990-12-10", nullptr,
         "2016-08-01"},
    };
    // A null pointer gives an invalid QVariant and not an empty string, which keeps a missing date
    // apart from a text. Building a QString from the null pointer would lose that difference.
    auto value = [](const char* text) { return text ? QVariant(QString::fromUtf8(text)) : QVariant(); };
    for (const Row& row : rows) {
        test::addTeacher(db, RegisterKind::Serving,
                         {{"TeaNo", row.number},
                          {"Title", value(row.title)},
                          {"FName", value(row.name)},
                          {"Sex", value(row.sex)},
                          {"Ethnic", value(row.ethnic)},
                          {"Religion", value(row.religion)},
                          {"Add2", value(row.add2)},
                          {"PreSchool", value(row.preSchool)},
                          {"DOB", value(row.dob)},
                          {"FApoDate", value(row.firstApp)},
                          {"ADTSchool", value(row.school)}});
    }
}

// Reads the numbers in the order of the report's rows, so comparing the result checks at once who
// is listed and in which order. An empty report gives an empty list.
QList<int> teacherNumbers(const report::Report& report)
{
    QList<int> numbers;
    const int column = report.rows.columnIndex(QStringLiteral("TeaNo"));
    for (int i = 0; i < report.rows.count(); ++i)
        numbers.append(report.rows.value(i, column).toInt());
    return numbers;
}

// Takes the text from the layout held by the preview, before any PDF is made. The labels asked for
// here are those in the Section4 band; column headings are read from Section2 by the tests
// themselves.
QString headerText(const report::Report& report, const char* label)
{
    return report.layout.control(QStringLiteral("Section4"), QString::fromLatin1(label)).text;
}

// The line of the printed page that holds `name`, blanks folded.
QString lineOf(const QString& pages, const QString& name)
{
    // Only line feeds split the text. The form feed that printedText() puts between pages is not a
    // split point, but simplified() folds it into a blank like other white space.
    for (const QString& line : pages.split(QLatin1Char('\n'))) {
        // The first line that matches wins, so the name searched for must not occur higher up on
        // the paper. As gaps between columns shrink to one blank, the expected lines in the tests
        // are written with single blanks.
        if (line.contains(name))
            return line.simplified();
    }
    // With no match the result is an empty string, which makes a comparison with an expected line
    // fail and shows that the line was not there.
    return {};
}

} // namespace

// Prints lists from the selection screen and checks them twice: in the report that the last
// preview holds, and in the text of a PDF exported from it. QtTest runs the private slots; a
// function ending in _data supplies the rows for the test of the same name, and init() and
// cleanup() surround each row. The expected numbers, ages and years of service follow from the
// teachers in addTeachers() and from the day set in init(), so a change to either must be carried
// into the data rows.
class TestLists : public rb::test::SelectionScreenTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    // This first group prints through Command3, Command4 and Command5, which belong to the field
    // selection.
    void firstWholeSelection();
    void wholeSelectionChoices_data();
    void wholeSelectionChoices();
    void emptyFieldStopsWholeSelection_data();
    void emptyFieldStopsWholeSelection();
    void individualSelection_data();
    void individualSelection();
    void teacherSheets_data();
    void teacherSheets();

    // The second group prints through Command7, with the bounds taken from cmbExp and cmbExp1.
    void experienceLists_data();
    void experienceLists();
    void countedDateIsRed_data();
    void countedDateIsRed();
    void invalidRange_data();
    void invalidRange();
    void experienceListOnPaper();

private:
    // Finds a control by its object name and its type. A missing name or a wrong type ends the
    // whole test program through qFatal, so callers may use the result without a null check.
    template <typename T> T* find(const QString& name) const
    {
        T* widget = m_screen->findChild<T*>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
    void pick(const QString& combo, const QString& name);
    // The text of the last preview's pages, exported to PDF.
    QString printedText();
};

void TestLists::initTestCase()
{
    // QtTest calls this once, before the first init(). The tests share these five teachers, and
    // none of them adds or changes one.
    prepareFolder(addTeachers, Qt::darkBlue);
}

void TestLists::init()
{
    // The day must stay 15 July 2016, because the ages and years listed above addTeachers() are
    // counted from it. The tests that need another day set the clock themselves after this.
    openScreen(School, QDateTime(QDate(2016, 7, 15), QTime(9, 0)));
}

void TestLists::cleanup()
{
    closeScreen();
}

// Choosing a name from the list, as the mouse or the arrow keys do.
void TestLists::pick(const QString& combo, const QString& name)
{
    auto* box = find<QComboBox>(combo);
    const int index = box->findText(name);
    // A failed check here returns from pick() alone. The test is marked as failed, but its own
    // code goes on after the call.
    QVERIFY2(index >= 0, qPrintable(name));
    box->setCurrentIndex(index);
    // QComboBox emits activated() only when a user makes the choice, not for setCurrentIndex().
    // Without this line a slot connected to that signal would not run, and only the text shown
    // would change.
    emit box->activated(index);
}

QString TestLists::printedText()
{
    // The folder and the PDF in it are deleted when this function returns, so the pages are read
    // into a string before that.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.pdf"));
    // With no preview, or after a failed export, the text is empty and the callers' searches for
    // expected words fail.
    if (!m_screen->lastPreview() || !m_screen->lastPreview()->exportPdf(path))
        return {};
    return rb::test::pdfPages(path).join(QLatin1Char('\f'));
}

// Prints with the screen as it opens, without touching a combo, so the columns are the opening
// ones: sex, ethnic group and religion.
void TestLists::firstWholeSelection()
{
    MessageBoxAnswerer answerer;
    find<QPushButton>("Command3")->click();
    // No message box may have appeared: the three fields are filled from the start, so nothing
    // stops the print.
    QVERIFY(answerer.seen().isEmpty());
    ReportPreview* preview = m_screen->lastPreview();
    QVERIFY(preview);
    const report::Report& report = preview->report();
    QCOMPARE(report.layout.name, QString("DR19"));
    QCOMPARE(teacherNumbers(report), QList<int>({1, 2, 3, 4, 5}));
    QCOMPARE(headerText(report, "Label10"), School);
    QCOMPARE(headerText(report, "Label13"), QString("Duradevs' details"));
    QCOMPARE(headerText(report, "Label14"), QString("5 Record(s)"));
    // Label12 carries the range in the experience lists. A whole selection has no range, so the
    // label must be empty here.
    QCOMPARE(headerText(report, "Label12"), QString());
    QVERIFY(!report.layout.control("Section4", "Image3").image.isNull());
    QCOMPARE(preview->accessibleName(), QString("Duradevs' details list, preview"));
    // The files proposed are named after the list, not the layout.
    QStringList proposed;
    FileDialogHook files;
    // The inspector keeps a reference to the list of proposed names. That list is declared before
    // the hook and so outlives it.
    files.setInspector([&proposed](QFileDialog& dialog) {
        // value(0) gives an empty string when the dialog proposes no file, where at(0) would stop
        // the program. The comparison below then shows the missing name.
        proposed.append(QFileInfo(dialog.selectedFiles().value(0)).fileName());
    });
    for (const char* action : {"ExportPdfAction", "ExportCsvAction"}) {
        files.setNextChoice({});
        preview->findChild<QAction*>(QString::fromLatin1(action))->trigger();
    }
    QCOMPARE(proposed, QStringList({"Duradevs' details list.pdf", "Duradevs' details list.csv"}));

    const QString text = printedText();
    // "Tea: NO" stands in the column heading, which makes it the key for finding the line of
    // headings on the paper.
    QVERIFY2(lineOf(text, "Tea: NO").contains("Duradev Name Sex Ethnic Group Religion"), qPrintable(text));
    QCOMPARE(lineOf(text, "A. Perera"), QString("1 Mr. A. Perera Male Sinhala Buddhist"));
    QCOMPARE(lineOf(text, "C. Fernando"), QString("3 Miss. C. Fernando Female Burgher Catholic"));
    // Checks the order on paper as well. If B. Silva were missing, indexOf() would give -1 and the
    // check would fail, and A. Perera is known to be there from the line comparison above.
    QVERIFY(text.indexOf("A. Perera") < text.indexOf("B. Silva"));
}

void TestLists::wholeSelectionChoices_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("picked"); // chosen from the list first, when not empty
    QTest::addColumn<QString>("typed");  // then typed over it, when not empty
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("line"); // A. Perera's printed line

    // The second field is replaced: "Sinhala" gives way to "12 Lake Road", while the sex before it
    // and the religion after it stay.
    QTest::newRow("Address II") << "cmb2"
                                << "Address II"
                                << ""
                                << "Address II"
                                << "1 Mr. A. Perera Male 12 Lake Road Buddhist";
    // The first field is replaced, so "Royal College" stands where "Male" was.
    QTest::newRow("Previous School") << "cmb1"
                                     << "Previous School"
                                     << ""
                                     << "Previous School"
                                     << "1 Mr. A. Perera Royal College Sinhala Buddhist";
    // A typed text changes the heading only. The column stays on religion, so the line still ends
    // in "Buddhist" below the heading "Faith".
    QTest::newRow("typed heading keeps the column") << "cmb3"
                                                    << ""
                                                    << "Faith"
                                                    << "Faith"
                                                    << "1 Mr. A. Perera Male Sinhala Buddhist";
    // The expected date is built with the system locale's short format and not written out, so the
    // row holds whatever the date format of the machine is.
    QTest::newRow("date column in the short form")
        << "cmb3"
        << "Date of Birth"
        << ""
        << "Date of Birth"
        << "1 Mr. A. Perera Male Sinhala " +
               QLocale::system().toString(QDate(1980, 7, 31), QLocale::ShortFormat);
}

void TestLists::wholeSelectionChoices()
{
    QFETCH(QString, combo);
    QFETCH(QString, picked);
    QFETCH(QString, typed);
    QFETCH(QString, heading);
    QFETCH(QString, line);

    // Picking comes before typing, because a pick replaces the text of the combo and would wipe
    // out a typed heading.
    if (!picked.isEmpty())
        pick(combo, picked);
    if (!typed.isEmpty())
        find<QComboBox>(combo)->setEditText(typed);
    find<QPushButton>("Command3")->click();
    QVERIFY(m_screen->lastPreview());
    const report::Report& report = m_screen->lastPreview()->report();
    // Each combo has its own heading label in the layout: cmb1 goes to Label8, cmb2 to Label2 and
    // cmb3 to Label5.
    const char* label = combo == "cmb1" ? "Label8" : combo == "cmb2" ? "Label2" : "Label5";
    QCOMPARE(report.layout.control("Section2", label).text, heading);

    const QString text = printedText();
    // The heading is looked for on paper too, so a label that is changed in the layout but not
    // printed is noticed.
    QVERIFY2(lineOf(text, "Tea: NO").contains(heading), qPrintable(text));
    QCOMPARE(lineOf(text, "A. Perera"), line);
}

// Each row empties one combo while the other two keep their opening texts, which shows that a
// single empty field is enough to stop the print.
void TestLists::emptyFieldStopsWholeSelection_data()
{
    QTest::addColumn<QString>("combo");
    QTest::newRow("cmb1") << "cmb1";
    QTest::newRow("cmb2") << "cmb2";
    QTest::newRow("cmb3") << "cmb3";
}

void TestLists::emptyFieldStopsWholeSelection()
{
    QFETCH(QString, combo);
    find<QComboBox>(combo)->setEditText(QString());
    // The answerer has to be in place before the click, since the message box opens while the
    // click is being handled.
    MessageBoxAnswerer answerer;
    find<QPushButton>("Command3")->click();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().text, QString("Please select Field"));
    QCOMPARE(answerer.seen().first().title, QString("Rollbook"));
    QCOMPARE(answerer.seen().first().icon, QMessageBox::NoIcon);
    QCOMPARE(answerer.seen().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The refusal must come before a preview is made, not after it.
    QVERIFY(!m_screen->lastPreview());
}

void TestLists::individualSelection_data()
{
    QTest::addColumn<QString>("field"); // picked in cmb1
    QTest::addColumn<QString>("sex");   // option chosen in the sex frame while "Sex" was shown
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("line"); // the first listed teacher's printed line

    // Option8 keeps the two women, 2 and 3. The line has one field after the name, as this list
    // prints cmb1 alone.
    QTest::newRow("ladies") << "Sex"
                            << "Option8" << QList<int>{2, 3} << "2 Mrs. B. Silva Female";
    QTest::newRow("gentlemen") << "Sex"
                               << "Option7" << QList<int>{1, 4, 5} << "1 Mr. A. Perera Male";
    QTest::newRow("all") << "Sex"
                         << "Option9" << QList<int>{1, 2, 3, 4, 5} << "1 Mr. A. Perera Male";
    // Option8 is chosen while the frame shows, then the field changes to the date of birth. All
    // five teachers must be listed, so the earlier choice of sex no longer restricts the list.
    QTest::newRow("date of birth, whatever the frame showed")
        << "Date of Birth"
        << "Option8" << QList<int>{1, 2, 3, 4, 5}
        << "1 Mr. A. Perera " + QLocale::system().toString(QDate(1980, 7, 31), QLocale::ShortFormat);
}

void TestLists::individualSelection()
{
    QFETCH(QString, field);
    QFETCH(QString, sex);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, line);

    // "Sex" is in cmb1 when the screen opens: the sex frame shows with "All".
    find<QRadioButton>("Option2")->click();
    // The sex is set before the field is changed, which is the order the date of birth row depends
    // on.
    find<QRadioButton>(sex)->setChecked(true);
    if (field != "Sex")
        pick("cmb1", field);
    // Command5 is the print button shown for Option2; Command3 belongs to Option1 and Command4 to
    // the two teacher sheets.
    find<QPushButton>("Command5")->click();
    QVERIFY(m_screen->lastPreview());
    const report::Report& report = m_screen->lastPreview()->report();
    QCOMPARE(report.layout.name, QString("DR191"));
    QCOMPARE(teacherNumbers(report), numbers);
    QCOMPARE(headerText(report, "Label13"), "Duradevs' details - " + field);
    QCOMPARE(headerText(report, "Label14"), QStringLiteral("%1 Record(s)").arg(numbers.size()));

    const QString text = printedText();
    QVERIFY2(text.contains("Duradevs' details - " + field), qPrintable(text));
    QVERIFY(lineOf(text, "Tea: NO").contains(field));
    // The name to look for comes from the first row of the report, so the line checked is that of
    // the teacher listed first. No data row expects an empty list, so row 0 exists.
    QCOMPARE(lineOf(text, report.rows.value(0, report.rows.columnIndex("FName")).toString()), line);
}

void TestLists::teacherSheets_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("cells"); // the date and signature cells

    // Both sheets use the layout DR61. They differ in the title and in whether the date and
    // signature cells are visible.
    QTest::newRow("Signature Sheet") << "Option12"
                                     << "Signature Sheet" << true;
    QTest::newRow("Duradev List") << "Option13"
                                  << "Duradevs' List" << false;
}

void TestLists::teacherSheets()
{
    QFETCH(QString, option);
    QFETCH(QString, title);
    QFETCH(bool, cells);

    // A teacher list printed before must not leave its changes on the sheet.
    find<QRadioButton>("Option13")->click();
    // This first print hides the cells. When the signature sheet follows, they must be visible
    // again, which fails if the change was made on a layout that both prints share.
    find<QPushButton>("Command4")->click();
    find<QRadioButton>(option)->click();
    find<QPushButton>("Command4")->click();
    QVERIFY(m_screen->lastPreview());
    const report::Report& report = m_screen->lastPreview()->report();
    QCOMPARE(report.layout.name, QString("DR61"));
    QCOMPARE(teacherNumbers(report), QList<int>({1, 2, 3, 4, 5}));
    // In this layout the title is in Label7, the school in Label11 and the count in Label5, unlike
    // the other lists, which use Label13, Label10 and Label14.
    QCOMPARE(headerText(report, "Label7"), title);
    QCOMPARE(headerText(report, "Label11"), School);
    QCOMPARE(headerText(report, "Label5"), QString("5 Record(s)"));
    // One line is checked in the heading band and one in the row band, as the cells have to go
    // from both.
    QCOMPARE(report.layout.control("Section2", "Line11").visible, cells);
    QCOMPARE(report.layout.control("Section1", "Line5").visible, cells);

    const QString text = printedText();
    QVERIFY2(text.contains(title), qPrintable(text));
    // The key is "Teach:" here, not the "Tea: NO" of the field lists.
    const QString headings = lineOf(text, "Teach:");
    QCOMPARE(headings,
             cells ? QString("Teach: No Duradev Name Date Signature") : QString("Teach: No Duradev Name"));
    QCOMPARE(lineOf(text, "B. Silva"), QString("2 B. Silva"));
}

void TestLists::experienceLists_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("range");

    const QDate july(2016, 7, 15);
    // The lower bound counts and the upper one does not. The ages are 36, 30, 65 and 25, and
    // teacher 4 has none; 65 < 65 fails, so 1, 2 and 5 remain. The label shows the last whole
    // year, 65 - 1 = 64.
    QTest::newRow("ages 0 to 65: no date, no one of 65")
        << "Option4"
        << "0"
        << "65" << july << QList<int>{1, 2, 5} << "0 >= Life Experience  < 65  (0 to 64 Year(s))";
    // Teacher 5 is 25 and fits. Teacher 2 is exactly 30, the upper bound, and stays out.
    QTest::newRow("the example range")
        << "Option4"
        << "20"
        << "30" << july << QList<int>{5} << "20 >= Life Experience  < 30  (20 to 29 Year(s))";
    // Equal bounds are accepted and give an empty list with a preview, not a message. Teacher 2 is
    // 30, but 30 < 30 fails, and the label reads 30 to 29.
    QTest::newRow("equal bounds list nobody")
        << "Option4"
        << "30"
        << "30" << july << QList<int>{} << "30 >= Life Experience  < 30  (30 to 29 Year(s))";
    // Only months count: from July 1980 to July 2016 there are 432 months, and 432 / 12 = 36,
    // although the birthday is still 30 days away.
    QTest::newRow("born 31 July: 36 on 1 July")
        << "Option4"
        << "36"
        << "37" << QDate(2016, 7, 1) << QList<int>{1} << "36 >= Life Experience  < 37  (36 to 36 Year(s))";
    // One day earlier it is June, so there are 431 months. 431 / 12 is a little under 36, which
    // makes 35 full years.
    QTest::newRow("born 31 July: 35 on 30 June")
        << "Option4"
        << "35"
        << "36" << QDate(2016, 6, 30) << QList<int>{1} << "35 >= Life Experience  < 36  (35 to 35 Year(s))";
    // Teacher 2 has 240 months of service, exactly 20 years, and so meets the lower bound. Teacher
    // 4 has 26 years; 10 and 40 fall outside, and teacher 5 has no service date.
    QTest::newRow("service") << "Option5"
                             << "20"
                             << "30" << july << QList<int>{2, 4}
                             << "20 >= Service Experience  < 30  (20 to 29 Year(s))";
    // "10 years" counts as 10 and "26.5" keeps its fraction, so the 26 years of teacher 4 are
    // still below it. The label repeats the lower text as typed and takes one from the upper
    // number: 26.5 - 1 = 25.5.
    QTest::newRow("bounds read from the start of the text")
        << "Option5"
        << "10 years"
        << "26.5" << july << QList<int>{1, 2, 4}
        << "10 years >= Service Experience  < 26.5  (10 years to 25.5 Year(s))";
    // "none" counts as 0, so the range is 0 up to but not including 1. Teacher 2 came this month
    // and has 0 years.
    QTest::newRow("a text without a number reads 0")
        << "Option6"
        << "none"
        << "1" << july << QList<int>{2} << "none >= Current School  Experience  < 1  (none to 0 Year(s))";
    // Teacher 5 starts next month, which is -1 month. Cutting -1 / 12 off to 0 would put this
    // teacher in the list, so the count has to round down to -1.
    QTest::newRow("a date after today is no year")
        << "Option6"
        << "0"
        << "65" << july << QList<int>{1, 2, 4} << "0 >= Current School  Experience  < 65  (0 to 64 Year(s))";
}

void TestLists::experienceLists()
{
    QFETCH(QString, option);
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(QDate, today);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, range);

    find<QRadioButton>(option)->click();
    find<QComboBox>("cmbExp")->setEditText(lower);
    find<QComboBox>("cmbExp1")->setEditText(upper);
    // The clock is moved after the screen has opened, so the rows for 1 July and 30 June hold only
    // if the day is read when printing. The late hour shows that the time of day does not matter.
    Clock::set(QDateTime(today, QTime(23, 59)));
    MessageBoxAnswerer answerer;
    find<QPushButton>("Command7")->click();
    // A range that lists nobody must pass without a message as well.
    QVERIFY(answerer.seen().isEmpty());
    QVERIFY(m_screen->lastPreview());
    const report::Report& report = m_screen->lastPreview()->report();
    QCOMPARE(report.layout.name, QString("DR171"));
    QCOMPARE(teacherNumbers(report), numbers);
    QCOMPARE(headerText(report, "Label12"), range);
    // The title is compared with the caption of the chosen option, so the two must stay the same
    // text.
    QCOMPARE(headerText(report, "Label13"), find<QRadioButton>(option)->text());
    QCOMPARE(headerText(report, "Label14"), QStringLiteral("%1 Record(s)").arg(numbers.size()));
    QCOMPARE(headerText(report, "Label10"), School);
    // The boxes keep their texts for the next print.
    QCOMPARE(find<QComboBox>("cmbExp")->currentText(), lower);
    QCOMPARE(find<QComboBox>("cmbExp1")->currentText(), upper);
}

void TestLists::countedDateIsRed_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("field");
    // Each kind of experience is counted from one date field: Text2 for life, Text4 for service
    // and Text5 for the current school.
    QTest::newRow("life") << "Option4"
                          << "Text2";
    QTest::newRow("service") << "Option5"
                             << "Text4";
    QTest::newRow("current school") << "Option6"
                                    << "Text5";
}

void TestLists::countedDateIsRed()
{
    QFETCH(QString, option);
    QFETCH(QString, field);

    // A list of another kind printed first must not leave its colour behind.
    find<QRadioButton>(option == "Option5" ? "Option6" : "Option5")->click();
    find<QComboBox>("cmbExp")->setEditText("0");
    find<QComboBox>("cmbExp1")->setEditText("65");
    find<QPushButton>("Command7")->click();
    find<QRadioButton>(option)->click();
    // The bounds are not typed again, because a successful print leaves them in their boxes.
    find<QPushButton>("Command7")->click();
    QVERIFY(m_screen->lastPreview());
    const report::Layout& layout = m_screen->lastPreview()->report().layout;
    // All three dates are checked, so the counted one must be red and the other two black. Looking
    // at the red one alone would miss a colour left from the first list.
    for (const char* date : {"Text2", "Text4", "Text5"}) {
        QCOMPARE(layout.control("Section1", date).foreColor,
                 date == field ? report::colours::Red : report::colours::Black);
    }
}

void TestLists::invalidRange_data()
{
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<bool>("refused");
    // The bounds are refused only when the upper one is the smaller. Equal bounds pass, as the row
    // "equal bounds list nobody" shows.
    QTest::newRow("upper below lower") << "40"
                                       << "30" << true;
    // An empty bound is refused and not read as 0, unlike a text without a number such as "none".
    QTest::newRow("lower empty") << ""
                                 << "30" << true;
    QTest::newRow("upper empty") << "20"
                                 << "" << true;
    // "10 years" is 10, above 9, although it sorts before "9" as a text.
    QTest::newRow("compared as numbers") << "9"
                                         << "10 years" << false;
}

void TestLists::invalidRange()
{
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(bool, refused);

    find<QComboBox>("cmbExp")->setEditText(lower);
    find<QComboBox>("cmbExp1")->setEditText(upper);
    MessageBoxAnswerer answerer;
    find<QPushButton>("Command7")->click();
    // init() has just opened the screen, so a preview can only come from this click.
    QCOMPARE(m_screen->lastPreview() == nullptr, refused);
    if (!refused) {
        QVERIFY(answerer.seen().isEmpty());
        return;
    }
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().text, QString("Invalid Range"));
    QCOMPARE(answerer.seen().first().title, QString("Error Selection"));
    QCOMPARE(answerer.seen().first().icon, QMessageBox::Warning);
    QCOMPARE(answerer.seen().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // A refusal empties both boxes, even the one whose text was usable. A successful print leaves
    // them alone.
    QCOMPARE(find<QComboBox>("cmbExp")->currentText(), QString());
    QCOMPARE(find<QComboBox>("cmbExp1")->currentText(), QString());
}

void TestLists::experienceListOnPaper()
{
    find<QRadioButton>("Option5")->click();
    find<QComboBox>("cmbExp")->setEditText("20");
    find<QComboBox>("cmbExp1")->setEditText("30");
    find<QPushButton>("Command7")->click();
    const QString text = printedText();
    QVERIFY2(text.contains(School), qPrintable(text));
    QVERIFY(text.contains("Service Experience"));
    QVERIFY(text.contains("2 Record(s)"));
    // The key has two closing brackets, as the range label ends that way. The label holds double
    // blanks, which lineOf() folds, so the expected text has single ones.
    QCOMPARE(lineOf(text, "Year(s))"), QString("20 >= Service Experience < 30 (20 to 29 Year(s))"));
    const QString silva = lineOf(text, "B. Silva");
    // The line begins with number, name and date of birth; the title is not printed in this list.
    QVERIFY2(silva.startsWith("2 B. Silva " +
                              QLocale::system().toString(QDate(1986, 3, 15), QLocale::ShortFormat)),
             qPrintable(silva));
    // The date of the first appointment, from which the 20 years are counted, must be on the same
    // line.
    QVERIFY(silva.contains(QLocale::system().toString(QDate(1996, 7, 20), QLocale::ShortFormat)));
    // A. Perera has 10 years of service, below the lower bound of 20. The search covers all pages,
    // not just one line.
    QVERIFY(!text.contains("A. Perera"));
}

// The entry point for a runner outside this file. The class sits in a source file, so its moc
// output has to be included at the end.
int runListTests(int argc, char** argv)
{
    TestLists test;
    return rb::test::runTestFunctions(test, argc, argv);
}

#include "tst_lists.moc"
