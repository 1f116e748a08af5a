// Printing a list from its preview through Qt's print dialog to a cups-pdf
// queue of the test's own CUPS scheduler (started by the cups_start fixture).
#include "PdfText.h"
#include "SampleList.h"
#include "support/MessageBoxAnswerer.h"
#include "support/TestMain.h"
#include "ui/ReportPreview.h"
#include "ui/WorkProgress.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

using namespace rb;

namespace {

const QString Queue = QStringLiteral("RollbookPDF");

QString lpstat(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("lpstat"), arguments);
    process.waitForFinished();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// Asks the scheduler, every tenth of a second, until no job of the queue is
// pending or printing; false when that takes longer than a minute.
bool awaitQueueDone()
{
    const QDeadlineTimer deadline(60'000);
    while (!lpstat({QStringLiteral("-W"), QStringLiteral("not-completed"), QStringLiteral("-o"), Queue})
                .isEmpty()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    return true;
}

// How dark a grey page is on the whole: 0 for white, 1 for black.
double ink(const QImage& page)
{
    qint64 dark = 0;
    for (int y = 0; y < page.height(); ++y) {
        const uchar* line = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x)
            dark += 255 - line[x];
    }
    return double(dark) / (255.0 * page.width() * page.height());
}

} // namespace

class TestPrint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void listArrivesAtThePrinter();
};

void TestPrint::initTestCase()
{
    const QString socket = qEnvironmentVariable("CUPS_SERVER");
    if (!QFileInfo(socket).exists()) {
        const QString why =
            QStringLiteral("the test's CUPS scheduler is not running (%1): see cups_start").arg(socket);
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            QFAIL(qPrintable(why));
        QSKIP(qPrintable(why));
    }
    QCOMPARE(QPrinterInfo::defaultPrinterName(), Queue);
}

void TestPrint::listArrivesAtThePrinter()
{
    const QDir out(qEnvironmentVariable("ROLLBOOK_TEST_PDF_OUT"));
    const QStringList before = out.entryList({QStringLiteral("*.pdf")}, QDir::Files);

    QWidget owner;
    QPointer<ReportPreview> preview =
        ReportPreview::open(test::sampleList(test::sampleTeachers(130)), &owner);
    const int pages = preview->pageCount();
    QCOMPARE(pages, 3);
    QTemporaryDir dir;
    QVERIFY(preview->exportPdf(dir.filePath(QStringLiteral("exported.pdf"))));

    // The real print dialog, with the printers the scheduler offers: take
    // what it proposes. Only recorded here; compared once it is closed.
    QString dialogPrinter;
    QString jobName;
    QTimer::singleShot(0, this, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialogPrinter = dialog->printer()->printerName();
            jobName = dialog->printer()->docName();
            dialog->accept();
        }
    });
    test::MessageBoxAnswerer boxes;
    bool cancelOffered = true;
    ProgressHook progress([&cancelOffered](QProgressDialog& dialog, int, int) {
        cancelOffered = dialog.findChild<QPushButton*>() != nullptr;
        return true;
    });
    auto* print = preview->findChild<QAction*>(QStringLiteral("PrintAction"));
    QVERIFY(print);
    print->trigger();
    // Page by page, told of all three; a job cannot be stopped half sent.
    QCOMPARE(progress.steps, QStringList({"PrintProgress 1/3", "PrintProgress 2/3", "PrintProgress 3/3"}));
    QVERIFY(!cancelOffered);
    QCOMPARE(dialogPrinter, Queue);
    QCOMPARE(jobName, QStringLiteral("Duradev Details list")); // not the layout's code
    QCOMPARE(boxes.seen().size(), 0);

    QVERIFY2(awaitQueueDone(), "the job did not leave the queue within a minute");
    QStringList arrived = out.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    for (const QString& old : before)
        arrived.removeOne(old);
    QVERIFY2(
        arrived.size() == 1,
        qPrintable(QStringLiteral("PDFs that arrived: %1; jobs: %2")
                       .arg(arrived.join(QLatin1String(", ")),
                            lpstat({QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")}))));

    // Ghostscript's PDF keeps no text to compare: compare the pages as images
    // with the preview's own PDF of the same report.
    const QList<QImage> printed = test::pdfPageImages(out.filePath(arrived.first()), 30);
    const QList<QImage> exported = test::pdfPageImages(dir.filePath(QStringLiteral("exported.pdf")), 30);
    QCOMPARE(printed.size(), pages);
    QCOMPARE(exported.size(), pages);
    for (int i = 0; i < pages; ++i) {
        QVERIFY2(qAbs(printed[i].width() - exported[i].width()) <= 1 &&
                     qAbs(printed[i].height() - exported[i].height()) <= 1,
                 qPrintable(QStringLiteral("page %1: %2x%3 printed, %4x%5 exported")
                                .arg(i + 1)
                                .arg(printed[i].width())
                                .arg(printed[i].height())
                                .arg(exported[i].width())
                                .arg(exported[i].height())));
        const double printedInk = ink(printed[i]);
        const double exportedInk = ink(exported[i]);
        QVERIFY2(exportedInk > 0.005 && printedInk > 0.8 * exportedInk && printedInk < 1.25 * exportedInk,
                 qPrintable(QStringLiteral("page %1: ink %2 printed, %3 exported")
                                .arg(i + 1)
                                .arg(printedInk)
                                .arg(exportedInk)));
    }
    preview->close();
}

ROLLBOOK_TEST_MAIN(TestPrint)
#include "tst_print.moc"
