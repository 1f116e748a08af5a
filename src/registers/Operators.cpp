/*
 * Checks operators' log ons against the table Emptab and lists, adds, changes and deletes their
 * accounts. current and change work on the row where m_list stands, so openList must come before
 * them; logIn and add go to the table directly. Each write shares one Transaction with the history
 * entry that records it, so neither is kept without the other. A password still stored in the
 * clear is replaced by its hash at a log on or a change of the account.
 */
#include "Operators.h"

#include "data/CaseFolding.h"
#include "data/Passwords.h"
#include "data/Transaction.h"
#include "registers/History.h"

#include <QJsonArray>
#include <array>

namespace rb {
namespace {

// The list's columns, read by position in this order.
enum Column { Address, Email, Empid, Fname, Lname, Phone, Psword, Sex, Spe };

// The columns of an account the history records a change of, by name.
const std::array<Column, 7> ChangeableColumns = {Address, Email, Fname, Lname, Phone, Sex, Spe};
// Indexed by Column, so the names must keep the enum's order; change uses them as the keys it
// records.
const std::array<const char*, 9> ColumnNames = {"Address", "Email",  "Empid", "Fname", "Lname",
                                                "Phone",   "Psword", "Sex",   "Spe"};

QString accountName(const QString& first, const QString& last)
{
    return (first + QLatin1Char(' ') + last).trimmed();
}

// The selected columns must match the enum Column one for one: a column put in the middle of only
// one of them would make current and change read the wrong fields.
const QString ListQuery = QStringLiteral(
    "select Address,Email,Empid,Fname,Lname,Phone,Psword,Sex,Spe from Emptab Order by lower(Fname)");

} // namespace

std::optional<QString> Operators::logIn(const QString& id, const QString& password, QString* storedId)
{
    RecordSet account;
    account.open(m_connection,
                 QStringLiteral("SELECT Empid, Psword, Fname, Lname FROM Emptab WHERE ") +
                     foldedEquals(QStringLiteral("Empid")),
                 {id});
    const QString stored = account.eof() ? QString() : account.text(QStringLiteral("Psword"));
    if (account.eof() || !VerifyPassword(password, stored))
        return std::nullopt;
    // The ID as stored, which may differ in letter case from the one typed; the update, the
    // history and the caller all get this form.
    const QString accountId = account.text(QStringLiteral("Empid"));
    replaceClearPassword(stored, [this, &accountId, &stored](const QString& hash) {
        Transaction transaction(m_connection);
        // The condition on the old password makes the update miss if the password has changed
        // since it was read; then no row is counted and no entry is written.
        if (m_connection.execute(
                QStringLiteral("UPDATE Emptab SET Psword = ? WHERE Empid = ? AND Psword = ?"),
                {hash, accountId, stored}) > 0)
            History::append(m_connection,
                            {history::PasswordHashed, {}, {}, {{QStringLiteral("id"), accountId}}});
        transaction.commit();
    });
    if (storedId)
        *storedId = accountId;
    return account.text(QStringLiteral("Fname")) + QLatin1Char(' ') + account.text(QStringLiteral("Lname"));
}

void Operators::openList()
{
    m_list.open(m_connection, ListQuery, {}, UpdateTarget{QStringLiteral("Emptab"), QStringLiteral("Empid")});
}

OperatorAccount Operators::current() const
{
    const auto text = [this](Column column) { return m_list.field(column).toString(); };
    return {text(Address), text(Email), text(Empid), text(Fname),
            text(Lname),   text(Phone), text(Sex),   text(Spe)};
}

void Operators::add(const OperatorAccount& account, const QString& password)
{
    const QString hash = HashPassword(password);
    // Check, insert and history entry share this transaction. The check throws an error worded
    // like SQLite's own for a clash on the key, so a caller meets the same message either way.
    Transaction transaction(m_connection);
    // The key column ignores letter case in ASCII only; the login finds an
    // account by its ID in any script, so two IDs that differ only in case
    // would leave one of them unable to log in.
    if (!m_connection
             .scalar(QStringLiteral("SELECT 1 FROM Emptab WHERE ") + foldedEquals(QStringLiteral("Empid")),
                     {account.id})
             .isNull())
        throw DbError::duplicateKey(QStringLiteral("UNIQUE constraint failed: Emptab.Empid"));
    m_connection.execute(QStringLiteral("INSERT INTO Emptab (Address, Email, Empid, Fname, Lname, Phone, "
                                        "Psword, Sex, Spe) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {account.address, account.email, account.id, account.firstName, account.lastName,
                          account.phone, hash, account.sex, account.note});
    History::append(m_connection,
                    {history::OperatorAdded,
                     {},
                     {},
                     {{QStringLiteral("id"), account.id},
                      {QStringLiteral("name"), accountName(account.firstName, account.lastName)}}});
    transaction.commit();
}

void Operators::change(const OperatorAccount& account, const QString& newPassword)
{
    const QString stored = m_list.field(Psword).toString();
    // What the history records: each column changed, old and new; of the
    // password only that it changed.
    const QVariantList before = m_list.rowAt(m_list.absolutePosition() - 1);
    // In the order of Column, to be indexed like before. The ID and the password stay blank
    // because ChangeableColumns leaves them out of the comparison; account.id is not read at all.
    const QVariantList after = {account.address,  account.email, {}, account.firstName,
                                account.lastName, account.phone, {}, account.sex,
                                account.note};
    // Holds only what changed: a phone entered where there was none gives {"Phone": ["", "5"]}. A
    // null column counts as empty text.
    QJsonObject changes;
    for (Column column : ChangeableColumns) {
        const QString old = before[column].toString();
        const QString now = after[column].toString();
        if (old != now)
            changes.insert(QLatin1String(ColumnNames[column]), QJsonArray{old, now});
    }
    // An empty newPassword means keep the present one. A new one is recorded without comparing it
    // to the old, in the exact words HistoryText.cpp looks for when translating.
    if (!newPassword.isEmpty())
        changes.insert(QLatin1String(ColumnNames[Psword]), QStringLiteral("password changed"));

    m_list.setField(Address, account.address);
    m_list.setField(Email, account.email);
    m_list.setField(Fname, account.firstName);
    m_list.setField(Lname, account.lastName);
    m_list.setField(Phone, account.phone);
    m_list.setField(Sex, account.sex);
    m_list.setField(Spe, account.note);
    const bool rehashed = newPassword.isEmpty() && !isPasswordHash(stored);
    if (!newPassword.isEmpty())
        m_list.setField(Psword, HashPassword(newPassword));
    else if (rehashed)
        m_list.setField(Psword, HashPassword(stored)); // the same password, no longer in the clear
    // Nothing to write, so nothing to record.
    if (changes.isEmpty() && !rehashed) {
        m_list.cancelUpdate();
        return;
    }
    try {
        Transaction transaction(m_connection);
        const QString id = before[Empid].toString();
        if (!changes.isEmpty())
            History::append(m_connection,
                            {history::OperatorChanged,
                             {},
                             {},
                             {{QStringLiteral("id"), id}, {QStringLiteral("changes"), changes}}});
        if (rehashed)
            History::append(m_connection, {history::PasswordHashed, {}, {}, {{QStringLiteral("id"), id}}});
        m_list.update();
        transaction.commit();
    } catch (...) {
        // The Transaction was destroyed on leaving the try block; what is left is the list's
        // pending edit, dropped before the error goes on to the caller.
        m_list.cancelUpdate();
        throw;
    }
}

void Operators::remove(const QString& id)
{
    Transaction transaction(m_connection);
    RecordSet account;
    // The name is read before the deletion, as the history entry needs it and the row is gone
    // afterwards. An ID without a row gives an empty name.
    account.open(m_connection, QStringLiteral("SELECT Fname, Lname FROM Emptab WHERE Empid = ?"), {id});
    const QString name = account.eof() ? QString()
                                       : accountName(account.text(QStringLiteral("Fname")),
                                                     account.text(QStringLiteral("Lname")));
    m_list.deleteByKey(id);
    History::append(
        m_connection,
        {history::OperatorDeleted, {}, {}, {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}}});
    transaction.commit();
}

} // namespace rb
