#include "BackupScreen.h"

#include "backup/DriveList.h"
#include "backup/FolderList.h"
#include "backup/KeyPrompt.h"
#include "backup/NewFolderBox.h"
#include "data/Clock.h"
#include "data/Database.h"
#include "data/DatabaseCopy.h"
#include "data/FolderCopy.h"
#include "data/LastBackup.h"
#include "ui/Accessible.h"
#include "ui/AppContext.h"
#include "ui/EscapeKey.h"
#include "ui/FileDialogs.h"
#include "ui/Fonts.h"
#include "ui/MessageBox.h"
#include "ui/Placed.h"
#include "ui/Shapes.h"
#include "ui/Twips.h"

#include <QButtonGroup>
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
const QString BackupTitle = QStringLiteral("Backup");
const QString RestoreTitle = QStringLiteral("Restore");
const QString PictureBackupFolder = QStringLiteral("Picture Backup");

void colour(QWidget* widget, const QColor& text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

QRadioButton* option(QWidget* parent, const char* name, const QString& caption, int left, int top,
                     int width = 2415)
{
    return placedOption(parent, name, caption, left, top, width);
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
    button->setFocusPolicy(Qt::StrongFocus);
    button->setCursor(Qt::PointingHandCursor);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, LightBlue);
    button->setPalette(palette);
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
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar());
}

QString countLine(const QString& what, qint64 inBackup, const QString& now)
{
    return QStringLiteral("%1: %2 in the backup, %3 now").arg(what).arg(inBackup).arg(now);
}

} // namespace

BackupScreen::BackupScreen(AppContext& app, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
{
    setObjectName(QStringLiteral("FrmBackup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(8835), twips(6225));
    setAutoFillBackground(true);
    captionsOnFrameLines(this);

    auto* advice =
        placedText(this, "Label4",
                   QStringLiteral("Make backup for your refrence before deleting fine informations at "
                                  "regular intervals and secure your informations"),
                   240, 120, 3255, 855);
    advice->setWordWrap(true);
    advice->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_cmdRestore = placed<QPushButton>(this, "cmdRestore", 6480, 240, 2295, 435);
    m_cmdRestore->setText(QStringLiteral("&Restore a Backup..."));
    m_cmdRestore->setToolTip(QStringLiteral("Bring back a database backup in place of the database"));
    // Only the administrator may put another database in place of this one.
    m_cmdRestore->setVisible(m_app.loginStatus() == AdministratorLogOn);
    connect(m_cmdRestore, &QPushButton::clicked, this, &BackupScreen::restore);

    buildChoices();
    buildLastBackup();
    m_label5 = placedText(this, "Label5", {}, 4320, 5640, 3000);
    m_label5->setFont(sansSerif(8.25, true));

    for (QWidget* control : findChildren<QWidget*>())
        control->setFont(control->font().bold() ? sansSerif(8.25, true) : sansSerif());
    const QList<QWidget*> tabOrder = {m_cmdRestore, m_option1, m_option2,  m_text1,    m_cmdSave,
                                      m_command1,   m_option4, m_text3,    m_option5,  m_text2,
                                      m_drive1,     m_dir1,    m_cmdMKDir, m_cmdCancel};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    load();
}

void BackupScreen::buildChoices()
{
    m_fraBack = placed<QGroupBox>(this, "fra_back", 120, 840, 8655, 3615);

    m_option1 = option(m_fraBack, "Option1", QStringLiteral("&Data Base Backup"), 120, 480);
    m_option2 = option(m_fraBack, "Option2", QStringLiteral("P&icture Backup"), 120, 1320);
    // "No kind of copy chosen yet": part of the group, never seen.
    m_option3 = option(m_fraBack, "Option3", {}, 4800, 600, 255);
    m_option3->hide();
    for (QRadioButton* bold : {m_option1, m_option2})
        bold->setFont(sansSerif(8.25, true));
    auto* kinds = new QButtonGroup(m_fraBack);
    for (QRadioButton* button : {m_option1, m_option2, m_option3})
        kinds->addButton(button);
    connect(m_option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            databaseChosen();
    });
    connect(m_option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            pictureChosen();
    });

    m_label6 = placedText(m_fraBack, "Label6", QStringLiteral("&File Name"), 360, 720, 1020, 285);
    m_text1 = placed<QLineEdit>(m_fraBack, "Text1", 1440, 720, 2535, 285);
    labelFor(m_label6, m_text1);
    connect(m_text1, &QLineEdit::textChanged, this, &BackupScreen::nameTyped);
    m_label7 = placedText(m_fraBack, "Label7", {}, 600, 1080, 5055);
    colour(m_label7, LabelBlue);
    m_label7->setTextInteractionFlags(Qt::NoTextInteraction);

    m_cmdSave = graphicalButton(m_fraBack, "cmdSave", QStringLiteral("Data&base Backup"),
                                ":/images/toolbar/backup.png", 4200, 240, 1455, 855);
    m_cmdSave->setToolTip(BackupTitle);
    m_cmdSave->setAccessibleName(QStringLiteral("Copy the database"));
    connect(m_cmdSave, &QToolButton::clicked, this, &BackupScreen::databaseBackup);
    m_command1 = graphicalButton(m_fraBack, "Command1", QStringLiteral("&Picture Backup"),
                                 ":/images/toolbar/backup.png", 4200, 240, 1455, 855);
    m_command1->setToolTip(BackupTitle);
    m_command1->setAccessibleName(QStringLiteral("Copy the pictures"));
    connect(m_command1, &QToolButton::clicked, this, &BackupScreen::pictureBackup);

    auto* frame1 = placed<QGroupBox>(m_fraBack, "Frame1", 240, 1560, 5415, 1575);
    m_option4 = option(frame1, "Option4", {}, 120, 390, 240);
    m_option4->setAccessibleName(QStringLiteral("Choose the source picture folder, from the standard one"));
    m_label9 = placedText(frame1, "Label9", QStringLiteral("&Source Picture Folder"), 600, 120, 2895);
    m_text3 = placed<QLineEdit>(frame1, "Text3", 360, 360, 4935, 285);
    labelFor(m_label9, m_text3);
    m_option5 = option(frame1, "Option5", {}, 120, 1110, 240);
    m_option5->setAccessibleName(QStringLiteral("Choose the destination folder"));
    m_label1 = placedText(frame1, "Label1", QStringLiteral(" Des&tination Path"), 600, 840, 2895);
    m_text2 = placed<QLineEdit>(frame1, "Text2", 360, 1080, 4935, 285);
    labelFor(m_label1, m_text2);
    // "Neither folder being chosen": part of the group, never seen.
    m_option6 = option(frame1, "Option6", {}, 480, 480, 240);
    m_option6->hide();
    auto* folders = new QButtonGroup(frame1);
    for (QRadioButton* button : {m_option4, m_option5, m_option6})
        folders->addButton(button);
    connect(m_option4, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            standardPictureFolder();
    });
    for (QLineEdit* box : {m_text1, m_text2, m_text3})
        connect(box, &QLineEdit::textEdited, this, [this] { m_typed = true; });

    m_drive1 = placed<DriveList>(m_fraBack, "Drive1", 5760, 360, 2775, 315);
    hiddenCaptionFor(m_drive1, QStringLiteral("Drive"));
    m_drive1->setDrives(mountedDrives());
    connect(m_drive1, &DriveList::driveChosen, this, &BackupScreen::driveChosen);
    m_dir1 = placed<FolderList>(m_fraBack, "Dir1", 5760, 720, 2775, 2340);
    m_dir1->setAccessibleName(QStringLiteral("Folders"));
    connect(m_dir1, &FolderList::folderClicked, this, &BackupScreen::folderClicked);
    connect(m_dir1, &FolderList::pathChanged, this, &BackupScreen::folderChanged);
    m_file1 = new FileList(m_fraBack);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->hide();

    m_cmdMKDir = placed<QPushButton>(m_fraBack, "cmdMKDir", 6720, 3120, 1815, 375);
    m_cmdMKDir->setText(QStringLiteral("Make a &New Folder"));
    connect(m_cmdMKDir, &QPushButton::clicked, this, &BackupScreen::newFolder);
}

void BackupScreen::buildLastBackup()
{
    auto* frame = placed<QGroupBox>(this, "fra_last", 120, 4440, 8655, 1695);
    frame->setTitle(QStringLiteral("Last backup"));
    QLabel* heading =
        placedText(frame, "Label3", QStringLiteral("See the details of last backup"), 240, 240, 3615);
    colour(heading, LabelBlue);
    heading->setFont(sansSerif(8.25, true));
    placedText(frame, "lbl_Date", QStringLiteral("Date   :"), 240, 600, 840);
    m_lblLastDate = placedText(frame, "lbl_lastdate", {}, 1080, 600, 3615);
    placedText(frame, "lbl_time", QStringLiteral("Time   :"), 240, 960, 840);
    m_lblLastTime = placedText(frame, "lbl_lasttime", {}, 1080, 960, 3615);
    placedText(frame, "lbl_apath", QStringLiteral("Path   :"), 240, 1320, 840);
    m_lblPath = placedText(frame, "lbl_path", {}, 1080, 1320, 6240);

    m_cmdCancel = graphicalButton(frame, "cmdCancel", QStringLiteral("&Cancel"),
                                  ":/images/buttons/cancel.png", 7440, 840, 1095, 735);
    m_cmdCancel->setToolTip(QStringLiteral("Cancel"));
    connect(m_cmdCancel, &QToolButton::clicked, this, &BackupScreen::cancel);
    // Esc leaves only when nothing typed would be lost with the screen.
    pressOnEscape(this, m_cmdCancel, [this] { return !m_typed; });
}

void BackupScreen::load()
{
    const LastBackup last = readLastBackup();
    if (!last.path.isEmpty()) {
        m_lblPath->setText(last.path);
        m_lblLastDate->setText(last.date);
        m_lblLastTime->setText(last.time);
    } else {
        m_lblPath->setText(QStringLiteral("No Backup made previously"));
        m_lblLastDate->setText(QStringLiteral(" "));
        m_lblLastTime->setText(QStringLiteral(" "));
    }
    m_lblPath->setToolTip(last.path);

    m_option3->setChecked(true);
    m_option6->setChecked(true);
    m_command1->setEnabled(false);
    m_label1->setEnabled(false);
    m_text2->setReadOnly(true);
    m_cmdSave->hide();
    m_cmdSave->setEnabled(false);
    m_command1->show();
    m_option4->setEnabled(false);
    m_option5->setEnabled(false);
    m_text1->setEnabled(false);
    for (QLineEdit* box : {m_text2, m_text3})
        setTabStop(box, false); // the picture section is not chosen yet

    m_drive1->showDriveOf(QDir::rootPath());
    m_dir1->setPath(QDir::rootPath());
}

void BackupScreen::databaseChosen()
{
    m_command1->setEnabled(false);
    m_label1->setEnabled(false);
    m_label9->setEnabled(false);
    for (QLineEdit* box : {m_text2, m_text3}) {
        box->setReadOnly(true);
        box->clear();
        setTabStop(box, false);
    }
    m_label6->setEnabled(true);
    m_text1->setEnabled(true);
    m_cmdSave->show();
    m_cmdSave->setEnabled(!m_label7->text().isEmpty());
    m_command1->hide();
    m_option6->setChecked(true);
    m_option4->setEnabled(false);
    m_option5->setEnabled(false);
}

void BackupScreen::pictureChosen()
{
    m_command1->setEnabled(true);
    m_command1->show();
    m_label1->setEnabled(true);
    m_label9->setEnabled(true);
    m_text2->setReadOnly(false);
    for (QLineEdit* box : {m_text2, m_text3})
        setTabStop(box, true);
    m_label6->setEnabled(false);
    m_text1->setEnabled(false);
    m_text1->clear();
    m_label7->clear();
    m_folderChosen = false;
    m_cmdSave->hide();
    m_cmdSave->setEnabled(false);
    m_option4->setEnabled(true);
    m_option5->setEnabled(true);
}

void BackupScreen::standardPictureFolder()
{
    const QString pictures = m_app.programFolder().picturesDir();
    m_drive1->showDriveOf(QDir::rootPath());
    m_text3->setText(native(pictures));
    m_dir1->setPath(pictures);
}

void BackupScreen::driveChosen(const Drive& drive)
{
    if (!drive.ready) {
        showMessage(this, QStringLiteral("Please don't Select this Drive"), QStringLiteral("Drive Error"),
                    MsgButtons::Ok, MsgIcon::Information);
        m_drive1->showDriveOf(m_dir1->path());
        return;
    }
    m_dir1->setPath(drive.root);
}

void BackupScreen::folderClicked()
{
    if (m_option3->isChecked())
        showMessage(this, QStringLiteral("Select Backup Type"));
}

void BackupScreen::folderChanged(const QString& folder)
{
    if (m_option1->isChecked()) {
        if (m_text1->text().isEmpty()) {
            showMessage(this, QStringLiteral("Enter File Name"));
            m_text1->setFocus();
            return;
        }
        m_label7->setText(native(QDir(folder).filePath(m_text1->text() + QStringLiteral(".db"))));
        m_folderChosen = true;
        m_cmdSave->setEnabled(true);
    }
    if (m_option2->isChecked()) {
        if (m_option6->isChecked())
            showMessage(this, QStringLiteral("Select Source Picture Folder"));
        if (m_option4->isChecked())
            m_text3->setText(native(folder));
        if (m_option5->isChecked())
            m_text2->setText(native(QDir(folder).filePath(PictureBackupFolder)));
    }
    m_file1->setPath(folder);
}

void BackupScreen::nameTyped(const QString& name)
{
    // Once a folder is chosen the target follows the name, so that it always
    // shows where the copy will go.
    if (m_option1->isChecked() && m_folderChosen)
        m_label7->setText(name.isEmpty()
                              ? QString()
                              : native(QDir(m_file1->path()).filePath(name + QStringLiteral(".db"))));
    m_cmdSave->setEnabled(!name.isEmpty());
}

void BackupScreen::databaseBackup()
{
    const QString name = m_text1->text().trimmed();
    if (!isPlainFileName(name)) {
        showMessage(this,
                    QStringLiteral("A file name cannot contain \"/\" and cannot be \".\" or \"..\"; type "
                                   "another name."),
                    BackupTitle, MsgButtons::Ok, MsgIcon::Warning);
        m_text1->setFocus();
        return;
    }
    m_cmdSave->setEnabled(false);
    m_label5->setText(QStringLiteral("Please Wait, Backup in Progress..."));
    m_label5->repaint();
    const QDateTime now = Clock::now();
    const QString target = QDir(m_file1->path()).filePath(name + QStringLiteral(".db"));
    try {
        backupDatabase(m_app.programFolder(), target);
    } catch (const DbError& error) {
        m_label5->clear();
        m_cmdSave->setEnabled(true);
        showMessage(this,
                    QStringLiteral("The backup was not made; the last backup is still the one shown "
                                   "below.\n") +
                        error.description(),
                    BackupTitle, MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    const bool remembered = storeLastBackup(LastBackup::madeAt(native(target), now));
    m_cmdSave->setEnabled(true);
    showMessage(this, QStringLiteral("All data BackUp Succcessfully on disk"), BackupTitle, MsgButtons::Ok,
                MsgIcon::Information);
    if (!remembered)
        showMessage(this,
                    QStringLiteral("The backup \"%1\" was made, but where and when could not be remembered "
                                   "in your settings.")
                        .arg(native(target)),
                    BackupTitle, MsgButtons::Ok, MsgIcon::Warning);
    m_app.unlockToolbar();
    close();
}

void BackupScreen::pictureBackup()
{
    if (m_text3->text().isEmpty() || m_text2->text().isEmpty()) {
        showMessage(this, QStringLiteral("Select Path"));
        return;
    }
    const std::optional<FileCopyFailure> failure =
        copyFiles(QDir::fromNativeSeparators(m_text3->text()), QDir::fromNativeSeparators(m_text2->text()));
    if (!failure) {
        showMessage(this, QStringLiteral("Copying all files successfully "));
        return;
    }
    const QString description = failure->file.isEmpty()
                                    ? failure->description
                                    : QStringLiteral("%1: %2").arg(failure->file, failure->description);
    showMessage(this, QStringLiteral("Error in Copying files()\n") + description, {}, MsgButtons::Ok,
                MsgIcon::Critical);
}

void BackupScreen::newFolder()
{
    auto* box = new NewFolderBox(m_app, m_dir1->path(), window());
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
    const QString file =
        chooseExistingFile(this, QStringLiteral("Database backups (*.db)"),
                           QStringLiteral("Choose the backup to restore"), QStringLiteral("dlgRestore"));
    if (file.isEmpty())
        return;
    const ProgramFolder folder = m_app.programFolder();
    const auto refuse = [this](const QString& why) {
        showMessage(this, QStringLiteral("This backup cannot be restored; nothing was changed.\n") + why,
                    RestoreTitle, MsgButtons::Ok, MsgIcon::Critical);
    };

    std::unique_ptr<PreparedRestore> prepared;
    try {
        prepared = std::make_unique<PreparedRestore>(folder, file, readDatabaseKey(folder));
    } catch (const DbError& error) {
        if (error.kind() != DbError::Kind::WrongKey)
            return refuse(error.description());
        const std::optional<QString> key =
            askBackupKey(this, QStringLiteral("This backup was made with another database key.\nType the key "
                                              "it was made with:"));
        if (!key || key->isEmpty())
            return;
        try {
            prepared = std::make_unique<PreparedRestore>(folder, file, *key);
        } catch (const DbError& again) {
            return refuse(again.kind() == DbError::Kind::WrongKey
                              ? QStringLiteral("The key you typed does not open it either.")
                              : again.description());
        }
    }

    QString teachersNow, transferredNow, operatorsNow;
    try {
        const DatabaseSummary now = summarise(m_app.database());
        teachersNow = QString::number(now.teachers);
        transferredNow = QString::number(now.transferred);
        operatorsNow = QString::number(now.operators);
    } catch (const DbError&) {
        teachersNow = transferredNow = operatorsNow = QStringLiteral("unreadable");
    }
    const LastBackup made = LastBackup::madeAt(file, QFileInfo(file).lastModified());
    const DatabaseSummary& backup = prepared->summary();
    const QString question =
        QStringLiteral("Restore the backup \"%1\", last changed on %2 at %3?\n\n")
            .arg(native(file), made.date, made.time) +
        countLine(QStringLiteral("Teachers"), backup.teachers, teachersNow) + QLatin1Char('\n') +
        countLine(QStringLiteral("Transferred teachers"), backup.transferred, transferredNow) +
        QLatin1Char('\n') + countLine(QStringLiteral("Operators"), backup.operators, operatorsNow) +
        QStringLiteral("\n\nThe database now in use will be replaced; a safety copy of it is kept in the "
                       "database folder. Every screen closes and you log in again.");
    // Enter alone must not replace the database.
    if (showMessage(this, question, RestoreTitle, MsgButtons::YesNo, MsgIcon::Warning, QMessageBox::No) !=
        QMessageBox::Yes)
        return;

    // This screen closes in the course of it: messages go to the main window.
    QWidget* owner = window();
    QString safetyCopy;
    try {
        m_app.replaceDatabase(this, [&] { safetyCopy = prepared->commit(); });
    } catch (const DbError& error) {
        showMessage(owner,
                    QStringLiteral("The backup was not restored; the database is as it was.\n") +
                        error.description(),
                    RestoreTitle, MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    showMessage(owner,
                QStringLiteral("The backup has been restored. The database as it was before is kept as "
                               "\"%1\".\nPlease log in again.")
                    .arg(native(safetyCopy)),
                RestoreTitle, MsgButtons::Ok, MsgIcon::Information);
}

} // namespace rb
