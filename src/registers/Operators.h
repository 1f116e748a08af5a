#pragma once

#include <QString>
#include <optional>

namespace rb {

class Connection;

// The operator accounts (table Emptab) as the login screen uses them. The
// connection must outlive this object. Failures raise DbError.
class Operators
{
public:
    explicit Operators(Connection& connection)
        : m_connection(connection)
    {
    }

    // The operator's first and last name, separated by a space, when `id`
    // names an account (letter case ignored in every script) whose password
    // is `password`; none otherwise.
    std::optional<QString> logIn(const QString& id, const QString& password);

private:
    Connection& m_connection;
};

} // namespace rb
