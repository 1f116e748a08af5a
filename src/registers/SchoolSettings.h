#pragma once

#include <QString>
#include <optional>

namespace rb {

class Connection;

// What the login screen shows of the settings row.
struct SchoolIdentity
{
    qint64 key = 0; // the row's Key: 0 lets only the administrator log in
    QString schoolName;
    QString logoPath;
};

// What the settings screen shows and changes of the settings row, the
// administrator's password apart.
struct AdministratorSettings
{
    qint64 position = 3; // Viewe: 1 top left, 2 screen centre, 3 default
    qint64 splashTime = 0;
    qint64 welcomeTime = 0;
    bool welcome = false;
};

// The single settings row (table Custom): the school's name and logo and the
// administrator's password as the login screen uses them, and the settings
// of the settings screen. The connection must outlive this object. Failures
// raise DbError; a missing row is DbError::noCurrentRecord(). Every write
// appends to the history, in its transaction, which columns it changed (old
// and new values; of a password only that it changed).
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
    // Whether `typed` is the administrator's password. A password still
    // stored in the clear is replaced by its hash when it matches.
    bool administratorPasswordMatches(const QString& typed);

    // The settings of the row, none when there is no row.
    std::optional<AdministratorSettings> readSettings();
    // Writes the settings into the row whose Key is 1, and the hash of
    // `newPassword` as the administrator's password when one is given; else
    // the stored password stays, hashed if it was still kept in the clear.
    void applySettings(const AdministratorSettings& settings, const QString& newPassword);
    // Puts every setting of the row whose Key is 1 back to its default; the
    // password, the school's name and its logo stay.
    void restoreDefaults();

private:
    Connection& m_connection;
};

} // namespace rb
