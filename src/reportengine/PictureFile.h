#pragma once

#include <QImage>
#include <QString>

namespace rb {

// Reads a picture (photograph, logo, default picture) from a path that a user
// typed, chose or stored. Only a regular file is read: a named pipe, a device
// or a folder under that path gives a null image at once instead of blocking
// the program. The format is told by the content, not the file name.
QImage readPictureFile(const QString& path, bool autoTransform = false);

} // namespace rb
