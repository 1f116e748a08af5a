#pragma once

#include <QAbstractButton>
#include <QShortcut>
#include <functional>

namespace rb {

// Esc anywhere on `screen` presses `button` (its Close, Exit or Cancel) while
// that button is visible and enabled and `allowed` agrees. Screens pass
// `allowed` to keep Esc from throwing away typed values: a clerk who presses
// Esc by habit must not lose an unsaved entry.
inline QShortcut* pressOnEscape(QWidget* screen, QAbstractButton* button, std::function<bool()> allowed = {})
{
    auto* shortcut =
        new QShortcut(QKeySequence(Qt::Key_Escape), screen, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, button, [button, allowed = std::move(allowed)] {
        if (button->isVisible() && button->isEnabled() && (!allowed || allowed()))
            button->click();
    });
    return shortcut;
}

} // namespace rb
