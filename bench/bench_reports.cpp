// The "Duradev Details" list (layout DR2) of 10,000 teachers: query, layout
// and every page rendered to PDF, beside a bare loop that draws the same texts
// and lines onto a QPdfWriter page by page; and the time until the first page
// of a preview can be drawn.
//
// Run: QT_QPA_PLATFORM=offscreen bench_reports --benchmark_repetitions=5
//      --benchmark_report_aggregates_only=true

#include "data/Database.h"
#include "data/DatabaseSetup.h"
#include "data/Passwords.h"
#include "data/RecordSet.h"
#include "reportengine/LayoutCatalogue.h"
#include "reportengine/ReportRenderer.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

using namespace rb;
using namespace rb::report;

namespace {

// Three benchmarks share one temporary program database, which reg() builds on its first call and
// keeps until the process ends. Each gets its data through detailsReport(), which runs the query
// and fills the layout's labels. The two list benchmarks then write the same list.pdf, one through
// exportPdf() and one with its own drawing calls, while the preview benchmark paints page index 0
// into an image. The bare loop borrows the engine's page format and page plan but prepares them
// before its timing starts. main() creates the application object first, since fonts and painters
// depend on it.
constexpr int Teachers = 10000;
// SQLite compares table and column names without regard to case, so tebio and Pressub reach the
// TeBio table and PresSub column filled below.
const QString DetailsQuery = QStringLiteral(
    "SELECT Teano,Title,FName,Tgrade,NIC,ApoSub, Pressub,DOB  FROM tebio ORDER BY tebio.TeaNo;");

struct Register
{
    // Declared before db because members are destroyed in reverse order: the connection closes
    // first, and only then is the folder deleted.
    QTemporaryDir dir;
    // Optional because the connection can be opened only after the constructor body has created
    // the database.
    std::optional<Connection> db;

    Register()
    {
        usePasswordHashingForTests();
        const ProgramFolder folder(dir.path());
        createProgramDatabase(folder, QStringLiteral("bench"), QStringLiteral("BENCH-KEY0-1234"));
        db.emplace(openDatabase(folder));
        const QStringList titles = {"Mr.", "Mrs.", "Miss.", "Rev."};
        const QStringList subjects = {"Mathematics", "Science", "English", "History", "Sinhala", "Tamil"};
        // One transaction holds all the inserts; otherwise SQLite would commit each of the 10,000
        // rows separately and the set-up would take far longer.
        db->execute(QStringLiteral("BEGIN"));
        for (int i = 1; i <= Teachers; ++i) {
            // Row 1 becomes Mrs., NIC 700000001V, subjects Science and English, born 1951-02-11.
            // Years stay within 1950 to 1989, months 01 to 09 and days 10 to 19, so each date is
            // valid.
            db->execute(
                QStringLiteral("INSERT INTO TeBio (TeaNo, Title, FName, TGrade, NIC, ApoSub, PresSub, DOB) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {i, titles[i % 4], QStringLiteral("K.M. Teacher Number %1").arg(i), "SLTS 2-I",
                 QStringLiteral("%1V").arg(700000000 + i), subjects[i % 6], subjects[(i + 1) % 6],
                 QStringLiteral("19%1-0%2-1%3").arg(50 + i % 40).arg(1 + i % 9).arg(i % 10)});
        }
        db->execute(QStringLiteral("COMMIT"));
    }
    QString pdf() const { return dir.filePath(QStringLiteral("list.pdf")); }
};

Register& reg()
{
    // Built on first use, so after main() has created the application; the benchmarks call reg()
    // ahead of their loops, which keeps the set-up out of the timings.
    static Register instance;
    return instance;
}

Report detailsReport(Connection& db)
{
    RecordSet records;
    records.open(db, DetailsQuery);
    Layout layout = layoutByName(QStringLiteral("DR2"));
    layout.setText("Section4", "Label12", "Hill Side College");
    layout.setText("Section4", "Label13", "Duradev Details");
    layout.setText("Section4", "Label14", QString::number(records.recordCount()) + " Record(s)");
    layout.setText("Section4", "Label8", "All Duradevs - Hill Side College");
    return makeReport(std::move(layout), ReportRows::fromRecordSet(records));
}

// Query, layout and render of all pages to PDF.
void BM_DetailsListToPdf(benchmark::State& state)
{
    Register& r = reg();
    int pages = 0;
    for (auto _ : state) {
        const Report report = detailsReport(*r.db);
        if (!exportPdf(report, r.pdf(), QPageSize(QPageSize::A4)))
            state.SkipWithError("export failed");
        // A renderer built just for the page count; it stands inside the loop, so its cost is part
        // of the measured time.
        pages = ReportRenderer(report, choosePageFormat(report.layout, QPageSize(QPageSize::A4)).pageHeight)
                    .pageCount();
    }
    state.counters["pages"] = pages;
}

// The same texts and lines drawn by a plain loop: texts formatted beforehand,
// rows per page and positions fixed, no layout data, no wrapping.
void BM_BareLoopToPdf(benchmark::State& state)
{
    Register& r = reg();
    const Report report = detailsReport(*r.db);
    const Layout& layout = report.layout;
    const PageFormat format = choosePageFormat(layout, QPageSize(QPageSize::A4));
    const std::vector<PagePlan> plan = paginate(layout, report.rows.count(), format.pageHeight);
    const QLocale locale = QLocale::system();
    const Band& detail = layout.band(Section::Detail);
    std::vector<std::vector<QString>> texts;
    for (int row = 0; row < report.rows.count(); ++row) {
        std::vector<QString> cells;
        // Cells are stored in the order of detail.controls, so the drawing loop can pair cells[c]
        // with the position of detail.controls[c].
        for (const Control& c : detail.controls)
            cells.push_back(report.rows.text(row, report.rows.columnIndex(c.column), locale));
        texts.push_back(std::move(cells));
    }
    const QString date = locale.toString(QDate::currentDate(), QLocale::LongFormat);

    for (auto _ : state) {
        QPdfWriter writer(r.pdf());
        // Set before the painter begins, so that the first page already has this layout.
        writer.setPageLayout(format.pageLayout);
        // Declared after the writer and so destroyed before it. Both end within the iteration,
        // which puts the finishing of the PDF into the measured time.
        QPainter painter(&writer);
        // Layout measures are 1/1440 inch. At 1200 dots per inch k is 0.833, so a left position of
        // 576 lands on dot 480.
        const double k = writer.logicalDpiX() / 1440.0;
        QFont body(QStringLiteral("Arial"));
        body.setPointSizeF(8);
        QFont bold = body;
        bold.setBold(true);
        // drawText() at a point takes the baseline, not the top edge, so the ascent is added to
        // each control's top. Measuring against the writer gives it in the writer's dots.
        const double ascent = QFontMetricsF(body, &writer).ascent();
        for (std::size_t p = 0; p < plan.size(); ++p) {
            // The writer starts with a page open, so a new one is needed only between pages: three
            // pages take two calls.
            if (p > 0)
                writer.newPage();
            int top = 0;
            painter.setFont(bold);
            if (p == 0) {
                for (const Control& c : layout.band(Section::ReportHeader).controls)
                    painter.drawText(QPointF(c.left * k, (c.top) * k + ascent), c.text);
                // Only page one carries the report header, whose height moves the page header
                // down; on later pages top stays 0.
                top = layout.band(Section::ReportHeader).height;
            }
            for (const Control& c : layout.band(Section::PageHeader).controls) {
                if (c.kind == ControlKind::Line)
                    painter.drawLine(QPointF(c.left * k, (top + c.top) * k),
                                     QPointF((c.left + c.width) * k, (top + c.top) * k));
                else
                    painter.drawText(QPointF(c.left * k, (top + c.top) * k + ascent), c.text);
            }
            painter.setFont(body);
            for (int i = 0; i < plan[p].rowCount; ++i) {
                const double y = (plan[p].detailTop + i * detail.height) * k + ascent;
                const auto& cells = texts[std::size_t(plan[p].firstRow + i)];
                for (std::size_t c = 0; c < cells.size(); ++c)
                    painter.drawText(QPointF(detail.controls[c].left * k, y), cells[c]);
            }
            // The footer sits 285 layout units above the bottom of the page height used for
            // paging; its positions are literals here, not read from the layout.
            const double footer = (format.pageHeight - 285) * k;
            painter.drawLine(QPointF(0, footer), QPointF(9075 * k, footer));
            painter.drawText(QPointF(576 * k, footer + ascent), QStringLiteral("Page Number"));
            painter.drawText(QPointF(1728 * k, footer + ascent), QString::number(p + 1));
            painter.drawText(QPointF(3888 * k, footer + ascent), QStringLiteral("Rollbook"));
            painter.drawText(QPointF(7632 * k, footer + ascent), date);
        }
    }
}

// What the preview waits for before its first page shows: the query, the
// page plan of all rows (arithmetic only) and the drawing of page 1 at
// screen resolution.
void BM_FirstPreviewPage(benchmark::State& state)
{
    Register& r = reg();
    for (auto _ : state) {
        const Report report = detailsReport(*r.db);
        const PageFormat format = choosePageFormat(report.layout, QPageSize(QPageSize::A4));
        const ReportRenderer renderer(report, format.pageHeight);
        // A4 at 96 dots per inch: 210 mm gives 794 pixels and 297 mm gives 1123. The matching
        // scale below makes 15 layout units one pixel.
        QImage page(794, 1123, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        renderer.paintPage(painter, 0, QPointF(40, 48), 96.0 / 1440.0);
        benchmark::DoNotOptimize(page.bits());
    }
}

} // namespace

// Registration happens before main() starts, but nothing runs until RunSpecifiedBenchmarks(), when
// the application object exists.
BENCHMARK(BM_DetailsListToPdf)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_BareLoopToPdf)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_FirstPreviewPage)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv)
{
    // Qt reads the platform when the application is constructed, so the default must be set before
    // that; a value given by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
