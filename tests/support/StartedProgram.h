#pragma once

#include "access/LoginScreen.h"
#include "app/MainWindow.h"
#include "app/Startup.h"
#include "support/TempProgramFolder.h"

#include <memory>

namespace rb::test {

// The program started on a folder of its own whose school is named, with no
// splash wait and no welcome card unless asked for.
struct StartedProgram
{
    explicit StartedProgram(const QString& school = QStringLiteral("Hill Side College"), bool welcome = false)
    {
        folder.openAsOwner().execute(
            QStringLiteral("UPDATE Custom SET Splashtime = 0, Welcometime = 0, Welcome = ?, schName = ?"),
            {welcome ? 1 : 0, school});
    }

    MainWindow& start()
    {
        main = startProgram(folder.folder());
        return *main;
    }

    LoginScreen& login() const { return *main->loginScreen(); }
    // Login controls are looked up on the login screen: some share names with toolbar buttons.
    template <typename T> T* find(const QString& name) const
    {
        if (T* own = main->loginScreen() ? main->loginScreen()->findChild<T*>(name) : nullptr)
            return own;
        return main->findChild<T*>(name);
    }

    TempProgramFolder folder;
    std::unique_ptr<MainWindow> main;
};

} // namespace rb::test
