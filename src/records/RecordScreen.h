#pragma once

#include "RegisterConfig.h"
#include "TeacherFields.h"
#include "data/Connection.h"
#include "data/RecordSet.h"
#include "registers/TeacherRegister.h"

#include <QHash>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QGroupBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QTabWidget;
class QTableView;

namespace rb {

class AppContext;
class DatePicker;
class DbError;
class EntryCombo;
class ServiceDatesPanel;
class RecordNavigator;
class SearchPanel;
class RegisterModel;
class TeacherHistoryView;

// The register screen: one teacher at a time on "Individual view", the whole
// register in a grid on "Detail view", both over one register view (a
// snapshot of the table with one current position) that a TeacherRegister
// reads and writes. The screen shows and collects through its parts: the
// field controls (TeacherFields) in their frames (TeacherForm), the search
// panel (SearchPanel) and the register's history tools (LeavingPanel or
// ReturnPanel); the differences between the two registers come from a
// RegisterConfig.
//
// Opening the database happens in the constructor; a failure raises DbError
// and no screen is made. Close unlocks the main window's toolbar and closes
// the screen, which deletes itself.
class RecordScreen : public QWidget
{
    Q_OBJECT

public:
    explicit RecordScreen(AppContext& app, const RegisterConfig& config = servingRegister(),
                          QWidget* parent = nullptr);
    ~RecordScreen() override;

    // The routines of the screen.
    void ShowRecord();
    void ShowCounter();
    void LockFields(bool locked);
    void ClearFields();
    // Browse mode (e) or entry mode. Buttons that act on the teacher shown
    // (Edit, Delete, Save of an edit, moving the teacher, the bio-data sheet)
    // also follow whether the register view has a current row; the screen
    // calls this again whenever the rows of the register view change.
    void SetBrowseButtons(bool e);
    void ShowPicture();
    void ShowDefaultPicture();
    // The proposed number of a new teacher as text; empty when none can be formed.
    QString NextDuradevNumber();

    bool AddingRecord() const { return m_addingRecord; }
    const RegisterConfig& config() const { return m_config; }
    const RecordSet& registerView() const { return m_register; }

Q_SIGNALS:
    // Sounded with the system beep (navigation past either end, Delete where
    // the register beeps on it).
    void beeped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Layout (RecordScreenLayout.cpp).
    void buildLayout();
    QWidget* buildIndividualView();
    QWidget* buildDetailView();
    QGroupBox* buildPictureFrame();
    // The register's history panel, wired to the screen.
    QWidget* buildHistoryTools();
    QWidget* buildCommandRow();
    // The "Change history" page: the history of changes of the teacher shown.
    QWidget* buildChangeHistory();
    // Tells that page which stored teacher is shown now (none while a new
    // one is typed).
    void followTeacherHistory();

    // Register view, modes and navigation (RecordScreen.cpp).
    void loadScreen();
    // Runs `read`, which replaces the rows of the register view, with the grid
    // and the buttons following.
    void reloadRegister(const std::function<void()>& read);
    void requeryRegister();
    void returnToPosition(int position);
    void newRecord();
    void editRecord();
    void cancelEntry();
    void closeScreen();
    void setLeavingControlsEnabled(bool enabled);
    void onTabChanged(int index);
    void onGridRowChosen(const QModelIndex& current);
    void beep();
    // The current row in the boxes, or empty boxes when there is none.
    void showCurrentOrNothing();

    // Search, results grid and animation (RecordSearch.cpp).
    QWidget* buildSearchFrame();
    void runSearch();
    void cancelSearch();
    void pickGridRow(const QModelIndex& index);
    // Makes the row with this stored key current, if the register view holds it.
    void goToKey(const QVariant& key);

    // Pension date, leaving the school and coming back (RecordLeaving.cpp).
    // After a teacher was removed and the register view re-read: the second
    // teacher, or the empty register with Delete disabled.
    bool showAfterRemoval(); // false: the register is empty
    // The stored key of the teacher shown, when the number box still holds it.
    std::optional<QVariant> shownStoredKey();
    void leaveSchool();
    void returnToSchool();
    // Copies the teacher shown (the current row, with these values, the
    // number first) into the other register, then re-reads this register with
    // the teacher still current. A refusal is shown under `title` (a current
    // row changed or removed elsewhere, or `alreadyThere` for a number already
    // present) and false returned.
    bool copyToRegister(RegisterKind target, const QVariantList& values, const QString& alreadyThere,
                        const QString& title);

    // Save and Delete (RecordScreenSave.cpp).
    void save();
    bool checkMandatoryBoxes();
    std::optional<qint64> checkedTeacherNumber();
    void writeRow(const QVariantList& values);
    void deleteRecord();
    // Asks "delete?", then removes the teacher with this stored key and shows the next one.
    void confirmAndDelete(const QVariant& key);
    // Removes the row with this stored key and re-reads the register view.
    void removeByKey(const QVariant& key);
    void showFailure(const DbError& error);
    // For a write refused because the teacher was changed or removed
    // elsewhere after this screen read it (another copy of the program on the
    // same database, DbError::isStaleRow): tells the clerk that nothing was
    // done to the teacher with this stored key (`nothingDone` says what, as in
    // "Nothing has been deleted"), then shows what is stored now.
    void reportStale(const DbError& error, const QVariant& key, const QString& nothingDone,
                     const QString& title);
    // Save's refusal: the typed values stay until the clerk chooses to see the
    // stored ones, which ends entry mode.
    void reportStaleSave(const DbError& error);
    // Re-reads the register view and shows the teacher with this stored key,
    // or the same position when the teacher is gone.
    void showStoredAgain(const QVariant& key);

    // Typing rules (RecordEntryRules.cpp).
    void installEntryRules();
    bool pressEnter(QWidget* from);
    void filterNumberBox(QLineEdit* box, bool trim);
    void onCivilChosen(int index);

    // The bio-data sheet of the boxes as they stand (RecordBioData.cpp).
    void printBioData();

    // Spreadsheet export of the grid and import of teachers (RecordSpreadsheets.cpp).
    QWidget* buildSpreadsheetButtons();
    void exportGrid();
    void importTeachers();

    // Picture (RecordPicture.cpp).
    void clearPicture();
    bool showPictureFile(const QString& path);
    void browsePicture();
    void deletePicture();

    // The form's controls by objectName (RecordScreen.cpp).
    QWidget* control(const QString& name) const;
    QLineEdit* lineBox(const char* name) const;
    EntryCombo* comboBox(const char* name) const;

    AppContext& m_app;
    const RegisterConfig& m_config;
    Connection* m_connection = nullptr; // the program's, lent
    TeacherRegister m_teachers;
    RecordSet& m_register = m_teachers.view(); // the register view
    RegisterModel* m_model = nullptr;
    bool m_addingRecord = false;
    bool m_browsing = true; // the mode last set by SetBrowseButtons

    TeacherFields m_fields;

    QTabWidget* m_tabs = nullptr;
    QTableView* m_grid = nullptr;
    QLabel* m_headerName = nullptr;
    QLabel* m_headerNumber = nullptr;
    QLabel* m_recordCount = nullptr;
    SearchPanel* m_search = nullptr;
    QLabel* m_image = nullptr;
    ServiceDatesPanel* m_serviceDates = nullptr;   // the tools of the "History" frame
    TeacherHistoryView* m_changeHistory = nullptr; // the "Change history" page
    RecordNavigator* m_navigator = nullptr;        // the arrows and the counter
    QAbstractButton* m_cmdNew = nullptr;
    QAbstractButton* m_cmdEdit = nullptr;
    QAbstractButton* m_cmdDelete = nullptr;
    QAbstractButton* m_cmdSave = nullptr;
    QAbstractButton* m_cmdCancel = nullptr;
    QAbstractButton* m_cmdClose = nullptr;
    QAbstractButton* m_cmdBrowse = nullptr;
    QAbstractButton* m_cmdPreview = nullptr;
    QAbstractButton* m_searchButton = nullptr;
    QAbstractButton* m_cmdImportCsv = nullptr; // the administrator's, on the serving register only
};

} // namespace rb
