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

    QString status = AdministratorLogOn;
    QString school = QStringLiteral("Test School");
    QString logo;
    QStringList toolbarCalls;

private:
    ProgramFolder m_folder;
    QWidget m_area;
};

} // namespace rb::test
