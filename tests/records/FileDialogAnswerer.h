#pragma once

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

namespace rb::test {

// Answers the real file dialog when it appears: waits until it has listed its
// folder, records the names it offers, then chooses `choice` (a file name in
// that folder) or cancels when `choice` is empty. Never fails inside the
// callback; tests compare `offered` afterwards.
class FileDialogAnswerer : public QObject
{
public:
    FileDialogAnswerer(QString folder, QString choice)
        : m_folder(std::move(folder))
        , m_choice(std::move(choice))
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    QStringList offered;
    QStringList nameFilters;
    bool answered = false;

private:
    void poll()
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || answered)
            return;
        if (dialog->directory().absolutePath() != QDir(m_folder).absolutePath()) {
            dialog->setDirectory(m_folder);
            return;
        }
        auto* model = dialog->findChild<QFileSystemModel*>();
        const QModelIndex folder = model ? model->index(m_folder) : QModelIndex();
        // The listing arrives from a worker thread; give it up to two seconds.
        if (model && model->rowCount(folder) == 0 && ++m_waits < 200)
            return;
        answered = true;
        nameFilters = dialog->nameFilters();
        for (int row = 0; model && row < model->rowCount(folder); ++row)
            offered.append(model->index(row, 0, folder).data().toString());
        offered.sort();
        if (m_choice.isEmpty()) {
            dialog->reject();
        } else {
            // Typed into the name box, as a user would.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(m_choice);
            static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept is protected
        }
    }

    QString m_folder;
    QString m_choice;
    QTimer m_timer;
    int m_waits = 0;
};

} // namespace rb::test
