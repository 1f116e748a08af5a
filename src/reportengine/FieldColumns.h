#pragma once

#include <QString>
#include <QStringList>

namespace rb {

// The names offered by the field lists of the report selection screen and the
// register columns they stand for. The column put into a query always comes
// from here, never from typed text.
QString fieldColumn(const QString& name); // by the English name; empty for a name not in the lists

// Items of cmb1, cmb2 and cmb3 (index 0, 1, 2), in order, in English.
QStringList fieldNames(int combo);

// A name of the lists as the screen shows it and a list prints it over its
// column: in the language shown.
QString fieldCaption(const QString& name);

} // namespace rb
