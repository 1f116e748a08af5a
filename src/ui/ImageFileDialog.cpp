/*
 * Translates the picture filter and passes it to the shared existing-file chooser, through which a
 * FileDialogHook can answer.
 */
#include "ImageFileDialog.h"

#include "FileDialogs.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace rb {

QString chooseImageFile(QWidget* parent, const char* filter)
{
    return chooseExistingFile(parent, QCoreApplication::translate("ImageFileDialog", filter), {},
                              QStringLiteral("CD1"));
}

} // namespace rb
