// The register layer on a PostgreSQL server beside bare libpq doing the same
// work, measured in the same run over 10,000 and 100,000 teachers:
// - search: TeacherRegister::search as the record screen runs it, beside the
//   server answering the same search (fold(FName) LIKE fold(?), every column,
//   in number order); once as typed, once right after a write, when the
//   register reads itself again first;
// - save: TeacherRegister::update (the optimistic write and its history
//   entry), beside the statements that make the same writes; once of one
//   teacher again and again, once of one teacher after another;
// - re-read: TeacherRegister::requery when nothing was written (it reads
//   again only the rows written since), and TeacherRegister::open (every
//   row read), each beside the same SELECT with every cell read;
// - a saved edit as the record screen makes it at 100,000 teachers (the
//   write with its history entry, then the register shown again) beside the
//   write alone, as bench/records measures it on the file.
//
// ROLLBOOK_TEST_PG names the folder of a cluster started by the tests'
// fixture (tests/pg/pg-fixture.sh), as for the tests; each register size
// gets scratch databases there, owned by the owner role and dropped at the
// end. Without it nothing is measured. bench/server/run.sh starts a
// throwaway cluster, runs this, and prints the medians side by side.

#include "data/DatabaseSetup.h"
#include "data/HistoryChain.h"
#include "data/Schema.h"
#include "registers/TeacherRegister.h"
#include "support/BareServerRead.h"
#include "support/BenchTeachers.h"
#include "support/TestDatabaseServer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <libpq-fe.h>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

using namespace rb;

namespace {

// The lock every writer on the server takes first (the data layer's): the
// bare save queues behind the same writers as the register's.
constexpr char BeginWrite[] = "BEGIN; SELECT pg_advisory_xact_lock(7336120147)";

// Three-letter texts typed in turn. The first pair is in every name, so each
// search finds the whole register; the second finds about one teacher in a
// hundred.
const char* const SearchTexts[2][2] = {{"her", "ach"}, {"r12", "r34"}};

// The column a save changes, and the two values it takes in turn.
constexpr int ChangedColumn = 5; // Add2
const char* const ChangedValues[2] = {"Katugastota", "Peradeniya"};

struct ResultClearer
{
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultClearer>;

QStringList serverColumns(const QList<schema::Column>& columns)
{
    QStringList names;
    for (const QString& name : schema::columnNames(columns))
        names.append(name.toLower());
    return names;
}

// A bare SELECT with every cell of its rows read, as the register reads
// them; `rows` its rows. False, the benchmark skipped, when it fails.
bool readBare(benchmark::State& state, PGconn* bare, const char* sql, const char* const* values, int count,
              int& rows)
{
    const Result result(PQexecParams(bare, sql, count, nullptr, values, nullptr, nullptr, 0));
    if (PQresultStatus(result.get()) != PGRES_TUPLES_OK) {
        state.SkipWithError(PQerrorMessage(bare));
        return false;
    }
    std::size_t bytes = 0;
    rows = bench::readEveryCell(result.get(), bytes);
    benchmark::DoNotOptimize(bytes);
    return true;
}

// A register of `size` teachers in a scratch database of its own, with the
// program's connection and a bare one. Searches and re-reads run on one
// world per size, saves on another: the bare save's commits are announced
// to the program's connection, which would then read its register again in
// the middle of a search.
struct World
{
    explicit World(int registerSize)
        : size(registerSize)
    {
        createServerDatabase(ProgramFolder(folder.path()), scratch.conninfo(), QStringLiteral("bench admin"),
                             QStringLiteral("BENCH-KEY0-1234-ABCD"));
        db.emplace(Connection::openServer(scratch.conninfo()));
        db->setHistoryAuthor(QStringLiteral("Administrator"));
        bare = PQconnectdb(scratch.conninfo().toUtf8().constData());
        if (PQstatus(bare) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(bare));
        PQsetClientEncoding(bare, "UTF8");
        fill();
    }
    ~World()
    {
        PQfinish(bare);
        db.reset();
    }

    // Every teacher through one COPY.
    void fill()
    {
        Result copy(PQexec(bare, QStringLiteral("COPY tebio (%1) FROM STDIN")
                                     .arg(serverColumns(schema::teBioColumns()).join(QStringLiteral(", ")))
                                     .toUtf8()
                                     .constData()));
        if (PQresultStatus(copy.get()) != PGRES_COPY_IN)
            throw std::runtime_error(PQerrorMessage(bare));
        QByteArray chunk;
        for (int number = 1; number <= size; ++number) {
            const QVariantList values = bench::benchTeacher(number);
            for (qsizetype i = 0; i < values.size(); ++i) {
                if (i > 0)
                    chunk += '\t';
                // The values hold no tab, newline or backslash to escape.
                chunk += values[i].toString().toUtf8();
            }
            chunk += '\n';
            if (number % 1000 == 0 || number == size) {
                if (PQputCopyData(bare, chunk.constData(), int(chunk.size())) != 1)
                    throw std::runtime_error(PQerrorMessage(bare));
                chunk.clear();
            }
        }
        if (PQputCopyEnd(bare, nullptr) != 1)
            throw std::runtime_error(PQerrorMessage(bare));
        while (PGresult* done = PQgetResult(bare)) {
            const Result finished(done);
            if (PQresultStatus(done) != PGRES_COMMAND_OK)
                throw std::runtime_error(PQerrorMessage(bare));
        }
        const Result analyze(PQexec(bare, "ANALYZE tebio"));
        if (PQresultStatus(analyze.get()) != PGRES_COMMAND_OK)
            throw std::runtime_error(PQerrorMessage(bare));
    }

    QTemporaryDir folder;
    test::ScratchDatabase scratch;
    int size;
    std::optional<Connection> db;
    PGconn* bare = nullptr;
    // The teachers the bare saves changed, as stored now.
    std::map<int, std::vector<QByteArray>> bareRows;
};

enum class Use { Reading, Saving };

// Made when first measured; dropped (with their databases) before the program ends.
std::map<std::pair<int, Use>, std::unique_ptr<World>> worlds;

World& worldOf(int size, Use use)
{
    auto& world = worlds[{size, use}];
    if (!world)
        world = std::make_unique<World>(size);
    return *world;
}

// A write through the program's connection, between timed searches: the
// register sees that the database changed since it was read.
void writeBetween(World& w, int turn)
{
    w.db->execute(QStringLiteral("UPDATE \"TeBio\" SET \"Add3\" = ? WHERE \"TeaNo\" = ?"),
                  {QString::fromLatin1(ChangedValues[turn % 2]), 1});
}

// Arguments: register size; 0 for the whole-register result, 1 for the
// selective one; 1 when a write comes before each search.
void BM_RegisterSearch(benchmark::State& state)
{
    World& w = worldOf(int(state.range(0)), Use::Reading);
    TeacherRegister teachers(RegisterKind::Serving);
    teachers.open(*w.db);
    const bool afterWrite = state.range(2) != 0;
    int turn = 0;
    for (auto _ : state) {
        if (afterWrite) {
            state.PauseTiming();
            writeBetween(w, turn);
            state.ResumeTiming();
        }
        const QString text = QString::fromLatin1(SearchTexts[state.range(1)][turn++ % 2]);
        teachers.search(QStringLiteral("FName"), SearchMatch::Contains, false, text);
    }
    state.counters["rows"] = teachers.view().recordCount();
}

void BM_BareSearch(benchmark::State& state)
{
    World& w = worldOf(int(state.range(0)), Use::Reading);
    const bool afterWrite = state.range(2) != 0;
    int turn = 0;
    int rows = 0;
    for (auto _ : state) {
        if (afterWrite) {
            state.PauseTiming();
            writeBetween(w, turn);
            state.ResumeTiming();
        }
        const QByteArray pattern = QByteArray("%") + SearchTexts[state.range(1)][turn++ % 2] + "%";
        const char* values[] = {pattern.constData()};
        if (!readBare(state, w.bare, "SELECT * FROM tebio WHERE fold(fname) LIKE fold($1) ORDER BY teano",
                      values, 1, rows))
            break;
    }
    state.counters["rows"] = rows;
}

// The teacher a save changes, the register's and the bare one's apart.
// Argument: 0 when each save is of one teacher, again and again; 1 when each
// is of the next teacher, as a clerk going through the register saves them.
int savedNumber(const World& w, const benchmark::State& state, int turn, bool bare)
{
    const int step = state.range(1) != 0 ? turn : 0;
    return w.size / 2 + 2 * step + (bare ? 1 : 0);
}

// The value a save writes into the changed column: the other one of the two.
const char* otherValue(const QString& stored)
{
    return stored == QLatin1String(ChangedValues[0]) ? ChangedValues[1] : ChangedValues[0];
}

// The save of the record screen: every column's value written, one of them
// changed, while the row is stored as read; the change goes into the history.
// Arguments: register size, and which teachers are saved (see savedNumber).
void BM_RegisterSave(benchmark::State& state)
{
    World& w = worldOf(int(state.range(0)), Use::Saving);
    TeacherRegister teachers(RegisterKind::Serving);
    teachers.open(*w.db);
    // Where each teacher saved stands, found before: saves do not move rows.
    std::map<int, int> rows;
    for (int turn = 0; turn < state.max_iterations; ++turn) {
        const int number = savedNumber(w, state, turn, false);
        rows.emplace(number, teachers.rowOfKey(number));
    }
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int number = savedNumber(w, state, turn++, false);
        teachers.view().setAbsolutePosition(rows.at(number) + 1);
        QVariantList values = bench::benchTeacher(number);
        values[ChangedColumn] =
            QString::fromLatin1(otherValue(teachers.view().field(ChangedColumn).toString()));
        state.ResumeTiming();
        teachers.update(values);
    }
}

// The same writes bare: in one transaction behind the writers' lock, the
// update of every column while the row is as read, the history's head, and
// the entry that follows it.
void BM_BareSave(benchmark::State& state)
{
    World& w = worldOf(int(state.range(0)), Use::Saving);
    const QStringList columns = serverColumns(schema::teBioColumns());
    QStringList assignments;
    QStringList asRead{QStringLiteral("teano = $%1").arg(columns.size() + 1)};
    for (int i = 0; i < columns.size(); ++i) {
        assignments.append(QStringLiteral("%1 = $%2").arg(columns[i]).arg(i + 1));
        if (i > 0)
            asRead.append(
                QStringLiteral("%1 IS NOT DISTINCT FROM $%2").arg(columns[i]).arg(columns.size() + 1 + i));
    }
    const QByteArray update =
        QStringLiteral("UPDATE tebio SET %1 WHERE %2")
            .arg(assignments.join(QStringLiteral(", ")), asRead.join(QStringLiteral(" AND ")))
            .toUtf8();
    const char* const insert = "INSERT INTO history (position, at, who, workstation, kind, register, "
                               "teacherno, details, carriedfrom, previous, hash) "
                               "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11)";

    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int number = savedNumber(w, state, turn++, true);
        std::vector<QByteArray>& stored = w.bareRows[number];
        if (stored.empty())
            for (const QVariant& value : bench::benchTeacher(number))
                stored.push_back(value.toString().toUtf8());
        const QByteArray key = stored.front();
        std::vector<QByteArray> now = stored;
        now[ChangedColumn] = otherValue(QString::fromUtf8(stored[ChangedColumn]));
        std::vector<const char*> values;
        for (const QByteArray& value : now)
            values.push_back(value.constData());
        values.push_back(key.constData());
        for (std::size_t i = 1; i < stored.size(); ++i)
            values.push_back(stored[i].constData());
        state.ResumeTiming();

        const Result begin(PQexec(w.bare, BeginWrite));
        const Result updated(PQexecParams(w.bare, update.constData(), int(values.size()), nullptr,
                                          values.data(), nullptr, nullptr, 0));
        const Result head(
            PQexec(w.bare, "SELECT position, hash FROM history ORDER BY position DESC LIMIT 1"));
        if (PQresultStatus(begin.get()) != PGRES_TUPLES_OK ||
            PQresultStatus(updated.get()) != PGRES_COMMAND_OK || qstrcmp(PQcmdTuples(updated.get()), "1") ||
            PQresultStatus(head.get()) != PGRES_TUPLES_OK || PQntuples(head.get()) != 1) {
            state.SkipWithError(PQerrorMessage(w.bare));
            PQclear(PQexec(w.bare, "ROLLBACK"));
            break;
        }

        ChainEntry entry;
        entry.position = std::atoll(PQgetvalue(head.get(), 0, 0)) + 1;
        entry.at = history_chain::timestamp(QDateTime::currentDateTime());
        entry.who = QStringLiteral("Administrator");
        entry.workstation = history_chain::workstation();
        entry.kind = QStringLiteral("teacher.edited");
        entry.registerName = QStringLiteral("serving");
        entry.teacher = number;
        entry.details =
            "{\"changes\":{\"Add2\":[\"" + stored[ChangedColumn] + "\",\"" + now[ChangedColumn] + "\"]}}";
        entry.previous = QString::fromLatin1(PQgetvalue(head.get(), 0, 1));
        entry.hash = history_chain::hashOf(entry);
        const QByteArray position = QByteArray::number(entry.position);
        const QByteArray at = entry.at.toUtf8();
        const QByteArray who = entry.who.toUtf8();
        const QByteArray workstation = entry.workstation.toUtf8();
        const QByteArray teacher = QByteArray::number(number);
        const QByteArray previous = entry.previous.toLatin1();
        const QByteArray hash = entry.hash.toLatin1();
        const char* entryValues[] = {position.constData(),
                                     at.constData(),
                                     who.constData(),
                                     workstation.constData(),
                                     "teacher.edited",
                                     "serving",
                                     teacher.constData(),
                                     entry.details.constData(),
                                     nullptr,
                                     previous.constData(),
                                     hash.constData()};
        const Result inserted(PQexecParams(w.bare, insert, 11, nullptr, entryValues, nullptr, nullptr, 0));
        const Result commit(PQexec(w.bare, "COMMIT"));
        if (PQresultStatus(inserted.get()) != PGRES_COMMAND_OK ||
            PQresultStatus(commit.get()) != PGRES_COMMAND_OK) {
            state.SkipWithError(PQerrorMessage(w.bare));
            break;
        }
        stored = std::move(now);
    }
}

// An edit of one teacher as Save on the record screen makes it: the write
// with its history entry, and (argument 1) the register shown again after
// it, as the screen does; argument 0 is the write alone. Argument 0: the
// register's size. The teacher is one no other save benchmark writes.
void BM_SaveEdit(benchmark::State& state)
{
    World& w = worldOf(int(state.range(0)), Use::Saving);
    TeacherRegister teachers(RegisterKind::Serving);
    teachers.open(*w.db);
    const int number = w.size / 2 - 1;
    const int row = teachers.rowOfKey(number);
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        teachers.view().setAbsolutePosition(row + 1);
        QVariantList values = bench::benchTeacher(number);
        values[ChangedColumn] = QStringLiteral("Saved %1").arg(turn++);
        state.ResumeTiming();
        teachers.update(values);
        if (state.range(1) != 0)
            teachers.requery();
    }
}

void BM_RegisterRequery(benchmark::State& state)
{
    World& w = worldOf(int(state.range(0)), Use::Reading);
    TeacherRegister teachers(RegisterKind::Serving);
    teachers.open(*w.db);
    for (auto _ : state)
        teachers.requery();
    state.counters["rows"] = teachers.view().recordCount();
}

// The whole register read, as when the record screen opens it.
void BM_RegisterOpen(benchmark::State& state)
{
    World& w = worldOf(int(state.range(0)), Use::Reading);
    TeacherRegister teachers(RegisterKind::Serving);
    for (auto _ : state)
        teachers.open(*w.db);
    state.counters["rows"] = teachers.view().recordCount();
}

void BM_BareRequery(benchmark::State& state)
{
    World& w = worldOf(int(state.range(0)), Use::Reading);
    int rows = 0;
    for (auto _ : state) {
        if (!readBare(state, w.bare, "SELECT * FROM tebio ORDER BY teano", nullptr, 0, rows))
            break;
    }
    state.counters["rows"] = rows;
}

// Each register benchmark beside its bare one, with the same arguments.
void registerPairs()
{
    using Function = void (*)(benchmark::State&);
    const auto pair = [](const char* name, Function layer, Function bare, const std::vector<int64_t>& args,
                         int iterations) {
        for (const auto& [prefix, function] : {std::pair{"BM_Register", layer}, std::pair{"BM_Bare", bare}})
            benchmark::RegisterBenchmark((std::string(prefix) + name).c_str(), function)
                ->Args(args)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(iterations);
    };
    for (const int size : {10000, 100000}) {
        const bool large = size > 10000;
        for (const int selective : {0, 1})
            for (const int afterWrite : {0, 1})
                pair("Search", BM_RegisterSearch, BM_BareSearch, {size, selective, afterWrite},
                     large ? 5 : 20);
        for (const int nextTeacher : {0, 1})
            pair("Save", BM_RegisterSave, BM_BareSave, {size, nextTeacher}, 100);
        pair("Requery", BM_RegisterRequery, BM_BareRequery, {size}, large ? 3 : 10);
        pair("Open", BM_RegisterOpen, BM_BareRequery, {size}, large ? 3 : 10);
    }
    benchmark::RegisterBenchmark("BM_SaveEdit", BM_SaveEdit)
        ->ArgsProduct({{100000}, {0, 1}})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(100);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (const QString missing = test::clusterMissingReason(); !missing.isEmpty()) {
        std::printf("No PostgreSQL cluster to measure on (%s; bench/server/run.sh starts a throwaway one). "
                    "Nothing was measured.\n",
                    qPrintable(missing));
        return 0;
    }
    registerPairs();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    worlds.clear();
    return 0;
}
