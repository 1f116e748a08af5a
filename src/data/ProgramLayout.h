#pragma once

#include "data/ProgramFolder.h"

namespace rb {

// Where the running program finds its files and keeps its data.
//
// Portable: run from any folder that is not an installation (a build folder,
// a copied program folder), everything lives in the program's own folder.
//
// Installed: run from a `bin` folder with `../share/rollbook` beside it (as
// the package installs it, or an unpacked copy of the package). The shipped
// files are in share/rollbook; the data folder is the one named in the
// machine's configuration file (group [Data], key Folder), for one register
// shared by every account of the workstation, or else the user's own
// $XDG_DATA_HOME/Rollbook.
struct ProgramLayout
{
    enum class Kind { Portable, Installed };

    Kind kind = Kind::Portable;
    ProgramFolder folder;
    QString dataFolderFrom; // how the data folder was chosen, for people to read
};

inline const QString SystemConfigFile = QStringLiteral("/etc/rollbook/rollbook.conf");

// The layout of a program run from `programDir`. Raises DbError (kind
// MissingConfig) when the machine's configuration names a folder that is not
// an absolute path or lies on a network share.
ProgramLayout resolveLayout(const QString& programDir, const QString& systemConfig = SystemConfigFile);

// The layout of the running executable.
ProgramLayout applicationLayout();

// The type of the network file system `folder` (or the nearest existing folder
// above it) lies on, e.g. "nfs4" or "cifs"; empty for a local one.
QString networkFileSystem(const QString& folder);
bool isNetworkFileSystem(const QString& type);

} // namespace rb
