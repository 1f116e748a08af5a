#pragma once

#include "Report.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointF>
#include <array>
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
    bool reportFooter = false;
    int reportFooterTop = 0;
};

// Splits the rows into pages of `pageHeight` twips: the report header on the
// first page only, the page header at the top and the page footer at the
// bottom of every page, one detail band per row in order, a detail band that
// does not fit moving to the next page, the report footer after the last row
// (on a new page when it does not fit; a report footer with nothing to print,
// no height or no visible control, never adds a page). A band taller than an
// empty page is placed anyway, so every row is printed.
std::vector<PagePlan> paginate(const Layout& layout, int rowCount, int pageHeight);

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

// Draws the pages of one report onto any painter.
class ReportRenderer
{
public:
    ReportRenderer(const Report& report, int pageHeight);

    int pageCount() const { return int(m_pages.size()); }
    const std::vector<PagePlan>& pages() const { return m_pages; }
    int pageHeight() const { return m_pageHeight; }

    // Paints page `index` (0-based) with its top-left corner at `origin`
    // (device units); `devicePerTwip` maps twips to device units.
    void paintPage(QPainter& painter, int index, const QPointF& origin, double devicePerTwip) const;

private:
    struct Context;
    void paintBand(Context& context, Section section, int row, int top) const;

    const Report& m_report;
    int m_pageHeight;
    std::vector<PagePlan> m_pages;
    // Per band, the row column each control shows (-1: none), looked up once.
    std::array<std::vector<int>, SectionCount> m_columns;
};

// Prints every page onto a PDF writer or printer, laid out by `format`.
// False when the device cannot be painted on (a file that cannot be written).
bool printAll(const Report& report, QPagedPaintDevice& device, const PageFormat& format);

// Writes the report to a PDF file on `paper`, readable by its owner only (see
// OwnerOnlyFile). Returns false, with the reason in `error`, when the file
// cannot be written.
bool exportPdf(const Report& report, const QString& path, const QPageSize& paper = QPageSize(QPageSize::A4),
               QString* error = nullptr);

} // namespace rb::report
