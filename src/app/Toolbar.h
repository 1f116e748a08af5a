#pragma once

#include "ui/AppContext.h"

#include <QString>
#include <QToolButton>
#include <functional>

class QWidget;

namespace rb {

class Session;

// One button of the main toolbar, and the child screen it opens (if any).
struct ToolbarEntry
{
    ToolbarCommand command;
    QString name;               // objectName, e.g. "Command1"
    const char* caption;        // "Duradevs"; marked for translation, context "Toolbar"
    QString icon;               // resource path
    int top = 0;                // twips; where the screen opens
    bool leftEnabled = true;    // the lock leaves this button enabled while its screen is open
    bool topBeforeShow = false; // the screen's top is set before it is shown
    // Creates the screen as a child of `area`; empty until the screen exists.
    // Most screens need only the AppContext part of the session.
    std::function<QWidget*(Session& session, QWidget* area)> create;
};

// The ten buttons in their order, with the screens they open. The one place
// that wires buttons to screens.
const QList<ToolbarEntry>& toolbarEntries();

} // namespace rb
