#pragma once

#include <QString>
#include <QStringList>

namespace rb::test {

// The throwaway PostgreSQL cluster that ctest starts for the tests that need it
// (tests/pg/pg-fixture.sh); ROLLBOOK_TEST_PG names the folder it describes itself in.

// The connection string of the cluster's superuser (dbname=postgres); empty when there is none.
QString clusterConninfo();
// Why there is no cluster (for QSKIP): the fixture's reason, or that ROLLBOOK_TEST_PG is unset.
// Empty when there is one.
QString clusterMissingReason();

// The first column of every row of one statement, run with bound parameters
// on a connection of its own; NULL gives a null string. Throws std::runtime_error
// when it cannot connect or the statement fails.
QStringList queryColumn(const QString& conninfo, const QString& sql, const QStringList& parameters = {});

// The role that owns the test databases, as an office's owner role owns the
// register's: it makes, moves and upgrades their tables, and is no superuser.
// The cluster's fixture makes it.
inline const QString OwnerRole = QStringLiteral("rollbook_owner");

// This test program's program role, the one a workstation connects as: made on
// first use under a name no other test program has (roles are the whole
// cluster's), dropped when the program ends. It holds no rights until a setup
// grants them.
const QString& programRole();

// A fresh UTF8 database on the test cluster, owned by the owner role, under a
// name no other scratch database has; dropped when destroyed, even while
// connections to it are open. Throws std::runtime_error when there is no
// cluster or it cannot be created.
class ScratchDatabase
{
public:
    // Empty.
    ScratchDatabase();
    // A copy of the database `templateName` (which nobody may be connected to).
    explicit ScratchDatabase(const QString& templateName);
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    // The owner role on this database.
    const QString& conninfo() const { return m_conninfo; }
    // The cluster's superuser on this database: for looking at what no role
    // of the program may see, or doing what none may do.
    QString superuserConninfo() const;
    // This test program's program role on this database.
    QString programConninfo() const;
    const QString& name() const { return m_name; }

private:
    QString m_name;
    QString m_conninfo;
};

} // namespace rb::test
