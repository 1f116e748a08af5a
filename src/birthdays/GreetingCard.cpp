/*
 * Builds the report that prints greeting cards from birthday records. greetingCardLayout() places
 * the controls, some bound to record fields and some left blank; makeGreetingCards() fills the
 * blank ones with the greeting, school name and logo, then joins the layout with the rows.
 * fixedGreetings() supplies the ready-made messages, translated at the time of the call.
 */
#include "GreetingCard.h"

#include "data/RecordSet.h"
#include "reportengine/PlacedControls.h"

#include <QCoreApplication>
#include <array>

namespace rb {
namespace {

using namespace report;

const FontSpec HeadingFont{QStringLiteral("Arial"), 18.0, true};
const FontSpec DearFont{QStringLiteral("Arial"), 11.0, true};
const FontSpec NameFont{QStringLiteral("Arial"), 11.0, true};
const FontSpec GreetingFont{QStringLiteral("Arial"), 12.0};
const FontSpec SenderFont{QStringLiteral("Arial"), 9.75, true};
const FontSpec SmallFont{QStringLiteral("Arial"), 8.25};

const QString Detail = QStringLiteral("Section1");

// The greetings in the order of their options; a line break in one stands
// for the card's CR LF. The fourth and fifth are the same.
constexpr std::array<const char*, 5> Greetings = {
    QT_TRANSLATE_NOOP(
        "GreetingCard",
        "It's your birthday, so sit back, relax and don't do a thing. That should be really easy "
        "for you. Just pretend you're at work. Happy birthday!"),
    QT_TRANSLATE_NOOP(
        "GreetingCard",
        "Motivate and Inspire are words that come in mind when I think about you, because that is "
        "what you do. Happy birthday."),
    QT_TRANSLATE_NOOP("GreetingCard",
                      "Thanks up for brightening up every day at work by being funny and smart. We \n"
                      "always knew that there was something different about you from the very start. \n"
                      "Happy birthday."),
    QT_TRANSLATE_NOOP("GreetingCard", "Happy Birthday. Wishing you more glorious and wonderful years on "
                                      "the surface of the earth - or wherever you might be."),
    QT_TRANSLATE_NOOP("GreetingCard", "Happy Birthday. Wishing you more glorious and wonderful years on "
                                      "the surface of the earth - or wherever you might be."),
};

} // namespace

// The position of a text is also the id of its option on the birthday screen, so the order here
// and there must agree. Each line break becomes CR LF and one more is added at the end: the third
// greeting, untranslated, has two breaks and comes out with three CR LF pairs.
QStringList fixedGreetings()
{
    const QString crlf = QStringLiteral("\r\n");
    QStringList texts;
    for (const char* greeting : Greetings)
        texts.append(QCoreApplication::translate("GreetingCard", greeting).replace(QLatin1Char('\n'), crlf) +
                     crlf);
    return texts;
}

Layout greetingCardLayout()
{
    Layout layout;
    layout.name = QStringLiteral("DRbd");
    layout.previewTitle = QStringLiteral("drpBD");
    // The history of changes keeps the name of what was printed: the same in every language.
    layout.spokenTitle = QStringLiteral("Birthday card");
    layout.width = 8655;
    layout.margin = 1440;
    layout.band(Section::ReportHeader).height = 0;
    layout.band(Section::PageHeader).height = 0;
    layout.band(Section::Detail).height = 6345;
    layout.band(Section::PageFooter).height = 390;
    layout.band(Section::ReportFooter).height = 45;

    // The title box runs from 1440 to 2010 and the name box starts at 2016, so a longer title has
    // to shrink; there is no room to widen the box.
    Control title = placedField("Text1", "Title", 1440, 2304, 570, 285, NameFont);
    title.shrinkToFit = true; // "Miss." in a box made for "Mr."
    Control date = placedLabel("Label19", 3744, 5472, 2595, 285, SmallFont, QStringLiteral("%d"));
    date.shrinkToFit = true;
    // Image1, Label4 and Label6 are placed without content; makeGreetingCards() finds them by
    // these names, so a control renamed here must be renamed there too. Title, FName and DOB name
    // fields of the birthday records.
    layout.band(Section::Detail).controls = {
        placedImage("Image1", 144, 144, 1440, 1728, ImageFit::Zoom),
        placedLabel("Label2", 1440, 144, 6195, 570, HeadingFont,
                    QCoreApplication::translate("GreetingCard", "Many happy returns of the day"),
                    Align::Centre),
        placedLabel("Label3", 576, 2304, 720, 285,
                    DearFont, //: Before the teacher's title and name: Dear Mr. Perera
                    QCoreApplication::translate("GreetingCard", "Dear"), Align::Right),
        title,
        placedField("Text2", "FName", 2016, 2304, 5760, 285, NameFont),
        placedLabel("Label4", 576, 3024, 7344, 1584, GreetingFont),
        placedLabel("Label7", 3744, 4896, 3450, 300, SenderFont,
                    QCoreApplication::translate("GreetingCard", "Principal, Staff and Students")),
        placedLabel("Label6", 3744, 5184, 4752, 285, SenderFont),
        date,
        placedField("Text3", "DOB", 144, 5616, 1875, 285, SmallFont),
        placedLine("Line1", 0, 6192, 8490),
    };
    return layout;
}

// The caller's record set is used as it stands and no query is made here, so the cards cover the
// same people as the list on the screen.
report::Report makeGreetingCards(const RecordSet& birthdays, const QString& greeting,
                                 const QString& schoolName, const QString& logoPath)
{
    // A fresh layout for each call, so texts set for one printing do not carry over to the next.
    Layout layout = greetingCardLayout();
    layout.setText(Detail, QStringLiteral("Label4"), greeting);
    layout.setText(Detail, QStringLiteral("Label6"), schoolName);
    layout.loadImage(Detail, QStringLiteral("Image1"), logoPath);
    return makeReport(std::move(layout), ReportRows::fromRecordSet(birthdays));
}

} // namespace rb
