/*
 * Lists the mounted volumes and shows them in a combo box whose rows match m_drives index for
 * index, so a row chosen by the user can be reported as a Drive.
 */
#include "DriveList.h"

#include <QDir>
#include <QStorageInfo>
#include <algorithm>

namespace rb {

QList<Drive> mountedDrives()
{
    QList<Drive> drives;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        drives.append({volume.rootPath(), volume.name(), volume.isValid() && volume.isReady()});
    // A shorter path sorts before the longer ones it begins, so "/" comes before "/home".
    std::sort(drives.begin(), drives.end(), [](const Drive& a, const Drive& b) { return a.root < b.root; });
    return drives;
}

DriveList::DriveList(QWidget* parent)
    : QComboBox(parent)
{
    // activated follows a user's choice, even of the same row, but not setCurrentIndex().
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (index >= 0 && index < m_drives.size())
            Q_EMIT driveChosen(m_drives.at(index));
    });
}

void DriveList::setDrives(const QList<Drive>& drives)
{
    const QSignalBlocker quiet(this);
    m_drives = drives;
    clear();
    for (const Drive& drive : drives) {
        const QString root = QDir::toNativeSeparators(drive.root);
        addItem(drive.name.isEmpty() || drive.name == drive.root ? root
                                                                 //: A drive: where it is and its name
                                                                 : tr("%1  [%2]").arg(root, drive.name));
    }
}

void DriveList::showDriveOf(const QString& path)
{
    const QString clean = QDir::cleanPath(path);
    int best = -1;
    for (int i = 0; i < m_drives.size(); ++i) {
        const QString root = QDir::cleanPath(m_drives.at(i).root);
        const bool holds =
            clean == root || root == QLatin1String("/") || clean.startsWith(root + QLatin1Char('/'));
        // The longest matching root wins: /media/usb/a belongs to /media/usb, not "/". The slash
        // added above keeps /media/usb2 out. Without a match, -1 leaves nothing selected.
        if (holds && (best < 0 || root.size() > QDir::cleanPath(m_drives.at(best).root).size()))
            best = i;
    }
    const QSignalBlocker quiet(this);
    setCurrentIndex(best);
}

} // namespace rb
