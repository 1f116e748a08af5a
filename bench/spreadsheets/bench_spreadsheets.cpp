// Spreadsheet import and export of 10,000 teachers beside the bare statements
// they stand on, measured in the same run:
//   BareInsert: one prepared INSERT per row in one transaction, values at hand;
//   Import: reading the file, checking every row (Save's rules, the numbers
//           stored and in the file) and the same inserts;
//   BareSelect: SELECT * of the register, every column of every row read;
//   Export: the register view read as the screen reads it and written out as
//           a CSV file (ExportOfView: the writing alone).

#include "data/Connection.h"
#include "data/Csv.h"
#include "data/Schema.h"
#include "registers/TeacherImport.h"
#include "registers/TeacherRegister.h"
#include "support/BenchTeachers.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

using namespace rb;
using rb::bench::benchTeacher;

namespace {

constexpr int Rows = 10000;

struct World
{
    World()
    {
        schema::create(db);
        for (int number = 1; number <= Rows; ++number)
            rows.append(benchTeacher(number));
        // The file the import reads: the register as Export writes it.
        csv::Writer writer;
        writer.writeHeadings(schema::columnNames(schema::teBioColumns()));
        for (const QVariantList& row : rows)
            writer.writeRow(row);
        file = writer.bytes();
    }

    void empty() { db.execute(QStringLiteral("DELETE FROM TeBio")); }
    void fill()
    {
        empty();
        TeacherRegister::insertAll(db, RegisterKind::Serving, rows);
    }

    QTemporaryDir dir;
    Connection db = Connection::create(dir.filePath(QStringLiteral("bench.db")), QStringLiteral("BENCH-KEY"));
    QList<QVariantList> rows;
    QByteArray file;
};

World& world()
{
    static World instance;
    return instance;
}

void BM_BareInsert(benchmark::State& state)
{
    World& w = world();
    const QStringList columns = schema::columnNames(schema::teBioColumns());
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    const QString sql =
        QStringLiteral("INSERT INTO TeBio (%1) VALUES (%2)").arg(columns.join(','), marks.join(','));
    for (auto _ : state) {
        state.PauseTiming();
        w.empty();
        state.ResumeTiming();
        w.db.executeScript(QStringLiteral("BEGIN IMMEDIATE;"));
        Statement insert(w.db, sql);
        for (const QVariantList& row : w.rows) {
            insert.reset();
            insert.bindAll(row);
            insert.step();
        }
        w.db.executeScript(QStringLiteral("COMMIT;"));
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

void BM_Import(benchmark::State& state)
{
    World& w = world();
    for (auto _ : state) {
        state.PauseTiming();
        w.empty();
        state.ResumeTiming();
        TeacherImport import(w.file);
        import.check(w.db);
        if (import.store(w.db) != Rows)
            state.SkipWithError("not every row was stored");
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

// The parts of Import: reading the file, then checking its rows.
void BM_ImportRead(benchmark::State& state)
{
    World& w = world();
    for (auto _ : state)
        benchmark::DoNotOptimize(csv::read(w.file));
}

void BM_ImportCheck(benchmark::State& state)
{
    World& w = world();
    w.empty();
    for (auto _ : state) {
        TeacherImport import(w.file);
        import.check(w.db);
        benchmark::DoNotOptimize(import.acceptedCount());
    }
}

void BM_BareSelect(benchmark::State& state)
{
    World& w = world();
    w.fill();
    for (auto _ : state) {
        Statement select(w.db, QStringLiteral("SELECT * FROM TeBio ORDER BY TeaNo"));
        std::size_t bytes = 0;
        while (select.step())
            for (int column = 0; column < select.columnCount(); ++column)
                bytes += std::size_t(select.columnBytes(column).size());
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

void BM_Export(benchmark::State& state)
{
    World& w = world();
    w.fill();
    const QString path = w.dir.filePath(QStringLiteral("export.csv"));
    for (auto _ : state) {
        TeacherRegister teachers(RegisterKind::Serving);
        teachers.open(w.db);
        QString error;
        if (!csv::saveFile(path, csv::fromRecordSet(teachers.view()), &error))
            state.SkipWithError(qPrintable(error));
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

// Export's second half alone: the rows already read (as the screen holds
// them) written out as a CSV file.
void BM_ExportOfView(benchmark::State& state)
{
    World& w = world();
    w.fill();
    const QString path = w.dir.filePath(QStringLiteral("export.csv"));
    TeacherRegister teachers(RegisterKind::Serving);
    teachers.open(w.db);
    for (auto _ : state) {
        QString error;
        if (!csv::saveFile(path, csv::fromRecordSet(teachers.view()), &error))
            state.SkipWithError(qPrintable(error));
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

} // namespace

BENCHMARK(BM_BareInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSelect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportOfView)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
