// "Detail view" to a spreadsheet file, and teachers from one.
#include "ImportDialog.h"
#include "LayoutParts.h"
#include "RecordScreen.h"
#include "SearchPanel.h"
#include "data/Csv.h"
#include "data/DbError.h"
#include "registers/HistoryEvents.h"
#include "ui/AppContext.h"
#include "ui/FileDialogs.h"
#include "ui/MessageBox.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace rb {

QWidget* RecordScreen::buildSpreadsheetButtons()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton* exportButton = layout::button("cmdExportCsv", tr("E&xport to spreadsheet (CSV)..."));
    exportButton->setToolTip(tr("Write the rows of the grid to a spreadsheet file"));
    connect(exportButton, &QPushButton::clicked, this, &RecordScreen::exportGrid);
    layout->addWidget(exportButton);
    // Operators see the register; only the administrator adds teachers, and
    // only to the register of serving teachers.
    if (m_config.kind == RegisterKind::Serving && !m_app.isOperator()) {
        QPushButton* importButton =
            layout::button("cmdImportCsv", tr("I&mport teachers from spreadsheet..."));
        importButton->setToolTip(tr("Add teachers and their photographs from a spreadsheet file"));
        connect(importButton, &QPushButton::clicked, this, &RecordScreen::importTeachers);
        layout->addWidget(importButton);
        m_cmdImportCsv = importButton;
    }
    return row;
}

void RecordScreen::exportGrid()
{
    // The file name proposed is also the list named in the history of changes,
    // which keeps it as written here.
    const QString name = m_config.kind == RegisterKind::Serving ? QStringLiteral("Serving teachers.csv")
                                                                : QStringLiteral("Transferred teachers.csv");
    const QString title = tr("Export to spreadsheet");
    const QString path = chooseCsvToSave(this, title, QDir::home().filePath(name));
    if (path.isEmpty())
        return;
    QString error;
    if (!csv::saveFile(path, csv::fromRecordSet(m_register), &error)) {
        showMessage(this, error, title, MsgButtons::Ok, MsgIcon::Critical);
        return;
    }
    try {
        HistoryEvents::exported(*m_connection, name.chopped(4), m_register.recordCount(), path,
                                QStringLiteral("CSV"));
    } catch (const DbError& failure) {
        showFailure(failure);
    }
    const int written = m_register.recordCount();
    showMessage(this,
                (written == 1 ? tr("%1 teacher was written to %2.") : tr("%1 teachers were written to %2."))
                    .arg(written)
                    .arg(QDir::toNativeSeparators(path)),
                title, MsgButtons::Ok, MsgIcon::Information);
}

void RecordScreen::importTeachers()
{
    ImportDialog dialog(*m_connection, this);
    // Closing the dialog without storing a teacher leaves the current search and record as they
    // are.
    if (dialog.exec() != QDialog::Accepted || dialog.storedCount() == 0)
        return;
    // The whole register again, with the teachers just added.
    try {
        reloadRegister([this] { m_teachers.showAll(); });
    } catch (const DbError& failure) {
        showFailure(failure);
    }
    // The search text no longer describes the rows once all are shown, so it is emptied. The count
    // is set by hand because runSearch(), which normally writes it, is not called here.
    m_search->clearTextQuietly();
    m_recordCount->setText(QString::number(m_register.recordCount()));
    ShowRecord();
    ShowPicture();
}

} // namespace rb
