#pragma once

#include "ui/Twips.h"

#include <QLabel>
#include <QRadioButton>

namespace rb {

// Widgets of screens laid out by positions in twips rather than by layouts.

// A new W at a position, with its objectName.
template <typename W> W* placed(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(twipsRect(left, top, width, height));
    return widget;
}

// A text one line high.
inline QLabel* placedText(QWidget* parent, const char* name, const QString& text, int left, int top,
                          int width, int height = 255)
{
    auto* label = placed<QLabel>(parent, name, left, top, width, height);
    label->setText(text);
    return label;
}

// An option button with its caption.
inline QRadioButton* placedOption(QWidget* parent, const char* name, const QString& caption, int left,
                                  int top, int width)
{
    auto* button = placed<QRadioButton>(parent, name, left, top, width, 255);
    button->setText(caption);
    return button;
}

// A caption placed at a position in twips, one line high.
inline QLabel* placedLabel(QWidget* parent, const QString& text, int left, int top, int width = 1200,
                           const QString& name = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(twipsRect(left, top, width, 285));
    return label;
}

} // namespace rb
