/*
 * Loads a picture file into a label, testing the folder before the file; on either failure the
 * label keeps what it showed before.
 */
#include "ImageBox.h"

#include "reportengine/PictureFile.h"

#include <QDir>
#include <QFileInfo>

namespace rb {

PictureLoad loadPicture(QLabel* image, const QString& path)
{
    if (!QFileInfo(path).absoluteDir().exists())
        return PictureLoad::FolderMissing;
    const QImage picture = readPictureFile(path);
    if (picture.isNull())
        return PictureLoad::Unreadable;
    image->setPixmap(QPixmap::fromImage(picture));
    return PictureLoad::Shown;
}

} // namespace rb
