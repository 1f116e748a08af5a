/*
 * Picture chooser built on chooseExistingFile, so a FileDialogHook can answer it too.
 */
#include "ImageFileDialog.h"

#include "FileDialogs.h"

#include <QFileDialog>

namespace rb {

QString chooseImageFile(QWidget* parent, const QString& filter)
{
    return chooseExistingFile(parent, filter, {}, QStringLiteral("CD1"));
}

} // namespace rb
