#pragma once

#include "ui/AppContext.h"

#include <QStringList>
#include <QWidget>

namespace rb::test {

// A main window stand-in for testing one child screen: settable login state,
// and a log of the toolbar lock calls ("lock:<button>", "lock:", "unlock").
class FakeAppContext : public AppContext
{
public:
    explicit FakeAppContext(ProgramFolder folder)
        : m_folder(std::move(folder))
    {
        m_area.resize(1600, 1000);
    }

    ProgramFolder programFolder() const override { return m_folder; }
    QString loginStatus() const override { return status; }
    QString schoolName() const override { return school; }
    QString logoPath() const override { return logo; }
    void lockToolbar(const QString& leftEnabled) override
    {
        toolbarCalls.append(QStringLiteral("lock:") + leftEnabled);
    }
    void unlockToolbar() override { toolbarCalls.append(QStringLiteral("unlock")); }
    QWidget* screenArea() const override { return const_cast<QWidget*>(&m_area); }
    void openScreen(const QString& button) override { openedScreens.append(button); }
    // Closes the caller and runs the change, as the main window does; the
    // program's connection and login screen are the main window's own.
    void replaceDatabase(QWidget* caller, const std::function<void()>& change) override
    {
        ++databaseReplacements;
        if (caller)
            caller->close();
        change();
    }

    QString status = AdministratorLogOn;
    QString school = QStringLiteral("Test School");
    QString logo;
    QStringList toolbarCalls;
    QStringList openedScreens; // buttons whose screens were asked for
    int databaseReplacements = 0;

private:
    ProgramFolder m_folder;
    QWidget m_area;
};

} // namespace rb::test
