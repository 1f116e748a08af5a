// The administrator's history screen over 250,000 entries: from pressing
// Filter to the list painted with the entries found, beside the bare SQLite
// query of the same filter (every column of the matching entries, in
// position order), measured in the same run. Four filters: a month of dates,
// a kind of event by one person, one teacher's number, a text in the details.
// HistoryEntries: the register layer's query of a filter alone
// (History::entries), without the screen.

#include "data/Clock.h"
#include "data/Transaction.h"
#include "history/HistoryEntryModel.h"
#include "history/HistoryScreen.h"
#include "registers/History.h"
#include "support/BareRead.h"
#include "support/FakeAppContext.h"
#include "support/TempProgramFolder.h"
#include "ui/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QJsonArray>
#include <QLineEdit>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <sqlcipher/sqlite3.h>

using namespace rb;

namespace {

constexpr int EntryCount = 250000;
const QStringList People = {"Administrator", "Clerk7", "desk2", "Nimal"};

// An entry of a mix like a school's: mostly edits of teachers, some log ons
// and prints, every five minutes from the first of January.
HistoryEvent eventNumber(int i)
{
    const qint64 teacher = 1 + i % 2000;
    switch (i % 10) {
    case 0:
        return {history::LoggedOn, {}, {}, {{"as", "User"}}};
    case 1:
        return {history::Printed,
                {},
                {},
                {{"list", "Duradev Details list"}, {"rows", 120}, {"printer", "Office"}}};
    case 2:
        return {history::TeacherAdded,
                RegisterKind::Serving,
                teacher,
                {{"values",
                  QJsonObject{{"FName", QStringLiteral("Teacher %1").arg(teacher)}, {"TeaNo", teacher}}}}};
    default:
        return {history::TeacherEdited,
                RegisterKind::Serving,
                teacher,
                {{"changes", QJsonObject{{"Address1", QJsonArray{QStringLiteral("%1 Hill Street").arg(i),
                                                                 QStringLiteral("%1 Lake Road").arg(i)}},
                                         {"Phone", QJsonArray{"0771234567", "0112345678"}}}}}};
    }
}

struct World
{
    World()
    {
        const QDateTime start(QDate(2026, 1, 1), QTime(8, 0), Qt::OffsetFromUTC, 5 * 3600 + 1800);
        {
            Transaction transaction(db);
            for (int i = 0; i < EntryCount; ++i) {
                Clock::set(start.addSecs(qint64(i) * 300));
                History::setAuthor(db, People[i % People.size()]);
                History::append(db, eventNumber(i));
            }
            transaction.commit();
        }
        Clock::set({});
        answers.setAnswerAll(true);
        screen = HistoryScreen::open(app, nullptr);
        screen->setAttribute(Qt::WA_DeleteOnClose, false);
        screen->resize(1100, 700);
    }

    test::TempProgramFolder folder;
    test::FakeAppContext app{folder.folder()};
    Connection db = folder.open();
    MessageBoxHook answers;
    HistoryScreen* screen = nullptr;
};

World& world()
{
    static World instance;
    return instance;
}

// The filters, as the boxes take them and as the bare query states them.
struct Filter
{
    const char* name;
    const char* from;
    const char* to;
    const char* who;
    const char* kind;
    const char* teacher;
    const char* text;
    const char* where; // the bare query's condition
};

const Filter Filters[] = {
    {"month", "2026-03-01", "2026-03-31", "", "", "", "",
     "substr(At, 1, 10) >= '2026-03-01' AND substr(At, 1, 10) <= '2026-03-31'"},
    {"kind and who", "", "", "desk2", history::LoggedOn, "", "", "Who = 'desk2' AND Kind = 'logon'"},
    {"teacher", "", "", "", "", "1234", "",
     "(Register IN ('serving', 'transferred') OR Register IS NULL) AND TeacherNo = 1234"},
    {"text", "", "", "", "", "", "999 LAKE ROAD", "instr(fold(Details), fold('999 LAKE ROAD')) > 0"},
};

void chooseFilter(HistoryScreen& screen, const Filter& filter)
{
    const auto date = [&screen](const char* name, const char* value) {
        auto* box = screen.findChild<QDateEdit*>(QString::fromLatin1(name));
        box->setDate(*value ? QDate::fromString(QString::fromLatin1(value), Qt::ISODate)
                            : box->minimumDate());
    };
    date("dtpFrom", filter.from);
    date("dtpTo", filter.to);
    screen.findChild<QComboBox*>(QStringLiteral("cmbWho"))->setEditText(QString::fromLatin1(filter.who));
    auto* kind = screen.findChild<QComboBox*>(QStringLiteral("cmbKind"));
    kind->setCurrentIndex(*filter.kind ? kind->findData(QString::fromLatin1(filter.kind)) : 0);
    screen.findChild<QLineEdit*>(QStringLiteral("txtTeacherNo"))
        ->setText(QString::fromLatin1(filter.teacher));
    screen.findChild<QLineEdit*>(QStringLiteral("txtText"))->setText(QString::fromLatin1(filter.text));
}

// From Filter pressed to the list painted with what it found.
void BM_HistoryScreenFilter(benchmark::State& state)
{
    World& w = world();
    const Filter& filter = Filters[state.range(0)];
    chooseFilter(*w.screen, filter);
    auto* list = w.screen->findChild<QTableView*>(QStringLiteral("HistoryList"));
    auto* press = w.screen->findChild<QAbstractButton*>(QStringLiteral("cmdFilter"));
    for (auto _ : state) {
        press->click();
        list->viewport()->repaint();
    }
    state.SetLabel(filter.name);
    state.counters["entries"] = w.screen->model().rowCount();
}

// The same filter as one bare query: every column of the entries it finds.
void BM_BareHistoryQuery(benchmark::State& state)
{
    World& w = world();
    const Filter& filter = Filters[state.range(0)];
    const QByteArray sql = QByteArray("SELECT * FROM History WHERE ") + filter.where + " ORDER BY Position";
    sqlite3* db = w.db.handle();
    int found = 0;
    for (auto _ : state) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &select, nullptr);
        std::size_t bytes = 0;
        found = rb::bench::readEveryRow(select, bytes);
        sqlite3_finalize(select);
        benchmark::DoNotOptimize(bytes);
    }
    state.SetLabel(filter.name);
    state.counters["entries"] = found;
}

// The register layer's query of the filter, as the screen asks it.
void BM_HistoryEntries(benchmark::State& state)
{
    World& w = world();
    const Filter& filter = Filters[state.range(0)];
    chooseFilter(*w.screen, filter);
    const HistoryFilter asked = w.screen->filter();
    qsizetype found = 0;
    for (auto _ : state) {
        found = History::entries(w.db, asked).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(filter.name);
    state.counters["entries"] = double(found);
}

void shape(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->DisplayAggregatesOnly(true)->Iterations(5);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Per filter, the bare query, the register layer's and then the screen,
    // so that all meet the same load of a shared machine.
    for (int filter = 0; filter < int(std::size(Filters)); ++filter) {
        benchmark::RegisterBenchmark("BM_BareHistoryQuery", BM_BareHistoryQuery)->Apply(shape)->Arg(filter);
        benchmark::RegisterBenchmark("BM_HistoryEntries", BM_HistoryEntries)->Apply(shape)->Arg(filter);
        benchmark::RegisterBenchmark("BM_HistoryScreenFilter", BM_HistoryScreenFilter)
            ->Apply(shape)
            ->Arg(filter);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
