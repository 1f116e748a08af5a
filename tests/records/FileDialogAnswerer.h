#pragma once

#include "ui/FileDialogs.h"
#include "ui/ImageFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSignalSpy>

namespace rb::test {

// Answers the picture chooser while it exists, without showing the dialog:
// opens the dialog the user would have seen on `folder`, records its name
// filters and the names it offers there once it has listed the folder, then
// chooses `choice` (a file name in that folder) or cancels when `choice` is
// empty. Tests compare `offered` afterwards.
class FileDialogAnswerer
{
public:
    FileDialogAnswerer(const QString& folder, const QString& choice)
        : m_folder(QDir(folder).absolutePath())
    {
        m_hook.setNextChoice(choice.isEmpty() ? QString() : QDir(m_folder).filePath(choice));
        m_hook.setInspector([this](QFileDialog& dialog) { look(dialog); });
    }

    QStringList offered;
    QStringList nameFilters;
    bool answered = false;

private:
    void look(QFileDialog& dialog)
    {
        answered = true;
        nameFilters = dialog.nameFilters();
        auto* model = dialog.findChild<QFileSystemModel*>();
        if (!model)
            return;
        // The model lists folders on a worker thread and says when one is done.
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        dialog.setDirectory(m_folder);
        const QString wanted = QFileInfo(m_folder).canonicalFilePath();
        const auto listed = [&] {
            for (const QList<QVariant>& arguments : loaded)
                if (QFileInfo(arguments.constFirst().toString()).canonicalFilePath() == wanted)
                    return true;
            return false;
        };
        while (!listed() && loaded.wait(5000)) {
        }
        const QModelIndex folder = model->index(m_folder);
        for (int row = 0; row < model->rowCount(folder); ++row)
            offered.append(model->index(row, 0, folder).data().toString());
        offered.sort();
    }

    QString m_folder;
    FileDialogHook m_hook;
};

} // namespace rb::test
