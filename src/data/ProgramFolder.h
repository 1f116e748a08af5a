#pragma once

#include <QString>

namespace rb {

// The folder that holds the program, and the files the program expects in it.
class ProgramFolder
{
public:
    explicit ProgramFolder(QString root);
    static ProgramFolder ofApplication(); // the running executable's folder

    const QString& root() const { return m_root; }
    QString databaseFile() const { return path(QStringLiteral("database/Duradev.db")); }
    QString databaseDir() const { return path(QStringLiteral("database")); }
    QString configFile() const { return path(QStringLiteral("rollbook.conf")); }
    QString picturesDir() const { return path(QStringLiteral("pictures")); }
    QString birthdayTune() const { return path(QStringLiteral("database/Happy.mp3")); }
    QString searchAnimation() const { return path(QStringLiteral("database/findfile.avi")); }
    QString defaultPicture(bool female) const
    {
        return path(female ? QStringLiteral("pictures/unknownf.jpg")
                           : QStringLiteral("pictures/unknownm.jpg"));
    }

private:
    QString path(const QString& relative) const { return m_root + QLatin1Char('/') + relative; }
    QString m_root;
};

} // namespace rb
