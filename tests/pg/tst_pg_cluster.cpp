/*
 * Checks the test support that the PostgreSQL tests stand on: that a cluster is reachable, that
 * scratch databases are apart from each other, and that they go away when their owner does. Every
 * check goes through queryColumn, which opens on a conninfo string and gives a column back as a
 * list of strings, so numbers are compared as text. Qt Test runs initTestCase first, and a skip
 * there skips the other tests too.
 */
#include "support/TestDatabaseServer.h"
#include "support/TestMain.h"

#include <QtTest>
#include <libpq-fe.h>
#include <memory>
#include <optional>

using namespace rb::test;

// The throwaway cluster the PostgreSQL tests run on, and the scratch
// databases they each get.
class TestPgCluster : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void scratchDatabasesAreSeparateUtf8Databases();
    void scratchDatabaseIsDroppedEvenWhileInUse();
};

void TestPgCluster::initTestCase()
{
    if (clusterConninfo().isEmpty())
        QSKIP(qPrintable(clusterMissingReason()));
    // A cluster that can be reached leaves no reason behind: the connection string and the reason
    // are never both set.
    QCOMPARE(clusterMissingReason(), QString());
}

void TestPgCluster::scratchDatabasesAreSeparateUtf8Databases()
{
    const ScratchDatabase first;
    const ScratchDatabase second;
    QVERIFY(first.name() != second.name());

    for (const ScratchDatabase* scratch : {&first, &second}) {
        QCOMPARE(queryColumn(scratch->conninfo(), QStringLiteral("SELECT current_database()")),
                 QStringList{scratch->name()});
        QCOMPARE(queryColumn(scratch->conninfo(), QStringLiteral("SHOW server_encoding")),
                 QStringList{QStringLiteral("UTF8")});
    }

    // A table made in one is not in the other.
    const QString count = QStringLiteral("SELECT count(*) FROM pg_tables WHERE tablename = 'only_here'");
    queryColumn(first.conninfo(), QStringLiteral("CREATE TABLE only_here (name text)"));
    QCOMPARE(queryColumn(first.conninfo(), count), QStringList{QStringLiteral("1")});
    QCOMPARE(queryColumn(second.conninfo(), count), QStringList{QStringLiteral("0")});

    // Names in every script the register holds come back as they were stored.
    const QString names = QStringLiteral("Žaneta සුනිල් குமார் Ωμέγα");
    queryColumn(first.conninfo(), QStringLiteral("INSERT INTO only_here VALUES ($1)"), {names});
    QCOMPARE(queryColumn(first.conninfo(), QStringLiteral("SELECT name FROM only_here")), QStringList{names});
}

void TestPgCluster::scratchDatabaseIsDroppedEvenWhileInUse()
{
    const QString exists = QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = $1");
    // Held in an optional so that reset() can run the destructor while the connection below is
    // still open.
    std::optional<ScratchDatabase> scratch(std::in_place);
    // Copied now, because the object is gone when the name is looked up again.
    const QString name = scratch->name();
    QCOMPARE(queryColumn(clusterConninfo(), exists, {name}), QStringList{QStringLiteral("1")});

    // PostgreSQL refuses a plain DROP DATABASE while another session is connected, and this is
    // that session. PQfinish as the deleter closes it even when a failed check returns early.
    const std::unique_ptr<PGconn, decltype(&PQfinish)> stillOpen(
        PQconnectdb(scratch->conninfo().toUtf8().constData()), &PQfinish);
    QCOMPARE(PQstatus(stillOpen.get()), CONNECTION_OK);

    scratch.reset();
    QCOMPARE(queryColumn(clusterConninfo(), exists, {name}), QStringList{QStringLiteral("0")});
}

ROLLBOOK_TEST_MAIN(TestPgCluster)
#include "tst_pg_cluster.moc"
