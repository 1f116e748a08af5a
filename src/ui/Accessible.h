#pragma once

#include <QLabel>
#include <QRegularExpression>

namespace rb {

// The caption of a label as a screen reader should say it: without the
// mnemonic's ampersand, the trailing colon or surrounding blanks.
inline QString spokenCaption(QString caption)
{
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    caption = caption.trimmed();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.simplified();
}

// Ties a caption to the box it names: Alt with the caption's marked letter
// moves to the box, and a screen reader reads the caption as the box's name.
inline void labelFor(QLabel* caption, QWidget* box)
{
    caption->setBuddy(box);
    box->setAccessibleName(spokenCaption(caption->text()));
}

} // namespace rb
