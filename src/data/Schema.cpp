/*
 * Holds the database's tables as column lists, and makes them either in an SQLite file or on a
 * server. The register tables are generated from their lists, while the history tables are written
 * out as SQL, so their lists must be kept in step by hand. A new database is made as version 1 and
 * taken through the later version steps in turn, all in one transaction. The lookups by table name
 * give other code the same lists, so that queries and stored columns agree.
 */
#include "Schema.h"

#include "Connection.h"
#include "ServerSchema.h"

namespace rb::schema {
namespace {

using K = ColumnKind;

// Both teacher tables are built from this list and differ at its start only in the key's name. The
// key must stay first: wholeNumberKeyOf judges a table's key by the kind of its first column.
QList<Column> teacherColumns(const char* keyName)
{
    return {
        {keyName, K::Whole},   {"FName", K::Text},     {"IName", K::Text},  {"Title", K::Text},
        {"Add1", K::Text},     {"Add2", K::Text},      {"Add3", K::Text},   {"Sex", K::Text},
        {"Religion", K::Text}, {"Civil", K::Text},     {"Ethnic", K::Text}, {"DOB", K::Date},
        {"TGrade", K::Text},   {"Phone", K::Text},     {"Mobile", K::Text}, {"NIC", K::Text},
        {"NName", K::Text},    {"EdQ", K::Text},       {"ProQ", K::Text},   {"Email", K::Text},
        {"ApoSub", K::Text},   {"PresSub", K::Text},   {"WHName", K::Text}, {"WHOcc", K::Text},
        {"Chi1", K::Text},     {"Chi2", K::Text},      {"Chi3", K::Text},   {"Chi4", K::Text},
        {"ChiPo1", K::Text},   {"ChiPo2", K::Text},    {"ChiPo3", K::Text}, {"ChiPo4", K::Text},
        {"FApoDate", K::Date}, {"ADTSchool", K::Date}, {"SalInc", K::Date}, {"PreSchool", K::Text},
        {"House", K::Text},    {"Picture", K::Text},   {"SalNo", K::Text},
    };
}

// On the server, names are written in lower case (as it folds them) and
// whole numbers take 64 bits, as SQLite's INTEGER does. Letter case is
// ignored by the queries (fold(), lower()), not by the columns. Texts
// compare and sort by their characters' numbers, whatever the server's own
// language: as on the file, and lower() of such a text folds ASCII only,
// as NOCASE does.
QString columnDefinition(const Column& column, bool isKey, bool server)
{
    // In the file the quotes keep the name as spelled; on the server TeaNo becomes teano, without
    // quotes.
    const QString name = server ? QString::fromLatin1(column.name).toLower()
                                : QLatin1Char('"') + QString::fromLatin1(column.name) + QLatin1Char('"');
    const QString whole = server ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER");
    switch (column.kind) {
    // The key TeaNo becomes "TeaNo" INTEGER NOT NULL PRIMARY KEY in the file. SQLite makes such a
    // column the row's own number only when its type is exactly INTEGER, so that word cannot be
    // swapped for another whole-number type.
    case K::Whole:
        return isKey ? QStringLiteral("%1 %2 NOT NULL PRIMARY KEY").arg(name, whole)
                     : QStringLiteral("%1 %2").arg(name, whole);
    // isKey has no effect here; createTable adds the key clause for a text key.
    case K::Text:
        return server ? QStringLiteral("%1 TEXT COLLATE \"C\"").arg(name)
                      : QStringLiteral("%1 TEXT COLLATE NOCASE").arg(name);
    // The single arg() call fills every %1, so the column's name stands in the definition and in
    // each part of its check.
    case K::Date:
        // ISO text, or NULL when no date was given.
        if (server)
            return QStringLiteral("%1 TEXT COLLATE \"C\" CHECK (%1 IS NULL OR %1 ~ "
                                  "'^[0-9]{4}-(0[1-9]|1[0-2])-(0[1-9]|[12][0-9]|3[01])$')")
                .arg(name);
        // GLOB fixes the shape but has no way to say "01 to 12": month 19 passes it. date() gives
        // NULL for such a month, and the second condition then refuses the text. On the server the
        // pattern itself holds the month to 01-12 and the day to 01-31.
        return QStringLiteral(
                   "%1 TEXT CHECK (%1 IS NULL OR (%1 GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]' "
                   "AND date(%1) IS NOT NULL))")
            .arg(name);
    // A row added without this column gets 0, so a reader meets 0 or 1 and has no NULL to handle.
    case K::YesNo:
        return QStringLiteral("%1 INTEGER NOT NULL DEFAULT 0 CHECK (%1 IN (0, 1))").arg(name);
    }
    return {};
}

QString createTable(const QString& table, const QList<Column>& columns, const QString& key, bool server)
{
    QStringList definitions;
    for (const Column& column : columns) {
        // This comparison minds letter case. A key spelled differently from its column would match
        // nothing, and the table would be made without a primary key.
        const bool isKey = QString::fromLatin1(column.name) == key;
        QString definition = columnDefinition(column, isKey, server);
        // A text key is unique whatever its letter case.
        if (isKey && column.kind == K::Text)
            definition += QStringLiteral(" NOT NULL PRIMARY KEY");
        definitions.append(definition);
    }
    return QStringLiteral("CREATE TABLE %1 (\n  %2\n);\n")
        .arg(server ? table.toLower() : table, definitions.join(QStringLiteral(",\n  ")));
}

// One register table: its name, the function giving its columns, and its key, spelled exactly as
// in those columns. A function pointer is a constant, so the array below can be constexpr while
// each list is built at its first use.
struct Table
{
    const char* name;
    const QList<Column>& (*columns)();
    const char* key;
};
// The four tables of version 1, in the order they are made.
constexpr Table RegisterTables[] = {
    {"TeBio", teBioColumns, "TeaNo"},
    {"TebioTrans", teBioTransColumns, "TeNo"},
    {"Emptab", empTabColumns, "Empid"},
    {"Custom", customColumns, "Key"},
};

} // namespace

// The list is built at the first call and kept until the program ends, so callers may hold the
// reference. The other list functions work the same way.
const QList<Column>& teBioColumns()
{
    static const QList<Column> columns = teacherColumns("TeaNo");
    return columns;
}

const QList<Column>& teBioTransColumns()
{
    // The teacher columns come first and in the same order as in TeBio, with TeNo in place of
    // TeaNo; the three columns of this table alone follow.
    static const QList<Column> columns = [] {
        QList<Column> list = teacherColumns("TeNo");
        list.append({{"TDate", K::Date}, {"Reason", K::Text}, {"NSchool", K::Text}});
        return list;
    }();
    return columns;
}

const QList<Column>& empTabColumns()
{
    // The key, Empid, is not the first column here. That does no harm to wholeNumberKeyOf, because
    // both the first column and the key are texts.
    static const QList<Column> columns = {
        {"Address", K::Text}, {"Email", K::Text},  {"Empid", K::Text}, {"Fname", K::Text}, {"Lname", K::Text},
        {"Phone", K::Text},   {"Psword", K::Text}, {"Sex", K::Text},   {"Spe", K::Text},
    };
    return columns;
}

const QList<Column>& customColumns()
{
    static const QList<Column> columns = {
        {"Key", K::Whole},     {"Dayslimit", K::Whole},  {"Fratepday", K::Whole}, {"Maxhold", K::Whole},
        {"Pass", K::Text},     {"Refcopy", K::Whole},    {"Salnew", K::Whole},    {"Salper", K::Whole},
        {"Saltemp", K::Whole}, {"Splashtime", K::Whole}, {"Viewe", K::Whole},     {"Welcometime", K::Whole},
        {"Welcome", K::YesNo}, {"schName", K::Text},     {"Picture", K::Text},
    };
    return columns;
}

// These must match, in name and order, the History table that addHistoryTables writes out for the
// file and for the server. A column added to one belongs in all three.
const QList<Column>& historyColumns()
{
    static const QList<Column> columns = {
        {"Position", K::Whole},   {"At", K::Text},       {"Who", K::Text},        {"Workstation", K::Text},
        {"Kind", K::Text},        {"Register", K::Text}, {"TeacherNo", K::Whole}, {"Details", K::Text},
        {"CarriedFrom", K::Text}, {"Previous", K::Text}, {"Hash", K::Text},
    };
    return columns;
}

const QList<Column>& historyHeadsColumns()
{
    static const QList<Column> columns = {{"Position", K::Whole}, {"Hash", K::Text}};
    return columns;
}

QStringList columnNames(const QList<Column>& columns)
{
    QStringList names;
    for (const Column& column : columns)
        names.append(QString::fromLatin1(column.name));
    return names;
}

// Naming the columns ties a result to the list's order and not to the order in which the table
// stores them, so code that finds a field by its place in the list reads the right one. For
// HistoryHeads the result is "Position", "Hash".
QString selectList(const QString& table)
{
    const QList<Column>& columns = columnsOf(table);
    // A table without a list here is read whole, in its stored order.
    if (columns.isEmpty())
        return QStringLiteral("*");
    QStringList quoted;
    for (const Column& column : columns)
        quoted.append(QLatin1Char('"') + QString::fromLatin1(column.name) + QLatin1Char('"'));
    return quoted.join(QStringLiteral(", "));
}

// Register tables come first, in the order they are made, then the two history tables.
QStringList tableNames()
{
    QStringList names;
    for (const Table& table : RegisterTables)
        names.append(QString::fromLatin1(table.name));
    names << QStringLiteral("History") << QStringLiteral("HistoryHeads");
    return names;
}

// Letter case is ignored, so the server's tebio finds the same list as TeBio.
const QList<Column>& columnsOf(const QString& table)
{
    for (const Table& known : RegisterTables)
        if (table.compare(QLatin1String(known.name), Qt::CaseInsensitive) == 0)
            return known.columns();
    if (table.compare(QLatin1String("History"), Qt::CaseInsensitive) == 0)
        return historyColumns();
    if (table.compare(QLatin1String("HistoryHeads"), Qt::CaseInsensitive) == 0)
        return historyHeadsColumns();
    // An unknown name gets an empty list, which selectList tests for. It is static because a
    // reference to it is returned.
    static const QList<Column> none;
    return none;
}

// Gives TeaNo, TeNo and Key for TeBio, TebioTrans and Custom, and an empty string for Emptab,
// whose key is a text. The history tables and unknown names also give an empty string, though
// Position is a whole number.
QString wholeNumberKeyOf(const QString& table)
{
    // The kind is read from the first column but the name from the table's key, so a register
    // table with a whole-number key must list that key first.
    for (const Table& known : RegisterTables)
        if (table.compare(QLatin1String(known.name), Qt::CaseInsensitive) == 0)
            return known.columns().constFirst().kind == K::Whole ? QString::fromLatin1(known.key) : QString();
    return {};
}

int storedVersion(Connection& connection)
{
    if (connection.isServer())
        return connection.scalar(QStringLiteral("SELECT max(Version) FROM SchemaVersion")).toInt();
    const int stored = connection.scalar(QStringLiteral("PRAGMA user_version")).toInt();
    // SQLite reports 0 for a file whose user_version was never set. The first version sets none,
    // so 0 is taken to mean that version.
    return stored == 0 ? FirstVersion : stored;
}

// The steps follow the versions, and each expects what the one before it made. BEGIN and COMMIT
// enclose them all, so tables without their history or version number are never committed.
void create(Connection& connection, const QString& schoolCode, const QString& schoolName)
{
    const bool server = connection.isServer();
    QString tables;
    for (const Table& table : RegisterTables)
        tables += createTable(QString::fromLatin1(table.name), table.columns(),
                              QString::fromLatin1(table.key), server);
    connection.executeScript(QStringLiteral("BEGIN;"));
    if (server) {
        server_schema::createFunctions(connection);
        // The server has no user_version, so a table holds the number. Its one row must exist
        // before addHistoryTables runs, because the later steps change the number with UPDATE,
        // which would find no row to change.
        tables += QStringLiteral("CREATE TABLE schemaversion (version INTEGER NOT NULL);\n"
                                 "INSERT INTO schemaversion VALUES (%1);\n")
                      .arg(FirstVersion);
    }
    connection.executeScript(tables);
    addHistoryTables(connection);
    // Called once both the register and the history tables exist.
    if (server)
        server_schema::createTriggersAndIndexes(connection);
    addHistoryGuard(connection);
    addZone(connection, schoolCode, schoolName);
    connection.executeScript(QStringLiteral("COMMIT;"));
}

// Takes a version 1 database to version 2. The number is set at the end of the same script that
// makes the tables, after all of them.
void addHistoryTables(Connection& connection)
{
    if (connection.isServer()) {
        connection.executeScript(
            QStringLiteral("CREATE TABLE history (\n"
                           "  position BIGINT PRIMARY KEY,\n"
                           "  at TEXT COLLATE \"C\" NOT NULL,\n"
                           "  who TEXT COLLATE \"C\" NOT NULL,\n"
                           "  workstation TEXT COLLATE \"C\" NOT NULL,\n"
                           "  kind TEXT COLLATE \"C\" NOT NULL,\n"
                           "  register TEXT COLLATE \"C\" CHECK (register IS NULL OR register IN ('serving', "
                           "'transferred')),\n"
                           "  teacherno BIGINT,\n"
                           "  details TEXT COLLATE \"C\" NOT NULL,\n"
                           "  carriedfrom TEXT COLLATE \"C\",\n"
                           "  previous TEXT COLLATE \"C\" NOT NULL,\n"
                           "  hash TEXT COLLATE \"C\" NOT NULL\n"
                           ");\n"
                           "CREATE INDEX historyofteacher ON history (register, teacherno);\n"
                           "CREATE TABLE historyheads (\n"
                           "  position BIGINT NOT NULL,\n"
                           "  hash TEXT COLLATE \"C\" NOT NULL,\n"
                           "  PRIMARY KEY (position, hash)\n"
                           ");\n"
                           "UPDATE schemaversion SET version = 2;\n"));
        // The server's guard is made by its own function; in the file, the two triggers in the
        // script below do that work.
        server_schema::createHistoryGuard(connection);
        return;
    }
    // Entries are only ever added: the triggers refuse every change and
    // removal, so that the program itself cannot rewrite what happened. The
    // position (the head's plus one, under the write lock) keeps one chain:
    // a second writer's entry for the same position is refused. Hashes are
    // not indexed: random keys would cost every save and import a scattered
    // index write, and the check follows the chain in position order anyway.
    connection.executeScript(
        QStringLiteral("CREATE TABLE History (\n"
                       "  Position INTEGER PRIMARY KEY,\n"
                       "  At TEXT NOT NULL,\n"
                       "  Who TEXT NOT NULL,\n"
                       "  Workstation TEXT NOT NULL,\n"
                       "  Kind TEXT NOT NULL,\n"
                       "  Register TEXT CHECK (Register IS NULL OR Register IN ('serving', 'transferred')),\n"
                       "  TeacherNo INTEGER,\n"
                       "  Details TEXT NOT NULL,\n"
                       "  CarriedFrom TEXT,\n"
                       "  Previous TEXT NOT NULL,\n"
                       "  Hash TEXT NOT NULL\n"
                       ");\n"
                       "CREATE INDEX HistoryOfTeacher ON History (Register, TeacherNo);\n"
                       "CREATE TRIGGER HistoryNoUpdate BEFORE UPDATE ON History "
                       "BEGIN SELECT RAISE(ABORT, 'history entries cannot be changed'); END;\n"
                       "CREATE TRIGGER HistoryNoDelete BEFORE DELETE ON History "
                       "BEGIN SELECT RAISE(ABORT, 'history entries cannot be removed'); END;\n"
                       "CREATE TABLE HistoryHeads (\n"
                       "  Position INTEGER NOT NULL,\n"
                       "  Hash TEXT NOT NULL,\n"
                       "  PRIMARY KEY (Position, Hash)\n"
                       ");\n"
                       "PRAGMA user_version = 2;\n"));
}

// Takes version 2 to version 3. Only the server gains anything; the file's number still moves, so
// that one version number means the same step on both.
void addHistoryGuard(Connection& connection)
{
    if (!connection.isServer()) {
        connection.executeScript(QStringLiteral("PRAGMA user_version = 3;\n"));
        return;
    }
    server_schema::createRegisterGuard(connection);
    // Set after the guard is made, so a failure there does not leave the higher number behind.
    connection.executeScript(QStringLiteral("UPDATE schemaversion SET version = 3;\n"));
}

} // namespace rb::schema

namespace rb::schema {

// The step after addHistoryGuard. The code and name of the school matter on the server only; for a
// file they are ignored and just the number moves to 4.
void addZone(Connection& connection, const QString& schoolCode, const QString& schoolName)
{
    if (!connection.isServer()) {
        connection.executeScript(QStringLiteral("PRAGMA user_version = 4;\n"));
        return;
    }
    // The name falls back to the code, and the code to the default: "A1" with no name gives A1 for
    // both, and with both empty the default code also serves as the name.
    const QString code =
        schoolCode.isEmpty() ? QString::fromLatin1(server_schema::DefaultSchool) : schoolCode;
    server_schema::createZone(connection, code, schoolName.isEmpty() ? code : schoolName);
}

} // namespace rb::schema
