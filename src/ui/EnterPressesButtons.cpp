#include "EnterPressesButtons.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace rb {

void EnterPressesButtons::install()
{
    static EnterPressesButtons* filter = nullptr;
    if (!filter) {
        filter = new EnterPressesButtons(qApp);
        qApp->installEventFilter(filter);
    }
}

bool EnterPressesButtons::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    // Push buttons in dialogs already answer Enter as the default button.
    if (!button || !button->hasFocus() || !button->isEnabled() || qobject_cast<QPushButton*>(button))
        return false;
    button->animateClick();
    return true;
}

} // namespace rb
