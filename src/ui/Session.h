#pragma once

#include "data/Settings.h"
#include "ui/AppContext.h"

class QWidget;

namespace rb {

// What the login screen and the welcome card need of the main window beyond
// what every screen needs: writing the login state and the school shown in
// the banner, and the start-up settings held in memory. The main window
// implements it; the login screen never sees the concrete window.
class Session : public AppContext
{
public:
    virtual QString currentUserName() const = 0;
    virtual void setCurrentUserName(const QString& name) = 0;
    virtual void setLoginStatus(const QString& status) = 0;
    // Shows the school's name and logo in the banner; a missing logo folder
    // is reported, any other failure leaves the logo as it was.
    virtual void showSchool(const QString& name, const QString& logoPath) = 0;
    virtual void startAnimation() = 0;
    virtual void stopAnimation() = 0;
    virtual const StartupSettings& startupSettings() const = 0;
    virtual void setStartupSettings(const StartupSettings& settings) = 0;
    // Shows the welcome card when the settings ask for it; returns when it has gone.
    virtual void welcome() = 0;
    // Ends the program at once: every window closes, nothing more is asked.
    virtual void endProgram() = 0;
    // The main window itself, disabled while the welcome card shows.
    virtual QWidget* mainWidget() = 0;
};

} // namespace rb
