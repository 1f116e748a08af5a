#pragma once

#include <QString>

namespace rb {

// The folders the program works with: the data folder (the database and its
// configuration) and the folder of the files shipped with the program
// (pictures, tune, animation). A portable program folder is both at once;
// installed, they are apart (see ProgramLayout).
class ProgramFolder
{
public:
    explicit ProgramFolder(QString root); // both in one folder
    ProgramFolder(QString dataRoot, QString shareRoot);

    const QString& root() const { return m_root; } // the data folder
    const QString& shareRoot() const { return m_share; }
    QString databaseFile() const { return path(QStringLiteral("database/Duradev.db")); }
    QString databaseDir() const { return path(QStringLiteral("database")); }
    QString configFile() const { return path(QStringLiteral("rollbook.conf")); }
    QString picturesDir() const { return shared(QStringLiteral("pictures")); }
    QString birthdayTune() const { return shared(QStringLiteral("database/Happy.mp3")); }
    QString searchAnimation() const { return shared(QStringLiteral("database/findfile.avi")); }
    QString defaultPicture(bool female) const
    {
        return shared(female ? QStringLiteral("pictures/unknownf.jpg")
                             : QStringLiteral("pictures/unknownm.jpg"));
    }

private:
    QString path(const QString& relative) const { return m_root + QLatin1Char('/') + relative; }
    QString shared(const QString& relative) const { return m_share + QLatin1Char('/') + relative; }
    QString m_root;
    QString m_share;
};

} // namespace rb
