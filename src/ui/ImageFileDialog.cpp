#include "ImageFileDialog.h"

#include <QFileDialog>

namespace rb {

QString chooseImageFile(QWidget* parent, const QString& filter)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("CD1"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Without QDir::CaseSensitive the name filters match .JPG as well as .jpg.
    dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot);
    dialog.setNameFilter(filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace rb
