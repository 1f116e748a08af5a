/*
 * Builds small teacher spreadsheets in memory and declares the Qt Test classes that use them.
 * teacherLine() gives its 16 values in the order of TeacherHeadings, so the two belong together,
 * and a test that adds a heading adds a value to the row as well. csvFile() turns such lines into
 * the bytes of a file. Qt Test runs the private slots of a class in the order declared; a slot
 * ending in _data fills a table, and the slot of the same name without the ending runs once for
 * each row of it.
 */
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace rb::test {

// The headings of a spreadsheet that gives every mandatory teacher value and
// a date of birth, and one row of it for teacher `number`.
inline const QString TeacherHeadings = QStringLiteral(
    "TeaNo,SalNo,FName,IName,Title,Add1,Add2,Add3,TGrade,Sex,Ethnic,EdQ,ProQ,Civil,Religion,DOB");
inline QString teacherLine(int number)
{
    // One arg() fills both places, so teacher 7 starts "7,S7". No value holds a comma, which lets
    // a test split the line or swap its separators.
    return QStringLiteral("%1,S%1,A. Perera,Anura Perera,Mr.,1 Main Street,Kandy,Central,SLTS I,Male,"
                          "Sinhala,BSc,Training,Married,Buddhist,1980-02-29")
        .arg(number);
}
// Lines joined with CR LF, as UTF-8.
inline QByteArray csvFile(const QStringList& lines)
{
    // The last line gets its CR LF too, and an empty string in the list becomes a blank line.
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}
// A stored teacher: every one of the 39 columns, the number first.
QVariantList storedTeacher(int number, const QString& name = QStringLiteral("B. Silva"));

class TestCsv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writesQuotedAndGuardedFields_data();
    void writesQuotedAndGuardedFields();
    void readsTables_data();
    void readsTables();
    void refusesUnreadableFiles_data();
    void refusesUnreadableFiles();
    void countsHeadingsAfterTheMostKept();
    void digestsEveryByteRead();
    void reportColumnsAsPrinted();
};

class TestImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mapsHeadingsByNameOrCaption();
    void checksAndStoresRows_data();
    void checksAndStoresRows();
    void rowsWithoutANumberTakeTheNextOnes();
    void roundTripOfTheRegister();
    void failureInTheMiddleStoresNothing();
    void cancelStoresNothing();
    void matchesPhotographsByNumber();
    void opensOnlyPlainFilesUpToTheLimit_data();
    void opensOnlyPlainFilesUpToTheLimit();
    void refusesMoreColumnsThanATeacherHas_data();
    void refusesMoreColumnsThanATeacherHas();
    void refusesAFileChangedSinceThePreview_data();
    void refusesAFileChangedSinceThePreview();
    void refusesAFileWrittenWhileItIsStored();
};

class TestSpreadsheetScreens : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void importDialogMapsPreviewsAndStores();
    void importDialogKeyboardAndSize();
    void importDialogShortensLongValuesAndPreviewsAChangedFileAgain();
    void importDialogTellsALostServerInWords();
    void importOfferedToTheAdministratorOnly();
    void importFromTheDetailViewShowsTheNewTeachers();
    void detailViewExportsTheRowsShown();
    void previewExportsTheListAsPrinted();
    void exportsAreOwnerOnly_data();
    void exportsAreOwnerOnly();
};

} // namespace rb::test
