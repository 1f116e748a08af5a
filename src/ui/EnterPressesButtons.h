#pragma once

#include <QObject>

namespace rb {

// Enter and Return press the focused button, as Space does: push buttons
// outside dialogs, picture buttons and tool buttons do not do it by
// themselves, and a keyboard user expects it.
class EnterPressesButtons : public QObject
{
public:
    using QObject::QObject;

    // Installs one filter on the whole application.
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace rb
