#pragma once

#include "data/Connection.h"
#include "data/RecordSet.h"
#include "reportengine/DetailReports.h"
#include "reportengine/ExperienceReports.h"
#include "ui/ReportPreview.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace rb {

class AppContext;

// The report selection screen: three frames of options, each with its own
// print button ("Details Option", "Field Select", "Experience "), and Exit.
// A borderless child of the main window's screen area; the opener places it
// and locks the toolbar, Exit unlocks it and closes the screen.
class ReportSelectionScreen : public QWidget
{
    Q_OBJECT

public:
    explicit ReportSelectionScreen(AppContext& app, QWidget* parent = nullptr);
    ~ReportSelectionScreen() override;

    // The subject named in the subtitle of the present-subject list.
    const QString& subjectHeading() const { return m_subjectHeading; }
    // The preview this screen opened last, while it is open.
    ReportPreview* lastPreview() const { return m_lastPreview; }

private:
    void buildDetailsFrame();
    void buildFieldFrame();
    void buildExperienceFrame();
    void load();

    DetailOption detailOption() const;
    void detailOptionChosen(DetailOption option);
    void printDetails(); // Command2
    // Makes a list on the screen's connection and shows its preview; a
    // database failure is told to the user under `title`.
    void previewList(const QString& title, const std::function<report::Report(Connection&)>& make);
    // The screen's connection, opened again when the load could not open it.
    Connection& connection();
    SchoolFrame school() const;

    void fieldOptionChosen();
    void fieldComboChosen(int index); // 0..2: cmb1..cmb3
    void setComboLocked(QComboBox* combo, bool locked);
    ChosenField chosenField(int index) const;
    void printWholeSelection();      // Command3
    void printTeacherSheet();        // Command4
    void printIndividualSelection(); // Command5

    ExperienceKind experienceKind() const;
    void experienceOptionChosen();
    void printExperience(); // Command7
    void monthOptionChosen();
    void showIncrements(); // Command9
    void exitScreen();     // Command1

    AppContext& m_app;
    RecordSet m_records;
    QString m_subjectHeading;
    int m_thisMonth = 0; // 1 to 12: the month in which the screen was opened
    QPointer<ReportPreview> m_lastPreview;

    // Details Option
    QRadioButton* m_optAll = nullptr;
    QRadioButton* m_optSub = nullptr;
    QRadioButton* m_optReligion = nullptr;
    QRadioButton* m_optCivil = nullptr;
    QRadioButton* m_optGrade = nullptr;
    QRadioButton* m_optEduQua = nullptr;
    QRadioButton* m_optProQua = nullptr;
    QRadioButton* m_optNone = nullptr; // hidden; checked while no option is chosen
    QLabel* m_subjectHint = nullptr;
    QLabel* m_subjectCaption = nullptr;
    QLineEdit* m_txtSub = nullptr;
    QComboBox* m_cmbReligion = nullptr;
    QComboBox* m_cmbCivil = nullptr;
    QComboBox* m_cmbGrade = nullptr;
    QComboBox* m_cmbEduQua = nullptr;
    QComboBox* m_cmbProQua = nullptr;

    // Field Select
    QRadioButton* m_optWhole = nullptr;
    QRadioButton* m_optIndividual = nullptr;
    QRadioButton* m_optSignatureSheet = nullptr;
    QRadioButton* m_optTeacherList = nullptr;
    std::array<QComboBox*, 3> m_fieldCombos{};
    std::array<QString, 3> m_fieldColumns;       // the column each field combo chose
    std::array<QLineEdit*, 3> m_columnHolders{}; // Text1..Text3: hidden, mirror m_fieldColumns
    QGroupBox* m_sexFrame = nullptr;
    QRadioButton* m_optMale = nullptr;
    QRadioButton* m_optFemale = nullptr;
    QRadioButton* m_optBothSexes = nullptr; // "All"
    QPushButton* m_printWhole = nullptr;
    QPushButton* m_printSheet = nullptr;
    QPushButton* m_printIndividual = nullptr;

    // Experience
    QRadioButton* m_optLife = nullptr;
    QRadioButton* m_optService = nullptr;
    QRadioButton* m_optCurrentSchool = nullptr;
    QRadioButton* m_optThisMonth = nullptr;
    QRadioButton* m_optSelectMonth = nullptr;
    QLabel* m_experienceCaption = nullptr;
    QLabel* m_experienceShortName = nullptr;
    QLabel* m_monthName = nullptr;
    QComboBox* m_cmbSalID = nullptr;
    QComboBox* m_cmbExp = nullptr;
    QComboBox* m_cmbExp1 = nullptr;
};

} // namespace rb
