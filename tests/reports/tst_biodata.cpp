#include "PdfText.h"
#include "data/Clock.h"
#include "records/RecordScreen.h"
#include "reportengine/BioDataSheet.h"
#include "reportengine/PictureFile.h"
#include "support/FakeAppContext.h"
#include "support/Teachers.h"
#include "support/TempProgramFolder.h"
#include "support/TestRunner.h"
#include "ui/EntryBoxes.h"
#include "ui/ReportPreview.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

using namespace rb;
using rb::test::FakeAppContext;
using rb::test::TempProgramFolder;

namespace {

const QString School = QStringLiteral("Hill Side College");

// One flat colour per picture, so that comparing two images tells which file was loaded.
QImage picture(const QColor& colour)
{
    QImage image(24, 24, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The blank between two words on the first page of a PDF file, in points:
// from the right end of `before` to the left end of the word after it.
// pdftotext -layout prints any run of blanks as one, so the boxes of the
// words tell one blank from two. -1 when the words are not found.
double blankAfter(const QString& path, const QString& before)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return -1;
    // Captures the left edge, the right edge and the text of each word, in that order; static, so
    // the pattern is compiled once.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    // Negative until `before` has been met; from then on it holds that word's right edge.
    double end = -1;
    for (const QRegularExpressionMatch& match :
         word.globalMatch(QString::fromUtf8(process.readAllStandardOutput()))) {
        // Tested before the comparison below, so that the distance is taken to the following word
        // and not to `before` itself: a word ending at 100.0 with the next starting at 103.3 gives
        // 3.3. When `before` is the last word, the loop ends and -1 is returned.
        if (end >= 0)
            return match.captured(1).toDouble() - end;
        if (match.captured(3) == before)
            end = match.captured(2).toDouble();
    }
    return -1;
}

} // namespace

class TestBioData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls initTestCase once, but init and cleanup around every test function and every
    // data row, so no test sees the boxes or previews of another.
    void initTestCase();
    void init();
    void cleanup();

    void savedTeacherPrintsTheForm();
    void entryModePrintsWhatIsTyped();
    void photographAndLogo_data();
    void photographAndLogo();

private:
    QString exportedText(ReportPreview* preview, QStringList* pages = nullptr);
    ReportPreview* pressBioData();

    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<FakeAppContext> m_app;
    // A QPointer turns null when the screen is destroyed, so the delete in cleanup is harmless
    // even if the screen has already gone.
    QPointer<RecordScreen> m_screen;
    // Holds the exported sheet and the test pictures; the folder is removed with the test object.
    QTemporaryDir m_dir;
};

void TestBioData::initTestCase()
{
    m_folder = std::make_unique<TempProgramFolder>();
    Connection db = m_folder->open();
    // The photograph's file was moved away after the teacher was saved.
    test::addTeacher(db, RegisterKind::Serving,
                     {{"TeaNo", 1},
                      {"Title", "Mrs."},
                      {"FName", "K. M. Perera"},
                      {"IName", "Kamala Malini"},
                      {"SalNo", "S-101"},
                      {"Add1", "12 Lake Road"},
                      {"Add2", "Peradeniya"},
                      {"Add3", "Kandy"},
                      {"Sex", "Female"},
                      {"Civil", "Married"},
                      {"DOB", "1965-03-07"},
                      {"Email", "kamala@example.org"},
                      {"NIC", "655671234V"},
                      {"Religion", "Buddhist"},
                      {"Phone", "0812345678"},
                      {"Mobile", "0771234567"},
                      {"FApoDate", "1990-01-02"},
                      {"ApoSub", "Mathematics"},
                      {"EdQ", "BSc"},
                      {"ProQ", "Dip.in Ed."},
                      {"Picture", m_dir.filePath("gone.jpg")}});
}

void TestBioData::init()
{
    // The sheet's long date is checked against this day, so the clock is set before any sheet can
    // be made.
    Clock::set(QDateTime(QDate(2016, 3, 7), QTime(9, 0)));
    m_app = std::make_unique<FakeAppContext>(m_folder->folder());
    m_app->school = School;
    m_screen = new RecordScreen(*m_app, servingRegister(), m_app->screenArea());
    m_app->screenArea()->show();
}

void TestBioData::cleanup()
{
    delete m_screen;
    m_app.reset(); // and the previews it holds
    Clock::set({});
}

// Presses the button as a user would and returns the preview it opened. A missing or disabled
// button gives null, which callers must check before using the result.
ReportPreview* TestBioData::pressBioData()
{
    auto* button = m_screen->findChild<QAbstractButton*>(QStringLiteral("cmdBio"));
    if (!button || !button->isEnabled())
        return nullptr;
    button->click();
    // click() runs the connected slots before it returns, so the preview is looked for at once,
    // without waiting for events.
    const QList<ReportPreview*> previews = m_app->screenArea()->findChildren<ReportPreview*>();
    // An earlier preview may still be open, as in entryModePrintsWhatIsTyped, which presses twice;
    // the last one in the list is taken as the newest.
    return previews.isEmpty() ? nullptr : previews.last();
}

// Exports to sheet.pdf, overwriting the previous export, and reads the text back with the pages
// joined by form feeds. On a failed export it returns a message that holds none of the expected
// texts and leaves `pages` untouched.
QString TestBioData::exportedText(ReportPreview* preview, QStringList* pages)
{
    const QString path = m_dir.filePath(QStringLiteral("sheet.pdf"));
    if (!preview->exportPdf(path))
        return QStringLiteral("export failed");
    const QStringList text = rb::test::pdfPages(path);
    if (pages)
        *pages = text;
    return text.join('\f');
}

// Captions, values, the school and the footer of a saved teacher, on one page.
void TestBioData::savedTeacherPrintsTheForm()
{
    ReportPreview* preview = pressBioData();
    QVERIFY(preview);
    QCOMPARE(preview->windowTitle(), QString("Bio Data"));
    // The layout is checked first, apart from the PDF, so a failure tells a wrongly filled sheet
    // from a wrongly printed one.
    const report::Layout& layout = preview->report().layout;
    QCOMPARE(layout.control("Section4", "Label13").text, QString());
    QCOMPARE(layout.control("Section2", "Label43").text, QString("Mrs. K. M. Perera"));

    QStringList pages;
    const QString text = exportedText(preview, &pages);
    QCOMPARE(pages.size(), 1);
    QCOMPARE(text.count(School), 2);
    // Captions are matched letter for letter, so a caption respelled on the form must be changed
    // here too. The second argument of QVERIFY2 names the text that was not found.
    for (const char* expected : {"Bio Data",
                                 "Name with Initials",
                                 "Denoted by",
                                 "Permenent Address",
                                 "Phone No 11",
                                 "First Appoinment Date",
                                 "Edu; Qualification",
                                 "Prof; Qualification",
                                 "Kamala Malini",
                                 "S-101",
                                 "12 Lake Road",
                                 "Peradeniya",
                                 "Kandy",
                                 "Female",
                                 "Married",
                                 "kamala@example.org",
                                 "655671234V",
                                 "Buddhist",
                                 "0812345678",
                                 "0771234567",
                                 "Mathematics",
                                 "BSc",
                                 "Dip.in Ed.",
                                 "Quillmark",
                                 "Page Number"})
        QVERIFY2(text.contains(QString::fromLatin1(expected)), expected);
    QVERIFY(!text.contains("Rollbook"));
    // The expected dates are formatted with the system locale, so the test does not depend on one
    // language or date order.
    const QString format = shortDateFormat();
    QVERIFY(text.contains(QLocale::system().toString(QDate(1965, 3, 7), format)));
    QVERIFY(text.contains(QLocale::system().toString(QDate(1990, 1, 2), format)));
    QVERIFY(text.contains(QLocale::system().toString(QDate(2016, 3, 7), QLocale::LongFormat)));
    QVERIFY(text.contains("Mrs. K. M. Perera"));
}

// In entry mode the sheet prints the boxes as typed, nothing being saved: a
// title picked from the list keeps its blank, so two blanks stand before the name.
void TestBioData::entryModePrintsWhatIsTyped()
{
    // The saved teacher's title, stored trimmed, is followed by one blank.
    ReportPreview* saved = pressBioData();
    QVERIFY(saved);
    QVERIFY(exportedText(saved).contains("Mrs. K. M. Perera"));
    // The width of a blank depends on the font, so the saved sheet supplies the measure. It must
    // be taken now, since the second export replaces the file.
    const double oneBlank = blankAfter(m_dir.filePath("sheet.pdf"), "Mrs.");
    QVERIFY(oneBlank > 0);

    m_screen->findChild<QAbstractButton*>("cmd_edit")->click();
    auto* title = m_screen->findChild<QComboBox*>("cmbTitle");
    // findText returns -1 when the list has no such entry, blank included; the comparison below
    // then fails instead of the test going on with another title.
    title->setCurrentIndex(title->findText("Miss. "));
    QCOMPARE(title->currentText(), QString("Miss. "));
    m_screen->findChild<QLineEdit*>("txtFName")->setText("N. Typed Name");
    m_screen->findChild<QLineEdit*>("txtAdd1")->setText("  7 New Street");

    ReportPreview* preview = pressBioData();
    QVERIFY(preview);
    const report::Layout& layout = preview->report().layout;
    // The title's own blank and the one put before the name make two; the name alone and the
    // address below must also come through untrimmed.
    QCOMPARE(layout.control("Section2", "Label43").text, QString("Miss.  N. Typed Name"));
    QCOMPARE(layout.control("Section2", "Label28").text, QString("N. Typed Name"));
    QCOMPARE(layout.control("Section2", "Label29").text, QString("  7 New Street"));
    const QString text = exportedText(preview);
    QVERIFY2(text.contains("Miss. N. Typed Name"), qPrintable(text));
    QVERIFY(!text.contains("K. M. Perera"));
    const double blank = blankAfter(m_dir.filePath("sheet.pdf"), "Miss.");
    // Two blanks should measure about twice one, with room for rounding: if one blank is 3.0
    // points, anything between 4.8 and 7.2 passes, while one blank (3.0) or three (9.0) fails.
    QVERIFY2(blank > 1.6 * oneBlank && blank < 2.4 * oneBlank,
             qPrintable(QString("%1 against %2").arg(blank).arg(oneBlank)));

    // Read back from the database, the name must still be the saved one, which shows that printing
    // typed text stored nothing.
    Connection db = m_folder->open();
    RecordSet stored;
    stored.open(db, QStringLiteral("SELECT FName FROM TeBio WHERE TeaNo = 1"));
    QCOMPARE(stored.text("FName"), QString("K. M. Perera"));
}

void TestBioData::photographAndLogo_data()
{
    QTest::addColumn<QString>("path"); // "photo": a picture that exists; "gone": a moved file
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("logo");    // "logo": a picture that exists
    QTest::addColumn<QString>("printed"); // "", "photo", "female", "male"

    // The first two values are the picture path and the sex, then come the logo and the picture
    // expected on the sheet.
    QTest::newRow("N/A prints no picture") << "N/A"
                                           << "Female"
                                           << "logo"
                                           << "";
    QTest::newRow("moved, Female") << "gone"
                                   << "Female"
                                   << "logo"
                                   << "female";
    QTest::newRow("moved, Male") << "gone"
                                 << "Male"
                                 << "logo"
                                 << "male";
    // Only the exact spelling "Female" is expected to give the female picture; other capitals,
    // like an empty sex in the next row, give the male one.
    QTest::newRow("moved, FEMALE") << "gone"
                                   << "FEMALE"
                                   << "logo"
                                   << "male";
    QTest::newRow("moved, no sex") << "gone"
                                   << ""
                                   << "logo"
                                   << "male";
    // The last three rows vary the logo (empty, N/A, a missing file) and expect the photograph to
    // print all the same.
    QTest::newRow("own photo, no logo") << "photo"
                                        << "Male"
                                        << ""
                                        << "photo";
    QTest::newRow("own photo, logo N/A") << "photo"
                                         << "Female"
                                         << "N/A"
                                         << "photo";
    QTest::newRow("own photo, logo gone") << "photo"
                                          << "Female"
                                          << "gone"
                                          << "photo";
}

// The photograph's rules, and the logo beside them, neither touching the other.
void TestBioData::photographAndLogo()
{
    QFETCH(QString, path);
    QFETCH(QString, sex);
    QFETCH(QString, logo);
    QFETCH(QString, printed);

    const QString photoFile = m_dir.filePath("photo.png");
    const QString logoFile = m_dir.filePath("logo.png");
    // The two files differ in colour, so a photograph printed in the logo's place, or the reverse,
    // fails the comparison.
    QVERIFY(picture(Qt::darkGreen).save(photoFile));
    QVERIFY(picture(Qt::darkBlue).save(logoFile));
    // No file is ever written at the "gone" path, so it stands for a picture that was moved away.
    const QHash<QString, QString> files = {
        {"photo", photoFile}, {"logo", logoFile}, {"gone", m_dir.filePath("gone.png")}};

    BioDataTexts texts;
    // Words such as "photo" become real paths; a value not in the table, such as "N/A" or an empty
    // text, is passed on as it stands.
    texts.insert("txtPicture", files.value(path, path));
    texts.insert("cmbSex", sex);
    const report::Report sheet =
        makeBioDataSheet(texts, School, files.value(logo, logo), m_folder->folder(), report::ReportRows());

    const ProgramFolder folder = m_folder->folder();
    const QHash<QString, QString> expectedFiles = {{"photo", photoFile},
                                                   {"female", folder.defaultPicture(true)},
                                                   {"male", folder.defaultPicture(false)}};
    const QImage photo = sheet.layout.control("Section2", "Image1").image;
    // The expected picture is read by the same function with the same flag as the logo's below, so
    // the comparison is between images loaded alike.
    if (printed.isEmpty())
        QVERIFY(photo.isNull());
    else
        QCOMPARE(photo, readPictureFile(expectedFiles.value(printed), true));
    const QImage shownLogo = sheet.layout.control("Section4", "Image3").image;
    // The logo must be absent exactly when the row does not name the existing file: "gone" expects
    // a null image, "logo" a filled one.
    QCOMPARE(shownLogo.isNull(), logo != "logo");
    if (logo == "logo")
        QCOMPARE(shownLogo, readPictureFile(logoFile, true));
}

// The test object lives on the stack, so its folders are removed when this returns the result of
// the run.
int runBioDataTests(int argc, char** argv)
{
    TestBioData test;
    return rb::test::runTestFunctions(test, argc, argv);
}

#include "tst_biodata.moc"
