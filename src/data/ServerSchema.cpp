#include "ServerSchema.h"

#include "CaseFolding.h"
#include "Connection.h"

#include <QRegularExpression>
#include <map>
#include <sqlcipher/sqlite3.h>

namespace rb::server_schema {
namespace {

// The register tables whose writes are counted for other workstations, and the
// whole-number keys a row may leave out.
struct NumberedTable
{
    const char* table;
    const char* key;
};
constexpr NumberedTable NumberedTables[] = {{"tebio", "teano"}, {"tebiotrans", "teno"}};
constexpr const char* AnnouncedTables[] = {"tebio", "tebiotrans", "emptab", "custom"};

} // namespace

namespace {

// Consecutive characters as ranges, for a bracket expression.
QString characterClass(const QList<char32_t>& characters)
{
    QString out;
    for (qsizetype i = 0; i < characters.size();) {
        qsizetype last = i;
        while (last + 1 < characters.size() && characters[last + 1] == characters[last] + 1)
            ++last;
        out += QString::fromUcs4(&characters[i], 1);
        if (last > i)
            out += QLatin1Char('-') + QString::fromUcs4(&characters[last], 1);
        i = last + 1;
    }
    return out;
}

QString makeFoldFunction()
{
    // Every character that folds to another one, in groups of neighbouring
    // characters: a text is translated only for the groups it has such
    // characters of, as translate() looks through all its characters for
    // each one of the text. Few enough groups that the server keeps every
    // pattern compiled (it keeps 32). ASCII letters fold through lower()
    // under the C collation.
    constexpr int GroupSize = 128;
    struct Block
    {
        QList<char32_t> from;
        QString to;
    };
    std::map<char32_t, Block> blocks;
    QList<char32_t> all;
    std::string folded;
    for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QByteArray one = QString::fromUcs4(&c, 1).toUtf8();
        folded.clear();
        appendFolded(one, folded);
        if (QByteArrayView(folded) == QByteArrayView(one))
            continue;
        // A new group when the last one is full.
        if (blocks.empty() || blocks.rbegin()->second.from.size() >= GroupSize)
            blocks[c];
        Block& block = blocks.rbegin()->second;
        block.from.append(c);
        block.to += QString::fromUtf8(folded.data(), qsizetype(folded.size()));
        all.append(c);
    }
    QString steps;
    for (const auto& [page, block] : blocks) {
        const QString from = characterClass(block.from);
        QString fromText;
        for (char32_t c : block.from)
            fromText += QString::fromUcs4(&c, 1);
        steps += QStringLiteral("  IF t ~ '[%1]' THEN t := translate(t, '%2', '%3'); END IF;\n")
                     .arg(from, fromText, block.to);
    }
    return QStringLiteral("CREATE FUNCTION fold(t text) RETURNS text LANGUAGE plpgsql IMMUTABLE STRICT "
                          "PARALLEL SAFE AS $fold$\n"
                          "BEGIN\n"
                          "  t := lower(t COLLATE \"C\");\n"
                          "  IF t !~ '[%1]' THEN RETURN t; END IF;\n"
                          "%2"
                          "  RETURN t;\n"
                          "END $fold$;\n")
        .arg(characterClass(all), steps);
}

} // namespace

QString foldFunction()
{
    // The same text every time, and the walk over every code point that
    // makes it is the longest step of a server database's setup.
    static const QString text = makeFoldFunction();
    return text;
}

void createFunctions(Connection& connection)
{
    connection.executeScript(
        foldFunction() +
        QStringLiteral(
            "CREATE FUNCTION rollbook_next_number() RETURNS trigger LANGUAGE plpgsql AS $$\n"
            "DECLARE next bigint;\n"
            "BEGIN\n"
            "  EXECUTE format('SELECT coalesce(max(%1$I), 0) + 1 FROM %2$I', TG_ARGV[0], TG_TABLE_NAME) "
            "INTO next;\n"
            "  NEW := jsonb_populate_record(NEW, jsonb_build_object(TG_ARGV[0], next));\n"
            "  RETURN NEW;\n"
            "END $$;\n"
            "CREATE TABLE rollbook_changes (n BIGINT NOT NULL);\n"
            "INSERT INTO rollbook_changes VALUES (0);\n"
            // Run with the owner's rights: the program's role only reads the count.
            "CREATE FUNCTION rollbook_count_change() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER "
            "AS $$ BEGIN UPDATE rollbook_changes SET n = n + 1; RETURN NULL; END $$;\n"
            "DO $$ BEGIN EXECUTE format('ALTER FUNCTION rollbook_count_change() SET search_path = "
            "pg_catalog, %I', current_schema()); END $$;\n"
            "CREATE FUNCTION rollbook_history_unchanged() RETURNS trigger LANGUAGE plpgsql AS $$\n"
            "BEGIN RAISE EXCEPTION 'history entries cannot be changed or removed'; END $$;\n"));
}

void createTriggersAndIndexes(Connection& connection)
{
    QString script;
    for (const NumberedTable& numbered : NumberedTables)
        script += QStringLiteral("CREATE TRIGGER %1_number BEFORE INSERT ON %1 FOR EACH ROW "
                                 "WHEN (NEW.%2 IS NULL) EXECUTE FUNCTION rollbook_next_number('%2');\n")
                      .arg(QLatin1String(numbered.table), QLatin1String(numbered.key));
    for (const char* table : AnnouncedTables)
        script += QStringLiteral("CREATE TRIGGER %1_counted AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE "
                                 "ON %1 FOR EACH STATEMENT EXECUTE FUNCTION rollbook_count_change();\n")
                      .arg(QLatin1String(table));
    script += QStringLiteral("CREATE UNIQUE INDEX emptab_folded_id ON emptab (fold(empid));\n");
    connection.executeScript(script);
}

void createHistoryGuard(Connection& connection)
{
    connection.executeScript(
        QStringLiteral("CREATE TRIGGER history_unchanged BEFORE UPDATE OR DELETE OR TRUNCATE ON history "
                       "FOR EACH STATEMENT EXECUTE FUNCTION rollbook_history_unchanged();\n"));
}

bool holdsTables(Connection& connection)
{
    return connection
               .scalar(QStringLiteral("SELECT count(*) FROM information_schema.tables "
                                      "WHERE table_schema = current_schema()"))
               .toLongLong() > 0;
}

void grantProgramRole(Connection& connection, const QString& role)
{
    static const QRegularExpression plainName(QStringLiteral("^[a-z_][a-z0-9_]{0,62}$"));
    if (!plainName.match(role).hasMatch())
        throw DbError(SQLITE_MISUSE,
                      QStringLiteral("\"%1\" is not a role name the setup takes: use lower-case letters, "
                                     "digits and _ only, beginning with a letter.")
                          .arg(role));
    connection.executeScript(
        QStringLiteral("GRANT USAGE ON SCHEMA %2 TO %1;\n"
                       "GRANT SELECT, INSERT, UPDATE, DELETE ON tebio, tebiotrans, emptab, custom TO %1;\n"
                       "GRANT SELECT, INSERT ON history TO %1;\n"
                       "GRANT SELECT ON historyheads, schemaversion, rollbook_changes TO %1;\n")
            .arg(role, connection.scalar(QStringLiteral("SELECT quote_ident(current_schema())")).toString()));
}

void grantProgramRolesAgain(Connection& connection)
{
    QStringList roles;
    Statement grantees(connection,
                       QStringLiteral("SELECT DISTINCT grantee FROM information_schema.role_table_grants "
                                      "WHERE table_schema = current_schema() AND table_name = 'tebio' "
                                      "AND privilege_type = 'INSERT' AND grantee <> current_user"));
    while (grantees.step())
        roles << grantees.value(0).toString();
    for (const QString& role : std::as_const(roles))
        grantProgramRole(connection, role);
}

} // namespace rb::server_schema
