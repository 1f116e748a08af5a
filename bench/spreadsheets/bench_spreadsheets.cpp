// Spreadsheet import and export of 10,000 teachers beside the bare statements
// they stand on, measured in the same run:
//   BareInsert: the rows inserted with the insert the import prepares, in one
//           transaction, their values at hand as the database takes them
//           (numbers, UTF-8 texts);
//   BareInsertWithHistory: the yardstick of an import: the same rows and,
//           in the same transaction, the history rows an import writes for
//           them (each teacher's entry with its values, and the import's
//           own), their bytes at hand as an import of the file stored them;
//   StoreWithHistory: the same rows through the register layer's storing of
//           an import (TeacherRegister::insertEach): the same inserts, each
//           teacher recorded in the history of changes as imported, with
//           its values;
//   Import: the import as the import dialog runs it, without its windows: the
//           file chosen (opened from disk) and previewed (every row read and
//           checked: Save's rules, the numbers stored and in the file; the
//           preview's first page read again through its model), then
//           imported (the file read again, the same inserts, progress
//           reported);
//   ImportDialog: the clerk's whole flow through the import dialog as the
//           program shows it: the dialog opened, the file chosen in its file
//           chooser, the preview painted, Import pressed behind the progress
//           dialog, its last message answered;
//   ImportPeakMemory/200000: the clerk's whole flow through the dialog over a
//           file of 200,000 teachers (about 80 MB; the numbers beyond 32767
//           are refused).
//   The import benchmarks' counters give the peak memory of one flow above
//   the size before it, in MB and per byte of the file.
//   The history table only grows, so that a later run writes into a larger
//   one: run with --benchmark_repetitions=N
//   --benchmark_enable_random_interleaving=true to compare them.
//   BareSelect: SELECT * of the register, every column of every row read;
//   Export: the register view read as the screen reads it and written out as
//           a CSV file (ExportOfView: the writing alone).

#include "data/Connection.h"
#include "data/Csv.h"
#include "data/Schema.h"
#include "data/Transaction.h"
#include "records/ImportDialog.h"
#include "records/ImportPreviewModel.h"
#include "registers/TeacherImport.h"
#include "registers/TeacherRegister.h"
#include "support/BenchTeachers.h"
#include "support/PeakMemory.h"
#include "ui/FileDialogs.h"
#include "ui/MessageBox.h"

#include <QApplication>
#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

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
        for (const QVariantList& row : rows) {
            QList<QByteArray> values;
            for (const QVariant& value : row)
                values.append(value.isNull() ? QByteArray() : value.toString().toUtf8());
            storedRows.append({row.constFirst().toLongLong(), values});
        }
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
    // The same rows as the database takes them: the number, then every
    // column's UTF-8 text (the number's unused; a null array for NULL).
    struct StoredRow
    {
        qint64 number;
        QList<QByteArray> values;
    };
    QList<StoredRow> storedRows;
    QByteArray file;
};

World& world()
{
    static World instance;
    return instance;
}

// Binds a row in the form the database stores it, as the import does.
void bindStoredRow(Statement& insert, const World::StoredRow& row)
{
    insert.bindInteger(1, row.number);
    for (int column = 1; column < row.values.size(); ++column) {
        if (row.values[column].isNull())
            insert.bindNull(column + 1);
        else
            insert.bindText(column + 1, row.values[column]);
    }
}

void BM_BareInsert(benchmark::State& state)
{
    World& w = world();
    const int columns = int(schema::teBioColumns().size());
    for (auto _ : state) {
        state.PauseTiming();
        w.empty();
        state.ResumeTiming();
        Transaction transaction(w.db);
        Statement insert(w.db, TeacherRegister::insertStatement(RegisterKind::Serving, columns));
        for (const World::StoredRow& row : w.storedRows) {
            insert.reset();
            bindStoredRow(insert, row);
            insert.step();
        }
        transaction.commit();
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

void BM_StoreWithHistory(benchmark::State& state)
{
    World& w = world();
    const int columns = int(schema::teBioColumns().size());
    for (auto _ : state) {
        state.PauseTiming();
        w.empty();
        state.ResumeTiming();
        qsizetype next = 0;
        TeacherRegister::insertEach(w.db, RegisterKind::Serving, columns, [&](TeacherRow& teacher) {
            if (next == w.storedRows.size())
                return false;
            const World::StoredRow& row = w.storedRows[next++];
            teacher.bindNumber(row.number);
            for (int column = 1; column < row.values.size(); ++column) {
                if (row.values[column].isNull())
                    teacher.bindNull(column);
                else
                    teacher.bindText(column, row.values[column]);
            }
            return true;
        });
    }
    state.SetItemsProcessed(state.iterations() * Rows);
}

// The import as the dialog runs it, without its windows: the file chosen and
// checked, the preview's first page read through the preview's model, the
// rows stored with progress reported. Returns the teachers stored.
int importRows(Connection& db, const QString& path)
{
    TeacherImport import = TeacherImport::fromFile(path);
    import.check(db);
    ImportPreviewModel preview;
    preview.show(&import);
    benchmark::DoNotOptimize(preview.index(0, 0).data());
    int shown = 0;
    return import.store(db, [&shown](int done, int) {
        benchmark::DoNotOptimize(shown = done);
        return true;
    });
}

// The history rows an import of the file writes, as stored: every column but
// the position, in stored order (a null array for NULL). Read once, from an
// import made for them.
const QList<QList<QByteArray>>& importedHistoryRows()
{
    static const QList<QList<QByteArray>> rows = [] {
        World& w = world();
        w.empty();
        const qint64 before = w.db.scalar(QStringLiteral("SELECT max(Position) FROM History")).toLongLong();
        if (importRows(w.db, w.path()) != Rows)
            qFatal("the import stored too few rows");
        QList<QList<QByteArray>> read;
        Statement select(w.db, QStringLiteral("SELECT * FROM History WHERE Position > ? ORDER BY Position"));
        select.bindInteger(1, before);
        while (select.step()) {
            QList<QByteArray> row;
            for (int column = 1; column < select.columnCount(); ++column)
                row.append(select.columnType(column) == SQLITE_NULL
                               ? QByteArray()
                               : select.columnBytes(column).toByteArray());
            read.append(row);
        }
        return read;
    }();
    return rows;
}

void BM_BareInsertWithHistory(benchmark::State& state)
{
    World& w = world();
    const QList<QList<QByteArray>>& entries = importedHistoryRows();
    const int columns = int(schema::teBioColumns().size());
    const QString historyInsert = QStringLiteral(
        "INSERT INTO History (Position, At, Who, Workstation, Kind, Register, TeacherNo, Details, "
        "CarriedFrom, Previous, Hash) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (auto _ : state) {
        state.PauseTiming();
        w.empty();
        const qint64 head = w.db.scalar(QStringLiteral("SELECT max(Position) FROM History")).toLongLong();
        state.ResumeTiming();
        Transaction transaction(w.db);
        Statement insert(w.db, TeacherRegister::insertStatement(RegisterKind::Serving, columns));
        Statement history(w.db, historyInsert);
        // Each teacher's entry after its row, as the import writes them; the
        // import's own entry last.
        for (int i = 0; i < entries.size(); ++i) {
            if (i < w.storedRows.size()) {
                insert.reset();
                bindStoredRow(insert, w.storedRows[i]);
                insert.step();
            }
            const QList<QByteArray>& entry = entries[i];
            history.reset();
            history.bindInteger(1, head + 1 + i);
            for (int column = 0; column < entry.size(); ++column) {
                if (entry[column].isNull())
                    history.bindNull(column + 2);
                else if (column == 5) // TeacherNo
                    history.bindInteger(column + 2, entry[column].toLongLong());
                else
                    history.bindText(column + 2, entry[column]);
            }
            history.step();
        }
        transaction.commit();
    }
    state.SetItemsProcessed(state.iterations() * Rows);
    state.counters["history_rows"] = double(entries.size());
}

// The clerk's whole flow over the file at `path`, through the import dialog:
// opened, the file chosen, the preview painted, Import pressed, the message
// that tells what was added answered. Returns the teachers stored.
int importThroughDialog(Connection& db, const QString& path)
{
    FileDialogHook files;
    files.setNextChoice(path);
    MessageBoxHook answers;
    answers.setAnswerAll(true);
    ImportDialog dialog(db);
    dialog.show();
    dialog.findChild<QPushButton*>(QStringLiteral("ChooseFile"))->click();
    // The preview is painted: the rows in view are read from the file again.
    QCoreApplication::processEvents();
    dialog.findChild<QPushButton*>(QStringLiteral("ImportButton"))->click();
    return dialog.storedCount();
}

using Flow = int (*)(Connection& db, const QString& path);

// Runs `flow` once for its peak memory above the size before it (memory
// freed earlier is given back first, so that a rise is seen; that is not
// done before the timed runs, which would pay for it), then once per
// iteration for its time; the database is emptied before each run.
void runImports(benchmark::State& state, World& w, const QString& path, int expected, Flow flow)
{
    w.empty();
    bench::resetPeak();
    const qint64 before = bench::residentNow();
    if (flow(w.db, path) != expected)
        state.SkipWithError("not every row was stored");
    const qint64 peak = bench::residentPeak() - before;
    for (auto _ : state) {
        state.PauseTiming();
        w.empty();
        state.ResumeTiming();
        if (flow(w.db, path) != expected)
            state.SkipWithError("not every row was stored");
    }
    state.counters["peak_MB"] = double(peak) / (1024 * 1024);
    state.counters["peak_per_file_byte"] = double(peak) / double(QFileInfo(path).size());
}

void BM_Import(benchmark::State& state)
{
    World& w = world();
    runImports(state, w, w.path(), Rows, importRows);
    state.SetItemsProcessed(state.iterations() * Rows);
}

void BM_ImportDialog(benchmark::State& state)
{
    World& w = world();
    runImports(state, w, w.path(), Rows, importThroughDialog);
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
    runImports(state, w, path, std::min(rows, int(HighestTeacherNumber)), importThroughDialog);
    state.SetItemsProcessed(state.iterations() * rows);
}

// The parts of Import, from memory: reading the file's rows as the import
// reads them (their fields as UTF-8), then checking its rows (which reads
// them again as it goes).
void BM_ImportRead(benchmark::State& state)
{
    World& w = world();
    for (auto _ : state) {
        QByteArray bytes = w.file;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        csv::Reader reader(buffer);
        qsizetype fields = 0;
        while (reader.nextRow())
            fields += reader.fieldCount();
        benchmark::DoNotOptimize(fields);
    }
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
BENCHMARK(BM_BareInsertWithHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoreWithHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportPeakMemory)->Arg(200000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSelect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportOfView)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
