#include "Schema.h"

#include "Connection.h"

namespace rb::schema {
namespace {

using K = ColumnKind;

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

QString columnDefinition(const Column& column, bool isKey)
{
    const QString name = QLatin1Char('"') + QString::fromLatin1(column.name) + QLatin1Char('"');
    switch (column.kind) {
    case K::Whole:
        return isKey ? QStringLiteral("%1 INTEGER NOT NULL PRIMARY KEY").arg(name)
                     : QStringLiteral("%1 INTEGER").arg(name);
    case K::Text:
        return QStringLiteral("%1 TEXT COLLATE NOCASE").arg(name);
    case K::Date:
        // ISO text, or NULL when no date was given.
        return QStringLiteral(
                   "%1 TEXT CHECK (%1 IS NULL OR (%1 GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]' "
                   "AND date(%1) IS NOT NULL))")
            .arg(name);
    case K::YesNo:
        return QStringLiteral("%1 INTEGER NOT NULL DEFAULT 0 CHECK (%1 IN (0, 1))").arg(name);
    }
    return {};
}

QString createTable(const QString& table, const QList<Column>& columns, const QString& key)
{
    QStringList definitions;
    for (const Column& column : columns) {
        const bool isKey = QString::fromLatin1(column.name) == key;
        QString definition = columnDefinition(column, isKey);
        // A text key is unique whatever its letter case.
        if (isKey && column.kind == K::Text)
            definition += QStringLiteral(" NOT NULL PRIMARY KEY");
        definitions.append(definition);
    }
    return QStringLiteral("CREATE TABLE %1 (\n  %2\n);\n")
        .arg(table, definitions.join(QStringLiteral(",\n  ")));
}

} // namespace

const QList<Column>& teBioColumns()
{
    static const QList<Column> columns = teacherColumns("TeaNo");
    return columns;
}

const QList<Column>& teBioTransColumns()
{
    static const QList<Column> columns = [] {
        QList<Column> list = teacherColumns("TeNo");
        list.append({{"TDate", K::Date}, {"Reason", K::Text}, {"NSchool", K::Text}});
        return list;
    }();
    return columns;
}

const QList<Column>& empTabColumns()
{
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

int storedVersion(Connection& connection)
{
    const int stored = connection.scalar(QStringLiteral("PRAGMA user_version")).toInt();
    return stored == 0 ? FirstVersion : stored;
}

void create(Connection& connection)
{
    connection.executeScript(
        QStringLiteral("BEGIN;") +
        createTable(QStringLiteral("TeBio"), teBioColumns(), QStringLiteral("TeaNo")) +
        createTable(QStringLiteral("TebioTrans"), teBioTransColumns(), QStringLiteral("TeNo")) +
        createTable(QStringLiteral("Emptab"), empTabColumns(), QStringLiteral("Empid")) +
        createTable(QStringLiteral("Custom"), customColumns(), QStringLiteral("Key")));
    addHistoryTables(connection);
    connection.executeScript(QStringLiteral("COMMIT;"));
}

void addHistoryTables(Connection& connection)
{
    // Entries are only ever added: the triggers refuse every change and
    // removal, so that the program itself cannot rewrite what happened.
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
                       "  Previous TEXT NOT NULL UNIQUE,\n"
                       "  Hash TEXT NOT NULL UNIQUE\n"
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

} // namespace rb::schema
