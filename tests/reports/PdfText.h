#pragma once

#include <QImage>
#include <QList>
#include <QStringList>

namespace rb::test {

// The text of each page of a PDF file as pdftotext reads it (physical layout).
QStringList pdfPages(const QString& path);

// Each page of a PDF file as pdftoppm draws it, in grey, at `dpi`; empty when
// the file cannot be read.
QList<QImage> pdfPageImages(const QString& path, int dpi);

// The names of the fonts a PDF file embeds, as pdffonts lists them.
QStringList pdfFonts(const QString& path);

} // namespace rb::test
