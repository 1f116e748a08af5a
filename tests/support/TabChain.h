#pragma once

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QStringList>
#include <QtTest>

namespace rb::test {

// The control a focused widget belongs to: an editable combo box or a date
// box gives its inner line edit the focus, but is named itself.
inline QWidget* focusedControl(QWidget* focused)
{
    for (QWidget* w = focused; w; w = w->parentWidget()) {
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            return w;
    }
    return focused;
}

// Walks the Tab chain of `screen` from `first`, pressing Tab until the focus
// comes back, and describes every stop that a keyboard user could not use or
// a screen reader could not name: "objectName: hidden", "...: disabled",
// "...: no name". The visited stops' accessible names come back in `names`.
inline QStringList faultyTabStops(QWidget* screen, QWidget* first, QStringList* names = nullptr)
{
    QStringList faults;
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> seen;
    for (int step = 0; step < 200; ++step) {
        QWidget* control = focusedControl(QApplication::focusWidget());
        if (!control || seen.contains(control))
            break;
        seen.append(control);
        const QString who = control->objectName().isEmpty()
                                ? QString::fromLatin1(control->metaObject()->className())
                                : control->objectName();
        if (!screen->isAncestorOf(control) && control != screen)
            faults.append(who + QStringLiteral(": outside the screen"));
        if (!control->isVisible())
            faults.append(who + QStringLiteral(": hidden"));
        if (!control->isEnabled())
            faults.append(who + QStringLiteral(": disabled"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        const QString name = accessible ? accessible->text(QAccessible::Name) : QString();
        if (name.trimmed().isEmpty())
            faults.append(who + QStringLiteral(": no name"));
        if (names)
            names->append(name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    return faults;
}

} // namespace rb::test
