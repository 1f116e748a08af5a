/*
 * Drives the teacher entry screen through its own widgets, as a clerk would, and checks what the
 * widgets show, which message boxes came up and what the database holds afterwards. A test
 * function builds a program folder with its own database, stores some teachers and then opens the
 * screen on it, so the rows must exist before the screen loads. Clicks and keystrokes go in
 * through the driver and stored rows are read back over a separate connection, not through the
 * screen. Answers to questions are queued before the click that raises them, because a modal box
 * holds that click until it is closed. The serving and the transferred register share one screen
 * class and differ by the configuration handed to it, and many expectations here exist to pin
 * those differences.
 */
#include "FileDialogAnswerer.h"
#include "data/CaseFolding.h"
#include "data/Numbers.h"
#include "data/RecordSet.h"
#include "data/Schema.h"
#include "records/RecordScreen.h"
#include "support/FakeAppContext.h"
#include "support/MessageBoxAnswerer.h"
#include "support/ScreenDriver.h"
#include "support/TabChain.h"
#include "support/Teachers.h"
#include "support/TempProgramFolder.h"
#include "support/TestMain.h"
#include "ui/AnimationPlayer.h"
#include "ui/EntryBoxes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using namespace rb;
using rb::test::FakeAppContext;
using rb::test::MessageBoxAnswerer;
using rb::test::ScreenDriver;
using rb::test::teacher;
using rb::test::TempProgramFolder;
using Answer = QMessageBox::StandardButton;

namespace {

// The same teacher as a row of the transferred register.
QVariantMap transferred(int number, const QString& name = {})
{
    // Starts from the serving row so that the columns both registers have hold equal values. The
    // tests that move a teacher from one register to the other compare those columns one by one.
    QVariantMap row = teacher(number, name);
    // The number changes its column name from TeaNo to TeNo. The old key has to go because the row
    // is stored by its keys, and the new one is what insertRow goes by to choose the table.
    row.remove(QStringLiteral("TeaNo"));
    row[QStringLiteral("TeNo")] = number;
    // Fixed values that later checks count on: transferredLoad reads all three back from the
    // screen, and leaving expects "Moved" to survive a refused second transfer of the same number.
    row[QStringLiteral("TDate")] = QStringLiteral("2020-01-31");
    row[QStringLiteral("Reason")] = QStringLiteral("Moved");
    row[QStringLiteral("NSchool")] = QStringLiteral("Hill School");
    return row;
}

// Takes rows of both registers, so a fixture can be filled from one list. No flag is passed: the
// row's own number column decides.
void insertRow(Connection& db, const QVariantMap& row)
{
    // A row with TeNo is a transferred one; a row without it goes to the serving register.
    const bool transferred = row.contains(QStringLiteral("TeNo"));
    test::addTeacher(db, transferred ? RegisterKind::Transferred : RegisterKind::Serving, row);
}

// The stored rows as "number:name", ordered by number.
QStringList storedTeachers(Connection& db, const QString& table = QStringLiteral("TeBio"))
{
    // Sorting by column position works for both tables, whose number columns have different names.
    // Fields 0 and 1 are the number and the name, so teacher 7 named K. Silva reads "7:K. Silva".
    // The comparison thus shows at once which rows exist and whether a name was changed.
    RecordSet rows;
    rows.open(db, QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
    QStringList list;
    for (int i = 0; i < rows.recordCount(); ++i)
        list.append(rows.rowAt(i)[0].toString() + QLatin1Char(':') + rows.rowAt(i)[1].toString());
    return list;
}

// Reads one teacher as a map from column name to value, straight from the database. The map is
// empty when the number is not stored, so a caller that compares single columns should first check
// that it got a row: a missing column reads as an empty string and could pass for an empty value.
QVariantMap storedRow(Connection& db, int number, const QString& table = QStringLiteral("TeBio"))
{
    RecordSet rows;
    // The key column follows from the table name. Any table other than TeBio is taken to be keyed
    // by TeNo.
    const QString key = table == QLatin1String("TeBio") ? QStringLiteral("TeaNo") : QStringLiteral("TeNo");
    rows.open(db, QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, key), {number});
    QVariantMap map;
    // Fills the map only for exactly one match. The fields are read from the current record, which
    // after opening is the first.
    if (rows.recordCount() == 1)
        for (int i = 0; i < rows.fieldCount(); ++i)
            map.insert(rows.fieldNames()[i], rows.field(i));
    return map;
}

// Every text and combo box of the screen, in column order.
const QStringList& entryBoxNames()
{
    // Built once, on the first call, from the register's own field list, so a box added there is
    // covered by the loops below without a change here. Dates are left out because their controls
    // are pickers, which have no text that could be empty after the last teacher is deleted. That
    // leaves 35 of the 39 columns.
    static const QStringList names = [] {
        QStringList list;
        for (const FieldBinding& field : servingRegister().fields)
            if (field.kind != FieldKind::Date)
                list.append(QString::fromLatin1(field.control));
        return list;
    }();
    return names;
}

// The object names exactly as the screen uses them; a name spelled otherwise would find no widget.
// modeState mentions a picker only when it is disabled, and no expected list below has such an
// entry, so these four must stay usable in every mode, browsing included.
const QStringList DatePickers = {"dptDOB", "dtpEntDate", "dtpThisSch", "dtpSalInc"};

// The screen under test with its own program folder and database.
class Fixture : public ScreenDriver
{
public:
    // Leaves the screen loaded, shown and active with the given teachers stored. The rows are
    // taken in the order given, so a test can store them unsorted to see that the screen sorts
    // them.
    explicit Fixture(const QList<QVariantMap>& rows = {}, bool operatorLogOn = false,
                     const RegisterConfig& config = servingRegister())
    {
        // The kind of log-on has to be set before the screen is made, since the operator's
        // narrower set of commands is expected right at load.
        app.status = operatorLogOn ? UserLogOn : AdministratorLogOn;
        for (const QVariantMap& row : rows)
            insertRow(db, row);
        // The program's screen area is the parent and owns the screen. The driver's pointer turns
        // null when the screen is deleted, which is how the closing tests see that it has gone.
        screen = new RecordScreen(app, config, app.screenArea());
        app.screenArea()->show();
        // Focus checks need an active window, as Qt reports no focus widget without one. The
        // result of the wait below is dropped on purpose; tests that send keys depending on
        // activation ask for it again and verify it.
        QApplication::setActiveWindow(app.screenArea());
        (void)QTest::qWaitForWindowActive(app.screenArea());
    }

    // The order of the members matters. The program context is built from the folder, and the
    // connection is opened in it, so the folder must be constructed first; being first, it is also
    // destroyed last, after all that uses its files.
    TempProgramFolder folder;
    FakeAppContext app{folder.folder()};
    Connection db = folder.open();
};

// A second copy of the program on the fixture's database (another clerk).
class SecondCopy : public ScreenDriver
{
public:
    // Has a program context of its own on the first fixture's folder, and so the same database,
    // and takes over its register configuration. It stores no rows. The first fixture must outlive
    // it, because the folder belongs to that one.
    explicit SecondCopy(const Fixture& first)
        : app(first.folder.folder())
    {
        screen = new RecordScreen(app, first.screen->config(), app.screenArea());
        app.screenArea()->show();
    }

    // Owns the screen area and with it this copy's screen, so the two copies share nothing but the
    // database.
    FakeAppContext app;
};

// Page 0 is "Detail view", with the grid and the search; page 1 is "Individual view", with the
// entry boxes. The tests below switch pages by these indexes.
QTabWidget* tabsOf(const Fixture& f)
{
    return f.screen->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
}

QTableView* gridOf(const Fixture& f)
{
    return f.screen->findChild<QTableView*>(QStringLiteral("DataGrid"));
}

// The teacher numbers of the register view, in its order.
QList<int> viewNumbers(const Fixture& f)
{
    // Reads the screen's own record set instead of the grid. The grid takes in its rows bit by bit
    // in a long register, so its model may still hold fewer than the view has.
    QList<int> numbers;
    const RecordSet& view = f.screen->registerView();
    for (int i = 0; i < view.recordCount(); ++i)
        numbers.append(view.valueAt(i, 0).toInt());
    return numbers;
}

// Chooses a search option (none for an empty name) and types the text.
void search(const Fixture& f, const QString& option, const QString& text)
{
    // The page with the search box comes first, since a widget on a hidden page cannot take the
    // focus.
    tabsOf(f)->setCurrentIndex(0);
    if (!option.isEmpty())
        f.click(option);
    // Text is added to what the box already holds; nothing is cleared here. A second search in the
    // same test has to clear the box itself, and a call with neither option nor text does no more
    // than show the page.
    QLineEdit* box = f.line(QStringLiteral("txtSearch"));
    box->setFocus();
    // One character at a time, as typed (QTest types Latin-1 only).
    for (const QChar c : text)
        box->insert(QString(c));
}

// Double-clicks a row of the results grid.
void pickRow(const Fixture& f, int row)
{
    // The grid's page must be showing and the row scrolled into view, because the clicks go to a
    // point in the viewport and not to a model index.
    QTableView* grid = gridOf(f);
    const QRect cell = grid->visualRect(grid->model()->index(row, 1));
    // A plain click comes before the double click, at the same point, as a mouse would deliver
    // them.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
}

// Keeps the order of the numbers given. Lists such as 5, 2, 9 are unsorted so that a screen
// showing the rows in storing order would be caught.
QList<QVariantMap> teachers(const QList<int>& numbers)
{
    QList<QVariantMap> rows;
    for (int number : numbers)
        rows.append(teacher(number));
    return rows;
}

// Which of the controls of the mode table are usable.
QStringList modeState(const ScreenDriver& f)
{
    // Turns the state of the whole screen into one list that a test compares in a single step, so
    // a control that is wrongly on shows up just as one that is wrongly off. The entries come in a
    // fixed order, the boxes, the search page, the pickers and then the commands, and the expected
    // lists have to be written in that order.
    QStringList state;
    bool allLocked = true;
    bool allOpen = true;
    for (const FieldBinding& field : f.screen->config().fields) {
        // Date fields are skipped because read-only is a state of text and combo boxes. The
        // pickers are looked at separately below.
        if (field.kind == FieldKind::Date)
            continue;
        const bool readOnly = isBoxReadOnly(f.box(QString::fromLatin1(field.control)));
        allLocked = allLocked && readOnly;
        allOpen = allOpen && !readOnly;
    }
    // One locked box among open ones gives "boxes mixed". No expected list contains that entry, so
    // a single box forgotten in a mode change makes the comparison fail.
    state.append(allLocked ? QStringLiteral("boxes locked")
                 : allOpen ? QStringLiteral("boxes open")
                           : QStringLiteral("boxes mixed"));
    if (f.screen->findChild<QTabWidget*>()->isTabEnabled(0))
        state.append(QStringLiteral("Detail view"));
    // Reported the other way round from the commands: a picker adds an entry when it is off, a
    // command when it is on.
    for (const QString& picker : DatePickers)
        if (!f.enabled(picker))
            state.append(picker + QStringLiteral(" disabled"));
    // The list covers both registers, and a name without a widget on this screen is passed over;
    // cmdBio, for one, does not exist in the transferred register. What counts is enabled, not
    // visible: Frame8 is listed for the transferred register although it is hidden there at load.
    for (const char* name : {"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast", "cmd_new", "cmd_edit",
                             "cmd_delete", "cmd_save", "cmdCancel", "cmdBrowse", "cmdPreview", "Frame8",
                             "Command1", "Command2", "cmd_close", "cmdBio", "cmdPension2"})
        if (f.box(QString::fromLatin1(name)) && f.enabled(QString::fromLatin1(name)))
            state.append(QString::fromLatin1(name));
    return state;
}

// While a teacher is only shown, saving, cancelling and the picture commands are off. Everything
// else, including the search page and Close, can be reached.
const QStringList BrowseMode = {"boxes locked", "Detail view", "cmdFirst",  "cmdPrevious", "cmdNext",
                                "cmdLast",      "cmd_new",     "cmd_edit",  "cmd_delete",  "Frame8",
                                "Command1",     "Command2",    "cmd_close", "cmdBio"};
// The administrator's list less cmd_new, cmd_edit and cmd_delete. An operator can look and search,
// and has no way into entry mode from here.
const QStringList OperatorBrowseMode = {"boxes locked", "Detail view", "cmdFirst", "cmdPrevious",
                                        "cmdNext",      "cmdLast",     "Frame8",   "Command1",
                                        "Command2",     "cmd_close",   "cmdBio"};
// Entry mode of the serving register closes every way out but Save and Cancel: no navigation, no
// search page and no Close. Typed values therefore cannot be lost by leaving the screen.
const QStringList EntryMode = {"boxes open", "cmd_save", "cmdCancel", "cmdBrowse", "cmdPreview", "cmdBio"};
// A Save that passed its checks leaves the screen free to be left, whatever the write did.
const QStringList EntryModeAfterAWrite = {"boxes open", "Detail view", "cmd_save", "cmdCancel",
                                          "cmdBrowse",  "cmdPreview",  "Frame8",   "Command1",
                                          "Command2",   "cmd_close",   "cmdBio"};

// Works on its own copy of the list and keeps the order of what remains, so the result can still
// be compared with modeState.
QStringList without(QStringList list, const QStringList& removed)
{
    for (const QString& name : removed)
        list.removeAll(name);
    return list;
}

} // namespace

// Each test function builds its own fixture, and the class has no data members, so the functions
// can be run alone or in any order. A function ending in _data supplies the rows for the one of
// the same name, which then runs once per row with a fresh database.
class TestRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mnemonicsPressCommands();
    void everyTabStopIsUsableAndNamed_data();
    void everyTabStopIsUsableAndNamed();
    void tabLeavesTheGrid();
    void numberTexts_data();
    void numberTexts();
    void controlsFollowTheColumns();
    void loadShowsFirstTeacherByNumber();
    void proposedNumber_data();
    void proposedNumber();
    void navigationBeepsAtEitherEnd();
    void modeTable_data();
    void modeTable();
    void enterChainWalksTheBoxes();
    void enterChecks_data();
    void enterChecks();
    void typingFilters_data();
    void typingFilters();
    void unmarriedFromListOnly();
    void saveStopsAndFills_data();
    void saveStopsAndFills();
    void duplicateNumber_data();
    void duplicateNumber();
    void writeFailures();
    void saveKeepsPosition();
    void deleteRemovesOnlyTheTeacherShown();
    void deleteLastTeacher();
    void pictureRules_data();
    void pictureRules();
    void browseAndDeletePicture();
    void closeUnlocksToolbar();
    void escapeClosesOnlyWhileBrowsing();
    void searches_data();
    void searches();
    void searchWithoutOption();
    void cancelSearch_data();
    void cancelSearch();
    void pickFromResult();
    void searchShowsTheFirstMatch();
    void nextKeystrokeSeesAnotherCopysChanges();
    void gridGivesEveryRowWhenNeeded();
    void animationPlaysOrStaysEmpty_data();
    void animationPlaysOrStaysEmpty();
    void pensionDate_data();
    void pensionDate();
    void leaving_data();
    void leaving();
    void transferredLoad();
    void transferredModes_data();
    void transferredModes();
    void transferredSearches_data();
    void transferredSearches();
    void transferredSave_data();
    void transferredSave();
    void transferredDuplicateNumber();
    void toSchool_data();
    void toSchool();
    void transferredDelete();
    void actionsNeedACurrentRow_data();
    void actionsNeedACurrentRow();
    void twoCopiesOnOneDatabase();
};

// Two questions are asked of each text: does it read as a number at all, and is it a whole number
// that a teacher can have. The rows with true and an empty result, such as "12.5", are those where
// the answers differ.
void TestRecords::numberTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("number");
    QTest::addColumn<QString>("whole"); // value as a teacher number, empty when refused
    QTest::newRow("digits") << "41" << true << "41";
    QTest::newRow("blanks and sign") << "  -7 " << true << "-7";
    QTest::newRow("fraction of zeros") << "12.00" << true << "12";
    // 1.5 times 100 is 150, so a text with a decimal point can still be a whole number. What
    // counts is the value and not the way it is written.
    QTest::newRow("exponent") << "1.5E2" << true << "150";
    QTest::newRow("leading point") << ".5" << true << "";
    QTest::newRow("fraction") << "12.5" << true << "";
    // One above the highest teacher number, 32767. It is still a number, only not one that can be
    // given to a teacher.
    QTest::newRow("past the range") << "32768" << true << "";
    QTest::newRow("lowest") << "-32768" << true << "-32768";
    // An exponent far beyond what any number type holds must be refused as a teacher number and
    // must not wrap round into the range.
    QTest::newRow("huge exponent") << "1e999999999999" << true << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("blank") << " " << false << "";
    QTest::newRow("sign only") << "-" << false << "";
    QTest::newRow("point only") << "." << false << "";
    QTest::newRow("two points") << "1.2.3" << false << "";
    QTest::newRow("exponent without digits") << "1e" << false << "";
    QTest::newRow("letter") << "12a" << false << "";
    QTest::newRow("inner blank") << "1 2" << false << "";
    // A comma is refused, so "1,000" is read neither as one thousand nor as one.
    QTest::newRow("thousands separator") << "1,000" << false << "";
}

void TestRecords::numberTexts()
{
    QFETCH(QString, text);
    QFETCH(bool, number);
    QFETCH(QString, whole);
    QCOMPARE(readsAsNumber(text), number);
    const std::optional<qint64> value = wholeNumberIn(text, LowestTeacherNumber, HighestTeacherNumber);
    // No value becomes a null string, which Qt compares as equal to the empty text in the table.
    QCOMPARE(value ? QString::number(*value) : QString(), whole);
}

// Rows are read and written by position: control k shows column k.
void TestRecords::controlsFollowTheColumns()
{
    // Collects the column name behind each control and compares the list with the schema, order
    // included. Two swapped entries in the register's field list would put one column's value into
    // another column's box, and this is where that would show.
    QStringList controls;
    for (const FieldBinding& field : servingRegister().fields)
        controls.append(QString::fromLatin1(field.column));
    QCOMPARE(controls, schema::columnNames(schema::teBioColumns()));
    // 39 columns less the 4 dates. This guards the loops over the boxes elsewhere: with an empty
    // list they would pass without checking anything.
    QCOMPARE(entryBoxNames().size(), 35);

    // A real screen is needed from here on, to see that each name in the field list belongs to a
    // widget that exists.
    Fixture f(teachers({1}));
    for (const QString& name : entryBoxNames())
        QVERIFY2(f.box(name), qPrintable(name));
    // The most characters each box takes. Typing stops there, so a longer text does not get as far
    // as Save.
    const QList<std::pair<const char*, int>> limits = {
        {"txtTeNo", 15},    {"txtAdd1", 125},     {"txtPhone", 10}, {"txtMobile", 10}, {"txtNIC", 12},
        {"txtComName", 25}, {"txtPreSchool", 25}, {"txtHouse", 25}, {"txtSalNo", 15}};
    for (const auto& [name, limit] : limits)
        QCOMPARE(f.line(name)->maxLength(), limit);
    // Some entries of the lists end in a blank, and the comparison includes it. The blank is
    // dropped when a teacher is saved: saveStopsAndFills chooses "Male " and expects "Male" in the
    // database.
    QCOMPARE(f.combo("cmbTitle")->itemText(0), QStringLiteral("Rev. "));
    QCOMPARE(f.combo("cmbSex")->itemText(0), QStringLiteral("Male "));
    QCOMPARE(f.combo("cmbChil3")->itemText(4), QStringLiteral("N/A"));
    QCOMPARE(f.combo("cmbEthnic")->itemText(3), QStringLiteral("SL  Muslim"));
}

void TestRecords::loadShowsFirstTeacherByNumber()
{
    // Stored as 5, 2, 9 and expected as 2, 5, 9, so the first teacher shown is number 2, neither
    // the first stored nor the last.
    Fixture f(teachers({5, 2, 9}));
    QCOMPARE(f.screen->objectName(), QStringLiteral("frmMembers"));
    QCOMPARE(f.text("txtTeNo"), QStringLiteral("2"));
    QCOMPARE(f.text("txtFName"), QStringLiteral("Teacher 2"));
    QCOMPARE(f.counter(), QStringLiteral("1 of 3"));
    QCOMPARE(f.label("lblHeaderNumber"), QStringLiteral("2"));
    QCOMPARE(f.label("lblHeaderName"), QStringLiteral("Teacher 2"));
    QCOMPARE(f.screen->findChild<QTabWidget*>()->tabText(f.screen->findChild<QTabWidget*>()->currentIndex()),
             QStringLiteral("Individual view"));
    QCOMPARE(f.screen->findChild<DatePicker*>("dptDOB")->date(), QDate(1970, 10, 15));

    // The grid shows the same rows, headed by the column names.
    QAbstractItemModel* grid = f.screen->findChild<QTableView*>("DataGrid")->model();
    // The model holds a row per teacher and all 39 columns, not just those that fit on the screen.
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->columnCount(), 39);
    QCOMPARE(grid->headerData(0, Qt::Horizontal).toString(), QStringLiteral("TeaNo"));
    // Index 38 is the last of the 39 columns, so the two header checks together fix both ends of
    // the order.
    QCOMPARE(grid->headerData(38, Qt::Horizontal).toString(), QStringLiteral("SalNo"));
    // The third row in number order is teacher 9, which was also stored last; row 0 would be
    // teacher 2.
    QCOMPARE(grid->index(2, 0).data().toInt(), 9);
    QCOMPARE(f.label("Label37"), QStringLiteral("3"));

    // Choosing a grid row makes it the current teacher of the record view.
    auto* tabs = f.screen->findChild<QTabWidget*>();
    tabs->setCurrentIndex(0);
    // Only the selection changes here. The teacher is carried over when the page changes, and the
    // counter follows to "3 of 3".
    f.screen->findChild<QTableView*>("DataGrid")->selectRow(2);
    tabs->setCurrentIndex(1);
    QCOMPARE(f.text("txtTeNo"), QStringLiteral("9"));
    QCOMPARE(f.counter(), QStringLiteral("3 of 3"));
}

// Entry mode is tried for the serving register only. The transferred case runs on an empty
// register, where some of the commands are off and Tab has to pass over them.
void TestRecords::everyTabStopIsUsableAndNamed_data()
{
    QTest::addColumn<bool>("transferred");
    QTest::addColumn<bool>("entry");
    QTest::newRow("serving, browse") << false << false;
    QTest::newRow("serving, new teacher") << false << true;
    QTest::newRow("transferred, empty register") << true << false;
}

// Both views: every control Tab reaches is visible, enabled and has a name a
// screen reader can say.
void TestRecords::everyTabStopIsUsableAndNamed()
{
    QFETCH(bool, transferred);
    QFETCH(bool, entry);
    // Both teachers are rows of the serving register in every case. With the transferred
    // configuration the screen therefore opens on an empty register.
    Fixture f(teachers({1, 2}), false, transferred ? transferredRegister() : servingRegister());
    if (entry)
        f.click("cmd_new");
    auto* tabs = f.screen->findChild<QTabWidget*>();
    // "Detail view" is locked while a teacher is being entered.
    for (int page : entry ? QList<int>{1} : QList<int>{1, 0}) {
        tabs->setCurrentIndex(page);
        QStringList names;
        // Follows Tab from the tab bar through the page and returns the stops that break a rule,
        // along with the names of all it reached.
        const QStringList faults = rb::test::faultyTabStops(f.screen, tabs->tabBar(), &names);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
        // A walk that ends at once would report no faults either. Asking for more than three stops
        // makes sure that the page really was walked.
        QVERIFY2(names.size() > 3, qPrintable(names.join(QStringLiteral(", "))));
    }
}

// The commands have Alt shortcuts from their captions, each its own.
void TestRecords::mnemonicsPressCommands()
{
    // Two teachers are enough; the shortcuts are read from the buttons and not pressed, so it does
    // not matter which of them are enabled.
    Fixture f(teachers({1, 2}));
    QMap<QString, QString> byKey;
    for (const char* name : {"cmd_new", "cmd_edit", "cmd_delete", "cmd_save", "cmdCancel", "cmd_close",
                             "Command2", "cmdBrowse"}) {
        const QKeySequence key = f.screen->findChild<QAbstractButton*>(name)->shortcut();
        QVERIFY2(!key.isEmpty(), name);
        // Two buttons with the same key would make it ambiguous, and Qt then clicks neither of
        // them. The message names the button that had the key first and the one that wants it too.
        QVERIFY2(!byKey.contains(key.toString()), qPrintable(byKey.value(key.toString()) + " and " + name));
        byKey.insert(key.toString(), QString::fromLatin1(name));
    }
    // The map runs from key to button, so this looks up the key that belongs to cmd_new.
    QCOMPARE(byKey.key(QStringLiteral("cmd_new")), QKeySequence(Qt::ALT | Qt::Key_N).toString());
}

// The grid's cells are walked with the arrow keys; Tab moves on to the next
// control, so the search box and options are reached forwards too.
void TestRecords::tabLeavesTheGrid()
{
    Fixture f(teachers({1, 2}));
    // Verified and not just asked for: without an active window there is no focus widget, and the
    // checks after the Tab would say nothing about the grid.
    QWidget* window = f.screen->window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    f.screen->findChild<QTabWidget*>()->setCurrentIndex(0);
    auto* grid = f.screen->findChild<QTableView*>("DataGrid");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Tab);
    // A Qt table keeps Tab for moving between its cells unless told otherwise, and the focus would
    // then never get past the grid from the keyboard.
    QVERIFY(QApplication::focusWidget() != grid);
    QVERIFY(QApplication::focusWidget()->isVisible());
}

// The focus depends on the proposal. With a number filled in, the clerk goes on with the name;
// without one, the number box comes first.
void TestRecords::proposedNumber_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("focus");
    QTest::newRow("empty register") << QList<int>{} << "1"
                                    << "txtFName";
    QTest::newRow("highest plus one") << QList<int>{41, 3, 17} << "42"
                                      << "txtFName";
    // 32767 is the highest number a teacher can have, so there is no next one. The box stays empty
    // and no number out of range is offered.
    QTest::newRow("no number after 32767") << QList<int>{32767} << ""
                                           << "txtTeNo";
}

void TestRecords::proposedNumber()
{
    QFETCH(QList<int>, numbers);
    QFETCH(QString, proposed);
    QFETCH(QString, focus);
    Fixture f(teachers(numbers));
    // Read before New is clicked, to be compared with the picker afterwards. With an empty
    // register it is whatever date the picker started with.
    const QDate shownBirthDate = f.screen->findChild<DatePicker*>("dptDOB")->date();
    f.click("cmd_new");
    QCOMPARE(f.text("txtTeNo"), proposed);
    QCOMPARE(f.focused(), focus);
    QCOMPARE(f.text("txtFName"), QString());
    // The dates of the teacher shown before stay.
    QCOMPARE(f.screen->findChild<DatePicker*>("dptDOB")->date(), shownBirthDate);
}

void TestRecords::navigationBeepsAtEitherEnd()
{
    // Numbers 2, 5, 9 in view order, starting on 2. Previous beeps once and stays; two steps
    // forward reach 9 without a sound; a third beeps and stays at "3 of 3".
    Fixture f(teachers({5, 2, 9}));
    MessageBoxAnswerer answerer;
    // Counts the screen's own signal, so the test does not depend on sound being available.
    QSignalSpy beeps(f.screen.data(), &RecordScreen::beeped);

    f.click("cmdPrevious");
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(f.text("txtTeNo"), QStringLiteral("2"));
    f.click("cmdNext");
    f.click("cmdNext");
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(f.counter(), QStringLiteral("3 of 3"));
    f.click("cmdNext");
    QCOMPARE(beeps.count(), 2);
    QCOMPARE(f.text("txtTeNo"), QStringLiteral("9"));
    QCOMPARE(f.counter(), QStringLiteral("3 of 3"));
    // First and Last jump without a beep, and the count is still 2 at the end.
    f.click("cmdFirst");
    QCOMPARE(f.text("txtTeNo"), QStringLiteral("2"));
    f.click("cmdLast");
    QCOMPARE(f.text("txtTeNo"), QStringLiteral("9"));
    QCOMPARE(beeps.count(), 2);
    QVERIFY(answerer.seen().isEmpty());
}

// The steps are button names in order, and "Yes" or "No" belongs to the click just before it.
void TestRecords::modeTable_data()
{
    QTest::addColumn<bool>("operatorLogOn");
    QTest::addColumn<QStringList>("clicks"); // "Yes"/"No" answer the cancel question
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("administrator at load") << false << QStringList{} << BrowseMode;
    QTest::newRow("operator at load") << true << QStringList{} << OperatorBrowseMode;
    QTest::newRow("operator after navigation") << true << QStringList{"cmdNext"} << OperatorBrowseMode;
    QTest::newRow("new") << false << QStringList{"cmd_new"} << EntryMode;
    QTest::newRow("edit") << false << QStringList{"cmd_edit"} << EntryMode;
    // Saving without a change is a full save as well and must lead back to browsing.
    QTest::newRow("edit, save") << false << QStringList{"cmd_edit", "cmd_save"} << BrowseMode;
    QTest::newRow("new, cancel, yes") << false << QStringList{"cmd_new", "cmdCancel", "Yes"} << BrowseMode;
    QTest::newRow("new, cancel, no") << false << QStringList{"cmd_new", "cmdCancel", "No"} << EntryMode;
}

void TestRecords::modeTable()
{
    QFETCH(bool, operatorLogOn);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, expected);
    Fixture f(teachers({5, 2, 9}), operatorLogOn);
    MessageBoxAnswerer answerer;
    for (int i = 0; i < clicks.size(); ++i) {
        // Looks one step ahead. The question opens inside the click on cmdCancel and holds it
        // until it is answered, so the answer has to be queued first. For cmd_new, cmdCancel, Yes,
        // the Yes is queued in the second round just before cmdCancel is clicked, and the third
        // round does nothing.
        if (i + 1 < clicks.size() && (clicks[i + 1] == "Yes" || clicks[i + 1] == "No"))
            answerer.queue(clicks[i + 1] == "Yes" ? Answer::Yes : Answer::No);
        if (clicks[i] != "Yes" && clicks[i] != "No")
            f.click(clicks[i]);
    }
    QCOMPARE(modeState(f), expected);
    if (clicks.contains("cmdCancel"))
        QCOMPARE(answerer.seen().first().text, QStringLiteral("Do you really want to cancel this update?"));
}

// Walks from box to box by Enter alone and checks the focus after each key, so a missing link is
// reported at the box where the chain breaks.
void TestRecords::enterChainWalksTheBoxes()
{
    Fixture f(teachers({1}));
    MessageBoxAnswerer answerer;
    f.click("cmd_new");
    // NIC and phone boxes check their length on Enter. These texts have the ten characters that
    // pass, so no message interrupts the walk.
    f.set("txtNIC", "651234567V");
    f.set("txtPhone", "0812345678");
    f.set("txtMobile", "0771234567");
    // The walk is in two parts because the first ends on a date picker. The second starts afresh
    // at txtEmail.
    const QStringList first = {"txtTeNo", "txtSalNo",  "txtFName",    "cmbTitle",  "txtIName",
                               "txtAdd1", "txtAdd2",   "txtAdd3",     "cmbGrade",  "cmbSex",
                               "txtNIC",  "cmbEthnic", "txtPhone",    "txtMobile", "cmbEdQ",
                               "cmbProQ", "cmbCivil",  "cmbReligion", "dptDOB"};
    const QStringList second = {"txtEmail", "txtHouse", "txtWHName", "txtWHOcc",   "txtChi1",
                                "cmbChil1", "txtChi2",  "cmbChil2",  "txtChi3",    "cmbChil3",
                                "txtChi4",  "cmbChil4", "txtApSub",  "txtPresSub", "txtComName"};
    // Each chain starts by setting the focus on its first box, and from there the key goes to
    // whichever widget has the focus. The loop begins at 1 because the first box is the starting
    // point and not a result.
    for (const QStringList& chain : {first, second}) {
        f.set("txtChi1", "Nimal"); // a named child keeps its occupation box as it is
        f.box(chain.first())->setFocus();
        for (int i = 1; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(f.focused(), chain[i]);
        }
    }
    QVERIFY(answerer.seen().isEmpty());
    // The first child was named, so its occupation box was left empty for the clerk. The second
    // child has no name, and passing its box with Enter wrote N/A as its occupation.
    QCOMPARE(f.text("cmbChil1"), QString());
    QCOMPARE(f.text("cmbChil2"), QStringLiteral("N/A"));

    // The next box's whole text is selected, ready to be typed over.
    f.set("txtAdd2", "Kandy");
    f.box("txtAdd1")->setFocus();
    QTest::keyClick(f.box("txtAdd1"), Qt::Key_Return);
    QCOMPARE(f.line("txtAdd2")->selectedText(), QStringLiteral("Kandy"));
    // Enter adds nothing to a box.
    QCOMPARE(f.text("txtAdd1"), QString());
}

// A message leaves the focus where it is and the text untouched, so the clerk can correct it.
// Without a message the focus is on the next box of the chain.
void TestRecords::enterChecks_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message"); // empty: none
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("textAfter");
    QTest::newRow("number empty") << "txtTeNo"
                                  << ""
                                  << "Please Use Numbers Only"
                                  << "txtTeNo"
                                  << "";
    QTest::newRow("number") << "txtTeNo"
                            << "12"
                            << ""
                            << "txtSalNo"
                            << "12";
    // Eight digits and the letter make nine characters, one short of the ten that pass in the next
    // row.
    QTest::newRow("NIC of 9") << "txtNIC"
                              << "65123456V"
                              << "Please Check NIC No"
                              << "txtNIC"
                              << "65123456V";
    QTest::newRow("NIC of 10") << "txtNIC"
                               << "651234567V"
                               << ""
                               << "cmbEthnic"
                               << "651234567V";
    // An empty NIC passes here, and so does an empty phone number. The number box is different:
    // leaving it empty brings a message.
    QTest::newRow("NIC empty") << "txtNIC"
                               << ""
                               << ""
                               << "cmbEthnic"
                               << "";
    QTest::newRow("phone of 9") << "txtPhone"
                                << "081234567"
                                << "Please Check Phone No"
                                << "txtPhone"
                                << "081234567";
    QTest::newRow("phone empty") << "txtPhone"
                                 << ""
                                 << ""
                                 << "txtMobile"
                                 << "";
    QTest::newRow("mobile of 3") << "txtMobile"
                                 << "077"
                                 << "Please Check Mobile No"
                                 << "txtMobile"
                                 << "077";
}

void TestRecords::enterChecks()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QString, textAfter);
    Fixture f(teachers({1}));
    MessageBoxAnswerer answerer;
    // New is clicked because the boxes are locked while browsing.
    f.click("cmd_new");
    f.set(box, text);
    f.box(box)->setFocus();
    QTest::keyClick(f.box(box), Qt::Key_Return);
    // Compares all the texts that appeared, so a second box after the expected one would fail the
    // test as well.
    QCOMPARE(answerer.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    if (!message.isEmpty()) {
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Rollbook"));
        QCOMPARE(answerer.seen().first().icon, QMessageBox::NoIcon);
    }
    QCOMPARE(f.focused(), focus);
    QCOMPARE(f.text(box), textAfter);
}

// Unlike the checks on Enter, these act on each key typed. One wrong character empties the whole
// box and not just its own place, so "12a" leaves nothing behind.
void TestRecords::typingFilters_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letter after phone digits") << "txtPhone"
                                               << "12a"
                                               << "";
    // The blank empties a box that had nothing in it yet, and the two digits typed after it stay.
    QTest::newRow("blank before phone digits") << "txtPhone"
                                               << " 12"
                                               << "12";
    QTest::newRow("mobile digits") << "txtMobile"
                                   << "0771234567"
                                   << "0771234567";
    QTest::newRow("mobile sign only") << "txtMobile"
                                      << "+"
                                      << "";
    QTest::newRow("number with letter") << "txtTeNo"
                                        << "4x"
                                        << "";
    QTest::newRow("number") << "txtTeNo"
                            << "41"
                            << "41";
    // A point is let through because the text still reads as a number. Save is where a fraction is
    // refused.
    QTest::newRow("number with fraction") << "txtTeNo"
                                          << "4.5"
                                          << "4.5";
    QTest::newRow("NIC is not filtered") << "txtNIC"
                                         << "65x"
                                         << "65x";
}

void TestRecords::typingFilters()
{
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    Fixture f(teachers({1}));
    f.click("cmd_new");
    // New has already put a proposed number into txtTeNo, which would otherwise stand before the
    // typed text.
    f.line(box)->clear();
    f.line(box)->setFocus();
    QTest::keyClicks(f.line(box), typed);
    QCOMPARE(f.text(box), expected);
    // Replacing a box's text can move the cursor. It must be at the end, or the next key would
    // land in the wrong place.
    QCOMPARE(f.line(box)->cursorPosition(), int(expected.size()));
    if (box == "txtTeNo")
        QCOMPARE(f.label("lblHeaderNumber"), expected);

    // The name label follows every keystroke.
    f.line("txtFName")->setFocus();
    QTest::keyClicks(f.line("txtFName"), "Per");
    QCOMPARE(f.label("lblHeaderName"), QStringLiteral("Per"));
}

// Choosing "Unmarried" from the list fills the spouse boxes with N/A, while typing the same word
// does not. The two ways end in the same text, so the screen has to go by how it got there.
void TestRecords::unmarriedFromListOnly()
{
    Fixture f(teachers({1}));
    f.click("cmd_new");
    QComboBox* civil = f.combo("cmbCivil");
    civil->setFocus();
    QTest::keyClicks(civil, "Unmarried");
    QTest::keyClick(civil, Qt::Key_Return);
    QCOMPARE(f.text("txtWHName"), QString());
    QCOMPARE(f.text("txtWHOcc"), QString());

    // Moves on once more, to show that leaving the boxes behind does not fill them later either.
    QTest::keyClick(f.box("cmbReligion"), Qt::Key_Return); // leaves the typed word behind
    QCOMPARE(f.text("txtWHName"), QString());

    // From the list with the arrow keys ...
    civil->setCurrentIndex(0);
    civil->setFocus();
    // A real key press is needed. Setting the index from code is not a choice by the user, and Qt
    // does not report it as one; from index 0 the key moves to index 1, "Unmarried".
    QTest::keyClick(civil, Qt::Key_Down);
    QCOMPARE(f.text("cmbCivil"), QStringLiteral("Unmarried"));
    QCOMPARE(f.text("txtWHName"), QStringLiteral("N/A"));
    QCOMPARE(f.text("txtWHOcc"), QStringLiteral("N/A"));

    // ... or from the open list.
    f.set("txtWHName", "");
    // Back to the first entry and the spouse box emptied, so that the N/A expected below can only
    // come from the second way of choosing.
    civil->setCurrentIndex(0);
    civil->showPopup();
    // Marks the entry in the open list; the Return sent to the list, and not to the box, is what
    // chooses it.
    civil->view()->setCurrentIndex(civil->model()->index(1, 0));
    QTest::keyClick(civil->view(), Qt::Key_Return);
    QCOMPARE(f.text("txtWHName"), QStringLiteral("N/A"));
}

// The mandatory boxes are filled first and then spoilt by the changes of the row, so one row shows
// the effect of one or two boxes. After a stop the last column names boxes on the screen; after a
// save it names database columns.
void TestRecords::saveStopsAndFills_data()
{
    QTest::addColumn<QStringList>("changes"); // "box=text" applied after the mandatory boxes are filled
    QTest::addColumn<QString>("message");     // empty: saved
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("stored"); // "column=value" of the saved row, or boxes after a stop

    // Two boxes are empty and one message is expected: the check stops at the first, and the focus
    // goes to that box.
    QTest::newRow("number emptied") << QStringList{"txtTeNo=", "txtSalNo="} << "Enter Admission No"
                                    << "txtTeNo" << QStringList{};
    QTest::newRow("salary sheet no") << QStringList{"txtSalNo="} << "Enter Salary Sheet No"
                                     << "txtSalNo" << QStringList{};
    QTest::newRow("title") << QStringList{"cmbTitle=", "txtAdd1="} << "Enter Title"
                           << "cmbTitle" << QStringList{};
    // Checks and fillers run in one pass in box order. The NIC before the ethnic group has already
    // become N/A when the pass stops there, while the phone after it is still empty.
    QTest::newRow("ethnic, after NIC filled")
        << QStringList{"txtNIC=", "cmbEthnic=", "txtPhone="} << "Enter Ethnic"
        << "cmbEthnic" << QStringList{"txtNIC=N/A", "txtPhone="};
    // The stop comes late enough for the phone to have its 00, but the e-mail box is filled only
    // after the last mandatory box has passed.
    QTest::newRow("religion last") << QStringList{"cmbReligion="} << "Enter Religion"
                                   << "cmbReligion" << QStringList{"txtPhone=00", "txtEmail="};
    // A single blank counts as filled in for a mandatory box, yet texts are trimmed on the way to
    // the database, so IName is stored empty and "Male " as "Male". Optional boxes left empty get
    // N/A, the two phone numbers 00.
    QTest::newRow("fillers and trimming")
        << QStringList{"txtIName= ", "cmbSex=Male "} << ""
        << "" << QStringList{"TeaNo=77",  "IName=",        "Sex=Male",   "Title=Mr.",     "NIC=N/A",
                             "Phone=00",  "Mobile=00",     "Email=N/A",  "House=N/A",     "WHName=N/A",
                             "Chi4=N/A",  "ChiPo1=N/A",    "ApoSub=N/A", "PreSchool=N/A", "Picture=N/A",
                             "NName=N/A", "DOB=1970-10-15"};
    // 1.2 times 100 is 120, and the plain number is what gets stored.
    QTest::newRow("whole number written out") << QStringList{"txtTeNo=1.2e2"} << ""
                                              << "" << QStringList{"TeaNo=120"};
    QTest::newRow("fraction refused")
        << QStringList{"txtTeNo=12.5"} << "The Duradev No must be a whole number from -32768 to 32767."
        << "txtTeNo" << QStringList{};
    QTest::newRow("too large refused")
        << QStringList{"txtTeNo=40000"} << "The Duradev No must be a whole number from -32768 to 32767."
        << "txtTeNo" << QStringList{};
}

void TestRecords::saveStopsAndFills()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QStringList, stored);
    Fixture f(teachers({1}));
    MessageBoxAnswerer answerer;
    f.click("cmd_new");
    f.fillMandatory();
    // Splits at the first equals sign only; the rest, even if it is empty or holds another sign,
    // is the text for the box.
    for (const QString& change : changes)
        f.set(change.section('=', 0, 0), change.section('=', 1));
    f.click("cmd_save");

    if (message.isEmpty()) {
        QCOMPARE(answerer.texts(), QStringList{"Record has been suceefully saved."});
        QCOMPARE(answerer.seen().first().title, QStringLiteral("Saving Record"));
        QCOMPARE(answerer.seen().first().icon, QMessageBox::Information);
        QCOMPARE(modeState(f), BrowseMode);
        // Finds the saved row, so a case that saves must name its number first in the stored
        // column.
        const int number = stored.first().section('=', 1).toInt();
        const QVariantMap row = storedRow(f.db, number);
        QVERIFY2(!row.isEmpty(), "no row stored");
        for (const QString& pair : stored)
            QCOMPARE(row.value(pair.section('=', 0, 0)).toString(), pair.section('=', 1));
    } else {
        QCOMPARE(answerer.texts(), QStringList{message});
        QCOMPARE(f.focused(), focus);
        QCOMPARE(modeState(f), EntryMode);
        // A stopped save must not have written anything: teacher 1, there from the start, is still
        // the only one.
        QCOMPARE(storedTeachers(f.db), QStringList{"1:Teacher 1"});
        for (const QString& pair : stored)
            QCOMPARE(f.text(pair.section('=', 0, 0)), pair.section('=', 1));
    }
}

// Number 5 is taken. It is given once to a new teacher and once to teacher 8 while editing, and
// each time the clerk either gives up or goes on typing.
void TestRecords::duplicateNumber_data()
{
    QTest::addColumn<bool>("adding");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("new, cancel") << true << true;
    QTest::newRow("new, keep typing") << true << false;
    QTest::newRow("edit, cancel") << false << true;
    QTest::newRow("edit, keep typing") << false << false;
}

void TestRecords::duplicateNumber()
{
    QFETCH(bool, adding);
    QFETCH(bool, cancel);
    Fixture f(teachers({5, 8}));
    // Kept to show later that teacher 8 was not touched at all, which the list of numbers and
    // names alone would not prove.
    const QVariantMap before = storedRow(f.db, 8);
    // Two boxes follow each other within the one click on Save: the notice, closed with Ok, and
    // then the question whether to cancel.
    MessageBoxAnswerer answerer({Answer::Ok, cancel ? Answer::Yes : Answer::No});
    // In the edit cases the screen first moves from teacher 5 to teacher 8, the one to be given
    // the taken number.
    if (!adding)
        f.click("cmdNext");
    f.click(adding ? "cmd_new" : "cmd_edit");
    f.fillMandatory("5");
    f.click("cmd_save");

    QCOMPARE(answerer.texts(), (QStringList{"Member No already exist,please enter anothe No.",
                                            "Do you really want to cancel this update?"}));
    QCOMPARE(answerer.seen()[0].title, QStringLiteral("School ID exist"));
    QCOMPARE(answerer.seen()[0].icon, QMessageBox::Information);
    QCOMPARE(storedTeachers(f.db), (QStringList{"5:Teacher 5", "8:Teacher 8"}));
    QCOMPARE(storedRow(f.db, 8), before);
    if (cancel) {
        QCOMPARE(modeState(f), BrowseMode);
        // Cancelling shows teacher 5, also in the edit case, where teacher 8 was on the screen
        // before.
        QCOMPARE(f.text("txtTeNo"), QStringLiteral("5"));
        QCOMPARE(f.text("txtFName"), QStringLiteral("Teacher 5"));
    } else {
        QCOMPARE(modeState(f), EntryModeAfterAWrite);
        QCOMPARE(f.text("txtFName"), QStringLiteral("A. B. Perera"));
        // A corrected number then saves.
        answerer.clear();
        // Number 6 is free. A new teacher makes three rows, while the edit gives teacher 8 the
        // number 6 and leaves two. The old number must not remain as a row of its own.
        f.set("txtTeNo", "6");
        f.click("cmd_save");
        QCOMPARE(answerer.texts(), QStringList{"Record has been suceefully saved."});
        QCOMPARE(storedTeachers(f.db), adding ? (QStringList{"5:Teacher 5", "6:A. B. Perera", "8:Teacher 8"})
                                              : (QStringList{"5:Teacher 5", "6:A. B. Perera"}));
    }
}

// Refusals other than a duplicate number: number and description, nothing changed.
void TestRecords::writeFailures()
{
    // The insert trigger refuses only the name "Refused", and the delete trigger refuses every
    // row. Both engines get the same two rules, because the messages expected below are the same
    // for either.
    Fixture f(teachers({1, 2}));
    // Triggers that refuse, in each engine's own words.
    if (f.db.isServer())
        f.folder.openAsOwner().executeScript(QStringLiteral(
            "CREATE FUNCTION refuse_insert() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN IF NEW.fname = "
            "'Refused' THEN RAISE EXCEPTION 'not this one'; END IF; RETURN NEW; END $$;"
            "CREATE TRIGGER refuse_insert BEFORE INSERT ON tebio FOR EACH ROW EXECUTE FUNCTION "
            "refuse_insert();"
            "CREATE FUNCTION refuse_delete() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION "
            "'kept'; END $$;"
            "CREATE TRIGGER refuse_delete BEFORE DELETE ON tebio FOR EACH ROW EXECUTE FUNCTION "
            "refuse_delete();"));
    else
        f.db.executeScript(QStringLiteral(
            "CREATE TRIGGER refuse_insert BEFORE INSERT ON TeBio WHEN NEW.FName = 'Refused' "
            "BEGIN SELECT RAISE(ABORT, 'not this one'); END;"
            "CREATE TRIGGER refuse_delete BEFORE DELETE ON TeBio BEGIN SELECT RAISE(ABORT, 'kept'); END;"));
    MessageBoxAnswerer answerer;
    f.click("cmd_new");
    f.fillMandatory();
    f.set("txtFName", "Refused");
    f.click("cmd_save");
    // The number and the trigger's text follow each other with nothing in between.
    QCOMPARE(answerer.texts(), QStringList{"1811not this one"});
    QCOMPARE(answerer.seen()[0].title, QStringLiteral("Rollbook"));
    QCOMPARE(modeState(f), EntryModeAfterAWrite);
    QCOMPARE(f.text("txtFName"), QStringLiteral("Refused"));
    QCOMPARE(storedTeachers(f.db), (QStringList{"1:Teacher 1", "2:Teacher 2"}));

    // Cancel and one step forward put teacher 2 on the screen, so the refused delete is tried on a
    // row that is not the first.
    answerer.clear();
    answerer.queue(Answer::Yes);
    f.click("cmdCancel");
    f.click("cmdNext");
    answerer.queue(Answer::Yes);
    f.click("cmd_delete");
    QCOMPARE(answerer.texts(), (QStringList{"Do you really want to cancel this update?",
                                            "Are you sure you wan't to delete Datarecord ?", "1811kept"}));
    QCOMPARE(storedTeachers(f.db), (QStringList{"1:Teacher 1", "2:Teacher 2"}));
    // After the refusal the position is kept and the teacher is still shown; the screen does not
    // jump as it would after a real delete.
    QCOMPARE(f.counter(), QStringLiteral("2 of 2"));
    QCOMPARE(modeState(f), BrowseMode);
}

// Saving reads the register again, and the place in it must survive that. Both an edit and a new
// teacher are tried from position 3.
void TestRecords::saveKeepsPosition()
{
    Fixture f(teachers({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    MessageBoxAnswerer answerer;
    f.click("cmdNext");
    f.click("cmdNext");
    f.click("cmd_edit");
    // The blanks at both ends are to disappear in the box as well as in the database.
    f.set("txtFName", "  Renamed  ");
    f.click("cmd_save");
    QCOMPARE(f.counter(), QStringLiteral("3 of 10"));
    QCOMPARE(f.text("txtFName"), QStringLiteral("Renamed"));
    QCOMPARE(storedRow(f.db, 3).value("FName").toString(), QStringLiteral("Renamed"));
    // The neighbour is checked too, since a write aimed at the wrong position would hit it.
    QCOMPARE(storedRow(f.db, 4).value("FName").toString(), QStringLiteral("Teacher 4"));

    f.click("cmd_new");
    f.fillMandatory("55");
    f.click("cmd_save");
    // Teacher 55 is added at the end, yet the screen returns to the teacher shown before New:
    // still the third, now of 11.
    QCOMPARE(f.counter(), QStringLiteral("3 of 11"));
    QCOMPARE(f.text("txtTeNo"), QStringLiteral("3"));
    QCOMPARE(storedRow(f.db, 55).value("FName").toString(), QStringLiteral("A. B. Perera"));
    QCOMPARE(f.screen->findChild<QTableView*>("DataGrid")->model()->rowCount(), 11);
}

void TestRecords::deleteRemovesOnlyTheTeacherShown()
{
    // Teachers 4 and 7 have the same name. A delete that went by the name would take both, so only
    // one that goes by the number passes.
    Fixture f({teacher(1), teacher(4, "K. Silva"), teacher(7, "K. Silva")});
    MessageBoxAnswerer answerer({Answer::No});
    f.click("cmdNext");
    f.click("cmd_delete");
    QCOMPARE(answerer.texts(), QStringList{"Are you sure you wan't to delete Datarecord ?"});
    QCOMPARE(answerer.seen()[0].title, QStringLiteral("Confirm Delete"));
    QCOMPARE(answerer.seen()[0].icon, QMessageBox::Warning);
    // Answering No must leave all three rows in place.
    QCOMPARE(storedTeachers(f.db).size(), 3);

    answerer.clear();
    answerer.queue(Answer::Yes);
    f.click("cmd_delete");
    QCOMPARE(answerer.texts(),
             (QStringList{"Are you sure you wan't to delete Datarecord ?", "Record deleted sucessfully."}));
    QCOMPARE(answerer.seen()[1].title, QStringLiteral("Delete"));
    QCOMPARE(storedTeachers(f.db), (QStringList{"1:Teacher 1", "7:K. Silva"}));
    // The second teacher by number is shown.
    QCOMPARE(f.text("txtTeNo"), QStringLiteral("7"));
    QCOMPARE(f.counter(), QStringLiteral("2 of 2"));
    QCOMPARE(modeState(f), BrowseMode);
}

// The one teacher left is deleted, which brings an extra message and empties the screen. It must
// then be possible to start again.
void TestRecords::deleteLastTeacher()
{
    Fixture f(teachers({3}));
    MessageBoxAnswerer answerer({Answer::Yes});
    f.click("cmd_delete");
    QCOMPARE(answerer.texts(),
             (QStringList{"Are you sure you wan't to delete Datarecord ?", "Record deleted sucessfully.",
                          "The previous record was last record,Now no record left."}));
    QCOMPARE(answerer.seen()[2].title, QStringLiteral("Last record"));
    QCOMPARE(answerer.seen()[2].icon, QMessageBox::Information);
    QVERIFY(storedTeachers(f.db).isEmpty());
    // Each text and combo box has to be empty, so nothing of the deleted teacher can be taken for
    // a stored one.
    for (const QString& name : entryBoxNames())
        QCOMPARE(f.text(name), QString());
    QCOMPARE(f.counter(), QStringLiteral("0 of 0"));
    QVERIFY(!f.enabled("cmd_delete"));
    // With no teacher there is no picture either, not even the one used for teachers without a
    // photograph.
    QVERIFY(f.screen->findChild<QLabel*>("Image2")->pixmap().isNull());

    // Delete comes back with the next saved teacher.
    answerer.clear();
    f.click("cmd_new");
    // The register is empty again, so the proposal starts over at 1 and not at the number after
    // the one deleted.
    QCOMPARE(f.text("txtTeNo"), QStringLiteral("1"));
    f.fillMandatory("1");
    f.click("cmd_save");
    QCOMPARE(f.counter(), QStringLiteral("1 of 1"));
    QVERIFY(f.enabled("cmd_delete"));
}

void TestRecords::pictureRules_data()
{
    QTest::addColumn<QString>("picture"); // "own": a file in the program folder; "gone": a moved file
    QTest::addColumn<QString>("sex");
    QTest::addColumn<QString>("shown"); // "own", "female", "male" or "none"
    QTest::newRow("none, female") << "N/A"
                                  << "Female"
                                  << "female";
    QTest::newRow("none, male") << "N/A"
                                << "Male"
                                << "male";
    QTest::newRow("own picture") << "own"
                                 << "Female"
                                 << "own";
    QTest::newRow("moved away, male") << "gone"
                                      << "Male"
                                      << "male";
    QTest::newRow("moved away, sex in capitals") << "gone"
                                                 << "MALE"
                                                 << "none";
    QTest::newRow("none, trailing blank") << "N/A"
                                          << "Male "
                                          << "none";
}

void TestRecords::pictureRules()
{
    QFETCH(QString, picture);
    QFETCH(QString, sex);
    QFETCH(QString, shown);
    // A folder apart from the fixture's, because the picture has to exist before the teacher's row
    // is written and the screen loads it.
    TempProgramFolder pictures(TempProgramFolder::Contents::Empty);
    QImage own(40, 20, QImage::Format_RGB32);
    own.fill(Qt::darkCyan);
    const QString ownPath = pictures.path() + QStringLiteral("/own.png");
    QVERIFY(own.save(ownPath));

    QVariantMap row = teacher(1);
    row["Sex"] = sex;
    // Anything other than the two keywords goes into the row as it stands, so N/A is stored
    // literally. The path for "gone" names a file that was not created.
    row["Picture"] = picture == "own"    ? ownPath
                     : picture == "gone" ? pictures.path() + QStringLiteral("/moved.jpg")
                                         : picture;
    Fixture f({row});
    const QPixmap pixmap = f.screen->findChild<QLabel*>("Image2")->pixmap();
    // Nothing more to compare: an empty label is the whole expectation of these rows.
    if (shown == "none") {
        QVERIFY(pixmap.isNull());
        return;
    }
    const QString expected =
        shown == "own" ? ownPath : f.app.programFolder().defaultPicture(shown == "female");
    QCOMPARE(pixmap.toImage(), QPixmap(expected).toImage());
}

// Follows one teacher's picture through being chosen, cancelled, chosen and saved, mistyped and at
// last removed. Each part starts from what the one before it left in the database.
void TestRecords::browseAndDeletePicture()
{
    TempProgramFolder pictures(TempProgramFolder::Contents::Empty);
    QImage photo(30, 30, QImage::Format_RGB32);
    photo.fill(Qt::red);
    const QString folder = pictures.path() + QStringLiteral("/photos");
    QDir().mkpath(folder);
    // The ending is in capitals while the chooser's filter is in small letters, so the file
    // appears only if the filter ignores case.
    QVERIFY(photo.save(folder + QStringLiteral("/PHOTO.JPG"), "JPG"));
    // Only the name matters here. Qt can read GIF files but not write them, so the content is PNG;
    // the file is offered and not opened.
    QVERIFY(photo.save(folder + QStringLiteral("/small.gif"), "PNG"));
    // Must be missing from the names offered, which shows that the filter is applied to the
    // folder.
    QFile(folder + QStringLiteral("/notes.txt")).open(QIODevice::WriteOnly);

    Fixture f(teachers({1}));
    f.click("cmd_edit");
    {
        // The answerer works as long as it exists, so a block around it limits it to this one
        // click on cmdBrowse.
        rb::test::FileDialogAnswerer dialog(folder, QStringLiteral("PHOTO.JPG"));
        f.click("cmdBrowse");
        QVERIFY(dialog.answered);
        QCOMPARE(dialog.nameFilters, QStringList{"Files Images (*.jpg *.jpeg *.gif)"});
        QCOMPARE(dialog.offered, (QStringList{"PHOTO.JPG", "small.gif"}));
    }
    const QString chosen = folder + QStringLiteral("/PHOTO.JPG");
    QCOMPARE(f.text("txtPicture"), chosen);
    QVERIFY(!f.screen->findChild<QLabel*>("Image2")->pixmap().isNull());
    QCOMPARE(f.focused(), QStringLiteral("cmd_save")); // what comes after a photograph

    // Cancelled: the choice is not stored and the teacher's own picture is back.
    MessageBoxAnswerer answerer({Answer::Yes});
    f.click("cmdCancel");
    QCOMPARE(f.text("txtPicture"), QStringLiteral("N/A"));
    QCOMPARE(storedRow(f.db, 1).value("Picture").toString(), QStringLiteral("N/A"));
    QCOMPARE(f.screen->findChild<QLabel*>("Image2")->pixmap().toImage(),
             QPixmap(f.app.programFolder().defaultPicture(false)).toImage());

    f.click("cmd_edit");
    {
        rb::test::FileDialogAnswerer dialog(folder, QStringLiteral("PHOTO.JPG"));
        f.click("cmdBrowse");
    }
    f.click("cmd_save");
    // Now that it has been saved, the full path is in the database, not just the file name.
    QCOMPARE(storedRow(f.db, 1).value("Picture").toString(), chosen);

    // A typed path into a folder that does not exist.
    f.click("cmd_edit");
    f.set("txtPicture", pictures.path() + QStringLiteral("/no such folder/me.jpg"));
    answerer.clear();
    {
        // With no choice given the chooser is cancelled, so the message below comes from the typed
        // path and not from a file picked.
        rb::test::FileDialogAnswerer dialog(folder, {});
        f.click("cmdBrowse");
    }
    QCOMPARE(answerer.texts(), QStringList{"Edit picture path"});
    QCOMPARE(answerer.seen()[0].title, QStringLiteral("Path Error"));
    QCOMPARE(answerer.seen()[0].icon, QMessageBox::Information);
    QVERIFY(f.screen->findChild<QLabel*>("Image2")->pixmap().isNull());

    f.click("cmdPreview");
    QCOMPARE(f.text("txtPicture"), QString());
    f.click("cmd_save");
    QCOMPARE(storedRow(f.db, 1).value("Picture").toString(), QStringLiteral("N/A"));
    QCOMPARE(f.screen->findChild<QLabel*>("Image2")->pixmap().toImage(),
             QPixmap(f.app.programFolder().defaultPicture(false)).toImage());
}

// The toolbar is locked while a screen is open, and closing has to release it exactly once.
void TestRecords::closeUnlocksToolbar()
{
    Fixture f(teachers({1}));
    f.click("cmd_close");
    QCOMPARE(f.app.toolbarCalls, QStringList{"unlock"});
    // The screen need not be gone when the click returns, so this keeps handling events until the
    // pointer is null or the time is up.
    QTRY_VERIFY(f.screen.isNull());
}

// Esc closes the screen while a teacher is only shown; with typed values that
// Close would throw away (the transferred register leaves Close enabled while
// editing) it does nothing.
void TestRecords::escapeClosesOnlyWhileBrowsing()
{
    // The transferred register is used because its Close button stays enabled while editing; if
    // Esc simply followed that button, it would close the screen here.
    Fixture f({transferred(1)}, false, transferredRegister());
    QWidget* window = f.screen->window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    f.click("cmd_edit");
    // Makes sure of the situation this is about: Close could be pressed, and Esc still does
    // nothing.
    QVERIFY(f.screen->findChild<QAbstractButton*>("cmd_close")->isEnabled());
    QTest::keyClick(f.screen->findChild<QWidget*>("txtFName"), Qt::Key_Escape);
    QVERIFY(f.app.toolbarCalls.isEmpty());
    QVERIFY(!f.screen.isNull());

    MessageBoxAnswerer answerer;
    // Ends entry mode, so that from here on Esc has nothing typed to lose.
    f.click("cmd_save");
    // On "Detail view" Esc leaves the search, as its Cancel does.
    tabsOf(f)->setCurrentIndex(0);
    f.line("txtSearch")->setFocus();
    QTest::keyClick(f.line("txtSearch"), Qt::Key_Escape);
    // The first Esc only leaves the search page, and the toolbar stays locked. It takes a second
    // one, on the teacher's page, to close the screen.
    QCOMPARE(tabsOf(f)->currentIndex(), 1);
    QVERIFY(f.app.toolbarCalls.isEmpty());
    QTest::keyClick(f.screen->findChild<QWidget*>("txtFName"), Qt::Key_Escape);
    QCOMPARE(f.app.toolbarCalls, QStringList{"unlock"});
    QTRY_VERIFY(f.screen.isNull());
}

namespace {

// A register for searches: names in two scripts and cases, NIC numbers that
// begin or only contain 65, both sexes, an apostrophe, a wildcard character,
// and a teacher without a name or NIC.
QList<QVariantMap> searchRegister()
{
    // The numbers 12, 112 and 120 all contain 12, and the NIC of 120 contains 65 without starting
    // with it. That separates searches that match exactly, at the start or anywhere.
    QVariantMap a = teacher(12, "A. Perera");
    a["NIC"] = "651234567V";
    QVariantMap b = teacher(112, "K. PERERA");
    b["NIC"] = "751234567V";
    b["DOB"] = "1965-03-07";
    // Small letters typed in another script must find this name, which needs more than the folding
    // of A to Z.
    QVariantMap c = teacher(120, QStringLiteral("ЖУКОВ Пётр"));
    c["NIC"] = "1651234567";
    c["Sex"] = "Female";
    QVariantMap d = teacher(7, "O'Brien");
    d["NIC"] = "652345678V";
    d["Sex"] = "Female";
    QVariantMap e = teacher(40, "Sup%er");
    QVariantMap n = teacher(30);
    // Null and not empty: a comparison with null is neither true nor false in SQL, so this teacher
    // drops out of every name search.
    n["FName"] = QVariant();
    n["NIC"] = QVariant();
    n["Sex"] = "Female";
    // Returned in no particular order. The results expected below are sorted by number, which has
    // to be the view's doing.
    return {a, b, c, d, e, n};
}

// The format comes from the system the test runs on. The expected text is therefore made the way
// the screen makes it and not written down as one country's date.
QString shortDate(const QDate& date)
{
    return QLocale::system().toString(date, systemShortDateFormat());
}

} // namespace

void TestRecords::searches_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("found");
    QTest::newRow("name contains per") << "OpName"
                                       << "per" << QList<int>{12, 112};
    QTest::newRow("name contains PeR") << "OpName"
                                       << "PeR" << QList<int>{12, 112};
    QTest::newRow("name in another script and case")
        << "OpName" << QStringLiteral("жуков") << QList<int>{120};
    // Teacher 120, whose NIC is 1651234567, contains 65 but does not start with it and is not
    // found.
    QTest::newRow("NIC begins with 65") << "OpCity"
                                        << "65" << QList<int>{7, 12};
    // "Female" contains an m too, so only a search from the start of the word keeps the women out.
    QTest::newRow("sex M, males only") << "opSex"
                                       << "M" << QList<int>{12, 40, 112};
    QTest::newRow("sex f") << "opSex"
                           << "f" << QList<int>{7, 30, 120};
    QTest::newRow("number 12, not 112 or 120") << "OpAdNo"
                                               << "12" << QList<int>{12};
    QTest::newRow("apostrophe") << "OpName"
                                << "O'B" << QList<int>{7};
    // The percent sign stands for any run of characters. The p and r in "Perera", "PERERA" and
    // "Sup%er" have something between them that it covers, so three teachers are found and not
    // only the one with the sign in the name.
    QTest::newRow("percent keeps its meaning") << "OpName"
                                               << "p%r" << QList<int>{12, 40, 112};
    // The underscore stands for one character, here the apostrophe in O'Brien.
    QTest::newRow("underscore keeps its meaning") << "OpName"
                                                  << "O_B" << QList<int>{7};
    // Matches every name there is. Teacher 30 has none and is the only one left out.
    QTest::newRow("no name never matches") << "OpName"
                                           << "%" << QList<int>{7, 12, 40, 112, 120};
    QTest::newRow("nothing found") << "OpName"
                                   << "xyz" << QList<int>{};
    QTest::newRow("birth date as shown") << "OpDOB" << shortDate(QDate(1965, 3, 7)) << QList<int>{112};
    QTest::newRow("birth year") << "OpDOB"
                                << "1965" << QList<int>{112};
}

void TestRecords::searches()
{
    QFETCH(QString, option);
    QFETCH(QString, text);
    QFETCH(QList<int>, found);
    Fixture f(searchRegister());
    MessageBoxAnswerer answerer;
    search(f, option, text);
    // The view and the grid are checked separately, because each keeps its own count of rows.
    QCOMPARE(viewNumbers(f), found);
    QCOMPARE(gridOf(f)->model()->rowCount(), found.size());
    // Column 11 is the date of birth. Only one teacher matches in both date rows, so row 0 is
    // teacher 112.
    if (option == QLatin1String("OpDOB")) // the grid shows the date as the search matched it
        QCOMPARE(gridOf(f)->model()->index(0, 11).data().toString(), shortDate(QDate(1965, 3, 7)));
    QCOMPARE(f.label("Label37"), QString::number(found.size()));
    // Beside the box, and told to a screen reader.
    const QString count = QStringLiteral("%1 Record(s) found").arg(found.size());
    QCOMPARE(f.label("SearchCount"), count);
    QCOMPARE(f.line("txtSearch")->accessibleDescription(), count);
    QVERIFY(answerer.seen().isEmpty());

    // The record view and its navigation run through the result.
    tabsOf(f)->setCurrentIndex(1);
    if (found.isEmpty()) {
        QCOMPARE(f.counter(), QStringLiteral("0 of 0"));
        // Next on an empty result has nowhere to go and must do no harm.
        f.click("cmdNext");
        return;
    }
    QCOMPARE(f.text("txtTeNo"), QString::number(found.first()));
    QCOMPARE(f.counter(), QStringLiteral("1 of %1").arg(found.size()));
    // The last teacher of the result, not of the register. With a single match, First and Last are
    // the same and the counter reads "1 of 1".
    f.click("cmdLast");
    QCOMPARE(f.text("txtTeNo"), QString::number(found.last()));
    QCOMPARE(f.counter(), QStringLiteral("%1 of %1").arg(found.size()));
}

void TestRecords::searchWithoutOption()
{
    Fixture f(searchRegister());
    // No option is chosen, so the typed text has nothing to be compared with and all six teachers
    // stay in the view.
    search(f, {}, "per");
    QCOMPARE(viewNumbers(f), (QList<int>{7, 12, 30, 40, 112, 120}));
    QCOMPARE(f.label("Label37"), QStringLiteral("6"));
    // The options start unchosen and choosing one puts the focus in the box.
    for (QRadioButton* option : f.screen->findChild<QGroupBox*>("FrSearch")->findChildren<QRadioButton*>())
        QVERIFY(!option->isChecked());
    // The focus is moved away first; it was still in the search box from typing, and the check
    // after the click would prove nothing.
    f.line("txtFName")->setFocus();
    f.click("OpGrade");
    QCOMPARE(f.focused(), QStringLiteral("txtSearch"));
    // The box still holds "per", but choosing an option does not search by itself. The view
    // changes with the next letter typed.
    QCOMPARE(viewNumbers(f).size(), 6);
}

// Cancel clears the text under the option still chosen, and the view is then what an empty text
// finds there. An empty name matches each teacher who has a name, so 30 is missing and five of six
// are left.
void TestRecords::cancelSearch_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("view");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QStringList>("state");
    // Every teacher with a name, the first of them shown.
    QTest::newRow("after a name search") << "OpName"
                                         << "per" << QList<int>{7, 12, 40, 112, 120} << "7"
                                         << "1 of 5" << BrowseMode;
    // An empty number matches nobody: the boxes keep the teacher last shown,
    // but nothing acts on a teacher who is not in the register view.
    QTest::newRow("after a number search")
        << "OpAdNo"
        << "12" << QList<int>{} << "12"
        << "0 of 0" << without(BrowseMode, {"cmd_edit", "cmd_delete", "Command1", "cmdBio"});
}

void TestRecords::cancelSearch()
{
    QFETCH(QString, option);
    QFETCH(QString, text);
    QFETCH(QList<int>, view);
    QFETCH(QString, shown);
    QFETCH(QString, counter);
    QFETCH(QStringList, state);
    Fixture f(searchRegister());
    search(f, option, text);
    // cmdClose is the Cancel button of the search and leads back to the teacher's page. The
    // screen's own Close is cmd_close.
    f.click("cmdClose");
    QCOMPARE(tabsOf(f)->currentIndex(), 1);
    QCOMPARE(f.text("txtSearch"), QString());
    QCOMPARE(viewNumbers(f), view);
    QCOMPARE(f.label("Label37"), QString::number(view.size()));
    QCOMPARE(f.text("txtTeNo"), shown);
    QCOMPARE(f.counter(), counter);
    QCOMPARE(modeState(f), state);
}

void TestRecords::pickFromResult()
{
    QList<QVariantMap> rows;
    // Odd numbers are named Silva and even ones keep the default name, so the search leaves every
    // second teacher out and a position in the result differs from one in the register.
    for (int number = 1; number <= 9; ++number)
        rows.append(teacher(number, number % 2 ? QStringLiteral("Silva %1").arg(number) : QString()));
    Fixture f(rows);
    const QStringList before = storedTeachers(f.db);
    MessageBoxAnswerer answerer;
    search(f, "OpName", "silva");
    QCOMPARE(viewNumbers(f), (QList<int>{1, 3, 5, 7, 9}));
    // Row 2 is the third of 1, 3, 5, 7, 9: teacher 5. In the whole register that is the fifth
    // place, and the counter must say so once the search is gone.
    pickRow(f, 2);

    QCOMPARE(tabsOf(f)->currentIndex(), 1);
    QCOMPARE(f.focused(), QStringLiteral("cmd_edit")); // the teacher picked is edited next
    QCOMPARE(f.text("txtTeNo"), QStringLiteral("5"));
    QCOMPARE(f.counter(), QStringLiteral("5 of 9"));
    QCOMPARE(f.text("txtSearch"), QString());
    QCOMPARE(viewNumbers(f).size(), 9);
    QCOMPARE(gridOf(f)->model()->rowCount(), 9);

    // Leads to teacher 6, who was not in the result. Navigation runs through the whole register
    // again.
    f.click("cmdNext");
    QCOMPARE(f.text("txtTeNo"), QStringLiteral("6"));
    QCOMPARE(f.counter(), QStringLiteral("6 of 9"));
    f.click("cmd_edit");
    f.set("txtFName", "Renamed Six");
    f.click("cmd_save");
    QCOMPARE(answerer.texts(), QStringList{"Record has been suceefully saved."});
    QStringList expected = before;
    // Index 5 is teacher 6. The rest of the list must be as it was before, so the save did not go
    // to a position counted in the old result.
    expected[5] = QStringLiteral("6:Renamed Six");
    QCOMPARE(storedTeachers(f.db), expected);
    QCOMPARE(f.counter(), QStringLiteral("6 of 9"));
}

// The grid scrolled down before a search shows the first match at its top.
void TestRecords::searchShowsTheFirstMatch()
{
    QList<QVariantMap> rows;
    // Teachers 1 to 20 are named Perera and 21 to 80 Silva, which leaves 60 matches: enough for
    // the grid to stay scrolled down if nothing brings it back.
    for (int number = 1; number <= 80; ++number)
        rows.append(teacher(
            number,
            QStringLiteral("%1 %2").arg(QLatin1String(number > 20 ? "Silva" : "Perera")).arg(number)));
    Fixture f(rows);
    tabsOf(f)->setCurrentIndex(0);
    QTableView* grid = gridOf(f);
    grid->scrollToBottom();
    // The grid must really have been scrolled, or the check at the end would hold without the
    // screen doing anything.
    QVERIFY(grid->rowAt(0) > 0);
    search(f, "OpName", "silva");
    QCOMPARE(grid->model()->rowCount(), 60);
    QCOMPARE(grid->rowAt(0), 0);
}

// What another copy of the program stores is found by the next letter typed.
void TestRecords::nextKeystrokeSeesAnotherCopysChanges()
{
    Fixture f(searchRegister());
    search(f, "OpName", "per");
    QCOMPARE(viewNumbers(f), (QList<int>{12, 112}));
    // Written past the screen, over the test's own connection. Nothing tells the screen about it.
    insertRow(f.db, teacher(113, "S. Perera"));
    f.folder.openAsOwner().execute(QStringLiteral("UPDATE TeBio SET FName = 'A. Silva' WHERE TeaNo = 12"));
    // The text grows from "per" to "pere". Teacher 113 is new and found, and 12 has been renamed
    // and drops out. Narrowing down the earlier result of 12 and 112 in memory would give the
    // wrong answer.
    f.line("txtSearch")->insert(QStringLiteral("e"));
    QCOMPARE(viewNumbers(f), (QList<int>{112, 113}));
    QCOMPARE(gridOf(f)->model()->rowCount(), 2);
    QCOMPARE(f.label("Label37"), QStringLiteral("2"));
}

// A register of many screens: the grid shows the teacher current on
// "Individual view" wherever it stands, and every row as it is scrolled to.
void TestRecords::gridGivesEveryRowWhenNeeded()
{
    QList<int> numbers;
    // Far more rows than fit on a screen, so the grid has reason to take them in parts.
    for (int number = 1; number <= 700; ++number)
        numbers.append(number);
    Fixture f(teachers(numbers));
    // Last and one back leave teacher 699 current, in row 698 counted from 0. The grid must have
    // taken in rows that far down to be able to select it.
    f.click("cmdLast");
    f.click("cmdPrevious");
    tabsOf(f)->setCurrentIndex(0);
    QTableView* grid = gridOf(f);
    const QModelIndexList selected = grid->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().row(), 698);
    QCOMPARE(selected.first().data().toInt(), 699);

    search(f, "OpName", "teacher");
    // The count is that of the whole result, even while the grid's model still has fewer rows.
    QCOMPARE(f.label("Label37"), QStringLiteral("700"));
    QAbstractItemModel* model = grid->model();
    // Scrolling to the end makes the grid ask for more rows. The limit of ten rounds turns a grid
    // that has stopped growing into a failed comparison below and not an endless loop.
    for (int scrolls = 0; scrolls < 10 && model->rowCount() < 700; ++scrolls)
        grid->scrollToBottom();
    QCOMPARE(model->rowCount(), 700);
    QCOMPARE(model->index(699, 0).data().toInt(), 700);
    pickRow(f, 699);
    QCOMPARE(f.text("txtTeNo"), QStringLiteral("700"));
    QCOMPARE(f.counter(), QStringLiteral("700 of 700"));
}

void TestRecords::animationPlaysOrStaysEmpty_data()
{
    QTest::addColumn<QString>("file"); // "shipped", "missing" or "damaged"
    QTest::newRow("shipped file") << "shipped";
    QTest::newRow("missing file") << "missing";
    QTest::newRow("damaged file") << "damaged";
}

void TestRecords::animationPlaysOrStaysEmpty()
{
    if (TempProgramFolder::onServer())
        QSKIP("the media framework plays the same on both engines: the file run covers it");
    QFETCH(QString, file);
    // Lets the real player run for this test. It has to be there before the fixture makes the
    // screen.
    const AnimationPlayerHook realPlayer; // the media framework on the shipped file
    Fixture f(teachers({1, 2}));
    const QString path = f.app.programFolder().searchAnimation();
    QVERIFY(QFile::exists(path));
    // A damaged file is a removed one written anew, so this step serves both cases.
    if (file != "shipped")
        QVERIFY(QFile::remove(path));
    if (file == "damaged") {
        QFile damaged(path);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // Plain letters under the name of the animation: the file exists and opens, but no player
        // can make anything of it.
        damaged.write(QByteArray(4096, 'x'));
    }
    MessageBoxAnswerer answerer;
    // Command2 leads to the search page, which is where the animation plays.
    f.click("Command2");
    QCOMPARE(tabsOf(f)->currentIndex(), 0);
    auto* player = f.screen->findChild<QMediaPlayer*>();
    QWidget* video = f.screen->findChild<QWidget*>("AnimationVideo");
    if (file == "shipped") {
        QVERIFY(player);
        QCOMPARE(player->source(), QUrl::fromLocalFile(path));
        QCOMPARE(player->loops(), int(QMediaPlayer::Infinite));
    } else if (file == "missing") {
        QVERIFY(!video->isVisible());
        // Either no player was made or it was given no file; both count as staying empty.
        QVERIFY(!player || player->source().isEmpty());
    } else {
        // The player gives up on the file and the area is left empty.
        QTRY_VERIFY(player && player->source().isEmpty());
        QVERIFY(!video->isVisible());
    }
    // The tab changes go on as usual, and nothing is reported.
    tabsOf(f)->setCurrentIndex(1);
    // Leaving and entering the page again starts and stops the animation, and the teacher shown
    // must not be disturbed by it.
    tabsOf(f)->setCurrentIndex(0);
    tabsOf(f)->setCurrentIndex(1);
    QCOMPARE(f.counter(), QStringLiteral("1 of 2"));
    QVERIFY(answerer.seen().isEmpty());
}

// 1970 plus 57 is 2027 and plus 60 is 2030, with the same day and month.
void TestRecords::pensionDate_data()
{
    QTest::addColumn<QDate>("birth");
    QTest::addColumn<QString>("after57");
    QTest::addColumn<QString>("after60");
    // The rule itself is the register layer's (tst_registers); the screen adds
    // the options, the panel and the picker's unsaved date.
    QTest::newRow("15 October 1970") << QDate(1970, 10, 15) << "2027/10/15"
                                     << "2030/10/15";
}

void TestRecords::pensionDate()
{
    QFETCH(QDate, birth);
    QFETCH(QString, after57);
    QFETCH(QString, after60);
    // The same steps run on both registers. The configurations are told apart by address, which
    // works because each accessor returns a reference to one lasting object.
    for (const RegisterConfig* config : {&servingRegister(), &transferredRegister()}) {
        const bool serving = config == &servingRegister();
        // An operator is logged on, which shows that the calculation needs no right to edit.
        Fixture f({serving ? teacher(1) : transferred(1)}, true, *config);
        QVERIFY(!f.screen->findChild<QWidget*>("Frame9")->isVisible());
        // In the transferred register the panel with the options is hidden until this button shows
        // it. In the serving register it is there from the start.
        if (!serving)
            f.click("cmdPension2");
        // The picker's date counts, saved or not.
        f.screen->findChild<DatePicker*>("dptDOB")->setDate(birth);
        f.click("cmdPension");
        QVERIFY(f.screen->findChild<QWidget*>("Frame9")->isVisible());
        QCOMPARE(f.label("Label27"), after57);
        // Choosing the other age does not change the result by itself; the date is worked out
        // again when cmdPension is clicked.
        f.click("opt60");
        f.click("cmdPension");
        QCOMPARE(f.label("Label27"), after60);
        f.click("Command3");
        QVERIFY(!f.screen->findChild<QWidget*>("Frame9")->isVisible());
        if (!serving) {
            // Only this register has a button to put the options panel away again.
            f.click("Command4");
            QVERIFY(!f.screen->findChild<QWidget*>("Frame8")->isVisible());
        }
    }
}

// Good Bye first copies the teacher to the transferred register, then asks whether to remove him
// from the serving one. The rows cover each place where this can end, and both tables are compared
// every time.
void TestRecords::leaving_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<bool>("alreadyTransferred"); // teacher 1 is in the transferred register too
    QTest::addColumn<QStringList>("steps");       // clicks and "box=text" before Good Bye
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("serving");
    QTest::addColumn<QStringList>("leavers");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("panelShown");

    const QString saved = "Record has been suceefully saved.";
    const QString question = "Are you sure you wan't to Leave Data record ?";
    const QString left = "Duradev Record Leave sucessfully.";
    // A reason of one blank counts as none. The message comes before anything is written, and the
    // panel stays open.
    QTest::newRow("empty reason") << QList<int>{1, 2} << false << QStringList{"txtRes= "} << Answer::Yes
                                  << QStringList{"Enter 'Reason'"}
                                  << QStringList{"1:Teacher 1", "2:Teacher 2"} << QStringList{} << "1"
                                  << true;
    // Teacher 2 of three leaves, and the one who moves up into his place, number 3, is shown. The
    // reason is stored without its outer blanks, and the empty school becomes N/A.
    QTest::newRow("yes, empty new school")
        << QList<int>{1, 2, 3} << false << QStringList{"cmdNext", "txtRes=  Promotion "} << Answer::Yes
        << QStringList{saved, question, left} << QStringList{"1:Teacher 1", "3:Teacher 3"}
        << QStringList{"2:Teacher 2"} << "3" << false;
    // The copy has already been saved when the question comes. No therefore leaves teacher 1 in
    // both registers, and the panel stays open.
    QTest::newRow("no") << QList<int>{1, 2, 3} << false
                        << QStringList{"txtRes=Retired", "txtNSchool=Lake College"} << Answer::No
                        << QStringList{saved, question}
                        << QStringList{"1:Teacher 1", "2:Teacher 2", "3:Teacher 3"}
                        << QStringList{"1:Teacher 1"} << "1" << true;
    // With nobody left the boxes are empty and an extra message appears. The panel is not closed
    // in this case.
    QTest::newRow("only teacher") << QList<int>{5} << false << QStringList{"txtRes=Retired"} << Answer::Yes
                                  << QStringList{saved, question, left,
                                                 "The previous record was last record,Now no record left."}
                                  << QStringList{} << QStringList{"5:Teacher 5"} << "" << true;
    QTest::newRow("number already transferred")
        << QList<int>{1, 2} << true << QStringList{"txtRes=Retired"} << Answer::Yes
        << QStringList{"Duradev No 1 is already in the register of transferred teachers. Nothing has been "
                       "moved."}
        << QStringList{"1:Teacher 1", "2:Teacher 2"} << QStringList{"1:Teacher 1"} << "1" << true;
    // Another teacher's number typed while editing: that teacher must not be removed.
    QTest::newRow("number changed while editing")
        << QList<int>{1, 2} << false << QStringList{"cmd_edit", "txtTeNo=2", "txtRes=Retired"} << Answer::Yes
        << QStringList{"The Duradev No shown is not that of a stored teacher. Save or cancel the changes "
                       "first."}
        << QStringList{"1:Teacher 1", "2:Teacher 2"} << QStringList{} << "2" << true;
}

void TestRecords::leaving()
{
    QFETCH(QList<int>, numbers);
    QFETCH(bool, alreadyTransferred);
    QFETCH(QStringList, steps);
    QFETCH(Answer, answer);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, serving);
    QFETCH(QStringList, leavers);
    QFETCH(QString, shown);
    QFETCH(bool, panelShown);
    Fixture f(teachers(numbers));
    if (alreadyTransferred)
        insertRow(f.db, transferred(1));
    // The row as it was before leaving, of the teacher the steps lead to: the second in the list
    // after cmdNext, otherwise the first. It is read now because a Yes removes it.
    const QVariantMap before = storedRow(f.db, numbers.value(steps.contains("cmdNext") ? 1 : 0));
    // Ok is for the notice that the copy was saved, and the row's own answer is for the question
    // that follows.
    MessageBoxAnswerer answerer({Answer::Ok, answer});
    QVERIFY(!f.screen->findChild<QWidget*>("Frame10")->isVisible());
    f.click("Command1");
    QVERIFY(f.screen->findChild<QWidget*>("Frame10")->isVisible());
    const QDate leaveDate(2024, 4, 30);
    f.screen->findChild<DatePicker*>("DTPLDate")->setDate(leaveDate);
    for (const QString& step : steps) {
        // An entry with an equals sign fills a box; any other is the name of a button to click.
        if (step.contains('='))
            f.set(step.section('=', 0, 0), step.section('=', 1));
        else
            f.click(step);
    }
    f.click("Command5");

    QCOMPARE(answerer.texts(), messages);
    if (messages.size() > 1) {
        QCOMPARE(answerer.seen()[0].title, QStringLiteral("Saving Record"));
        QCOMPARE(answerer.seen()[1].title, QStringLiteral("Confirm Delete"));
        QCOMPARE(answerer.seen()[1].icon, QMessageBox::Warning);
        QCOMPARE(answerer.seen()[1].buttons, QMessageBox::Yes | QMessageBox::No);
    }
    if (messages.size() > 2)
        QCOMPARE(answerer.seen()[2].title, QStringLiteral("Delete"));
    QCOMPARE(storedTeachers(f.db), serving);
    QCOMPARE(storedTeachers(f.db, "TebioTrans"), leavers);
    QCOMPARE(f.text("txtTeNo"), shown);
    QCOMPARE(f.screen->findChild<QWidget*>("Frame10")->isVisible(), panelShown);

    if (messages.first() == "Enter 'Reason'") {
        QCOMPARE(f.focused(), QStringLiteral("txtRes"));
        return;
    }
    // The rows with one message left are refusals: nothing was moved, so there is no copy to look
    // at.
    if (messages.size() < 2) {
        QVERIFY(!f.text("txtRes").isEmpty()); // kept for another try
        // The older entry of the same number must still have its own reason and not the one just
        // typed.
        if (alreadyTransferred)
            QCOMPARE(storedRow(f.db, 1, "TebioTrans").value("Reason").toString(), QStringLiteral("Moved"));
        return;
    }
    // The copy holds the teacher's columns as stored and the leaving panel's three.
    const int moved = before.value("TeaNo").toInt();
    const QVariantMap copy = storedRow(f.db, moved, "TebioTrans");
    // The number is left out because it is called TeNo in the copy. It has been checked already,
    // as the copy was found by it.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (it.key() != "TeaNo")
            QCOMPARE(copy.value(it.key()), it.value());
    QCOMPARE(copy.value("TDate").toString(), leaveDate.toString(Qt::ISODate));
    // Picks the reason out of the steps, so the table does not have to give it a second time. It
    // is trimmed as the stored one is.
    const QStringList reasons = steps.filter(QRegularExpression("^txtRes="));
    QCOMPARE(copy.value("Reason").toString(), reasons.first().section('=', 1).trimmed());
    QCOMPARE(copy.value("NSchool").toString(), steps.contains("txtNSchool=Lake College")
                                                   ? QStringLiteral("Lake College")
                                                   : QStringLiteral("N/A"));
    QCOMPARE(f.text("txtRes"), QString());
    QCOMPARE(f.text("txtNSchool"), QString());
    if (serving.isEmpty()) {
        QCOMPARE(f.counter(), QStringLiteral("0 of 0"));
        QVERIFY(!f.enabled("cmd_delete"));
        for (const QString& name : entryBoxNames())
            QCOMPARE(f.text(name), QString());
    }
}

namespace {

// The counterpart of teachers for the other register: the same numbers and names, as transferred
// rows.
QList<QVariantMap> leavers(const QList<int>& numbers)
{
    QList<QVariantMap> rows;
    for (int number : numbers)
        rows.append(transferred(number));
    return rows;
}

// Like the serving register's list but for the last entry: cmdPension2 takes the place of cmdBio.
const QStringList TransferredBrowse = {"boxes locked", "Detail view", "cmdFirst",  "cmdPrevious", "cmdNext",
                                       "cmdLast",      "cmd_new",     "cmd_edit",  "cmd_delete",  "Frame8",
                                       "Command1",     "Command2",    "cmd_close", "cmdPension2"};
// Much more stays on here than in the serving register's entry mode: the search page, Command1 and
// Close can all be used while a teacher is being edited. Close then discards what was typed.
const QStringList TransferredEntry = {"boxes open", "Detail view", "cmd_save",   "cmdCancel",
                                      "cmdBrowse",  "cmdPreview",  "Frame8",     "Command1",
                                      "Command2",   "cmd_close",   "cmdPension2"};
// The list above for browsing, without the three commands that change the register.
const QStringList TransferredOperator = {"boxes locked", "Detail view", "cmdFirst",   "cmdPrevious",
                                         "cmdNext",      "cmdLast",     "Frame8",     "Command1",
                                         "Command2",     "cmd_close",   "cmdPension2"};

} // namespace

void TestRecords::transferredLoad()
{
    QVariantMap imported = transferred(12);
    // A row without transfer date, reason or new school shows without failing.
    imported["TDate"] = QVariant();
    imported["Reason"] = QVariant();
    imported["NSchool"] = QVariant();
    // Number 3 is stored second and shown first. The incomplete row 12 comes last, so it is on the
    // screen only after cmdLast.
    Fixture f({transferred(7), transferred(3), imported}, false, transferredRegister());
    MessageBoxAnswerer answerer;
    QCOMPARE(f.screen->objectName(), QStringLiteral("frmMembersT"));
    QCOMPARE(f.screen->windowTitle(), QStringLiteral("Members Details"));
    QCOMPARE(f.text("txtTeNo"), QStringLiteral("3"));
    QCOMPARE(f.counter(), QStringLiteral("1 of 3"));
    QCOMPARE(f.text("txtRes"), QStringLiteral("Moved"));
    QCOMPARE(f.text("txtNSchool"), QStringLiteral("Hill School"));
    QCOMPARE(f.screen->findChild<DatePicker*>("DTPTDate")->date(), QDate(2020, 1, 31));
    // The 39 columns of the serving register and the three about the transfer.
    QCOMPARE(gridOf(f)->model()->columnCount(), 42);
    QVERIFY(!f.screen->findChild<QWidget*>("Frame8")->isVisible());
    QVERIFY(!f.screen->findChild<QWidget*>("cmdBio"));
    // The address boxes are text areas here and not single lines, so an address may contain line
    // breaks.
    auto* address = f.screen->findChild<QPlainTextEdit*>("txtAdd1");
    QVERIFY(address);
    // The address lines take 125 characters each, as in the other register.
    address->setPlainText(QString(130, QLatin1Char('a')));
    // Five of the 130 characters are cut off. Qt's text area has no length limit of its own, so
    // the screen must see to it.
    QCOMPARE(address->toPlainText().size(), 125);
    // 32767 is what a Qt line edit starts with, so no limit has been set on this box. The serving
    // register stops at 10.
    QCOMPARE(f.line("txtPhone")->maxLength(), 32767);
    QCOMPARE(f.combo("cmbEdQ")->findText("Other"), -1);
    QCOMPARE(f.combo("cmbProQ")->count(), 7);
    QCOMPARE(f.combo("cmbChil2")->findText("N/A"), -1);
    f.click("cmdLast");
    QCOMPARE(f.text("txtTeNo"), QStringLiteral("12"));
    QCOMPARE(f.text("txtRes"), QString());
    // The picker must remember that no date was stored, or saving the row again would give it one.
    QVERIFY(f.screen->findChild<DatePicker*>("DTPTDate")->storedValue().isNull());

    // New: no number proposed, the dates stay; the number box still refuses letters.
    f.click("cmd_new");
    // The serving register would have proposed 13 here. This one leaves the number to the clerk
    // and puts the focus there.
    QCOMPARE(f.text("txtTeNo"), QString());
    QCOMPARE(f.focused(), QStringLiteral("txtTeNo"));
    QCOMPARE(f.text("txtRes"), QString());
    QCOMPARE(f.screen->findChild<DatePicker*>("dptDOB")->date(), QDate(1970, 10, 15));
    // The x empties the box, the 4 included, as in the other register.
    QTest::keyClicks(f.line("txtTeNo"), "4x");
    QCOMPARE(f.text("txtTeNo"), QString());
    QTest::keyClicks(f.line("txtTeNo"), "41");
    QCOMPARE(f.label("lblHeaderNumber"), QStringLiteral("41"));
    // Enter moves nowhere and the phone box takes any text.
    f.line("txtFName")->setFocus();
    QTest::keyClick(f.line("txtFName"), Qt::Key_Return);
    QCOMPARE(f.focused(), QStringLiteral("txtFName"));
    f.set("txtPhone", "081-22 33");
    QCOMPARE(f.text("txtPhone"), QStringLiteral("081-22 33"));
    QVERIFY(answerer.seen().isEmpty());
}

// New and Edit lead to the same set of controls, and an operator gets the browsing set without the
// three changing commands.
void TestRecords::transferredModes_data()
{
    QTest::addColumn<bool>("operatorLogOn");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("browse") << false << QStringList{} << TransferredBrowse;
    QTest::newRow("operator") << true << QStringList{} << TransferredOperator;
    QTest::newRow("new") << false << QStringList{"cmd_new"} << TransferredEntry;
    QTest::newRow("edit") << false << QStringList{"cmd_edit"} << TransferredEntry;
}

void TestRecords::transferredModes()
{
    QFETCH(bool, operatorLogOn);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, expected);
    Fixture f(leavers({1, 2}), operatorLogOn, transferredRegister());
    for (const QString& click : clicks)
        f.click(click);
    QCOMPARE(modeState(f), expected);
    // The rest is about leaving entry mode, so it applies to the rows that entered it.
    if (clicks.isEmpty())
        return;
    // Close in entry mode discards what was typed.
    f.set("txtFName", "Typed Name");
    f.click("cmd_close");
    QCOMPARE(f.app.toolbarCalls, QStringList{"unlock"});
    QTRY_VERIFY(f.screen.isNull());
    // The name typed just before has not reached the database, neither as a change nor as a new
    // teacher.
    QCOMPARE(storedTeachers(f.db, "TebioTrans"), (QStringList{"1:Teacher 1", "2:Teacher 2"}));
}

// Searches look anywhere in the text here, also for the number and the sex, where the serving
// register is stricter. "male" is part of "Female", so only teacher 33, whose entry is "Other",
// stays out.
void TestRecords::transferredSearches_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("found");
    QTest::newRow("sex male finds both sexes") << "opSex"
                                               << "male" << QList<int>{2, 12, 20, 21};
    // 2, 12, 20 and 21 all have a 2 in them. The serving register would find number 2 alone.
    QTest::newRow("number 2") << "OpAdNo"
                              << "2" << QList<int>{2, 12, 20, 21};
    // The 65 may stand inside the number as well: teacher 21 has 1651234567.
    QTest::newRow("NIC contains 65") << "OpCity"
                                     << "65" << QList<int>{12, 21};
    QTest::newRow("name in any case") << "OpName"
                                      << "SILVA" << QList<int>{20};
}

void TestRecords::transferredSearches()
{
    QFETCH(QString, option);
    QFETCH(QString, text);
    QFETCH(QList<int>, found);
    QList<QVariantMap> rows = leavers({2, 12, 20, 21, 33});
    // The indexes follow the list above: 1 is teacher 12, 2 is 20, 3 is 21 and 4 is 33.
    rows[1]["NIC"] = "651234567V";
    rows[2]["Sex"] = "Female";
    rows[2]["FName"] = "K. Silva";
    rows[3]["NIC"] = "1651234567";
    rows[4]["Sex"] = "Other";
    Fixture f(rows, false, transferredRegister());
    search(f, option, text);
    QCOMPARE(viewNumbers(f), found);
    QCOMPARE(f.label("Label37"), QString::number(found.size()));
    QCOMPARE(f.combo("txtSearch"), nullptr);

    // Cancel only goes back to the teacher view: the search stays as it was.
    f.click("cmdClose");
    QCOMPARE(tabsOf(f)->currentIndex(), 1);
    QCOMPARE(f.text("txtSearch"), text);
    QCOMPARE(viewNumbers(f), found);
    QCOMPARE(f.counter(), QStringLiteral("1 of %1").arg(found.size()));

    // Picking a row returns to the whole register on that teacher.
    search(f, {}, {});
    // The call before it types nothing and only shows the grid's page; the last row of the result
    // is then picked.
    pickRow(f, found.size() - 1);
    QCOMPARE(f.text("txtTeNo"), QString::number(found.last()));
    QCOMPARE(viewNumbers(f), (QList<int>{2, 12, 20, 21, 33}));
    QCOMPARE(f.text("txtSearch"), QString());
}

void TestRecords::transferredSave_data()
{
    QTest::addColumn<QStringList>("changes"); // "box=text" after the mandatory boxes are filled
    QTest::addColumn<QString>("message");     // empty: saved
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QStringList>("stored"); // "column=value" of the saved row, or boxes after a stop

    // The boxes this register insists on, in the order they are checked. The title is not among
    // them, although the serving register asks for it.
    const QStringList all = {
        "txtTeNo=",  "txtSalNo=", "txtFName=",  "txtIName=", "txtAdd1=", "txtAdd2=",  "txtAdd3=",
        "cmbGrade=", "cmbSex=",   "cmbEthnic=", "cmbEdQ=",   "cmbProQ=", "cmbCivil=", "cmbReligion="};
    QTest::newRow("every box empty") << all << "Enter Admission No"
                                     << "txtTeNo" << QStringList{};
    // Leaves out the first entry, so the number stays as filled in and the check gets as far as
    // the second box.
    QTest::newRow("only the number") << all.mid(1) << "Enter Salary No"
                                     << "txtSalNo" << QStringList{};
    QTest::newRow("ethnic, after NIC filled")
        << QStringList{"txtNIC=", "cmbEthnic=", "txtPhone="} << "Enter Ethnic"
        << "cmbEthnic" << QStringList{"txtNIC=N/A", "txtPhone="};
    // An empty phone number becomes N/A here and not 00 as in the serving register, and a missing
    // title is stored empty and without a message.
    QTest::newRow("fillers, no title, blank name")
        << QStringList{"cmbTitle=",  "txtIName= ",       "txtNIC=",    "txtPhone=",
                       "txtMobile=", "txtRes= Retired ", "txtNSchool="}
        << ""
        << ""
        << QStringList{"TeNo=77",
                       "Title=",
                       "IName=",
                       "NIC=N/A",
                       "Phone=N/A",
                       "Mobile=N/A",
                       "Email=N/A",
                       "ChiPo4=N/A",
                       "Picture=N/A",
                       "Reason=Retired",
                       "NSchool=N/A",
                       "TDate=2021-06-30",
                       "Add2=Kandy\nCentral"};
}

void TestRecords::transferredSave()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(QStringList, stored);
    Fixture f(leavers({1, 2, 3, 4, 5}), false, transferredRegister());
    MessageBoxAnswerer answerer;
    // Teacher 2 is shown before New, so the place the screen returns to afterwards is not simply
    // the first.
    f.click("cmdNext");
    f.click("cmd_new");
    f.fillMandatory();
    // The line break must come through to the database unchanged; the last row of the table checks
    // it.
    f.set("txtAdd2", "Kandy\nCentral");
    f.screen->findChild<DatePicker*>("DTPTDate")->setDate(QDate(2021, 6, 30));
    for (const QString& change : changes)
        f.set(change.section('=', 0, 0), change.section('=', 1));
    f.click("cmd_save");

    if (!message.isEmpty()) {
        QCOMPARE(answerer.texts(), QStringList{message});
        QCOMPARE(answerer.seen()[0].title, QStringLiteral("Rollbook"));
        QCOMPARE(answerer.seen()[0].icon, QMessageBox::NoIcon);
        QCOMPARE(f.focused(), focus);
        QCOMPARE(modeState(f), TransferredEntry);
        // Still the five from the start: a stopped save writes nothing.
        QCOMPARE(storedTeachers(f.db, "TebioTrans").size(), 5);
        for (const QString& pair : stored)
            QCOMPARE(f.text(pair.section('=', 0, 0)), pair.section('=', 1));
        return;
    }
    QCOMPARE(answerer.texts(), QStringList{"Record has been suceefully saved."});
    QCOMPARE(modeState(f), TransferredBrowse);
    // Back at the position shown before New.
    QCOMPARE(f.counter(), QStringLiteral("2 of 6"));
    QCOMPARE(f.text("txtTeNo"), QStringLiteral("2"));
    const QVariantMap row = storedRow(f.db, 77, "TebioTrans");
    QVERIFY2(!row.isEmpty(), "no row stored");
    for (const QString& pair : stored)
        QCOMPARE(row.value(pair.section('=', 0, 0)).toString(), pair.section('=', 1));

    // An edited reason is saved with the teacher.
    f.click("cmd_edit");
    f.set("txtRes", "Promotion");
    answerer.clear();
    f.click("cmd_save");
    QCOMPARE(answerer.texts(), QStringList{"Record has been suceefully saved."});
    QCOMPARE(storedRow(f.db, 2, "TebioTrans").value("Reason").toString(), QStringLiteral("Promotion"));
    // The edit was of teacher 2. The teacher added just before keeps his own reason, so the two
    // writes did not get mixed up.
    QCOMPARE(storedRow(f.db, 77, "TebioTrans").value("Reason").toString(), QStringLiteral("Retired"));
}

void TestRecords::transferredDuplicateNumber()
{
    // In this register a number already taken brings one message and no question about cancelling.
    // The focus goes to the number box, and entry mode goes on as before.
    Fixture f(leavers({5, 8}), false, transferredRegister());
    MessageBoxAnswerer answerer;
    f.click("cmd_new");
    f.fillMandatory("8");
    f.click("cmd_save");
    QCOMPARE(answerer.texts(), QStringList{"Member No already exist,please enter anothe No."});
    QCOMPARE(answerer.seen()[0].title, QStringLiteral("School ID exist"));
    QCOMPARE(answerer.seen()[0].icon, QMessageBox::Critical);
    QCOMPARE(f.focused(), QStringLiteral("txtTeNo"));
    QCOMPARE(modeState(f), TransferredEntry);
    QCOMPARE(storedTeachers(f.db, "TebioTrans"), (QStringList{"5:Teacher 5", "8:Teacher 8"}));
}

// Two questions in a row: whether to return the teacher to the serving register, and whether to
// remove him from this one. They are independent, except that a refused return ends the matter
// before the second.
void TestRecords::toSchool_data()
{
    QTest::addColumn<Answer>("returnAnswer");
    QTest::addColumn<Answer>("removeAnswer");
    QTest::addColumn<bool>("alreadyServing"); // teacher 2 is also in the serving register
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("serving");
    QTest::addColumn<QStringList>("leavers");
    QTest::addColumn<QString>("shown");

    const QString ask = "Are you sure you wan't to Transfer to school?";
    const QString done = "Record has been suceefully Transfer.";
    const QString remove = "Are you sure you wan't to delete Datarecord ?";
    const QString removed = "Record deleted sucessfully.";
    const QStringList all = {"1:Teacher 1", "2:Teacher 2", "3:Teacher 3"};
    QTest::newRow("yes, yes") << Answer::Yes << Answer::Yes << false
                              << QStringList{ask, done, remove, removed} << QStringList{"2:Teacher 2"}
                              << QStringList{"1:Teacher 1", "3:Teacher 3"} << "3";
    // The return has been carried out and the removal declined, so teacher 2 is in both registers.
    QTest::newRow("yes, no") << Answer::Yes << Answer::No << false << QStringList{ask, done, remove}
                             << QStringList{"2:Teacher 2"} << all << "2";
    // Declining the return still brings the second question, and a Yes there deletes the teacher
    // without his being in the other register.
    QTest::newRow("no, yes") << Answer::No << Answer::Yes << false << QStringList{ask, remove, removed}
                             << QStringList{} << QStringList{"1:Teacher 1", "3:Teacher 3"} << "3";
    QTest::newRow("no, no") << Answer::No << Answer::No << false << QStringList{ask, remove} << QStringList{}
                            << all << "2";
    // The number is taken by another person in the serving register. That row stays as it is, and
    // the teacher is not deleted here, since there would be no copy of him.
    QTest::newRow("refused return")
        << Answer::Yes << Answer::Yes << true
        << QStringList{ask,
                       "Duradev No 2 is already in the register of serving teachers. The teacher stays in "
                       "this register."}
        << QStringList{"2:Serving Two"} << all << "2";
}

void TestRecords::toSchool()
{
    QFETCH(Answer, returnAnswer);
    QFETCH(Answer, removeAnswer);
    QFETCH(bool, alreadyServing);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, serving);
    QFETCH(QStringList, leavers);
    QFETCH(QString, shown);
    // The leading colons are needed: the expected column fetched above is also called leavers and
    // hides the function of that name.
    Fixture f(::leavers({1, 2, 3}), false, transferredRegister());
    if (alreadyServing)
        insertRow(f.db, teacher(2, "Serving Two"));
    // Read before anything is clicked, because a Yes to the second question removes this row.
    const QVariantMap before = storedRow(f.db, 2, "TebioTrans");
    // The Ok in the middle belongs to the notice that only a completed return puts up.
    MessageBoxAnswerer answerer({returnAnswer, Answer::Ok, removeAnswer});
    QSignalSpy beeps(f.screen.data(), &RecordScreen::beeped);
    f.click("cmdNext");
    f.click("Command1");

    QCOMPARE(answerer.texts(), messages);
    QCOMPARE(answerer.seen()[0].title, QStringLiteral("Confirm Delete"));
    QCOMPARE(answerer.seen()[0].icon, QMessageBox::Warning);
    QCOMPARE(storedTeachers(f.db), serving);
    QCOMPARE(storedTeachers(f.db, "TebioTrans"), leavers);
    QCOMPARE(f.text("txtTeNo"), shown);
    // Removing a teacher on this way makes no sound, unlike cmd_delete, which beeps once in
    // transferredDelete.
    QCOMPARE(beeps.count(), 0);
    if (returnAnswer == Answer::Yes && !alreadyServing) {
        // The teacher's columns as they were, under the same number; the
        // transfer date, reason and new school stay behind.
        const QVariantMap returned = storedRow(f.db, 2);
        // The number is left out, as its column has another name in the other register. Each value
        // is also compared with the three transfer values, so none of them can have slipped into a
        // wrong column.
        for (auto it = returned.cbegin(); it != returned.cend(); ++it) {
            if (it.key() != "TeaNo")
                QCOMPARE(it.value(), before.value(it.key()));
            for (const char* transferOnly : {"TDate", "Reason", "NSchool"})
                QVERIFY(it.value() != before.value(QString::fromLatin1(transferOnly)));
        }
    }
}

void TestRecords::transferredDelete()
{
    // Two teachers with one name again, so a delete that went by the name would take one too many.
    Fixture f({transferred(1), transferred(4, "K. Silva"), transferred(7, "K. Silva")}, false,
              transferredRegister());
    MessageBoxAnswerer answerer({Answer::Yes});
    QSignalSpy beeps(f.screen.data(), &RecordScreen::beeped);
    f.click("cmdNext");
    f.click("cmd_delete");
    // Deleting with cmd_delete gives one beep in this register, besides the message.
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(answerer.texts(),
             (QStringList{"Are you sure you wan't to delete Datarecord ?", "Record deleted sucessfully."}));
    QCOMPARE(storedTeachers(f.db, "TebioTrans"), (QStringList{"1:Teacher 1", "7:K. Silva"}));
    QCOMPARE(f.text("txtTeNo"), QStringLiteral("7"));

    // The two left, by Delete and by To School: then nothing is left.
    answerer.clear();
    answerer.queue(Answer::Yes);
    f.click("cmd_delete");
    // No to the return and Yes to the removal: Command1 deletes the last teacher, and nobody turns
    // up in the serving register.
    answerer.queue(Answer::No);
    answerer.queue(Answer::Yes);
    f.click("Command1");
    QCOMPARE(answerer.texts(),
             (QStringList{"Are you sure you wan't to delete Datarecord ?", "Record deleted sucessfully.",
                          "Are you sure you wan't to Transfer to school?",
                          "Are you sure you wan't to delete Datarecord ?", "Record deleted sucessfully.",
                          "The previous record was last record,Now no record left."}));
    QVERIFY(storedTeachers(f.db, "TebioTrans").isEmpty());
    QVERIFY(storedTeachers(f.db).isEmpty());
    QCOMPARE(f.counter(), QStringLiteral("0 of 0"));
    QCOMPARE(f.text("txtTeNo"), QString());
    QCOMPARE(f.text("txtRes"), QString());
    QVERIFY(!f.enabled("cmd_delete"));
}

// A register view without a current row (an empty register, a search that
// found nobody): whatever the boxes still show, nothing acts on it.
void TestRecords::actionsNeedACurrentRow_data()
{
    // The expected state is put together from the mode's full list and the names missing from it,
    // so a row states only what having no current teacher changes.
    QTest::addColumn<bool>("transferred");
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QStringList>("steps"); // "option=text" searches, "tab" shows "Individual view"
    QTest::addColumn<QStringList>("usual"); // the mode's controls with a current row
    QTest::addColumn<QStringList>("off");   // those off without one

    const QList<int> three = {1, 2, 3};
    const QStringList servingOff = {"cmd_edit", "cmd_delete", "Command1", "cmdBio"};
    const QStringList transferredOff = {"cmd_edit", "cmd_delete", "Command1"};
    QTest::newRow("number matching nobody, Cancel")
        << false << three << QStringList{"OpAdNo=999", "cmdClose"} << BrowseMode << servingOff;
    QTest::newRow("name matching nobody, tab header")
        << false << three << QStringList{"OpName=zzz", "tab"} << BrowseMode << servingOff;
    // The panel is opened while there is a current teacher and loses him afterwards. Its Good Bye
    // button must go off although the panel is still there.
    QTest::newRow("leaving panel open")
        << false << three << QStringList{"Command1", "OpAdNo=999", "cmdClose"} << BrowseMode << servingOff;
    QTest::newRow("transferred, name matching nobody")
        << true << three << QStringList{"OpName=zzz", "cmdClose"} << TransferredBrowse << transferredOff;
    QTest::newRow("transferred, empty register")
        << true << QList<int>{} << QStringList{} << TransferredBrowse << transferredOff;
    // Searching stays open while editing a transferred teacher.
    QTest::newRow("transferred, editing")
        << true << three << QStringList{"cmd_edit", "OpName=zzz", "cmdClose"} << TransferredEntry
        << QStringList{"cmd_save", "Command1"};
}

void TestRecords::actionsNeedACurrentRow()
{
    QFETCH(bool, transferred);
    QFETCH(QList<int>, numbers);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, usual);
    QFETCH(QStringList, off);
    Fixture f(transferred ? leavers(numbers) : teachers(numbers), false,
              transferred ? transferredRegister() : servingRegister());
    MessageBoxAnswerer answerer;
    for (const QString& step : steps) {
        // A step with an equals sign is a search, with the option before it and the text after it.
        if (step.contains('='))
            search(f, step.section('=', 0, 0), step.section('=', 1));
        else if (step == "tab")
            tabsOf(f)->setCurrentIndex(1);
        else
            f.click(step);
    }
    QCOMPARE(f.counter(), QStringLiteral("0 of 0"));
    QCOMPARE(modeState(f), without(usual, off));
    // Only the serving register has this button, so it is asked for first.
    if (f.box("Command5"))
        QVERIFY(!f.enabled("Command5")); // "Good Bye" of the leaving panel
    QCOMPARE(answerer.texts(), QStringList{});
    // An empty register has nobody for the search below to find.
    if (numbers.isEmpty())
        return;

    // A search that finds teachers brings them back.
    f.line("txtSearch")->clear();
    search(f, "OpName", "teacher");
    tabsOf(f)->setCurrentIndex(1);
    QCOMPARE(f.counter(), QStringLiteral("1 of 3"));
    // The complete list again, editing included: what was switched off comes back with the current
    // teacher.
    QCOMPARE(modeState(f), usual);
    if (f.box("Command5"))
        QVERIFY(f.enabled("Command5"));
}

// Two copies of the program on one database, both showing teacher 2.
void TestRecords::twoCopiesOnOneDatabase()
{
    // The second copy is made after the first and so is destroyed before it, which it needs, as it
    // works in the first one's folder.
    Fixture a(teachers({1, 2, 3}));
    SecondCopy b(a);
    // One answerer serves both screens. The texts it collects are in the order in which either of
    // them raised a box.
    MessageBoxAnswerer answerer;
    // Both copies read teacher 2 before either of them saves, so each holds the row as it was at
    // the start.
    a.click("cmdNext");
    b.click("cmdNext");

    a.click("cmd_edit");
    a.set("txtAdd1", "New Road");
    a.click("cmd_save");
    // This copy still has the address from before the other's save, and its edit is about a
    // different column. Even so, the row as a whole counts as changed.
    b.click("cmd_edit");
    b.set("txtPhone", "0812345678");
    // Cancel is queued to stay in entry mode; the first copy's notice has already been answered by
    // now.
    answerer.queue(Answer::Cancel);
    b.click("cmd_save");

    const QString changed =
        "This teacher was changed by someone else after you opened it. Press OK to see the "
        "stored values (your changes are kept on screen until you do), or Cancel to keep "
        "editing.";
    QCOMPARE(answerer.texts(), (QStringList{"Record has been suceefully saved.", changed}));
    QCOMPARE(answerer.seen()[1].title, QStringLiteral("Saving Record"));
    QCOMPARE(answerer.seen()[1].icon, QMessageBox::Warning);
    QCOMPARE(answerer.seen()[1].buttons, QMessageBox::Ok | QMessageBox::Cancel);
    // Nothing written over the first copy's change; the typed values stay.
    QCOMPARE(storedRow(a.db, 2).value("Add1").toString(), QStringLiteral("New Road"));
    // The typed phone number must not have been written either: a refused save stores none of its
    // columns.
    QCOMPARE(storedRow(a.db, 2).value("Phone").toString(), QStringLiteral("00"));
    QCOMPARE(modeState(b), EntryModeAfterAWrite);
    QCOMPARE(b.text("txtPhone"), QStringLiteral("0812345678"));
    QCOMPARE(b.text("txtAdd1"), QStringLiteral("N/A"));

    // OK shows what is stored; the change made from there is saved.
    answerer.clear();
    // The same save again, and it is refused again, since this copy still has the old row. Ok
    // gives up the typed phone number and loads what is stored.
    answerer.queue(Answer::Ok);
    b.click("cmd_save");
    QCOMPARE(answerer.texts(), QStringList{changed});
    QCOMPARE(modeState(b), BrowseMode);
    QCOMPARE(b.counter(), QStringLiteral("2 of 3"));
    QCOMPARE(b.text("txtAdd1"), QStringLiteral("New Road"));
    QCOMPARE(b.text("txtPhone"), QStringLiteral("00"));
    // Now the edit starts from the current row, so the save goes through and both changes are in
    // the database: the address of the first copy and the phone number of the second.
    b.click("cmd_edit");
    b.set("txtPhone", "0812345678");
    b.click("cmd_save");
    QCOMPARE(storedRow(a.db, 2).value("Add1").toString(), QStringLiteral("New Road"));
    QCOMPARE(storedRow(a.db, 2).value("Phone").toString(), QStringLiteral("0812345678"));

    // The first copy, showing teacher 2 as it saved it, deletes: refused, then
    // done once the stored values are shown.
    answerer.clear();
    // Yes only confirms the wish to delete. The first copy's row has become out of date in the
    // meantime through the second copy's save.
    answerer.queue(Answer::Yes);
    a.click("cmd_delete");
    QCOMPARE(answerer.texts(), (QStringList{"Are you sure you wan't to delete Datarecord ?",
                                            "This teacher was changed by someone else after you opened it. "
                                            "Nothing has been deleted; the stored values are shown now."}));
    QCOMPARE(answerer.seen()[1].title, QStringLiteral("Delete"));
    QCOMPARE(storedTeachers(a.db).size(), 3);
    // The refusal loaded the phone number stored by the other copy, so the clerk sees what would
    // be deleted.
    QCOMPARE(a.text("txtPhone"), QStringLiteral("0812345678"));
    QCOMPARE(modeState(a), BrowseMode);
    answerer.clear();
    answerer.queue(Answer::Yes);
    // The second try deletes, because the row on the screen is now the stored one.
    a.click("cmd_delete");
    QCOMPARE(storedTeachers(a.db), (QStringList{"1:Teacher 1", "3:Teacher 3"}));

    // The second copy, still showing teacher 2, saves: nothing is stored.
    answerer.clear();
    // This copy does not know about the delete yet and lets the edit begin. It finds out only when
    // saving.
    b.click("cmd_edit");
    b.set("txtFName", "Ghost");
    b.click("cmd_save");
    QCOMPARE(answerer.texts(),
             QStringList{"This teacher is no longer in the register: someone else deleted the "
                         "teacher or changed the Duradev No after you opened it. Nothing has "
                         "been saved."});
    // The save must not bring teacher 2 back as a new row under the name Ghost.
    QCOMPARE(storedTeachers(a.db), (QStringList{"1:Teacher 1", "3:Teacher 3"}));
    QCOMPARE(modeState(b), BrowseMode);
    // The screen leaves entry mode, reads the register again and shows teacher 3, who has moved up
    // to second place.
    QCOMPARE(b.counter(), QStringLiteral("2 of 2"));
    QCOMPARE(b.text("txtTeNo"), QStringLiteral("3"));
    QCOMPARE(b.text("txtFName"), QStringLiteral("Teacher 3"));
}

// The include below it is needed because the test class, with its Q_OBJECT, is defined in a source
// file and not in a header; the code that Qt generates for it has to be compiled here.
ROLLBOOK_TEST_MAIN(TestRecords)
#include "tst_records.moc"
