#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace rb {

class AppContext;
class DriveList;
struct Drive;
class FileList;
class FolderList;

// The backup screen: a copy of the database under a chosen name in a chosen
// folder, a copy of every file of a picture folder into another folder, the
// last backup as this user's settings remember it, and (for the
// administrator) bringing a database backup back. A borderless child of the
// main window's screen area; Cancel and a finished database copy unlock the
// toolbar and close it.
class BackupScreen : public QWidget
{
    Q_OBJECT

public:
    explicit BackupScreen(AppContext& app, QWidget* parent = nullptr);

    // The drive list, for a test to give drives of its own.
    DriveList* driveList() const { return m_drives; }

private:
    void buildChoices();
    void buildLastBackup();
    void load();

    void databaseChosen();        // Option1
    void pictureChosen();         // Option2
    void standardPictureFolder(); // Option4
    void driveChosen(const Drive& drive);
    void folderClicked();
    void folderChanged(const QString& folder);
    void nameTyped(const QString& name);

    void databaseBackup(); // cmdSave
    void pictureBackup();  // Command1
    void newFolder();      // cmdMKDir
    void cancel();         // cmdCancel
    void restore();        // cmdRestore

    AppContext& m_app;
    bool m_typed = false;        // something was typed that Esc must not throw away
    bool m_folderChosen = false; // the database copy's folder has been chosen

    QGroupBox* m_fraBack = nullptr;
    QRadioButton* m_optDatabase = nullptr;
    QRadioButton* m_optPictures = nullptr;
    QRadioButton* m_optNone = nullptr;
    QLabel* m_fileNameCaption = nullptr;
    QLineEdit* m_fileName = nullptr;
    QLabel* m_backupPath = nullptr;
    QToolButton* m_cmdSave = nullptr;
    QToolButton* m_copyPictures = nullptr;
    QRadioButton* m_optSourceFolder = nullptr;
    QRadioButton* m_optDestination = nullptr;
    QRadioButton* m_optNoFolder = nullptr;
    QLabel* m_sourceCaption = nullptr;
    QLineEdit* m_sourceFolder = nullptr;
    QLabel* m_destinationCaption = nullptr;
    QLineEdit* m_destination = nullptr;
    DriveList* m_drives = nullptr;
    FolderList* m_folders = nullptr;
    FileList* m_files = nullptr;
    QPushButton* m_cmdMKDir = nullptr;
    QLabel* m_lblLastDate = nullptr;
    QLabel* m_lblLastTime = nullptr;
    QLabel* m_lblPath = nullptr;
    QToolButton* m_cmdCancel = nullptr;
    QPushButton* m_cmdRestore = nullptr;
    QLabel* m_progress = nullptr;
};

} // namespace rb
