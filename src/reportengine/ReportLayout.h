#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace rb::report {

// The five bands of a layout, in the order they are printed.
enum class Section { ReportHeader, PageHeader, Detail, PageFooter, ReportFooter };
inline constexpr int SectionCount = 5;

// Band names by which report code addresses controls: "Section4" (report
// header), "Section2" (page header), "Section1" (detail), "Section3" (page
// footer), "Section5" (report footer).
QString sectionName(Section section);
std::optional<Section> sectionByName(const QString& name);

enum class ControlKind { Label, Field, Line, Image, Shape };
enum class Align { Left, Centre, Right };
enum class ImageFit { Zoom, Stretch }; // Zoom keeps the picture's proportions

// The colours report code names.
namespace colours {
inline const QColor Black{0, 0, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Red{255, 0, 0};
inline const QColor DarkRed{192, 0, 0};
inline const QColor Silver{192, 192, 192};
inline const QColor Grey{128, 128, 128};
inline const QColor OrangeBrown{192, 64, 0};
inline const QColor LightGrey{224, 224, 224};
} // namespace colours

// "blue", "red", "dark red", "silver", "grey", "orange-brown", "light grey",
// "black" (case and blanks ignored); an invalid colour for any other name.
QColor colourByName(const QString& name);

struct FontSpec
{
    QString family = QStringLiteral("Arial");
    double pointSize = 8.0;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec&) const = default;
};

// Where a label's text comes from: the layout itself, whose texts may carry
// the print codes "%D" (long print date), "%d" (short print date) and "%p"
// (page number), or a value set at run time (a school name, a typed
// selection), which is printed exactly as it is.
enum class TextSource { Layout, RunTime };

// One control of a band. Positions and sizes are in twips relative to the
// band's top-left corner. A label shows `text`; a field shows the value of
// `column` in the current row, as it is; a line runs from (left, top) to
// (left + width, top + height); a shape is a rectangle outlined in `foreColor`
// and filled with `backColor` when that is valid. A label or field that
// shrinks to fit prints its text on one line, in a smaller size when the text
// is wider than the box, instead of wrapping and cutting it. A field of the
// detail band that grows prints every line of its text: the row is made
// taller by what the lines need beyond the box, and a row taller than a page
// continues on the next, between two lines.
struct Control
{
    ControlKind kind = ControlKind::Label;
    QString name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString text;
    // The English text that `text` translates ("Duradev Name" under its
    // Sinhala heading): a spreadsheet export heads its columns by it, so that
    // the program's import reads the file back whatever the language shown.
    // Empty when `text` is no translation.
    QString untranslated;
    TextSource textSource = TextSource::Layout;
    QString column;
    Align align = Align::Left;
    QColor foreColor = colours::Black;
    QColor backColor; // invalid: transparent
    FontSpec font;
    bool shrinkToFit = false;
    bool grows = false;
    bool visible = true;
    ImageFit fit = ImageFit::Zoom;
    QImage image;
};

struct Band
{
    int height = 0;
    std::vector<Control> controls;
};

// A page design: name, preview title, width and five bands. Report code takes
// a fresh copy from the catalogue for every print, fills it through the
// operations below and hands it with its rows to the renderer.
class Layout
{
public:
    QString name;
    QString previewTitle;
    // What a person calls the report ("Duradev Details list"): screen readers
    // name its preview by it. Empty: the preview title serves.
    QString spokenTitle;
    // What the report is called outside its preview's title bar: the print
    // job, the proposed file names, the screen reader's name.
    QString listName() const { return spokenTitle.isEmpty() ? previewTitle : spokenTitle; }
    // listName() in English, whatever the language shown: what the history
    // records a print or an export of the list as. Empty: listName().
    QString recordedName;
    QString nameForHistory() const { return recordedName.isEmpty() ? listName() : recordedName; }
    int width = 0;   // twips
    int margin = -1; // twips on every side; -1 lets the page setup choose
    std::array<Band, SectionCount> bands;

    Band& band(Section section) { return bands[std::size_t(section)]; }
    const Band& band(Section section) const { return bands[std::size_t(section)]; }

    // A control by band name and control name (names ignore case). Raises
    // std::out_of_range naming both when there is no such control: the names
    // come from fixed tables in report code, so a miss is a programming error.
    Control& control(const QString& bandName, const QString& controlName);
    const Control& control(const QString& bandName, const QString& controlName) const;
    Control* findControl(const QString& bandName, const QString& controlName);

    // The fill operations. A text set here is a run-time value: it carries
    // no print codes. `untranslated` is the English text a translated `text`
    // stands for (see Control::untranslated).
    void setText(const QString& bandName, const QString& controlName, const QString& text,
                 const QString& untranslated = {});
    void setColumn(const QString& bandName, const QString& controlName, const QString& column);
    void setVisible(const QString& bandName, const QString& controlName, bool visible);
    void setForeColor(const QString& bandName, const QString& controlName, const QColor& colour);
    void setImage(const QString& bandName, const QString& controlName, const QImage& image);
    // Loads a picture file into an image control. A path that is empty or
    // "N/A", or a file that cannot be read as a picture, leaves the box empty;
    // returns whether a picture was loaded.
    bool loadImage(const QString& bandName, const QString& controlName, const QString& path);
};

} // namespace rb::report
