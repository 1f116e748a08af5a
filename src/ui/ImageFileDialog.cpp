#include "ImageFileDialog.h"

#include <QFileDialog>

namespace rb {
namespace {

ImageFileHook* currentHook = nullptr;

} // namespace

ImageFileHook::ImageFileHook()
    : m_previous(currentHook)
{
    currentHook = this;
}

ImageFileHook::~ImageFileHook()
{
    currentHook = m_previous;
}

ImageFileHook* ImageFileHook::current()
{
    return currentHook;
}

std::optional<QString> ImageFileHook::answer(QFileDialog& dialog)
{
    if (m_choices.isEmpty())
        return std::nullopt;
    if (m_inspect)
        m_inspect(dialog);
    return m_choices.takeFirst();
}

QString chooseImageFile(QWidget* parent, const QString& filter)
{
    return chooseExistingFile(parent, filter, {}, QStringLiteral("CD1"));
}

QString chooseExistingFile(QWidget* parent, const QString& filter, const QString& title,
                           const QString& objectName)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(objectName);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Without QDir::CaseSensitive the name filters match .JPG as well as .jpg.
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot);
    dialog.setNameFilter(filter);
    if (ImageFileHook* hook = ImageFileHook::current())
        if (const std::optional<QString> choice = hook->answer(dialog))
            return QDir::toNativeSeparators(*choice);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace rb
