#pragma once

#include <QComboBox>
#include <QList>

namespace rb {

// One mounted volume: where it is mounted, what it is called, and whether
// it can be read now.
struct Drive
{
    QString root;
    QString name;
    bool ready = true;
};

// The volumes mounted on this workstation, the file-system root first.
QList<Drive> mountedDrives();

// The drive list: one entry per mounted volume. Only a choice made by the
// user (mouse or keyboard) is told through driveChosen.
class DriveList : public QComboBox
{
    Q_OBJECT

public:
    explicit DriveList(QWidget* parent = nullptr);

    void setDrives(const QList<Drive>& drives);
    const Drive& drive(int index) const { return m_drives.at(index); }
    // Shows the drive that holds `path` (the nearest mount above it), quietly.
    void showDriveOf(const QString& path);

Q_SIGNALS:
    void driveChosen(const rb::Drive& drive);

private:
    QList<Drive> m_drives;
};

} // namespace rb
