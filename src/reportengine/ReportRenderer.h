#pragma once

#include "Report.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointF>
#include <array>
#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace rb::report {

// What one page holds. Tops are in twips from the top of the page's printable
// area; the page footer always sits at the bottom of that area.
struct PagePlan
{
    bool reportHeader = false;
    int detailTop = 0;
    int firstRow = 0;
    int rowCount = 0;
    // A row split between pages: twips of the first row printed on the pages
    // before, and where the last row stops on this one (-1: at its end).
    int firstRowFrom = 0;
    int lastRowTo = -1;
    bool reportFooter = false;
    int reportFooterTop = 0;
};

// Where a row may be split: the largest offset from its top that is above
// `from`, at most `limit` and between two of its lines; `from` when there
// is none.
using RowBreak = std::function<int(int row, int from, int limit)>;

// Splits the rows into pages of `pageHeight` twips: the report header on the
// first page only, the page header at the top and the page footer at the
// bottom of every page, one detail band per row in order, a detail band that
// does not fit moving to the next page, the report footer after the last row
// (on a new page when it does not fit; a report footer with nothing to print,
// no height or no visible control, never adds a page). A band taller than an
// empty page is placed anyway, so every row is printed.
std::vector<PagePlan> paginate(const Layout& layout, int rowCount, int pageHeight);
// The same for rows of their own heights (twips each). A row taller than an
// empty page is split by `rowBreak`, beginning in the room left on its page:
// it continues on the next, and on as many as it needs.
std::vector<PagePlan> paginate(const Layout& layout, const std::vector<int>& rowHeights, int pageHeight,
                               const RowBreak& rowBreak = {});

// Paper, orientation and margins for a layout. The layout is centred across
// the paper; when it is wider than the paper allows, the landscape form is
// tried, and only when that does not fit either is the layout shrunk, which
// `scale` (< 1) tells so that the preview can say so.
struct PageFormat
{
    QPageLayout pageLayout;
    double scale = 1.0;
    int pageHeight = 0; // twips of the layout that fit on one page
    bool scaled() const { return scale < 1.0; }
};

// Minimum margin on every side of a page, in twips.
inline constexpr int MinimumMargin = 360;
// Top and bottom margin when the layout does not fix its own, in twips.
inline constexpr int DefaultVerticalMargin = 720;

// `deviceMinimum` is the paper's unprintable border of the printer, in points.
PageFormat choosePageFormat(const Layout& layout, const QPageSize& paper,
                            const QMarginsF& deviceMinimum = QMarginsF());

// Draws the pages of one report onto any painter. A field that grows is
// broken into lines once, in a font of one twip per pixel without hinting,
// so that its lines and the rows' heights are the same on every device.
class ReportRenderer
{
public:
    ReportRenderer(const Report& report, int pageHeight);
    ~ReportRenderer();
    ReportRenderer(const ReportRenderer&) = delete;
    ReportRenderer& operator=(const ReportRenderer&) = delete;

    int pageCount() const { return int(m_pages.size()); }
    const std::vector<PagePlan>& pages() const { return m_pages; }
    int pageHeight() const { return m_pageHeight; }
    const Report& report() const { return m_report; }

    // Paints page `index` (0-based) with its top-left corner at `origin`
    // (device units); `devicePerTwip` maps twips to device units.
    void paintPage(QPainter& painter, int index, const QPointF& origin, double devicePerTwip) const;
    // The height of a row's detail band in twips, grown for its texts.
    int rowHeight(int row) const;

private:
    struct Context;
    struct Measure;
    // The part of a detail band a page shows, in twips from the band's top
    // (`to` -1: to its end).
    struct Slice
    {
        int from = 0;
        int to = -1;
    };
    // A grown field's text broken into lines: the text as laid out and
    // where each line starts and how long it is.
    struct Lines
    {
        QString text;
        std::vector<std::pair<qsizetype, qsizetype>> spans;
        double step = 0; // twips from one line's top to the next
    };
    void paintBand(Context& context, Section section, int row, int top) const
    {
        paintBand(context, section, row, top, Slice{0, -1});
    }
    void paintBand(Context& context, Section section, int row, int top, Slice slice) const;
    void paintLines(Context& context, const Control& control, const QString& text, int top,
                    Slice slice) const;
    Lines linesOf(const Control& control, const QString& text) const;
    // The text a detail field shows in a row.
    QString fieldText(std::size_t control, int row) const;
    std::size_t lineCount(std::size_t control, const QString& text) const;
    int grownHeight(int row) const;
    int breakOf(int row, int from, int limit) const;

    const Report& m_report;
    int m_pageHeight;
    std::unique_ptr<Measure> m_measure;
    std::vector<int> m_rowHeights; // empty: every row as tall as the band
    std::vector<PagePlan> m_pages;
    // Per band, the row column each control shows (-1: none), looked up once.
    std::array<std::vector<int>, SectionCount> m_columns;
};

// Told after each page is drawn: pages done and all pages. Returning false
// stops before the next page.
using PageProgress = std::function<bool(int done, int total)>;

enum class PrintOutcome {
    Done,
    Failed, // the device cannot be painted on (a file that cannot be written)
    Cancelled,
};

// Prints the renderer's pages onto a PDF writer or printer, laid out by
// `format` (the one the renderer was made for), one page per step.
PrintOutcome printPages(const ReportRenderer& renderer, QPagedPaintDevice& device, const PageFormat& format,
                        const PageProgress& progress = {});

// Prints every page onto a PDF writer or printer, laid out by `format`.
// False when the device cannot be painted on (a file that cannot be written).
bool printAll(const Report& report, QPagedPaintDevice& device, const PageFormat& format);

// Writes the renderer's pages to a PDF file, readable by its owner only (see
// OwnerOnlyFile). The file takes its name only when whole: a failure or a
// cancel leaves no file, and a file already there as it was. On failure the
// reason is in `error`.
PrintOutcome exportPdf(const ReportRenderer& renderer, const PageFormat& format, const QString& path,
                       QString* error = nullptr, const PageProgress& progress = {});

// Writes the report to a PDF file on `paper`, as above. Returns false, with
// the reason in `error`, when the file cannot be written.
bool exportPdf(const Report& report, const QString& path, const QPageSize& paper = QPageSize(QPageSize::A4),
               QString* error = nullptr);

} // namespace rb::report
