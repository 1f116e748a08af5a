#pragma once

#include "access/LoginScreen.h"
#include "app/Startup.h"
#include "app/Toolbar.h"
#include "ui/Session.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <map>
#include <optional>

class QLabel;
class QScrollArea;
class QLineEdit;
class QCalendarWidget;
class QToolButton;

namespace rb {

// The frame of the whole program: banner with school name, logo, clock,
// calendar and animation; the toolbar; the area child screens open in.
class MainWindow : public QMainWindow, public Session
{
    Q_OBJECT

public:
    MainWindow(ProgramFolder folder, ProgramDatabase database, QWidget* parent = nullptr);
    ~MainWindow() override;

    // AppContext
    ProgramFolder programFolder() const override { return m_folder; }
    Connection& database() override;
    QString loginStatus() const override;
    QString schoolName() const override;
    QString logoPath() const override;
    void lockToolbar(const QString& leftEnabled = {}) override;
    void unlockToolbar() override;
    QWidget* screenArea() const override { return m_screenArea; }
    void openScreen(ToolbarCommand command) override;
    void replaceDatabase(QWidget* caller, const std::function<void()>& change) override;

    // Session: the login state, written by the login screen.
    QString currentUserName() const override { return m_currentUserName; }
    void setCurrentUserName(const QString& name) override { m_currentUserName = name; }
    void setLoginStatus(const QString& status) override;
    void showSchool(const QString& name, const QString& logoPath) override;
    void startAnimation() override { m_animationTimer->start(); }
    void stopAnimation() override { m_animationTimer->stop(); }
    const StartupSettings& startupSettings() const override { return m_database.settings; }
    void setStartupSettings(const StartupSettings& settings) override { m_database.settings = settings; }
    void welcome() override;
    QWidget* mainWidget() override { return this; }

    // Start-up and log off: loads the login screen inside the window, centred at top 500.
    void loadLoginScreen();
    LoginScreen* loginScreen() const { return m_login; }
    void relogin();

    void endProgram() override;

    // The toolbar button of that objectName (e.g. "Command1"), or null.
    QToolButton* toolbarButton(const QString& name) const;

Q_SIGNALS:
    // Start-up is over: the login screen shows and takes input. Work that
    // start-up puts off until after the first paint is done before this.
    void started();
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The texts of the window, and a new login screen, in the language just applied.
    void retranslate();
    QWidget* buildBanner();
    QWidget* buildToolbar();
    // Banner and toolbar are laid out for a window 1,300 pixels wide; on a
    // narrower one the right of the banner moves in and the buttons share the width.
    void fitBanner(int width);
    void fitToolbar(int width);
    void showFocusedControl(QWidget* focused);
    // Closes every screen and preview at once. `caller`, still running one of
    // its handlers, is closed and goes when that has returned.
    void closeScreens(QWidget* caller = nullptr);
    // Puts the focus on the first control of a screen just brought to the front.
    void focusFirstControl(QWidget* screen);
    void onToolbarButton(const ToolbarEntry& entry);
    void placeScreen(QWidget* screen, int topTwips);
    void showClock();
    void stepAnimation();
    void logOff();
    void quit();
    void showAbout(const ToolbarEntry& entry);

    ProgramFolder m_folder;
    ProgramDatabase m_database;
    QString m_currentUserName;
    QString m_loginStatus;           // shown in lblLog
    QString m_schoolName;            // shown in Label1
    QString m_logoPath;              // shown in Label2
    bool m_bannerPictureOut = false; // the animation's step, shown in Ani as 0 or 1
    bool m_ending = false;

    QLabel* m_lblLog = nullptr;
    QLabel* m_schoolNameLabel = nullptr;
    QLabel* m_logoPathLabel = nullptr;
    QLabel* m_logo = nullptr;
    QLabel* m_bannerPicture = nullptr;
    QLabel* m_lblDate = nullptr;
    QLineEdit* m_animationStepBox = nullptr;
    QCalendarWidget* m_monthView = nullptr;
    QTimer* m_animationTimer = nullptr;
    QTimer* m_clockTimer = nullptr;
    QWidget* m_banner = nullptr;
    QWidget* m_toolbar = nullptr;
    QScrollArea* m_screenScroll = nullptr;
    QMetaObject::Connection m_focusFollower;
    QWidget* m_screenArea = nullptr; // a ScreenArea inside m_screenScroll
    std::map<ToolbarCommand, QToolButton*> m_buttons;
    std::map<ToolbarCommand, QPointer<QWidget>> m_openScreens;
    std::optional<ToolbarCommand> m_lastOpened; // the command of the screen opened last
    QPointer<LoginScreen> m_login;
    bool m_reloginPending = false;
};

} // namespace rb
