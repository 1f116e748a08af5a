/*
 * Finds a layout's controls by band name and control name and changes them in place. The setters
 * and loadImage() go through control(), which searches with findControl() and throws on a miss, so
 * a wrong name changes nothing. Band names and Section values are turned into each other through
 * one table.
 */
#include "ReportLayout.h"

#include "reportengine/PictureFile.h"

#include <stdexcept>

namespace rb::report {
namespace {

// Indexed by the value of Section, so the order must follow the enum: Detail is 2 and gives
// "Section1".
const std::array<QString, SectionCount> sectionNames = {
    QStringLiteral("Section4"), QStringLiteral("Section2"), QStringLiteral("Section1"),
    QStringLiteral("Section3"), QStringLiteral("Section5"),
};

[[noreturn]] void noSuchControl(const QString& bandName, const QString& controlName)
{
    throw std::out_of_range("report layout has no control " + bandName.toStdString() + "." +
                            controlName.toStdString());
}

} // namespace

QString sectionName(Section section)
{
    return sectionNames[std::size_t(section)];
}

std::optional<Section> sectionByName(const QString& name)
{
    for (std::size_t i = 0; i < sectionNames.size(); ++i) {
        if (sectionNames[i].compare(name, Qt::CaseInsensitive) == 0)
            return Section(i);
    }
    return std::nullopt;
}

QColor colourByName(const QString& name)
{
    // "Dark Red", "dark-red" and " darkred " all become "darkred"; the table's names must be
    // written in this form to be found.
    QString key = name.simplified().toLower();
    key.remove(QLatin1Char(' '));
    key.remove(QLatin1Char('-'));
    static const std::array<std::pair<const char*, QColor>, 8> table = {{
        {"black", colours::Black},
        {"blue", colours::Blue},
        {"red", colours::Red},
        {"darkred", colours::DarkRed},
        {"silver", colours::Silver},
        {"grey", colours::Grey},
        {"orangebrown", colours::OrangeBrown},
        {"lightgrey", colours::LightGrey},
    }};
    for (const auto& [known, colour] : table) {
        if (key == QLatin1String(known))
            return colour;
    }
    return {};
}

// An unknown band gives null just as an unknown control does. The first match in the band's order
// wins. The pointer leads into the band's vector, so adding controls to that band can invalidate
// it.
Control* Layout::findControl(const QString& bandName, const QString& controlName)
{
    const std::optional<Section> section = sectionByName(bandName);
    if (!section)
        return nullptr;
    for (Control& candidate : band(*section).controls) {
        if (candidate.name.compare(controlName, Qt::CaseInsensitive) == 0)
            return &candidate;
    }
    return nullptr;
}

Control& Layout::control(const QString& bandName, const QString& controlName)
{
    if (Control* found = findControl(bandName, controlName))
        return *found;
    noSuchControl(bandName, controlName);
}

const Control& Layout::control(const QString& bandName, const QString& controlName) const
{
    // Lets both overloads share one search and one exception; the call only looks the control up.
    return const_cast<Layout*>(this)->control(bandName, controlName);
}

void Layout::setText(const QString& bandName, const QString& controlName, const QString& text,
                     const QString& untranslated)
{
    Control& target = control(bandName, controlName);
    target.text = text;
    // Replaced together with the text: a call without `untranslated` clears the earlier English
    // text, which would otherwise stand for a caption no longer there.
    target.untranslated = untranslated;
    target.textSource = TextSource::RunTime;
}

void Layout::setColumn(const QString& bandName, const QString& controlName, const QString& column)
{
    control(bandName, controlName).column = column;
}

void Layout::setVisible(const QString& bandName, const QString& controlName, bool visible)
{
    control(bandName, controlName).visible = visible;
}

void Layout::setForeColor(const QString& bandName, const QString& controlName, const QColor& colour)
{
    control(bandName, controlName).foreColor = colour;
}

void Layout::setImage(const QString& bandName, const QString& controlName, const QImage& image)
{
    control(bandName, controlName).image = image;
}

bool Layout::loadImage(const QString& bandName, const QString& controlName, const QString& path)
{
    Control& target = control(bandName, controlName);
    // Cleared before the path is looked at, so that a failed load does not leave an earlier
    // picture in the box.
    target.image = QImage();
    const QString trimmed = path.trimmed();
    // " N/A " counts as no picture, but the comparison heeds case: "n/a" is tried as a file name.
    if (trimmed.isEmpty() || trimmed == QLatin1String("N/A"))
        return false;
    // The true applies the orientation stored in the picture, so that a photograph taken sideways
    // prints upright.
    target.image = readPictureFile(trimmed, true);
    return !target.image.isNull();
}

} // namespace rb::report
