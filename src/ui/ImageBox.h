#pragma once

#include <QLabel>
#include <QPixmap>

namespace rb {

// An image control: a label that stretches its picture over the whole box.
inline QLabel* makeImageBox(QWidget* parent, const QString& objectName, const QRect& geometry)
{
    auto* image = new QLabel(parent);
    image->setObjectName(objectName);
    image->setGeometry(geometry);
    image->setScaledContents(true);
    return image;
}

// Outcome of showing a picture file by path.
enum class PictureLoad { Shown, FolderMissing, Unreadable };

// Shows the picture file in the box. A missing folder and an unreadable file
// are told apart, because screens report only the first.
PictureLoad loadPicture(QLabel* image, const QString& path);

} // namespace rb
