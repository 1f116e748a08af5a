#pragma once

#include "Connection.h"
#include "HistoryChain.h"
#include "ProgramFolder.h"

#include <QString>
#include <functional>
#include <optional>

namespace rb {

// Copies the program's database into `target` through SQLite's online backup,
// keyed with the database's own key, then opens the copy again and checks it.
// The copy is written under a temporary name beside the target and takes the
// target's name only once it has passed the check, so a file already there is
// replaced only by a sound copy. Raises DbError naming what went wrong (no
// folder, a folder that cannot be written, a full disk, a failed check); then
// nothing new is left in the target's folder.
// The copy notes the chain's current head (and the heads remembered for it)
// in its table HistoryHeads; once it is made, the database records the
// backup (by `who`) and the head is remembered in the per-user settings.
// A file database is copied a few pages at a time, `progress` told pages
// copied and all pages after each step (a server's, tables); when it
// returns false the backup stops and returns false, leaving nothing new in
// the target's folder and a file already there as it was.
using BackupProgress = std::function<bool(int done, int total)>;
bool backupDatabase(const ProgramFolder& folder, const QString& target, const QString& who = {},
                    const BackupProgress& progress = {});

// The copy of backupDatabase, made and checked in the same way, not yet
// recorded: for a restore's safety copy, recorded in the transaction of the
// restore itself. The connection it was read through, and the head it holds;
// none when `progress` stopped it.
struct UnrecordedBackup
{
    Connection source;
    ChainHead head;
};
std::optional<UnrecordedBackup> makeBackupCopy(const ProgramFolder& folder, const QString& target,
                                               const BackupProgress& progress = {});
// The entry that records a backup in `target` holding the chain up to `head`.
ChainEvent backupEvent(const QString& target, const ChainHead& head);

} // namespace rb
