#pragma once

#include <QStringList>

namespace rb::test {

// The text of each page of a PDF file as pdftotext reads it (physical layout).
QStringList pdfPages(const QString& path);

} // namespace rb::test
