// Spreadsheet import and export of 10,000 teachers beside the bare statements
// they stand on, measured in the same run:
//   BareInsert: one prepared INSERT per row in one transaction, values at hand;
//   Import: what a clerk runs: the file chosen (opened from disk), previewed
//           (every row read and checked: Save's rules, the numbers stored and
//           in the file; the first page of the preview read again) and
//           imported (read again, the same inserts); its counters give the
//           peak memory above the size before it, in MB and per byte of the
//           file;
//   ImportPeakMemory/200000: the same flow over a file of 200,000 teachers
//           (about 60 MB; the numbers beyond 32767 are refused).
//   BareSelect: SELECT * of the register, every column of every row read;
//   Export: the register view read as the screen reads it and written out as
//           a CSV file (ExportOfView: the writing alone).

#include "data/Connection.h"
#include "data/Csv.h"
#include "data/Schema.h"
#include "registers/TeacherImport.h"
#include "registers/TeacherRegister.h"
#include "support/BenchTeachers.h"
#include "support/PeakMemory.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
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
        QFile onDisk(path());
        if (!onDisk.open(QIODevice::WriteOnly) || onDisk.write(file) != file.size())
            qFatal("the file to import could not be written");
    }

    QString path() const { return dir.filePath(QStringLiteral("teachers.csv")); }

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

// The clerk's flow over the file at `path`: choose, preview, import.
int importFile(Connection& db, const QString& path)
{
    TeacherImport import = TeacherImport::fromFile(path);
    import.check(db);
    benchmark::DoNotOptimize(import.rows(0, 100));
    return import.store(db);
}

// Runs the flow once per iteration, the database emptied between them, and
// reports the largest rise of memory above the size before the flow.
void runImports(benchmark::State& state, World& w, const QString& path, int expected)
{
    const qint64 fileSize = QFileInfo(path).size();
    qint64 peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        w.empty();
        bench::resetPeak();
        const qint64 before = bench::residentNow();
        state.ResumeTiming();
        if (importFile(w.db, path) != expected)
            state.SkipWithError("not every row was stored");
        state.PauseTiming();
        peak = std::max(peak, bench::residentPeak() - before);
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = double(peak) / (1024 * 1024);
    state.counters["peak_per_file_byte"] = double(peak) / double(fileSize);
}

void BM_Import(benchmark::State& state)
{
    World& w = world();
    runImports(state, w, w.path(), Rows);
    state.SetItemsProcessed(state.iterations() * Rows);
}

void BM_ImportPeakMemory(benchmark::State& state)
{
    World& w = world();
    const int rows = int(state.range(0));
    const QString path = w.dir.filePath(QStringLiteral("zone.csv"));
    if (!QFileInfo::exists(path)) {
        // Written a thousand rows at a time, so that the file is never held.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("the file to import could not be written");
        for (int first = 1; first <= rows; first += 1000) {
            csv::Writer writer;
            if (first == 1)
                writer.writeHeadings(schema::columnNames(schema::teBioColumns()));
            for (int number = first; number < first + 1000 && number <= rows; ++number)
                writer.writeRow(benchTeacher(number));
            file.write(writer.bytes().mid(first == 1 ? 0 : 3)); // one byte-order mark
        }
    }
    runImports(state, w, path, std::min(rows, int(HighestTeacherNumber)));
    state.SetItemsProcessed(state.iterations() * rows);
}

// The parts of Import, from memory: reading the file, then checking its rows
// (which reads them again as it goes).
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
BENCHMARK(BM_ImportPeakMemory)->Arg(200000)->Iterations(1)->Unit(benchmark::kMillisecond);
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
