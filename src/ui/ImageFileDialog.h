#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace rb {

// Filters of the picture dialogs: the school logo may also be a BMP. Marked
// for translation; chooseImageFile translates them (context "ImageFileDialog").
//: A file dialog's filter: keep the patterns in brackets as they are
constexpr const char* LogoFilesFilter =
    QT_TRANSLATE_NOOP("ImageFileDialog", "Files Images (*.jpg *.jpeg *.gif *.bmp)");
//: A file dialog's filter: keep the patterns in brackets as they are
constexpr const char* PhotoFilesFilter =
    QT_TRANSLATE_NOOP("ImageFileDialog", "Files Images (*.jpg *.jpeg *.gif)");

// Asks for an existing picture file through a dialog with the one filter
// entry given (one of the two above, shown translated); extensions match in
// any letter case (PHOTO.JPG counts). Returns the full path, or an empty
// string when the user cancelled.
QString chooseImageFile(QWidget* parent, const char* filter);

} // namespace rb
