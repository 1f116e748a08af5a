#pragma once

#include <QString>

class QWidget;

namespace rb {

// Filters of the picture dialogs: the school logo may also be a BMP.
inline const QString LogoFilesFilter = QStringLiteral("Files Images (*.jpg *.jpeg *.gif *.bmp)");
inline const QString PhotoFilesFilter = QStringLiteral("Files Images (*.jpg *.jpeg *.gif)");

// Asks for an existing picture file through a dialog with the one filter
// entry given; extensions match in any letter case (PHOTO.JPG counts).
// Returns the full path, or an empty string when the user cancelled.
QString chooseImageFile(QWidget* parent, const QString& filter);

} // namespace rb
