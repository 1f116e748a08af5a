#pragma once

#include "data/Connection.h"
#include "data/ProgramFolder.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

class QWidget;

namespace rb {

// The main toolbar's commands, in the toolbar's order.
enum class ToolbarCommand {
    Duradevs,
    BirthDay,
    Transfer,
    Print,
    Operator,
    Settings,
    Backup,
    About,
    LogOff,
    Quit
};

// The login states, as the program compares them; the banner shows them
// through shownLoginStatus.
inline const QString AdministratorLogOn = QStringLiteral("Administrator Log On");
inline const QString UserLogOn = QStringLiteral("User Log On");

// A login state as the banner shows it, in the user's language.
inline QString shownLoginStatus(const QString& status)
{
    if (status == AdministratorLogOn)
        return QCoreApplication::translate("AppContext", "Administrator Log On");
    if (status == UserLogOn)
        //: An operator is logged on
        return QCoreApplication::translate("AppContext", "User Log On");
    return status;
}

// What child screens need of the main window: the program folder and its
// connection, the login state shown in the banner, the toolbar lock and the
// area screens open in.
// The main window implements it; tests give screens a stand-in.
class AppContext
{
public:
    virtual ~AppContext() = default;

    virtual ProgramFolder programFolder() const = 0;
    // The program's one connection, lent to every screen. Raises DbError when
    // the database cannot be opened; the next call tries again.
    virtual Connection& database() = 0;
    virtual QString loginStatus() const = 0; // lblLog: AdministratorLogOn, UserLogOn or empty
    virtual QString schoolName() const = 0;  // Label1
    virtual QString logoPath() const = 0;    // Label2
    // Disables every toolbar button except the one named (objectName), if any.
    virtual void lockToolbar(const QString& leftEnabled = {}) = 0;
    virtual void unlockToolbar() = 0;
    // The widget child screens open inside (the main window's client area).
    virtual QWidget* screenArea() const = 0;
    // Opens the screen of a toolbar command as pressing its button does:
    // shown, placed, the toolbar locked.
    virtual void openScreen(ToolbarCommand command) = 0;
    // Closes every open screen and the program's connection, runs `change`
    // while nothing of the program holds the database open, then opens the
    // program's connection again and shows the login screen, as log off does.
    // `caller` is closed once its handler has returned, so it must keep no
    // record set open. What `change` raises is passed on after all that.
    virtual void replaceDatabase(QWidget* caller, const std::function<void()>& change) = 0;

    bool isOperator() const { return loginStatus() == UserLogOn; }
};

} // namespace rb
