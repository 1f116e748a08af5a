#pragma once

#include "registers/TeacherImport.h"

#include <QAbstractTableModel>
#include <QList>

namespace rb {

// The preview of an import, one line per row of the file: its row number,
// whether it will be added or why it is refused, then the values that will
// be stored. The file is not held: the rows in view are read from it again a
// page at a time, and only the last page read is kept. Long values are shown
// shortened.
class ImportPreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Rows read from the file at a time.
    static constexpr int PageRows = 100;
    // Characters of a value shown in a cell, and in its tooltip.
    static constexpr int ShownInCell = 100;
    static constexpr int ShownInTooltip = 1000;

    explicit ImportPreviewModel(QObject* parent = nullptr);

    // Shows the rows of `import` (null: none); call again after each check.
    void show(const TeacherImport* import);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // The rows could not be read again (the file changed since the check);
    // sent once, after the view asked, with a sentence for the user.
    void rowsUnreadable(const QString& message);

private:
    const TeacherImport::Row* rowAt(int row) const;

    const TeacherImport* m_import = nullptr;
    mutable int m_pageFirst = -1;
    mutable QList<TeacherImport::Row> m_page;
    mutable bool m_unreadable = false;
};

} // namespace rb
