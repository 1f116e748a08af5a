#include "ReportRenderer.h"

#include "FontFamilies.h"
#include "data/Language.h"
#include "data/OwnerOnlyFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>

namespace rb::report {
namespace {

constexpr double TwipsPerPoint = 20.0;
constexpr int LineWidthTwips = 15; // one pixel on a 96 DPI screen

// A font of one page, resolved for the page's device: the text layouts made
// with it share the font engine it found, where a font made for another
// resolution is copied for each of them and its engine looked up again.
struct FontEntry
{
    FontSpec spec;
    QFont font;
    QFontMetricsF metrics;
    double lineStep; // distance between the baselines of wrapped lines
    // Widths of one-line texts measured so far on the page.
    QHash<QString, double> advances;

    // The width of a one-line text: what QFontMetricsF measures is what
    // drawOnOneLine() finds by laying the text out.
    double advance(const QString& text)
    {
        if (const auto it = advances.constFind(text); it != advances.constEnd())
            return *it;
        const double width = metrics.horizontalAdvance(text);
        advances.insert(text, width);
        return width;
    }
};

Qt::Alignment toQt(Align align)
{
    switch (align) {
    case Align::Centre:
        return Qt::AlignHCenter;
    case Align::Right:
        return Qt::AlignRight;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft;
}

// Draws a text without line breaks on one line of its box, aligned, when it
// fits the box's width (or `evenIfWider`); returns false, having drawn
// nothing, when it does not.
// A text met for the first time on the page is laid out once, for both its
// width and its drawing; a text met again (a list repeats titles, grades and
// subjects) is drawn from its known width.
bool drawOnOneLine(QPainter& painter, const QRectF& box, const QString& text, Align align, FontEntry& font,
                   const FontEntry*& paintersFont, bool evenIfWider = false)
{
    auto left = [&](double advance) {
        if (align == Align::Centre)
            return box.left() + (box.width() - advance) / 2;
        if (align == Align::Right)
            return box.left() + box.width() - advance;
        return box.left();
    };
    if (const auto known = font.advances.constFind(text); known != font.advances.constEnd()) {
        if (*known > box.width() && !evenIfWider)
            return false;
        if (paintersFont != &font) {
            painter.setFont(font.font);
            paintersFont = &font;
        }
        painter.drawText(QPointF(left(*known), box.top() + font.metrics.ascent()), text);
        return true;
    }
    QTextLayout layout(text, font.font, painter.device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true); // keeps the shaped glyphs for draw()
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    const double advance = line.horizontalAdvance();
    font.advances.insert(text, advance);
    if (advance > box.width() && !evenIfWider)
        return false;
    // The baseline stands where drawText() puts it, one ascent below the top.
    line.setPosition(QPointF(0, font.metrics.ascent() - line.ascent()));
    line.draw(&painter, QPointF(left(advance), box.top()));
    return true;
}

// A text's line breaks as the text layout takes them.
QString withLineSeparators(const QString& text)
{
    QString prepared = text;
    prepared.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    prepared.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    prepared.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return prepared;
}

// Draws a text inside its box: wrapped at word boundaries (inside a word only
// when the word alone is wider than the box), and cut after the last line
// that fits the box's height. Lines that do not fit are not drawn at all, so
// they appear neither on paper nor in an exported file's text.
// `paintersFont` is the entry whose font the painter holds (null: unknown);
// the font is set only when it changes, as each setting makes the painter
// look up the font's engine again.
void drawTextBox(QPainter& painter, const QRectF& box, const QString& text, Align align, FontEntry& font,
                 const FontEntry*& paintersFont)
{
    if (text.isEmpty() || box.width() <= 0)
        return;
    const QFontMetricsF& metrics = font.metrics;
    const bool oneLine = !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'));
    if (oneLine && drawOnOneLine(painter, box, text, align, font, paintersFont))
        return;

    const QString prepared = withLineSeparators(text);
    QTextLayout layout(prepared, font.font, painter.device());
    QTextOption option(toQt(align));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0;
    int kept = 0;
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(box.width());
        // The first line is always kept, even in a box lower than one line.
        if (kept > 0 && y + font.lineStep > box.height())
            break;
        // Each baseline stands where a one-line text's stands, one step lower
        // per line. A line's own ascent grows with the fallback fonts it uses
        // (Tamil's is far taller than Arial's) and must not push it down.
        line.setPosition(QPointF(0, y + metrics.ascent() - line.ascent()));
        y += font.lineStep;
        ++kept;
    }
    layout.endLayout();
    for (int i = 0; i < kept; ++i)
        layout.lineAt(i).draw(&painter, box.topLeft());
}

// The font in which a text fits `width` on one line: `font` itself when the
// text fits, else the largest smaller size, in steps of 1/20 point, that
// makes it fit. `advance(font)` measures the text in a font.
constexpr double SmallestTranslatedShare = 0.7;

template <typename Advance> FontSpec shrunkToFit(FontSpec font, double width, Advance advance)
{
    const double full = advance(font);
    if (full <= width || width <= 0)
        return font;
    constexpr int StepsPerPoint = 20;
    const double size = font.pointSize;
    for (int steps = int(std::floor(size * width / full * StepsPerPoint)); steps > 1; --steps) {
        font.pointSize = double(steps) / StepsPerPoint;
        if (advance(font) <= width)
            return font;
    }
    font.pointSize = 1.0 / StepsPerPoint;
    return font;
}

QString withoutTrailingBlanks(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

QString expandCodes(const QString& text, const QDate& printDate, int pageNumber, const QLocale& locale)
{
    if (!text.contains(QLatin1Char('%')))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('%') && i + 1 < text.size()) {
            const QChar code = text[i + 1];
            if (code == QLatin1Char('D')) {
                result += locale.toString(printDate, QLocale::system().dateFormat(QLocale::LongFormat));
                ++i;
                continue;
            }
            if (code == QLatin1Char('d')) {
                result += locale.toString(printDate, QLocale::system().dateFormat(QLocale::ShortFormat));
                ++i;
                continue;
            }
            if (code == QLatin1Char('p')) {
                result += QString::number(pageNumber);
                ++i;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

} // namespace

std::vector<PagePlan> paginate(const Layout& layout, int rowCount, int pageHeight)
{
    return paginate(layout,
                    std::vector<int>(std::size_t(std::max(rowCount, 0)), layout.band(Section::Detail).height),
                    pageHeight);
}

std::vector<PagePlan> paginate(const Layout& layout, const std::vector<int>& rowHeights, int pageHeight,
                               const RowBreak& rowBreak)
{
    const int rowCount = int(rowHeights.size());
    const int reportHeader = layout.band(Section::ReportHeader).height;
    const int pageHeader = layout.band(Section::PageHeader).height;
    // A report footer with nothing to print takes no room and never starts a
    // page of its own.
    const Band& footerBand = layout.band(Section::ReportFooter);
    const bool footerPrints =
        footerBand.height > 0 && std::any_of(footerBand.controls.begin(), footerBand.controls.end(),
                                             [](const Control& c) { return c.visible; });
    const int bottom = pageHeight - layout.band(Section::PageFooter).height;

    std::vector<PagePlan> pages;
    PagePlan page;
    page.reportHeader = true;
    page.detailTop = reportHeader + pageHeader;
    int y = page.detailTop;
    auto startPage = [&] {
        pages.push_back(page);
        page = PagePlan{};
        page.detailTop = pageHeader;
        y = pageHeader;
    };

    // Twips `from` to `to` (-1: its end) of a row, `height` of them.
    auto place = [&](int row, int from, int to, int height) {
        if (page.rowCount == 0) {
            page.firstRow = row;
            page.firstRowFrom = from;
        }
        ++page.rowCount;
        page.lastRowTo = to;
        y += height;
    };
    for (int row = 0; row < rowCount; ++row) {
        const int height = rowHeights[std::size_t(row)];
        int from = 0;
        for (;;) {
            const int rest = height - from;
            if (y + rest <= bottom) {
                place(row, from, -1, rest);
                break;
            }
            const bool emptyPage = page.rowCount == 0;
            // A row that fits an empty page moves to the next one whole.
            if (!emptyPage && from == 0 && (!rowBreak || rest <= bottom - pageHeader)) {
                startPage();
                continue;
            }
            const int at = rowBreak ? rowBreak(row, from, from + bottom - y) : from;
            if (at <= from) {
                if (!emptyPage) {
                    startPage();
                    continue;
                }
                place(row, from, -1, rest);
                break;
            }
            place(row, from, at, at - from);
            startPage();
            from = at;
        }
    }
    if (footerPrints && y > page.detailTop && y + footerBand.height > bottom)
        startPage();
    if (page.rowCount == 0)
        page.firstRow = rowCount;
    page.reportFooter = true;
    page.reportFooterTop = y;
    pages.push_back(page);
    return pages;
}

PageFormat choosePageFormat(const Layout& layout, const QPageSize& paper, const QMarginsF& deviceMinimum)
{
    const QSizeF points = paper.size(QPageSize::Point);
    const int side = std::max(MinimumMargin, layout.margin);
    const int vertical = layout.margin >= 0 ? layout.margin : DefaultVerticalMargin;
    const int minLeft = std::max(side, int(std::ceil(deviceMinimum.left() * TwipsPerPoint)));
    const int minRight = std::max(side, int(std::ceil(deviceMinimum.right() * TwipsPerPoint)));
    const int top = std::max(vertical, int(std::ceil(deviceMinimum.top() * TwipsPerPoint)));
    const int bottom = std::max(vertical, int(std::ceil(deviceMinimum.bottom() * TwipsPerPoint)));

    auto make = [&](QPageLayout::Orientation orientation, double paperWidth, double paperHeight) {
        PageFormat format;
        const double available = paperWidth - minLeft - minRight;
        double left = minLeft;
        if (layout.width <= available) {
            left = std::max<double>(minLeft, (paperWidth - layout.width) / 2);
            if (paperWidth - layout.width - left < minRight)
                left = paperWidth - layout.width - minRight;
        } else {
            format.scale = available / layout.width;
        }
        const double right = paperWidth - left - layout.width * format.scale;
        const QMarginsF margins(left / TwipsPerPoint, top / TwipsPerPoint, right / TwipsPerPoint,
                                bottom / TwipsPerPoint);
        format.pageLayout = QPageLayout(paper, orientation, margins, QPageLayout::Point, deviceMinimum);
        format.pageHeight = int((paperHeight - top - bottom) / format.scale);
        return format;
    };

    const double width = points.width() * TwipsPerPoint;
    const double height = points.height() * TwipsPerPoint;
    const PageFormat portrait = make(QPageLayout::Portrait, width, height);
    if (!portrait.scaled())
        return portrait;
    const PageFormat landscape = make(QPageLayout::Landscape, height, width);
    return landscape.scaled() ? portrait : landscape;
}

struct ReportRenderer::Context
{
    QPainter& painter;
    QPointF origin;
    double devicePerTwip;
    double fontScale;
    int pageNumber;
    const PagePlan& page;
    QLocale locale;
    std::deque<FontEntry> fonts; // entries stay where they are as others are added
    const FontEntry* paintersFont = nullptr;
    // The colour of the painter's pen when it is a text pen: setting a pen
    // makes and compares a new one, so texts set it only when it changes.
    std::optional<QColor> textColour;

    void useTextColour(const QColor& colour)
    {
        if (textColour != colour) {
            painter.setPen(colour);
            textColour = colour;
        }
    }

    FontEntry& font(const FontSpec& spec)
    {
        for (FontEntry& entry : fonts) {
            if (entry.spec == spec)
                return entry;
        }
        QFont designed = designedFont(spec.family, spec.pointSize * fontScale, spec.bold);
        designed.setItalic(spec.italic);
        const QFont font(designed, painter.device());
        const QFontMetricsF metrics(font, painter.device());
        // Some fonts declare a line height far above their glyphs (1.4 em and
        // more); wrapped lines are set at 1.15 em so that a heading box of
        // two or three lines holds its lines.
        const double em = font.pointSizeF() * painter.device()->logicalDpiY() / 72.0;
        fonts.push_back(FontEntry{spec, font, metrics, std::min(metrics.lineSpacing(), em * 1.15), {}});
        return fonts.back();
    }

    QRectF box(const Control& control, int bandTop) const
    {
        return QRectF(origin.x() + control.left * devicePerTwip,
                      origin.y() + (bandTop + control.top) * devicePerTwip, control.width * devicePerTwip,
                      control.height * devicePerTwip);
    }
};

// Fonts of one twip per pixel, without hinting, in which grown fields are
// broken into lines.
struct ReportRenderer::Measure
{
    struct Font
    {
        FontSpec spec;
        QFont font;
        double lineStep; // twips, as FontEntry's on a device
    };
    std::deque<Font> fonts;
    QLocale locale = namesLocale();
    // Per detail control, the lines of short texts met so far.
    std::vector<QHash<QString, std::size_t>> lineCounts;

    const Font& font(const FontSpec& spec)
    {
        for (const Font& entry : fonts) {
            if (entry.spec == spec)
                return entry;
        }
        QFont font = designedFont(spec.family, spec.pointSize, spec.bold);
        font.setItalic(spec.italic);
        const double em = spec.pointSize * TwipsPerPoint;
        font.setPixelSize(std::max(1, qRound(em)));
        font.setHintingPreference(QFont::PreferNoHinting);
        fonts.push_back(Font{spec, font, std::min(QFontMetricsF(font).lineSpacing(), em * 1.15)});
        return fonts.back();
    }
};

ReportRenderer::ReportRenderer(const Report& report, int pageHeight)
    : m_report(report)
    , m_pageHeight(pageHeight)
    , m_measure(std::make_unique<Measure>())
{
    for (int section = 0; section < SectionCount; ++section) {
        for (const Control& control : report.layout.bands[std::size_t(section)].controls) {
            m_columns[std::size_t(section)].push_back(
                control.kind == ControlKind::Field ? report.rows.columnIndex(control.column) : -1);
        }
    }
    const std::vector<Control>& detail = report.layout.band(Section::Detail).controls;
    const bool grows = std::any_of(detail.begin(), detail.end(), [](const Control& control) {
        return control.grows && control.visible && control.kind == ControlKind::Field;
    });
    if (!grows) {
        m_pages = paginate(report.layout, report.rows.count(), pageHeight);
        return;
    }
    m_measure->lineCounts.resize(detail.size());
    m_rowHeights.reserve(std::size_t(report.rows.count()));
    for (int row = 0; row < report.rows.count(); ++row)
        m_rowHeights.push_back(grownHeight(row));
    m_pages = paginate(report.layout, m_rowHeights, pageHeight,
                       [this](int row, int from, int limit) { return breakOf(row, from, limit); });
}

ReportRenderer::~ReportRenderer() = default;

int ReportRenderer::rowHeight(int row) const
{
    return m_rowHeights.empty() ? m_report.layout.band(Section::Detail).height
                                : m_rowHeights.at(std::size_t(row));
}

QString ReportRenderer::fieldText(std::size_t control, int row) const
{
    const int column = m_columns[std::size_t(Section::Detail)][control];
    return column >= 0 ? m_report.rows.text(row, column, m_measure->locale) : QString();
}

ReportRenderer::Lines ReportRenderer::linesOf(const Control& control, const QString& text) const
{
    const Measure::Font& font = m_measure->font(control.font);
    Lines lines;
    lines.step = font.lineStep;
    if (text.isEmpty() || control.width <= 0)
        return lines;
    lines.text = withLineSeparators(text);
    QTextLayout layout(lines.text, font.font);
    QTextOption option(toQt(control.align));
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(control.width);
        lines.spans.emplace_back(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
}

std::size_t ReportRenderer::lineCount(std::size_t control, const QString& text) const
{
    // Short texts repeat down a list (names, kinds, registers): each is
    // broken into lines once.
    constexpr qsizetype Short = 40;
    constexpr qsizetype Kept = 4096; // texts per control
    QHash<QString, std::size_t>& known = m_measure->lineCounts[control];
    const bool keep = text.size() <= Short;
    if (keep)
        if (const auto it = known.constFind(text); it != known.constEnd())
            return *it;
    const std::size_t count =
        linesOf(m_report.layout.band(Section::Detail).controls[control], text).spans.size();
    if (keep && known.size() < Kept)
        known.insert(text, count);
    return count;
}

int ReportRenderer::grownHeight(int row) const
{
    const Band& band = m_report.layout.band(Section::Detail);
    int extra = 0;
    for (std::size_t i = 0; i < band.controls.size(); ++i) {
        const Control& control = band.controls[i];
        if (!control.grows || !control.visible || control.kind != ControlKind::Field)
            continue;
        const std::size_t count = lineCount(i, fieldText(i, row));
        // A text beyond its box keeps half a line of room below it.
        const double step = m_measure->font(control.font).lineStep;
        const double needed = double(count) * step;
        if (needed > control.height)
            extra = std::max(extra, int(std::ceil(needed + step / 2)) - control.height);
    }
    return band.height + extra;
}

// Below the bottom of one of the lines of a grown field, where no other line
// or control is cut.
int ReportRenderer::breakOf(int row, int from, int limit) const
{
    const std::vector<Control>& controls = m_report.layout.band(Section::Detail).controls;
    std::vector<std::pair<double, double>> pieces; // top and bottom of each line and control
    std::vector<int> breaks;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& control = controls[i];
        if (!control.visible)
            continue;
        if (!control.grows || control.kind != ControlKind::Field) {
            pieces.emplace_back(control.top, control.top + control.height);
            continue;
        }
        const Lines lines = linesOf(control, fieldText(i, row));
        for (std::size_t k = 0; k < lines.spans.size(); ++k) {
            const double top = control.top + double(k) * lines.step;
            pieces.emplace_back(top, top + lines.step);
            breaks.push_back(int(std::ceil(top + lines.step)));
        }
    }
    int best = from;
    for (const int at : breaks) {
        if (at <= best || at > limit)
            continue;
        const bool cuts = std::any_of(pieces.begin(), pieces.end(), [at](const auto& piece) {
            return piece.first < at - 1 && piece.second > at + 1;
        });
        if (!cuts)
            best = at;
    }
    return best;
}

void ReportRenderer::paintPage(QPainter& painter, int index, const QPointF& origin,
                               double devicePerTwip) const
{
    const PagePlan& page = m_pages.at(std::size_t(index));
    const double dpi = painter.device()->logicalDpiY();
    Context context{painter,   origin, devicePerTwip, devicePerTwip * 1440.0 / dpi,
                    index + 1, page,   namesLocale(), {},
                    nullptr,   {}};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);

    const Layout& layout = m_report.layout;
    // Fields outside the detail band show the first row of their page.
    const int pageRow =
        page.rowCount > 0 ? page.firstRow : std::min(page.firstRow, m_report.rows.count() - 1);
    int top = 0;
    if (page.reportHeader) {
        paintBand(context, Section::ReportHeader, pageRow, top);
        top += layout.band(Section::ReportHeader).height;
    }
    paintBand(context, Section::PageHeader, pageRow, top);
    if (layout.band(Section::Detail).height > 0) {
        // A row continued from the page before stands with its printed part above the page.
        int rowTop = page.detailTop - page.firstRowFrom;
        for (int i = 0; i < page.rowCount; ++i) {
            const int row = page.firstRow + i;
            const Slice slice{i == 0 ? page.firstRowFrom : 0, i == page.rowCount - 1 ? page.lastRowTo : -1};
            paintBand(context, Section::Detail, row, rowTop, slice);
            rowTop += rowHeight(row);
        }
    }
    if (page.reportFooter)
        paintBand(context, Section::ReportFooter, m_report.rows.count() - 1, page.reportFooterTop);
    paintBand(context, Section::PageFooter, pageRow, m_pageHeight - layout.band(Section::PageFooter).height);
    painter.restore();
}

void ReportRenderer::paintLines(Context& context, const Control& control, const QString& text, int top,
                                Slice slice) const
{
    const Lines lines = linesOf(control, text);
    if (lines.spans.empty())
        return;
    context.useTextColour(control.foreColor);
    FontEntry& font = context.font(control.font);
    for (std::size_t k = 0; k < lines.spans.size(); ++k) {
        const double lineTop = control.top + double(k) * lines.step;
        if (lineTop < slice.from - 1 || (slice.to >= 0 && lineTop + lines.step > slice.to + 1))
            continue;
        QString part = lines.text.mid(lines.spans[k].first, lines.spans[k].second);
        while (!part.isEmpty() && (part.back().isSpace() || part.back() == QChar::LineSeparator))
            part.chop(1);
        if (part.isEmpty())
            continue;
        const QRectF box(context.origin.x() + control.left * context.devicePerTwip,
                         context.origin.y() + (top + lineTop) * context.devicePerTwip,
                         control.width * context.devicePerTwip, lines.step * context.devicePerTwip);
        // Broken where it fits the width in the measuring font: a line a
        // hair wider on this device is still drawn whole.
        drawOnOneLine(context.painter, box, part, control.align, font, context.paintersFont, true);
    }
}

void ReportRenderer::paintBand(Context& context, Section section, int row, int top, Slice slice) const
{
    QPainter& painter = context.painter;
    const ReportRows& rows = m_report.rows;
    const std::vector<Control>& controls = m_report.layout.band(section).controls;
    const std::vector<int>& columns = m_columns[std::size_t(section)];
    const bool detail = section == Section::Detail;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& control = controls[i];
        if (!control.visible)
            continue;
        if (detail && control.grows && control.kind == ControlKind::Field) {
            if (row >= 0 && row < rows.count())
                paintLines(context, control, fieldText(i, row), top, slice);
            continue;
        }
        // A part of a row shows the controls that stand whole inside it.
        if (control.top < slice.from - 1 || (slice.to >= 0 && control.top + control.height > slice.to + 1))
            continue;
        const QRectF box = context.box(control, top);
        switch (control.kind) {
        case ControlKind::Label:
        case ControlKind::Field: {
            if (control.backColor.isValid())
                painter.fillRect(box, control.backColor);
            QString text;
            if (control.kind == ControlKind::Label) {
                text = control.textSource == TextSource::Layout
                           ? expandCodes(control.text, m_report.printDate, context.pageNumber, context.locale)
                           : control.text;
            } else if (row >= 0 && row < rows.count()) {
                const int column = columns[i];
                if (column >= 0)
                    text = rows.text(row, column, context.locale);
            }
            if (text.isEmpty())
                break;
            context.useTextColour(control.foreColor);
            FontSpec font = control.font;
            QRectF textBox = box;
            // A translated caption one line high that is wider than its box
            // takes a smaller size, down to SmallestTranslatedShare of its
            // own; English captions stand as laid out.
            const bool translatedLine =
                control.kind == ControlKind::Label && !control.untranslated.isEmpty() &&
                control.untranslated != control.text && box.height() < 2 * context.font(font).lineStep;
            if (control.shrinkToFit || translatedLine) {
                if (control.shrinkToFit)
                    text = withoutTrailingBlanks(text);
                const double ascent = context.font(font).metrics.ascent();
                font = shrunkToFit(font, box.width(), [&](const FontSpec& candidate) {
                    return context.font(candidate).advance(text);
                });
                if (!control.shrinkToFit)
                    font.pointSize =
                        std::max(font.pointSize, control.font.pointSize * SmallestTranslatedShare);
                // The smaller text stands on the baseline of the full size.
                textBox.translate(0, ascent - context.font(font).metrics.ascent());
            }
            drawTextBox(painter, textBox, text, control.align, context.font(font), context.paintersFont);
            break;
        }
        case ControlKind::Line: {
            QPen pen(control.foreColor, std::max(1.0, LineWidthTwips * context.devicePerTwip));
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            context.textColour.reset();
            painter.drawLine(box.topLeft(), box.bottomRight());
            break;
        }
        case ControlKind::Shape: {
            QPen pen(control.foreColor, std::max(1.0, LineWidthTwips * context.devicePerTwip));
            painter.setPen(pen);
            context.textColour.reset();
            painter.setBrush(control.backColor.isValid() ? QBrush(control.backColor) : QBrush());
            painter.drawRect(box);
            painter.setBrush(QBrush());
            break;
        }
        case ControlKind::Image: {
            if (control.image.isNull())
                break;
            QRectF target = box;
            if (control.fit == ImageFit::Zoom) {
                const QSizeF size = QSizeF(control.image.size()).scaled(box.size(), Qt::KeepAspectRatio);
                target = QRectF(box.left() + (box.width() - size.width()) / 2,
                                box.top() + (box.height() - size.height()) / 2, size.width(), size.height());
            }
            painter.drawImage(target, control.image);
            break;
        }
        }
    }
}

PrintOutcome printPages(const ReportRenderer& renderer, QPagedPaintDevice& device, const PageFormat& format,
                        const PageProgress& progress)
{
    device.setPageLayout(format.pageLayout);
    QPainter painter(&device);
    if (!painter.isActive())
        return PrintOutcome::Failed;
    const double devicePerTwip = device.logicalDpiX() / 1440.0 * format.scale;
    const int total = renderer.pageCount();
    for (int i = 0; i < total; ++i) {
        if (i > 0)
            device.newPage();
        renderer.paintPage(painter, i, QPointF(0, 0), devicePerTwip);
        if (progress && !progress(i + 1, total)) {
            painter.end();
            return PrintOutcome::Cancelled;
        }
    }
    return painter.end() ? PrintOutcome::Done : PrintOutcome::Failed;
}

bool printAll(const Report& report, QPagedPaintDevice& device, const PageFormat& format)
{
    const ReportRenderer renderer(report, format.pageHeight);
    return printPages(renderer, device, format) == PrintOutcome::Done;
}

PrintOutcome exportPdf(const ReportRenderer& renderer, const PageFormat& format, const QString& path,
                       QString* error, const PageProgress& progress)
{
    // Written under a temporary name beside the file and renamed when whole.
    OwnerOnlyFile file(path);
    PrintOutcome outcome = file.open() ? PrintOutcome::Done : PrintOutcome::Failed;
    if (outcome == PrintOutcome::Done) {
        QPdfWriter writer(&file.device());
        writer.setTitle(renderer.report().layout.previewTitle);
        writer.setCreator(QStringLiteral("Rollbook"));
        outcome = printPages(renderer, writer, format, progress);
    }
    if (outcome == PrintOutcome::Done && !file.commit())
        outcome = PrintOutcome::Failed;
    if (outcome == PrintOutcome::Failed && error)
        *error = QCoreApplication::translate("ReportRenderer", "The file %1 could not be written.").arg(path);
    return outcome;
}

bool exportPdf(const Report& report, const QString& path, const QPageSize& paper, QString* error)
{
    const PageFormat format = choosePageFormat(report.layout, paper);
    const ReportRenderer renderer(report, format.pageHeight);
    return exportPdf(renderer, format, path, error) == PrintOutcome::Done;
}

} // namespace rb::report
