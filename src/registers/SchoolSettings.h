#pragma once

#include <QString>

namespace rb {

class Connection;

// What the login screen shows of the settings row.
struct SchoolIdentity
{
    qint64 key = 0; // the row's Key: 0 lets only the administrator log in
    QString schoolName;
    QString logoPath;
};

// The single settings row (table Custom) as the login screen uses it: the
// school's name and logo, and the administrator's password. The connection
// must outlive this object. Failures raise DbError; a missing row is
// DbError::noCurrentRecord().
class SchoolSettings
{
public:
    explicit SchoolSettings(Connection& connection)
        : m_connection(connection)
    {
    }

    SchoolIdentity read();
    // Writes the school's name and logo path into the row (a checked write
    // of the row as just read).
    void writeSchool(const QString& name, const QString& logoPath);
    // Whether `typed` is the administrator's password.
    bool administratorPasswordMatches(const QString& typed);

private:
    Connection& m_connection;
};

} // namespace rb
