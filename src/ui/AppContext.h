#pragma once

#include "data/ProgramFolder.h"

#include <QString>

class QWidget;

namespace rb {

inline const QString AdministratorLogOn = QStringLiteral("Administrator Log On");
inline const QString UserLogOn = QStringLiteral("User Log On");

// What child screens need of the main window: the program folder, the login
// state shown in the banner, the toolbar lock and the area screens open in.
// The main window implements it; tests give screens a stand-in.
class AppContext
{
public:
    virtual ~AppContext() = default;

    virtual ProgramFolder programFolder() const = 0;
    virtual QString loginStatus() const = 0; // lblLog: AdministratorLogOn, UserLogOn or empty
    virtual QString schoolName() const = 0;  // Label1
    virtual QString logoPath() const = 0;    // Label2
    // Disables every toolbar button except the one named (objectName), if any.
    virtual void lockToolbar(const QString& leftEnabled = {}) = 0;
    virtual void unlockToolbar() = 0;
    // The widget child screens open inside (the main window's client area).
    virtual QWidget* screenArea() const = 0;

    bool isOperator() const { return loginStatus() == UserLogOn; }
};

} // namespace rb
