#pragma once

#include <QFont>
#include <QString>

namespace rb {

// Screens and report layouts are designed in fonts that a Linux workstation
// does not have ("Arial", "MS Sans Serif", "Times New Roman", "Palatino
// Linotype", "Book Antiqua"). Each is asked for by name, then by the families
// with the same widths that the install script installs, so that texts fill
// their boxes as designed; whatever fontconfig would pick first is never used
// by chance.

// The first installed family that stands for `designed`; `designed` itself
// when none is installed (fontconfig then substitutes what it has).
QString installedFamily(const QString& designed);

// Whether an installed family has the widths `designed` was laid out in.
bool hasDesignedWidths(const QString& designed);

// The Debian package that brings a family with the widths of `designed`.
QString fontPackageFor(const QString& designed);

// A font of the family that stands for `designed`, with Sinhala and Tamil
// texts in the families named for them (Noto Sans Sinhala, Lohit Tamil).
QFont designedFont(const QString& designed, qreal pointSize, bool bold = false);

} // namespace rb
