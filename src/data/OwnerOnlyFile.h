#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTemporaryFile>

namespace rb {

// A file that only its owner can read or write, from its first byte on, and
// that is replaced whole or not at all. What is written goes to a temporary
// file beside it, created owner-only (0600, whatever the umask); commit()
// puts it on disk and renames it over the file. A file already there keeps
// its contents until then and is owner-only afterwards, whatever its mode
// was. Exports of the register and of reports hold every teacher's name,
// NIC number, address and phones.
class OwnerOnlyFile
{
    Q_DECLARE_TR_FUNCTIONS(OwnerOnlyFile)

public:
    explicit OwnerOnlyFile(const QString& path);
    // Removes the temporary file when commit() was not reached.
    ~OwnerOnlyFile() = default;
    OwnerOnlyFile(const OwnerOnlyFile&) = delete;
    OwnerOnlyFile& operator=(const OwnerOnlyFile&) = delete;

    // Creates the temporary file; false with errorString() when it cannot.
    bool open();
    // Where to write after open().
    QIODevice& device() { return m_temporary; }
    // Writes everything to disk and gives the temporary file the file's
    // name; false with errorString() when it cannot (the file is unchanged).
    bool commit();
    QString errorString() const { return m_error; }

private:
    QString m_path;
    QTemporaryFile m_temporary;
    QString m_error;
};

// Writes `bytes` as an owner-only file at `path`; on failure returns false
// with the reason in `errorString`.
bool writeOwnerOnly(const QString& path, const QByteArray& bytes, QString* errorString);

// Makes the folder `path` and every missing folder above it, each made
// owner-only (0700); folders already there keep their
// mode. False when one cannot be made.
bool makeOwnerOnlyFolders(const QString& path);

} // namespace rb
