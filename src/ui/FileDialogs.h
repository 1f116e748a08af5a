#pragma once

#include "ui/ScopedHook.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace rb {

// The spreadsheet and folder choosers. Like chooseImageFile they go through
// the FileDialogHook below, so tests answer them; each returns
// the chosen path, or an empty string when the user cancelled.

// Translated where it is used (context "FileDialogs").
//: A file dialog's filter: keep the patterns in brackets as they are
constexpr const char* CsvFilesFilter = QT_TRANSLATE_NOOP("FileDialogs", "Spreadsheet files (*.csv *.txt)");

// An existing file, through a dialog with the name filter given (entries
// separated by ";;"); extensions match in any letter case.
QString chooseExistingFile(QWidget* parent, const QString& filter, const QString& title,
                           const QString& objectName);
// An existing CSV file to read.
QString chooseCsvToOpen(QWidget* parent, const QString& title);
// A CSV file to write, starting at `suggested`; ".csv" is added when the
// name has no extension. The dialog asks before replacing a file.
QString chooseCsvToSave(QWidget* parent, const QString& title, const QString& suggested);
// A PDF file to write, starting at `suggested`; ".pdf" is added when the name
// does not end with it. The dialog asks before replacing a file.
QString choosePdfToSave(QWidget* parent, const QString& title, const QString& suggested);
// An existing folder.
QString chooseFolder(QWidget* parent, const QString& title);

// Chooses files and folders in place of the user, for tests. While a hook
// exists, every chooser of the program (chooseImageFile and those of
// FileDialogs.h) builds its dialog as usual and, when a choice is queued,
// does not show it: the hook's inspector (if any) is handed the dialog the user
// would have seen, and the choice is returned at once. Choices are taken in the
// order they were queued; with none queued the dialog is shown. Hooks nest: the
// newest one answers, and its end hands back to the one before. GUI thread only.
class FileDialogHook : public ScopedHook<FileDialogHook>
{
public:
    // The next choice: a path, or an empty string for Cancel.
    void setNextChoice(const QString& path) { m_choices.append(path); }
    void setInspector(std::function<void(QFileDialog&)> inspect) { m_inspect = std::move(inspect); }

    // The choice for `dialog`, or nothing when it is to be shown to the user.
    std::optional<QString> answer(QFileDialog& dialog);

private:
    QList<QString> m_choices;
    std::function<void(QFileDialog&)> m_inspect;
};

} // namespace rb
