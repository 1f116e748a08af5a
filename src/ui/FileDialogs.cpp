#include "FileDialogs.h"

#include "ImageFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace rb {
namespace {

QString run(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (FileDialogHook* hook = FileDialogHook::current())
        if (const std::optional<QString> choice = hook->answer(dialog))
            return choice->isEmpty() ? QString() : QDir::toNativeSeparators(*choice);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

QString chooseCsvToOpen(QWidget* parent, const QString& title)
{
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("CsvOpenDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Without QDir::CaseSensitive the name filters match .CSV as well as .csv.
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot);
    dialog.setNameFilters({CsvFilesFilter, QStringLiteral("All files (*)")});
    return run(dialog);
}

QString chooseCsvToSave(QWidget* parent, const QString& title, const QString& suggested)
{
    QFileDialog dialog(parent, title, suggested);
    dialog.setObjectName(QStringLiteral("CsvSaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(CsvFilesFilter);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    QString path = run(dialog);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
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
