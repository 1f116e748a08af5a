#pragma once

#include <QString>

class QWidget;

namespace rb {

// The spreadsheet and folder choosers. Like chooseImageFile they go through
// the FileDialogHook (ImageFileDialog.h), so tests answer them; each returns
// the chosen path, or an empty string when the user cancelled.

inline const QString CsvFilesFilter = QStringLiteral("Spreadsheet files (*.csv *.txt)");

// An existing file, through a dialog with the name filter given (entries
// separated by ";;"); extensions match in any letter case.
QString chooseExistingFile(QWidget* parent, const QString& filter, const QString& title,
                           const QString& objectName);
// An existing CSV file to read.
QString chooseCsvToOpen(QWidget* parent, const QString& title);
// A CSV file to write, starting at `suggested`; ".csv" is added when the
// name has no extension. The dialog asks before replacing a file.
QString chooseCsvToSave(QWidget* parent, const QString& title, const QString& suggested);
// An existing folder.
QString chooseFolder(QWidget* parent, const QString& title);

} // namespace rb
