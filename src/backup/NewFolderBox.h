#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace rb {

class AppContext;

// The new-folder box: a small window of its own over the main window, with
// the name of the new folder to make under a parent folder. The backup screen
// closes while it is open; however the box closes (Create, Cancel or the
// window's frame) the backup screen opens again, loaded afresh. It blocks the
// rest of the program meanwhile, so no other screen can open beneath it.
class NewFolderBox : public QWidget
{
    Q_OBJECT

public:
    NewFolderBox(AppContext& app, const QString& parentFolder, QWidget* owner);

    // Command1 "Create": makes the folder; the box stays open when it cannot.
    void create();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AppContext& m_app;
    QString m_parentFolder;      // mirrored in Text1, which is never seen
    QLineEdit* m_name = nullptr; // the new folder's name
};

} // namespace rb
