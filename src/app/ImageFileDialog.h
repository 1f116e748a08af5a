#pragma once

#include <QString>

class QWidget;

namespace rb {

inline const QString ImageFilesFilter = QStringLiteral("Files Images (*.jpg *.jpeg *.gif *.bmp)");

// Asks for a picture file (JPEG, GIF or BMP; extensions in any letter case).
// Returns the full path, or an empty string when the user cancelled.
QString chooseImageFile(QWidget* parent);

} // namespace rb
