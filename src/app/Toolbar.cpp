/*
 * Holds the table that ties each toolbar command to its button's name, caption and icon and to a
 * factory for the screen it opens. A factory gets the session and the area widget and returns a
 * new screen with that area as parent. The last three entries have an empty factory, so a caller
 * must test `create` before calling it: calling an empty std::function throws.
 */
#include "Toolbar.h"

#include "access/OperatorScreen.h"
#include "access/SettingsScreen.h"
#include "backup/BackupScreen.h"
#include "birthdays/BirthdayScreen.h"
#include "records/RecordScreen.h"
#include "reports/ReportSelectionScreen.h"
#include "ui/Session.h"

namespace rb {

const QList<ToolbarEntry>& toolbarEntries()
{
    // The About, Log off and Quit buttons are handled by the main window itself.
    static const QList<ToolbarEntry> entries = {
        {ToolbarCommand::Duradevs, "Command1", "Duradevs", ":/images/toolbar/duradevs.png", 30, false, false,
         [](AppContext& app, QWidget* area) -> QWidget* {
             // This entry and Transfer open the same screen class; only the register passed in
             // differs, so a change to RecordScreen affects both buttons.
             return new RecordScreen(app, servingRegister(), area);
         }},
        {ToolbarCommand::BirthDay, "Command4", "Birth Day", ":/images/toolbar/birthday.png", 150, true, false,
         [](AppContext& app, QWidget* area) -> QWidget* { return new BirthdayScreen(app, area); }},
        {ToolbarCommand::Transfer, "Command5", "Transfer", ":/images/toolbar/transfer.png", 30, true, true,
         [](AppContext& app, QWidget* area) -> QWidget* {
             return new RecordScreen(app, transferredRegister(), area);
         }},
        {ToolbarCommand::Print, "Command12", "Print", ":/images/toolbar/print.png", 150, true, false,
         [](AppContext& app, QWidget* area) -> QWidget* { return new ReportSelectionScreen(app, area); }},
        {ToolbarCommand::Operator, "Command10", "Operator", ":/images/toolbar/operator.png", 350, true, false,
         [](AppContext& app, QWidget* area) -> QWidget* { return new OperatorScreen(app, area); }},
        {ToolbarCommand::Settings, "Command9", "Settings", ":/images/toolbar/settings.png", 350, true, false,
         [](Session& session, QWidget* area) -> QWidget* { return new SettingsScreen(session, area); }},
        {ToolbarCommand::Backup, "Command6", "Backup", ":/images/toolbar/backup.png", 450, true, false,
         [](AppContext& app, QWidget* area) -> QWidget* { return new BackupScreen(app, area); }},
        {ToolbarCommand::About, "Command8", "About", ":/images/toolbar/about.png", 0, true, false, {}},
        {ToolbarCommand::LogOff, "Command11", "Log off", ":/images/toolbar/logoff.png", 0, false, false, {}},
        {ToolbarCommand::Quit, "Command7", "Quit", ":/images/toolbar/quit.png", 0, false, false, {}},
    };
    // The list is built on the first call and lives until the program ends, so callers may keep
    // the reference or pointers to its entries.
    return entries;
}

} // namespace rb
