/*
 * Settles which folders a run of the program uses, going by where the executable lies. A program
 * folder not laid out as an installation is taken as portable at once, before the configuration
 * file or the kind of disk is looked at. Otherwise the data folder comes from the configuration
 * file or, failing that, from the user's own data location, and networkFileSystem() then checks
 * the volume it is on. A folder that is refused ends in a DbError, so a returned installed layout
 * has passed both checks.
 */
#include "ProgramLayout.h"

#include "data/DbError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStorageInfo>

namespace rb {
namespace {

const QString DataFolderSetting = QStringLiteral("Data/Folder");

// The code is 0 because no database call has failed; the kind carries the meaning.
[[noreturn]] void refuse(const QString& why)
{
    throw DbError(0, why, DbError::Kind::MissingConfig);
}

} // namespace

bool isNetworkFileSystem(const QString& type)
{
    // Whole names are compared after lowering the case, so "NFS4" matches "nfs4". A type not
    // listed here, or an empty one, counts as local.
    static const QStringList network = {
        QStringLiteral("nfs"),  QStringLiteral("nfs4"),      QStringLiteral("cifs"),
        QStringLiteral("smb3"), QStringLiteral("smbfs"),     QStringLiteral("ncpfs"),
        QStringLiteral("afs"),  QStringLiteral("9p"),        QStringLiteral("fuse.sshfs"),
        QStringLiteral("ceph"), QStringLiteral("glusterfs"), QStringLiteral("fuse.glusterfs")};
    return network.contains(type.toLower());
}

QString networkFileSystem(const QString& folder)
{
    // The folder may not exist yet: its nearest existing parent tells the volume.
    QFileInfo existing(QDir::cleanPath(folder));
    // For /srv/a/b where only /srv exists, this tries /srv/a and then /srv. The root ends the loop
    // even if nothing below it exists.
    while (!existing.exists() && !existing.isRoot())
        existing.setFile(existing.absolutePath());
    const QString type = QString::fromUtf8(QStorageInfo(existing.absoluteFilePath()).fileSystemType());
    return isNetworkFileSystem(type) ? type : QString();
}

ProgramLayout resolveLayout(const QString& programDir, const QString& systemConfig)
{
    const QDir dir(programDir);
    const QString share = QDir::cleanPath(dir.filePath(QStringLiteral("../share/rollbook")));
    // Both signs are needed: a build folder that happens to be called bin, with no share folder
    // beside it, stays portable.
    if (dir.dirName() != QLatin1String("bin") || !QFileInfo(share).isDir())
        return {ProgramLayout::Kind::Portable, ProgramFolder(programDir),
                //: How the data folder was chosen, said in brackets after it.
                QCoreApplication::translate("ProgramLayout", "the program's own folder")};

    QString data;
    QString from;
    if (QFileInfo(systemConfig).isFile()) {
        const QSettings config(systemConfig, QSettings::IniFormat);
        // Trimming makes a value of blanks count as empty, so it leads to the user's folder below,
        // just as a missing key or file does.
        data = config.value(DataFolderSetting).toString().trimmed();
        //: How the data folder was chosen, said in brackets after it: named in a configuration file.
        from = QCoreApplication::translate("ProgramLayout", "named in %1").arg(systemConfig);
        if (!data.isEmpty() && QDir::isRelativePath(data))
            refuse(QCoreApplication::translate("ProgramLayout",
                                               "The data folder \"%1\" (%2) is not an absolute path.")
                       .arg(data, from));
    }
    if (data.isEmpty()) {
        data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
               QStringLiteral("/Rollbook");
        //: How the data folder was chosen, said in brackets after it.
        from = QCoreApplication::translate("ProgramLayout", "the user's data folder");
    }
    // This covers both sources, so a home folder on a network share is refused as well.
    const QString type = networkFileSystem(data);
    if (!type.isEmpty())
        refuse(
            QCoreApplication::translate(
                "ProgramLayout",
                "The data folder \"%1\" (%2) is on a network share (%3). The database must be on a disk of "
                "this workstation: a database file shared over the network is damaged when two "
                "workstations write to it.")
                .arg(data, from, type));
    return {ProgramLayout::Kind::Installed, ProgramFolder(data, share), from};
}

ProgramLayout applicationLayout()
{
    return resolveLayout(QCoreApplication::applicationDirPath());
}

} // namespace rb
