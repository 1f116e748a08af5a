#pragma once

#include <QListWidget>

namespace rb {

// The folder list: the folders from the root down to the current one, then
// the current folder's own folders (hidden ones left out), indented by depth.
// Activating an entry (double click or Enter) makes it the current folder;
// a single click only selects it.
class FolderList : public QListWidget
{
    Q_OBJECT

public:
    explicit FolderList(QWidget* parent = nullptr);

    const QString& path() const { return m_path; }
    // Lists `folder`; pathChanged follows when it differs from the current one.
    void setPath(const QString& folder);

Q_SIGNALS:
    void pathChanged(const QString& path);
    void folderClicked();

private:
    void list();

    QString m_path;
};

// The hidden file list: the files of one folder.
class FileList : public QListWidget
{
public:
    using QListWidget::QListWidget;

    const QString& path() const { return m_path; }
    void setPath(const QString& folder);

private:
    QString m_path;
};

} // namespace rb
