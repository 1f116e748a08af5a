#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>

namespace rb {

// A caption as it is drawn: each mnemonic's ampersand removed, "&&" shown as "&".
inline QString withoutMnemonics(QString caption)
{
    return caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// The caption of a label as a screen reader should say it: without the
// mnemonic's ampersand, the trailing colon or surrounding blanks.
inline QString spokenCaption(const QString& text)
{
    QString caption = withoutMnemonics(text).trimmed();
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

// Names a box that shows no caption of its own. A screen reader names some
// boxes (combo boxes, on Linux) only from the label tied to them, never from
// an accessible name set on the box, so a hidden label beside the box carries
// the name. Call it once the box has its final parent.
inline QLabel* hiddenCaptionFor(QWidget* box, const QString& name)
{
    auto* caption = new QLabel(name, box->parentWidget());
    caption->hide();
    labelFor(caption, box);
    return caption;
}

// A box that offers nothing while it is locked (empty, or part of an inactive
// section) is passed by Tab; it takes Tab and clicks again when it is open.
inline void setTabStop(QWidget* box, bool stop)
{
    box->setFocusPolicy(stop ? Qt::StrongFocus : Qt::NoFocus);
}

// In a grid of captions and boxes, each caption names the box to its right.
inline void labelBoxesInGrid(const QGridLayout* grid)
{
    for (int row = 0; row < grid->rowCount(); ++row) {
        for (int column = 0; column + 1 < grid->columnCount(); ++column) {
            const QLayoutItem* left = grid->itemAtPosition(row, column);
            const QLayoutItem* right = grid->itemAtPosition(row, column + 1);
            auto* caption = left ? qobject_cast<QLabel*>(left->widget()) : nullptr;
            QWidget* box = right ? right->widget() : nullptr;
            if (caption && box && box != caption && !qobject_cast<QLabel*>(box) &&
                (box->focusPolicy() & Qt::TabFocus))
                labelFor(caption, box);
        }
    }
}

} // namespace rb
