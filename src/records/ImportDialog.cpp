/*
 * Takes a spreadsheet of teachers from the choice of a file, through mapping and preview, to
 * storing. openFile reads and checks a TeacherImport, keeps it in m_import, and has buildMapping
 * and showCheck fill the screen from it. A changed mapping or photograph folder goes through
 * check(), which checks the same import again and refreshes the screen. The preview model holds a
 * plain pointer to m_import, so it must be given null before that object is replaced or deleted.
 * When the file turns out unreadable later, in the preview, a check or the storing, previewAgain
 * drops everything and starts over from the path.
 */
#include "ImportDialog.h"

#include "ImportPreviewModel.h"
#include "data/DbError.h"
#include "registers/TeacherImport.h"
#include "ui/Accessible.h"
#include "ui/DataError.h"
#include "ui/EscapeKey.h"
#include "ui/FileDialogs.h"
#include "ui/FitToScreen.h"
#include "ui/MessageBox.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QStringListModel>
#include <QTableView>
#include <QVBoxLayout>

namespace rb {
namespace {

// The title of the dialog and of its messages, translated where shown.
const char* const Title = QT_TRANSLATE_NOOP("rb::ImportDialog", "Import teachers");

QPushButton* namedButton(const char* name, const QString& text)
{
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default otherwise, and Enter could then press one, such
    // as the file chooser, unasked.
    button->setAutoDefault(false);
    return button;
}

// A heading or an example, shortened for its label.
QString shortened(const QString& text)
{
    // A text of 80 characters stays whole; one of 81 becomes its first 80 and an ellipsis.
    constexpr int Most = 80;
    return text.size() > Most ? text.left(Most) + QChar(0x2026) : text;
}

// The box is read-only because its text must match what the dialog uses: previewAgain takes the
// path of the file to read again from m_file.
QLineEdit* pathBox(const char* name)
{
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    return box;
}

} // namespace

// The boxes that map the file's columns all offer the same choices, from one
// list: they all take the size the first works out, rather than each
// measuring every choice's text again (a file of many columns has as many
// boxes).
class ImportDialog::MappingBox : public QComboBox
{
public:
    // The sizes are held by reference to the dialog's one record, so what one box works out the
    // next finds there.
    MappingBox(QAbstractItemModel* choices, MappingSizes& sizes)
        : m_sizes(sizes)
    {
        // The list belongs to the dialog, not to the box, so it survives when buildMapping deletes
        // the boxes and makes new ones.
        setModel(choices);
    }

    QSize sizeHint() const override
    {
        // A default QSize is invalid, which here means not yet worked out.
        if (!m_sizes.hint.isValid())
            m_sizes.hint = QComboBox::sizeHint();
        return m_sizes.hint;
    }
    QSize minimumSizeHint() const override
    {
        if (!m_sizes.minimum.isValid())
            m_sizes.minimum = QComboBox::minimumSizeHint();
        return m_sizes.minimum;
    }

protected:
    void changeEvent(QEvent* event) override
    {
        // A new font or style makes the shared sizes wrong. They are dropped before the base class
        // handles the event, so that the next box asked measures afresh.
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
            m_sizes = {};
        QComboBox::changeEvent(event);
    }

private:
    MappingSizes& m_sizes;
};

ImportDialog::ImportDialog(Connection& connection, QWidget* parent)
    : QDialog(parent)
    , m_connection(connection)
{
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(tr(Title));

    // This entry takes index 0, so teacher column n stands at index n + 1. buildMapping adds and
    // subtracts that 1, and a mapping of -1 comes out as "(not imported)".
    QStringList choices = {tr("(not imported)")};
    for (const TeacherImport::Column& column : TeacherImport::columns())
        choices.append(QStringLiteral("%1 (%2)").arg(column.caption, column.name));
    m_choices = new QStringListModel(choices, this);

    m_file = pathBox("CsvFile");
    auto* fileCaption = new QLabel(tr("Spreadsheet &file (CSV):"));
    labelFor(fileCaption, m_file);
    QPushButton* chooseFileButton = namedButton("ChooseFile", tr("&Choose file..."));
    chooseFileButton->setAccessibleName(tr("Choose spreadsheet file"));
    connect(chooseFileButton, &QPushButton::clicked, this, &ImportDialog::chooseFile);

    m_folder = pathBox("PhotoFolder");
    m_folder->setPlaceholderText(tr("none: no photographs are imported"));
    auto* folderCaption = new QLabel(tr("P&hotographs folder:"));
    labelFor(folderCaption, m_folder);
    QPushButton* chooseFolderButton = namedButton("ChooseFolder", tr("Choose f&older..."));
    chooseFolderButton->setAccessibleName(tr("Choose photographs folder"));
    connect(chooseFolderButton, &QPushButton::clicked, this, &ImportDialog::choosePhotographFolder);
    m_clearFolder = namedButton("NoPhotographs", tr("&No photographs"));
    m_clearFolder->setEnabled(false);
    // Clearing the folder takes the same path as choosing one, so the rows are checked again
    // without photographs.
    connect(m_clearFolder, &QPushButton::clicked, this, [this] { setPhotographFolder({}); });

    auto* sources = new QGridLayout;
    sources->addWidget(fileCaption, 0, 0);
    sources->addWidget(m_file, 0, 1);
    sources->addWidget(chooseFileButton, 0, 2);
    sources->addWidget(folderCaption, 1, 0);
    sources->addWidget(m_folder, 1, 1);
    sources->addWidget(chooseFolderButton, 1, 2);
    sources->addWidget(m_clearFolder, 1, 3);
    sources->setColumnStretch(1, 1);

    auto* mappingCaption =
        new QLabel(tr("Columns of the file and the teacher column each fills (headings that "
                      "name a teacher column are matched already; change any that is wrong):"));
    mappingCaption->setWordWrap(true);
    m_mappingArea = new QWidget;
    m_mappingGrid = new QGridLayout(m_mappingArea);
    m_mappingGrid->setColumnStretch(2, 1);
    auto* mappingScroll = new QScrollArea;
    mappingScroll->setObjectName(QStringLiteral("MappingArea"));
    mappingScroll->setWidgetResizable(true);
    mappingScroll->setWidget(m_mappingArea);
    // The scroll area takes no focus of its own, so Tab goes straight to the mapping boxes inside
    // it.
    mappingScroll->setFocusPolicy(Qt::NoFocus);
    m_unmapped = new QLabel;
    m_unmapped->setObjectName(QStringLiteral("UnmappedNotice"));
    m_unmapped->setWordWrap(true);
    m_unmapped->setStyleSheet(QStringLiteral("color: #a00000;"));
    m_unmapped->hide();

    m_model = new ImportPreviewModel(this);
    // The model sends this signal from the event loop and not while painting, so previewAgain can
    // take the import away from the model.
    connect(m_model, &ImportPreviewModel::rowsUnreadable, this, &ImportDialog::previewAgain);
    m_preview = new QTableView;
    m_preview->setObjectName(QStringLiteral("ImportPreview"));
    m_preview->setModel(m_model);
    m_preview->setAccessibleName(tr("Rows to import"));
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the next control instead of walking through its cells.
    m_preview->setTabKeyNavigation(false);
    m_preview->verticalHeader()->hide();
    m_preview->verticalHeader()->setDefaultSectionSize(m_preview->fontMetrics().height() + 6);
    m_preview->horizontalHeader()->setDefaultSectionSize(110);
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("ImportSummary"));

    m_photoNotes = new QPlainTextEdit;
    m_photoNotes->setObjectName(QStringLiteral("PhotoNotes"));
    m_photoNotes->setReadOnly(true);
    m_photoNotes->setTabChangesFocus(true);
    m_photoNotes->setAccessibleName(tr("Photographs not used"));
    m_photoNotes->setFixedHeight(m_photoNotes->fontMetrics().lineSpacing() * 3 + 12);
    m_photoNotes->hide();

    m_importButton = namedButton("ImportButton", tr("&Import"));
    // Import stays off until showCheck finds an accepted row. importRows relies on this, as it
    // uses m_import without testing it for null.
    m_importButton->setEnabled(false);
    connect(m_importButton, &QPushButton::clicked, this, &ImportDialog::importRows);
    m_cancel = namedButton("CancelButton", tr("Cancel"));
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Nothing is stored before Import, so Esc loses nothing.
    pressOnEscape(this, m_cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_summary, 1);
    buttons->addWidget(m_importButton);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sources);
    layout->addWidget(mappingCaption);
    // The mapping and the preview share the spare height two to three.
    layout->addWidget(mappingScroll, 2);
    layout->addWidget(m_unmapped);
    layout->addWidget(new QLabel(tr("What will be stored, row by row:")));
    layout->addWidget(m_preview, 3);
    layout->addWidget(m_photoNotes);
    layout->addLayout(buttons);
    fitToScreen(this, QSize(1100, 660));
}

// Defined here because the header only declares TeacherImport, and unique_ptr needs the whole type
// to delete it.
ImportDialog::~ImportDialog() = default;

void ImportDialog::chooseFile()
{
    const QString path = chooseCsvToOpen(this, tr("Spreadsheet file of teachers"));
    if (!path.isEmpty())
        openFile(path);
}

// The new import is built and checked aside, and replaces m_import only when both have succeeded.
// On failure the dialog keeps what it showed before: the former file, or nothing if previewAgain
// has just cleared it.
bool ImportDialog::openFile(const QString& path)
{
    std::unique_ptr<TeacherImport> import;
    try {
        import = std::make_unique<TeacherImport>(TeacherImport::fromFile(path));
        // The whole file is read here: one that cannot be read is refused now.
        import->check(m_connection, m_photographFolder);
    } catch (const csv::Error& error) {
        showMessage(this, error.message(), tr(Title), MsgButtons::Ok, MsgIcon::Warning);
        return false;
    } catch (const DbError& error) {
        // Rows that could not be checked against the register are not offered.
        showFailure(error);
        return false;
    }
    // The move below deletes the former import, to which the model still points, so the model lets
    // go of it first.
    m_model->show(nullptr);
    m_import = std::move(import);
    m_file->setText(path);
    buildMapping();
    showCheck();
    return true;
}

// Reached from the preview, from check() and from importRows. The file is opened as a new import,
// so the mapping choices the clerk made on the old one are not carried over; the photograph folder
// is.
void ImportDialog::previewAgain(const QString& why)
{
    if (!m_import) // told already
        return;
    // Copied now, because clearImport empties the box that holds the path.
    const QString path = m_file->text();
    // Cleared before the message, so that the preview has no unreadable file to ask for while the
    // message is shown, and a second report finds no import and returns.
    clearImport();
    //: %1: why the file is read again (it changed since it was read)
    showMessage(this, tr("%1 It is previewed again now: look over the rows before importing.").arg(why),
                tr(Title), MsgButtons::Ok, MsgIcon::Warning);
    openFile(path);
}

void ImportDialog::clearImport()
{
    m_model->show(nullptr);
    m_import.reset();
    m_file->clear();
    // Direct children only: a combo box has child widgets of its own, which it deletes itself, and
    // a recursive search would have them deleted twice. The grid is a layout, not a widget, and
    // stays for the next file.
    qDeleteAll(m_mappingArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    m_mappingBoxes.clear();
    m_unmapped->hide();
    m_summary->clear();
    m_importButton->setEnabled(false);
}

void ImportDialog::choosePhotographFolder()
{
    const QString folder = chooseFolder(this, tr("Folder of photographs"));
    if (!folder.isEmpty())
        setPhotographFolder(folder);
}

// With no file open, check() returns at once and the folder is simply remembered; openFile passes
// it to the first check of the next file.
void ImportDialog::setPhotographFolder(const QString& folder)
{
    m_photographFolder = folder;
    m_folder->setText(folder);
    m_clearFolder->setEnabled(!folder.isEmpty());
    check();
}

// Makes one line of the grid for each heading of m_import, which must be set: caption, mapping
// box, and an example from the first row.
void ImportDialog::buildMapping()
{
    qDeleteAll(m_mappingArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    m_mappingBoxes.clear();
    const QStringList& headings = m_import->headings();
    const QStringList& firstRow = m_import->firstRow();
    for (int i = 0; i < headings.size(); ++i) {
        const QString heading = shortened(headings[i]);
        // A column without a heading is named by its place, counted from 1: the third becomes
        // "(column 3)".
        const QString shown = heading.isEmpty() ? tr("(column %1)").arg(i + 1) : heading;
        // A label with a buddy takes a single & as the mark of a shortcut key, so it is doubled to
        // show as itself. The accessible name below uses the text without doubling.
        auto* caption = new QLabel(QString(shown).replace(QLatin1Char('&'), QLatin1String("&&")));
        // The text comes from the file, so anything in it that looks like markup is shown as
        // typed.
        caption->setTextFormat(Qt::PlainText);
        // value() gives an empty string where the first row is shorter than the headings or
        // absent, and the example then stays blank.
        const QString sample = shortened(firstRow.value(i));
        auto* example = new QLabel(sample.isEmpty() ? QString() : tr("e.g. %1").arg(sample));
        example->setTextFormat(Qt::PlainText);
        example->setStyleSheet(QStringLiteral("color: #606060;"));
        auto* box = new MappingBox(m_choices, m_mappingSizes);
        box->setObjectName(QStringLiteral("MapColumn%1").arg(i + 1));
        box->setCurrentIndex(m_import->mapping().at(i) + 1);
        // The heading labels the box (screen readers on Linux name a combo box
        // by its label and read its choice as the value).
        labelFor(caption, box);
        box->setAccessibleName(tr("Teacher column for the file's column %1").arg(shown));
        // activated comes from the user's choice and not from setCurrentIndex, so the loop below
        // does not call this again. Choosing index 3 maps the column to teacher column 2; choosing
        // index 0 passes -1.
        connect(box, &QComboBox::activated, this, [this, i](int chosen) {
            m_import->setMapping(i, chosen - 1);
            // Another column that filled the same teacher column lets go of it.
            for (int other = 0; other < m_mappingBoxes.size(); ++other)
                m_mappingBoxes[other]->setCurrentIndex(m_import->mapping().at(other) + 1);
            check();
        });
        m_mappingGrid->addWidget(caption, i, 0);
        m_mappingGrid->addWidget(box, i, 1);
        m_mappingGrid->addWidget(example, i, 2);
        // Appended in the order of the headings: the position in this list is the file's column
        // number, as the loop above expects.
        m_mappingBoxes.append(box);
    }
    // The mapping boxes are made after the rest: Tab reaches them in their
    // place, between the folder and the preview.
    QList<QWidget*> chain = {m_clearFolder};
    for (QComboBox* box : m_mappingBoxes)
        chain.append(box);
    chain.append({m_preview, m_photoNotes, m_importButton, m_cancel});
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

// Checks the present import again after a change of mapping or folder, and does nothing while no
// file is open.
void ImportDialog::check()
{
    if (!m_import)
        return;
    try {
        m_import->check(m_connection, m_photographFolder);
    } catch (const DbError& error) {
        showFailure(error);
    } catch (const csv::Error& error) {
        // previewAgain has already shown the new state through openFile. Going on to showCheck
        // could meet a null m_import, if the file could not be opened again.
        previewAgain(error.message());
        return;
    }
    showCheck();
}

// Shows the outcome of the last check without checking anything itself; m_import must be set.
void ImportDialog::showCheck()
{
    // Needed even when the pointer is unchanged: the model then drops its kept page, whose results
    // date from before the check.
    m_model->show(m_import.get());
    // Row and result are short; the reasons for a refusal need room.
    QHeaderView* header = m_preview->horizontalHeader();
    header->resizeSection(0, 50);
    header->resizeSection(1, 70);
    header->resizeSection(2, 380);

    const QStringList unmapped = m_import->unmappedMandatory();
    const QString names = unmapped.join(QStringLiteral(", "));
    // When nothing is unmapped the second wording is set with no name in it, and the label is
    // hidden below.
    if (unmapped.size() == 1) {
        //: %1: the teacher column that no column of the file fills
        m_unmapped->setText(tr("No column of the file fills %1, which every row needs. Choose the column "
                               "that holds it above.")
                                .arg(names));
    } else {
        //: %1: the teacher columns that no column of the file fills, separated by commas
        m_unmapped->setText(tr("No column of the file fills %1, which every row needs. Choose the column "
                               "that holds them above.")
                                .arg(names));
    }
    m_unmapped->setVisible(!unmapped.isEmpty());

    const int accepted = m_import->acceptedCount();
    const int refused = m_import->refusedCount();
    if (m_import->rowCount() == 0)
        m_summary->setText(tr("The file holds no rows of teachers."));
    else
        m_summary->setText(tr("%1 of %2 rows will be added, %3 refused.")
                               .arg(accepted)
                               .arg(accepted + refused)
                               .arg(refused));
    // One accepted row is enough; refused rows do not hold back the others.
    m_importButton->setEnabled(accepted > 0);

    const TeacherImport::Photographs& photographs = m_import->photographs();
    if (photographs.unmatched.isEmpty()) {
        m_photoNotes->setPlainText(tr("Every photograph of the folder belongs to a teacher imported."));
    } else {
        //: %1: the photographs' file names, one a line
        m_photoNotes->setPlainText(
            tr("Photographs not used:\n%1").arg(photographs.unmatched.join(QLatin1Char('\n'))));
    }
    // Without a folder the notes are hidden, so the sentence about every photograph set above is
    // not seen.
    m_photoNotes->setVisible(!m_photographFolder.isEmpty());
}

// Stores the accepted rows and closes the dialog on success. After a cancel or a failure the
// dialog stays open and m_stored keeps its value.
void ImportDialog::importRows()
{
    const int total = m_import->acceptedCount();
    QProgressDialog progress(tr("Storing %1 teachers...").arg(total), tr("Cancel"), 0, total, this);
    progress.setObjectName(QStringLiteral("ImportProgress"));
    progress.setWindowTitle(tr(Title));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(200);
    // Each step shown repaints the progress dialog (and, once it shows, runs
    // the events that bring Cancel): twenty times a second is enough.
    constexpr qint64 ShowEveryMs = 50;
    QElapsedTimer sinceShown;
    sinceShown.start();
    int stored = 0;
    try {
        stored = m_import->store(m_connection, [&](int done, int all) {
            // The last step is shown whatever the time, so that the bar reaches its end.
            if (done == all || sinceShown.hasExpired(ShowEveryMs)) {
                progress.setValue(done);
                sinceShown.restart();
            }
            // False tells store() that Cancel was pressed; it then returns a negative number,
            // handled below.
            return !progress.wasCanceled();
        });
    } catch (const csv::Error& error) {
        // The progress dialog is put away before any message, here and in the cases below.
        progress.reset();
        //: %1: why the file could not be read
        previewAgain(tr("Nothing has been imported. %1").arg(error.message()));
        return;
    } catch (const DbError& error) {
        progress.reset();
        // No row was refused (the database replaced, the server lost or out
        // of reach, the history missing): checking them again would only
        // meet the same failure.
        if (toldInWords(error)) {
            showDataError(this, error);
            return;
        }
        showMessage(this,
                    //: %1: the database's error number and description
                    tr("Nothing has been imported: the database refused a row (%1). The rows are checked "
                       "again now.")
                        .arg(error.numberAndDescription()),
                    tr(Title), MsgButtons::Ok, MsgIcon::Critical);
        // The rows are compared with the register as it stands now, so the preview shows results
        // newer than those the failed import relied on.
        check();
        return;
    }
    progress.reset();
    // A negative count means cancelled; zero would count as a finished import.
    if (stored < 0) {
        showMessage(this, tr("The import was cancelled. Nothing has been imported."), tr(Title),
                    MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    // Set before accept(), so that whoever opened the dialog can read storedCount() once it
    // closes.
    m_stored = stored;
    const int refused = m_import->refusedCount();
    // Singular and plural are chosen apart for each half, as in "1 teacher has been added; 3 rows
    // were refused."
    const QString added =
        (stored == 1 ? tr("%1 teacher has been added") : tr("%1 teachers have been added")).arg(stored);
    const QString notAdded =
        (refused == 1 ? tr("%1 row was refused") : tr("%1 rows were refused")).arg(refused);
    //: %1: how many teachers were added; %2: how many rows were refused
    showMessage(this, tr("%1; %2.").arg(added, notAdded), tr(Title), MsgButtons::Ok, MsgIcon::Information);
    accept();
}

void ImportDialog::showFailure(const DbError& error)
{
    if (toldInWords(error))
        showDataError(this, error);
    else
        showMessage(this, error.numberAndDescription(), tr(Title), MsgButtons::Ok, MsgIcon::Critical);
}

} // namespace rb
