#pragma once

#include <QCoreApplication>
#include <QString>

namespace rb {

// The temporary file a database copy is written into before it takes its
// final name: "<target>.part-<hex>" beside the target, new and owner-only.
// It is locked (flock) for as long as this object lives, so that
// removeStalePartFiles in this or another copy of the program leaves it
// alone while it is being written or waits for its rename. Dropped without
// renamed(), the file and its journal are removed.
class PartFile
{
    Q_DECLARE_TR_FUNCTIONS(PartFile)

public:
    // Raises DbError when the target's folder cannot be written.
    explicit PartFile(const QString& target);
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;
    ~PartFile();

    const QString& path() const { return m_path; }
    // The file has taken its final name: nothing is removed at the end.
    void renamed() { m_renamed = true; }

private:
    QString m_path;
    int m_lock = -1;
    bool m_renamed = false;
};

// Removes from `folder` what killed backups and restores left behind: files
// named like a PartFile of a database ("*.db.part-<hex>") and their journals,
// but only those that no running copy of the program holds locked. Nothing
// else is touched; a file that cannot be removed stays.
void removeStalePartFiles(const QString& folder);

} // namespace rb
