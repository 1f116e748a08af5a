#pragma once

#include <QDateTime>
#include <QString>

namespace rb {

// Where and when the last database backup was made, as the per-user
// settings store keeps it ("BackupPath", "BackupDate", "BackupTime" in the
// group "Settings" of the application "Rollbook"). A key never written reads
// as empty.
struct LastBackup
{
    QString path;
    QString date; // "dd, mmm, yyyy"
    QString time; // "hh:mm:ss AM/PM"

    // The texts for a backup made at `when`, the month's short name in the
    // workstation's language.
    static LastBackup madeAt(const QString& path, const QDateTime& when);
};

LastBackup readLastBackup();
// Returns false when the store could not be written.
bool storeLastBackup(const LastBackup& backup);

} // namespace rb
