/*
 * Turns a set of filter boxes into a query on the history and shows the result in a table window.
 * Each run of the filter builds a HistoryFilter from the boxes, reads the matching entries from
 * the database and hands them to the model, which the table and the count follow. Printing and CSV
 * export build the same report from the entries the model already holds, so they do not query
 * again. Verification works on the chain in the database, adds its own entry there and then runs
 * the filter again. The model has to exist before the controls, and the "Who" choices before the
 * first filter run.
 */
#include "HistoryScreen.h"

#include "HistoryEntryModel.h"
#include "data/Clock.h"
#include "data/Csv.h"
#include "data/DbError.h"
#include "data/RecordSet.h"
#include "registers/HistoryEvents.h"
#include "registers/HistoryText.h"
#include "registers/Operators.h"
#include "reportengine/HistoryReport.h"
#include "reportengine/ReportCsv.h"
#include "ui/Accessible.h"
#include "ui/AppContext.h"
#include "ui/DataError.h"
#include "ui/DataWindows.h"
#include "ui/EscapeKey.h"
#include "ui/FileDialogs.h"
#include "ui/MessageBox.h"
#include "ui/ReportPreview.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace rb {
namespace {

// The screen's title; the history keeps it untranslated as the name of what was exported.
constexpr const char* Title = QT_TRANSLATE_NOOP("rb::HistoryScreen", "History of changes");
// The first choice of "Who": entries by anyone.
constexpr const char* Anyone = QT_TRANSLATE_NOOP("rb::HistoryScreen", "(anyone)");
// A date box at its lowest date stands for "no limit".
const QDate NoLimit(1900, 1, 1);

// A date box that may be left open: "(any)" at its lowest date. Stepping
// or opening the calendar from "(any)" starts at today, not at that date.
class DateLimitBox : public QDateEdit
{
public:
    // The box watches its own calendar through an event filter, because the page shown on opening
    // can only be corrected when the popup appears.
    DateLimitBox()
    {
        setCalendarPopup(true); // first: the calendar exists only in a popup
        calendarWidget()->installEventFilter(this);
    }

    // From "(any)" a step of any size or direction lands on today: both +1 and -1 give today's
    // date. From a real date the usual stepping applies.
    void stepBy(int steps) override
    {
        if (date() == NoLimit)
            setDate(Clock::today());
        else
            QDateEdit::stepBy(steps);
    }

protected:
    // Only the page shown is moved to the current month. The date itself stays at NoLimit until a
    // day is picked, so opening the calendar and leaving it sets no limit. The event is passed on
    // in every case, so the calendar still handles it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == calendarWidget() && event->type() == QEvent::Show && date() == NoLimit)
            calendarWidget()->setCurrentPage(Clock::today().year(), Clock::today().month());
        return QDateEdit::eventFilter(watched, event);
    }
};

// Makes a date box that starts without a limit. Qt shows the special text only while the date
// equals the minimum, so the minimum, the starting date and the test in limitOf must all use
// NoLimit. The box has no parent yet; the window's layout gives it one.
QDateEdit* dateBox(const char* name)
{
    auto* box = new DateLimitBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setMinimumDate(NoLimit);
    //: A date limit left open
    box->setSpecialValueText(QCoreApplication::translate("rb::HistoryScreen", "(any)"));
    box->setDate(NoLimit);
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 48);
    return box;
}

// An invalid QDate means "no limit" to the filter and to filterDescription. It follows that
// 1900-01-01 cannot itself be chosen as a limit, while 1900-01-02 can.
QDate limitOf(const QDateEdit* box)
{
    return box->date() == NoLimit ? QDate() : box->date();
}

QPushButton* commandButton(const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The constructor is private, so this check of the operator is passed before a screen exists. The
// caller gets nullptr on refusal. Otherwise the pointer is valid only until the window is closed,
// because the window then deletes itself.
HistoryScreen* HistoryScreen::open(AppContext& app, QWidget* parent)
{
    if (app.isOperator()) {
        showMessage(parent, tr("The history of changes is shown to the administrator only."), tr(Title),
                    MsgButtons::Ok, MsgIcon::Warning);
        return nullptr;
    }
    auto* screen = new HistoryScreen(app, parent);
    screen->show();
    screen->raise();
    screen->activateWindow();
    return screen;
}

// The order of the calls matters. buildControls attaches the list to the model and sizes its
// columns, fillWhoChoices puts the "(anyone)" row in place that filter() looks for, and
// applyFilter needs both. A read that fails here shows its message before the window itself is
// shown.
HistoryScreen::HistoryScreen(AppContext& app, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_app(app)
{
    setObjectName(QStringLiteral("frmHistory"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr(Title));
    markShowsDatabaseData(this);
    m_model = new HistoryEntryModel(this);
    buildControls();
    fillWhoChoices();
    applyFilter();

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1000);
    // Nine tenths of the free screen area, capped at 1200 by 760. With the fallback of 1280 by
    // 1000 this gives 1152 by 760, since 900 is over the cap. The multiplication comes first
    // because 9 / 10 alone would be 0 in whole numbers.
    resize(std::min(1200, available.width() * 9 / 10), std::min(760, available.height() * 9 / 10));
}

// Creates the widgets without parents and lets the layout set on the window at the end adopt them.
// Needs m_model to be set already.
void HistoryScreen::buildControls()
{
    m_from = dateBox("dtpFrom");
    m_to = dateBox("dtpTo");
    m_who = new QComboBox;
    m_who->setObjectName(QStringLiteral("cmbWho"));
    m_who->setEditable(true);
    // A typed name filters without becoming a new choice, so the rows stay as fillWhoChoices made
    // them and "(anyone)" remains row 0.
    m_who->setInsertPolicy(QComboBox::NoInsert);
    m_kind = new QComboBox;
    m_kind->setObjectName(QStringLiteral("cmbKind"));
    // This choice carries no data, so filter() reads an empty code from it and sets no kind. The
    // choices added below carry their code as data, which keeps the filter independent of the
    // language shown.
    m_kind->addItem(tr("(every kind)"));
    for (const HistoryKindName& kind : historyKindNames()) {
        const QString code = QString::fromLatin1(kind.kind);
        m_kind->addItem(historyKindName(code), code);
    }
    m_teacher = new QLineEdit;
    m_teacher->setObjectName(QStringLiteral("txtTeacherNo"));
    // The validator keeps letters out, but the box can still be empty. filter() takes that as no
    // teacher number.
    m_teacher->setValidator(new QIntValidator(0, 999999999, m_teacher));
    m_text = new QLineEdit;
    m_text->setObjectName(QStringLiteral("txtText"));
    m_text->setClearButtonEnabled(true);

    auto* filters = new QGridLayout;
    // Each caption and box pair takes two neighbouring grid columns. Pair column 2 puts its label
    // in grid column 4 and its box in grid column 5.
    const auto place = [filters](const QString& caption, QWidget* box, int row, int column) {
        auto* label = new QLabel(caption);
        filters->addWidget(label, row, column * 2);
        filters->addWidget(box, row, column * 2 + 1);
        labelFor(label, box);
    };
    place(tr("Fro&m"), m_from, 0, 0);
    place(tr("&To"), m_to, 1, 0);
    place(tr("&Who"), m_who, 0, 1);
    place(tr("&Kind of event"), m_kind, 1, 1);
    place(tr("Duradev &No"), m_teacher, 0, 2);
    place(tr("Te&xt"), m_text, 1, 2);
    // Grid columns 3 and 5 hold the boxes of the second and third pair. They share the spare width
    // while the date boxes in column 1 keep theirs.
    filters->setColumnStretch(3, 1);
    filters->setColumnStretch(5, 1);

    m_filter = commandButton("cmdFilter", tr("&Filter"));
    m_filter->setDefault(true);
    QPushButton* clear = commandButton("cmdClearFilter", tr("C&lear"));
    auto* filterButtons = new QVBoxLayout;
    filterButtons->addWidget(m_filter);
    filterButtons->addWidget(clear);
    auto* top = new QHBoxLayout;
    top->addLayout(filters, 1);
    top->addLayout(filterButtons);

    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("lblCount"));
    m_list = new QTableView;
    m_list->setObjectName(QStringLiteral("HistoryList"));
    // The model is set before the column widths below, because a header without a model has no
    // columns to resize.
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setTabKeyNavigation(false);
    m_list->setWordWrap(false);
    m_list->setAccessibleName(tr("History entries"));
    m_list->verticalHeader()->hide();
    // One fixed height for one line of text, so rows need not be measured however many entries are
    // listed. Word wrap is off to match.
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
    m_list->horizontalHeader()->setStretchLastSection(true);
    // Wide enough for a time written at another UTC offset.
    m_list->setColumnWidth(
        HistoryEntryModel::When,
        m_list->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00:00 UTC+00:00")) + 16);
    // The longest kind and register names, in the language shown.
    const QString longestKind = historyKindName(QString::fromLatin1(history::SettingsReset));
    const QString longestRegister = historyRegisterName(RegisterKind::Transferred);
    m_list->setColumnWidth(HistoryEntryModel::Event,
                           m_list->fontMetrics().horizontalAdvance(longestKind) + 16);
    for (int column : {HistoryEntryModel::Register, HistoryEntryModel::Teacher})
        m_list->setColumnWidth(column, m_list->fontMetrics().horizontalAdvance(longestRegister) + 16);
    m_count->setBuddy(m_list);

    QPushButton* verify = commandButton("cmdVerify", tr("&Verify history"));
    verify->setToolTip(tr("Check that no entry was changed, removed or inserted outside the program"));
    QPushButton* print = commandButton("cmdPrint", tr("&Print..."));
    print->setToolTip(tr("Preview the list as shown, to print it or write it to a PDF file"));
    QPushButton* exportCsv = commandButton("cmdExportCsv", tr("Export to &spreadsheet (CSV)..."));
    exportCsv->setToolTip(tr("Write the list as shown to a spreadsheet file"));
    QPushButton* close = commandButton("cmdClose", tr("&Close"));
    auto* commands = new QHBoxLayout;
    commands->addWidget(verify);
    commands->addStretch();
    commands->addWidget(print);
    commands->addWidget(exportCsv);
    commands->addWidget(close);

    // Setting the layout on the window makes it the parent of the widgets placed in the nested
    // layouts, so they are deleted with it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_count);
    layout->addWidget(m_list, 1);
    layout->addLayout(commands);

    connect(m_filter, &QPushButton::clicked, this, &HistoryScreen::applyFilter);
    connect(clear, &QPushButton::clicked, this, &HistoryScreen::clearFilter);
    connect(verify, &QPushButton::clicked, this, &HistoryScreen::verifyHistory);
    connect(print, &QPushButton::clicked, this, &HistoryScreen::printList);
    connect(exportCsv, &QPushButton::clicked, this, &HistoryScreen::chooseAndExport);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // Enter in a filter box filters.
    for (QLineEdit* box : {m_teacher, m_text, m_who->lineEdit()})
        connect(box, &QLineEdit::returnPressed, this, &HistoryScreen::applyFilter);
    pressOnEscape(this, close);
}

// "(anyone)" must be added first, because filter() recognises it by its row 0. If the operators
// cannot be read, the two fixed choices remain, along with the IDs read before the failure.
void HistoryScreen::fillWhoChoices()
{
    m_who->addItem(tr(Anyone));
    // The administrator's name as the history keeps it, like the operators' IDs below.
    m_who->addItem(QStringLiteral("Administrator"));
    QStringList ids;
    try {
        Operators operators(m_app.database());
        operators.openList();
        for (int row = 0; row < operators.list().recordCount(); ++row)
            ids.append(operators.list().valueAt(row, 2).toString());
    } catch (const DbError&) {
        // The IDs can still be typed.
    }
    // Sorts without regard to case and lets case decide only between names that are otherwise
    // equal. "anna" comes before "Bert", and "Anna" before "anna". The second comparison gives
    // such pairs a fixed order.
    std::sort(ids.begin(), ids.end(), [](const QString& a, const QString& b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    m_who->addItems(ids);
    m_who->setCurrentIndex(0);
}

// Reads the boxes anew on each call and changes nothing. A box left empty or at its first choice
// leaves its part of the filter unset.
HistoryFilter HistoryScreen::filter() const
{
    HistoryFilter filter;
    filter.from = limitOf(m_from);
    filter.to = limitOf(m_to);
    filter.who = m_who->currentText().trimmed();
    // The first choice, typed or chosen, is anyone's.
    if (m_who->findText(filter.who, Qt::MatchExactly | Qt::MatchCaseSensitive) == 0)
        filter.who.clear();
    if (const QString kind = m_kind->currentData().toString(); !kind.isEmpty())
        filter.kinds = {kind};
    // Conversion of an empty box fails, so the teacher stays unset instead of becoming 0. A typed
    // 0 converts and does filter by number 0.
    bool number = false;
    const qint64 teacher = m_teacher->text().trimmed().toLongLong(&number);
    if (number)
        filter.teacher = teacher;
    filter.text = m_text->text().trimmed();
    return filter;
}

// On a failed read the model is emptied before the message appears, so entries from the previous
// filter do not stay under the new one. The count is then updated in both cases.
void HistoryScreen::applyFilter()
{
    try {
        m_model->setEntries(History::entries(m_app.database(), filter()));
    } catch (const DbError& error) {
        m_model->setEntries({});
        showDataError(this, error);
    }
    showCount();
    m_list->scrollToBottom();
}

// The boxes have no filtering tied to their change signals, so resetting all six costs a single
// read, made by the last call.
void HistoryScreen::clearFilter()
{
    m_from->setDate(NoLimit);
    m_to->setDate(NoLimit);
    m_who->setCurrentIndex(0);
    m_kind->setCurrentIndex(0);
    m_teacher->clear();
    m_text->clear();
    applyFilter();
}

void HistoryScreen::showCount()
{
    const int count = m_model->rowCount();
    m_count->setText(count == 1 ? tr("1 entry") : tr("%1 entries").arg(count));
}

// Puts the parts in a fixed order, whichever box was filled first. Dates are written in ISO form
// whatever the language. filter() sets at most one kind, so taking the front one loses nothing.
QString HistoryScreen::filterDescription() const
{
    const HistoryFilter chosen = filter();
    QStringList parts;
    if (chosen.from.isValid())
        //: Entries from a date on
        parts.append(tr("from %1").arg(chosen.from.toString(Qt::ISODate)));
    if (chosen.to.isValid())
        //: Entries up to a date
        parts.append(tr("to %1").arg(chosen.to.toString(Qt::ISODate)));
    if (!chosen.who.isEmpty())
        //: Entries by a person
        parts.append(tr("by %1").arg(chosen.who));
    if (!chosen.kinds.isEmpty())
        parts.append(historyKindName(chosen.kinds.front()));
    if (chosen.teacher)
        parts.append(tr("Duradev No %1").arg(*chosen.teacher));
    if (!chosen.text.isEmpty())
        //: The text searched for, quoted
        parts.append(tr("\"%1\"").arg(chosen.text));
    if (parts.isEmpty())
        return tr("All entries");
    //: The filters of a list: "Entries from 2024-01-01, by Administrator"
    return tr("Entries %1").arg(parts.join(QStringLiteral(", ")));
}

// Checks first, then records the outcome, then remembers the head. A DbError at any of these steps
// ends the method with that error shown and no verdict, even if the check itself had finished.
void HistoryScreen::verifyHistory()
{
    HistoryCheck check;
    try {
        Connection& db = m_app.database();
        check = History::verify(db, History::rememberedHeads(db));
        QJsonObject details{
            {QStringLiteral("whole"), check.whole},
            {QStringLiteral("head"), QJsonObject{{QStringLiteral("position"), check.head.position},
                                                 {QStringLiteral("hash"), check.head.hash}}}};
        // The place and nature of the break are added only for a broken chain, so a record of a
        // whole one has no such keys.
        if (!check.whole) {
            details.insert(QStringLiteral("brokenAt"), check.brokenAt);
            details.insert(QStringLiteral("problem"), check.problem);
        }
        // The details hold the head the check found, from before this entry was added. The head
        // remembered afterwards is read again from the database, so it also covers this record. A
        // broken chain is recorded too, but its head is not remembered.
        History::append(db, {history::HistoryVerified, {}, {}, details});
        // A whole chain's head, remembered outside it, shows later whether
        // newest entries were removed.
        if (check.whole)
            History::rememberHead(db, History::head(db));
    } catch (const DbError& error) {
        showDataError(this, error);
        return;
    }
    if (check.whole)
        showMessage(this,
                    tr("The history is whole: no entry up to entry %1 was changed, removed or "
                       "inserted outside the program, and every head remembered by this "
                       "workstation is still in it.")
                        .arg(check.head.position),
                    tr(Title), MsgButtons::Ok, MsgIcon::Information);
    else
        showMessage(this, tr("The history is broken at entry %1: %2").arg(check.brokenAt).arg(check.problem),
                    tr(Title), MsgButtons::Ok, MsgIcon::Critical);
    // Lists again so that the record of this check appears, provided the filter in the boxes lets
    // it through.
    applyFilter();
}

void HistoryScreen::printList()
{
    ReportPreview::open(
        makeHistoryReport(m_model->entries(), m_app.schoolName(), m_app.logoPath(), filterDescription()),
        this, &m_app.database());
}

// Writes the same report that printList previews. The export is recorded only after the file is
// saved, so a failed save leaves no record. If the recording fails, the error is shown and the
// result is still true, because the file exists.
bool HistoryScreen::exportList(const QString& path)
{
    const report::Report list =
        makeHistoryReport(m_model->entries(), m_app.schoolName(), m_app.logoPath(), filterDescription());
    QString error;
    if (!csv::saveFile(path, report::toCsv(list), &error)) {
        showMessage(this, error, tr("Export to spreadsheet"), MsgButtons::Ok, MsgIcon::Critical);
        return false;
    }
    try {
        HistoryEvents::exported(m_app.database(), QString::fromLatin1(Title), list.rows.count(), path,
                                QStringLiteral("CSV"));
    } catch (const DbError& failure) {
        showDataError(this, failure);
    }
    return true;
}

// An empty path means the choice was cancelled, and exportList has already shown its own failure,
// so both end here without a further message.
void HistoryScreen::chooseAndExport()
{
    const QString path = chooseCsvToSave(this, tr("Export to spreadsheet"),
                                         QDir::home().filePath(tr(Title) + QStringLiteral(".csv")));
    const int count = m_model->rowCount();
    if (path.isEmpty() || !exportList(path))
        return;
    // The path is filled in last, so a percent sign followed by a digit in a file name is not
    // taken for a placeholder.
    showMessage(this,
                tr("%1 written to %2.")
                    .arg(count == 1 ? tr("1 entry was") : tr("%1 entries were").arg(count))
                    .arg(QDir::toNativeSeparators(path)),
                tr("Export to spreadsheet"), MsgButtons::Ok, MsgIcon::Information);
}

} // namespace rb
