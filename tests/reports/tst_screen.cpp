/*
 * Opens the report selection screen for each test and works it through its radio buttons, inputs
 * and print buttons. One group of tests checks what the screen shows: the opening state, which
 * inputs and buttons each option brings up, focus, keys and leaving. The other prints details
 * lists through printWith() and compares messages, the report in the last preview and the text of
 * exported PDFs. The expected lists rest on the six teachers stored once at the start, whose
 * spellings differ in case on purpose. Controls are found by object name, so renaming one stops
 * the program.
 */
#include "PdfText.h"
#include "SelectionScreenTest.h"
#include "data/Clock.h"
#include "reports/ReportSelectionScreen.h"
#include "support/FakeAppContext.h"
#include "support/MessageBoxAnswerer.h"
#include "support/TabChain.h"
#include "support/Teachers.h"
#include "support/TempProgramFolder.h"
#include "support/TestRunner.h"
#include "ui/ReportPreview.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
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

const QString School = QStringLiteral("Hill Side College");

// The fixture register, stored out of number order.
void addTeachers(Connection& db)
{
    // Every text is given for every teacher, so no column here is missing; lists with missing
    // dates are tested in tst_lists.cpp.
    struct Row
    {
        int number;
        const char *title, *name, *subject, *religion, *civil, *grade, *edq, *proq;
    };
    // Teachers 1, 3 and 6 write their subject in three ways, and "buddhist", "bsc" and "married"
    // stand beside the capitalised forms, so a comparison that minds case loses somebody. The
    // storing order 6, 3, 1, 5, 2, 4 shows whether a list is sorted by number.
    const Row rows[] = {
        {6, "Mr.", "F. Khan", "mathematics", "Islam", "married", "Other", "A/L", "Training"},
        {3, "Miss.", "C. Fernando", "MATHS", "buddhist", "Married", "SLTS 2-I", "bsc", "Training"},
        {1, "Mr.", "A. Perera", "Mathematics", "Buddhist", "Married", "SLTS 2-I", "BSc", "Dip.in Ed."},
        {5, "Mr.", "E. \u00d6zil", "\u00c9ducation", "Catholic", "Married", "SLTS 2-II", "BSc", "Dip.in Ed."},
        {2, "Mrs.", "B. Silva", "Science", "Hindu", "UnMarried", "SLTS 1", "BA", "PGD in Ed."},
        {4, "Rev.", "D. Thero", "Children's Literature", "Buddhist", "UnMarried", "SLPS 3", "MA", "M.Ed."},
    };
    for (const Row& row : rows) {
        // The month of birth is the teacher's number, so teacher 6 gets 1970-06-15. The pattern
        // has room for one digit only: a number above 9 would not give a valid date.
        test::addTeacher(db, RegisterKind::Serving,
                         {{"TeaNo", row.number},
                          {"Title", QString::fromUtf8(row.title)},
                          {"FName", QString::fromUtf8(row.name)},
                          {"PresSub", QString::fromUtf8(row.subject)},
                          {"Religion", QString::fromUtf8(row.religion)},
                          {"Civil", QString::fromUtf8(row.civil)},
                          {"TGrade", QString::fromUtf8(row.grade)},
                          {"EdQ", QString::fromUtf8(row.edq)},
                          {"ProQ", QString::fromUtf8(row.proq)},
                          {"DOB", QStringLiteral("1970-0%1-15").arg(row.number)},
                          {"FApoDate", QStringLiteral("1995-02-01")}});
    }
}

// Keeps the order of the report, so a comparison with the expected list also checks the sorting.
QList<int> teacherNumbers(const report::Report& report)
{
    QList<int> numbers;
    const int column = report.rows.columnIndex(QStringLiteral("TeaNo"));
    for (int i = 0; i < report.rows.count(); ++i)
        numbers.append(report.rows.value(i, column).toInt());
    return numbers;
}

} // namespace

class TestSelectionScreen : public rb::test::SelectionScreenTest
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void initialState();
    void everyTabStopIsUsableAndNamed();
    void escapeExits();
    void detailsOptionsShowTheirInput_data();
    void detailsOptionsShowTheirInput();
    void subjectTextAndHeadingAreEmptied();
    void fieldSelectOptions_data();
    void fieldSelectOptions();
    void fieldCombosHoldColumnsAndSexFrame();
    void experienceAndMonthOptions();
    void exitUnlocksToolbarAndLeavesPreviews();

    void detailChecks_data();
    void detailChecks();
    void detailLists_data();
    void detailLists();
    void printedListCarriesFrameTexts();
    void typedTextsPrintAsTheyAre();

private:
    // Ends the program when no control has this name and type, so the tests use the result
    // unchecked. The name is a plain C string; tests that hold a QString pass it through
    // qPrintable(), whose buffer lasts until the end of the statement.
    template <typename T> T* find(const char* name) const
    {
        T* widget = m_screen->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    // Chooses a details option, fills in the input that belongs to it and presses the details
    // print button.
    void printWith(const char* option, const QString& text);
};

void TestSelectionScreen::initTestCase()
{
    // Runs once for the whole class. The tests print and read, and none changes a teacher, so they
    // do not depend on each other's order.
    prepareFolder(addTeachers, Qt::darkGreen);
}

void TestSelectionScreen::init()
{
    // QtTest calls init() before each test and each data row. The day matters for the month name
    // that initialState() expects in Label9.
    openScreen(School, QDateTime(QDate(2016, 3, 7), QTime(9, 0)));
}

void TestSelectionScreen::cleanup()
{
    closeScreen();
}

void TestSelectionScreen::everyTabStopIsUsableAndNamed()
{
    m_app->screenArea()->activateWindow();
    // Keyboard focus moves only within an active window, so the walk along the tab stops has to
    // wait for the activation.
    QVERIFY(QTest::qWaitForWindowActive(m_app->screenArea()));
    QStringList names;
    // The walk starts at optAll. It returns the stops at fault, which must be none, and fills in
    // the names it met for the two checks below.
    QCOMPARE(rb::test::faultyTabStops(m_screen, m_screen->findChild<QWidget*>("optAll"), &names),
             QStringList());
    // The three print buttons share a caption but not a name.
    QVERIFY(names.contains("Print details list"));
    QVERIFY(names.contains("Print experience list"));
}

void TestSelectionScreen::escapeExits()
{
    m_app->screenArea()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_app->screenArea()));
    m_screen->findChild<QWidget*>("optAll")->setFocus();
    // The key goes to a control with the focus and not to the screen itself, so it has to find its
    // way up to the screen as it does for a user.
    QTest::keyClick(m_screen->findChild<QWidget*>("optAll"), Qt::Key_Escape);
    // The list must hold exactly one call, so unlocking the toolbar twice would fail too.
    QCOMPARE(m_app->toolbarCalls, QStringList{"unlock"});
    // The screen is deleted once events are processed, not within the key press, so the check is
    // repeated until the guarded pointer is null. cleanup() then runs with the screen already
    // gone.
    QTRY_VERIFY(m_screen.isNull());
}

// Pins down everything the screen shows before the first click. Other tests build on it, for
// instance on "Sex" in cmb1 and on the hidden Option3.
void TestSelectionScreen::initialState()
{
    QCOMPARE(m_screen->objectName(), QString("FrmReport2"));
    // No details option yet: the hidden one is selected.
    QVERIFY(find<QRadioButton>("Option3")->isChecked());
    QVERIFY(!find<QRadioButton>("Option3")->isVisible());
    // With Option3 holding the selection, none of the seven visible options is checked, and a
    // print without a choice can be told apart and refused.
    for (const char* name :
         {"optAll", "optSub", "optReligion", "optCivil", "optGrade", "optEduQua", "optProQua"})
        QVERIFY(!find<QRadioButton>(name)->isChecked());
    // isVisible() is also false when a parent is hidden, so this proves something only because
    // other controls, such as Command3 further down, are found visible.
    for (const char* name :
         {"Label6", "txtSub", "Label2", "cmbReligion", "cmbCivil", "cmbGrade", "cmbEduQua", "cmbProQua"})
        QVERIFY2(!find<QWidget>(name)->isVisible(), name);

    // Collects the entries in list order, so the comparisons below also fix the order in which
    // they are offered.
    auto items = [this](const char* name) {
        QStringList list;
        const auto* combo = find<QComboBox>(name);
        for (int i = 0; i < combo->count(); ++i)
            list.append(combo->itemText(i));
        return list;
    };
    QCOMPARE(items("cmbGrade"),
             QStringList({"SLEAS I", "SLEAS II", "SLEAS III", "SLPS I", "SLPS 2-I", "SLPS 2-II", "SLPS 3",
                          "SLTS I", "SLTS 2-I", "SLTS 2-II", "SLTS 3-I", "SLTS 3-II", "Other"}));
    QCOMPARE(items("cmbEduQua"), QStringList({"MSc", "MA", "MEd", "BSc", "BCom", "BA", "BEd", "A/L", "O/L"}));
    QCOMPARE(items("cmbProQua"), QStringList({"MPhil.Ed.", "M.Ed.", "PGD in Ed.", "MA in Ed.", "Dip.in Ed.",
                                              "Dip.in NCoE", "Training", "Prinset"}));
    QCOMPARE(items("cmbReligion"),
             QStringList({"Buddhist", "Hindu", "Islam", "Catholic", "Christian", "Other"}));
    QCOMPARE(items("cmbCivil"), QStringList({"Married", "UnMarried"}));
    const QStringList first = {"Sex",
                               "NIC No",
                               "Ethnic Group",
                               "Religion",
                               "Civil Status",
                               "Date of Birth",
                               "Email Add:",
                               "Phone No:",
                               "Mobile No:",
                               "Edu: Qualification",
                               "Prof: Qualification",
                               "Duradev Grade",
                               "First App. Date",
                               "Appointed Subject",
                               "Previous School",
                               "Salary Sheet No",
                               "Increment Month",
                               "Address I",
                               "Present subj:"};
    QCOMPARE(items("cmb1"), first);
    // "Sex" is the first entry of cmb1 and is missing from the other two combos, so the sex frame
    // can only be called up through cmb1.
    QStringList second = first.mid(1);
    second.replace(second.indexOf("Address I"), "Address II");
    QCOMPARE(items("cmb2"), second);
    // The list already has "Address II" in place of "Address I" at this point, so that is the
    // entry to look for. Searching for "Address I" again would give -1.
    second.replace(second.indexOf("Address II"), "Address III");
    QCOMPARE(items("cmb3"), second);
    QCOMPARE(items("cmbSalID").size(), 13);
    QCOMPARE(items("cmbSalID").last(), QString("None"));
    // The lower bounds run from 0 and the upper ones from 1 to 65, hence 66 and 65 entries. The
    // upper bound itself is left out of a range, so 0 would be of no use there.
    QCOMPARE(items("cmbExp").size(), 66);
    QCOMPARE(items("cmbExp").first(), QString("0"));
    QCOMPARE(items("cmbExp1").size(), 65);
    QCOMPARE(items("cmbExp1").first(), QString("1"));
    QCOMPARE(items("cmbExp1").last(), QString("65"));

    // These inputs have to open empty although the combos among them have entries; a combo filled
    // with items would otherwise show its first one.
    for (const char* name : {"txtSub", "cmbReligion", "cmbExp", "cmbExp1"}) {
        QWidget* w = find<QWidget>(name);
        // The names are those of line edits and combos only. Any other kind of control would give
        // a null pointer in the second cast.
        const QString text = qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w)->text()
                                                         : qobject_cast<QComboBox*>(w)->currentText();
        QVERIFY2(text.isEmpty(), name);
    }

    // Field Select: whole selection with its button, the three fields and their columns.
    QVERIFY(find<QRadioButton>("Option1")->isChecked());
    // Only one of the three print buttons of this group shows at a time, the one that fits the
    // chosen option.
    QVERIFY(find<QPushButton>("Command3")->isVisible());
    QVERIFY(!find<QPushButton>("Command4")->isVisible());
    QVERIFY(!find<QPushButton>("Command5")->isVisible());
    QCOMPARE(find<QComboBox>("cmb1")->currentText(), QString("Sex"));
    QCOMPARE(find<QComboBox>("cmb2")->currentText(), QString("Ethnic Group"));
    QCOMPARE(find<QComboBox>("cmb3")->currentText(), QString("Religion"));
    // The combos show names for the reader, while these boxes hold the column behind each: "Ethnic
    // Group" in cmb2 stands for the column "Ethnic".
    QCOMPARE(find<QLineEdit>("Text1")->text(), QString("Sex"));
    QCOMPARE(find<QLineEdit>("Text2")->text(), QString("Ethnic"));
    QCOMPARE(find<QLineEdit>("Text3")->text(), QString("Religion"));
    QVERIFY(!find<QGroupBox>("Frame1")->isVisible());
    // No sex is chosen while the frame is hidden. "All" is set when the frame first shows, as
    // fieldSelectOptions() checks.
    for (const char* name : {"Option7", "Option8", "Option9"})
        QVERIFY(!find<QRadioButton>(name)->isChecked());
    QCOMPARE(find<QComboBox>("Combo1")->currentText(), QString("Duradevl Number"));
    QVERIFY(!find<QComboBox>("Combo1")->isEnabled());
    for (const char* name : {"cmb1", "cmb2", "cmb3"})
        QVERIFY(find<QComboBox>(name)->isEnabled());

    // Experience.
    QVERIFY(find<QRadioButton>("Option4")->isChecked());
    QCOMPARE(find<QLabel>("Label8")->text(), QString("Life Experience "));
    QCOMPARE(find<QLabel>("Label1")->text(), QString("Life Exp:"));
    QVERIFY(find<QRadioButton>("Option10")->isChecked());
    // The month name is in the language of the system, so it is built with the same locale and not
    // written as "March".
    QCOMPARE(find<QLabel>("Label9")->text(), QLocale::system().toString(QDate(2016, 3, 7), "MMMM"));
    QVERIFY(!find<QComboBox>("cmbSalID")->isVisible());
    // "Month" is a text shown in the box, not a chosen month.
    QCOMPARE(find<QComboBox>("cmbSalID")->currentText(), QString("Month"));

    for (const char* name : {"Command2", "Command3", "Command4", "Command5", "Command7"}) {
        const auto* button = find<QPushButton>(name);
        QCOMPARE(button->text(), QString("Print Report"));
        QCOMPARE(button->toolTip(), QString("Print Report"));
        QCOMPARE(button->palette().color(QPalette::Button), QColor(192, 192, 255));
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(find<QPushButton>("Command1")->text(), QString("E&xit"));
    // The toolbar calls must be empty after opening. The tests for leaving compare the list with a
    // single "unlock" and rely on this start.
    QVERIFY(m_app->toolbarCalls.isEmpty());
}

void TestSelectionScreen::detailsOptionsShowTheirInput_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("optAll") << "optAll" << QStringList{};
    // The subject is the one option that brings up three controls: the box and two labels.
    QTest::newRow("optSub") << "optSub" << QStringList{"Label6", "txtSub", "Label2"};
    QTest::newRow("optReligion") << "optReligion" << QStringList{"cmbReligion"};
    QTest::newRow("optCivil") << "optCivil" << QStringList{"cmbCivil"};
    QTest::newRow("optGrade") << "optGrade" << QStringList{"cmbGrade"};
    QTest::newRow("optEduQua") << "optEduQua" << QStringList{"cmbEduQua"};
    QTest::newRow("optProQua") << "optProQua" << QStringList{"cmbProQua"};
}

void TestSelectionScreen::detailsOptionsShowTheirInput()
{
    QFETCH(QString, option);
    QFETCH(QStringList, shown);
    // Start from another option that shows something, so hiding is checked too.
    find<QRadioButton>(option == "optSub" ? "optProQua" : "optSub")->click();
    // The second click has to hide what the first one brought up. Clicking the option straight
    // away would find everything hidden already and prove little.
    find<QRadioButton>(qPrintable(option))->click();
    // The hidden option shares a group with the visible ones, so the first click on any of them
    // takes the selection away from it for good.
    QVERIFY(!find<QRadioButton>("Option3")->isChecked());
    for (const char* name :
         {"Label6", "txtSub", "Label2", "cmbReligion", "cmbCivil", "cmbGrade", "cmbEduQua", "cmbProQua"})
        QCOMPARE(find<QWidget>(name)->isVisible(), shown.contains(name));
}

void TestSelectionScreen::subjectTextAndHeadingAreEmptied()
{
    // QApplication::focusWidget() gives null while no window of the program is active, so the
    // window is made active before the focus is checked.
    QApplication::setActiveWindow(m_app->screenArea());
    find<QRadioButton>("optReligion")->click();
    find<QComboBox>("cmbReligion")->setEditText("Hindu");
    find<QRadioButton>("optSub")->click();
    // Choosing the subject empties the religion text.
    QCOMPARE(find<QComboBox>("cmbReligion")->currentText(), QString());
    auto* subject = find<QLineEdit>("txtSub");
    // The focus may arrive only after some events are processed, so the comparison is repeated for
    // a while.
    QTRY_COMPARE(QApplication::focusWidget(), subject);
    subject->setText("mat");
    MessageBoxAnswerer answerer;
    find<QPushButton>("Command2")->click();
    // The heading is set by printing, not by typing. "mat" fits the subjects of 1, 3 and 6,
    // spelled "Mathematics", "MATHS" and "mathematics"; the heading shows the spelling of teacher
    // 1, who is listed first.
    QCOMPARE(m_screen->subjectHeading(), QString("Mathematics"));

    // Another details option empties both the subject text and the heading.
    find<QRadioButton>("optReligion")->click();
    QCOMPARE(subject->text(), QString());
    QCOMPARE(m_screen->subjectHeading(), QString());

    // Back to the subject: the box is shown, empty, with the focus in it.
    subject->setText("Sci");
    find<QRadioButton>("optGrade")->click();
    QCOMPARE(subject->text(), QString("Sci")); // only the religion option empties it
    find<QRadioButton>("optSub")->click();
    // The text "Sci" survived the change to the grade and back, so this print needs no new typing
    // and finds "Science".
    find<QPushButton>("Command2")->click();
    QCOMPARE(m_screen->subjectHeading(), QString("Science"));
    // "Scie" would still fit the same subject, but the heading is cleared all the same, because it
    // belongs to the last text printed.
    subject->setText("Scie");
    QCOMPARE(m_screen->subjectHeading(), QString()); // every change of the text
    QVERIFY(answerer.seen().isEmpty());
}

void TestSelectionScreen::fieldSelectOptions_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<bool>>("locked"); // cmb1, cmb2, cmb3
    QTest::addColumn<bool>("sexFrame");

    QTest::newRow("Whole Selection") << "Option1"
                                     << "Command3" << QList<bool>{false, false, false} << false;
    // An individual selection prints one field, so cmb1 stays open for a choice and the other two
    // are locked.
    QTest::newRow("Individual Selection") << "Option2"
                                          << "Command5" << QList<bool>{false, true, true} << true;
    // The two teacher sheets have fixed columns, so all three combos are locked, and both sheets
    // share Command4.
    QTest::newRow("Signature Sheet") << "Option12"
                                     << "Command4" << QList<bool>{true, true, true} << false;
    QTest::newRow("Duradev List") << "Option13"
                                  << "Command4" << QList<bool>{true, true, true} << false;
}

void TestSelectionScreen::fieldSelectOptions()
{
    QFETCH(QString, option);
    QFETCH(QString, button);
    QFETCH(QList<bool>, locked);
    QFETCH(bool, sexFrame);

    // From Individual Selection (sex frame shown, combos partly locked) to the option.
    find<QRadioButton>(option == "Option2" ? "Option12" : "Option2")->click();
    find<QRadioButton>(qPrintable(option))->click();
    // Comparing visibility with the name checks the two hidden buttons as well as the one shown.
    for (const char* name : {"Command3", "Command4", "Command5"})
        QCOMPARE(find<QPushButton>(name)->isVisible(), button == name);
    const QColor pink(255, 192, 192);
    const std::array<const char*, 3> combos = {"cmb1", "cmb2", "cmb3"};
    for (int i = 0; i < 3; ++i) {
        auto* combo = find<QComboBox>(combos[std::size_t(i)]);
        QCOMPARE(!combo->isEnabled(), locked[i]);
        // A locked combo is disabled and pink, an open one is neither. Comparing both ways catches
        // a colour that stays behind after unlocking.
        QCOMPARE(combo->palette().color(QPalette::Base) == pink, locked[i]);
    }
    QCOMPARE(find<QGroupBox>("Frame1")->isVisible(), sexFrame);
    if (sexFrame)
        QVERIFY(find<QRadioButton>("Option9")->isChecked());
}

void TestSelectionScreen::fieldCombosHoldColumnsAndSexFrame()
{
    auto* cmb1 = find<QComboBox>("cmb1");
    auto* cmb2 = find<QComboBox>("cmb2");
    auto* frame = find<QGroupBox>("Frame1");
    find<QRadioButton>("Option2")->click();
    QVERIFY(frame->isVisible());

    // Choosing another name in cmb1 takes its column and hides the sex frame.
    cmb1->setCurrentIndex(cmb1->findText("Address I"));
    // The signal is sent by hand, because setCurrentIndex() does not emit activated(), and that is
    // what a choice by the user sends.
    emit cmb1->activated(cmb1->currentIndex());
    QCOMPARE(find<QLineEdit>("Text1")->text(), QString("Add1"));
    QVERIFY(!frame->isVisible());
    // Back to "Sex" while Individual Selection is chosen shows it again.
    find<QRadioButton>("Option8")->setChecked(true);
    // Entry 0 is "Sex". Before this, Option8 was checked while the frame was hidden.
    cmb1->setCurrentIndex(0);
    emit cmb1->activated(0);
    QVERIFY(frame->isVisible());
    // Showing the frame again sets it back to "All", so a choice made earlier does not silently
    // restrict the next list.
    QVERIFY(find<QRadioButton>("Option9")->isChecked());
    // A choice in cmb2 always hides it.
    find<QRadioButton>("Option1")->click();
    cmb2->setCurrentIndex(cmb2->findText("Address II"));
    emit cmb2->activated(cmb2->currentIndex());
    QCOMPARE(find<QLineEdit>("Text2")->text(), QString("Add2"));
    QVERIFY(!frame->isVisible());
    // Typing changes the text shown, not the column.
    cmb2->setEditText("My heading");
    QCOMPARE(find<QLineEdit>("Text2")->text(), QString("Add2"));
}

void TestSelectionScreen::experienceAndMonthOptions()
{
    // Option4 is checked when the screen opens, so it comes last: clicked first it would change
    // nothing, while here its captions have to return. The blank at the end of each long caption
    // and the double blank in one of them are part of the text.
    const std::array<std::array<const char*, 3>, 3> kinds = {{
        {"Option5", "Service Experience ", "Service Exp:"},
        {"Option6", "Current School  Experience ", "Curr: School Exp:"},
        {"Option4", "Life Experience ", "Life Exp:"},
    }};
    for (const auto& [name, caption, shortName] : kinds) {
        find<QRadioButton>(name)->click();
        QCOMPARE(find<QLabel>("Label8")->text(), QString(caption));
        QCOMPARE(find<QLabel>("Label1")->text(), QString(shortName));
    }
    // The month name and the month combo take each other's place: Option11 shows the combo,
    // Option10 brings the name back.
    find<QRadioButton>("Option11")->click();
    QVERIFY(find<QComboBox>("cmbSalID")->isVisible());
    QVERIFY(!find<QLabel>("Label9")->isVisible());
    find<QRadioButton>("Option10")->click();
    QVERIFY(!find<QComboBox>("cmbSalID")->isVisible());
    QVERIFY(find<QLabel>("Label9")->isVisible());
}

void TestSelectionScreen::exitUnlocksToolbarAndLeavesPreviews()
{
    find<QRadioButton>("optAll")->click();
    find<QPushButton>("Command2")->click();
    // The guarded pointer becomes null if the preview is deleted, so the last check can tell a
    // surviving preview from one that was destroyed with the screen.
    QPointer<ReportPreview> preview = m_screen->lastPreview();
    QVERIFY(preview && preview->isVisible() && !preview->isModal());
    // The screen stays usable while the preview is open.
    QVERIFY(find<QPushButton>("Command2")->isEnabled());

    find<QPushButton>("Command1")->click();
    QCOMPARE(m_app->toolbarCalls, QStringList{"unlock"});
    // The wait matters for the check that follows: the preview has to outlive the actual deletion
    // of the screen, not just the click on the exit button.
    QTRY_VERIFY(m_screen.isNull());
    QVERIFY(preview && preview->isVisible());
}

void TestSelectionScreen::detailChecks_data()
{
    // Rows with an empty message are those that must print; the rest name the message box expected
    // and its title.
    QTest::addColumn<QString>("option"); // "" leaves the hidden option selected
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");

    QTest::newRow("no option") << ""
                               << ""
                               << "Please select Details option"
                               << "Error Selection";
    QTest::newRow("subject empty") << "optSub"
                                   << ""
                                   << "Please Type Subject Name"
                                   << "Error Subject";
    QTest::newRow("religion empty") << "optReligion"
                                    << ""
                                    << "Please select a religion from the list."
                                    << "Error Religion";
    QTest::newRow("civil status empty") << "optCivil"
                                        << ""
                                        << "Please select a civil status from the list."
                                        << "Error Civil Status";
    QTest::newRow("grade empty") << "optGrade"
                                 << ""
                                 << "Please Select Duradev Grade "
                                 << "Error Grade";
    QTest::newRow("edu empty") << "optEduQua"
                               << ""
                               << "Please Select Edu: Qualification "
                               << "Error Edu: Quali:";
    QTest::newRow("pro empty") << "optProQua"
                               << ""
                               << "Please Select Pro: Qualification "
                               << "Error Pro: Quali:";
    // Only an empty text is refused. Two blanks count as a grade that nobody has, so a preview
    // opens.
    QTest::newRow("blanks are a text") << "optGrade"
                                       << "  "
                                       << ""
                                       << "";
    // The subject has no least length: "m" is searched for like a longer beginning.
    QTest::newRow("one letter is enough") << "optSub"
                                          << "m"
                                          << ""
                                          << "";
}

void TestSelectionScreen::detailChecks()
{
    QFETCH(QString, option);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, title);

    // Created before printWith(), which presses the button and may open a message box while doing
    // so.
    MessageBoxAnswerer answerer;
    printWith(qPrintable(option), text);
    if (message.isEmpty()) {
        QVERIFY(answerer.seen().isEmpty());
        QVERIFY(m_screen->lastPreview());
        // Accepted rows end here, since there is no box whose parts could be compared.
        return;
    }
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().text, message);
    QCOMPARE(answerer.seen().first().title, title);
    QCOMPARE(answerer.seen().first().icon, QMessageBox::Warning);
    QCOMPARE(answerer.seen().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // A refused print must leave no preview behind, and the screen from init() had none before.
    QVERIFY(!m_screen->lastPreview());
}

void TestSelectionScreen::detailLists_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("subtitle"); // followed by the school name

    // printWith() enters no text for optAll, so "Hindu" goes nowhere. The texts that must be
    // ignored are those detailLists() puts in the subject, grade and civil status inputs.
    QTest::newRow("all, texts ignored") << "optAll"
                                        << "Hindu"
                                        << "DR2" << QList<int>{1, 2, 3, 4, 5, 6} << "All Duradevs - ";
    // The beginning "mat" finds "Mathematics", "MATHS" and "mathematics", teachers 1, 3 and 6. The
    // subtitle takes the full subject of the first one and not the three letters typed.
    QTest::newRow("subject beginning, any case") << "optSub"
                                                 << "mat"
                                                 << "DR3" << QList<int>{1, 3, 6} << "Mathematics Duradevs - ";
    QTest::newRow("subject outside ASCII") << "optSub"
                                           << "\u00e9du"
                                           << "DR3" << QList<int>{5} << "\u00c9ducation Duradevs - ";
    // The apostrophe is part of the subject searched for. Pasted bare into a quoted query text, it
    // would end that text early.
    QTest::newRow("subject with apostrophe") << "optSub"
                                             << "children's"
                                             << "DR3" << QList<int>{4} << "Children's Literature Duradevs - ";
    // With nobody found there is no subject to show, so the subtitle starts with a blank. An empty
    // list still opens a preview and gives no message.
    QTest::newRow("subject nobody has") << "optSub"
                                        << "zzz"
                                        << "DR3" << QList<int>{} << " Duradevs - ";
    // As a pattern, "%" would match all six teachers. It has to be taken as the character itself,
    // which no subject begins with.
    QTest::newRow("wildcard typed is a letter") << "optSub"
                                                << "%"
                                                << "DR3" << QList<int>{} << " Duradevs - ";
    // Teacher 3 is stored as "buddhist" and is listed as well. The subtitle adds an "s" to the
    // text in the combo.
    QTest::newRow("religion") << "optReligion"
                              << "Buddhist"
                              << "DR4" << QList<int>{1, 3, 4} << "Buddhists List - ";
    // The combo accepts a text that is not among its entries; it is used in the subtitle as typed,
    // even if nobody fits.
    QTest::newRow("religion typed, not listed") << "optReligion"
                                                << "Jain"
                                                << "DR4" << QList<int>{} << "Jains List - ";
    QTest::newRow("religion with apostrophe") << "optReligion"
                                              << "O'Brien"
                                              << "DR4" << QList<int>{} << "O'Briens List - ";
    // "UnMarried" contains "married" but must not be found, so 2 and 4 stay out, while "married"
    // of teacher 6 counts.
    QTest::newRow("civil status") << "optCivil"
                                  << "Married"
                                  << "DR5" << QList<int>{1, 3, 5, 6} << "Married Duradevs - ";
    // The whole grade must fit: teacher 5 has "SLTS 2-II", which begins with "SLTS 2-I", and is
    // not listed. Only the subject is searched by its beginning.
    QTest::newRow("grade") << "optGrade"
                           << "SLTS 2-I"
                           << "DR7" << QList<int>{1, 3} << "SLTS 2-I- Duradevs - ";
    // Both kinds of qualification use the layout DR8, so the caption and subtitle have to tell the
    // two lists apart.
    QTest::newRow("educational") << "optEduQua"
                                 << "BSc"
                                 << "DR8" << QList<int>{1, 3, 5} << "BSc - Holders - ";
    QTest::newRow("professional") << "optProQua"
                                  << "Training"
                                  << "DR8" << QList<int>{3, 6} << "Training - Holders - ";
}

void TestSelectionScreen::detailLists()
{
    QFETCH(QString, option);
    QFETCH(QString, text);
    QFETCH(QString, layout);
    QFETCH(QList<int>, numbers);
    QFETCH(QString, subtitle);

    MessageBoxAnswerer answerer;
    // Texts in the other inputs must not matter.
    find<QLineEdit>("txtSub")->setText("Sci");
    find<QComboBox>("cmbGrade")->setEditText("SLTS 1");
    find<QComboBox>("cmbCivil")->setEditText("UnMarried");
    // Runs after the other texts are set, so for the grade, the civil status and the subject it
    // replaces the text entered above with the row's own.
    printWith(qPrintable(option), text);
    QVERIFY(answerer.seen().isEmpty());
    ReportPreview* preview = m_screen->lastPreview();
    QVERIFY(preview);
    const report::Report& report = preview->report();
    QCOMPARE(report.layout.name, layout);
    QCOMPARE(preview->windowTitle(), layout);
    QCOMPARE(teacherNumbers(report), numbers);
    // The image must be there in each of the layouts used by the rows, not just in one.
    QVERIFY(!report.layout.control("Section4", "Image3").image.isNull());

    const QString caption = find<QRadioButton>(qPrintable(option))->text();
    // Gathers the texts of the whole header band, so the checks below need not know which label of
    // which layout holds the school, the caption or the count.
    const QStringList texts = [&] {
        QStringList list;
        for (const report::Control& c : report.layout.band(report::Section::ReportHeader).controls)
            list.append(c.text);
        return list;
    }();
    QVERIFY2(texts.contains(School), qPrintable(texts.join('|')));
    QVERIFY(texts.contains(caption));
    // For an empty list the header must say "0 Record(s)", as the number comes from the expected
    // list.
    QVERIFY(texts.contains(QStringLiteral("%1 Record(s)").arg(numbers.size())));
    QVERIFY2(texts.contains(subtitle + School), qPrintable(texts.join('|')));
    // The screen keeps its choices for the next print.
    QVERIFY(find<QRadioButton>(qPrintable(option))->isChecked());
    if (option == "optReligion")
        QCOMPARE(find<QComboBox>("cmbReligion")->currentText(), text);
}

// What the list looks like on paper: the frame texts in their labels.
void TestSelectionScreen::printedListCarriesFrameTexts()
{
    printWith("optGrade", "SLTS 2-I");
    QTemporaryDir dir;
    QVERIFY(m_screen->lastPreview()->exportPdf(dir.filePath("grade.pdf")));
    const QString text = rb::test::pdfPages(dir.filePath("grade.pdf")).join('\f');
    QVERIFY2(text.contains(School), qPrintable(text));
    QVERIFY(text.contains("Duradev Grade"));
    // Teachers 1 and 3 have this grade, hence two records.
    QVERIFY(text.contains("2 Record(s)"));
    QVERIFY(text.contains("SLTS 2-I- Duradevs - " + School));
    QVERIFY(text.contains("A. Perera") && text.contains("C. Fernando"));
    // F. Khan has the grade "Other". The absence is checked on the finished pages, so a row that
    // is printed but not counted would show up.
    QVERIFY(!text.contains("F. Khan"));
}

// A typed text and the school name are printed as they are: a "%p" or "%D"
// in them is no print code.
void TestSelectionScreen::typedTextsPrintAsTheyAre()
{
    const QString school = QStringLiteral("Hill %D Side %p College %d");
    // The name is changed after init() has opened the screen, so the test also requires the school
    // to be read when printing.
    m_app->school = school;
    printWith("optReligion", "50%pure");
    QTemporaryDir dir;
    QVERIFY(m_screen->lastPreview()->exportPdf(dir.filePath("religion.pdf")));
    const QString text = rb::test::pdfPages(dir.filePath("religion.pdf")).join('\f');
    // The "s" of the religion subtitle follows the typed text directly, which gives "50%pures List
    // - " and then the school.
    QVERIFY2(text.contains("50%pures List - " + school), qPrintable(text));
    // The school is printed twice, once by itself and once in the subtitle, and has to come
    // through unchanged in both places.
    QCOMPARE(text.count(school), 2);
}

void TestSelectionScreen::printWith(const char* option, const QString& text)
{
    const QString name = QString::fromLatin1(option);
    // An empty option leaves the hidden Option3 selected, which is how detailChecks() prints
    // without a choice.
    if (!name.isEmpty())
        find<QRadioButton>(option)->click();
    // The text is set after the click, because choosing an option can empty an input: the subject
    // empties the religion, and the religion empties the subject.
    if (name == "optSub")
        find<QLineEdit>("txtSub")->setText(text);
    else if (name.startsWith("opt") && name != "optAll")
        find<QComboBox>(qPrintable("cmb" + name.mid(3)))->setEditText(text);
    // Command2 prints the details lists. The combo filled above is found by swapping the prefix,
    // so optEduQua leads to cmbEduQua; a new option needs a combo named the same way.
    find<QPushButton>("Command2")->click();
}

// Called from outside this file to run the class; the result of the run is handed back to the
// caller.
int runScreenTests(int argc, char** argv)
{
    TestSelectionScreen test;
    return rb::test::runTestFunctions(test, argc, argv);
}

#include "tst_screen.moc"
