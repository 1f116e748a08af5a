#pragma once

#include <QDialog>
#include <QList>
#include <QSize>
#include <memory>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStringListModel;
class QTableView;

namespace rb {

class Connection;
class DbError;
class ImportPreviewModel;
class TeacherImport;

// Adds serving teachers from a spreadsheet file: the clerk chooses the file
// and, if wanted, a folder of photographs named by teacher number; maps the
// file's columns to the teacher columns; sees row by row what will be stored
// and what is refused and why; then imports. The rows are stored together or
// not at all, behind a progress dialog whose Cancel stores nothing.
class ImportDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ImportDialog(Connection& connection, QWidget* parent = nullptr);
    ~ImportDialog() override;

    // Reads a spreadsheet file as if the clerk had chosen it and previews it;
    // a file that cannot be read is reported and false returned.
    bool openFile(const QString& path);
    // Uses the photographs of `folder` (empty: none) and checks again.
    void setPhotographFolder(const QString& folder);
    const TeacherImport* import() const { return m_import.get(); }
    // Teachers stored by the last import, or 0.
    int storedCount() const { return m_stored; }

private:
    void chooseFile();
    void choosePhotographFolder();
    void buildMapping();
    void check();
    void showCheck();
    // The file changed under the preview: says so (`why`), then reads it
    // again as it is now.
    void previewAgain(const QString& why);
    void clearImport();
    void importRows();
    // A failure of the database as this dialog tells it: one that is told
    // in words as showDataError tells it, any other with its number.
    void showFailure(const DbError& error);

    class MappingBox;
    // The sizes every mapping box takes, worked out by the first.
    struct MappingSizes
    {
        QSize hint;
        QSize minimum;
    };

    Connection& m_connection;
    std::unique_ptr<TeacherImport> m_import;
    QString m_photographFolder;
    int m_stored = 0;

    QLineEdit* m_file = nullptr;
    QLineEdit* m_folder = nullptr;
    QPushButton* m_clearFolder = nullptr;
    QWidget* m_mappingArea = nullptr;
    QGridLayout* m_mappingGrid = nullptr;
    QList<QComboBox*> m_mappingBoxes;
    QStringListModel* m_choices = nullptr; // what every mapping box offers
    MappingSizes m_mappingSizes;
    QLabel* m_unmapped = nullptr;
    ImportPreviewModel* m_model = nullptr;
    QTableView* m_preview = nullptr;
    QLabel* m_summary = nullptr;
    QPlainTextEdit* m_photoNotes = nullptr;
    QPushButton* m_importButton = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace rb
