#include "ImageFileDialog.h"

#include <QFileDialog>

namespace rb {
namespace {

FileDialogHook* currentHook = nullptr;

} // namespace

FileDialogHook::FileDialogHook()
    : m_previous(currentHook)
{
    currentHook = this;
}

FileDialogHook::~FileDialogHook()
{
    currentHook = m_previous;
}

FileDialogHook* FileDialogHook::current()
{
    return currentHook;
}

std::optional<QString> FileDialogHook::answer(QFileDialog& dialog)
{
    if (m_choices.isEmpty())
        return std::nullopt;
    if (m_inspect)
        m_inspect(dialog);
    return m_choices.takeFirst();
}

QString chooseImageFile(QWidget* parent, const QString& filter)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("CD1"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Without QDir::CaseSensitive the name filters match .JPG as well as .jpg.
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot);
    dialog.setNameFilter(filter);
    if (FileDialogHook* hook = FileDialogHook::current())
        if (const std::optional<QString> choice = hook->answer(dialog))
            return QDir::toNativeSeparators(*choice);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace rb
