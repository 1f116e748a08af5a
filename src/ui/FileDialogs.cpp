/*
 * Builds each file or folder chooser as a QFileDialog on the stack and passes it to run(), the one
 * place where an answer is obtained. There the current FileDialogHook is asked first, and the
 * dialog opens only if the hook gives no choice. Paths come back with native separators, and an
 * empty string stands for Cancel. The save choosers check the extension again after run(), since a
 * hook's choice does not pass through the dialog's own default suffix.
 */
#include "FileDialogs.h"

#include "ImageFileDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace rb {

std::optional<QString> FileDialogHook::answer(QFileDialog& dialog)
{
    // With nothing queued the inspector is not called either: it sees only dialogs that a queued
    // choice is about to answer.
    if (m_choices.isEmpty())
        return std::nullopt;
    // The inspector runs before the choice is taken, so a choice it queues itself lands at the
    // back of the list.
    if (m_inspect)
        m_inspect(dialog);
    return m_choices.takeFirst();
}

namespace {

QString run(QFileDialog& dialog)
{
    // Set before the hook is asked, so an inspector receives the same widget-based dialog that
    // exec() would show.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // An empty choice and no choice differ here: the first returns as Cancel, while nullopt falls
    // through to exec().
    if (FileDialogHook* hook = FileDialogHook::current())
        if (const std::optional<QString> choice = hook->answer(dialog))
            return choice->isEmpty() ? QString() : QDir::toNativeSeparators(*choice);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

QString chooseExistingFile(QWidget* parent, const QString& filter, const QString& title,
                           const QString& objectName)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(objectName);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Without QDir::CaseSensitive the name filters match .JPG as well as .jpg.
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot);
    dialog.setNameFilter(filter);
    return run(dialog);
}

QString chooseCsvToOpen(QWidget* parent, const QString& title)
{
    //: A file dialog's filter: keep the pattern in brackets as it is
    const QString allFiles = QCoreApplication::translate("FileDialogs", "All files (*)");
    // The first entry is the one selected when the dialog opens; "All files" is there to switch
    // to.
    return chooseExistingFile(
        parent, QCoreApplication::translate("FileDialogs", CsvFilesFilter) + QStringLiteral(";;") + allFiles,
        title, QStringLiteral("CsvOpenDialog"));
}

QString chooseCsvToSave(QWidget* parent, const QString& title, const QString& suggested)
{
    QFileDialog dialog(parent, title, suggested);
    dialog.setObjectName(QStringLiteral("CsvSaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QCoreApplication::translate("FileDialogs", CsvFilesFilter));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    QString path = run(dialog);
    // Any extension counts: "marks" becomes "marks.csv", while "marks.txt" stays as it is. The
    // empty check keeps a Cancel from turning into a file called ".csv".
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    return path;
}

QString choosePdfToSave(QWidget* parent, const QString& title, const QString& suggested)
{
    QFileDialog dialog(parent, title, suggested);
    dialog.setObjectName(QStringLiteral("PdfSaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    //: A file dialog's filter: keep the pattern in brackets as it is
    dialog.setNameFilter(QCoreApplication::translate("FileDialogs", "PDF files (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    QString path = run(dialog);
    // Stricter than the CSV chooser, as only this ending counts: "list.txt" becomes
    // "list.txt.pdf", and "LIST.PDF" is kept.
    if (!path.isEmpty() && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    return path;
}

QString chooseFolder(QWidget* parent, const QString& title)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("FolderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return run(dialog);
}

} // namespace rb
