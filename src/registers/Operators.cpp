#include "Operators.h"

#include "data/CaseFolding.h"
#include "data/Passwords.h"
#include "data/Transaction.h"

#include <sqlcipher/sqlite3.h>

namespace rb {
namespace {

// The list's columns, read by position in this order.
enum Column { Address, Email, Empid, Fname, Lname, Phone, Psword, Sex, Spe };

const QString ListQuery =
    QStringLiteral("select Address,Email,Empid,Fname,Lname,Phone,Psword,Sex,Spe from Emptab Order by Fname");

} // namespace

std::optional<QString> Operators::logIn(const QString& id, const QString& password)
{
    RecordSet account;
    account.open(m_connection,
                 QStringLiteral("SELECT Empid, Psword, Fname, Lname FROM Emptab WHERE ") +
                     foldedEquals(QStringLiteral("Empid")),
                 {id});
    const QString stored = account.eof() ? QString() : account.text(QStringLiteral("Psword"));
    if (account.eof() || !VerifyPassword(password, stored))
        return std::nullopt;
    const QString storedId = account.text(QStringLiteral("Empid"));
    replaceClearPassword(stored, [this, &storedId, &stored](const QString& hash) {
        m_connection.execute(QStringLiteral("UPDATE Emptab SET Psword = ? WHERE Empid = ? AND Psword = ?"),
                             {hash, storedId, stored});
    });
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
    Transaction transaction(m_connection);
    // The key column ignores letter case in ASCII only; the login finds an
    // account by its ID in any script, so two IDs that differ only in case
    // would leave one of them unable to log in.
    if (!m_connection
             .scalar(QStringLiteral("SELECT 1 FROM Emptab WHERE ") + foldedEquals(QStringLiteral("Empid")),
                     {account.id})
             .isNull())
        throw DbError(SQLITE_CONSTRAINT_PRIMARYKEY, QStringLiteral("UNIQUE constraint failed: Emptab.Empid"));
    m_connection.execute(QStringLiteral("INSERT INTO Emptab (Address, Email, Empid, Fname, Lname, Phone, "
                                        "Psword, Sex, Spe) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                         {account.address, account.email, account.id, account.firstName, account.lastName,
                          account.phone, hash, account.sex, account.note});
    transaction.commit();
}

void Operators::change(const OperatorAccount& account, const QString& newPassword)
{
    const QString stored = m_list.field(Psword).toString();
    m_list.setField(Address, account.address);
    m_list.setField(Email, account.email);
    m_list.setField(Fname, account.firstName);
    m_list.setField(Lname, account.lastName);
    m_list.setField(Phone, account.phone);
    m_list.setField(Sex, account.sex);
    m_list.setField(Spe, account.note);
    if (!newPassword.isEmpty())
        m_list.setField(Psword, HashPassword(newPassword));
    else if (!isPasswordHash(stored))
        m_list.setField(Psword, HashPassword(stored)); // the same password, no longer in the clear
    try {
        m_list.update();
    } catch (...) {
        m_list.cancelUpdate();
        throw;
    }
}

void Operators::remove(const QString& id)
{
    m_list.deleteByKey(id);
}

} // namespace rb
