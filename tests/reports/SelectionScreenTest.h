#pragma once

#include "data/Clock.h"
#include "data/Connection.h"
#include "reports/ReportSelectionScreen.h"
#include "support/FakeAppContext.h"
#include "support/TempProgramFolder.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QtTest>
#include <functional>
#include <memory>

namespace rb::test {

// What the tests of the report selection screen share: one program folder
// with its teachers and a logo for the whole test class, and a fresh screen
// on a main-window stand-in for each test, opened at a fixed time.
class SelectionScreenTest : public QObject
{
protected:
    // For initTestCase: the register the lists are printed from.
    void prepareFolder(const std::function<void(Connection&)>& addTeachers, const QColor& logoColour)
    {
        m_folder = std::make_unique<TempProgramFolder>();
        Connection db = m_folder->open();
        addTeachers(db);
        QImage logo(30, 30, QImage::Format_RGB32);
        logo.fill(logoColour);
        m_logo = m_folder->path() + QStringLiteral("/logo.png");
        QVERIFY(logo.save(m_logo));
    }

    // For init: the screen as the Print button opens it at `now`.
    void openScreen(const QString& school, const QDateTime& now)
    {
        Clock::set(now);
        m_app = std::make_unique<FakeAppContext>(m_folder->folder());
        m_app->school = school;
        m_app->logo = m_logo;
        m_screen = new ReportSelectionScreen(*m_app, m_app->screenArea());
        m_app->screenArea()->show();
        m_screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_app->screenArea()));
    }

    // For cleanup.
    void closeScreen()
    {
        delete m_screen;
        m_app.reset(); // the previews are windows owned by the main window stand-in
        Clock::set({});
    }

    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<FakeAppContext> m_app;
    QPointer<ReportSelectionScreen> m_screen;
    QString m_logo;
};

} // namespace rb::test
