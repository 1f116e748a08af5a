#include "ServerSchema.h"

#include "CaseFolding.h"
#include "Connection.h"

#include <QCoreApplication>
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

namespace {

// The entries' canonical encoding and timestamps, as history_chain writes
// them, so that an entry the server makes is the same bytes as the file's.
const QString GuardFunctions = QStringLiteral(
    "CREATE TABLE rollbook_clock (at TIMESTAMP(0) NOT NULL, utc_offset INTEGER NOT NULL);\n"
    "CREATE TABLE rollbook_declared (xact xid8 PRIMARY KEY);\n"
    "CREATE FUNCTION rollbook_field(x text) RETURNS bytea LANGUAGE sql IMMUTABLE AS $$\n"
    "  SELECT CASE WHEN x IS NULL THEN '\\xffffffff'::bytea\n"
    "    ELSE int4send(length(convert_to(x, 'UTF8'))) || convert_to(x, 'UTF8') END $$;\n"
    "CREATE FUNCTION rollbook_now() RETURNS text LANGUAGE plpgsql STABLE AS $$\n"
    "DECLARE local timestamp; off integer;\n"
    "BEGIN\n"
    "  SELECT c.at, c.utc_offset INTO local, off FROM rollbook_clock c LIMIT 1;\n"
    "  IF NOT FOUND THEN\n"
    "    local := date_trunc('second', now()::timestamp);\n"
    "    off := extract(timezone FROM now())::integer;\n"
    "  END IF;\n"
    "  RETURN to_char(local, 'YYYY-MM-DD\"T\"HH24:MI:SS') || CASE WHEN off < 0 THEN '-' ELSE '+' END ||\n"
    "    lpad((abs(off) / 3600)::text, 2, '0') || ':' || lpad((abs(off) % 3600 / 60)::text, 2, '0');\n"
    "END $$;\n"
    // Appends one entry after the head under the chain's lock (the program's
    // write lock, so its own writers keep their order), and marks the
    // transaction as having declared what it changes.
    "CREATE FUNCTION rollbook_append(p_at text, p_who text, p_workstation text, p_kind text,\n"
    "    p_register text, p_teacher bigint, p_details text, p_carried text,\n"
    "    OUT entry_position bigint, OUT entry_at text, OUT entry_previous text, OUT entry_hash text)\n"
    "LANGUAGE plpgsql AS $$\n"
    "BEGIN\n"
    "  PERFORM pg_advisory_xact_lock(7336120147);\n"
    "  IF NOT EXISTS (SELECT 1 FROM rollbook_declared d WHERE d.xact = pg_current_xact_id()) THEN\n"
    // Every other declaring transaction has ended: it held this lock.
    "    DELETE FROM rollbook_declared;\n"
    "    INSERT INTO rollbook_declared VALUES (pg_current_xact_id());\n"
    "  END IF;\n"
    "  SELECT h.position + 1, h.hash INTO entry_position, entry_previous FROM history h\n"
    "    ORDER BY h.position DESC LIMIT 1;\n"
    "  IF NOT FOUND THEN\n"
    "    entry_position := 1;\n"
    "    entry_previous := repeat('0', 64);\n"
    "  END IF;\n"
    "  entry_at := p_at;\n"
    "  entry_hash := encode(sha256(convert_to('rollbook-history-1', 'UTF8') ||\n"
    "    rollbook_field(entry_position::text) || rollbook_field(entry_at) || rollbook_field(p_who) ||\n"
    "    rollbook_field(p_workstation) || rollbook_field(p_kind) || rollbook_field(p_register) ||\n"
    "    rollbook_field(p_teacher::text) || rollbook_field(p_details) || rollbook_field(p_carried) ||\n"
    "    rollbook_field(entry_previous)), 'hex');\n"
    "  INSERT INTO history (position, at, who, workstation, kind, register, teacherno, details,\n"
    "      carriedfrom, previous, hash)\n"
    "    VALUES (entry_position, entry_at, p_who, p_workstation, p_kind, p_register, p_teacher, p_details,\n"
    "      p_carried, entry_previous, entry_hash);\n"
    "END $$;\n"
    // What the workstations may write: an operation at the server's time...
    "CREATE FUNCTION rollbook_declare(p_kind text, p_register text, p_teacher bigint, p_details text,\n"
    "    p_who text, p_workstation text,\n"
    "    OUT entry_position bigint, OUT entry_at text, OUT entry_previous text, OUT entry_hash text)\n"
    "LANGUAGE sql SECURITY DEFINER AS $$\n"
    "  SELECT * FROM rollbook_append(rollbook_now(), p_who, p_workstation, p_kind, p_register, p_teacher,\n"
    "    p_details, NULL) $$;\n"
    // ...and, in a restore, an entry of a backup carried in, marked as such.
    "CREATE FUNCTION rollbook_carry(p_at text, p_who text, p_workstation text, p_kind text,\n"
    "    p_register text, p_teacher bigint, p_details text, p_carried text,\n"
    "    OUT entry_position bigint, OUT entry_at text, OUT entry_previous text, OUT entry_hash text)\n"
    "LANGUAGE plpgsql SECURITY DEFINER AS $$\n"
    "BEGIN\n"
    "  IF p_carried IS NULL THEN RAISE EXCEPTION 'a carried entry names the hash it had'; END IF;\n"
    "  SELECT * INTO entry_position, entry_at, entry_previous, entry_hash FROM rollbook_append(p_at, p_who,\n"
    "    p_workstation, p_kind, p_register, p_teacher, p_details, p_carried);\n"
    "END $$;\n"
    // The tables' owner sets up, moves and upgrades without entries.
    "CREATE FUNCTION rollbook_require_declared() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$\n"
    "BEGIN\n"
    "  IF session_user = (SELECT pg_get_userbyid(c.relowner) FROM pg_class c WHERE c.oid = TG_RELID) THEN\n"
    "    RETURN NULL;\n"
    "  END IF;\n"
    "  IF NOT EXISTS (SELECT 1 FROM rollbook_declared d WHERE d.xact = pg_current_xact_id()) THEN\n"
    "    RAISE EXCEPTION 'a change to % without its history entry is refused', TG_TABLE_NAME;\n"
    "  END IF;\n"
    "  RETURN NULL;\n"
    "END $$;\n"
    "DO $$\n"
    "DECLARE f text;\n"
    "BEGIN\n"
    "  FOREACH f IN ARRAY ARRAY['rollbook_field(text)', 'rollbook_now()', "
    "'rollbook_append(text, text, text, text, text, bigint, text, text)', "
    "'rollbook_declare(text, text, bigint, text, text, text)', "
    "'rollbook_carry(text, text, text, text, text, bigint, text, text)', 'rollbook_require_declared()'] "
    "LOOP\n"
    "    EXECUTE format('ALTER FUNCTION %s SET search_path = pg_catalog, %I, pg_temp', f, "
    "current_schema());\n"
    "    EXECUTE format('REVOKE ALL ON FUNCTION %s FROM PUBLIC', f);\n"
    "  END LOOP;\n"
    "END $$;\n");

} // namespace

void createRegisterGuard(Connection& connection)
{
    QString script = GuardFunctions;
    for (const char* table : AnnouncedTables)
        script +=
            QStringLiteral("CREATE CONSTRAINT TRIGGER %1_declared AFTER INSERT OR UPDATE OR DELETE ON %1 "
                           "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW "
                           "EXECUTE FUNCTION rollbook_require_declared();\n"
                           "CREATE TRIGGER %1_truncate_declared BEFORE TRUNCATE ON %1 "
                           "FOR EACH STATEMENT EXECUTE FUNCTION rollbook_require_declared();\n")
                .arg(QLatin1String(table));
    connection.executeScript(script);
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
        throw DbError(SQLITE_MISUSE, QCoreApplication::translate(
                                         "ServerSchema",
                                         "\"%1\" is not a role name the setup takes: use lower-case letters, "
                                         "digits and _ only, beginning with a letter.")
                                         .arg(role));
    connection.executeScript(
        QStringLiteral("GRANT USAGE ON SCHEMA %2 TO %1;\n"
                       "GRANT SELECT, INSERT, UPDATE, DELETE ON tebio, tebiotrans, emptab, custom TO %1;\n"
                       "GRANT SELECT ON history, historyheads, schemaversion, rollbook_changes TO %1;\n"
                       "REVOKE INSERT ON history FROM %1;\n"
                       "GRANT EXECUTE ON FUNCTION rollbook_declare(text, text, bigint, text, text, text), "
                       "rollbook_carry(text, text, text, text, text, bigint, text, text) TO %1;\n")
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
