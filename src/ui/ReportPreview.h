#pragma once

#include "reportengine/ReportRenderer.h"

#include <QPageSize>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QPrinter;
class QScrollArea;

namespace rb {

class Connection;

class ReportPageView;

// The print preview of one report: a window of its own, not modal, titled
// with the layout's preview title. Pages are drawn when they come into view,
// so the first page shows at once however long the report. Prints through
// the system's print dialog and exports to a PDF file the user chooses.
// Given the database the report was read from, each print and export is
// recorded in its history (which list, how many rows, where); the preview
// closes before that database does (it is marked as showing its data).
class ReportPreview : public QWidget
{
    Q_OBJECT

public:
    explicit ReportPreview(report::Report report, QWidget* parent = nullptr, Connection* history = nullptr);
    ~ReportPreview() override;

    // Opens a preview of the report and returns at once. The window deletes
    // itself when closed.
    static ReportPreview* open(report::Report report, QWidget* parent, Connection* history = nullptr);

    // The paper of the default printer, or A4 when there is none.
    static QPageSize defaultPaper();

    const report::Report& report() const { return *m_report; }
    const report::PageFormat& pageFormat() const { return m_format; }
    int pageCount() const;

    // Writes the report to a PDF file on the preview's paper; a failure is
    // shown to the user and returns false.
    bool exportPdf(const QString& path);
    // Writes the rows of the report, as its columns show them, to a
    // spreadsheet file; a failure is shown to the user and returns false.
    bool exportCsv(const QString& path);
    // Prints every page on `printer` as set up (the print dialog's choice);
    // a failure is shown to the user and returns false.
    bool print(QPrinter& printer);

private:
    void printReport();
    bool printWith(QPrinter& printer, const report::PageFormat& format);
    // Records a print or an export in the history, when there is one; a
    // failure to record is shown.
    void recordOutput(const std::function<void(Connection&, const QString& list, qint64 rows)>& record);
    QString suggestedFile(const QString& suffix) const; // in the home folder, named after the list
    void chooseAndExport();
    void chooseAndExportCsv();
    void applyZoom();

    std::unique_ptr<report::Report> m_report;
    Connection* m_history = nullptr;
    QPageSize m_paper;
    report::PageFormat m_format;
    std::unique_ptr<report::ReportRenderer> m_renderer;
    QScrollArea* m_scroll = nullptr;
    ReportPageView* m_view = nullptr;
    QComboBox* m_zoom = nullptr;
};

} // namespace rb
