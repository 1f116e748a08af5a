// The salary increments due in a month: the "Increment Date " button of the
// report selection screen and the list screen it fills.

#include "data/Clock.h"
#include "reports/IncrementListScreen.h"
#include "reports/ReportSelectionScreen.h"
#include "support/FakeAppContext.h"
#include "support/MessageBoxAnswerer.h"
#include "support/TabChain.h"
#include "support/Teachers.h"
#include "support/TempProgramFolder.h"
#include "support/TestMain.h"
#include "ui/Twips.h"

#include <QComboBox>
#include <QLabel>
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

struct Teacher
{
    int number;
    QString name;
    QVariant increment; // ISO date or null
};

// Increments in March of several years, stored out of number order, and
// teachers of other months or with no increment date.
const QList<Teacher> Fixture = {
    {7, "G. Ranasinghe", "2011-03-31"}, {2, "B. Silva", "1999-03-05"}, {3, "C. Fernando", "2015-04-01"},
    {1, "A. Perera", "2010-02-28"},     {5, "E. Nadar", QVariant()},   {4, "D. Thero", "2003-03-17"},
};

// `count` teachers numbered from 1, all with an increment on 9 March.
QList<Teacher> marchTeachers(int count)
{
    QList<Teacher> teachers;
    for (int i = 1; i <= count; ++i)
        teachers.append({i, QStringLiteral("Teacher %1").arg(i), QStringLiteral("2012-03-09")});
    return teachers;
}

} // namespace

class TestIncrements : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void monthsListed_data();
    void monthsListed();
    void thisMonthIsTheMonthOfOpening();
    void monthNotChosen();
    void blocksFillInOrder_data();
    void blocksFillInOrder();
    void longListShowsEveryone();
    void newListReplacesEntries();
    void screenLayoutAndKeys();
    void staysOpenAfterExit();

private:
    void store(const QList<Teacher>& teachers);
    template <typename T> T* find(const QString& name) const
    {
        T* widget = m_screen->findChild<T*>(name);
        if (!widget)
            qFatal("no control %s", qPrintable(name));
        return widget;
    }
    // Chooses "Select Month" with `month` typed or picked and presses "Increment Date ".
    void listMonth(const QString& month);
    IncrementListScreen* listScreen() const { return IncrementListScreen::openIn(m_app->screenArea()); }
    // The four texts of entry j: number, name, month, day.
    QStringList entry(int j) const;

    std::unique_ptr<TempProgramFolder> m_folder;
    std::unique_ptr<FakeAppContext> m_app;
    QPointer<ReportSelectionScreen> m_screen;
};

void TestIncrements::initTestCase()
{
    m_folder = std::make_unique<TempProgramFolder>();
    // The registration of this test on a workstation in another language
    // names the month it expects, so that such a run cannot pass in English.
    const QString expected = qEnvironmentVariable("ROLLBOOK_TEST_MARCH");
    if (!expected.isEmpty())
        QCOMPARE(QLocale::system().toString(QDate(2016, 3, 1), "MMMM"), expected);
}

void TestIncrements::init()
{
    store(Fixture);
    Clock::set(QDateTime(QDate(2016, 3, 7), QTime(9, 0)));
    m_app = std::make_unique<FakeAppContext>(m_folder->folder());
    m_app->screenArea()->resize(1366, 700);
    m_screen = new ReportSelectionScreen(*m_app, m_app->screenArea());
    m_app->screenArea()->show();
    m_screen->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_app->screenArea()));
}

void TestIncrements::cleanup()
{
    delete m_screen;
    m_app.reset(); // with the list screen inside its area
    Clock::set({});
}

void TestIncrements::store(const QList<Teacher>& teachers)
{
    Connection db = m_folder->openAsOwner();
    db.execute("DELETE FROM TeBio");
    for (const Teacher& teacher : teachers)
        test::addTeacher(db, RegisterKind::Serving,
                         {{"TeaNo", teacher.number}, {"FName", teacher.name}, {"SalInc", teacher.increment}});
}

void TestIncrements::listMonth(const QString& month)
{
    find<QRadioButton>("Option11")->click();
    find<QComboBox>("cmbSalID")->setEditText(month);
    find<QPushButton>("Command9")->click();
}

QStringList TestIncrements::entry(int j) const
{
    QStringList texts;
    for (const char* array : {"Label3", "LblName", "LblPhone", "Label2"}) {
        const auto* label = listScreen()->findChild<QLabel*>(QStringLiteral("%1(%2)").arg(array).arg(j));
        texts.append(label ? label->text() : QStringLiteral("<missing>"));
    }
    return texts;
}

void TestIncrements::monthsListed_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<QList<QStringList>>("entries");

    const QString march = QLocale::system().toString(QDate(2016, 3, 1), "MMMM");
    QTest::newRow("March, of any year, by number") << "March"
                                                   << QList<QStringList>{
                                                          {"2", "B. Silva", march, "05"},
                                                          {"4", "D. Thero", march, "17"},
                                                          {"7", "G. Ranasinghe", march, "31"},
                                                      };
    QTest::newRow("None") << "None" << QList<QStringList>{};
    QTest::newRow("case counts") << "march" << QList<QStringList>{};
    QTest::newRow("not a month") << "Marchs" << QList<QStringList>{};
}

void TestIncrements::monthsListed()
{
    QFETCH(QString, month);
    QFETCH(QList<QStringList>, entries);

    MessageBoxAnswerer answerer;
    listMonth(month);
    QVERIFY(answerer.seen().isEmpty());
    IncrementListScreen* list = listScreen();
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->entryCount(), entries.size());
    for (int j = 0; j < 2 * IncrementListScreen::LinesPerBlock; ++j)
        QCOMPARE(entry(j), j < entries.size() ? entries[j] : QStringList({"", "", "", ""}));
    QCOMPARE(list->findChild<QLabel*>("Label4")->text(), QString("Salary Increment Date"));
}

void TestIncrements::thisMonthIsTheMonthOfOpening()
{
    // The screen was opened on 7 March; the calendar month turns while it is open.
    Clock::set(QDateTime(QDate(2016, 4, 2), QTime(8, 0)));
    QVERIFY(find<QRadioButton>("Option10")->isChecked());
    find<QPushButton>("Command9")->click();
    QVERIFY(listScreen());
    QCOMPARE(listScreen()->entryCount(), 3);
    QCOMPARE(entry(0).at(1), QString("B. Silva"));
}

void TestIncrements::monthNotChosen()
{
    MessageBoxAnswerer answerer;
    find<QRadioButton>("Option11")->click();
    QCOMPARE(find<QComboBox>("cmbSalID")->currentText(), QString("Month"));
    find<QPushButton>("Command9")->click();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().first().text, QString("Please select month"));
    QCOMPARE(answerer.seen().first().title, QString("Month Error"));
    QCOMPARE(answerer.seen().first().icon, QMessageBox::NoIcon);
    QCOMPARE(answerer.seen().first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(!listScreen());
}

void TestIncrements::blocksFillInOrder_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("21: the left block") << 21;
    QTest::newRow("22: one in the right block") << 22;
}

void TestIncrements::blocksFillInOrder()
{
    QFETCH(int, count);
    store(marchTeachers(count));
    listMonth("March");
    IncrementListScreen* list = listScreen();
    QVERIFY(list);
    QCOMPARE(list->entryCount(), count);

    // Where each entry stands, on the list screen: under the headings of its
    // block, 240 twips a line from the top of the block.
    auto at = [list](const QString& name) {
        const auto* label = list->findChild<QLabel*>(name);
        return label ? label->mapTo(list, QPoint(0, 0)) : QPoint(-1, -1);
    };
    const int left = at("Label1(1)").x();
    const int right = at("Label1(5)").x();
    QCOMPARE(at("LblName(0)"), QPoint(left, twips(840)));
    QCOMPARE(at("LblName(20)"), QPoint(left, twips(840 + 240 * 20)));
    QCOMPARE(at("LblName(21)"), QPoint(right, twips(840)));
    QCOMPARE(at("LblName(41)"), QPoint(right, twips(840 + 240 * 20)));
    QCOMPARE(at("Label3(21)").x(), at("Label1(4)").x());
    QCOMPARE(at("Label2(21)").x(), at("Label1(7)").x());

    QCOMPARE(entry(20).at(1), QString("Teacher 21"));
    QCOMPARE(entry(21).at(1), count > 21 ? QString("Teacher 22") : QString());
    QCOMPARE(entry(22).at(1), QString());
    // Two blocks are all there is to see: nothing scrolls.
    QCOMPARE(list->findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0);
}

void TestIncrements::longListShowsEveryone()
{
    store(marchTeachers(50));
    listMonth("March");
    IncrementListScreen* list = listScreen();
    QVERIFY(list);
    QCOMPARE(list->entryCount(), 50);
    QSet<QString> names;
    QSet<QPoint> places;
    for (int j = 0; j < 50; ++j) {
        names.insert(entry(j).at(1));
        const auto* label = list->findChild<QLabel*>(QStringLiteral("LblName(%1)").arg(j));
        places.insert(label->pos());
    }
    QCOMPARE(names.size(), 50);
    QVERIFY(!names.contains(QString()));
    QCOMPARE(places.size(), 50);
    // Each block holds half; the list scrolls to the last one.
    const auto* last = list->findChild<QLabel*>("LblName(49)");
    QCOMPARE(last->pos().x(), list->findChild<QLabel*>("LblName(25)")->pos().x());
    auto* lines = list->findChild<QScrollArea*>();
    QVERIFY(lines->verticalScrollBar()->maximum() > 0);
    lines->ensureWidgetVisible(const_cast<QLabel*>(last));
    QVERIFY(lines->viewport()->rect().contains(last->mapTo(lines->viewport(), last->rect().bottomLeft())));
    // A keyboard user can reach and scroll the list, and knows what it is.
    m_app->screenArea()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_app->screenArea()));
    QStringList stops;
    QCOMPARE(rb::test::faultyTabStops(list, list->findChild<QPushButton*>("Command1"), &stops),
             QStringList());
    QCOMPARE(stops.size(), 2);
}

void TestIncrements::newListReplacesEntries()
{
    listMonth("March");
    QPointer<IncrementListScreen> first = listScreen();
    QVERIFY(first);
    find<QRadioButton>("optAll")->click(); // the selection screen is used in between
    listMonth("April");
    QCOMPARE(listScreen(), first.data());
    QCOMPARE(first->entryCount(), 1);
    QCOMPARE(entry(0).at(1), QString("C. Fernando"));
    QCOMPARE(entry(1), QStringList({"", "", "", ""}));
    // In front of the selection screen.
    const QObjectList children = m_app->screenArea()->children();
    QVERIFY(children.indexOf(first) > children.indexOf(m_screen));

    // Closed, the next list starts on a new screen.
    first->findChild<QPushButton*>("Command1")->click();
    QTRY_VERIFY(first.isNull());
    listMonth("None");
    QVERIFY(listScreen());
    QCOMPARE(listScreen()->entryCount(), 0);
}

void TestIncrements::screenLayoutAndKeys()
{
    m_app->screenArea()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_app->screenArea()));
    auto* command9 = find<QPushButton>("Command9");
    command9->setFocus();
    command9->click(); // with "This Month"
    IncrementListScreen* list = listScreen();
    QVERIFY(list);
    QCOMPARE(list->objectName(), QString("frmSalInc"));
    QCOMPARE(list->size(), QSize(twips(14400), twips(6300)));
    QVERIFY(list->width() <= 1366 && list->height() <= 768);
    QCOMPARE(list->pos(), QPoint((m_app->screenArea()->width() - list->width()) / 2, twips(50)));
    QCOMPARE(list->findChild<QLabel*>("Label1(0)")->text(), QString("Date"));
    QCOMPARE(list->findChild<QLabel*>("Label1(6)")->text(), QString("Month"));
    QCOMPARE(m_app->toolbarCalls, QStringList());

    auto* close = list->findChild<QPushButton*>("Command1");
    QCOMPARE(close->text(), QString("&Close"));
    QCOMPARE(close->shortcut(), QKeySequence(Qt::ALT | Qt::Key_C));
    QCOMPARE(QApplication::focusWidget(), close);
    QCOMPARE(rb::test::faultyTabStops(list, close), QStringList());

    // Esc closes the list, not the selection screen, and the focus goes back
    // to the button that showed it.
    QPointer<IncrementListScreen> shown = list;
    QTest::keyClick(close, Qt::Key_Escape);
    QTRY_VERIFY(shown.isNull());
    QVERIFY(m_screen);
    QCOMPARE(QApplication::focusWidget(), command9);
    QCOMPARE(m_app->toolbarCalls, QStringList());
}

void TestIncrements::staysOpenAfterExit()
{
    listMonth("March");
    QPointer<IncrementListScreen> list = listScreen();
    find<QPushButton>("Command1")->click();
    QTRY_VERIFY(m_screen.isNull());
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->entryCount(), 3);
}

ROLLBOOK_TEST_MAIN(TestIncrements)
#include "tst_increments.moc"
