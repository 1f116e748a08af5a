#pragma once

#include "ui/Twips.h"

#include <QLabel>

namespace rb {

// A caption placed at a position in twips, one line high, on a screen laid
// out by positions rather than by layouts.
inline QLabel* placedLabel(QWidget* parent, const QString& text, int left, int top, int width = 1200,
                           const QString& name = {})
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(twipsRect(left, top, width, 285));
    return label;
}

} // namespace rb
