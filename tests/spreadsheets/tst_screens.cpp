// The spreadsheet commands of the screens: the import dialog, the register's
// "Detail view" and the report preview.
#include "Spreadsheets.h"
#include "data/Csv.h"
#include "records/ImportDialog.h"
#include "records/ImportPreviewModel.h"
#include "records/RecordScreen.h"
#include "registers/TeacherImport.h"
#include "reportengine/LayoutCatalogue.h"
#include "support/FakeAppContext.h"
#include "support/MessageBoxAnswerer.h"
#include "support/TabChain.h"
#include "support/TempProgramFolder.h"
#include "support/TestDatabaseServer.h"
#include "ui/FileDialogs.h"
#include "ui/ImageFileDialog.h"
#include "ui/ReportPreview.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <sys/stat.h>

namespace rb::test {
namespace {

// The full path comes back only when every byte was accepted; a failed open or a short write gives
// an empty string. The file closes on return, so its bytes are on disk before a screen opens it.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

// A file that cannot be opened reads as empty, so a missing export fails the caller's check on
// content or size.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One column of the serving register in the order of the numbers, joined by commas.
QString storedColumn(Connection& db, const QString& column)
{
    QStringList values;
    Statement rows(db, QStringLiteral("SELECT %1 FROM TeBio ORDER BY TeaNo").arg(column));
    while (rows.step())
        values << rows.value(0).toString();
    return values.join(QLatin1Char(','));
}

// Searches all descendants by object name and type, and gives null when none fits. The tests for
// absent buttons rely on that null; most other callers use the result unchecked.
template <typename T> T* child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QString::fromLatin1(name));
}

} // namespace

// The clerk maps the one column the headings did not name, sees the refused
// row and why, and imports the rest.
void TestSpreadsheetScreens::importDialogMapsPreviewsAndStores()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    QTemporaryDir dir;
    const QString path =
        writeFile(dir, "teachers.csv",
                  csvFile({QString(TeacherHeadings).replace("SalNo", "Pay sheet"), teacherLine(1),
                           teacherLine(2), teacherLine(3).replace("Buddhist", "")}));
    const QString latin1 = writeFile(dir, "old.csv", QByteArray("TeaNo,FName\n1,P\xE9rera\n"));
    const QString wide = writeFile(dir, "wide.csv", QByteArray(39, ',') + "\n");

    ImportDialog dialog(db);
    MessageBoxAnswerer answers;
    QVERIFY(!dialog.openFile(latin1));
    QCOMPARE(answers.seen().size(), 1);
    QVERIFY(answers.seen().constFirst().text.contains("not UTF-8"));
    QVERIFY(child<QLineEdit>(&dialog, "CsvFile")->text().isEmpty());
    // A file of more columns than a teacher has is refused before a box is laid out for them.
    answers.clear();
    QVERIFY(!dialog.openFile(wide));
    QCOMPARE(answers.seen().size(), 1);
    QVERIFY2(answers.seen().constFirst().text.startsWith("The file has 40 columns, more than the 39"),
             qPrintable(answers.seen().constFirst().text));
    QVERIFY(!child<QComboBox>(&dialog, "MapColumn1"));

    // A register that cannot be read refuses the file: its rows were not checked.
    Connection owner = folder.openAsOwner();
    owner.execute(QStringLiteral("ALTER TABLE TeBio RENAME TO TeBioAway"));
    answers.clear();
    QVERIFY(!dialog.openFile(path));
    QCOMPARE(answers.seen().size(), 1);
    QVERIFY(child<QLineEdit>(&dialog, "CsvFile")->text().isEmpty());
    owner.execute(QStringLiteral("ALTER TABLE TeBioAway RENAME TO TeBio"));
    answers.clear();

    QVERIFY(dialog.openFile(path));
    auto* importButton = child<QPushButton>(&dialog, "ImportButton");
    auto* summary = child<QLabel>(&dialog, "ImportSummary");
    QVERIFY(!child<QLabel>(&dialog, "UnmappedNotice")->isHidden());
    QVERIFY(child<QLabel>(&dialog, "UnmappedNotice")->text().contains("fills Salary Sheet No,"));
    QCOMPARE(summary->text(), QStringLiteral("0 of 3 rows will be added, 3 refused."));
    QVERIFY(!importButton->isEnabled());

    auto* pay = child<QComboBox>(&dialog, "MapColumn2");
    QCOMPARE(pay->currentIndex(), 0); // not imported
    const int salaryNo = pay->findText(QStringLiteral("Salary Sheet No (SalNo)"));
    QVERIFY(salaryNo > 0);
    pay->setCurrentIndex(salaryNo);
    Q_EMIT pay->activated(salaryNo);
    QVERIFY(child<QLabel>(&dialog, "UnmappedNotice")->isHidden());
    QCOMPARE(summary->text(), QStringLiteral("2 of 3 rows will be added, 1 refused."));
    QAbstractItemModel* preview = child<QTableView>(&dialog, "ImportPreview")->model();
    QCOMPARE(preview->rowCount(), 3);
    QCOMPARE(preview->index(2, 1).data().toString(), QStringLiteral("Refused"));
    QCOMPARE(preview->index(2, 2).data().toString(), QStringLiteral("Religion is missing"));
    QCOMPARE(preview->index(0, 3 + 38).data().toString(), QStringLiteral("S1"));

    answers.clear();
    importButton->click();
    QCOMPARE(answers.texts(), QStringList{"2 teachers have been added; 1 row was refused."});
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.storedCount(), 2);
    QCOMPARE(storedColumn(db, QStringLiteral("SalNo")), QStringLiteral("S1,S2"));
}

void TestSpreadsheetScreens::importDialogKeyboardAndSize()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    QTemporaryDir dir;
    const QString path = writeFile(dir, "teachers.csv", csvFile({TeacherHeadings, teacherLine(1)}));
    ImportDialog dialog(db);
    dialog.show();
    // Focus, visibility and the laid-out size mean something only once the window is really on the
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.openFile(path));
    dialog.setPhotographFolder(dir.path());
    QCoreApplication::processEvents(); // the mapping's boxes show once events run

    // Fits a 1366 x 768 screen with room for a title bar and a panel.
    QVERIFY(dialog.width() <= 1366 && dialog.height() <= 700);
    // The layout's own minimum is checked as well as the present size, because a larger minimum
    // would keep the window from being made to fit.
    QVERIFY(dialog.minimumSizeHint().height() <= 700);

    // The walk adds one accessible name for each stop, in Tab order. Positions 0 to 4 are the
    // fixed controls at the top, 5 is the first mapping box, and the last four are counted from
    // the end, so the number of mappings between them does not matter.
    QStringList names;
    QCOMPARE(faultyTabStops(&dialog, child<QWidget>(&dialog, "CsvFile"), &names), QStringList());
    // File, folder, each column's mapping, the preview, then the commands, in that order.
    QCOMPARE(names.mid(0, 5),
             (QStringList{"Spreadsheet file (CSV)", "Choose spreadsheet file", "Photographs folder",
                          "Choose photographs folder", "No photographs"}));
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(&dialog, "CsvFile")); // the walk went round
    auto* firstMapping = child<QComboBox>(&dialog, "MapColumn1");
    QCOMPARE(names.at(5), firstMapping->currentText()); // a combo box is read by its choice
    QCOMPARE(firstMapping->accessibleName(), QStringLiteral("Teacher column for the file's column TeaNo"));
    QCOMPARE(names.mid(names.size() - 4),
             (QStringList{"Rows to import", "Photographs not used", "Import", "Cancel"}));

    // Esc closes the dialog: nothing has been stored yet.
    QTest::keyClick(child<QWidget>(&dialog, "ImportPreview"), Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    // Rejected is also the result of a dialog that has not finished yet, so this check counts only
    // together with the one that the dialog is no longer visible.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// A refused row with a value of a megabyte is shown shortened, in the
// preview and as the mapping's example; a pipe chosen as the file is refused
// at once; a file changed after the preview is not stored from but previewed
// again, and then imported as it is now.
void TestSpreadsheetScreens::importDialogShortensLongValuesAndPreviewsAChangedFileAgain()
{
    TempProgramFolder folder;
    Connection db = folder.open();
    QTemporaryDir dir;
    const QString huge(1024 * 1024, QLatin1Char('x'));
    const QString path = writeFile(dir, "teachers.csv",
                                   csvFile({TeacherHeadings, teacherLine(1).replace("A. Perera", huge),
                                            teacherLine(2), teacherLine(3)}));
    const QString pipe = dir.filePath("pipe.csv");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    ImportDialog dialog(db);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    MessageBoxAnswerer answers;
    QVERIFY(!dialog.openFile(pipe));
    QCOMPARE(answers.seen().size(), 1);
    QVERIFY(answers.seen().constFirst().text.contains("not an ordinary file"));

    QVERIFY(dialog.openFile(path));
    auto* summary = child<QLabel>(&dialog, "ImportSummary");
    QCOMPARE(summary->text(), QStringLiteral("2 of 3 rows will be added, 1 refused."));
    QAbstractItemModel* preview = child<QTableView>(&dialog, "ImportPreview")->model();
    QCOMPARE(preview->index(0, 2).data().toString(),
             QStringLiteral("Name with Initials is longer than 32767 characters"));
    const QString shown = preview->index(0, 3 + 1).data().toString();
    QCOMPARE(shown, QString(ImportPreviewModel::ShownInCell, QLatin1Char('x')) + QChar(0x2026));
    QVERIFY(preview->index(0, 3 + 1).data(Qt::ToolTipRole).toString().size() <=
            ImportPreviewModel::ShownInTooltip + 1);
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        QVERIFY2(label->text().size() < 200, qPrintable(label->objectName()));

    // The file changes after the preview: Import stores nothing and previews again.
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    QVERIFY(file.write(csvFile({teacherLine(4)})) > 0);
    file.close();
    answers.clear();
    child<QPushButton>(&dialog, "ImportButton")->click();
    QCOMPARE(answers.seen().size(), 1);
    QVERIFY2(answers.seen().constFirst().text.startsWith("Nothing has been imported. The file " + path +
                                                         " has changed since it was previewed"),
             qPrintable(answers.seen().constFirst().text));
    QCOMPARE(answers.seen().constFirst().icon, QMessageBox::Warning);
    QCOMPARE(db.scalar("SELECT count(*) FROM TeBio").toInt(), 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(summary->text(), QStringLiteral("3 of 4 rows will be added, 1 refused."));

    answers.clear();
    child<QPushButton>(&dialog, "ImportButton")->click();
    QCOMPARE(answers.texts(), QStringList{"3 teachers have been added; 1 row was refused."});
    QCOMPARE(storedColumn(db, QStringLiteral("TeaNo")), QStringLiteral("2,3,4"));
}

// The server ends the dialog's connection during an import and takes no new
// one for a while: each failure is told once, in words, and nothing is
// stored; once the server takes connections again, Import stores the rows.
void TestSpreadsheetScreens::importDialogTellsALostServerInWords()
{
    if (!TempProgramFolder::onServer())
        QSKIP("only a connection to a server can be lost");
    TempProgramFolder folder;
    Connection db = folder.open();
    QTemporaryDir dir;
    const QString path =
        writeFile(dir, "teachers.csv", csvFile({TeacherHeadings, teacherLine(1), teacherLine(2)}));
    ImportDialog dialog(db);
    MessageBoxAnswerer answers;
    QVERIFY(dialog.openFile(path));

    const QString database = db.scalar(QStringLiteral("SELECT current_database()")).toString();
    const auto takeConnections = [&](bool take) {
        queryColumn(clusterConninfo(),
                    QStringLiteral("ALTER DATABASE \"%1\" ALLOW_CONNECTIONS %2")
                        .arg(database, take ? QStringLiteral("true") : QStringLiteral("false")));
    };
    takeConnections(false);
    const auto takeAgain = qScopeGuard([&] { takeConnections(true); });
    QCOMPARE(queryColumn(clusterConninfo(), QStringLiteral("SELECT pg_terminate_backend($1::int, 10000)"),
                         {db.scalar(QStringLiteral("SELECT pg_backend_pid()")).toString()}),
             QStringList{QStringLiteral("t")});

    auto* importButton = child<QPushButton>(&dialog, "ImportButton");
    importButton->click(); // the connection is found lost
    importButton->click(); // connecting again fails
    const QString server = db.path();
    QVERIFY2(answers.seen().size() == 2, qPrintable(answers.texts().join(QLatin1Char('\n'))));
    QCOMPARE(answers.seen()[0].text,
             QStringLiteral("The connection to the database server %1 was lost, so this was not done. What "
                            "you typed is still on the screen; the next action connects again.")
                 .arg(server));
    QVERIFY2(answers.seen()[1].text.startsWith(
                 QStringLiteral("The database server %1 cannot be reached: ").arg(server)),
             qPrintable(answers.seen()[1].text));
    for (const SeenMessage& message : answers.seen())
        QCOMPARE(message.icon, QMessageBox::Warning);
    QCOMPARE(dialog.storedCount(), 0);

    takeConnections(true);
    answers.clear();
    importButton->click();
    QCOMPARE(answers.texts(), QStringList{"2 teachers have been added; 0 rows were refused."});
    QCOMPARE(storedColumn(db, QStringLiteral("TeaNo")), QStringLiteral("1,2"));
}

void TestSpreadsheetScreens::importOfferedToTheAdministratorOnly()
{
    TempProgramFolder folder;
    // One context serves all three screens. It starts with the administrator logged on, and each
    // screen is destroyed at the end of its block before the next is built.
    FakeAppContext app(folder.folder());
    {
        RecordScreen serving(app);
        auto* import = child<QPushButton>(&serving, "cmdImportCsv");
        QVERIFY(import);
        QVERIFY(import->isEnabled());
        QVERIFY(child<QPushButton>(&serving, "cmdExportCsv"));
    }
    {
        RecordScreen transferred(app, transferredRegister());
        // The button must be missing, not merely disabled: child gives null only when no such
        // button exists.
        QVERIFY(!child<QPushButton>(&transferred, "cmdImportCsv"));
        QVERIFY(child<QPushButton>(&transferred, "cmdExportCsv"));
    }
    // Set before the next screen is constructed, so that the screen is built for an ordinary user.
    app.status = UserLogOn;
    {
        RecordScreen serving(app);
        QVERIFY(!child<QPushButton>(&serving, "cmdImportCsv"));
        QVERIFY(child<QPushButton>(&serving, "cmdExportCsv"));
    }
}

// The register screen shows the whole register again after an import,
// also when a search had narrowed it.
void TestSpreadsheetScreens::importFromTheDetailViewShowsTheNewTeachers()
{
    TempProgramFolder folder;
    {
        // The block ends this connection's life before the screen asks the context for a
        // connection of its own.
        Connection db = folder.open();
        QVERIFY(TeacherRegister::insertAll(db, RegisterKind::Serving, {storedTeacher(1, "A. Perera")}));
    }
    QTemporaryDir dir;
    const QString path =
        writeFile(dir, "teachers.csv", csvFile({TeacherHeadings, teacherLine(2), teacherLine(3)}));
    FakeAppContext app(folder.folder());
    RecordScreen screen(app);
    // A name search for "nobody" empties the grid first. Without this narrowing the test could not
    // tell whether the import brings back the whole register.
    child<QRadioButton>(&screen, "OpName")->click();
    child<QLineEdit>(&screen, "txtSearch")->setText(QStringLiteral("nobody"));
    QCOMPARE(screen.registerView().recordCount(), 0);

    // The dialog is modal: it is worked from a timer, and checked afterwards.
    MessageBoxAnswerer answers;
    bool opened = false;
    // The click further down does not return until the dialog closes, so the work is queued
    // beforehand and runs inside the dialog's own event loop. Capturing by reference works because
    // the locals outlive that click.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ImportDialog*>(QApplication::activeModalWidget());
        // With no import dialog open, `opened` stays false and the check after the click fails.
        if (!dialog)
            return;
        opened = dialog->openFile(path);
        dialog->findChild<QPushButton*>("ImportButton")->click();
        // A dialog still open after Import would keep its event loop running for ever; rejecting
        // it lets the click return, and the checks below then report the failure.
        if (dialog->isVisible())
            dialog->reject();
    });
    child<QPushButton>(&screen, "cmdImportCsv")->click();
    QVERIFY(opened);
    QCOMPARE(answers.texts(), QStringList{"2 teachers have been added; 0 rows were refused."});
    // One teacher stored at the start and two imported make 3, and the empty search box shows that
    // the narrowing is gone.
    QCOMPARE(screen.registerView().recordCount(), 3);
    QCOMPARE(child<QLabel>(&screen, "Label37")->text(), QStringLiteral("3"));
    QVERIFY(child<QLineEdit>(&screen, "txtSearch")->text().isEmpty());
}

// Every column of the rows a search left in the grid, and only those rows.
void TestSpreadsheetScreens::detailViewExportsTheRowsShown()
{
    TempProgramFolder folder;
    {
        Connection db = folder.open();
        QVERIFY(TeacherRegister::insertAll(db, RegisterKind::Serving,
                                           {storedTeacher(1, "A. Perera"), storedTeacher(2, "B. Silva"),
                                            storedTeacher(3, QStringLiteral("සී. පෙරේරා Perera"))}));
    }
    FakeAppContext app(folder.folder());
    RecordScreen screen(app);
    child<QRadioButton>(&screen, "OpName")->click();
    // The small letters must match "Perera" in teachers 1 and 3, so the search ignores case;
    // teacher 2 falls out.
    child<QLineEdit>(&screen, "txtSearch")->setText(QStringLiteral("perera"));
    QCOMPARE(screen.registerView().recordCount(), 2);

    QTemporaryDir dir;
    FileDialogHook hook;
    // The name is chosen without an ending, and the file is read back as grid.csv: the export has
    // to add ".csv" itself.
    hook.setNextChoice(dir.filePath("grid"));
    MessageBoxAnswerer answers;
    child<QPushButton>(&screen, "cmdExportCsv")->click();
    QCOMPARE(answers.seen().size(), 1);
    QCOMPARE(answers.seen().constFirst().icon, QMessageBox::Information);

    const QByteArray bytes = readAll(dir.filePath("grid.csv"));
    // The file opens with the UTF-8 byte order mark, followed directly by the stored column names
    // as headings.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"
                             "TeaNo,FName,IName,Title,"));
    const csv::Table table = csv::read(bytes);
    QCOMPARE(table.headings.size(), 39);
    QCOMPARE(table.rows.size(), 2);
    QCOMPARE(table.rows[0].mid(0, 2), (QStringList{"1", "A. Perera"}));
    QCOMPARE(table.rows[1].mid(0, 2), (QStringList{"3", QStringLiteral("සී. පෙරේරා Perera")}));
    // Index 11 is the date of birth, in the same position as in the list storedTeacher builds.
    QCOMPARE(table.rows[1].at(11), QStringLiteral("1975-06-30")); // dates in ISO form
}

void TestSpreadsheetScreens::previewExportsTheListAsPrinted()
{
    // The second row holds what a CSV writer can get wrong: quotation marks inside a name, a comma
    // inside a subject and a date that is null.
    report::ReportRows rows(
        {"TeaNo", "Title", "FName", "DOB", "TGrade", "ApoSub", "NIC", "PresSub"},
        {{1, "Mr.", "A. Perera", "1980-02-29", "SLTS I", "Science", "801234567V", "Maths"},
         {2, "Mrs.", "B. \"Bee\" Silva", QVariant(), "SLTS I", "Art", "N/A", "Art, Music"}},
        {"DOB"});
    ReportPreview preview(report::makeReport(report::layoutByName("DR2"), rows));
    auto* pdf = child<QAction>(&preview, "ExportPdfAction");
    auto* csv = child<QAction>(&preview, "ExportCsvAction");
    QVERIFY(pdf && csv);
    QCOMPARE(pdf->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E)); // unchanged
    QCOMPARE(csv->text(), QStringLiteral("Export to &spreadsheet (CSV)..."));

    QTemporaryDir dir;
    FileDialogHook hook;
    hook.setNextChoice(dir.filePath("DR2.csv"));
    csv->trigger();
    // A field with a quotation mark or a comma is enclosed in quotes and inner quotes are doubled,
    // while the null date leaves nothing between its commas. The byte order mark stands in a
    // literal of its own because the D of "Duradev" is a hexadecimal digit and would be read as
    // part of the last escape.
    QCOMPARE(
        readAll(dir.filePath("DR2.csv")),
        QByteArray(
            "\xEF\xBB\xBF"
            "Duradev NO,Title,Duradev Name,DOB,Duradev Grade,Appointed Subject,NIC No,Present Subject\r\n"
            "1,Mr.,A. Perera,1980-02-29,SLTS I,Science,801234567V,Maths\r\n"
            "2,Mrs.,\"B. \"\"Bee\"\" Silva\",,SLTS I,Art,N/A,\"Art, Music\"\r\n"));
}

void TestSpreadsheetScreens::exportsAreOwnerOnly_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("replacing"); // an older export, readable by everyone, is there already
    // Three kinds, each with and without an older file, give six runs of the test.
    for (const char* kind : {"Detail view CSV", "preview CSV", "preview PDF"}) {
        QTest::addRow("%s, new file", kind) << QString::fromLatin1(kind) << false;
        QTest::addRow("%s, over a file readable by all", kind) << QString::fromLatin1(kind) << true;
    }
}

// Exports hold every teacher's name, NIC number, address and phones: each
// kind is written readable and writable by its owner only, whatever the
// umask and whatever the mode of the file it replaces, and leaves nothing
// else behind.
void TestSpreadsheetScreens::exportsAreOwnerOnly()
{
    QFETCH(QString, kind);
    QFETCH(bool, replacing);
    namespace fs = std::filesystem;

    QTemporaryDir dir;
    const QString name = kind.endsWith("PDF") ? QStringLiteral("export.pdf") : QStringLiteral("export.csv");
    const QString path = dir.filePath(name);
    if (replacing) {
        QCOMPARE(writeFile(dir, name, "older export"), path);
        // The mode is set outright, because the one the file was created with depends on the umask
        // of whoever runs the test.
        fs::permissions(path.toStdString(), fs::perms(0644));
    }
    // No umask at all: a file is created with exactly the mode its writer asks for.
    const mode_t umask = ::umask(0);
    // The umask belongs to the whole process. The guard puts it back on every return, also the
    // early one of a failed check; otherwise later tests would create their files under a umask of
    // 0. The local variable hides the function's name, hence the `::`.
    const auto restoreUmask = qScopeGuard([umask] { ::umask(umask); });

    FileDialogHook hook;
    hook.setNextChoice(path);
    MessageBoxAnswerer answers;
    if (kind == "Detail view CSV") {
        // The register lives in a temporary folder apart from `dir`, so the listing at the end
        // sees only what the export wrote.
        TempProgramFolder folder;
        {
            Connection db = folder.open();
            QVERIFY(TeacherRegister::insertAll(db, RegisterKind::Serving, {storedTeacher(1, "A. Perera")}));
        }
        FakeAppContext app(folder.folder());
        RecordScreen screen(app);
        child<QPushButton>(&screen, "cmdExportCsv")->click();
    } else {
        report::ReportRows rows({"TeaNo", "Title", "FName"}, {{1, "Mr.", "A. Perera"}});
        ReportPreview preview(report::makeReport(report::layoutByName("DR2"), rows));
        if (kind == "preview CSV")
            child<QAction>(&preview, "ExportCsvAction")->trigger();
        else
            QVERIFY(preview.exportPdf(path));
    }
    QCOMPARE(answers.seen().size(), kind == "Detail view CSV" ? 1 : 0); // written, or only its notice
    QVERIFY(answers.seen().isEmpty() || answers.seen().constFirst().icon == QMessageBox::Information);

    // The older export is 12 bytes long, so a size above 100 shows that it was really replaced.
    QVERIFY(readAll(path).size() > 100);
    // Exactly 0600 is asked for: one bit for the group or for others fails the test, as does a
    // missing owner bit.
    QCOMPARE(fs::status(path.toStdString()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Hidden files are listed too, so a temporary file left behind under a name with a leading dot
    // would be found.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
}

} // namespace rb::test
