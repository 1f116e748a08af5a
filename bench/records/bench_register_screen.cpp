// The register screen over 10,000 teachers: opening it, one navigation step,
// and Save (insert plus re-read of the register view) beside the bare SQLite
// statements that Save runs, measured in the same run. Search as you type over
// 10,000 and 100,000 teachers beside the same query run bare and beside a bare
// scan of one folded column in memory.

#include "data/Schema.h"
#include "data/Transaction.h"
#include "records/RecordScreen.h"
#include "registers/TeacherRegister.h"
#include "support/BareRead.h"
#include "support/BenchTeachers.h"
#include "support/FakeAppContext.h"
#include "support/TempProgramFolder.h"
#include "ui/EntryBoxes.h"
#include "ui/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <sqlcipher/sqlite3.h>
#include <vector>

using namespace rb;

namespace {

constexpr int RegisterSize = 10000;
constexpr int NewNumber = RegisterSize + 1;

struct World
{
    explicit World(int size = RegisterSize)
    {
        db.executeScript(QStringLiteral("BEGIN;"));
        const QStringList columns = schema::columnNames(schema::teBioColumns());
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks.append(QStringLiteral("?"));
        Statement insert(db, QStringLiteral("INSERT INTO TeBio (%1) VALUES (%2)")
                                 .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
        for (int number = 1; number <= size; ++number) {
            insert.reset();
            insert.bindAll(row(number));
            insert.step();
        }
        db.executeScript(QStringLiteral("COMMIT;"));
        answers.setAnswerAll(true);
    }

    static QVariantList row(int number) { return rb::bench::benchTeacher(number); }

    std::unique_ptr<RecordScreen> openScreen()
    {
        auto screen = std::make_unique<RecordScreen>(app, servingRegister(), app.screenArea());
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->show();
        return screen;
    }

    test::TempProgramFolder folder;
    test::FakeAppContext app{folder.folder()};
    Connection db = folder.open();
    // Every message is answered at once without a window, so Save's "saved"
    // message costs nothing beyond the call that raises it.
    MessageBoxHook answers;
};

World& world()
{
    static World instance;
    return instance;
}

World& worldOf(int size)
{
    if (size == RegisterSize)
        return world();
    static World large(size);
    return large;
}

// Resident memory of this process in kilobytes.
double residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    return 0;
}

// Three-letter texts typed in turn. The first pair is in every name, so each
// search returns the whole register (the heaviest result to read and show);
// the second finds about one teacher in a hundred.
const char* const SearchTexts[2][2] = {{"her", "ach"}, {"r12", "r34"}};

void click(RecordScreen& screen, const char* name)
{
    screen.findChild<QAbstractButton*>(QString::fromLatin1(name))->click();
}

// Longest single step, reported beside the median.
struct Longest
{
    double ms = 0;
    template <typename F> void time(F&& step)
    {
        const auto start = std::chrono::steady_clock::now();
        step();
        ms = std::max(
            ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
};

void BM_OpenScreen(benchmark::State& state)
{
    World& w = world();
    Longest longest;
    for (auto _ : state) {
        std::unique_ptr<RecordScreen> screen;
        longest.time([&] { screen = w.openScreen(); });
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = longest.ms;
}

void BM_NavigateNext(benchmark::State& state)
{
    World& w = world();
    auto screen = w.openScreen();
    auto* rec = screen->findChild<QLabel*>(QStringLiteral("lbl_rec"));
    Longest longest;
    for (auto _ : state) {
        longest.time([&] { click(*screen, "cmdNext"); });
        if (rec->text().toInt() == RegisterSize) {
            state.PauseTiming();
            click(*screen, "cmdFirst");
            state.ResumeTiming();
        }
    }
    state.counters["longest_ms"] = longest.ms;
}

// New, fill the boxes (untimed), Save: insert, re-read of the register view,
// the saved message (answered without a window), and the screen showing the
// teacher again.
void BM_SaveNewTeacher(benchmark::State& state)
{
    World& w = world();
    auto screen = w.openScreen();
    Longest longest;
    for (auto _ : state) {
        state.PauseTiming();
        click(*screen, "cmd_new");
        const QList<std::pair<const char*, const char*>> boxes = {
            {"txtTeNo", "10001"},    {"txtSalNo", "S1"},       {"txtFName", "A. B. Perera"},
            {"txtIName", "Asoka"},   {"cmbTitle", "Mr. "},     {"txtAdd1", "Road"},
            {"txtAdd2", "Town"},     {"txtAdd3", "Province"},  {"cmbGrade", "SLTS I"},
            {"cmbSex", "Male "},     {"cmbEthnic", "Sinhala"}, {"cmbEdQ", "BSc"},
            {"cmbProQ", "Training"}, {"cmbCivil", "Married"},  {"cmbReligion", "Buddhist"}};
        for (const auto& [name, text] : boxes)
            setBoxText(screen->findChild<QWidget*>(QString::fromLatin1(name)), QString::fromLatin1(text));
        state.ResumeTiming();
        longest.time([&] { click(*screen, "cmd_save"); });
        state.PauseTiming();
        w.db.execute(QStringLiteral("DELETE FROM TeBio WHERE TeaNo = ?"), {NewNumber});
        state.ResumeTiming();
    }
    state.counters["longest_ms"] = longest.ms;
}

// The statements Save runs, bare: the insert with bound values, then every
// column of every row of the register's query.
void BM_BareInsertAndReadAll(benchmark::State& state)
{
    World& w = world();
    sqlite3* db = w.db.handle();
    const QStringList columns = schema::columnNames(schema::teBioColumns());
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks.append(QStringLiteral("?"));
    const QByteArray insertSql = QStringLiteral("INSERT INTO TeBio (%1) VALUES (%2)")
                                     .arg(columns.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))
                                     .toUtf8();
    const QVariantList values = World::row(NewNumber);
    QList<QByteArray> texts;
    for (const QVariant& value : values)
        texts.append(value.toString().toUtf8());

    for (auto _ : state) {
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, insertSql.constData(), -1, &insert, nullptr);
        sqlite3_bind_int64(insert, 1, NewNumber);
        for (int i = 1; i < texts.size(); ++i)
            sqlite3_bind_text(insert, i + 1, texts[i].constData(), int(texts[i].size()), SQLITE_TRANSIENT);
        if (sqlite3_step(insert) != SQLITE_DONE)
            state.SkipWithError("insert failed");
        sqlite3_finalize(insert);

        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, "SELECT * From TeBio ORDER BY teano", -1, &select, nullptr);
        std::size_t bytes = 0;
        while (sqlite3_step(select) == SQLITE_ROW) {
            const int count = sqlite3_column_count(select);
            for (int c = 0; c < count; ++c) {
                if (sqlite3_column_type(select, c) == SQLITE_INTEGER)
                    bytes += std::size_t(sqlite3_column_int64(select, c) & 1);
                else
                    bytes += std::size_t(sqlite3_column_bytes(select, c)) +
                             (sqlite3_column_text(select, c) ? 1 : 0);
            }
        }
        sqlite3_finalize(select);
        benchmark::DoNotOptimize(bytes);

        state.PauseTiming();
        w.db.execute(QStringLiteral("DELETE FROM TeBio WHERE TeaNo = ?"), {NewNumber});
        state.ResumeTiming();
    }
}

// The write of a new teacher, as Save makes it through the register layer:
// the insert and its entry in the history of changes, in one transaction.
void BM_InsertTeacher(benchmark::State& state)
{
    World& w = world();
    TeacherRegister teachers(RegisterKind::Serving);
    teachers.open(w.db);
    const QVariantList values = World::row(NewNumber);
    for (auto _ : state) {
        teachers.insert(values);
        state.PauseTiming();
        w.db.execute(QStringLiteral("DELETE FROM TeBio WHERE TeaNo = ?"), {NewNumber});
        state.ResumeTiming();
    }
}

// The same write without its history entry: the insert alone in its transaction.
void BM_BareInsertTeacher(benchmark::State& state)
{
    World& w = world();
    const QVariantList values = World::row(NewNumber);
    const QString insert = TeacherRegister::insertStatement(RegisterKind::Serving, values.size());
    for (auto _ : state) {
        Transaction transaction(w.db);
        w.db.execute(insert, values);
        transaction.commit();
        state.PauseTiming();
        w.db.execute(QStringLiteral("DELETE FROM TeBio WHERE TeaNo = ?"), {NewNumber});
        state.ResumeTiming();
    }
}

// The data layer's share of Save: re-reading the register view alone.
void BM_RequeryRegisterView(benchmark::State& state)
{
    World& w = world();
    TeacherRegister teachers(RegisterKind::Serving);
    teachers.open(w.db);
    for (auto _ : state)
        teachers.requery();
}

// An edit of one teacher as Save makes it: the write with its history entry,
// and (argument 1) the register view shown again after it, as the screen
// does; argument 0 is the write alone. Argument 0: the register's size.
void BM_SaveEdit(benchmark::State& state)
{
    World& w = worldOf(int(state.range(0)));
    TeacherRegister teachers(RegisterKind::Serving);
    teachers.open(w.db);
    const int number = int(state.range(0)) / 2;
    const int row = teachers.rowOfKey(number);
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        teachers.view().setAbsolutePosition(row + 1);
        QVariantList values = World::row(number);
        values[5] = QStringLiteral("Saved %1").arg(turn++);
        state.ResumeTiming();
        teachers.update(values);
        if (state.range(1) != 0)
            teachers.requery();
    }
}

// From the change of the search text to the grid painted with the result.
void BM_SearchAsYouType(benchmark::State& state)
{
    World& w = worldOf(int(state.range(0)));
    auto screen = w.openScreen();
    // Searching happens on "Detail view", where the grid shows the result.
    screen->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(0);
    screen->findChild<QRadioButton*>(QStringLiteral("OpName"))->setChecked(true);
    auto* box = screen->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
    auto* grid = screen->findChild<QTableView*>(QStringLiteral("DataGrid"));
    grid->resize(900, 400);
    Longest longest;
    int turn = 0;
    for (auto _ : state) {
        const QString text = QString::fromLatin1(SearchTexts[state.range(1)][turn++ % 2]);
        longest.time([&] {
            box->setText(text);
            grid->viewport()->repaint();
        });
    }
    state.counters["rows"] = screen->registerView().recordCount();
    state.counters["longest_ms"] = longest.ms;
    state.counters["rss_mb"] = residentKb() / 1024;
}

// The search's query alone: every column of the matching rows, in key order.
void BM_BareSearchQuery(benchmark::State& state)
{
    World& w = worldOf(int(state.range(0)));
    sqlite3* db = w.db.handle();
    int turn = 0;
    for (auto _ : state) {
        const QByteArray pattern = QByteArray("%") + SearchTexts[state.range(1)][turn++ % 2] + "%";
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT * FROM \"TeBio\" WHERE fold(\"FName\") LIKE fold(?) ORDER BY \"TeaNo\"",
                           -1, &select, nullptr);
        sqlite3_bind_text(select, 1, pattern.constData(), int(pattern.size()), SQLITE_TRANSIENT);
        std::size_t bytes = 0;
        rb::bench::readEveryRow(select, bytes);
        sqlite3_finalize(select);
        benchmark::DoNotOptimize(bytes);
    }
}

// The least a search from memory can cost: one column of every teacher,
// folded beforehand and held as strings, scanned for the search text.
void BM_BareMemoryScan(benchmark::State& state)
{
    std::vector<QString> names;
    names.reserve(std::size_t(state.range(0)));
    for (int number = 1; number <= state.range(0); ++number)
        names.push_back(World::row(number).at(1).toString().toCaseFolded());
    int turn = 0;
    for (auto _ : state) {
        const QString text = QString::fromLatin1(SearchTexts[state.range(1)][turn++ % 2]);
        int found = 0;
        for (const QString& name : names)
            found += name.contains(text) ? 1 : 0;
        benchmark::DoNotOptimize(found);
    }
}

void shape(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true);
}

BENCHMARK(BM_OpenScreen)->Apply(shape)->Iterations(20);
BENCHMARK(BM_NavigateNext)->Apply(shape)->Iterations(500);
BENCHMARK(BM_BareInsertAndReadAll)->Apply(shape)->Iterations(30);
BENCHMARK(BM_RequeryRegisterView)->Apply(shape)->Iterations(30);
BENCHMARK(BM_SaveNewTeacher)->Apply(shape)->Iterations(30);
BENCHMARK(BM_SaveEdit)->Apply(shape)->ArgsProduct({{100000}, {0, 1}})->Iterations(50);
BENCHMARK(BM_InsertTeacher)->Apply(shape)->Iterations(100);
BENCHMARK(BM_BareInsertTeacher)->Apply(shape)->Iterations(100);
// Arguments: register size; 0 for the whole-register result, 1 for the selective one.
BENCHMARK(BM_BareSearchQuery)->Apply(shape)->ArgsProduct({{RegisterSize, 100000}, {0, 1}})->Iterations(10);
BENCHMARK(BM_SearchAsYouType)->Apply(shape)->ArgsProduct({{RegisterSize, 100000}, {0, 1}})->Iterations(10);
BENCHMARK(BM_BareMemoryScan)->Apply(shape)->ArgsProduct({{RegisterSize, 100000}, {0, 1}})->Iterations(10);

} // namespace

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
