/*
 * Reads and writes the settings row of table Custom for the login and settings screens, and
 * records each write in the history. Reads, the school's name and logo, and the password check
 * find the row through FromSettingsRow, while applySettings() and restoreDefaults() address the
 * row whose Key is 1. The writes of settings follow one pattern: compare the new values with the
 * row, then write and append the history entry in a single transaction, so that neither is
 * committed without the other. The comparison has to come before the write, since it takes the old
 * values from the database.
 */
#include "SchoolSettings.h"

#include "data/Passwords.h"
#include "data/RecordSet.h"
#include "data/Schema.h"
#include "data/Settings.h"
#include "data/Transaction.h"
#include "registers/History.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace rb {
namespace {

const QString SelectRow =
    QStringLiteral("SELECT ") + schema::selectList(QStringLiteral("Custom")) + FromSettingsRow;

// The settings screen's columns, read by position in this order.
enum SettingsColumn {
    Dayslimit,
    Fratepday,
    Maxhold,
    Pass,
    Refcopy,
    Salnew,
    Salper,
    Saltemp,
    Splashtime,
    Viewe,
    Welcometime,
    Welcome,
    SchName
};
// The order here must match SettingsColumn, because readSettings() fetches by position: Viewe is
// enumerator 9 and so the tenth column. A column added or moved in one list alone makes fields
// read their neighbour's value.
const QString SelectSettings =
    QStringLiteral("select Dayslimit,Fratepday,Maxhold,Pass,Refcopy,Salnew,Salper,Saltemp,Splashtime,Viewe,"
                   "Welcometime,Welcome,schName") +
    FromSettingsRow;

// Writes to the row whose Key is 1 that found no such row must not pass for done.
void requireRowOne(int changedRows)
{
    // Callers run this inside their open transaction, so the throw leaves before commit() and
    // before the history entry is appended.
    if (changedRows == 0)
        throw DbError::notFound(QCoreApplication::translate(
            "SchoolSettings", "The settings row (Key 1) is missing from the database; nothing was "
                              "written."));
}

// The columns a settings entry of the history names, with the value each
// is given; those whose value is not given change nothing.
struct SettingChange
{
    // Goes into the SELECT text as it stands, unquoted and unbound, so it has to be a literal
    // column name of Custom.
    const char* column;
    QVariant value;
};

// The changes of `writes` against the row as it stands (`from`: the FROM
// clause that finds it), as the history records them ({column: [old, new]}).
QJsonObject changesOf(Connection& connection, const QList<SettingChange>& writes,
                      const QString& from = QStringLiteral(" FROM Custom WHERE Key = 1"))
{
    QStringList columns;
    for (const SettingChange& write : writes)
        columns.append(QString::fromLatin1(write.column));
    RecordSet row;
    row.open(connection, QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) + from);
    QJsonObject changes;
    // A missing row gives the same empty object as a row without differences. Callers tell the two
    // apart themselves, by eof() or by the number of rows their UPDATE changed.
    if (row.eof())
        return changes;
    for (int i = 0; i < writes.size(); ++i) {
        const QVariant old = row.field(i);
        // Compared as text, so that a difference in type alone is no change: a stored integer 1
        // against a new text "1" adds nothing, while 5 against 8 adds [5, 8]. Field i belongs to
        // writes[i] because the SELECT was built in that order.
        if (old.toString() != writes[i].value.toString())
            changes.insert(columns[i], QJsonArray{QJsonValue::fromVariant(old),
                                                  QJsonValue::fromVariant(writes[i].value)});
    }
    return changes;
}

void appendSettingsEntry(Connection& connection, const char* kind, const QJsonObject& changes)
{
    History::append(connection, {kind, {}, {}, {{QStringLiteral("changes"), changes}}});
}

} // namespace

SchoolIdentity SchoolSettings::read()
{
    RecordSet row;
    row.open(m_connection, SelectRow);
    return {row.field(QStringLiteral("Key")).toLongLong(), row.text(QStringLiteral("schName")),
            row.text(QStringLiteral("Picture"))};
}

void SchoolSettings::writeSchool(const QString& name, const QString& logoPath)
{
    RecordSet row;
    row.open(m_connection, SelectRow, {}, UpdateTarget{QStringLiteral("Custom"), QStringLiteral("Key")});
    // Uses the same FROM clause as SelectRow, so the old values recorded come from the row that
    // update() writes.
    const QJsonObject changes =
        changesOf(m_connection, {{"schName", name}, {"Picture", logoPath}}, FromSettingsRow);
    // Nothing to write, so nothing to record (no row at all is told below).
    if (changes.isEmpty() && !row.eof())
        return;
    row.setField(QStringLiteral("schName"), name);
    row.setField(QStringLiteral("Picture"), logoPath);
    Transaction transaction(m_connection);
    // Appended ahead of the update, yet kept only with it: if update() raises an error, commit()
    // is not reached.
    appendSettingsEntry(m_connection, history::SettingsApplied, changes);
    row.update();
    transaction.commit();
}

bool SchoolSettings::administratorPasswordMatches(const QString& typed)
{
    RecordSet row;
    row.open(m_connection, QStringLiteral("SELECT Key, Pass") + FromSettingsRow);
    if (row.eof())
        return false;
    const QString stored = row.text(QStringLiteral("Pass"));
    if (!VerifyPassword(typed, stored))
        return false;
    const QVariant key = row.field(QStringLiteral("Key"));
    // The UPDATE also asks for the Pass value just verified. If another login has replaced it
    // meanwhile, no row matches, the newer value stays and no second entry is appended. The typed
    // password has matched either way, so the result is still true.
    replaceClearPassword(stored, [this, &key, &stored](const QString& hash) {
        Transaction transaction(m_connection);
        if (m_connection.execute(QStringLiteral("UPDATE Custom SET Pass = ? WHERE Key = ? AND Pass = ?"),
                                 {hash, key, stored}) > 0)
            History::append(
                m_connection,
                {history::PasswordHashed, {}, {}, {{QStringLiteral("as"), QStringLiteral("Administrator")}}});
        transaction.commit();
    });
    return true;
}

std::optional<AdministratorSettings> SchoolSettings::readSettings()
{
    RecordSet row;
    row.open(m_connection, SelectSettings);
    if (row.eof())
        return std::nullopt;
    AdministratorSettings settings;
    settings.position = row.field(Viewe).toLongLong();
    settings.splashTime = row.field(Splashtime).toLongLong();
    settings.welcomeTime = row.field(Welcometime).toLongLong();
    settings.welcome = row.field(Welcome).toLongLong() != 0;
    return settings;
}

void SchoolSettings::applySettings(const AdministratorSettings& settings, const QString& newPassword)
{
    // An empty hash stands for "keep the password" in the steps below. Hashing comes before the
    // transaction opens, so its time is not spent inside it.
    const QString newHash = newPassword.isEmpty() ? QString() : HashPassword(newPassword);
    Transaction transaction(m_connection);
    QJsonObject changes = changesOf(m_connection, {{"Splashtime", settings.splashTime},
                                                   {"Welcometime", settings.welcomeTime},
                                                   {"Viewe", settings.position},
                                                   {"Welcome", settings.welcome ? 1 : 0}});
    // A fixed text in place of the [old, new] pair keeps both the password and its hash out of the
    // history.
    if (!newHash.isEmpty())
        changes.insert(QStringLiteral("Pass"), QStringLiteral("password changed"));
    requireRowOne(m_connection.execute(
        QStringLiteral("UPDATE Custom SET Splashtime = ?, Welcometime = ?, Viewe = ?, Welcome = ? "
                       "WHERE Key = 1"),
        {settings.splashTime, settings.welcomeTime, settings.position, settings.welcome ? 1 : 0}));
    // Read once the UPDATE has shown that the row exists; that UPDATE leaves Pass alone, so this
    // is still the password from before.
    const QString stored =
        m_connection.scalar(QStringLiteral("SELECT Pass FROM Custom WHERE Key = 1")).toString();
    if (!newHash.isEmpty())
        m_connection.execute(QStringLiteral("UPDATE Custom SET Pass = ? WHERE Key = 1"), {newHash});
    else if (!isPasswordHash(stored))
        // The same password, no longer kept in the clear.
        m_connection.execute(QStringLiteral("UPDATE Custom SET Pass = ? WHERE Key = 1"),
                             {HashPassword(stored)});
    appendSettingsEntry(m_connection, history::SettingsApplied, changes);
    transaction.commit();
}

// The eleven columns appear three times, in changesOf(), in the SET list and in the bound values.
// The last two must agree in order, as the placeholders are filled by position: the fifth takes
// Salnew. A column left out of the first would be reset without being recorded. An entry is
// appended even when every value already was the default, with empty changes.
void SchoolSettings::restoreDefaults()
{
    using D = DefaultSettings;
    Transaction transaction(m_connection);
    const QJsonObject changes = changesOf(m_connection, {{"Dayslimit", D::Dayslimit},
                                                         {"Fratepday", D::Fratepday},
                                                         {"Maxhold", D::Maxhold},
                                                         {"Refcopy", D::Refcopy},
                                                         {"Salnew", D::Salnew},
                                                         {"Salper", D::Salper},
                                                         {"Saltemp", D::Saltemp},
                                                         {"Splashtime", D::Splashtime},
                                                         {"Viewe", D::Viewe},
                                                         {"Welcome", D::Welcome ? 1 : 0},
                                                         {"Welcometime", D::Welcometime}});
    requireRowOne(m_connection.execute(
        QStringLiteral(
            "UPDATE Custom SET Dayslimit = ?, Fratepday = ?, Maxhold = ?, Refcopy = ?, Salnew = ?, "
            "Salper = ?, Saltemp = ?, Splashtime = ?, Viewe = ?, Welcome = ?, Welcometime = ? "
            "WHERE Key = 1"),
        {D::Dayslimit, D::Fratepday, D::Maxhold, D::Refcopy, D::Salnew, D::Salper, D::Saltemp, D::Splashtime,
         D::Viewe, D::Welcome ? 1 : 0, D::Welcometime}));
    appendSettingsEntry(m_connection, history::SettingsReset, changes);
    transaction.commit();
}

} // namespace rb
