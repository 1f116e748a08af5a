#pragma once

#include <QAbstractButton>
#include <QShortcut>
#include <functional>

namespace rb {

// Esc anywhere on `screen` presses the button `choose` gives (its Close,
// Exit or Cancel, which may depend on what the screen shows) while that
// button is visible and enabled; a null button ignores the key. One screen
// has one Esc: two shortcuts on one key would each leave it to the other.
inline QShortcut* pressOnEscape(QWidget* screen, std::function<QAbstractButton*()> choose)
{
    auto* shortcut =
        new QShortcut(QKeySequence(Qt::Key_Escape), screen, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, screen, [choose = std::move(choose)] {
        QAbstractButton* button = choose();
        if (button && button->isVisible() && button->isEnabled())
            button->click();
    });
    return shortcut;
}

// Esc anywhere on `screen` presses `button` while that button is visible and
// enabled and `allowed` agrees. Screens pass `allowed` to keep Esc from
// throwing away typed values: a clerk who presses Esc by habit must not lose
// an unsaved entry.
inline QShortcut* pressOnEscape(QWidget* screen, QAbstractButton* button, std::function<bool()> allowed = {})
{
    return pressOnEscape(screen, [button, allowed = std::move(allowed)]() -> QAbstractButton* {
        return !allowed || allowed() ? button : nullptr;
    });
}

} // namespace rb
