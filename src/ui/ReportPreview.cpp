/*
 * Shows a report as pages on a zoomable desk and sends the same report to a printer, a PDF file or
 * a CSV file. The constructor chooses a page format for the default paper, builds a renderer for
 * that page height and gives both to the page view, which keeps references to them. PDF export
 * reuses that pair; printing fits the layout again to the printer's paper and builds a second
 * renderer when the page height differs; CSV is made from the report itself. Output that succeeds
 * goes through recordOutput, which writes to the history when there is a database.
 */
#include "ReportPreview.h"

#include "data/Csv.h"
#include "data/DbError.h"
#include "registers/HistoryEvents.h"
#include "reportengine/FontFamilies.h"
#include "reportengine/ReportCsv.h"
#include "ui/Accessible.h"
#include "ui/DataError.h"
#include "ui/DataWindows.h"
#include "ui/FileDialogs.h"
#include "ui/MessageBox.h"
#include "ui/WorkProgress.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>

namespace rb {

// The pages one under the other on a grey desk; only pages that intersect
// the area being painted are drawn.
class ReportPageView : public QWidget
{
public:
    // Renderer and format are kept by reference, so both must exist before the view and stay in
    // place while it paints; ReportPreview owns them.
    ReportPageView(const report::ReportRenderer& renderer, const report::PageFormat& format, QWidget* parent)
        : QWidget(parent)
        , m_renderer(renderer)
        , m_format(format)
    {
        setObjectName(QStringLiteral("ReportPages"));
        setAutoFillBackground(true);
        QPalette desk = palette();
        desk.setColor(QPalette::Window, QColor(128, 128, 128));
        setPalette(desk);
        setZoom(1.0);
    }

    void setZoom(double zoom)
    {
        m_zoom = zoom;
        // The paper is measured in points, 72 to the inch: A4, 595 by 842 points, on a 96 dpi
        // screen at zoom 1.0 becomes 793 by 1123 pixels. Margins are included, because the whole
        // sheet is drawn.
        const QSizeF paper = m_format.pageLayout.fullRectPoints().size();
        m_pageSize =
            QSize(qRound(paper.width() * pixelsPerPoint()), qRound(paper.height() * pixelsPerPoint()));
        // One gap stands above each page and one more below the last: three pages of 1123 pixels
        // need 3 * 1139 + 16 = 3433. The scroll area takes its range from this size, so it has to
        // change with the zoom.
        resize(m_pageSize.width() + 2 * Gap, m_renderer.pageCount() * (m_pageSize.height() + Gap) + Gap);
        update();
    }

    double zoom() const { return m_zoom; }
    QSize pageSize() const { return m_pageSize; }
    int pageTop(int index) const { return Gap + index * (m_pageSize.height() + Gap); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        const QRect area = event->rect();
        const QRectF paint = m_format.pageLayout.paintRectPoints();
        // The renderer gets its unit in twips, 20 to the point: at 96 dpi and zoom 1.0 that is
        // 1.333 / 20, about 0.067 pixels. The format's scale enters here and not in the page size,
        // so a report too wide for the paper shrinks while the sheet keeps its size.
        const double devicePerTwip = pixelsPerPoint() / 20.0 * m_format.scale;
        for (int i = 0; i < m_renderer.pageCount(); ++i) {
            const QRect page(Gap, pageTop(i), m_pageSize.width(), m_pageSize.height());
            // Pages lie in rising order, so those above the area are skipped and the first one
            // below it ends the loop.
            if (page.bottom() < area.top())
                continue;
            if (page.top() > area.bottom())
                break;
            // The shadow goes first: the white sheet then covers all of it but three pixels on the
            // right and at the bottom.
            painter.fillRect(page.translated(3, 3), QColor(64, 64, 64));
            painter.fillRect(page, Qt::white);
            // The clip keeps a page's content on its own sheet and has to be undone before the
            // next page, whose shadow and sheet lie outside it.
            painter.save();
            painter.setClipRect(page);
            // Content starts at the printable rectangle, not at the corner of the paper, so the
            // margins stay white.
            const QPointF origin(page.left() + paint.left() * pixelsPerPoint(),
                                 page.top() + paint.top() * pixelsPerPoint());
            m_renderer.paintPage(painter, i, origin, devicePerTwip);
            painter.restore();
        }
    }

private:
    static constexpr int Gap = 16;
    double pixelsPerPoint() const { return m_zoom * logicalDpiX() / 72.0; }

    const report::ReportRenderer& m_renderer;
    const report::PageFormat& m_format;
    double m_zoom = 1.0;
    QSize m_pageSize;
};

namespace {

// Paper margins a printer cannot print on, in points.
QMarginsF minimumMarginsInPoints(const QPageLayout& layout)
{
    const QMarginsF minimum = layout.minimumMargins();
    switch (layout.units()) {
    case QPageLayout::Millimeter:
        return minimum * (72.0 / 25.4);
    case QPageLayout::Inch:
        return minimum * 72.0;
    case QPageLayout::Pica:
        return minimum * 12.0;
    case QPageLayout::Didot:
        // The factor takes 67.54 Didot points to the inch; a cicero, below, is 12 of them, about
        // 12.8 points.
        return minimum * (72.0 / 67.54);
    case QPageLayout::Cicero:
        return minimum * (72.0 * 12 / 67.54);
    case QPageLayout::Point:
        break;
    }
    return minimum;
}

QString scaleNotice(const report::PageFormat& format)
{
    return QCoreApplication::translate(
               "rb::ReportPreview",
               "This report is wider than the paper allows: it is shown and printed at %1% of its "
               "size.")
        .arg(qRound(format.scale * 100));
}

// Says which fonts the layout was measured in are missing, with the package
// that brings them; empty when every text prints in its designed widths.
QString fontNotice(const report::Layout& layout)
{
    QStringList packages;
    for (const report::Band& band : layout.bands) {
        for (const report::Control& control : band.controls) {
            const QString& family = control.font.family;
            if (!hasDesignedWidths(family) && !packages.contains(fontPackageFor(family)))
                packages.append(fontPackageFor(family));
        }
    }
    // Empty package names are dropped, for they would leave a hole in the joined list; with no
    // other name left there is no notice.
    packages.removeAll(QString());
    if (packages.isEmpty())
        return {};
    return QCoreApplication::translate(
               "rb::ReportPreview",
               "The fonts this report is laid out in are not installed: texts may not fit their "
               "columns. Install %1 to print it as designed.")
        .arg(packages.join(QStringLiteral(", ")));
}

} // namespace

// The report is moved to the heap before anything is built from it, and the steps below depend on
// their order: format, renderer, then the view that refers to both.
ReportPreview::ReportPreview(report::Report report, QWidget* parent, Connection* history)
    : QWidget(parent, Qt::Window)
    , m_report(std::make_unique<report::Report>(std::move(report)))
    , m_history(history)
    , m_paper(defaultPaper())
{
    setObjectName(QStringLiteral("ReportPreview"));
    // Closing deletes the object, so a preview has to be created with new and no pointer to it may
    // be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    setWindowTitle(m_report->layout.previewTitle);
    // The title is the layout's short name; a screen reader says what it is.
    setAccessibleName(tr("%1, preview").arg(m_report->layout.listName()));
    markShowsDatabaseData(this);

    // The renderer needs the format's page height, so the format comes first. Neither is replaced
    // later: printing on other paper works with a local format and renderer.
    m_format = report::choosePageFormat(m_report->layout, m_paper);
    m_renderer = std::make_unique<report::ReportRenderer>(*m_report, m_format.pageHeight);

    auto* toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("PreviewToolbar"));
    toolbar->setAccessibleName(tr("Preview commands"));
    // Everything works from the keyboard: the buttons take focus (Tab, or F10
    // for the first), and each command has its shortcut.
    toolbar->setStyleSheet(
        QStringLiteral("QToolButton:focus { border: 2px solid #1a5fb4; border-radius: 3px; }"));
    QAction* print = toolbar->addAction(tr("&Print..."));
    print->setObjectName(QStringLiteral("PrintAction"));
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, &ReportPreview::printReport);
    QAction* pdf = toolbar->addAction(tr("&Export to PDF..."));
    pdf->setObjectName(QStringLiteral("ExportPdfAction"));
    pdf->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(pdf, &QAction::triggered, this, &ReportPreview::chooseAndExport);
    QAction* csv = toolbar->addAction(tr("Export to &spreadsheet (CSV)..."));
    csv->setObjectName(QStringLiteral("ExportCsvAction"));
    csv->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    connect(csv, &QAction::triggered, this, &ReportPreview::chooseAndExportCsv);
    toolbar->addSeparator();
    m_zoom = new QComboBox(toolbar);
    m_zoom->setObjectName(QStringLiteral("ZoomBox"));
    // Zero is not a zoom but the mark by which applyZoom knows it has to work one out from the
    // window's width.
    m_zoom->addItem(tr("Fit width"), 0.0);
    for (int percent : {50, 75, 100, 125, 150, 200})
        //: A zoom: the size of the pages in per cent
        m_zoom->addItem(tr("%1%").arg(percent), percent / 100.0);
    m_zoom->setCurrentIndex(m_zoom->findData(1.0));
    // Connected only after 100% is selected: applyZoom uses the scroll area and the view, which
    // are created further down.
    connect(m_zoom, &QComboBox::currentIndexChanged, this, &ReportPreview::applyZoom);
    toolbar->addWidget(m_zoom);
    hiddenCaptionFor(m_zoom, tr("Zoom"));
    toolbar->addSeparator();
    auto* pages = new QLabel(toolbar);
    pages->setObjectName(QStringLiteral("PageCount"));
    const int count = m_renderer->pageCount();
    pages->setText(count == 1 ? tr("1 page") : tr("%1 pages").arg(count));
    toolbar->addWidget(pages);
    toolbar->addSeparator();
    QAction* close = toolbar->addAction(tr("&Close"));
    close->setObjectName(QStringLiteral("CloseAction"));
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(close, &QAction::triggered, this, &QWidget::close);
    for (QAction* action : toolbar->actions()) {
        if (QWidget* button = toolbar->widgetForAction(action); button && !action->isSeparator()) {
            // Buttons that a toolbar makes for its actions take no focus by default, so Tab would
            // pass them by.
            button->setFocusPolicy(Qt::StrongFocus);
            //: A command and its shortcut
            const QString withShortcut =
                tr("%1 (%2)").arg(action->iconText(), action->shortcut().toString(QKeySequence::NativeText));
            // iconText leaves out the ampersand and the dots, so the print button shows "Print
            // (Ctrl+P)"; Close has two shortcuts and shows the first, Esc.
            button->setToolTip(action->shortcut().isEmpty() ? action->iconText() : withShortcut);
        }
    }
    auto* toFirstCommand = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(toFirstCommand, &QShortcut::activated, this,
            [toolbar, print] { toolbar->widgetForAction(print)->setFocus(Qt::ShortcutFocusReason); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolbar);
    if (m_format.scaled()) {
        auto* notice = new QLabel(scaleNotice(m_format), this);
        notice->setObjectName(QStringLiteral("ScaleNotice"));
        notice->setStyleSheet(QStringLiteral("background: #fff3c0; padding: 4px;"));
        layout->addWidget(notice);
    }
    if (const QString missing = fontNotice(m_report->layout); !missing.isEmpty()) {
        auto* notice = new QLabel(missing, this);
        notice->setObjectName(QStringLiteral("FontNotice"));
        notice->setWordWrap(true);
        notice->setStyleSheet(QStringLiteral("background: #fff3c0; padding: 4px;"));
        layout->addWidget(notice);
    }
    m_scroll = new QScrollArea(this);
    m_scroll->setAccessibleName(tr("Report pages"));
    // The scroll area does not resize its widget, so the view keeps the size setZoom gives it and
    // scroll bars appear when that is larger than the window.
    m_view = new ReportPageView(*m_renderer, m_format, m_scroll);
    m_scroll->setWidget(m_view);
    m_scroll->setAlignment(Qt::AlignHCenter);
    layout->addWidget(m_scroll);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1000);
    resize(std::min(m_view->width() + 40, available.width() * 9 / 10), available.height() * 9 / 10);
}

ReportPreview::~ReportPreview() = default;

ReportPreview* ReportPreview::open(report::Report report, QWidget* parent, Connection* history)
{
    auto* preview = new ReportPreview(std::move(report), parent, history);
    preview->show();
    preview->raise();
    // The keys of the preview (Esc, Ctrl+P, Ctrl+E) must reach it, not the
    // screen it was opened from.
    preview->activateWindow();
    return preview;
}

QPageSize ReportPreview::defaultPaper()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull()) {
        const QPageSize size = printer.defaultPageSize();
        if (size.isValid())
            return size;
    }
    return QPageSize(QPageSize::A4);
}

int ReportPreview::pageCount() const
{
    return m_renderer->pageCount();
}

void ReportPreview::applyZoom()
{
    double zoom = m_zoom->currentData().toDouble();
    if (zoom <= 0.0) {
        // Fit width: page width grows in proportion to zoom, so the present zoom times wanted over
        // present width gives the new one. In a viewport of 940 pixels a page 793 wide at zoom 1.0
        // gets 900 / 793, about 1.13. The 40 pixels cover the two gaps of 16 and 8 to spare; max
        // keeps the division from zero.
        const double width = m_scroll->viewport()->width() - 40;
        zoom = m_view->zoom() * width / std::max(1, m_view->pageSize().width());
    }
    m_view->setZoom(zoom);
}

bool ReportPreview::exportPdf(const QString& path)
{
    const QString title = tr("Export to PDF");
    QString error;
    WorkProgress progress(this, title, tr("Exporting to PDF"),
                          //: The steps of the work: "3 of 10 pages"
                          tr("pages"), QStringLiteral("ExportProgress"), WorkProgress::Stop::Cancellable);
    const report::PrintOutcome outcome =
        report::exportPdf(*m_renderer, m_format, path, &error,
                          [&progress](int done, int total) { return progress.step(done, total); });
    switch (outcome) {
    case report::PrintOutcome::Done:
        // History is written only after the exporter reports Done, so a cancelled or failed export
        // leaves no entry.
        recordOutput([&path](Connection& db, const QString& list, qint64 rows) {
            HistoryEvents::exported(db, list, rows, path, QStringLiteral("PDF"));
        });
        return true;
    case report::PrintOutcome::Cancelled:
        showMessage(this, tr("The export was cancelled: no file has been written."), title, MsgButtons::Ok,
                    MsgIcon::Information);
        return false;
    case report::PrintOutcome::Failed:
        break;
    }
    showMessage(this, error, title, MsgButtons::Ok, MsgIcon::Critical);
    return false;
}

// A list called "Class 1/2" is suggested as "Class 1-2.pdf"; left in, the slash would read as a
// folder.
QString ReportPreview::suggestedFile(const QString& suffix) const
{
    // A list named after a selection may hold a slash; a file name may not.
    QString name = m_report->layout.listName();
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QDir::home().filePath(name + suffix);
}

void ReportPreview::chooseAndExport()
{
    const QString path = choosePdfToSave(this, tr("Export to PDF"), suggestedFile(QStringLiteral(".pdf")));
    if (!path.isEmpty())
        exportPdf(path);
}

// Works from the report itself, not from the rendered pages, so paper and scale have no effect on
// the file.
bool ReportPreview::exportCsv(const QString& path)
{
    QString error;
    if (csv::saveFile(path, report::toCsv(*m_report), &error)) {
        recordOutput([&path](Connection& db, const QString& list, qint64 rows) {
            HistoryEvents::exported(db, list, rows, path, QStringLiteral("CSV"));
        });
        return true;
    }
    showMessage(this, error, tr("Export to spreadsheet"), MsgButtons::Ok, MsgIcon::Critical);
    return false;
}

void ReportPreview::chooseAndExportCsv()
{
    const QString path =
        chooseCsvToSave(this, tr("Export to spreadsheet"), suggestedFile(QStringLiteral(".csv")));
    if (!path.isEmpty())
        exportCsv(path);
}

void ReportPreview::printReport()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(m_report->layout.listName());
    printer.setPageLayout(m_format.pageLayout);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print %1").arg(m_report->layout.previewTitle));
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The paper may have been changed in the dialog: fit the layout to it.
    const QPageLayout chosen = printer.pageLayout();
    const report::PageFormat format =
        report::choosePageFormat(m_report->layout, chosen.pageSize(), minimumMarginsInPoints(chosen));
    // Asks only when the chosen paper makes the report shrink and the preview's paper did not; a
    // preview that is scaled already says so in its notice.
    if (format.scaled() && !m_format.scaled()) {
        const auto answer = showMessage(
            this, scaleNotice(format) + QLatin1Char('\n') + tr("Print it anyway?"),
            tr("Print %1").arg(m_report->layout.previewTitle), MsgButtons::OkCancel, MsgIcon::Warning);
        if (answer != QMessageBox::Ok)
            return;
    }
    printWith(printer, format);
}

bool ReportPreview::print(QPrinter& printer)
{
    const QPageLayout chosen = printer.pageLayout();
    return printWith(printer, report::choosePageFormat(m_report->layout, chosen.pageSize(),
                                                       minimumMarginsInPoints(chosen)));
}

bool ReportPreview::printWith(QPrinter& printer, const report::PageFormat& format)
{
    const QString title = tr("Print %1").arg(m_report->layout.previewTitle);
    // The preview's pages when the paper is the same; measured again for
    // another.
    std::unique_ptr<report::ReportRenderer> other;
    // Height alone decides, as it is all the renderer takes from the format; a change of width or
    // scale is handled through the format given to printPages.
    if (format.pageHeight != m_format.pageHeight)
        other = std::make_unique<report::ReportRenderer>(*m_report, format.pageHeight);
    // No Cancel: a print job stopped half way still sends the pages drawn.
    WorkProgress progress(this, title, tr("Printing"),
                          //: The steps of the work: "3 of 10 pages"
                          tr("pages"), QStringLiteral("PrintProgress"), WorkProgress::Stop::NotCancellable);
    const report::PrintOutcome outcome =
        report::printPages(other ? *other : *m_renderer, printer, format,
                           [&progress](int done, int total) { return progress.step(done, total); });
    // Everything but Done counts as a failure, and nothing is recorded for it.
    if (outcome != report::PrintOutcome::Done) {
        showMessage(this, tr("The report could not be printed."), title, MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    // A printer that writes a file (print to PDF) is named by its file.
    const QString target = printer.printerName().isEmpty() || printer.outputFormat() == QPrinter::PdfFormat
                               ? QDir::toNativeSeparators(printer.outputFileName())
                               : printer.printerName();
    recordOutput([&target](Connection& db, const QString& list, qint64 rows) {
        HistoryEvents::printed(db, list, rows, target);
    });
    return true;
}

// Runs after the output exists, so a database error is shown but does not undo it: exportPdf,
// exportCsv and printWith still return true. Without a history nothing is called. The count passed
// on is of the report's rows, not of its pages.
void ReportPreview::recordOutput(
    const std::function<void(Connection&, const QString& list, qint64 rows)>& record)
{
    if (!m_history)
        return;
    try {
        record(*m_history, m_report->layout.nameForHistory(), m_report->rows.count());
    } catch (const DbError& error) {
        showDataError(this, error);
    }
}

} // namespace rb
