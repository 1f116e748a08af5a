#pragma once

#include <QRect>
#include <QString>
#include <QStyle>

class QBoxLayout;
class QLabel;
class QToolButton;
class QWidget;

namespace rb {

// A command button of a screen's command row: a picture with its caption
// under it, or a picture alone when `text` is empty (the tooltip then names
// it for screen readers). A '&' in the caption gives it its Alt shortcut.
QToolButton* commandButton(const char* name, QStyle::StandardPixmap icon, const QString& text,
                           const QString& tip);

// The command row of a screen that keeps records (New, Edit, Delete, Save,
// Cancel, Close), added to `row` in that order. Screens name their Cancel
// button differently.
struct RecordCommands
{
    QToolButton* add;
    QToolButton* edit;
    QToolButton* remove;
    QToolButton* save;
    QToolButton* cancel;
    QToolButton* close;
};
RecordCommands addRecordCommands(QBoxLayout* row, const char* cancelName, int minimumWidth);

// A picture button placed at `geometry`, with its caption on a label of its
// own below it (`captionLabel` receives that label, named `captionName`). A
// '&' in the caption makes Alt with that letter press the button.
QToolButton* captionedPictureButton(QWidget* parent, const QString& name, const QRect& geometry,
                                    const QString& icon, const QString& tooltip, const QString& caption,
                                    QLabel** captionLabel = nullptr, const QString& captionName = {});

// Gives a captioned picture button a new caption, its name for screen readers following.
void setButtonCaption(QLabel* captionLabel, QToolButton* button, const QString& caption);

} // namespace rb
