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

// A fresh empty UTF8 database on the cluster, under a name no other scratch
// database has; dropped when destroyed, even while connections to it are open.
// Throws std::runtime_error when there is no cluster or it cannot be created.
class ScratchDatabase
{
public:
    // On the test cluster.
    ScratchDatabase();
    // On the cluster that `cluster` (a role that may create databases) connects to.
    explicit ScratchDatabase(const QString& cluster);
    ~ScratchDatabase();
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    // The cluster's superuser on this database.
    const QString& conninfo() const { return m_conninfo; }
    const QString& name() const { return m_name; }

private:
    QString m_cluster;
    QString m_name;
    QString m_conninfo;
};

} // namespace rb::test
