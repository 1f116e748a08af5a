#include "ImageFileDialog.h"

#include "FileDialogs.h"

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
    return chooseExistingFile(parent, filter, {}, QStringLiteral("CD1"));
}

} // namespace rb
