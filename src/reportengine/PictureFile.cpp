/*
 * Opens the path through openRegularFile() and decodes from that open file; a failed open or
 * decode gives a null image.
 */
#include "PictureFile.h"

#include "data/RegularFile.h"

#include <QFile>
#include <QImageReader>

namespace rb {

QImage readPictureFile(const QString& path, bool autoTransform)
{
    QFile file;
    if (!openRegularFile(path, file))
        return {};
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(autoTransform);
    return reader.read();
}

} // namespace rb
