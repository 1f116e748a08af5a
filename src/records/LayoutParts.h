/*
 * Makes labels, group boxes and buttons without a parent; the layout or parent the caller gives
 * them to takes them over.
 */
#pragma once

// Small builders of the register screen's controls, shared by its layout files.
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace rb::layout {

inline QLabel* caption(const QString& text)
{
    return new QLabel(text);
}

inline QGroupBox* frame(const char* name, const QString& title = {})
{
    auto* box = new QGroupBox(title);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

inline QPushButton* button(const char* name, const QString& text)
{
    auto* b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Changes a copy of the widget's own font, so family and size stay, and returns the widget in its
// own type for use within a larger call.
template <typename W> W* bold(W* widget)
{
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
    return widget;
}

} // namespace rb::layout
