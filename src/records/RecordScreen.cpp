// Loading the register, showing a teacher, browse and entry mode, navigation.
#include "RecordScreen.h"

#include "RegisterModel.h"
#include "SearchPanel.h"
#include "ServiceDatesPanel.h"
#include "data/Numbers.h"
#include "history/TeacherHistoryView.h"
#include "ui/AppContext.h"
#include "ui/EntryBoxes.h"
#include "ui/EscapeKey.h"
#include "ui/MessageBox.h"
#include "ui/RecordNavigator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

namespace rb {
namespace {

enum Tab { DetailView = 0, IndividualView = 1 };

QSet<int> dateColumns(const RegisterConfig& config)
{
    QSet<int> columns;
    for (int i = 0; i < config.fields.size(); ++i)
        if (config.fields[i].kind == FieldKind::Date)
            columns.insert(i);
    return columns;
}

} // namespace

RecordScreen::RecordScreen(AppContext& app, const RegisterConfig& config, QWidget* parent)
    : QWidget(parent)
    , m_app(app)
    , m_config(config)
    , m_teachers(config.kind)
    , m_fields(config)
{
    setAttribute(Qt::WA_DeleteOnClose);
    m_model = new RegisterModel(m_register, dateColumns(config), this);
    buildLayout();
    m_fields.fillLists();
    setFixedSize(sizeHint());
    installEntryRules();
    loadScreen();

    connect(m_navigator, &RecordNavigator::beeped, this, &RecordScreen::beeped);
    connect(m_cmdNew, &QAbstractButton::clicked, this, &RecordScreen::newRecord);
    connect(m_cmdEdit, &QAbstractButton::clicked, this, &RecordScreen::editRecord);
    connect(m_cmdCancel, &QAbstractButton::clicked, this, &RecordScreen::cancelEntry);
    connect(m_cmdClose, &QAbstractButton::clicked, this, &RecordScreen::closeScreen);
    // Esc on "Detail view" leaves the search, as its Cancel does; on "Change
    // history" it goes back to the teacher; elsewhere it closes the screen,
    // but never while an entry is being typed.
    pressOnEscape(this, [this]() -> QAbstractButton* {
        if (m_tabs->currentIndex() == DetailView)
            return m_search->cancelButton();
        if (m_tabs->currentWidget() == m_changeHistory) {
            m_tabs->setCurrentIndex(IndividualView);
            return nullptr;
        }
        return m_browsing ? m_cmdClose : nullptr;
    });
    connect(m_cmdSave, &QAbstractButton::clicked, this, &RecordScreen::save);
    connect(m_cmdDelete, &QAbstractButton::clicked, this, &RecordScreen::deleteRecord);
    connect(m_cmdBrowse, &QAbstractButton::clicked, this, &RecordScreen::browsePicture);
    connect(m_cmdPreview, &QAbstractButton::clicked, this, &RecordScreen::deletePicture);
    connect(m_searchButton, &QAbstractButton::clicked, this, [this] { m_tabs->setCurrentIndex(DetailView); });
    connect(m_tabs, &QTabWidget::currentChanged, this, &RecordScreen::onTabChanged);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &RecordScreen::onGridRowChosen);
}

RecordScreen::~RecordScreen()
{
    // The grid's model reads the register view, which goes before the children.
    m_grid->setModel(nullptr);
    delete m_model;
}

void RecordScreen::loadScreen()
{
    m_connection = &m_app.database();
    m_model->beginReload();
    m_teachers.open(*m_connection);
    m_model->endReload();
    ShowRecord();
    LockFields(true);
    SetBrowseButtons(true);
    m_tabs->setCurrentIndex(IndividualView);
    m_recordCount->setText(QString::number(m_register.recordCount()));
    m_serviceDates->reset();
    ShowPicture();
}

QWidget* RecordScreen::control(const QString& name) const
{
    return m_fields.control(name);
}

QLineEdit* RecordScreen::lineBox(const char* name) const
{
    return m_fields.lineBox(name);
}

EntryCombo* RecordScreen::comboBox(const char* name) const
{
    return m_fields.comboBox(name);
}

void RecordScreen::ShowRecord()
{
    if (!m_register.bof() && !m_register.eof())
        m_fields.showRow(m_register);
    ShowCounter();
    followTeacherHistory();
}

void RecordScreen::followTeacherHistory()
{
    const bool typingNew = m_addingRecord && !m_browsing;
    m_changeHistory->followTeacher(
        m_register.hasCurrent() && !typingNew
            ? std::optional<qint64>(m_register.field(m_teachers.keyColumn()).toLongLong())
            : std::nullopt);
}

void RecordScreen::ShowCounter()
{
    m_navigator->showCounter();
}

void RecordScreen::LockFields(bool locked)
{
    m_fields.setLocked(locked);
}

void RecordScreen::ClearFields()
{
    m_fields.clearBoxes();
    control(QStringLiteral("txtTeNo"))->setFocus();
}

void RecordScreen::SetBrowseButtons(bool e)
{
    m_browsing = e;
    const bool administrator = !m_app.isOperator();
    // The teacher shown is acted on through the current row of the register
    // view. With none (an empty register, a search that found nobody) the
    // boxes may still show a teacher, but nothing may act on it.
    const bool current = m_register.hasCurrent();
    m_navigator->setBrowsing(e);
    m_cmdNew->setEnabled(e && administrator);
    m_cmdEdit->setEnabled(e && administrator && current);
    m_cmdDelete->setEnabled(e && administrator && current);
    // Save of an edit writes the current row; a new teacher needs none.
    m_cmdSave->setEnabled(!e && (m_addingRecord || current));
    for (QAbstractButton* button : {m_cmdCancel, m_cmdBrowse, m_cmdPreview})
        button->setEnabled(!e);
    // Moving the teacher to the other register; on the serving register only
    // in browse mode.
    m_serviceDates->moveButton()->setEnabled(current && (e || !m_config.entryModeLocksLeaving));
    m_serviceDates->followMode(current, e);
    if (m_cmdImportCsv)
        m_cmdImportCsv->setEnabled(e && administrator);
    followTeacherHistory();
}

QString RecordScreen::NextDuradevNumber()
{
    const std::optional<qint64> number = m_teachers.nextNumber();
    return number ? QString::number(*number) : QString();
}

void RecordScreen::reloadRegister(const std::function<void()>& read)
{
    // The grid and the buttons follow the rows, also when reading failed.
    const auto follow = [this] {
        m_model->endReload();
        SetBrowseButtons(m_browsing);
    };
    m_model->beginReload();
    try {
        read();
    } catch (...) {
        follow();
        throw;
    }
    follow();
}

void RecordScreen::requeryRegister()
{
    reloadRegister([this] { m_teachers.requery(); });
}

void RecordScreen::returnToPosition(int position)
{
    if (m_register.recordCount() == 0)
        return;
    m_register.setAbsolutePosition(std::clamp(position, 1, m_register.recordCount()));
}

void RecordScreen::beep()
{
    QApplication::beep();
    Q_EMIT beeped();
}

void RecordScreen::setLeavingControlsEnabled(bool enabled)
{
    if (!m_config.entryModeLocksLeaving)
        return;
    m_serviceDates->setPensionEnabled(enabled);
    m_serviceDates->moveButton()->setEnabled(enabled && m_register.hasCurrent());
    for (QAbstractButton* button : {m_searchButton, m_cmdClose})
        button->setEnabled(enabled);
    // The grid would move the current row under the typed values.
    m_tabs->setTabEnabled(DetailView, enabled);
}

void RecordScreen::newRecord()
{
    LockFields(false);
    ClearFields();
    m_addingRecord = true;
    SetBrowseButtons(false);
    clearPicture();
    setLeavingControlsEnabled(false);
    if (!m_config.proposeNumber)
        return;
    QString number;
    try {
        number = NextDuradevNumber();
    } catch (const DbError&) {
        // The number is left for the user to type.
    }
    lineBox("txtTeNo")->setText(number);
    control(number.isEmpty() ? QStringLiteral("txtTeNo") : QStringLiteral("txtFName"))->setFocus();
}

void RecordScreen::editRecord()
{
    LockFields(false);
    m_addingRecord = false;
    SetBrowseButtons(false);
    setLeavingControlsEnabled(false);
}

void RecordScreen::cancelEntry()
{
    if (showMessage(this, tr("Do you really want to cancel this update?"), tr("CANCEL"), MsgButtons::YesNo,
                    MsgIcon::Warning) != QMessageBox::Yes)
        return;
    m_register.cancelUpdate();
    if (m_register.recordCount() > 0)
        m_register.moveFirst();
    showCurrentOrNothing();
    ShowPicture();
    LockFields(true);
    SetBrowseButtons(true);
    setLeavingControlsEnabled(true);
}

void RecordScreen::showCurrentOrNothing()
{
    if (m_register.hasCurrent()) {
        ShowRecord();
        return;
    }
    // Nothing to show: the values in the boxes must not look like a stored teacher.
    m_fields.clearBoxes();
    ShowCounter();
}

void RecordScreen::closeScreen()
{
    m_app.unlockToolbar();
    close();
}

void RecordScreen::onTabChanged(int index)
{
    ShowRecord();
    ShowCounter();
    if (index == DetailView && m_register.absolutePosition() > 0) {
        const QSignalBlocker blocker(m_grid->selectionModel());
        m_model->fetchUpTo(m_register.absolutePosition() - 1);
        m_grid->selectRow(m_register.absolutePosition() - 1);
    }
    m_search->playAnimation();
}

void RecordScreen::onGridRowChosen(const QModelIndex& current)
{
    if (current.isValid() && current.row() < m_register.recordCount())
        m_register.setAbsolutePosition(current.row() + 1);
}

} // namespace rb
