/*
 * Drives the birthday screen through its own widgets, found by object name, over a temporary
 * program folder holding seven teachers. That folder is filled once for the run, while open()
 * gives a test its own fake application context, pinned clock and screen, and cleanup() takes them
 * down again. Tests that need other data, such as 26 birthdays or a removed tune, build a folder
 * of their own and set up the screen without open(). The card tests go on from the screen to its
 * print preview and read the exported PDF back as text.
 */
#include "PdfText.h"
#include "birthdays/BirthdayScreen.h"
#include "birthdays/GreetingCard.h"
#include "birthdays/TunePlayer.h"
#include "data/Clock.h"
#include "support/FakeAppContext.h"
#include "support/MessageBoxAnswerer.h"
#include "support/TabChain.h"
#include "support/Teachers.h"
#include "support/TempProgramFolder.h"
#include "support/TestMain.h"
#include "ui/ReportPreview.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <memory>

using namespace rb;
using rb::test::FakeAppContext;
using rb::test::MessageBoxAnswerer;
using rb::test::TempProgramFolder;

namespace {

// Given to the fake application context by open() and counted again in the printed cards, where it
// must stand once on each.
const QString School = QStringLiteral("Hill Side College");

// Stands in for the sound: records what the screen asked to play.
class RecordingTunePlayer : public TunePlayer
{
public:
    // Nothing sounds. The list keeps the order and number of calls, so a tune started twice would
    // fail the comparison as well as one not started.
    void play(const QString& file) override { played.append(file); }
    void resume() override {}
    void pause() override {}
    void stop() override {}
    QStringList played;
};

// The register: birthdays on 7 March (three), 8 March, 29 February, 3 July
// (the day and month of 7 March the other way round), and one without a date.
void addTeachers(Connection& db)
{
    // A null dob or mobile is passed on as a null QVariant, which is how a teacher without a date
    // or a number comes into the register.
    struct Row
    {
        int number;
        const char *title, *name, *dob, *mobile;
    };
    // The numbers and the names rise together, so the three of 7 March are expected as Perera,
    // Silva, Fernando. A mobile of "00" is shown as it stands, while a missing one shows as an
    // empty text.
    const Row rows[] = {
        {1, "Mr.", "A. Perera", "1965-03-07", "0771234567"},
        {2, "Mrs.", "B. Silva", "1980-03-07", nullptr},
        {3, "Miss.", "C. Leap", "1972-02-29", "00"},
        {4, "Mr.", "D. Eighth", "1990-03-08", "0712222222"},
        {5, "Rev.", "E. Fernando", "1970-03-07", "00"},
        {6, "Mr.", "F. Undated", nullptr, "0713333333"},
        {7, "Mr.", "G. July", "1965-07-03", "0714444444"},
    };
    for (const Row& row : rows) {
        test::addTeacher(db, RegisterKind::Serving,
                         {{"TeaNo", row.number},
                          {"Title", QString::fromLatin1(row.title)},
                          {"FName", QString::fromLatin1(row.name)},
                          {"DOB", row.dob ? QVariant(QString::fromLatin1(row.dob)) : QVariant()},
                          {"Mobile", row.mobile ? QVariant(QString::fromLatin1(row.mobile)) : QVariant()}});
    }
}

} // namespace

// Qt Test calls initTestCase() once, then each test slot once per row of its _data slot, with
// cleanup() after each of those calls. The members below therefore carry a screen for one row
// only, except for the folder, which lasts for the whole run.
class TestBirthdays : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void listsTodaysBirthdays_data();
    void listsTodaysBirthdays();
    void moreThanTwentyFourBirthdaysAllShow();
    void dateLine_data();
    void dateLine();
    void missingOrSilentTuneLoadsQuietly_data();
    void missingOrSilentTuneLoadsQuietly();

    void messageFrameKeepsItsChoice();
    void cardNeedsAMessage_data();
    void cardNeedsAMessage();
    void cardsForEveryBirthday();
    void optionsFourAndFivePrintTheSameGreeting();

    void everyTabStopIsUsableAndNamed();
    void escapeClosesFrameThenScreen();

private:
    // Without a player the screen gets a RecordingTunePlayer, which m_player then points to.
    BirthdayScreen* open(const QDate& day, TunePlayer* player = nullptr);
    QString cell(const char* column, int row) const;
    // Ends the whole run when the control is missing, so callers can use the result without a
    // check. It needs a living screen: a test that has closed its screen must not call it.
    template <typename T> T* find(const char* name) const
    {
        T* widget = m_screen->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }

    // Shared by the tests that go through open(), so a test that changes the register has to use a
    // folder of its own.
    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<FakeAppContext> m_app;
    // Turns null by itself when the screen is deleted. The closing tests wait for that, and
    // cleanup() can then delete it without a second deletion.
    QPointer<BirthdayScreen> m_screen;
    // Set only where open() makes the player itself. The screen is handed the pointer, and this
    // class does not delete it.
    RecordingTunePlayer* m_player = nullptr;
};

// The connection ends with this method, so the screens opened later find the seven teachers
// already stored and no connection of the test beside their own.
void TestBirthdays::initTestCase()
{
    m_folder = std::make_unique<TempProgramFolder>();
    Connection db = m_folder->open();
    addTeachers(db);
}

// The order matters: the screen holds a reference to the context and sits in its screen area, so
// it goes first. Deleting a null pointer does nothing, which covers a screen that has closed
// itself. The last line keeps a day pinned by one test from reaching the next.
void TestBirthdays::cleanup()
{
    delete m_screen;
    m_app.reset();
    Clock::set({});
}

BirthdayScreen* TestBirthdays::open(const QDate& day, TunePlayer* player)
{
    // The clock has to be set before the screen is built, because the list and the date line are
    // made from the day at load.
    Clock::set(QDateTime(day, QTime(9, 0)));
    m_app = std::make_unique<FakeAppContext>(m_folder->folder());
    m_app->school = School;
    if (!player) {
        m_player = new RecordingTunePlayer;
        player = m_player;
    }
    m_screen = new BirthdayScreen(*m_app, m_app->screenArea(), player);
    m_app->screenArea()->show();
    m_screen->show();
    return m_screen;
}

// The row goes into the object name, counted from 0: cell("LblPhone", 2) looks for "LblPhone(2)",
// the third line of the list.
QString TestBirthdays::cell(const char* column, int row) const
{
    const auto* label =
        m_screen->findChild<QLabel*>(QStringLiteral("%1(%2)").arg(QLatin1String(column)).arg(row));
    // A missing label must not look like an empty one, as rows past the end of the list are
    // expected to exist and be empty.
    return label ? label->text() : QStringLiteral("<no label>");
}

// On a birthday the age is the difference of the years: 2016 less 1965 gives 51 for A. Perera, and
// 2016 less 1972 gives 44 for C. Leap.
void TestBirthdays::listsTodaysBirthdays_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QStringList>("rows"); // name|mobile|age

    QTest::newRow("7 March 2016") << QDate(2016, 3, 7)
                                  << QStringList{"A. Perera|0771234567|51", "B. Silva||36",
                                                 "E. Fernando|00|46"};
    QTest::newRow("8 March 2016") << QDate(2016, 3, 8) << QStringList{"D. Eighth|0712222222|26"};
    QTest::newRow("29 February 2016") << QDate(2016, 2, 29) << QStringList{"C. Leap|00|44"};
    // In a year without 29 February the teacher born on that day is listed neither the day before
    // nor the day after, so both rows expect an empty list.
    QTest::newRow("28 February 2017") << QDate(2017, 2, 28) << QStringList{};
    QTest::newRow("1 March 2017") << QDate(2017, 3, 1) << QStringList{};
    // Day and month of 7 March swapped. Only G. July may appear here, and the row for 7 March must
    // not show him.
    QTest::newRow("3 July 2016") << QDate(2016, 7, 3) << QStringList{"G. July|0714444444|51"};
}

// The list of the day, built once at load; the tune only with a birthday.
void TestBirthdays::listsTodaysBirthdays()
{
    QFETCH(QDate, day);
    QFETCH(QStringList, rows);
    open(day);
    QCOMPARE(m_screen->birthdays().recordCount(), rows.size());
    // Goes over the whole grid, not just the filled part: lines past the last birthday must have
    // their three labels with no text, hence "||".
    for (int row = 0; row < BirthdayScreen::ListRows; ++row) {
        const QString shown = cell("LblName", row) + '|' + cell("LblPhone", row) + '|' + cell("Label2", row);
        QCOMPARE(shown, row < rows.size() ? rows[row] : QStringLiteral("||"));
    }
    // Rows count from 0, so a label numbered ListRows would be one too many. With few birthdays
    // the grid stops at ListRows; the crowded test below shows that it grows when needed.
    QVERIFY(!m_screen->findChild<QLabel*>(QStringLiteral("LblName(%1)").arg(BirthdayScreen::ListRows)));
    // Exactly one call with the tune's path when there is a birthday, and no call at all on a day
    // without one. The player's controls are enabled by the same condition.
    QCOMPARE(m_player->played,
             rows.isEmpty() ? QStringList{} : QStringList{m_folder->folder().birthdayTune()});
    QCOMPARE(find<QWidget>("MMControl1")->isEnabled(), !rows.isEmpty());
}

void TestBirthdays::moreThanTwentyFourBirthdaysAllShow()
{
    // A folder of its own, as open() would use the shared one with its seven teachers.
    TempProgramFolder crowded;
    {
        Connection db = crowded.open();
        for (int i = 1; i <= 26; ++i) {
            test::addTeacher(db, RegisterKind::Serving,
                             {{"TeaNo", i},
                              {"FName", QStringLiteral("Teacher %1").arg(i)},
                              {"DOB", QStringLiteral("19%1-06-15").arg(50 + i)}});
        }
    }
    Clock::set(QDateTime(QDate(2016, 6, 15), QTime(9, 0)));
    m_app = std::make_unique<FakeAppContext>(crowded.folder());
    m_screen = new BirthdayScreen(*m_app, m_app->screenArea(), new RecordingTunePlayer);
    m_app->screenArea()->show();
    m_screen->show();
    QCOMPARE(cell("LblName", 25), QStringLiteral("Teacher 26"));
    QCOMPARE(cell("Label2", 25), QStringLiteral("40"));
    // A scroll range above 0 means that the 26 lines do not fit the view. Bringing the last one
    // into view must then move the bar away from its start.
    auto* list = find<QScrollArea>("BirthdayList");
    QVERIFY(list->verticalScrollBar()->maximum() > 0);
    list->ensureWidgetVisible(m_screen->findChild<QLabel*>("LblName(25)"));
    QVERIFY(list->verticalScrollBar()->value() > 0);
}

void TestBirthdays::dateLine_data()
{
    // Day and month stand without a leading zero, so 7 March 2016 reads 7-3-2016 and not
    // 07-03-2016.
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("text");
    QTest::newRow("7 March 2016") << QDate(2016, 3, 7) << "Today 7-3-2016";
    QTest::newRow("5 November 2016") << QDate(2016, 11, 5) << "Today 5-11-2016";
    QTest::newRow("31 December 1999") << QDate(1999, 12, 31) << "Today 31-12-1999";
}

// The date line, and its run from right to left, again and again.
void TestBirthdays::dateLine()
{
    QFETCH(QDate, day);
    QFETCH(QString, text);
    open(day);
    auto* line = find<QLabel>("LblToday");
    QCOMPARE(line->text(), text);
    QCOMPARE(line->focusPolicy(), Qt::NoFocus);

    QCOMPARE(m_screen->dateLineLeft(), 6840);
    for (int i = 0; i < 863; ++i)
        m_screen->scrollDateLine();
    QCOMPARE(m_screen->dateLineLeft(), -1790);
    m_screen->scrollDateLine();
    QCOMPARE(m_screen->dateLineLeft(), 7500);
    // At 96 DPI a pixel is 15 twips, as an inch has 1440 of them, so 7500 / 15 gives 500.
    QCOMPARE(line->x(), 500); // 7500 twips at 96 DPI
    // A full run from the right edge is longer than the first one: 7500 less 929 times 10 is -1790
    // again, and the step after it wraps once more.
    for (int i = 0; i < 929; ++i)
        m_screen->scrollDateLine();
    QCOMPARE(m_screen->dateLineLeft(), -1790);
    m_screen->scrollDateLine();
    QCOMPARE(m_screen->dateLineLeft(), 7500);
}

void TestBirthdays::missingOrSilentTuneLoadsQuietly_data()
{
    QTest::addColumn<bool>("removeTune");
    QTest::newRow("tune missing") << true;
    QTest::newRow("tune without a sound device") << false;
}

// The real player: a missing tune, or no sound device, gives no message and
// no wait; the list is built as usual.
void TestBirthdays::missingOrSilentTuneLoadsQuietly()
{
    if (TempProgramFolder::onServer())
        QSKIP("the media framework plays the same on both engines: the file run covers it");
    QFETCH(bool, removeTune);
    TempProgramFolder folder;
    {
        Connection db = folder.open();
        addTeachers(db);
    }
    const QString tune = folder.folder().birthdayTune();
    // Without this check a folder that had no tune to begin with would make both rows test the
    // same thing.
    QVERIFY(QFile::exists(tune));
    if (removeTune)
        QVERIFY(QFile::remove(tune));
    // In place before the screen is built, so that a message shown during loading is counted too.
    MessageBoxAnswerer answerer;
    Clock::set(QDateTime(QDate(2016, 3, 7), QTime(9, 0)));
    m_app = std::make_unique<FakeAppContext>(folder.folder());
    // No player is passed, so the screen uses the one it makes for itself.
    m_screen = new BirthdayScreen(*m_app, m_app->screenArea());
    m_app->screenArea()->show();
    m_screen->show();
    // Playing fails, if it does, some time after the call. The wait runs the event loop so that a
    // late error could still show its message before the count below.
    QTest::qWait(200);
    QCOMPARE(cell("LblName", 2), QStringLiteral("E. Fernando"));
    find<QPushButton>("Command1")->click();
    // The screen goes through the event loop and not inside the click, so the test waits for the
    // pointer to turn null.
    QTRY_VERIFY(m_screen.isNull());
    QCOMPARE(answerer.seen().size(), 0);
    QCOMPARE(m_app->toolbarCalls, QStringList{"unlock"});
}

void TestBirthdays::messageFrameKeepsItsChoice()
{
    open(QDate(2016, 3, 7));
    m_app->screenArea()->activateWindow();
    // Keyboard focus is only given in an active window, and the hasFocus() check further down
    // depends on it.
    QVERIFY(QTest::qWaitForWindowActive(m_app->screenArea()));
    auto* frame = find<QGroupBox>("Frame1");
    QVERIFY(!frame->isVisible());
    // Option7 is the state before a message is picked; cardNeedsAMessage() shows that no card is
    // made from it.
    QVERIFY(find<QRadioButton>("Option7")->isChecked());
    QVERIFY(!find<QPushButton>("Command3")->isVisible());
    for (int i = 1; i <= 5; ++i)
        QVERIFY(find<QPlainTextEdit>(qPrintable(QString("Text%1").arg(i)))->isReadOnly());

    // Command2 and Command3 take turns: opening the frame hides the first and shows the second,
    // and closing it with Command4 swaps them back.
    find<QPushButton>("Command2")->click();
    QVERIFY(frame->isVisible());
    QVERIFY(find<QPushButton>("Command3")->isVisible());
    QVERIFY(!find<QPushButton>("Command2")->isVisible());

    // A fixed message in black, the other four in silver.
    auto colourOf = [this](int i) {
        return find<QPlainTextEdit>(qPrintable(QString("Text%1").arg(i)))->palette().color(QPalette::Text);
    };
    find<QRadioButton>("Option2")->click();
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(colourOf(i), i == 2 ? QColor(Qt::black) : QColor(192, 192, 192));
    // A click on a message's text chooses it too.
    QTest::mouseClick(find<QPlainTextEdit>("Text4")->viewport(), Qt::LeftButton);
    QVERIFY(find<QRadioButton>("Option4")->isChecked());
    QCOMPARE(colourOf(4), QColor(Qt::black));
    QCOMPARE(colourOf(2), QColor(192, 192, 192));

    // With the message to be typed none of the five fixed ones is chosen, so all of them turn
    // silver and the cursor is put into Text6.
    find<QRadioButton>("Option6")->click();
    for (int i = 1; i <= 5; ++i)
        QCOMPARE(colourOf(i), QColor(192, 192, 192));
    auto* text6 = find<QPlainTextEdit>("Text6");
    QVERIFY(text6->hasFocus());
    text6->setPlainText("Many thanks for all the years.");

    find<QPushButton>("Command4")->click();
    QVERIFY(!frame->isVisible());
    QVERIFY(!find<QPushButton>("Command3")->isVisible());
    QVERIFY(find<QPushButton>("Command2")->isVisible());
    // Closing the frame only hides it. Opened again, it must still have the option and the typed
    // text.
    find<QPushButton>("Command2")->click();
    QVERIFY(find<QRadioButton>("Option6")->isChecked());
    QCOMPARE(text6->toPlainText(), QString("Many thanks for all the years."));
}

void TestBirthdays::cardNeedsAMessage_data()
{
    QTest::addColumn<QString>("option"); // "" for none chosen
    QTest::addColumn<QString>("message");
    // The messages are compared letter for letter with what the screen shows, so a changed text
    // has to be changed in both places.
    QTest::newRow("no message chosen") << ""
                                       << "Seelect message";
    QTest::newRow("typed message empty") << "Option6"
                                         << "Type message here";
}

void TestBirthdays::cardNeedsAMessage()
{
    QFETCH(QString, option);
    QFETCH(QString, message);
    open(QDate(2016, 3, 7));
    MessageBoxAnswerer answerer;
    find<QPushButton>("Command2")->click();
    // An empty option leaves the frame as it opens, with no message picked.
    if (!option.isEmpty())
        find<QRadioButton>(qPrintable(option))->click();
    find<QPushButton>("Command3")->click();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen()[0].text, message);
    QCOMPARE(answerer.seen()[0].title, QString("Text Error"));
    QCOMPARE(answerer.seen()[0].icon, QMessageBox::Information);
    // The refusal comes before any preview is made, not after it.
    QVERIFY(!m_screen->lastPreview());
}

// Three birthdays, three cards, in the list's order, each with the greeting,
// the school and the teacher.
void TestBirthdays::cardsForEveryBirthday()
{
    open(QDate(2016, 3, 7));
    find<QPushButton>("Command2")->click();
    find<QRadioButton>("Option6")->click();
    // The two lines are counted one by one below, so the check does not depend on how the PDF text
    // joins them.
    find<QPlainTextEdit>("Text6")->setPlainText("With warm wishes\nfrom all of us");
    find<QPushButton>("Command3")->click();
    ReportPreview* preview = m_screen->lastPreview();
    QVERIFY(preview);
    QCOMPARE(preview->windowTitle(), QString("drpBD"));
    QCOMPARE(preview->accessibleName(), QString("Birthday card, preview")); // what a screen reader says

    QTemporaryDir dir;
    QVERIFY(preview->exportPdf(dir.filePath("cards.pdf")));
    // The pages are joined into one text, so that the counts and the order of the names run over
    // all the cards.
    const QString text = rb::test::pdfPages(dir.filePath("cards.pdf")).join('\f');
    QCOMPARE(text.count("Many happy returns of the day"), 3);
    QCOMPARE(text.count("Principal, Staff and Students"), 3);
    QCOMPARE(text.count(School), 3);
    QCOMPARE(text.count("With warm wishes"), 3);
    QCOMPARE(text.count("from all of us"), 3);
    // A name that is not found gives -1. As the first must be at least 0 and each next one
    // greater, the one condition also proves that all three are there.
    const qsizetype perera = text.indexOf("A. Perera");
    const qsizetype silva = text.indexOf("B. Silva");
    const qsizetype fernando = text.indexOf("E. Fernando");
    QVERIFY2(perera >= 0 && perera < silva && silva < fernando, qPrintable(text));
    // Among the three only B. Silva is "Mrs." and only E. Fernando is "Rev.", so the titles come
    // from each teacher's own row.
    QVERIFY(text.contains("Mrs.") && text.contains("Rev."));
    QVERIFY(!text.contains("D. Eighth"));
    // The birth date in the workstation's short date form.
    QVERIFY(text.contains(QLocale::system().toString(QDate(1965, 3, 7), QLocale::ShortFormat)));
}

void TestBirthdays::optionsFourAndFivePrintTheSameGreeting()
{
    open(QDate(2016, 3, 7));
    find<QPushButton>("Command2")->click();
    QStringList greetings;
    // Option3 comes last on purpose: the PDF exported below is that of the last preview and is
    // searched for the third message.
    for (const char* option : {"Option4", "Option5", "Option3"}) {
        find<QRadioButton>(option)->click();
        find<QPushButton>("Command3")->click();
        QVERIFY(m_screen->lastPreview());
        // Read from the report's layout and not from the PDF, as the line ends are compared
        // exactly.
        greetings.append(m_screen->lastPreview()->report().layout.control("Section1", "Label4").text);
    }
    QCOMPARE(greetings[0], greetings[1]);
    QVERIFY(greetings[0].startsWith("Happy Birthday. Wishing you more glorious"));
    QVERIFY(greetings[0].endsWith("\r\n"));
    QCOMPARE(greetings[2].count("\r\n"), 3); // the three lines of the third message

    QTemporaryDir dir;
    QVERIFY(m_screen->lastPreview()->exportPdf(dir.filePath("third.pdf")));
    const QString text = rb::test::pdfPages(dir.filePath("third.pdf")).join('\f');
    QVERIFY2(text.contains("always knew that there was something different"), qPrintable(text));
}

void TestBirthdays::everyTabStopIsUsableAndNamed()
{
    open(QDate(2016, 3, 7));
    m_app->screenArea()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_app->screenArea()));
    QStringList names;
    // The helper returns the stops it finds at fault, so an empty list is the good result, and it
    // fills in the names it met on the way.
    QCOMPARE(rb::test::faultyTabStops(m_screen, find<QWidget>("MMPlay"), &names), QStringList());
    QVERIFY(names.contains("BirthDay Message"));
    find<QPushButton>("Command2")->click();
    // Names from the pass with the closed frame must not satisfy the checks of the second pass.
    names.clear();
    QCOMPARE(rb::test::faultyTabStops(m_screen, find<QWidget>("MMPlay"), &names), QStringList());
    // The options are one group: Tab stops at one of them, the arrows move between them.
    for (const char* name : {"Message 1", "Message type here", "Close Card Design", "BirthDay card", "Close"})
        QVERIFY2(names.contains(name), qPrintable(names.join(',')));
    // Command2 is hidden while the frame is open, so its name has to be gone from the Tab order.
    QVERIFY(!names.contains("BirthDay Message"));
    // The screen fits a 1366 x 768 display below the main window's banner and toolbar.
    QVERIFY(m_screen->width() <= 1366 && m_screen->height() <= 600);
}

void TestBirthdays::escapeClosesFrameThenScreen()
{
    open(QDate(2016, 3, 7));
    m_app->screenArea()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_app->screenArea()));
    find<QPushButton>("Command2")->click();
    find<QRadioButton>("Option6")->click();
    auto* text6 = find<QPlainTextEdit>("Text6");
    text6->setFocus();
    QTest::keyClicks(text6, "Best wishes");
    // Esc inside the text edit has to reach the frame and close it, not be kept by the editor.
    QTest::keyClick(text6, Qt::Key_Escape);
    QVERIFY(!find<QGroupBox>("Frame1")->isVisible());
    // A typed message would be lost with the screen: Esc keeps it open.
    QTest::keyClick(find<QWidget>("Command2"), Qt::Key_Escape);
    QVERIFY(!m_screen.isNull() && m_screen->isVisible());
    // The toolbar is unlocked when the screen closes, so no call may have come yet.
    QVERIFY(m_app->toolbarCalls.isEmpty());

    find<QPushButton>("Command2")->click();
    // With the typed text gone nothing is left to lose: the first Esc closes the frame again and
    // the second one the screen.
    text6->clear();
    QTest::keyClick(text6, Qt::Key_Escape);
    QTest::keyClick(find<QWidget>("Command2"), Qt::Key_Escape);
    // The unlocking is done at once on closing, while the screen itself is deleted a little later,
    // which the next line waits for.
    QCOMPARE(m_app->toolbarCalls, QStringList{"unlock"});
    QTRY_VERIFY(m_screen.isNull());
}

// The moc output is included after this because the Q_OBJECT class is defined in a .cpp file and
// not in a header.
ROLLBOOK_TEST_MAIN(TestBirthdays)
#include "tst_birthdays.moc"
