/*
 * Builds the backup screen and runs its three jobs: a database copy, a picture folder copy and a
 * restore. The constructor creates and connects the controls, then load() sets the state in which
 * no kind of copy is chosen. A folder choice reaches folderChanged(), which fills the path of the
 * checked option and passes the folder to the hidden file list. databaseBackup() takes its folder
 * from that list, while pictureBackup() reads its two text boxes. The jobs tell cancelled, failed
 * and finished work apart. The screen deletes itself on close, so whatever must outlive it is tied
 * to the main window.
 */
#include "BackupScreen.h"

#include "backup/DriveList.h"
#include "backup/FolderList.h"
#include "backup/KeyPrompt.h"
#include "backup/NewFolderBox.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/DatabaseBackup.h"
#include "data/DatabaseCheck.h"
#include "data/DatabaseRestore.h"
#include "data/FolderCopy.h"
#include "data/LastBackup.h"
#include "registers/HistoryEvents.h"
#include "ui/Accessible.h"
#include "ui/AppContext.h"
#include "ui/DataError.h"
#include "ui/EscapeKey.h"
#include "ui/FileDialogs.h"
#include "ui/Fonts.h"
#include "ui/MessageBox.h"
#include "ui/Placed.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"
#include "ui/WorkProgress.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <memory>

namespace rb {
namespace {

const QColor LightBlue(192, 192, 255);
const QColor LabelBlue(0, 0, 255);
// The macro only marks the text for translators; tr(BackupTitle) looks it up when it is shown. The
// context must stay rb::BackupScreen, because tr() inside the class searches there.
constexpr const char* BackupTitle = QT_TRANSLATE_NOOP("rb::BackupScreen", "Backup");
constexpr const char* RestoreTitle = QT_TRANSLATE_NOOP("rb::BackupScreen", "Restore");
// The folder a picture copy goes into: a name on the disk, the same in every language.
const QString PictureBackupFolder = QStringLiteral("Picture Backup");

// Changes a copy of the widget's own palette, so the other roles keep their colours. WindowText is
// the role a QLabel draws its text with.
void colour(QWidget* widget, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

// A button with its picture above its caption.
QToolButton* graphicalButton(QWidget* parent, const char* name, const QString& caption, const char* icon,
                             int left, int top, int width, int height)
{
    auto* button = placed<QToolButton>(parent, name, left, top, width, height);
    button->setText(caption);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setIconSize(QSize(twips(360), twips(360)));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // By default a tool button takes the focus from Tab but not from a click; StrongFocus allows
    // both.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setCursor(Qt::PointingHandCursor);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, LightBlue);
    button->setPalette(palette);
    // Has the button's rectangle filled with its background role, which is the Button colour set
    // just above.
    button->setAutoFillBackground(true);
    return button;
}

QString native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// A typed name names one file in the chosen folder, never a way out of it.
bool isPlainFileName(const QString& name)
{
    // "friday" passes; "", "..", and "a/b" do not. The null character is refused because system
    // file calls end a path there. The caller adds ".db" only after this test.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar());
}

// The present count comes as text because restore() passes a word instead of a number when the
// database in use cannot be read. "Teachers", 120 and "118" give "Teachers: 120 in the backup, 118
// now".
QString countLine(const QString& what, qint64 inBackup, const QString& now)
{
    return QCoreApplication::translate("rb::BackupScreen", "%1: %2 in the backup, %3 now")
        .arg(what)
        .arg(inBackup)
        .arg(now);
}

} // namespace

BackupScreen::BackupScreen(AppContext& app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
{
    setObjectName(QStringLiteral("FrmBackup"));
    // The deletion waits for the event loop, so a handler can still finish its own lines after
    // calling close().
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(8835), twips(6225));
    setAutoFillBackground(true);
    captionsOnFrameLines(this);

    auto* advice = placedText(this, "Label4",
                              tr("Make backup for your refrence before deleting fine informations at "
                                 "regular intervals and secure your informations"),
                              240, 120, 3255, 855);
    advice->setWordWrap(true);
    advice->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_cmdRestore = placed<QPushButton>(this, "cmdRestore", 6480, 240, 2295, 435);
    m_cmdRestore->setText(tr("&Restore a Backup..."));
    m_cmdRestore->setToolTip(tr("Bring back a database backup in place of the database"));
    // Only the administrator may put another database in place of this one.
    m_cmdRestore->setVisible(m_app.loginStatus() == AdministratorLogOn);
    connect(m_cmdRestore, &QPushButton::clicked, this, &BackupScreen::restore);

    buildChoices();
    buildLastBackup();
    m_progress = placedText(this, "Label5", {}, 4320, 5640, 3000);
    m_progress->setFont(sansSerif(8.25, true));

    // Runs once the controls of both build functions exist; one added later would miss its font.
    // Bold is read from the font a control already has, so it has to be set before this loop.
    for (QWidget* control : findChildren<QWidget*>())
        control->setFont(control->font().bold() ? sansSerif(8.25, true) : sansSerif());
    const QList<QWidget*> tabOrder = {m_cmdRestore,     m_optDatabase,  m_optPictures,     m_fileName,
                                      m_cmdSave,        m_copyPictures, m_optSourceFolder, m_sourceFolder,
                                      m_optDestination, m_destination,  m_drives,          m_folders,
                                      m_cmdMKDir,       m_cmdCancel};
    // Each call links one control to the one before it, so 14 controls take 13 calls. Without the
    // chain Tab would follow the order of creation.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    // Comes last because it touches controls from both build functions and relies on the signal
    // connections made there.
    load();
}

void BackupScreen::buildChoices()
{
    m_fraBack = placed<QGroupBox>(this, "fra_back", 120, 840, 8655, 3615);

    m_optDatabase = placedOption(m_fraBack, "Option1", tr("&Data Base Backup"), 120, 480, 2415);
    m_optPictures = placedOption(m_fraBack, "Option2", tr("P&icture Backup"), 120, 1320, 2415);
    // "No kind of copy chosen yet": part of the group, never seen.
    m_optNone = placedOption(m_fraBack, "Option3", {}, 4800, 600, 255);
    m_optNone->hide();
    for (QRadioButton* bold : {m_optDatabase, m_optPictures})
        bold->setFont(sansSerif(8.25, true));
    // The user cannot uncheck the checked button of an exclusive group, so "nothing chosen" needs
    // a button of its own. folderClicked() tests that hidden button to see whether a kind is still
    // missing.
    auto* kinds = new QButtonGroup(m_fraBack);
    for (QRadioButton* button : {m_optDatabase, m_optPictures, m_optNone})
        kinds->addButton(button);
    // toggled is sent by the button going off as well as by the one going on. Without the test a
    // change of kind would run both handlers.
    connect(m_optDatabase, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            databaseChosen();
    });
    connect(m_optPictures, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            pictureChosen();
    });

    m_fileNameCaption = placedText(m_fraBack, "Label6", tr("&File Name"), 360, 720, 1020, 285);
    m_fileName = placed<QLineEdit>(m_fraBack, "Text1", 1440, 720, 2535, 285);
    labelFor(m_fileNameCaption, m_fileName);
    // textChanged also follows clear(), so nameTyped() runs with an empty name when
    // pictureChosen() empties the box.
    connect(m_fileName, &QLineEdit::textChanged, this, &BackupScreen::nameTyped);
    m_backupPath = placedText(m_fraBack, "Label7", {}, 600, 1080, 5055);
    colour(m_backupPath, LabelBlue);
    m_backupPath->setTextInteractionFlags(Qt::NoTextInteraction);

    m_cmdSave = graphicalButton(m_fraBack, "cmdSave", tr("Data&base Backup"), ":/images/toolbar/backup.png",
                                4200, 240, 1455, 855);
    m_cmdSave->setToolTip(tr(BackupTitle));
    m_cmdSave->setAccessibleName(tr("Copy the database"));
    connect(m_cmdSave, &QToolButton::clicked, this, &BackupScreen::databaseBackup);
    // Lies on the same rectangle as m_cmdSave, so one of the two must be hidden whenever the other
    // is shown; databaseChosen() and pictureChosen() swap them.
    m_copyPictures = graphicalButton(m_fraBack, "Command1", tr("&Picture Backup"),
                                     ":/images/toolbar/backup.png", 4200, 240, 1455, 855);
    m_copyPictures->setToolTip(tr(BackupTitle));
    m_copyPictures->setAccessibleName(tr("Copy the pictures"));
    connect(m_copyPictures, &QToolButton::clicked, this, &BackupScreen::pictureBackup);

    auto* frame1 = placed<QGroupBox>(m_fraBack, "Frame1", 240, 1560, 5415, 1575);
    m_optSourceFolder = placedOption(frame1, "Option4", {}, 120, 390, 240);
    m_optSourceFolder->setAccessibleName(tr("Choose the source picture folder, from the standard one"));
    m_sourceCaption = placedText(frame1, "Label9", tr("&Source Picture Folder"), 600, 120, 2895);
    m_sourceFolder = placed<QLineEdit>(frame1, "Text3", 360, 360, 4935, 285);
    labelFor(m_sourceCaption, m_sourceFolder);
    m_optDestination = placedOption(frame1, "Option5", {}, 120, 1110, 240);
    m_optDestination->setAccessibleName(tr("Choose the destination folder"));
    m_destinationCaption = placedText(frame1, "Label1", tr(" Des&tination Path"), 600, 840, 2895);
    m_destination = placed<QLineEdit>(frame1, "Text2", 360, 1080, 4935, 285);
    labelFor(m_destinationCaption, m_destination);
    // "Neither folder being chosen": part of the group, never seen.
    m_optNoFolder = placedOption(frame1, "Option6", {}, 480, 480, 240);
    m_optNoFolder->hide();
    // A separate group, so choosing a folder box does not disturb the kind of copy.
    // databaseChosen() clears both visible buttons by checking the hidden one.
    auto* folders = new QButtonGroup(frame1);
    for (QRadioButton* button : {m_optSourceFolder, m_optDestination, m_optNoFolder})
        folders->addButton(button);
    connect(m_optSourceFolder, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            standardPictureFolder();
    });
    // textEdited comes from the user's typing, not from setText() or clear(). A path filled in
    // from the folder list therefore leaves m_typed false, and Esc still closes the screen.
    for (QLineEdit* box : {m_fileName, m_destination, m_sourceFolder})
        connect(box, &QLineEdit::textEdited, this, [this] { m_typed = true; });

    m_drives = placed<DriveList>(m_fraBack, "Drive1", 5760, 360, 2775, 315);
    hiddenCaptionFor(m_drives, tr("Drive"));
    m_drives->setDrives(mountedDrives());
    connect(m_drives, &DriveList::driveChosen, this, &BackupScreen::driveChosen);
    m_folders = placed<FolderList>(m_fraBack, "Dir1", 5760, 720, 2775, 2340);
    m_folders->setAccessibleName(tr("Folders"));
    connect(m_folders, &FolderList::folderClicked, this, &BackupScreen::folderClicked);
    connect(m_folders, &FolderList::pathChanged, this, &BackupScreen::folderChanged);
    // Serves as a store for the folder last passed on by folderChanged(); nameTyped() and
    // databaseBackup() read it through path().
    m_files = new FileList(m_fraBack);
    m_files->setObjectName(QStringLiteral("File1"));
    m_files->hide();

    m_cmdMKDir = placed<QPushButton>(m_fraBack, "cmdMKDir", 6720, 3120, 1815, 375);
    m_cmdMKDir->setText(tr("Make a &New Folder"));
    connect(m_cmdMKDir, &QPushButton::clicked, this, &BackupScreen::newFolder);
}

void BackupScreen::buildLastBackup()
{
    auto* frame = placed<QGroupBox>(this, "fra_last", 120, 4440, 8655, 1695);
    frame->setTitle(tr("Last backup"));
    QLabel* heading = placedText(frame, "Label3", tr("See the details of last backup"), 240, 240, 3615);
    colour(heading, LabelBlue);
    heading->setFont(sansSerif(8.25, true));
    placedText(frame, "lbl_Date", tr("Date   :"), 240, 600, 840);
    m_lblLastDate = placedText(frame, "lbl_lastdate", {}, 1080, 600, 3615);
    placedText(frame, "lbl_time", tr("Time   :"), 240, 960, 840);
    m_lblLastTime = placedText(frame, "lbl_lasttime", {}, 1080, 960, 3615);
    placedText(frame, "lbl_apath", tr("Path   :"), 240, 1320, 840);
    m_lblPath = placedText(frame, "lbl_path", {}, 1080, 1320, 6240);

    m_cmdCancel = graphicalButton(frame, "cmdCancel", tr("&Cancel"), ":/images/buttons/cancel.png", 7440, 840,
                                  1095, 735);
    m_cmdCancel->setToolTip(tr("Cancel"));
    connect(m_cmdCancel, &QToolButton::clicked, this, &BackupScreen::cancel);
    // Esc leaves only when nothing typed would be lost with the screen.
    pressOnEscape(this, m_cmdCancel, [this] { return !m_typed; });
}

void BackupScreen::load()
{
    const LastBackup last = readLastBackup();
    // An empty path is the sign that no backup is remembered; the date and time are not looked at
    // then.
    if (!last.path.isEmpty()) {
        m_lblPath->setText(last.path);
        m_lblLastDate->setText(last.date);
        m_lblLastTime->setText(last.time);
    } else {
        m_lblPath->setText(tr("No Backup made previously"));
        m_lblLastDate->setText(QStringLiteral(" "));
        m_lblLastTime->setText(QStringLiteral(" "));
    }
    m_lblPath->setToolTip(last.path);

    // Both hidden buttons are checked before setPath() below. When the root folder arrives in
    // folderChanged(), no kind is chosen, so no message appears and the folder only goes to the
    // file list.
    m_optNone->setChecked(true);
    m_optNoFolder->setChecked(true);
    m_copyPictures->setEnabled(false);
    m_destinationCaption->setEnabled(false);
    m_destination->setReadOnly(true);
    m_cmdSave->hide();
    m_cmdSave->setEnabled(false);
    // Of the two buttons that share one place, this one is visible at the start, greyed until
    // pictureChosen() enables it.
    m_copyPictures->show();
    m_optSourceFolder->setEnabled(false);
    m_optDestination->setEnabled(false);
    m_fileName->setEnabled(false);
    for (QLineEdit* box : {m_destination, m_sourceFolder})
        setTabStop(box, false); // the picture section is not chosen yet

    m_drives->showDriveOf(QDir::rootPath());
    m_folders->setPath(QDir::rootPath());
}

void BackupScreen::databaseChosen()
{
    m_copyPictures->setEnabled(false);
    m_destinationCaption->setEnabled(false);
    m_sourceCaption->setEnabled(false);
    for (QLineEdit* box : {m_destination, m_sourceFolder}) {
        box->setReadOnly(true);
        box->clear();
        setTabStop(box, false);
    }
    m_fileNameCaption->setEnabled(true);
    m_fileName->setEnabled(true);
    m_cmdSave->show();
    // The path is empty after a switch from pictures, because pictureChosen() clears it. The
    // button then stays off until a name or a folder arrives.
    m_cmdSave->setEnabled(!m_backupPath->text().isEmpty());
    m_copyPictures->hide();
    // Forgets which folder box was being filled, so a later switch to pictures starts with neither
    // and folderChanged() asks for one.
    m_optNoFolder->setChecked(true);
    m_optSourceFolder->setEnabled(false);
    m_optDestination->setEnabled(false);
}

void BackupScreen::pictureChosen()
{
    m_copyPictures->setEnabled(true);
    m_copyPictures->show();
    m_destinationCaption->setEnabled(true);
    m_sourceCaption->setEnabled(true);
    m_destination->setReadOnly(false);
    for (QLineEdit* box : {m_destination, m_sourceFolder})
        setTabStop(box, true);
    m_fileNameCaption->setEnabled(false);
    m_fileName->setEnabled(false);
    // This calls nameTyped() at once. The group has already unchecked the database option, so that
    // call leaves the target path alone, and the path is cleared separately on the next line.
    m_fileName->clear();
    m_backupPath->clear();
    // The folder must be chosen again after a return to the database copy. Otherwise nameTyped()
    // would build a target in the folder last visited for the pictures.
    m_folderChosen = false;
    m_cmdSave->hide();
    m_cmdSave->setEnabled(false);
    m_optSourceFolder->setEnabled(true);
    m_optDestination->setEnabled(true);
}

void BackupScreen::standardPictureFolder()
{
    const QString pictures = m_app.programFolder().picturesDir();
    m_drives->showDriveOf(QDir::rootPath());
    // Written here directly because setPath() signals only a change of folder. If the list already
    // stood on the picture folder, folderChanged() would not run and the box would stay as it was.
    m_sourceFolder->setText(native(pictures));
    m_folders->setPath(pictures);
}

void BackupScreen::driveChosen(const Drive& drive)
{
    if (!drive.ready) {
        showMessage(this, tr("Please don't Select this Drive"), tr("Drive Error"), MsgButtons::Ok,
                    MsgIcon::Information);
        // The box already shows the refused drive, so it is put back to the drive of the folder
        // still listed. showDriveOf() sends no signal, so this handler is not entered again.
        m_drives->showDriveOf(m_folders->path());
        return;
    }
    // The new root comes back through pathChanged to folderChanged(), which updates the paths;
    // nothing more is needed here.
    m_folders->setPath(drive.root);
}

void BackupScreen::folderClicked()
{
    // Only a reminder: a single click selects an entry without changing the current folder, so no
    // path is touched.
    if (m_optNone->isChecked())
        showMessage(this, tr("Select Backup Type"));
}

void BackupScreen::folderChanged(const QString& folder)
{
    if (m_optDatabase->isChecked()) {
        if (m_fileName->text().isEmpty()) {
            showMessage(this, tr("Enter File Name"));
            m_fileName->setFocus();
            return;
        }
        // The folder /media/usb and the name "friday" give /media/usb/friday.db. Setting
        // m_folderChosen lets nameTyped() rewrite this path at each later change of the name.
        m_backupPath->setText(native(QDir(folder).filePath(m_fileName->text() + QStringLiteral(".db"))));
        m_folderChosen = true;
        m_cmdSave->setEnabled(true);
    }
    if (m_optPictures->isChecked()) {
        // The three buttons share an exclusive group, so one of these branches runs for a folder.
        // A call that started in standardPictureFolder() finds the source button checked and
        // writes the same folder again.
        if (m_optNoFolder->isChecked())
            showMessage(this, tr("Select Source Picture Folder"));
        if (m_optSourceFolder->isChecked())
            m_sourceFolder->setText(native(folder));
        // The copy gets a folder of its own inside the chosen one: /media/usb becomes
        // /media/usb/Picture Backup.
        if (m_optDestination->isChecked())
            m_destination->setText(native(QDir(folder).filePath(PictureBackupFolder)));
    }
    m_files->setPath(folder);
}

void BackupScreen::nameTyped(const QString& name)
{
    // Once a folder is chosen the target follows the name, so that it always
    // shows where the copy will go.
    if (m_optDatabase->isChecked() && m_folderChosen)
        m_backupPath->setText(name.isEmpty()
                                  ? QString()
                                  : native(QDir(m_files->path()).filePath(name + QStringLiteral(".db"))));
    m_cmdSave->setEnabled(!name.isEmpty());
}

void BackupScreen::databaseBackup()
{
    // Trimmed before the test, so a name made only of spaces counts as empty and is refused.
    const QString name = m_fileName->text().trimmed();
    if (!isPlainFileName(name)) {
        showMessage(this,
                    tr("A file name cannot contain \"/\" and cannot be \".\" or \"..\"; type "
                       "another name."),
                    tr(BackupTitle), MsgButtons::Ok, MsgIcon::Warning);
        m_fileName->setFocus();
        return;
    }
    // Stays off during the copy so that a second click cannot start another one. The failed,
    // cancelled and finished paths below each turn it on again.
    m_cmdSave->setEnabled(false);
    m_progress->setText(tr("Please Wait, Backup in Progress..."));
    // Paints the text at once; an ordinary update would wait for the event loop, which this
    // handler is holding up.
    m_progress->repaint();
    // Taken before the copy starts, so the remembered time is the start of the backup and not its
    // end.
    const QDateTime now = Clock::now();
    const QString target = QDir(m_files->path()).filePath(name + QStringLiteral(".db"));
    bool made = false;
    try {
        // A server's copy goes table by table.
        //: The steps of the work: "3 of 10 tables"
        const QString tables = tr("tables");
        //: The steps of the work: "3 of 10 pages"
        const QString pages = tr("pages");
        // Lives inside the try block, so it is destroyed before a catch handler or the code below
        // shows a message.
        WorkProgress progress(this, tr(BackupTitle), tr("Copying the database"),
                              m_app.database().isServer() ? tables : pages, QStringLiteral("BackupProgress"),
                              WorkProgress::Stop::Cancellable);
        // The result of step() goes back to backupDatabase() after each report. A false return is
        // taken as cancelled, a DbError as failed.
        made = backupDatabase(m_app.programFolder(), target, m_app.database().historyAuthor(),
                              [&progress](int done, int total) { return progress.step(done, total); });
    } catch (const DbError& error) {
        m_progress->clear();
        m_cmdSave->setEnabled(true);
        showMessage(this,
                    tr("The backup was not made; the last backup is still the one shown "
                       "below.\n%1")
                        .arg(error.description()),
                    tr(BackupTitle), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    if (!made) {
        m_progress->clear();
        m_cmdSave->setEnabled(true);
        showMessage(this,
                    tr("The backup was cancelled: no file has been written; the last backup is "
                       "still the one shown below."),
                    tr(BackupTitle), MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    // Reached only when a copy was made, so a failed or cancelled run leaves the remembered backup
    // as it was.
    const bool remembered = storeLastBackup(LastBackup::madeAt(native(target), now));
    m_cmdSave->setEnabled(true);
    showMessage(this, tr("All data BackUp Succcessfully on disk"), tr(BackupTitle), MsgButtons::Ok,
                MsgIcon::Information);
    // The copy itself exists, so this is an extra warning and the screen still closes as after a
    // full success.
    if (!remembered)
        showMessage(this,
                    tr("The backup \"%1\" was made, but where and when could not be remembered "
                       "in your settings.")
                        .arg(native(target)),
                    tr(BackupTitle), MsgButtons::Ok, MsgIcon::Warning);
    m_app.unlockToolbar();
    close();
}

void BackupScreen::pictureBackup()
{
    if (m_sourceFolder->text().isEmpty() || m_destination->text().isEmpty()) {
        showMessage(this, tr("Select Path"));
        return;
    }
    // Turns the shown form of the path back into the one Qt works with, the reverse of native().
    const QString source = QDir::fromNativeSeparators(m_sourceFolder->text());
    const QString destination = QDir::fromNativeSeparators(m_destination->text());
    int copied = 0;
    int total = 0;
    std::optional<FileCopyFailure> failure;
    bool cancelled = false;
    {
        // The inner block ends the progress display before the history is written and before a
        // message appears.
        WorkProgress progress(this, tr("Copy the pictures"), tr("Copying the pictures"),
                              //: The steps of the work: "3 of 10 files"
                              tr("files"), QStringLiteral("PictureCopyProgress"),
                              WorkProgress::Stop::Cancellable);
        // The number of files copied comes back through the pointer, but the total is learnt only
        // from the callback; if that is never called, it stays 0.
        failure = copyFiles(source, destination, &copied, [&](int done, int all) {
            total = all;
            return progress.step(done, all);
        });
        // Cancel pressed as the last file was done stopped nothing.
        cancelled = progress.cancelled() && copied < total;
    }
    // Kept in the history as it is written: not translated.
    const QString stopped = QStringLiteral("Cancelled after %1 of %2 files.").arg(copied).arg(total);
    // Finished, failed and cancelled copies are all entered. The last argument is the failure if
    // there is one, else the note on the cancelling, else empty. An error in writing the entry is
    // shown, and the result of the copy is still reported after it.
    try {
        HistoryEvents::picturesCopied(m_app.database(), source, destination, copied,
                                      failure     ? failure->description
                                      : cancelled ? stopped
                                                  : QString());
    } catch (const DbError& error) {
        showDataError(this, error);
    }
    // With 10 files, Cancel after 7 copied leads here. Cancel after the tenth does not, since 10
    // is not below the total, and the copy counts as complete.
    if (cancelled) {
        showMessage(this,
                    tr("The copy was cancelled: %1 of %2 files were copied; the file being "
                       "copied was not kept.")
                        .arg(copied)
                        .arg(total),
                    {}, MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    if (!failure) {
        showMessage(this, tr("Copying all files successfully "));
        return;
    }
    //: A file and what went wrong with it
    const QString inFile = tr("%1: %2").arg(failure->file, failure->description);
    // A failure may name no file, and then its description stands alone. Both texts went into one
    // arg() call, so a "%2" in a file name is not taken for a placeholder.
    const QString description = failure->file.isEmpty() ? failure->description : inFile;
    showMessage(this, tr("Error in Copying files()\n%1").arg(description), {}, MsgButtons::Ok,
                MsgIcon::Critical);
}

void BackupScreen::newFolder()
{
    // Gets window() and not this screen, which deletes itself once closed. The current folder is
    // read here for the same reason.
    auto* box = new NewFolderBox(m_app, m_folders->path(), window());
    box->show();
    // The screen comes back freshly loaded when the box closes; the toolbar stays locked meanwhile.
    close();
    box->activateWindow();
}

void BackupScreen::cancel()
{
    m_app.unlockToolbar();
    close();
}

void BackupScreen::restore()
{
    const QString file = chooseExistingFile(this, tr("Database backups (*.db)"),
                                            tr("Choose the backup to restore"), QStringLiteral("dlgRestore"));
    if (file.isEmpty())
        return;
    const ProgramFolder folder = m_app.programFolder();
    // For failures before the database in use is touched, which is what lets its text say that
    // nothing was changed.
    const auto refuse = [this](const QString& why) {
        showMessage(this, tr("This backup cannot be restored; nothing was changed.\n%1").arg(why),
                    tr(RestoreTitle), MsgButtons::Ok, MsgIcon::Critical);
    };
    const QString cancelled =
        tr("The restore was cancelled: nothing was restored; the database is as it was.");
    // The backup's rows go into a copy of their own: stopping changes nothing.
    const auto prepare = [&](const QString& key) {
        WorkProgress progress(this, tr(RestoreTitle), tr("Reading the backup"), tr("rows"),
                              QStringLiteral("RestoreReadProgress"), WorkProgress::Stop::Cancellable);
        std::unique_ptr<PreparedRestore> ready = PreparedRestore::prepare(
            folder, file, key, [&progress](int done, int total) { return progress.step(done, total); });
        // A null result means cancelled, and the user is told here, so callers just return on
        // null. Failures leave as a DbError instead.
        if (!ready)
            showMessage(this, cancelled, tr(RestoreTitle), MsgButtons::Ok, MsgIcon::Information);
        return ready;
    };

    std::unique_ptr<PreparedRestore> prepared;
    try {
        // The key of the database in use is tried first, so the user is asked only when the backup
        // needs another one.
        prepared = prepare(readDatabaseKey(folder));
    } catch (const DbError& error) {
        // Another key can cure only a wrong key; any other error ends the restore here.
        if (error.kind() != DbError::Kind::WrongKey)
            return refuse(error.description());
        const std::optional<QString> key =
            askBackupKey(this, tr("This backup was made with another database key.\nType the key "
                                  "it was made with:"));
        // Whether there is a key is tested before its content, since an empty optional must not be
        // read. Both cases leave without a message.
        if (!key || key->isEmpty())
            return;
        // Needs a try of its own, because an exception thrown inside a catch block is not caught
        // by the same try. A second wrong key ends the restore; there is no third attempt.
        try {
            prepared = prepare(*key);
        } catch (const DbError& again) {
            return refuse(again.kind() == DbError::Kind::WrongKey
                              ? tr("The key you typed does not open it either.")
                              : again.description());
        }
    }
    if (!prepared)
        return;

    QString teachersNow, transferredNow, operatorsNow;
    // These counts are only for comparison. If the database in use cannot be read, the question
    // shows a word in their place and goes on, so a damaged database can still be replaced.
    try {
        const DatabaseSummary now = summarise(m_app.database());
        teachersNow = QString::number(now.teachers);
        transferredNow = QString::number(now.transferred);
        operatorsNow = QString::number(now.operators);
    } catch (const DbError&) {
        teachersNow = transferredNow = operatorsNow = tr("unreadable");
    }
    // Used only for its date and time texts, made from the file's last change; nothing is stored
    // in the settings.
    const LastBackup made = LastBackup::madeAt(file, QFileInfo(file).lastModified());
    const DatabaseSummary& backup = prepared->summary();
    // One arg() call fills in file, date and time together; in a chain, a "%2" in the file name
    // would be replaced by the date. A break in the backup's history adds a paragraph to the
    // question but does not prevent the restore.
    const QString question =
        tr("Restore the backup \"%1\", last changed on %2 at %3?").arg(native(file), made.date, made.time) +
        QStringLiteral("\n\n") + countLine(tr("Teachers"), backup.teachers, teachersNow) + QLatin1Char('\n') +
        countLine(tr("Transferred teachers"), backup.transferred, transferredNow) + QLatin1Char('\n') +
        countLine(tr("Operators"), backup.operators, operatorsNow) +
        (prepared->historyProblem().isEmpty()
             ? QString()
             : QStringLiteral("\n\n") + tr("The history of changes in this backup is broken at %1")
                                            .arg(prepared->historyProblem())) +
        QStringLiteral("\n\n") +
        tr("The database now in use will be replaced; a safety copy of it is kept in the "
           "database folder. Every screen closes and you log in again.");
    // Enter alone must not replace the database.
    if (showMessage(this, question, tr(RestoreTitle), MsgButtons::YesNo, MsgIcon::Warning, QMessageBox::No) !=
        QMessageBox::Yes)
        return;

    // This screen closes in the course of it: messages go to the main window.
    QWidget* owner = window();
    QString safetyCopy;
    // Read before the replacement, while the present database is still the one in use.
    const QString who = m_app.database().historyAuthor();
    try {
        // After this call only local variables and the static tr() are used, because the screen
        // may no longer exist.
        m_app.replaceDatabase(this, [&] {
            // The restore commits after its last row: until then Cancel leaves all as it was.
            WorkProgress progress(owner, tr(RestoreTitle), tr("Restoring the backup"), tr("rows"),
                                  QStringLiteral("RestoreProgress"), WorkProgress::Stop::Cancellable);
            safetyCopy = prepared->commit(
                who, [&progress](int done, int total) { return progress.step(done, total); });
        });
    } catch (const DbError& error) {
        showMessage(
            owner, tr("The backup was not restored; the database is as it was.\n%1").arg(error.description()),
            tr(RestoreTitle), MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    // An empty path from commit() is read as cancelled. The user must log in again even so, since
    // the screens were closed before the work began.
    if (safetyCopy.isEmpty()) {
        showMessage(owner, tr("%1\nPlease log in again.").arg(cancelled), tr(RestoreTitle), MsgButtons::Ok,
                    MsgIcon::Information);
        return;
    }
    showMessage(owner,
                tr("The backup has been restored. The database as it was before is kept as "
                   "\"%1\".\nPlease log in again.")
                    .arg(native(safetyCopy)),
                tr(RestoreTitle), MsgButtons::Ok, MsgIcon::Information);
}

} // namespace rb
