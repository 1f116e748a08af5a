#pragma once

#include "ProgramFolder.h"

#include <QDateTime>
#include <QString>

namespace rb {

// The dated name of the safety copy kept before a restore (or another
// `occasion`, such as "upgrade") at `when`.
QString safetyCopyPath(const ProgramFolder& folder, const QDateTime& when,
                       const QString& occasion = QStringLiteral("restore"));
// The dated name for a safety copy made now, a number added when that name
// is taken.
QString freeSafetyCopyPath(const ProgramFolder& folder, const QString& occasion);
// Keeps a byte-for-byte copy of the program's database under its dated
// safety-copy name (a number added when that name is taken), on the disk
// before it returns its path. Raises DbError when it cannot be made.
QString keepSafetyCopy(const ProgramFolder& folder, const QString& occasion);

} // namespace rb
