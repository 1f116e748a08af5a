#pragma once

namespace rb {

class Connection;

// Writes that must land together or not at all. The constructor begins an
// immediate transaction (taking the write lock at once, so that no other
// writer can change what is read inside it); commit() makes the writes
// stand. Leaving the scope without commit() rolls everything back, also when
// a DbError is on its way out.
class Transaction
{
public:
    explicit Transaction(Connection& connection);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Connection& m_connection;
    bool m_open = true;
};

} // namespace rb
