#pragma once

#include "data/Database.h"
#include "ui/AppContext.h"
#include "ui/Session.h"

#include <QStringList>
#include <QWidget>
#include <optional>

namespace rb::test {

// A main window stand-in for testing one child screen: settable login state,
// and a log of the toolbar lock calls ("lock:<button>", "lock:", "unlock").
// `Context` is what the screen takes: AppContext, or Session (FakeSession).
template <typename Context> class FakeContext : public Context
{
public:
    explicit FakeContext(ProgramFolder folder)
        : m_folder(std::move(folder))
    {
        m_area.resize(1600, 1000);
    }

    ProgramFolder programFolder() const override { return m_folder; }
    // Each context has a connection of its own, opened when first asked for,
    // so two contexts stand for two copies of the program.
    Connection& database() override
    {
        if (!m_connection)
            m_connection.emplace(openDatabase(m_folder));
        return *m_connection;
    }
    QString loginStatus() const override { return status; }
    QString schoolName() const override { return school; }
    QString logoPath() const override { return logo; }
    void lockToolbar(const QString& leftEnabled) override
    {
        toolbarCalls.append(QStringLiteral("lock:") + leftEnabled);
    }
    void unlockToolbar() override { toolbarCalls.append(QStringLiteral("unlock")); }
    QWidget* screenArea() const override { return const_cast<QWidget*>(&m_area); }
    void openScreen(ToolbarCommand command) override { openedScreens.append(command); }
    // Closes the caller and the connection and runs the change, as the main
    // window does; the login screen is the main window's own.
    void replaceDatabase(QWidget* caller, const std::function<void()>& change) override
    {
        ++databaseReplacements;
        if (caller)
            caller->close();
        m_connection.reset();
        change();
    }

    QString status = AdministratorLogOn;
    QString school = QStringLiteral("Test School");
    QString logo;
    QStringList toolbarCalls;
    QList<ToolbarCommand> openedScreens; // commands whose screens were asked for
    int databaseReplacements = 0;

private:
    ProgramFolder m_folder;
    std::optional<Connection> m_connection;
    QWidget m_area;
};

using FakeAppContext = FakeContext<AppContext>;

// The stand-in for screens that take the session: it also holds the start-up
// settings in memory. The login state is set directly; nothing is shown.
class FakeSession : public FakeContext<Session>
{
public:
    using FakeContext::FakeContext;

    QString currentUserName() const override { return userName; }
    void setCurrentUserName(const QString& name) override { userName = name; }
    void setLoginStatus(const QString& newStatus) override { status = newStatus; }
    void showSchool(const QString& name, const QString& logoPath) override
    {
        school = name;
        logo = logoPath;
    }
    void startAnimation() override {}
    void stopAnimation() override {}
    const StartupSettings& startupSettings() const override { return settings; }
    void setStartupSettings(const StartupSettings& newSettings) override { settings = newSettings; }
    void welcome() override {}
    void endProgram() override {}
    QWidget* mainWidget() override { return screenArea(); }

    QString userName;
    StartupSettings settings{0, 0, false};
};

} // namespace rb::test
