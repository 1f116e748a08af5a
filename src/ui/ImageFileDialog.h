#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <optional>

class QFileDialog;
class QWidget;

namespace rb {

// Filters of the picture dialogs: the school logo may also be a BMP.
inline const QString LogoFilesFilter = QStringLiteral("Files Images (*.jpg *.jpeg *.gif *.bmp)");
inline const QString PhotoFilesFilter = QStringLiteral("Files Images (*.jpg *.jpeg *.gif)");

// Asks for an existing picture file through a dialog with the one filter
// entry given; extensions match in any letter case (PHOTO.JPG counts).
// Returns the full path, or an empty string when the user cancelled.
QString chooseImageFile(QWidget* parent, const QString& filter);

// Chooses files and folders in place of the user, for tests. While a hook
// exists, every chooser of the program (chooseImageFile and those of
// FileDialogs.h) builds its dialog as usual and, when a choice is queued,
// does not show it: the hook's inspector (if any) is handed the dialog the user
// would have seen, and the choice is returned at once. Choices are taken in the
// order they were queued; with none queued the dialog is shown. Hooks nest: the
// newest one answers, and its end hands back to the one before. GUI thread only.
class FileDialogHook
{
public:
    FileDialogHook();
    ~FileDialogHook();
    FileDialogHook(const FileDialogHook&) = delete;
    FileDialogHook& operator=(const FileDialogHook&) = delete;

    // The next choice: a path, or an empty string for Cancel.
    void setNextChoice(const QString& path) { m_choices.append(path); }
    void setInspector(std::function<void(QFileDialog&)> inspect) { m_inspect = std::move(inspect); }

    // The hook that answers now, or null.
    static FileDialogHook* current();
    // The choice for `dialog`, or nothing when it is to be shown to the user.
    std::optional<QString> answer(QFileDialog& dialog);

private:
    FileDialogHook* m_previous;
    QList<QString> m_choices;
    std::function<void(QFileDialog&)> m_inspect;
};

// The name the picture choosers' tests know the hook by.
using ImageFileHook = FileDialogHook;

} // namespace rb
