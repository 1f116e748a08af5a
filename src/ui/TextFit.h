#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace rb {

// The screens place their controls at fixed positions, measured for the
// English texts. A translated text that does not fit its box wraps within it
// (a caption with room for more lines) or takes a smaller size of its font;
// the box never moves. English is never touched.

// A text that does not fit the room its control gives it, in the font it is
// drawn with: `needed` and `room` in pixels, widths (or, for a text that
// wraps, heights).
struct TextOverflow
{
    const QWidget* widget;
    QString text;
    int needed;
    int room;
};

// The overflows of `root` and its visible descendants: captions, buttons,
// options, check boxes, group titles and tab bars.
QList<TextOverflow> textOverflows(const QWidget* root);
// "Frame1/Label3 "text": needs 120 px, has 96" for a test's message.
QString describe(const TextOverflow& overflow);

// Makes the texts of `root` and its descendants fit, as above.
void fitTexts(QWidget* root);
// Gives every control fitted by fitTexts its own font back.
void unfitTexts(QWidget* root);

// From now on, while a translation is applied, every control is fitted when it
// is shown and when its text changes.
void fitTextsWhenShown();

} // namespace rb
