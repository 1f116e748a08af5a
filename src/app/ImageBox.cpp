/*
 * Decodes a picture file into a label; on failure the label keeps the pixmap it had and the result
 * tells why.
 */
#include "ImageBox.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace rb {

PictureLoad loadPicture(QLabel* image, const QString& path)
{
    if (!QFileInfo(path).absoluteDir().exists())
        return PictureLoad::FolderMissing;
    QImageReader reader(path);
    // A GIF named photo.jpg still loads.
    reader.setDecideFormatFromContent(true);
    const QImage picture = reader.read();
    if (picture.isNull())
        return PictureLoad::Unreadable;
    image->setPixmap(QPixmap::fromImage(picture));
    return PictureLoad::Shown;
}

} // namespace rb
