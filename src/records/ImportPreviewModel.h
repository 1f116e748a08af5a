#pragma once

#include <QAbstractTableModel>

namespace rb {

class TeacherImport;

// The preview of an import, one line per row of the file: its row number,
// whether it will be added or why it is refused, then the values that will
// be stored. Reads straight from the import's checked rows.
class ImportPreviewModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ImportPreviewModel(QObject* parent = nullptr);

    // Shows the rows of `import` (null: none); call again after each check.
    void show(const TeacherImport* import);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const TeacherImport* m_import = nullptr;
};

} // namespace rb
