#include "Operators.h"

#include "data/CaseFolding.h"
#include "data/Passwords.h"
#include "data/RecordSet.h"

namespace rb {

std::optional<QString> Operators::logIn(const QString& id, const QString& password)
{
    RecordSet account;
    account.open(m_connection,
                 QStringLiteral("SELECT Psword, Fname, Lname FROM Emptab WHERE ") +
                     foldedEquals(QStringLiteral("Empid")),
                 {id});
    if (account.eof() || !VerifyPassword(password, account.text(QStringLiteral("Psword"))))
        return std::nullopt;
    return account.text(QStringLiteral("Fname")) + QLatin1Char(' ') + account.text(QStringLiteral("Lname"));
}

} // namespace rb
