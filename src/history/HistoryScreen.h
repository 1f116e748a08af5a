#pragma once

#include "registers/History.h"

#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace rb {

class AppContext;
class HistoryEntryModel;

// The administrator's history of changes: a window of its own listing the
// entries a filter chooses (date range, who, kind of event, teacher number,
// text), with "Verify history", a printed list through the report preview
// (print, PDF, spreadsheet) and a spreadsheet export. It shows the data of
// the database in use and closes before that database does.
class HistoryScreen : public QWidget
{
    Q_OBJECT

public:
    // Opens the screen and returns at once; the window deletes itself when
    // closed. An operator is refused (the refusal is shown) and gets none.
    static HistoryScreen* open(AppContext& app, QWidget* parent);

    // Lists the entries the filter boxes choose; a failure is shown.
    void applyFilter();
    void clearFilter();
    // Checks the chain and the heads remembered for this database, says what
    // it found, records the check and remembers the head when it is whole.
    void verifyHistory();
    // The list as shown, printable (a preview of its own).
    void printList();
    // Writes the list as shown to an owner-only spreadsheet file; false when
    // nothing was written (cancelled, or the failure shown).
    bool exportList(const QString& path);

    HistoryFilter filter() const;
    const HistoryEntryModel& model() const { return *m_model; }

private:
    HistoryScreen(AppContext& app, QWidget* parent);
    void buildControls();
    void fillWhoChoices();
    void chooseAndExport();
    // What the filter chose, for the printed list's subtitle.
    QString filterDescription() const;
    void showCount();

    AppContext& m_app;
    HistoryEntryModel* m_model = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QComboBox* m_who = nullptr;
    QComboBox* m_kind = nullptr;
    QLineEdit* m_teacher = nullptr;
    QLineEdit* m_text = nullptr;
    QLabel* m_count = nullptr;
    QTableView* m_list = nullptr;
    QPushButton* m_filter = nullptr;
};

} // namespace rb
