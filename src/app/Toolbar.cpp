/*
 * Holds the table that ties each toolbar button to its caption, its icon and the screen it opens.
 * The list is built on the first call and shared by later ones. An entry with a screen carries a
 * function that creates it inside the area passed in; About, Log off and Quit leave that function
 * empty, so it must be tested before it is called.
 */
#include "Toolbar.h"

#include "access/OperatorScreen.h"
#include "access/SettingsScreen.h"
#include "backup/BackupScreen.h"
#include "birthdays/BirthdayScreen.h"
#include "records/RecordScreen.h"
#include "reports/ReportSelectionScreen.h"
#include "ui/Session.h"

#include <QCoreApplication>

namespace rb {

// Entries are filled by position, so swapping the two flags would still compile. Transfer's 30,
// true, true means: open at 30 twips (2 pixels at 96 DPI), stay enabled under the toolbar lock,
// and set the top before showing. QT_TRANSLATE_NOOP only marks a caption; translating it here
// would fix it in the language of the first call.
const QList<ToolbarEntry>& toolbarEntries()
{
    // The About, Log off and Quit buttons are handled by the main window itself.
    // The captions are translated when the buttons are made.
    static const QList<ToolbarEntry> entries = {
        //: The register of the teachers serving: this program's word for a staff register
        {ToolbarCommand::Duradevs, "Command1", QT_TRANSLATE_NOOP("Toolbar", "Duradevs"),
         ":/images/toolbar/duradevs.png", 30, false, false,
         [](AppContext& app, QWidget* area) -> QWidget* {
             // The create functions that take an AppContext fit the Session signature because a
             // Session converts to it; Settings is the one that asks for the whole Session.
             return new RecordScreen(app, servingRegister(), area);
         }},
        {ToolbarCommand::BirthDay, "Command4", QT_TRANSLATE_NOOP("Toolbar", "Birth Day"),
         ":/images/toolbar/birthday.png", 150, true, false,
         [](AppContext& app, QWidget* area) -> QWidget* { return new BirthdayScreen(app, area); }},
        {ToolbarCommand::Transfer, "Command5", QT_TRANSLATE_NOOP("Toolbar", "Transfer"),
         ":/images/toolbar/transfer.png", 30, true, true,
         [](AppContext& app, QWidget* area) -> QWidget* {
             // The same class as for Duradevs: the register passed in is what makes the two
             // screens differ.
             return new RecordScreen(app, transferredRegister(), area);
         }},
        {ToolbarCommand::Print, "Command12", QT_TRANSLATE_NOOP("Toolbar", "Print"),
         ":/images/toolbar/print.png", 150, true, false,
         [](AppContext& app, QWidget* area) -> QWidget* { return new ReportSelectionScreen(app, area); }},
        {ToolbarCommand::Operator, "Command10", QT_TRANSLATE_NOOP("Toolbar", "Operator"),
         ":/images/toolbar/operator.png", 350, true, false,
         [](AppContext& app, QWidget* area) -> QWidget* { return new OperatorScreen(app, area); }},
        {ToolbarCommand::Settings, "Command9", QT_TRANSLATE_NOOP("Toolbar", "Settings"),
         ":/images/toolbar/settings.png", 350, true, false,
         [](Session& session, QWidget* area) -> QWidget* { return new SettingsScreen(session, area); }},
        {ToolbarCommand::Backup, "Command6", QT_TRANSLATE_NOOP("Toolbar", "Backup"),
         ":/images/toolbar/backup.png", 450, true, false,
         [](AppContext& app, QWidget* area) -> QWidget* { return new BackupScreen(app, area); }},
        {ToolbarCommand::About,
         "Command8",
         QT_TRANSLATE_NOOP("Toolbar", "About"),
         ":/images/toolbar/about.png",
         0,
         true,
         false,
         {}},
        {ToolbarCommand::LogOff,
         "Command11",
         QT_TRANSLATE_NOOP("Toolbar", "Log off"),
         ":/images/toolbar/logoff.png",
         0,
         false,
         false,
         {}},
        {ToolbarCommand::Quit,
         "Command7",
         QT_TRANSLATE_NOOP("Toolbar", "Quit"),
         ":/images/toolbar/quit.png",
         0,
         false,
         false,
         {}},
    };
    // The static list outlives the call, so the reference stays valid for callers.
    return entries;
}

} // namespace rb
