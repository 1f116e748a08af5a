#include "TestDatabaseServer.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QtGlobal>
#include <atomic>
#include <libpq-fe.h>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace rb::test {
namespace {

struct ConnectionCloser
{
    void operator()(PGconn* connection) const { PQfinish(connection); }
};
struct ResultClearer
{
    void operator()(PGresult* result) const { PQclear(result); }
};
struct LibpqFreer
{
    void operator()(void* memory) const { PQfreemem(memory); }
};
using PgConnection = std::unique_ptr<PGconn, ConnectionCloser>;
using PgResult = std::unique_ptr<PGresult, ResultClearer>;

// libpq ends its messages with a newline, hence the trimming. The text is copied into the
// exception before unwinding closes the connection that owns it.
[[noreturn]] void fail(const QString& what, const char* message)
{
    throw std::runtime_error(
        QStringLiteral("%1: %2").arg(what, QString::fromUtf8(message).trimmed()).toStdString());
}

PgConnection connectTo(const QString& conninfo)
{
    PgConnection connection(PQconnectdb(conninfo.toUtf8().constData()));
    // PQconnectdb returns null only when memory runs out. A refused connection is still an object,
    // which carries the error message and has to be closed.
    if (!connection)
        throw std::runtime_error("out of memory for a PostgreSQL connection");
    if (PQstatus(connection.get()) != CONNECTION_OK)
        fail(QStringLiteral("cannot connect to the test cluster (%1)").arg(conninfo),
             PQerrorMessage(connection.get()));
    if (PQsetClientEncoding(connection.get(), "UTF8") != 0)
        fail(QStringLiteral("cannot talk UTF-8 with the test cluster"), PQerrorMessage(connection.get()));
    return connection;
}

PgResult run(PGconn* connection, const QString& sql, const QStringList& parameters = {})
{
    // These byte arrays own the text that the pointers below borrow, so they must live until
    // PQexecParams returns.
    std::vector<QByteArray> values;
    for (const QString& parameter : parameters)
        values.push_back(parameter.toUtf8());
    std::vector<const char*> pointers;
    // A null QString is sent as SQL NULL, while an empty one that is not null is sent as an empty
    // text.
    for (qsizetype i = 0; i < parameters.size(); ++i)
        pointers.push_back(parameters[i].isNull() ? nullptr : values[size_t(i)].constData());
    // Without a list of types the server infers each parameter's type. The last 0 asks for results
    // as text, which queryColumn relies on.
    PgResult result(PQexecParams(connection, sql.toUtf8().constData(), int(pointers.size()), nullptr,
                                 pointers.data(), nullptr, nullptr, 0));
    // PQresultStatus reports a null result as a fatal error, so that case needs no check of its
    // own.
    const ExecStatusType status = PQresultStatus(result.get());
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        fail(QStringLiteral("the test cluster refused \"%1\"").arg(sql), PQerrorMessage(connection));
    return result;
}

// The name quoted as an SQL identifier: CREATE and DROP DATABASE take no parameters.
QString quotedIdentifier(PGconn* connection, const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    const std::unique_ptr<char, LibpqFreer> quoted(
        PQescapeIdentifier(connection, utf8.constData(), utf8.size()));
    if (!quoted)
        fail(QStringLiteral("cannot quote %1").arg(name), PQerrorMessage(connection));
    return QString::fromUtf8(quoted.get());
}

// The connection string with its dbname (and, when given, its user)
// replaced; every value quoted as libpq reads it.
QString withDatabase(const QString& conninfo, const QString& database, const QString& user = {})
{
    char* error = nullptr;
    const std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> options(
        PQconninfoParse(conninfo.toUtf8().constData(), &error), &PQconninfoFree);
    if (!options) {
        const std::unique_ptr<char, LibpqFreer> freed(error);
        fail(QStringLiteral("not a connection string: %1").arg(conninfo), error ? error : "out of memory");
    }
    const auto quoted = [](QString value) {
        value.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
            .replace(QLatin1Char('\''), QLatin1String("\\'"));
        return QLatin1Char('\'') + value + QLatin1Char('\'');
    };
    QStringList parts;
    for (const PQconninfoOption* option = options.get(); option->keyword; ++option) {
        const QString keyword = QString::fromUtf8(option->keyword);
        const bool replaced =
            keyword == QLatin1String("dbname") || (!user.isEmpty() && keyword == QLatin1String("user"));
        if (!replaced && option->val)
            parts << keyword + QLatin1Char('=') + quoted(QString::fromUtf8(option->val));
    }
    parts << QStringLiteral("dbname=") + quoted(database);
    if (!user.isEmpty())
        parts << QStringLiteral("user=") + quoted(user);
    return parts.join(QLatin1Char(' '));
}

// Unique among the test programs running at once (the process ID) and within
// one of them (the counter); the random part keeps apart a name left behind by
// a program that crashed.
QString uniqueName()
{
    static std::atomic<int> counter = 0;
    // Process 4711 with a random value of 0xbeef gets rollbook_test_4711_1_0000beef on its first
    // call.
    return QStringLiteral("rollbook_test_%1_%2_%3")
        .arg(QCoreApplication::applicationPid())
        .arg(++counter)
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
}

// A file that cannot be opened gives a null string, so callers treat it like an empty one.
// Trimming drops the newline at the end.
QString fixtureFile(const QString& name)
{
    QFile file(qEnvironmentVariable("ROLLBOOK_TEST_PG") + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

} // namespace

QString clusterConninfo()
{
    // Without this check an unset variable would make fixtureFile look for /conninfo in the root
    // folder.
    if (qEnvironmentVariableIsEmpty("ROLLBOOK_TEST_PG"))
        return {};
    return fixtureFile(QStringLiteral("conninfo"));
}

QString clusterMissingReason()
{
    if (qEnvironmentVariableIsEmpty("ROLLBOOK_TEST_PG"))
        return QStringLiteral("ROLLBOOK_TEST_PG is not set: run the test through ctest, which starts the "
                              "PostgreSQL test cluster (pg_start)");
    // A usable connection string comes before a skip reason, so a reason is read only when there
    // is no cluster to connect to.
    if (!clusterConninfo().isEmpty())
        return {};
    const QString reason = fixtureFile(QStringLiteral("skip-reason"));
    if (!reason.isEmpty())
        return reason;
    return QStringLiteral("the PostgreSQL test cluster is not running: %1 holds no conninfo (see pg_start)")
        .arg(qEnvironmentVariable("ROLLBOOK_TEST_PG"));
}

namespace {

// This test program's superuser connections to the cluster, kept open from
// the first use to the end. One makes databases and roles. One drops
// databases without waiting for the server to finish, while the next case
// runs; and one makes the next copy of a template while this case runs, for
// the next case to take. Made before whatever uses it, so destroyed after it.
class ClusterSession
{
public:
    static ClusterSession& get()
    {
        static ClusterSession session;
        return session;
    }

    PGconn* admin() { return connected(m_admin); }

    // A new database, a copy of `templateName` owned by the owner role.
    QString copyOf(const QString& templateName)
    {
        QString name;
        if (!m_copying.name.isEmpty() && m_copying.templateName == templateName) {
            if (finish(m_copier, m_copying.name))
                name = m_copying.name;
            m_copying = {};
        }
        if (name.isEmpty()) {
            name = uniqueName();
            run(admin(), createStatement(admin(), name, templateName));
        }
        // The next case, if there is one, takes this one.
        if (m_copying.name.isEmpty() && templateName != QLatin1String("template0"))
            m_copying = {templateName, send(m_copier, [&](PGconn* connection) {
                             const QString next = uniqueName();
                             return std::pair{next, createStatement(connection, next, templateName)};
                         })};
        return name;
    }

    void dropLater(const QString& name)
    {
        finishDrop();
        // A template is dropped last: its copy under way goes first.
        if (m_copying.templateName == name) {
            if (finish(m_copier, m_copying.name))
                dropNow(m_copying.name);
            m_copying = {};
        }
        m_dropping = send(m_dropper, [&](PGconn* connection) {
            return std::pair{name, dropStatement(connection, name)};
        });
    }

    // Waits for the drop under way, if any.
    void finishDrop()
    {
        if (!m_dropping.isEmpty())
            finish(m_dropper, std::exchange(m_dropping, QString()));
    }

    // Waits for everything under way and drops the copy no case took.
    void finishAll()
    {
        finishDrop();
        if (!m_copying.name.isEmpty() && finish(m_copier, m_copying.name))
            dropNow(m_copying.name);
        m_copying = {};
    }

    ~ClusterSession() { finishAll(); }

private:
    struct Copy
    {
        QString templateName;
        QString name;
    };

    static QString createStatement(PGconn* connection, const QString& name, const QString& templateName)
    {
        // A copy of the template's files: quicker than writing it through the log.
        return QStringLiteral("CREATE DATABASE %1 TEMPLATE %2 OWNER %3 ENCODING 'UTF8' STRATEGY FILE_COPY")
            .arg(quotedIdentifier(connection, name), quotedIdentifier(connection, templateName),
                 quotedIdentifier(connection, OwnerRole));
    }
    static QString dropStatement(PGconn* connection, const QString& name)
    {
        return QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)")
            .arg(quotedIdentifier(connection, name));
    }

    PGconn* connected(PgConnection& connection)
    {
        if (!connection) {
            const QString cluster = clusterConninfo();
            if (cluster.isEmpty())
                throw std::runtime_error(
                    ("no PostgreSQL test cluster: " + clusterMissingReason()).toStdString());
            connection = connectTo(cluster);
        }
        return connection.get();
    }

    // Sends the statement `make` gives (with the database it names) without
    // waiting for its answer; returns that database.
    template <typename Make> QString send(PgConnection& connection, Make make)
    {
        const auto [name, sql] = make(connected(connection));
        if (PQsendQuery(connection.get(), sql.toUtf8().constData()) != 1)
            fail(QStringLiteral("cannot send \"%1\"").arg(sql), PQerrorMessage(connection.get()));
        return name;
    }

    // Waits for the answer to what was sent about `name`; false, with a
    // warning, when the server refused it.
    static bool finish(PgConnection& connection, const QString& name)
    {
        bool done = true;
        while (PGresult* result = PQgetResult(connection.get())) {
            done = done && PQresultStatus(result) == PGRES_COMMAND_OK;
            PQclear(result);
        }
        if (!done)
            qWarning("The test cluster refused a change of %s: %s", qPrintable(name),
                     PQerrorMessage(connection.get()));
        return done;
    }

    void dropNow(const QString& name) { run(admin(), dropStatement(admin(), name)); }

    PgConnection m_admin;
    PgConnection m_dropper;
    PgConnection m_copier;
    QString m_dropping;
    Copy m_copying;
};

} // namespace

QStringList queryColumn(const QString& conninfo, const QString& sql, const QStringList& parameters)
{
    // What it reads sees every scratch database dropped before.
    ClusterSession::get().finishDrop();
    const PgConnection connection = connectTo(conninfo);
    const PgResult result = run(connection.get(), sql, parameters);
    QStringList column;
    const int rows = PQntuples(result.get());
    for (int row = 0; row < rows; ++row)
        column << (PQgetisnull(result.get(), row, 0) ? QString()
                                                     : QString::fromUtf8(PQgetvalue(result.get(), row, 0)));
    return column;
}

namespace {

// Dropped at the end of the test program, after the databases that grant it
// rights (the static ones were made after it, so are destroyed first).
struct ProgramRole
{
    QString name;
    ProgramRole()
        : name(QStringLiteral("rollbook_program_%1_%2")
                   .arg(QCoreApplication::applicationPid())
                   .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')))
    {
        PGconn* admin = ClusterSession::get().admin();
        run(admin, QStringLiteral("CREATE ROLE %1 LOGIN").arg(quotedIdentifier(admin, name)));
    }
    ~ProgramRole()
    {
        try {
            ClusterSession& session = ClusterSession::get();
            session.finishAll();
            run(session.admin(),
                QStringLiteral("DROP ROLE IF EXISTS %1").arg(quotedIdentifier(session.admin(), name)));
        } catch (const std::exception& error) {
            qWarning("The role %s is left on the test cluster: %s", qPrintable(name), error.what());
        }
    }
};

} // namespace

const QString& programRole()
{
    static const ProgramRole role;
    return role.name;
}

ScratchDatabase::ScratchDatabase()
    : ScratchDatabase(QStringLiteral("template0"))
{
}

ScratchDatabase::ScratchDatabase(const QString& templateName)
    : m_name(ClusterSession::get().copyOf(templateName))
    , m_conninfo(withDatabase(clusterConninfo(), m_name, OwnerRole))
{
}

ScratchDatabase::~ScratchDatabase()
{
    try {
        ClusterSession::get().dropLater(m_name);
    } catch (const std::exception& error) {
        qWarning("The scratch database %s is left on the test cluster: %s", qPrintable(m_name), error.what());
    }
}

QString ScratchDatabase::superuserConninfo() const
{
    return withDatabase(clusterConninfo(), m_name);
}

QString ScratchDatabase::programConninfo() const
{
    return withDatabase(clusterConninfo(), m_name, programRole());
}

} // namespace rb::test
