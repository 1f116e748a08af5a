#pragma once

#include "ui/Accessible.h"
#include "ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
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
                                  int top, int width, int height = 255)
{
    auto* button = placed<QRadioButton>(parent, name, left, top, width, height);
    button->setText(caption);
    return button;
}

// A text box with its caption to its left on the same line. The caption is
// the box's buddy, so a screen reader names the box and the caption's
// Alt+letter reaches it.
inline QLineEdit* placedBox(QWidget* parent, const char* name, const QString& caption, int captionLeft,
                            int left, int top, int width, int maxLength = 32767)
{
    QLabel* label = placedText(parent, "", caption, captionLeft, top + 30, left - captionLeft - 60, 285);
    auto* box = placed<QLineEdit>(parent, name, left, top, width, 315);
    box->setMaxLength(maxLength);
    labelFor(label, box);
    return box;
}

// The same for a password: hidden as it is typed, in bold.
inline QLineEdit* placedPasswordBox(QWidget* parent, const char* name, const QString& caption,
                                    int captionLeft, int left, int top, int width, int maxLength = 32767)
{
    QLineEdit* box = placedBox(parent, name, caption, captionLeft, left, top, width, maxLength);
    box->setEchoMode(QLineEdit::Password);
    QFont bold = box->font();
    bold.setBold(true);
    box->setFont(bold);
    return box;
}

} // namespace rb
