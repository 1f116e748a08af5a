#include "Transaction.h"

#include "Connection.h"

namespace rb {

Transaction::Transaction(Connection& connection)
    : m_connection(connection)
{
    m_connection.beginWrite();
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    // What was written inside is undone: a change of its own.
    m_connection.markChanged();
    try {
        m_connection.execute(QStringLiteral("ROLLBACK"));
    } catch (const DbError&) {
        // SQLite may have rolled back already (after some I/O failures);
        // either way nothing of the transaction stands.
    }
}

void Transaction::commit()
{
    m_connection.execute(QStringLiteral("COMMIT"));
    m_open = false;
}

} // namespace rb
