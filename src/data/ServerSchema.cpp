/*
 * Generates and runs the SQL that gives a PostgreSQL database the register's rules: case folding,
 * row numbering, a count of writes, a hash-chained history, and the division of one database (a
 * zone) among several schools. The steps build on one another: the functions come before the
 * triggers and indexes that call them, and createZone() alters tables and replaces functions that
 * the earlier steps made. In a zone, row policies compare each row's school with
 * rollbook_my_school(), so the owner picks a school with useSchool() before touching its rows,
 * while other roles are bound to theirs by grantProgramRole().
 */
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
    // In lower case, as the server keeps unquoted names: the number trigger's function quotes the
    // table and key names it is given, and quoted names must match exactly.
    const char* table;
    const char* key;
};
constexpr NumberedTable NumberedTables[] = {{"tebio", "teano"}, {"tebiotrans", "teno"}};
// Used for the counting triggers and for the triggers that demand a history entry, so a table
// added here gets both. The same four tables are written out again in grantProgramRole() and
// SchoolTables.
constexpr const char* AnnouncedTables[] = {"tebio", "tebiotrans", "emptab", "custom"};

} // namespace

namespace {

// Consecutive characters as ranges, for a bracket expression.
QString characterClass(const QList<char32_t>& characters)
{
    // The characters must come in rising order without repeats, as a range is found by looking for
    // the next code point. For a, b, c, e the first pass takes a to c and writes "a-c", the second
    // writes "e", giving "a-ce".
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

// Builds the SQL text of fold() by asking appendFolded() about each code point beyond ASCII, so
// that the server folds as the program does. A server keeps the function it was set up with: a
// later change to appendFolded() does not reach existing databases by itself, and an index over
// fold() would then need rebuilding.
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
        // The two texts run in step: translate() replaces the character at a position of the first
        // with the one at the same position of the second, so a character has to fold to exactly
        // one other.
        QList<char32_t> from;
        QString to;
    };
    // Keyed by a group's first character. As the walk goes upwards, the last entry is the group
    // being filled: the 129th folding character finds 128 in it and begins a new one.
    std::map<char32_t, Block> blocks;
    QList<char32_t> all;
    std::string folded;
    for (char32_t c = 0x80; c <= 0x10FFFF; ++c) {
        // Surrogates are no characters of their own and have no UTF-8 form.
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QByteArray one = QString::fromUcs4(&c, 1).toUtf8();
        folded.clear();
        appendFolded(one, folded);
        // Characters that fold to themselves stay out, which keeps the patterns and the
        // translate() lists short.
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
        // The texts can go between quotes and into the brackets without escaping: the characters
        // to be replaced start at U+0080, beyond the quote and the signs that are special in a
        // pattern. The three values go in with one arg() call, so that none is searched for place
        // markers.
        steps += QStringLiteral("  IF t ~ '[%1]' THEN t := translate(t, '%2', '%3'); END IF;\n")
                     .arg(from, fromText, block.to);
    }
    // IMMUTABLE is what lets an index be built over fold(empid), and STRICT gives NULL for NULL
    // without running the body. The first pattern holds the characters of all groups, so a text
    // with none of them, such as a plain ASCII one, returns after a single test.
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

// Makes the functions and the counter that createTriggersAndIndexes() and createHistoryGuard()
// attach to tables, so it must run before both. A missing number becomes the highest one plus 1:
// 42 after 41, and 1 in an empty table. The key's name is known only as a trigger argument, hence
// the detour through jsonb to set that field of the new row.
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
    // Runs only for a row that comes without its key, so rows copied or restored with their
    // numbers keep them.
    for (const NumberedTable& numbered : NumberedTables)
        script += QStringLiteral("CREATE TRIGGER %1_number BEFORE INSERT ON %1 FOR EACH ROW "
                                 "WHEN (NEW.%2 IS NULL) EXECUTE FUNCTION rollbook_next_number('%2');\n")
                      .arg(QLatin1String(numbered.table), QLatin1String(numbered.key));
    // One count for each statement, however many rows it touches: an update of 500 rows adds 1,
    // and so does one that matches none. Readers may therefore compare the count for change, but
    // not take it as a number of rows.
    for (const char* table : AnnouncedTables)
        script += QStringLiteral("CREATE TRIGGER %1_counted AFTER INSERT OR UPDATE OR DELETE OR TRUNCATE "
                                 "ON %1 FOR EACH STATEMENT EXECUTE FUNCTION rollbook_count_change();\n")
                      .arg(QLatin1String(table));
    // Two IDs that fold to the same text cannot both be stored, whichever client writes them.
    // fold() must exist by now.
    script += QStringLiteral("CREATE UNIQUE INDEX emptab_folded_id ON emptab (fold(empid));\n");
    connection.executeScript(script);
}

// Inserts still pass, as the history grows by them. A statement trigger refuses even a change that
// matches no row, and it binds the tables' owner too, so work that has to alter history rows
// cannot do it with UPDATE while this is in place.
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

// Makes a change to the register tables depend on a history entry in the same transaction.
// rollbook_append() notes the transaction's ID in rollbook_declared, and the triggers made here
// look for it there. The owner test uses session_user, which stays the connected role inside a
// SECURITY DEFINER function, where current_user would be the function's owner. Execution is taken
// from PUBLIC, so a program role can call rollbook_declare() and rollbook_carry() only after
// grantProgramRole().
void createRegisterGuard(Connection& connection)
{
    // A field is hashed as its length in four bytes and then its UTF-8 bytes, "abc" as 00 00 00 03
    // 61 62 63, and NULL as ff ff ff ff. Any change to this, to the order of the fields or to the
    // time format gives other hashes than those already stored. In the time, an offset of -12600
    // seconds becomes -03:30: 12600 / 3600 is 3, and the remaining 1800 / 60 is 30. A row in
    // rollbook_clock replaces the server's time.
    QString script = GuardFunctions;
    // The row trigger is deferred to the commit, so the entry may be declared before or after the
    // changes it covers. TRUNCATE fires no row triggers and a constraint trigger cannot be had for
    // it, so its check runs at once: there the entry must come first. arg() is applied to this
    // piece alone, as the functions' text has % signs of its own.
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
    // Counts what the connected role has access to in the schema where new tables would go.
    // Without such a schema the comparison is NULL, and the answer is false.
    return connection
               .scalar(QStringLiteral("SELECT count(*) FROM information_schema.tables "
                                      "WHERE table_schema = current_schema()"))
               .toLongLong() > 0;
}

namespace {

// The tables each school has rows of, their keys led by School.
struct SchoolTable
{
    const char* table;
    // Goes into ADD PRIMARY KEY as it stands. With School first, two schools can both have a
    // teacher 1, and the key's index serves lookups within one school.
    const char* key;    // the new primary key, School first
    const char* oldKey; // the constraint it replaces, if any
};
// rollbook_changes had no key, as it held a single row; in a zone it has one row for each school.
// A new table with rows of schools needs an entry here to get its column, key and policy.
constexpr SchoolTable SchoolTables[] = {
    {"tebio", "school, teano", "tebio_pkey"},
    {"tebiotrans", "school, teno", "tebiotrans_pkey"},
    {"emptab", "school, empid", "emptab_pkey"},
    {"custom", "school, key", "custom_pkey"},
    {"history", "school, position", "history_pkey"},
    {"historyheads", "school, position, hash", "historyheads_pkey"},
    {"rollbook_changes", "school", nullptr},
    {"rollbook_declared", "school, xact", "rollbook_declared_pkey"},
};
// Tables of the whole zone, which only the owner writes.
constexpr const char* ZoneTables[] = {"schemaversion", "rollbook_clock"};

// Replaces functions of the one-school database under the same signatures, so triggers and
// rollbook_declare() go on calling them by name. rollbook_my_school() gives the owner the school
// set by useSchool(), or else the zone's single school; with two schools and nothing set it gives
// NULL, and the policies then show no rows. The policies of rollbook_schools and
// rollbook_school_roles do not call it, because it reads those tables itself. The owner is tested
// against session_user, so the setup has to be connected as the owning role.
const QString ZoneFunctions = QStringLiteral(
    "CREATE TABLE rollbook_schools (\n"
    "  code TEXT COLLATE \"C\" PRIMARY KEY CHECK (code ~ '^[A-Za-z0-9_-]{1,16}$'),\n"
    "  number INTEGER GENERATED ALWAYS AS IDENTITY UNIQUE,\n"
    "  name TEXT COLLATE \"C\" NOT NULL\n"
    ");\n"
    "CREATE TABLE rollbook_school_roles (\n"
    "  role NAME PRIMARY KEY,\n"
    "  school TEXT COLLATE \"C\" NOT NULL REFERENCES rollbook_schools\n"
    ");\n"
    "CREATE INDEX rollbook_school_roles_school ON rollbook_school_roles (school);\n"
    "CREATE FUNCTION rollbook_is_owner() RETURNS boolean LANGUAGE sql STABLE SECURITY DEFINER AS $$\n"
    "  SELECT session_user::text = pg_get_userbyid(c.relowner) FROM pg_class c\n"
    "    WHERE c.oid = 'rollbook_schools'::regclass $$;\n"
    // The school of the connected role, never of a value the workstation
    // passes: the setting is the owner's only.
    "CREATE FUNCTION rollbook_my_school() RETURNS text LANGUAGE plpgsql STABLE SECURITY DEFINER AS $$\n"
    "DECLARE s text;\n"
    "BEGIN\n"
    "  IF rollbook_is_owner() THEN\n"
    "    s := nullif(current_setting('rollbook.school', true), '');\n"
    "    IF s IS NULL THEN\n"
    "      SELECT min(z.code) INTO s FROM rollbook_schools z HAVING count(*) = 1;\n"
    "    END IF;\n"
    "    RETURN s;\n"
    "  END IF;\n"
    "  SELECT r.school INTO s FROM rollbook_school_roles r WHERE r.role = session_user;\n"
    "  RETURN s;\n"
    "END $$;\n"
    // The writers of one school follow one another; other schools' do not wait.
    "CREATE OR REPLACE FUNCTION rollbook_lock() RETURNS void LANGUAGE plpgsql SECURITY DEFINER AS $$\n"
    "DECLARE k integer;\n"
    "BEGIN\n"
    "  SELECT z.number INTO k FROM rollbook_schools z WHERE z.code = rollbook_my_school();\n"
    // The owner of no school (an upgrade) waits for every school's writers,
    // taking their locks in one order.
    "  IF NOT FOUND AND rollbook_is_owner() THEN\n"
    "    PERFORM pg_advisory_xact_lock(7336, z.number) FROM rollbook_schools z ORDER BY z.number;\n"
    "    RETURN;\n"
    "  END IF;\n"
    "  IF NOT FOUND THEN RAISE EXCEPTION 'the role % belongs to no school', session_user; END IF;\n"
    "  PERFORM pg_advisory_xact_lock(7336, k);\n"
    "END $$;\n"
    "CREATE OR REPLACE FUNCTION rollbook_next_number() RETURNS trigger LANGUAGE plpgsql AS $$\n"
    "DECLARE next bigint;\n"
    "BEGIN\n"
    "  EXECUTE format('SELECT coalesce(max(%1$I), 0) + 1 FROM %2$I WHERE school = $1', TG_ARGV[0], "
    "TG_TABLE_NAME) INTO next USING NEW.school;\n"
    "  NEW := jsonb_populate_record(NEW, jsonb_build_object(TG_ARGV[0], next));\n"
    "  RETURN NEW;\n"
    "END $$;\n"
    "CREATE OR REPLACE FUNCTION rollbook_count_change() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER "
    "AS $$ BEGIN UPDATE rollbook_changes SET n = n + 1 WHERE school = rollbook_my_school(); RETURN NULL; "
    "END $$;\n"
    "CREATE OR REPLACE FUNCTION rollbook_append(p_at text, p_who text, p_workstation text, p_kind text,\n"
    "    p_register text, p_teacher bigint, p_details text, p_carried text,\n"
    "    OUT entry_position bigint, OUT entry_at text, OUT entry_previous text, OUT entry_hash text)\n"
    "LANGUAGE plpgsql AS $$\n"
    "DECLARE s text := rollbook_my_school();\n"
    "BEGIN\n"
    "  PERFORM rollbook_lock();\n"
    "  IF NOT EXISTS (SELECT 1 FROM rollbook_declared d WHERE d.school = s AND d.xact = "
    "pg_current_xact_id()) "
    "THEN\n"
    // Every other declaring transaction of this school has ended: it held this lock.
    "    DELETE FROM rollbook_declared d WHERE d.school = s;\n"
    "    INSERT INTO rollbook_declared (school, xact) VALUES (s, pg_current_xact_id());\n"
    "  END IF;\n"
    "  SELECT h.position + 1, h.hash INTO entry_position, entry_previous FROM history h\n"
    "    WHERE h.school = s ORDER BY h.position DESC LIMIT 1;\n"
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
    "  INSERT INTO history (school, position, at, who, workstation, kind, register, teacherno, details,\n"
    "      carriedfrom, previous, hash)\n"
    "    VALUES (s, entry_position, entry_at, p_who, p_workstation, p_kind, p_register, p_teacher, "
    "p_details,\n"
    "      p_carried, entry_previous, entry_hash);\n"
    "END $$;\n"
    "DO $$\n"
    "DECLARE f text;\n"
    "BEGIN\n"
    "  FOREACH f IN ARRAY ARRAY['rollbook_lock()', "
    "'rollbook_append(text, text, text, text, text, bigint, text, text)'] LOOP\n"
    "    EXECUTE format('ALTER FUNCTION %s SET search_path = pg_catalog, %I, pg_temp', f, "
    "current_schema());\n"
    "    EXECUTE format('REVOKE ALL ON FUNCTION %s FROM PUBLIC', f);\n"
    "  END LOOP;\n"
    // Every role may ask which school it is of: the policies do.
    "  FOREACH f IN ARRAY ARRAY['rollbook_is_owner()', 'rollbook_my_school()'] LOOP\n"
    "    EXECUTE format('ALTER FUNCTION %s SET search_path = pg_catalog, %I, pg_temp', f, "
    "current_schema());\n"
    "  END LOOP;\n"
    "END $$;\n"
    "ALTER TABLE rollbook_schools ENABLE ROW LEVEL SECURITY;\n"
    "ALTER TABLE rollbook_schools FORCE ROW LEVEL SECURITY;\n"
    "CREATE POLICY own_school ON rollbook_schools USING (rollbook_is_owner() OR code = (SELECT r.school "
    "FROM rollbook_school_roles r WHERE r.role = session_user)) WITH CHECK (rollbook_is_owner());\n"
    "ALTER TABLE rollbook_school_roles ENABLE ROW LEVEL SECURITY;\n"
    "ALTER TABLE rollbook_school_roles FORCE ROW LEVEL SECURITY;\n"
    "CREATE POLICY own_role ON rollbook_school_roles USING (rollbook_is_owner() OR role = session_user) "
    "WITH CHECK (rollbook_is_owner());\n");

// A text as an SQL literal (standard strings: only the quote doubles).
QString literal(QString text)
{
    // O'Neil becomes 'O''Neil'. The text is taken by value, so the caller's string is not changed.
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
}

void requireSchoolCode(const QString& code)
{
    // The same pattern is the CHECK on rollbook_schools.code, and the two must be changed
    // together. Testing it here gives the user a readable message before anything is sent.
    static const QRegularExpression plainCode(QStringLiteral("^[A-Za-z0-9_-]{1,16}$"));
    if (!plainCode.match(code).hasMatch())
        throw DbError(SQLITE_MISUSE, QCoreApplication::translate(
                                         "ServerSchema",
                                         "\"%1\" is not a school code the setup takes: use up to 16 letters, "
                                         "digits, _ and - only.")
                                         .arg(code));
}

} // namespace

// Gives a database without schools the function rollbook_lock(), so that callers can use one name
// in both kinds. It takes the same lock number as the first rollbook_append(), so its holders and
// the history's writers wait for one another. The lock ends with the transaction. createZone()
// replaces the body with locks for each school, whose two-part numbers never meet this single one
// in PostgreSQL.
void createInterimLock(Connection& connection)
{
    connection.executeScript(
        QStringLiteral("CREATE OR REPLACE FUNCTION rollbook_lock() RETURNS void LANGUAGE sql AS $$ "
                       "SELECT pg_advisory_xact_lock(7336120147) $$;\n"));
}

// Turns a one-school database into a zone whose first school, `code`, takes over the rows already
// there. It needs the tables and functions of the earlier steps, including the register guard and
// its rollbook_declared. The SQL is gathered into one script and sent together at the end.
void createZone(Connection& connection, const QString& code, const QString& name)
{
    requireSchoolCode(code);
    QString script = ZoneFunctions;
    // The school must be stored before the loop adds columns that refer to it. Row security is
    // already on for this table, and the insert passes its policy because the owner makes it.
    script += QStringLiteral("INSERT INTO rollbook_schools (code, name) VALUES (%1, %2);\n")
                  .arg(literal(code), literal(name));
    for (const SchoolTable& table : SchoolTables) {
        const QString t = QLatin1String(table.table);
        // The first default is the fixed code, which fills the existing rows as the column is
        // added. An UPDATE would not do for this, as the history's trigger refuses it. The second
        // default then gives later rows the school of the connection that inserts them, so that
        // statements which do not know the column still work.
        script += QStringLiteral("ALTER TABLE %1 ADD COLUMN school TEXT COLLATE \"C\" NOT NULL DEFAULT %2 "
                                 "REFERENCES rollbook_schools;\n"
                                 "ALTER TABLE %1 ALTER COLUMN school SET DEFAULT rollbook_my_school();\n")
                      .arg(t, literal(code));
        // A table can have one primary key, so the old one has to go before the new one is added.
        if (table.oldKey)
            script +=
                QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2;\n").arg(t, QLatin1String(table.oldKey));
        // FORCE makes the policy hold for the tables' owner too, who is otherwise exempt from it.
        // USING hides other schools' rows from reading and changing, and WITH CHECK refuses a new
        // or changed row that names another school.
        script += QStringLiteral("ALTER TABLE %1 ADD PRIMARY KEY (%2);\n"
                                 "ALTER TABLE %1 ENABLE ROW LEVEL SECURITY;\n"
                                 "ALTER TABLE %1 FORCE ROW LEVEL SECURITY;\n"
                                 "CREATE POLICY own_school ON %1 USING (school = rollbook_my_school()) "
                                 "WITH CHECK (school = rollbook_my_school());\n")
                      .arg(t, QLatin1String(table.key));
    }
    // These rows belong to no school: a role with the right to read the table sees them whatever
    // its school, while a row it writes must pass the owner test.
    for (const char* table : ZoneTables)
        script +=
            QStringLiteral("ALTER TABLE %1 ENABLE ROW LEVEL SECURITY;\n"
                           "ALTER TABLE %1 FORCE ROW LEVEL SECURITY;\n"
                           "CREATE POLICY whole_zone ON %1 USING (true) WITH CHECK (rollbook_is_owner());\n")
                .arg(QLatin1String(table));
    // Operator IDs now have to be unique within a school, so that two schools can use the same
    // one. The version goes up in the same script as the changes it stands for.
    script += QStringLiteral("DROP INDEX emptab_folded_id;\n"
                             "CREATE UNIQUE INDEX emptab_folded_id ON emptab (school, fold(empid));\n"
                             "DROP INDEX historyofteacher;\n"
                             "CREATE INDEX historyofteacher ON history (school, register, teacherno);\n"
                             "UPDATE schemaversion SET version = 4;\n");
    // The program roles of a one-school database become its school's.
    script += QStringLiteral(
                  "INSERT INTO rollbook_school_roles (role, school) SELECT DISTINCT grantee::name, %1 "
                  "FROM information_schema.role_table_grants WHERE table_schema = current_schema() "
                  "AND table_name = 'tebio' AND privilege_type = 'INSERT' AND grantee <> current_user;\n")
                  .arg(literal(code));
    // The last piece of the script takes a role for a program role when it may insert into tebio,
    // a right that grantProgramRole() gives. Without its row in rollbook_school_roles such a role
    // would have no school and see no rows.
    connection.executeScript(script);
    // Leaves the connection set to the new school, as addSchool() does.
    useSchool(connection, code);
}

bool isZone(Connection& connection)
{
    // to_regclass() gives NULL for a table that does not exist, where naming it directly would
    // raise an error.
    return !connection.scalar(QStringLiteral("SELECT to_regclass('rollbook_schools')")).isNull();
}

void useSchool(Connection& connection, const QString& code)
{
    // The last argument, false, makes the setting last for the session and not just for the
    // transaction. It counts only for the owner: for other roles rollbook_my_school() goes by
    // rollbook_school_roles and does not read it.
    connection.execute(QStringLiteral("SELECT set_config('rollbook.school', ?, false)"), {code});
}

// Adds a further school to an existing zone and leaves the connection set to it. Once a second
// school is stored, rollbook_my_school() no longer finds a single one to fall back on, so owner
// connections must name theirs.
void addSchool(Connection& connection, const QString& code, const QString& name)
{
    requireSchoolCode(code);
    if (connection.scalar(QStringLiteral("SELECT count(*) FROM rollbook_schools WHERE code = ?"), {code})
            .toLongLong() > 0)
        throw DbError(SQLITE_CONSTRAINT_UNIQUE,
                      QCoreApplication::translate("ServerSchema",
                                                  "The zone already has a school with the code %1; nothing "
                                                  "was changed.")
                          .arg(code));
    connection.execute(QStringLiteral("INSERT INTO rollbook_schools (code, name) VALUES (?, ?)"),
                       {code, name});
    // Must stand between the two inserts: the policy on rollbook_changes accepts a row only for
    // the school the connection is set to, and that row refers to the school stored just above.
    useSchool(connection, code);
    // The counting trigger updates this row and never makes one, so without it the school's writes
    // would go uncounted. The first school needs no such step, as createZone() hands it the
    // existing row.
    connection.execute(QStringLiteral("INSERT INTO rollbook_changes (school, n) VALUES (?, 0)"), {code});
}

namespace {

[[noreturn]] void refuseRoleOfSchool(const QString& role, const QString& school)
{
    throw DbError(SQLITE_CONSTRAINT_UNIQUE,
                  QCoreApplication::translate("ServerSchema",
                                              "The role %1 is already the role of the school %2; each "
                                              "school's workstations connect with a role of their own.")
                      .arg(role, school));
}

} // namespace

// Lets a caller find out that a role is taken before it changes anything. It needs a zone, as the
// table it asks does not exist elsewhere.
void requireRoleOfNoSchool(Connection& connection, const QString& role)
{
    const QVariant school =
        connection.scalar(QStringLiteral("SELECT school FROM rollbook_school_roles WHERE role = ?"), {role});
    // The column is NOT NULL, so NULL here means that the role has no row.
    if (!school.isNull())
        refuseRoleOfSchool(role, school.toString());
}

// Gives a role the rights a workstation needs and, in a zone, ties it to the connection's current
// school unless `mapToSchool` is false. The role must already exist on the server, and the
// register guard's functions too. It can be repeated for the same role and school: granting a
// right already held changes nothing.
void grantProgramRole(Connection& connection, const QString& role, bool mapToSchool)
{
    // The name goes into the GRANT text without quotes, so it has to be one the server reads back
    // unchanged; capital letters, for example, would be turned into small ones. One character and
    // up to 62 more make 63, PostgreSQL's longest name.
    static const QRegularExpression plainName(QStringLiteral("^[a-z_][a-z0-9_]{0,62}$"));
    if (!plainName.match(role).hasMatch())
        throw DbError(SQLITE_MISUSE, QCoreApplication::translate(
                                         "ServerSchema",
                                         "\"%1\" is not a role name the setup takes: use lower-case letters, "
                                         "digits and _ only, beginning with a letter.")
                                         .arg(role));
    // History can be read but not inserted into directly: entries go through rollbook_declare()
    // and rollbook_carry(), which run with the owner's rights and compute position and hash
    // themselves. The REVOKE takes the right from roles that were given it earlier. The schema's
    // name comes back from quote_ident() ready quoted, as it may be any name.
    connection.executeScript(
        QStringLiteral("GRANT USAGE ON SCHEMA %2 TO %1;\n"
                       "GRANT SELECT, INSERT, UPDATE, DELETE ON tebio, tebiotrans, emptab, custom TO %1;\n"
                       "GRANT SELECT ON history, historyheads, schemaversion, rollbook_changes TO %1;\n"
                       "REVOKE INSERT ON history FROM %1;\n"
                       "GRANT EXECUTE ON FUNCTION rollbook_declare(text, text, bigint, text, text, text), "
                       "rollbook_carry(text, text, text, text, text, bigint, text, text) TO %1;\n")
            .arg(role, connection.scalar(QStringLiteral("SELECT quote_ident(current_schema())")).toString()));
    // A database without schools has no table to enter the role in, and there rollbook_lock() is
    // still open to PUBLIC, as functions are when they are made.
    if (!isZone(connection))
        return;
    // The zone's script took this function from PUBLIC, so it has to be granted by name.
    connection.executeScript(QStringLiteral("GRANT EXECUTE ON FUNCTION rollbook_lock() TO %1;\n").arg(role));
    if (!mapToSchool)
        return;
    // The role is the table's primary key, so it can have one school. A role already entered is
    // left as it is, and the lookup below tells whose it is. With several schools, useSchool()
    // must have been called, as a NULL school is refused by the column.
    connection.execute(QStringLiteral("INSERT INTO rollbook_school_roles (role, school) "
                                      "VALUES (?, rollbook_my_school()) ON CONFLICT (role) DO NOTHING"),
                       {role});
    const QString school =
        connection.scalar(QStringLiteral("SELECT school FROM rollbook_school_roles WHERE role = ?"), {role})
            .toString();
    // If the role was entered for school A and the connection is set to B, the insert did nothing,
    // the lookup gives A, and the role is refused. For the same school the two agree and the call
    // succeeds.
    if (school != connection.scalar(QStringLiteral("SELECT rollbook_my_school()")).toString())
        refuseRoleOfSchool(role, school);
}

// Repeats the grants for the program roles a database already has, so that they get the rights on
// functions and tables added since. The roles are told as in createZone(), by their right to
// insert into tebio. A grantee whose name grantProgramRole() does not take ends the run with its
// error.
void grantProgramRolesAgain(Connection& connection)
{
    // The names are gathered first, as the grants change the very privileges the query lists.
    QStringList roles;
    Statement grantees(connection,
                       QStringLiteral("SELECT DISTINCT grantee FROM information_schema.role_table_grants "
                                      "WHERE table_schema = current_schema() AND table_name = 'tebio' "
                                      "AND privilege_type = 'INSERT' AND grantee <> current_user"));
    while (grantees.step())
        roles << grantees.value(0).toString();
    // The roles may belong to different schools, while the connection is set to one at most.
    // Mapping them here would refuse those of the other schools, so their entries are left alone.
    for (const QString& role : std::as_const(roles))
        grantProgramRole(connection, role, false);
}

} // namespace rb::server_schema
