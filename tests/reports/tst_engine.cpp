#include "PdfText.h"
#include "SampleList.h"
#include "data/Clock.h"
#include "reportengine/FontFamilies.h"
#include "reportengine/HistoryReport.h"
#include "reportengine/LayoutCatalogue.h"
#include "reportengine/ReportRenderer.h"
#include "support/MessageBoxAnswerer.h"
#include "support/TestRunner.h"
#include "ui/ReportPreview.h"
#include "ui/WorkProgress.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QPaintEngine>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRawFont>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QToolBar>
#include <QWidgetAction>
#include <QtTest>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

using namespace rb;
using namespace rb::report;
using rb::test::pdfFonts;
using rb::test::pdfPageImages;
using rb::test::pdfPages;
using rb::test::sampleList;
using rb::test::sampleTeachers;

namespace {

// A layout with a label in every band, for the placement of bands.
Layout bandProbe(int reportHeader, int pageHeader, int detail, int pageFooter, int reportFooter)
{
    Layout layout;
    layout.name = layout.previewTitle = "Probe";
    layout.width = 9000;
    const std::array<int, SectionCount> heights = {reportHeader, pageHeader, detail, pageFooter,
                                                   reportFooter};
    const std::array<QString, SectionCount> texts = {"REPORTHEAD", "PAGEHEAD", {}, "FOOT%p", "REPORTEND"};
    for (int i = 0; i < SectionCount; ++i) {
        Band& band = layout.bands[std::size_t(i)];
        band.height = heights[std::size_t(i)];
        Control c;
        c.kind = Section(i) == Section::Detail ? ControlKind::Field : ControlKind::Label;
        c.name = "Probe";
        c.width = 4000;
        c.height = 285;
        c.text = texts[std::size_t(i)];
        c.column = "FName";
        band.controls.push_back(c);
    }
    return layout;
}

// A layout whose only control is one field of `column` in a detail band of `detailHeight`.
Layout oneFieldLayout(int detailHeight, const char* column, int width, int height)
{
    Layout layout = bandProbe(0, 0, detailHeight, 0, 0);
    for (Band& band : layout.bands)
        band.controls.clear();
    Control field;
    field.kind = ControlKind::Field;
    field.name = field.column = column;
    field.width = width;
    field.height = height;
    layout.band(Section::Detail).controls = {field};
    return layout;
}

QString exportToText(const Report& report, QStringList* pages = nullptr)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    QString error;
    if (!exportPdf(report, path, QPageSize(QPageSize::A4), &error))
        return "export failed: " + error;
    const QStringList text = pdfPages(path);
    if (pages)
        *pages = text;
    return text.join('\f');
}

// Test data: a row per layout of the catalogue, with its name as "layout".
void oneRowPerLayout()
{
    QTest::addColumn<QString>("layout");
    for (const QString& name : layoutNames())
        QTest::newRow(qPrintable(name)) << name;
}

// Left+Width of every control of every layout, band by band (report header,
// page header, detail, page footer), as the layout tables give them. In
// "A 7632+1290>B" the table's box of A runs into its neighbour B: A keeps its
// Left and ends where B begins, so that no text is printed over the next
// column.
struct TabledLayout
{
    const char* layout;
    std::array<const char*, 4> bands;
};

const TabledLayout layoutTables[] = {
    {"DR2",
     {"Image3 144+1305, Label12 1440+8193, Label13 3600+3888, Label14 8496+1155, Label8 1440+8208",
      "Heading1 0+864, Heading2 1008+1440, Heading3 4176+720, Heading4 5328+1155, Heading5 6480+1005, "
      "Heading6 7632+720, Heading7 8640+1020, Line2 144+9504",
      "TeaNo 0+864, Title 1008+435, FName 1440+2736, DOB 4176+1140, TGrade 5328+1155, ApoSub 6480+1155, "
      "NIC 7632+1290>PresSub, PresSub 8640+1020",
      "Label6 576+1155, Label20 1728+570, Label7 3888+2730, Label19 7632+2025, Line1 0+9075"}},
    {"DR3",
     {"Image3 144+1305, Label12 1440+7926, Label13 3600+3456, Label14 8208+1155, Label10 1440+7920",
      "Heading1 0+720, Heading2 1008+1440, Heading3 3600+864, Heading4 4752+1005, Heading5 6048+1140, "
      "Heading6 7344+1290, Heading7 8640+1020, Line2 144+9504",
      "TeaNo 0+1008, Title 1008+435, FName 1440+2025, TGrade 3600+1152, PresSub 4752+1290, EdQ 6048+1296, "
      "ProQ 7344+1140, ApoSub 8640+1020",
      "Label6 576+1155, Label20 1728+570, Label7 3744+2730, Label19 7344+2025, Line1 144+9075"}},
    {"DR4",
     {"Image3 144+1305, Label12 1296+7920, Label13 3600+3456, Label14 8064+1155, Label10 1440+7776",
      "Heading1 0+720, Heading2 1008+1440, Heading3 3600+1005, Heading4 4608+1155, Heading5 5760+855, "
      "Heading6 6768+1020, Heading7 7776+1305, Line2 0+9075",
      "TeaNo 0+1008, Title 1008+435, FName 1440+2160, PresSub 3600+1005, Mobile 4608+1155, DOB 5760+1008, "
      "Sex 6768+720, EdQ 7776+1020",
      "Label6 576+1155, Label20 1728+570, Label7 3744+2730, Label19 6768+2025, Line1 1008+7776"}},
    {"DR5",
     {"Image3 144+1305, Label13 1296+7920, Label14 3600+3312, Label15 8064+1155, Label12 1440+7776",
      "Heading1 0+720, Heading2 864+1440, Heading3 3888+1155, Heading4 5040+864, Heading5 6192+720, "
      "Heading6 7200+1155, Heading7 8496+870, Line2 0+9210",
      "TeaNo 0+864, Title 864+435, FName 1296+2592, Mobile 3888+864, Phone 5040+1008, DOB 6192+870, "
      "FApoDate 7200+1155, PresSub 8496+870",
      "Label6 720+1155, Label20 1872+570, Label7 4032+2730, Label19 7056+1725, Line1 144+9075"}},
    {"DR7",
     {"Image3 144+1305, Label10 1440+7638, Label13 3744+3168, Label14 8064+1005, Label12 1584+7488",
      "Heading1 0+864, Heading2 1008+1440, Heading3 3744+1152, Heading4 5040+870, Heading5 5904+855, "
      "Heading6 6768+1290, Heading7 8064+1152, Line2 0+9216",
      "TeaNo 0+1008, Title 1008+435>FName, FName 1296+2445, FApoDate 3744+1152, PresSub 5040+1008>DOB, "
      "DOB 5904+870>ProQ, ProQ 6768+1155, EdQ 8064+1020",
      "Label6 432+1155, Label20 1584+570, Label7 3744+2730, Label19 7056+2025, Line1 144+9075"}},
    {"DR8",
     {"Image3 144+1305, Label10 1296+7776, Label13 2592+5040, Label14 7776+1155, Label12 1440+7632",
      "Heading1 0+720, Heading2 1008+1440, Heading3 3024+1155, Heading4 4464+1155, Heading5 5760+870, "
      "Heading6 6768+1155, Heading7 8064+1155, Line2 0+9210",
      "TeaNo 0+870, Title 1008+435, FName 1440+2304>FApoDate, FApoDate 3024+1155, DOB 4464+855, "
      "TGrade 5760+1005, ProQ 6768+1155, EdQ 8064+1005",
      "Label6 432+1155, Label20 1584+570, Label7 3744+2730, Label19 7056+2025, Line1 144+9075"}},
    {"DR19",
     {"Image3 144+1305, Label10 1728+7920, Label13 3600+4320, Label14 8496+1155, Label12 2016+7485",
      "Heading1 432+720, Heading2 1872+1875, Label8 4464+1725, Label2 6192+1440, Label5 8208+1440, "
      "Line2 0+9792",
      "TeaNo 0+1152, Title 1440+432, FName 1872+2736>Text4, Text4 4464+1728, Text6 6192+1725, "
      "Text2 8208+1440",
      "Label6 432+1155, Label20 1584+570, Label7 3600+2730, Label19 7488+2025, Line1 144+9075"}},
    {"DR191",
     {"Image3 144+1305, Label10 1296+8208, Label13 3600+3744, Label14 8352+1155, Label12 1440+8064",
      "Heading1 0+720, Heading2 1584+2160, Label8 7344+1575, Line2 0+9363",
      "TeaNo 288+570, Title 864+576, FName 1440+3300, Text4 7344+1575",
      "Label6 432+1155, Label20 1584+570, Label7 3888+2730, Label19 7488+2025, Line1 144+9075"}},
    {"DR61",
     {"Image3 0+1440, Label11 1584+7500, Label7 3456+3750, Label5 7632+1575, Label12 1584+6048, "
      "Label8 6624+2595",
      "Label1 0+1008, Label2 1584+2160, Label3 5328+585, Label4 7776+1005, Line14 0+9345, Line1 0+9360, "
      "Line6 0+9345, Line12 1008+0, Line10 4752+0, Line11 6336+0",
      "Text1 0+1008, Text2 1152+3600, Line8 1008+0, Line4 4752+0, Line5 6336+0, Line2 0+9345",
      "Label6 432+1155, Label20 1584+570, Label7 3312+2730, Label19 6480+2580"}},
    {"DR171",
     {"Image3 144+1305, Label10 1584+7344, Label13 3024+4320, Label14 7920+1155, Label12 1728+6915",
      "Heading1 0+720, Heading2 1296+1875, Heading3 3312+1725>Heading4, Heading4 4896+2010, "
      "Heading5 7200+2580, Line2 0+9360",
      "TeaNo 0+1296, FName 1296+2736>Text2, Text2 3600+855, Text4 5472+1290, Text5 7776+1290",
      "Label6 432+1155, Label20 1584+570, Label7 3600+2730, Label19 7488+2025, Line1 144+9075"}},
    // The program's own list, not one of the original tables.
    {"History",
     {"Image3 144+1305, Label12 1440+8193, Label13 3600+3888, Label14 8496+1155, Label8 1440+8208",
      "Heading1 0+1224, Heading2 1296+936, Heading3 2304+936, Heading4 3312+1224, Heading5 4608+792, "
      "Heading6 5472+504, Heading7 6048+3672, Line2 0+9720",
      "At 0+1224, Who 1296+936, Workstation 2304+936, Event 3312+1224, Register 4608+792, TeacherNo "
      "5472+504, "
      "Details 6048+3672",
      "Label6 576+1155, Label20 1728+570, Label7 3888+2730, Label19 7632+2025, Line1 0+9075"}},
};

// A paint device that keeps the texts drawn on it with the origin of their
// baselines, at 1200 dots per inch. It sees the characters that are drawn in
// any script, where an exported file's text can only be read back for some.
class TextRecorder : public QPaintDevice
{
public:
    struct Item
    {
        QPointF origin;
        QString text;
    };

    TextRecorder()
        : m_engine(*this)
    {
    }
    ~TextRecorder() override = default;

    QPaintEngine* paintEngine() const override { return &m_engine; }
    const std::vector<Item>& items() const { return m_items; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 12000;
        case PdmHeight:
            return 20000;
        case PdmWidthMM:
            return 254;
        case PdmHeightMM:
            return 423;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 1200;
        case PdmNumColors:
            return std::numeric_limits<int>::max();
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(TextRecorder& device)
            : QPaintEngine(AllFeatures)
            , m_device(device)
        {
        }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF& origin, const QTextItem& item) override
        {
            m_device.m_items.push_back({origin, item.text()});
        }
        Type type() const override { return User; }

    private:
        TextRecorder& m_device;
    };

    mutable Engine m_engine;
    std::vector<Item> m_items;
};

// The long date of `locale` that is widest in `font`, over eight years of
// days: every weekday and month name, with one- and two-digit days.
QDate widestLongDate(const QLocale& locale, const QFont& font)
{
    const QFontMetricsF metrics(font);
    QDate widest;
    double most = -1;
    for (QDate day(2020, 1, 1); day.year() < 2028; day = day.addDays(1)) {
        const double width = metrics.horizontalAdvance(locale.toString(day, QLocale::LongFormat));
        if (width > most) {
            most = width;
            widest = day;
        }
    }
    return widest;
}

// The bounding rectangle of the pixels darker than `threshold` (grey level)
// inside `area`; an invalid rectangle when there are none.
QRect inkBounds(const QImage& image, const QRect& area, int threshold = 128)
{
    QRect bounds;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (qGray(image.pixel(x, y)) < threshold)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Dark pixels: darker than mid-grey.
bool isInk(const QImage& image, int x, int y)
{
    return x < image.width() && y < image.height() && qGray(image.pixel(x, y)) < 128;
}

// What a name with a vowel sign shows beside the same name without it, both
// drawn from the same origin: the pixels that are ink in `with` only, and
// how much wider its ink is.
struct SignInk
{
    int added = 0;
    int widened = 0;
};

SignInk signInk(const QImage& without, const QImage& with)
{
    SignInk ink;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (isInk(with, x, y) && !isInk(without, x, y))
                ++ink.added;
        }
    }
    ink.widened = inkBounds(with, with.rect()).width() - inkBounds(without, without.rect()).width();
    return ink;
}

// Names in Sinhala and Tamil, each beside the same name without one vowel
// sign, in the family that must draw them. A sign that takes room of its own
// beside its consonant ("spacing") must widen the name; every sign must add
// ink. A font that draws a sign with no advance over its consonant, or not at
// all, fails one of the two.
void vowelSignCases()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("without");
    QTest::addColumn<QString>("with");
    QTest::addColumn<bool>("spacing");

    const QString sinhala = QStringLiteral("Noto Sans Sinhala");
    QTest::newRow("Sinhala aela-pilla") << sinhala << QStringLiteral("ශන්ත") << QStringLiteral("ශාන්ත") << true;
    QTest::newRow("Sinhala is-pilla") << sinhala << QStringLiteral("කුමාර") << QStringLiteral("කුමාරි") << false;
    QTest::newRow("Sinhala paa-pilla")
        << sinhala << QStringLiteral("කමාරි") << QStringLiteral("කුමාරි") << false;
    QTest::newRow("Sinhala kombuva") << sinhala << QStringLiteral("සනවිරත්න") << QStringLiteral("සෙනවිරත්න")
                                     << true;
    QTest::newRow("Sinhala kombuva and aela-pilla")
        << sinhala << QStringLiteral("කළඹ") << QStringLiteral("කොළඹ") << true;
    QTest::newRow("Sinhala rakaransaya")
        << sinhala << QStringLiteral("විකම") << QStringLiteral("වික්‍රම") << false;
    const QString tamil = QStringLiteral("Lohit Tamil");
    QTest::newRow("Tamil aa") << tamil << QStringLiteral("ரமநாதன்") << QStringLiteral("ராமநாதன்") << true;
    QTest::newRow("Tamil i") << tamil << QStringLiteral("சவா") << QStringLiteral("சிவா") << false;
    QTest::newRow("Tamil u") << tamil << QStringLiteral("சப்ரமணியம்") << QStringLiteral("சுப்ரமணியம்") << false;
    QTest::newRow("Tamil e") << tamil << QStringLiteral("சல்வி") << QStringLiteral("செல்வி") << true;
    QTest::newRow("Tamil ee") << tamil << QStringLiteral("கணசன்") << QStringLiteral("கணேசன்") << true;
    QTest::newRow("Tamil ai") << tamil << QStringLiteral("வரவன்") << QStringLiteral("வைரவன்") << true;
    QTest::newRow("Tamil o") << tamil << QStringLiteral("பன்னம்பலம்") << QStringLiteral("பொன்னம்பலம்") << true;
}

// Whether a name drawn with a vowel sign shows the sign: it adds ink where
// the name without it has none, and a sign that takes room of its own
// widens the name. `em` is the size of the font in pixels. Says what it saw
// in `why`.
bool showsTheSign(const QImage& without, const QImage& with, bool spacing, double em, QString* why)
{
    const SignInk ink = signInk(without, with);
    *why = QStringLiteral("%1 pixels of ink added, %2 pixels wider").arg(ink.added).arg(ink.widened);
    return ink.added > em && (!spacing || ink.widened > em * 0.15);
}

} // namespace

class TestEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Clock::set(QDateTime(QDate(2016, 3, 7), QTime(10, 0))); }
    void cleanup() { Clock::set({}); }

    void paginate_data();
    void paginate();
    void longListRepeatsPageBandsInPdf();
    void reportFooterFollowsLastRow();
    void emptyListShowsFrame();
    void layoutFontHasArialWidths();
    void wrapsAndCutsTexts();
    void grownRowsPrintTheirWholeText();
    void hiddenControlsAreNotPrinted();
    void colouredFieldIsDrawnInItsColour();
    void printCodesAndFieldForms();
    void fillOperationsAddressBandAndControl();
    void logoLoading_data();
    void logoLoading();
    void pageFormatFitsLayoutWidth_data();
    void pageFormatFitsLayoutWidth();
    void catalogueControlsStayInsideTheirBands();
    void catalogueFieldsDoNotOverlap();
    void catalogueMatchesLayoutTables_data();
    void catalogueMatchesLayoutTables();
    void previewIsNonModalAndTitled();
    void previewWorksByKeyboard_data();
    void previewWorksByKeyboard();
    void pdfExportStopsWhereTold_data();
    void pdfExportStopsWhereTold();
    void previewExportShowsProgress_data();
    void previewExportShowsProgress();
    void runTimeTextsPrintAsTheyAre();
    void longestPrintDateFitsItsBox_data();
    void longestPrintDateFitsItsBox();
    void wrappedTextKeepsItsBaseline_data();
    void wrappedTextKeepsItsBaseline();
    void repeatedTextStandsWhereItFirstStood_data();
    void repeatedTextStandsWhereItFirstStood();
    void reportFooterWithNothingToPrintAddsNoPage_data();
    void reportFooterWithNothingToPrintAddsNoPage();
    void vowelSignsShowOnScreen_data() { vowelSignCases(); }
    void vowelSignsShowOnScreen();
    void vowelSignsPrintInPdf_data() { vowelSignCases(); }
    void vowelSignsPrintInPdf();
};

// Band heights 1000 / 500 / 300 / 200 / 400 on a page of 3000 twips: the
// first page takes 4 rows under the report header, later pages 7.
void TestEngine::paginate_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("rowsPerPage");
    QTest::addColumn<int>("footerTop");

    QTest::newRow("no rows: headers and footer on one page") << 0 << QList<int>{0} << 1500;
    QTest::newRow("footer fits under the last row") << 3 << QList<int>{3} << 2400;
    QTest::newRow("footer moves to a page of its own") << 4 << QList<int>{4, 0} << 500;
    QTest::newRow("second page full, footer moves") << 11 << QList<int>{4, 7, 0} << 500;
    QTest::newRow("a row beyond two pages") << 12 << QList<int>{4, 7, 1} << 800;
}

void TestEngine::paginate()
{
    QFETCH(int, rows);
    QFETCH(QList<int>, rowsPerPage);
    QFETCH(int, footerTop);

    const std::vector<PagePlan> pages = report::paginate(bandProbe(1000, 500, 300, 200, 400), rows, 3000);
    QList<int> counts;
    int next = 0;
    for (const PagePlan& page : pages) {
        counts.append(page.rowCount);
        if (page.rowCount > 0)
            QCOMPARE(page.firstRow, next);
        next += page.rowCount;
        QCOMPARE(page.reportHeader, &page == &pages.front());
        QCOMPARE(page.reportFooter, &page == &pages.back());
    }
    QCOMPARE(counts, rowsPerPage);
    QCOMPARE(pages.back().reportFooterTop, footerTop);
    QCOMPARE(pages.front().detailTop, 1500);
    if (pages.size() > 1)
        QCOMPARE(pages[1].detailTop, 500);
}

void TestEngine::longListRepeatsPageBandsInPdf()
{
    const int count = 130; // more than two A4 pages of DR2
    QStringList pages;
    exportToText(sampleList(sampleTeachers(count)), &pages);
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));

    int expected = 1;
    for (int p = 0; p < pages.size(); ++p) {
        const QString& text = pages[p];
        QVERIFY2(text.contains("Duradev Name") && text.contains("Appointed"), qPrintable(text.left(400)));
        QVERIFY(text.contains("Rollbook"));
        const QRegularExpression pageNumber("Page Number\\s+(\\d+)");
        QCOMPARE(pageNumber.match(text).captured(1).toInt(), p + 1);
        QCOMPARE(text.contains("Hill Side College"), p == 0);
        QCOMPARE(text.contains("Record(s)"), p == 0);
        // Rows in order, each once.
        const QRegularExpression name("Name(\\d{4})x");
        auto it = name.globalMatch(text);
        while (it.hasNext())
            QCOMPARE(it.next().captured(1).toInt(), expected++);
    }
    QVERIFY(pages.first().contains("130 Record(s)"));
    QCOMPARE(expected, count + 1);
}

void TestEngine::reportFooterFollowsLastRow()
{
    std::vector<QVariantList> rows;
    for (int i = 0; i < 120; ++i)
        rows.push_back({QStringLiteral("Row%1z").arg(i)});
    const Report report =
        makeReport(bandProbe(1000, 500, 285, 285, 400), ReportRows({"FName"}, std::move(rows)));
    QStringList pages;
    exportToText(report, &pages);
    QVERIFY(pages.size() >= 3);
    for (int p = 0; p < pages.size(); ++p) {
        QCOMPARE(pages[p].contains("REPORTHEAD"), p == 0);
        QVERIFY(pages[p].contains("PAGEHEAD"));
        QVERIFY(pages[p].contains(QStringLiteral("FOOT%1").arg(p + 1)));
        QCOMPARE(pages[p].contains("REPORTEND"), p == pages.size() - 1);
    }
    const QString& last = pages.last();
    QVERIFY(last.indexOf("Row119z") < last.indexOf("REPORTEND"));
}

void TestEngine::emptyListShowsFrame()
{
    QStringList pages;
    exportToText(sampleList(sampleTeachers(0)), &pages);
    QCOMPARE(pages.size(), 1);
    const QString& text = pages.first();
    QVERIFY(text.contains("0 Record(s)"));
    QVERIFY(text.contains("Hill Side College"));
    QVERIFY(text.contains("Duradev Details"));
    QVERIFY(text.contains("Duradev Grade"));
    QVERIFY(text.contains("Present"));
    QVERIFY(text.contains("Page Number"));
    QVERIFY(!text.contains("Name0"));
}

// The lists are laid out in Arial's widths. "Duradev Grade" is 6.836 em wide
// in Arial (and in Liberation Sans, which has the same widths); DejaVu Sans,
// what fontconfig picks when no Arial-metric family is installed, is about
// 15 % wider.
void TestEngine::layoutFontHasArialWidths()
{
    const QString designed = FontSpec{}.family;
    const QString family = installedFamily(designed);
    QVERIFY2(hasDesignedWidths(designed),
             qPrintable(QStringLiteral("no family with Arial's widths is installed (got %1): install the "
                                       "package %2")
                            .arg(QFontInfo(QFont(family)).family(), fontPackageFor(designed))));
    QFont font(family);
    font.setPixelSize(1000);
    font.setHintingPreference(QFont::PreferNoHinting);
    const double width = QFontMetricsF(font).horizontalAdvance(QStringLiteral("Duradev Grade"));
    QVERIFY2(qAbs(width - 6836) < 35,
             qPrintable(QStringLiteral("%1: %2 per 1000 em").arg(family).arg(width)));
}

void TestEngine::wrapsAndCutsTexts()
{
    Layout layout = bandProbe(0, 0, 285, 0, 900);
    // Two lines of 8 point text fit 480 twips; the third does not.
    Control wrapped = layout.band(Section::ReportFooter).controls.front();
    wrapped.name = "Wrapped";
    wrapped.width = 1440;
    wrapped.height = 480;
    wrapped.text = "alpha bravo charlie delta echo foxtrot golf hotel india juliet kilo lima mike";
    layout.band(Section::ReportFooter).controls = {wrapped};
    Control single = wrapped;
    single.name = "Single";
    single.top = 600;
    single.height = 285;
    single.width = 600;
    single.text = "Supercalifragilisticexpialidocious";
    layout.band(Section::ReportFooter).controls.push_back(single);

    // A long name in a list keeps one line.
    std::vector<QVariantList> rows = {
        {"Wickramasinghe Arachchige Dona Kusumawathie Seneviratne Jayasundara"}};
    const QString text = exportToText(makeReport(layout, ReportRows({"FName"}, std::move(rows))));

    QVERIFY2(text.contains("alpha") && text.contains("delta"), qPrintable(text));
    QVERIFY2(!text.contains("mike") && !text.contains("lima"), qPrintable(text));
    QVERIFY(text.contains("Wickramasinghe"));
    QVERIFY2(!text.contains("Jayasundara"), qPrintable(text));
    // A word wider than its box is broken inside the box and cut after one line.
    QVERIFY(text.contains("Super"));
    QVERIFY(!text.contains("docious"));
}

// The printed history holds every line of an entry: the row grows for a
// long text, and an entry longer than a page goes on over the next pages,
// each line once, with the pages' own bands and the rows after it.
void TestEngine::grownRowsPrintTheirWholeText()
{
    const auto entry = [](const QString& kind, const QJsonObject& details) {
        HistoryEntry e;
        e.at = QDateTime(QDate(2026, 3, 7), QTime(10, 0));
        e.who = QStringLiteral("Administrator");
        e.workstation = QStringLiteral("office-pc");
        e.kind = kind;
        e.registerKind = RegisterKind::Serving;
        e.teacher = 77;
        e.details = details;
        return e;
    };
    // A deletion names every column of the teacher; the longest of a page's
    // worth of words.
    QJsonObject deleted;
    QStringList columns;
    for (int i = 1; i <= 39; ++i) {
        const QString value = QStringLiteral("v%1x").arg(i, 2, 10, QLatin1Char('0'));
        deleted.insert(QStringLiteral("Column%1").arg(i, 2, 10, QLatin1Char('0')), value);
        columns.append(value);
    }
    QStringList words;
    for (int i = 1; i <= 1500; ++i)
        words.append(QStringLiteral("w%1z").arg(i, 4, 10, QLatin1Char('0')));
    const QList<HistoryEntry> entries = {
        entry(QStringLiteral("teacher.deleted"), {{QStringLiteral("values"), deleted}}),
        entry(QStringLiteral("import"), {{QStringLiteral("file"), words.join(QLatin1Char(' '))}}),
        entry(QStringLiteral("logon"), {{QStringLiteral("as"), QStringLiteral("lastrowq")}}),
    };
    QStringList pages;
    exportToText(makeHistoryReport(entries, QStringLiteral("Hill Side College"), {}, {}), &pages);
    QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
    const QString text = pages.join(QLatin1Char('\n'));
    const auto inOrder = [&text](const QStringList& tokens) {
        qsizetype at = 0;
        for (const QString& token : tokens) {
            const qsizetype found = text.indexOf(token, at);
            if (found < 0 || text.indexOf(token, found + token.size()) >= 0)
                return token + QStringLiteral(" is missing, out of order or printed twice");
            at = found + token.size();
        }
        return QString();
    };
    QCOMPARE(inOrder(columns), QString());
    QCOMPARE(inOrder(words), QString());
    QVERIFY(text.indexOf(QStringLiteral("w1500z")) < text.indexOf(QStringLiteral("lastrowq")));
    for (int p = 0; p < pages.size(); ++p) {
        QVERIFY2(pages[p].contains(QStringLiteral("Changes and details")), qPrintable(QString::number(p)));
        const QRegularExpression pageNumber(QStringLiteral("Page Number\\s+(\\d+)"));
        QCOMPARE(pageNumber.match(pages[p]).captured(1).toInt(), p + 1);
    }
}

void TestEngine::hiddenControlsAreNotPrinted()
{
    Layout layout = layoutByName("DR61");
    layout.setVisible("Section2", "Label3", false);
    layout.setVisible("Section2", "Label4", false);
    layout.setText("Section4", "Label7", "Duradevs' List");
    const QString text = exportToText(makeReport(layout, sampleTeachers(3)));
    QVERIFY(text.contains("Duradev Name"));
    QVERIFY(text.contains("Duradevs' List"));
    QVERIFY(!text.contains("Signature"));
    QVERIFY(!text.contains("Date  ") && !text.contains(" Date\n"));

    // The catalogue itself is not changed by filling a copy.
    QVERIFY(layoutByName("DR61").control("Section2", "Label4").visible);
    QCOMPARE(layoutByName("DR61").control("Section4", "Label7").text, QString("Signature Sheet"));
}

void TestEngine::colouredFieldIsDrawnInItsColour()
{
    std::vector<QVariantList> rows = {
        {"Mr.", "Perera", 7, "1970-01-15", "SLTS 1", "N/A", "1995-02-01", "2005-03-01"}};
    const ReportRows data({"Title", "FName", "TeaNo", "DOB", "TGrade", "NIC", "FApoDate", "ADTSchool"},
                          std::move(rows), {"DOB", "FApoDate", "ADTSchool"});

    // Counts strongly red pixels inside a detail control's box on page 1.
    auto redPixels = [&](const Layout& layout, const QString& control) {
        const Report report = makeReport(layout, data);
        const ReportRenderer renderer(report, 15000);
        QImage image(1200, 1400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        const double scale = 1200.0 / 10000.0;
        renderer.paintPage(painter, 0, QPointF(0, 0), scale);
        painter.end();
        const Control& c = report.layout.control("Section1", control);
        const int top = layout.band(Section::ReportHeader).height + layout.band(Section::PageHeader).height;
        int red = 0;
        for (int y = int(top * scale); y < int((top + c.height) * scale); ++y) {
            for (int x = int(c.left * scale); x < int((c.left + c.width) * scale); ++x) {
                const QColor px = image.pixelColor(x, y);
                red += px.red() > 200 && px.green() < 90 && px.blue() < 90;
            }
        }
        return red;
    };

    Layout plain = layoutByName("DR171");
    QCOMPARE(redPixels(plain, "Text4"), 0);
    Layout coloured = layoutByName("DR171");
    coloured.setForeColor("Section1", "Text4", colourByName("red"));
    QVERIFY(redPixels(coloured, "Text4") > 5);
    QCOMPARE(redPixels(coloured, "Text2"), 0);
}

// The texts drawn on every page, a line for each baseline, in the order they
// were drawn: readable in any script, unlike an exported file's text.
QString drawnText(const Report& report)
{
    const ReportRenderer renderer(report, 15000);
    QString text;
    for (int page = 0; page < renderer.pageCount(); ++page) {
        TextRecorder recorder;
        QPainter painter(&recorder);
        renderer.paintPage(painter, page, QPointF(0, 0), 1200.0 / 1440.0);
        painter.end();
        std::optional<double> baseline;
        for (const TextRecorder::Item& item : recorder.items()) {
            if (baseline && !qFuzzyCompare(*baseline, item.origin.y()))
                text += QLatin1Char('\n');
            baseline = item.origin.y();
            text += item.text;
        }
        text += QLatin1Char('\f');
    }
    return text;
}

// Whether `expected` was drawn. Right-to-left texts are drawn in runs in
// visual order, so for them every character must have been drawn (as often as
// it occurs), whatever the order.
bool wasDrawn(const QString& drawn, const QString& expected)
{
    if (!expected.isRightToLeft() && !std::any_of(expected.begin(), expected.end(), [](QChar c) {
            return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
        }))
        return drawn.contains(expected);
    for (const QChar c : expected) {
        if (c.isSpace() || c.category() == QChar::Other_Format)
            continue;
        if (drawn.count(c) < expected.count(c))
            return false;
    }
    return true;
}

void TestEngine::printCodesAndFieldForms()
{
    Layout layout = bandProbe(600, 0, 285, 285, 0);
    Control& head = layout.band(Section::ReportHeader).controls.front();
    head.text = "L[%D] S[%d] P[%p]";
    head.width = 8000;
    std::vector<QVariantList> rows = {{"1965-03-07", 42, QVariant()}, {QVariant(), 43, "x"}};
    layout.band(Section::Detail).controls.front().column = "dob";
    Control number = layout.band(Section::Detail).controls.front();
    number.column = "TEANO";
    number.left = 5000;
    layout.band(Section::Detail).controls.push_back(number);
    const QString text =
        drawnText(makeReport(layout, ReportRows({"DOB", "TeaNo", "Other"}, std::move(rows), {"DOB"})));

    const QLocale locale = QLocale::system();
    const QDate printed(2016, 3, 7);
    QVERIFY2(wasDrawn(text, "L[" + locale.toString(printed, QLocale::LongFormat) + "]"), qPrintable(text));
    QVERIFY(wasDrawn(text, "S[" + locale.toString(printed, QLocale::ShortFormat) + "]"));
    QVERIFY(text.contains("P[1]"));
    const QString born = locale.toString(QDate(1965, 3, 7), QLocale::ShortFormat);
    QVERIFY(wasDrawn(text, born));
    if (born != QLatin1String("1965-03-07")) // the stored form is not printed
        QVERIFY(!text.contains("1965-03-07"));
    QVERIFY(text.contains("42") && text.contains("43"));
}

void TestEngine::fillOperationsAddressBandAndControl()
{
    Layout layout = layoutByName("dr19");
    layout.setText("section2", "label8", "Sex");
    layout.setColumn("Section1", "Text4", "Sex");
    QCOMPARE(layout.control("Section2", "Label8").text, QString("Sex"));
    QCOMPARE(layout.control("Section1", "Text4").column, QString("Sex"));
    // The same control name in another band is another control.
    QVERIFY(layout.findControl("Section4", "Label8") == nullptr);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, layout.setText("Section4", "Label8", "x"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, layout.setVisible("Section9", "Label8", false));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, layoutByName("DR99"));
    QCOMPARE(layoutNames(), QStringList({"DR2", "DR3", "DR4", "DR5", "DR7", "DR8", "DR19", "DR191", "DR61",
                                         "DR171", "History"}));
    QCOMPARE(colourByName("Orange-brown"), QColor(192, 64, 0));
    QCOMPARE(colourByName("dark red"), QColor(192, 0, 0));
    QVERIFY(!colourByName("mauve").isValid());
}

void TestEngine::logoLoading_data()
{
    QTest::addColumn<QString>("file"); // written into the temporary folder; "" for none
    QTest::addColumn<QString>("path"); // %1: the temporary folder
    QTest::addColumn<bool>("loaded");

    QTest::newRow("picture") << "logo.png"
                             << "%1/logo.png" << true;
    QTest::newRow("empty path") << ""
                                << "" << false;
    QTest::newRow("N/A") << ""
                         << "N/A" << false;
    QTest::newRow("missing file") << ""
                                  << "%1/nothing.png" << false;
    QTest::newRow("not a picture") << "logo.jpg"
                                   << "%1/logo.jpg" << false;
}

void TestEngine::logoLoading()
{
    QFETCH(QString, file);
    QFETCH(QString, path);
    QFETCH(bool, loaded);
    QTemporaryDir dir;
    if (file == "logo.png") {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(dir.filePath(file)));
    } else if (!file.isEmpty()) {
        QFile text(dir.filePath(file));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("this is not a picture");
    }
    Layout layout = layoutByName("DR2");
    layout.setImage("Section4", "Image3", QImage(5, 5, QImage::Format_RGB32)); // an earlier picture
    const QString resolved = path.contains("%1") ? path.arg(dir.path()) : path;
    QCOMPARE(layout.loadImage("Section4", "Image3", resolved), loaded);
    QCOMPARE(!layout.control("Section4", "Image3").image.isNull(), loaded);
}

void TestEngine::pageFormatFitsLayoutWidth_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<bool>("scaled");

    for (const QString& name : layoutNames()) {
        QTest::addRow("%s on A4", qPrintable(name)) << name << int(QPageSize::A4) << false << false;
        QTest::addRow("%s on Letter", qPrintable(name)) << name << int(QPageSize::Letter) << false << false;
    }
    QTest::newRow("A5 turns to landscape") << "DR171" << int(QPageSize::A5) << true << false;
    QTest::newRow("A6 is too small either way") << "DR171" << int(QPageSize::A6) << false << true;
}

void TestEngine::pageFormatFitsLayoutWidth()
{
    QFETCH(QString, layout);
    QFETCH(int, paper);
    QFETCH(bool, landscape);
    QFETCH(bool, scaled);

    const Layout design = layoutByName(layout);
    const PageFormat format = choosePageFormat(design, QPageSize(QPageSize::PageSizeId(paper)));
    QCOMPARE(format.pageLayout.orientation() == QPageLayout::Landscape, landscape);
    QCOMPARE(format.scaled(), scaled);
    const QMarginsF margins = format.pageLayout.margins(QPageLayout::Point);
    const double paperWidth = format.pageLayout.fullRectPoints().width();
    QVERIFY(margins.left() * 20 >= MinimumMargin - 1);
    QVERIFY(margins.right() * 20 >= MinimumMargin - 1);
    // What is printed across the page is the whole layout, at the scale told.
    QVERIFY(qAbs(paperWidth - margins.left() - margins.right() - design.width * format.scale / 20.0) < 0.5);
    if (!scaled)
        QVERIFY(qAbs(margins.left() - margins.right()) < 0.5);
}

// Every control of the catalogue lies inside the layout's width and inside
// its band's height, so nothing is printed over a neighbouring band.
void TestEngine::catalogueControlsStayInsideTheirBands()
{
    for (const QString& name : layoutNames()) {
        const Layout layout = layoutByName(name);
        for (int s = 0; s < SectionCount; ++s) {
            const Band& band = layout.bands[std::size_t(s)];
            for (const Control& c : band.controls) {
                const QString where = name + "." + sectionName(Section(s)) + "." + c.name;
                QVERIFY2(c.left >= 0 && c.left + c.width <= layout.width, qPrintable(where));
                QVERIFY2(c.top >= 0 && c.top + c.height <= band.height, qPrintable(where));
            }
        }
    }
}

// A long value is cut at its own box, never printed over the next column.
void TestEngine::catalogueFieldsDoNotOverlap()
{
    const int tolerance = 5; // twips
    for (const QString& name : layoutNames()) {
        const Layout layout = layoutByName(name);
        std::vector<Control> fields;
        for (const Control& c : layout.band(Section::Detail).controls) {
            if (c.kind == ControlKind::Field)
                fields.push_back(c);
        }
        std::sort(fields.begin(), fields.end(),
                  [](const Control& a, const Control& b) { return a.left < b.left; });
        for (std::size_t i = 1; i < fields.size(); ++i) {
            const Control& before = fields[i - 1];
            QVERIFY2(before.left + before.width <= fields[i].left + tolerance,
                     qPrintable(name + ": " + before.name + " runs into " + fields[i].name));
        }
    }
}

void TestEngine::catalogueMatchesLayoutTables_data()
{
    oneRowPerLayout();
}

// Every control of every layout stands where the layout tables place it, and
// the catalogue holds no control the tables do not place.
void TestEngine::catalogueMatchesLayoutTables()
{
    QFETCH(QString, layout);
    const Layout design = layoutByName(layout);
    const auto tabled = std::find_if(std::begin(layoutTables), std::end(layoutTables),
                                     [&](const TabledLayout& t) { return layout == t.layout; });
    QVERIFY(tabled != std::end(layoutTables));
    const std::array<Section, 4> sections = {Section::ReportHeader, Section::PageHeader, Section::Detail,
                                             Section::PageFooter};
    const QRegularExpression place("^(\\w+) (\\d+)\\+(\\d+)(?:>(\\w+))?$");
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const QString band = sectionName(sections[s]);
        QStringList catalogued;
        for (const Control& c : design.band(sections[s]).controls)
            catalogued.append(c.name);
        QStringList named;
        for (const QString& entry : QString::fromLatin1(tabled->bands[s]).split(", ")) {
            const QRegularExpressionMatch m = place.match(entry);
            QVERIFY2(m.hasMatch(), qPrintable(entry));
            named.append(m.captured(1));
            const Control& c = design.control(band, m.captured(1));
            const int left = m.captured(2).toInt();
            const int width = m.captured(3).toInt();
            const QString where = QStringLiteral("%1.%2 is %3+%4, table: %5")
                                      .arg(band, c.name)
                                      .arg(c.left)
                                      .arg(c.width)
                                      .arg(entry);
            QVERIFY2(c.left == left, qPrintable(where));
            if (m.hasCaptured(4)) {
                const int next = design.control(band, m.captured(4)).left;
                QVERIFY2(next < left + width, qPrintable(where + ": no need to end early"));
                QVERIFY2(c.left + c.width == next, qPrintable(where));
            } else {
                QVERIFY2(c.width == width, qPrintable(where));
            }
        }
        catalogued.sort();
        named.sort();
        QCOMPARE(catalogued, named);
    }
    QVERIFY(design.band(Section::ReportFooter).controls.empty());
}

void TestEngine::previewIsNonModalAndTitled()
{
    QWidget owner;
    QPointer<ReportPreview> preview = ReportPreview::open(sampleList(sampleTeachers(130)), &owner);
    QVERIFY(preview->isVisible());
    QVERIFY(!preview->isModal());
    QVERIFY(preview->isWindow());
    QCOMPARE(preview->windowTitle(), QString("DR2"));
    QCOMPARE(preview->pageCount(), 3);
    QVERIFY(preview->findChild<QObject*>("ScaleNotice") == nullptr);

    QTemporaryDir dir;
    QVERIFY(preview->exportPdf(dir.filePath("out.pdf")));
    QCOMPARE(pdfPages(dir.filePath("out.pdf")).size(), 3);
    preview->close();
    QTRY_VERIFY(preview.isNull());
}

void TestEngine::previewWorksByKeyboard_data()
{
    QTest::addColumn<QKeySequence>("close");
    QTest::newRow("Esc") << QKeySequence(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeySequence(Qt::CTRL | Qt::Key_W);
}

void TestEngine::previewWorksByKeyboard()
{
    QFETCH(QKeySequence, close);
    // Opened from an active window, the preview takes the keys.
    QWidget owner;
    owner.show();
    owner.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    QPointer<ReportPreview> preview = ReportPreview::open(sampleList(sampleTeachers(3)), &owner);
    QTRY_VERIFY(preview->isActiveWindow());
    const auto* toolbar = preview->findChild<QToolBar*>("PreviewToolbar");
    QStringList commands;
    for (QAction* action : toolbar->actions()) {
        QWidget* button = toolbar->widgetForAction(action);
        if (action->isSeparator() || !button)
            continue;
        if (button->focusPolicy() & Qt::TabFocus) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
            QVERIFY2(accessible && !accessible->text(QAccessible::Name).isEmpty(),
                     button->metaObject()->className());
        }
        if (qobject_cast<QWidgetAction*>(action))
            continue;
        QVERIFY2(button->focusPolicy() & Qt::TabFocus, qPrintable(action->text()));
        commands.append(action->text() + QLatin1Char('=') +
                        action->shortcut().toString(QKeySequence::PortableText));
    }
    QCOMPARE(commands, QStringList({"&Print...=Ctrl+P", "&Export to PDF...=Ctrl+E",
                                    "Export to &spreadsheet (CSV)...=Ctrl+Shift+E", "&Close=Esc"}));

    // F10 puts the focus on the first command.
    QTest::keyClick(preview, Qt::Key_F10);
    QCOMPARE(QApplication::focusWidget(), toolbar->widgetForAction(toolbar->actions().first()));
    QTest::keySequence(preview, close);
    QTRY_VERIFY(preview.isNull());
}

void TestEngine::pdfExportStopsWhereTold_data()
{
    QTest::addColumn<int>("stopAfter"); // 0: never
    QTest::addColumn<bool>("older");    // a file of that name is there before
    QTest::newRow("whole") << 0 << false;
    QTest::newRow("whole, over an older file") << 0 << true;
    QTest::newRow("cancelled after the first page") << 1 << false;
    QTest::newRow("cancelled at the last page, over an older file") << 3 << true;
}

// Page by page, each told; a cancel leaves no file, and a file already there
// as it was, and nothing else in its folder.
void TestEngine::pdfExportStopsWhereTold()
{
    QFETCH(int, stopAfter);
    QFETCH(bool, older);
    const Report report = sampleList(sampleTeachers(130));
    const PageFormat format = choosePageFormat(report.layout, QPageSize(QPageSize::A4));
    const ReportRenderer renderer(report, format.pageHeight);
    QCOMPARE(renderer.pageCount(), 3);
    QTemporaryDir dir;
    const QString path = dir.filePath("list.pdf");
    const QByteArray before = "an older file";
    if (older) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(before);
    }

    QList<int> told;
    QString error;
    const PrintOutcome outcome = exportPdf(renderer, format, path, &error, [&](int done, int total) {
        told.append(done);
        [&] { QCOMPARE(total, 3); }();
        return done != stopAfter;
    });
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             older || stopAfter == 0 ? QStringList{"list.pdf"} : QStringList{});
    if (stopAfter == 0) {
        QCOMPARE(outcome, PrintOutcome::Done);
        QCOMPARE(told, QList<int>({1, 2, 3}));
        QCOMPARE(pdfPages(path).size(), 3);
        return;
    }
    QCOMPARE(outcome, PrintOutcome::Cancelled);
    QVERIFY(error.isEmpty());
    QCOMPARE(told.size(), stopAfter);
    if (older) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
    }
}

void TestEngine::previewExportShowsProgress_data()
{
    QTest::addColumn<QString>("stop"); // how the user stops: "", "hook", "Escape"
    QTest::newRow("to the end") << QString();
    QTest::newRow("Cancel after the first page") << QStringLiteral("hook");
    QTest::newRow("Escape after the first page") << QStringLiteral("Escape");
}

void TestEngine::previewExportShowsProgress()
{
    QFETCH(QString, stop);
    QWidget owner;
    QPointer<ReportPreview> preview = ReportPreview::open(sampleList(sampleTeachers(130)), &owner);
    QCOMPARE(preview->pageCount(), 3);
    QString accessibleName;
    QString said;
    bool cancelReachable = false;
    ProgressHook hook([&](QProgressDialog& dialog, int done, int) {
        accessibleName = dialog.accessibleName();
        said = dialog.labelText();
        const auto* cancel = dialog.findChild<QPushButton*>();
        cancelReachable = cancel && (cancel->focusPolicy() & Qt::TabFocus) && cancel->text() == "Cancel";
        if (done == 1 && stop == "Escape") {
            dialog.show();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        }
        return !(done == 1 && stop == "hook");
    });
    test::MessageBoxAnswerer boxes;
    QTemporaryDir dir;
    const QString path = dir.filePath("out.pdf");
    QCOMPARE(preview->exportPdf(path), stop.isEmpty());

    QCOMPARE(accessibleName, QString("Export to PDF, progress"));
    QVERIFY(cancelReachable);
    if (stop.isEmpty()) {
        QCOMPARE(hook.steps, QStringList({"ExportProgress 1/3", "ExportProgress 2/3", "ExportProgress 3/3"}));
        QCOMPARE(said, QString("Exporting to PDF: 3 of 3 pages"));
        QCOMPARE(boxes.seen().size(), 0);
        QCOMPARE(pdfPages(path).size(), 3);
    } else {
        QCOMPARE(hook.steps, QStringList({"ExportProgress 1/3"}));
        QCOMPARE(said, QString("Exporting to PDF: 1 of 3 pages"));
        QCOMPARE(boxes.texts(), QStringList({"The export was cancelled: no file has been written."}));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    QVERIFY(!preview->findChild<QProgressDialog*>());
    preview->close();
    QTRY_VERIFY(preview.isNull());
}

// The layout's own texts carry the print codes; a text set at run time and a
// field's value print exactly as they are.
void TestEngine::runTimeTextsPrintAsTheyAre()
{
    Layout layout = layoutByName("DR4");
    layout.setText("Section4", "Label12", "St. %D %d %p College");
    layout.setText("Section4", "Label13", "Religion");
    layout.setText("Section4", "Label14", "1 Record(s)");
    layout.setText("Section4", "Label10", "50%pures List - St. %D %d %p College");
    std::vector<QVariantList> rows = {{7, "Mr.", "A. 100%perera"}};
    const QString text =
        exportToText(makeReport(layout, ReportRows({"TeaNo", "Title", "FName"}, std::move(rows))));

    QCOMPARE(text.count("St. %D %d %p College"), 2);
    QVERIFY2(text.contains("50%pures List - St. %D %d %p College"), qPrintable(text));
    QVERIFY(text.contains("A. 100%perera"));
    // The page footer's own code is still expanded.
    QVERIFY(QRegularExpression("Page Number\\s+1\\b").match(text).hasMatch());
}

void TestEngine::longestPrintDateFitsItsBox_data()
{
    oneRowPerLayout();
}

// The widest long date the workstation's language can produce is printed
// whole, on one line and inside its box, on every layout.
void TestEngine::longestPrintDateFitsItsBox()
{
    QFETCH(QString, layout);
    const Layout design = layoutByName(layout);
    const QLocale locale = QLocale::system();
    std::vector<std::pair<Section, Control>> dates;
    for (int s = 0; s < SectionCount; ++s) {
        for (const Control& c : design.bands[std::size_t(s)].controls) {
            if (c.text.contains("%D"))
                dates.emplace_back(Section(s), c);
        }
    }
    QVERIFY(!dates.empty());
    const FontSpec& spec = dates.front().second.font;
    QFont font(spec.family);
    font.setPointSizeF(spec.pointSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    Report report = makeReport(design, sampleTeachers(3));
    report.printDate = widestLongDate(locale, font);
    const QString printed = locale.toString(report.printDate, QLocale::LongFormat);

    const int pageHeight = 15000;
    const ReportRenderer renderer(report, pageHeight);
    auto bandTop = [&](Section section) {
        return section == Section::PageFooter ? pageHeight - design.band(section).height : 0;
    };

    // Every character of the date, drawn on one baseline inside the box.
    TextRecorder recorder;
    const double perTwip = 1200.0 / 1440.0;
    QPainter painter(&recorder);
    renderer.paintPage(painter, 0, QPointF(0, 0), perTwip);
    painter.end();
    for (const auto& [section, c] : dates) {
        const QRectF box(c.left * perTwip, (bandTop(section) + c.top) * perTwip, c.width * perTwip,
                         c.height * perTwip);
        // What is drawn from the box's left edge on, in the rows of the box.
        QString text;
        std::optional<double> baseline;
        for (const TextRecorder::Item& item : recorder.items()) {
            const QPointF& at = item.origin;
            if (at.y() <= box.top() || at.y() >= box.bottom() || at.x() < box.left())
                continue;
            text += item.text;
            if (!baseline)
                baseline = at.y();
            QCOMPARE(at.y(), *baseline);
        }
        QVERIFY2(baseline, qPrintable(c.name + " draws nothing"));
        // In the page footer the date stands on the baseline of "Page Number".
        if (section == Section::PageFooter) {
            const auto pageLabel = std::find_if(recorder.items().begin(), recorder.items().end(),
                                                [](const auto& item) { return item.text == "Page Number"; });
            QVERIFY(pageLabel != recorder.items().end());
            QVERIFY2(qAbs(*baseline - pageLabel->origin.y()) < 0.5,
                     qPrintable(QStringLiteral("%1 %2").arg(*baseline).arg(pageLabel->origin.y())));
        }
        // Every character of the date and nothing else (runs come in visual
        // order, which right-to-left scripts reverse).
        auto sorted = [](QString chars) {
            std::sort(chars.begin(), chars.end());
            return chars;
        };
        QCOMPARE(sorted(text), sorted(printed));
    }

    // Nothing is drawn to the right of a date's box, beyond what a last
    // glyph's ink may overhang its advance (30 twips), in the rows of the box
    // below the rule along the top of the page footer.
    const double scale = 0.1;
    QImage image(int(design.width * scale) + 20, int(pageHeight * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    painter.begin(&image);
    renderer.paintPage(painter, 0, QPointF(0, 0), scale);
    painter.end();
    for (const auto& [section, c] : dates) {
        const int right = int(std::ceil((c.left + c.width + 30) * scale));
        const QRect beside(right, int((bandTop(section) + c.top + 20) * scale), image.width() - right,
                           int((c.height - 20) * scale));
        const QRect ink = inkBounds(image, beside, 224);
        QVERIFY2(!ink.isValid(), qPrintable(QStringLiteral("%1: ink at x %2 beside a box ending at %3")
                                                .arg(c.name)
                                                .arg(ink.left())
                                                .arg((c.left + c.width) * scale)));
    }
}

void TestEngine::wrappedTextKeepsItsBaseline_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("rest");

    QTest::newRow("Latin") << "Wickramasinghe"
                           << " Arachchige Dona Kusumawathie Seneviratne Jayasundara";
    QTest::newRow("Sinhala") << "වික්‍රමසිංහ"
                             << " ආරච්චිගේ දොන කුසුමාවතී සෙනෙවිරත්න ජයසුන්දර";
    QTest::newRow("Tamil") << "தமிழ்செல்வி"
                           << " கணேசலிங்கம் சிவசுப்பிரமணியம் இராமநாதன் பாலசுப்பிரமணியம்";
    QTest::newRow("Latin, then Tamil") << "Hill"
                                       << " தமிழ்செல்வி கணேசலிங்கம் சிவசுப்பிரமணியம் இராமநாதன்";
}

// The first line of a text that wraps stands where the same word stands
// alone on one line, whatever the script of the line: one baseline rule.
void TestEngine::wrappedTextKeepsItsBaseline()
{
    QFETCH(QString, word);
    QFETCH(QString, rest);

    Layout layout = bandProbe(0, 0, 285, 0, 0);
    for (Band& band : layout.bands)
        band.controls.clear();
    Control single;
    single.kind = ControlKind::Field;
    single.name = "Single";
    single.column = "Single";
    single.width = 2400;
    single.height = 285;
    Control wrapped = single;
    wrapped.name = wrapped.column = "Wrapped";
    wrapped.left = 5000;
    layout.band(Section::Detail).controls = {single, wrapped};
    std::vector<QVariantList> rows = {{word, word + rest}};
    const Report report = makeReport(layout, ReportRows({"Single", "Wrapped"}, std::move(rows)));

    const double scale = 0.25;
    const ReportRenderer renderer(report, 2000);
    QImage image(int(layout.width * scale), int(600 * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.paintPage(painter, 0, QPointF(0, 0), scale);
    painter.end();

    // The word fits its box on one line; the whole text does not.
    QFont font(single.font.family);
    font.setPointSizeF(single.font.pointSize);
    const QFontMetricsF metrics(font, &image);
    const double twipsPerPixel = 1440.0 / image.logicalDpiX();
    QVERIFY(metrics.horizontalAdvance(word) * twipsPerPixel < single.width);
    QVERIFY(metrics.horizontalAdvance(word + rest) * twipsPerPixel > wrapped.width);

    const int offset = int(wrapped.left * scale);
    const QRect alone = inkBounds(image, QRect(0, 0, offset, image.height()));
    QVERIFY(alone.isValid());
    // The same word, in the same columns of its box.
    const QRect first = inkBounds(image, QRect(offset + alone.left(), 0, alone.width(), image.height()));
    QVERIFY2(qAbs(first.top() - alone.top()) <= 1 && qAbs(first.bottom() - alone.bottom()) <= 1,
             qPrintable(QStringLiteral("wrapped rows %1..%2, alone %3..%4")
                            .arg(first.top())
                            .arg(first.bottom())
                            .arg(alone.top())
                            .arg(alone.bottom())));
}

void TestEngine::repeatedTextStandsWhereItFirstStood_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("align");

    QTest::newRow("Latin, left") << "K.M. Perera" << int(Align::Left);
    QTest::newRow("Latin, centred") << "K.M. Perera" << int(Align::Centre);
    QTest::newRow("digits, right") << "700000001V" << int(Align::Right);
    QTest::newRow("Sinhala, centred")
        << "ප්‍රියන්ත කුමාරසිංහ" << int(Align::Centre);
    QTest::newRow("Tamil, right") << "செல்வராஜா கணேசலிங்கம்" << int(Align::Right);
    QTest::newRow("wider than its box")
        << "Wickramasinghe Arachchige Dona Kusumawathie Seneviratne" << int(Align::Left);
}

// A text met again on a page is drawn from the width found when it was first
// laid out: in every row it stands in its box where it stood in the first,
// run for run, and a text too wide for one line wraps alike in every row.
void TestEngine::repeatedTextStandsWhereItFirstStood()
{
    QFETCH(QString, text);
    QFETCH(int, align);

    constexpr int Rows = 3;
    constexpr int BandHeight = 600; // two lines of a wrapped text
    Layout layout = oneFieldLayout(BandHeight, "FName", 2400, BandHeight);
    Control& field = layout.band(Section::Detail).controls.front();
    field.left = 1000;
    field.align = Align(align);
    std::vector<QVariantList> rows(Rows, QVariantList{text});
    const Report report = makeReport(layout, ReportRows({"FName"}, std::move(rows)));

    const double perTwip = 1200.0 / 1440.0;
    const ReportRenderer renderer(report, 15000);
    TextRecorder recorder;
    QPainter painter(&recorder);
    renderer.paintPage(painter, 0, QPointF(0, 0), perTwip);
    painter.end();

    // The runs drawn in each row's band, their origins taken from the band's top.
    const double band = BandHeight * perTwip;
    std::array<std::vector<TextRecorder::Item>, Rows> shown;
    for (const TextRecorder::Item& item : recorder.items()) {
        const int row = int(item.origin.y() / band);
        QVERIFY2(row >= 0 && row < Rows, qPrintable(item.text));
        shown[std::size_t(row)].push_back({item.origin - QPointF(0, row * band), item.text});
    }
    QVERIFY(!shown[0].empty());
    for (std::size_t row = 1; row < Rows; ++row) {
        QCOMPARE(shown[row].size(), shown[0].size());
        for (std::size_t i = 0; i < shown[0].size(); ++i) {
            QCOMPARE(shown[row][i].text, shown[0][i].text);
            QCOMPARE(shown[row][i].origin, shown[0][i].origin);
        }
    }
}

void TestEngine::reportFooterWithNothingToPrintAddsNoPage_data()
{
    QTest::addColumn<QString>("layout"); // "" for the probe of paginate()
    QTest::addColumn<QString>("footer");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("rowsPerPage");

    // DR2 on A4: 44 rows under the report header, 50 on later pages; its
    // report footer is a band without controls.
    QTest::newRow("list, last page full") << "DR2"
                                          << "as catalogued" << 94 << QList<int>{44, 50};
    // The probe's first page is full with 4 rows (see paginate()).
    QTest::newRow("footer without controls") << ""
                                             << "no controls" << 4 << QList<int>{4};
    QTest::newRow("footer control hidden") << ""
                                           << "hidden" << 4 << QList<int>{4};
    QTest::newRow("footer of no height") << ""
                                         << "no height" << 4 << QList<int>{4};
}

void TestEngine::reportFooterWithNothingToPrintAddsNoPage()
{
    QFETCH(QString, layout);
    QFETCH(QString, footer);
    QFETCH(int, rows);
    QFETCH(QList<int>, rowsPerPage);

    Layout design = layout.isEmpty() ? bandProbe(1000, 500, 300, 200, 400) : layoutByName(layout);
    const int pageHeight =
        layout.isEmpty() ? 3000 : choosePageFormat(design, QPageSize(QPageSize::A4)).pageHeight;
    Band& band = design.band(Section::ReportFooter);
    if (footer == "no controls")
        band.controls.clear();
    else if (footer == "hidden")
        band.controls.front().visible = false;
    else if (footer == "no height")
        band.height = 0;

    const std::vector<PagePlan> pages = report::paginate(design, rows, pageHeight);
    QList<int> counts;
    for (const PagePlan& page : pages)
        counts.append(page.rowCount);
    QCOMPARE(counts, rowsPerPage);
    QVERIFY(pages.back().reportFooter);
}

// The screens' font draws each name in the family named for its script,
// every sign with a glyph of that family.
void TestEngine::vowelSignsShowOnScreen()
{
    QFETCH(QString, family);
    QFETCH(QString, without);
    QFETCH(QString, with);
    QFETCH(bool, spacing);

    QFont font = QApplication::font();
    font.setPixelSize(40);
    QTextLayout shaped(with, font);
    shaped.beginLayout();
    shaped.createLine();
    shaped.endLayout();
    const QList<QGlyphRun> runs = shaped.glyphRuns();
    QVERIFY(!runs.isEmpty());
    for (const QGlyphRun& run : runs) {
        QCOMPARE(run.rawFont().familyName(), family);
        QVERIFY2(!run.glyphIndexes().contains(0), "a character the font has no glyph for");
    }

    const auto drawn = [&font](const QString& text) {
        QLabel label(text);
        label.setFont(font);
        label.adjustSize();
        return label.grab().toImage();
    };
    QString why;
    QVERIFY2(showsTheSign(drawn(without), drawn(with), spacing, 40, &why), qPrintable(why));
}

// An exported file draws each name in the family named for its script, and
// every sign shows on the page as the viewer draws it.
void TestEngine::vowelSignsPrintInPdf()
{
    QFETCH(QString, family);
    QFETCH(QString, without);
    QFETCH(QString, with);
    QFETCH(bool, spacing);

    // A row per page, so that each page holds one of the two names.
    Layout layout = oneFieldLayout(10000, "Name", 8000, 1000);
    layout.band(Section::Detail).controls.front().font.pointSize = 30; // 40 pixels at 96 dots per inch
    std::vector<QVariantList> rows = {{without}, {with}};
    const Report report = makeReport(layout, ReportRows({"Name"}, std::move(rows)));

    QTemporaryDir dir;
    const QString path = dir.filePath("names.pdf");
    QString error;
    QVERIFY2(exportPdf(report, path, QPageSize(QPageSize::A4), &error), qPrintable(error));
    // Embedded under its PostScript name ("NotoSansSinhala-Regular", "Lohit-Tamil").
    const QString embedded = pdfFonts(path).join(' ');
    QVERIFY2(QString(embedded).remove('-').contains(QString(family).remove(' ')), qPrintable(embedded));
    const QList<QImage> pages = pdfPageImages(path, 96);
    QCOMPARE(pages.size(), 2);
    QString why;
    QVERIFY2(showsTheSign(pages[0], pages[1], spacing, 40, &why), qPrintable(why));
}

int runEngineTests(int argc, char** argv)
{
    TestEngine test;
    return rb::test::runTestFunctions(test, argc, argv);
}

#include "tst_engine.moc"
