#pragma once

#include "data/RecordSet.h"

#include <QPointer>
#include <QWidget>
#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTimer;

namespace rb {

class AppContext;
class ReportPreview;
class TunePlayer;

// Today's birthdays (frmBirthDay): the serving teachers born on today's day
// and month with their mobile numbers and the ages they reach, a date line
// scrolling across the top, the tune when there is at least one birthday,
// and greeting cards with a message chosen in the frame "Card Design".
// The list is read once, when the screen opens, on the screen's own
// connection, and kept for the cards until the screen closes.
//
// A borderless child of the main window's screen area; the opener places it
// and locks the toolbar, Close unlocks it and closes the screen. Opening the
// database happens in the constructor; a failure raises DbError and no
// screen is made.
class BirthdayScreen : public QWidget
{
    Q_OBJECT

public:
    // The list shows this many rows, and grows (scrolling) beyond it.
    static constexpr int ListRows = 24;

    // `player` plays the tune (the screen takes it over); none: the media module.
    explicit BirthdayScreen(AppContext& app, QWidget* parent = nullptr, TunePlayer* player = nullptr);
    ~BirthdayScreen() override;

    const RecordSet& birthdays() const { return m_birthdays; }
    // The card preview this screen opened last, while it is open.
    ReportPreview* lastPreview() const { return m_lastPreview; }
    // Left edge of the date line in twips, and one step of its scrolling.
    int dateLineLeft() const { return m_todayLeft; }
    void scrollDateLine();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildList();
    void buildCommands();
    void buildCardFrame();
    void setTabChain();
    void load();
    void showRow(int row);

    void openMessages();  // Command2
    void closeMessages(); // Command4
    void messageChosen(int option);
    void printCards();  // Command3
    void closeScreen(); // Command1
    void pressEscape();

    AppContext& m_app;
    TunePlayer* m_player;
    RecordSet m_birthdays;
    QPointer<ReportPreview> m_lastPreview;

    QLabel* m_today = nullptr;
    QTimer* m_scroll = nullptr;
    int m_todayLeft = 0;

    QScrollArea* m_list = nullptr;
    QWidget* m_rows = nullptr;

    QWidget* m_mediaControl = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_openMessages = nullptr;
    QPushButton* m_printCards = nullptr;

    QGroupBox* m_cardDesign = nullptr;
    QButtonGroup* m_group = nullptr;
    std::array<QRadioButton*, 7> m_messageOptions{}; // Option1..Option7
    std::array<QPlainTextEdit*, 6> m_messageTexts{}; // Text1..Text6
    QPushButton* m_closeMessages = nullptr;
};

} // namespace rb
