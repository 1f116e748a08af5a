/*
 * Shows one teacher's history in a captioned table and puts off reading it until it can be seen.
 * followTeacher stores the number and marks the list stale; reload then runs at once if the view
 * is visible, or from showEvent when it next appears. The caption reports the count, the lack of a
 * teacher or a read failure.
 */
#include "TeacherHistoryView.h"

#include "HistoryEntryModel.h"
#include "data/DbError.h"
#include "registers/History.h"
#include "registers/HistoryText.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace rb {

// Builds the widgets without calling `database`. The view starts out stale, so the first time it
// is shown it reads.
TeacherHistoryView::TeacherHistoryView(RegisterKind kind, std::function<Connection&()> database,
                                       QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_database(std::move(database))
{
    setObjectName(QStringLiteral("TeacherHistory"));
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("lblTeacherHistory"));
    m_caption->setWordWrap(true);
    m_model = new HistoryEntryModel(this);
    // Goes together with the word wrap and the row heights fitted to contents below: without
    // those, the extra lines would be cut off.
    m_model->setDetailsOnLines(true);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("TeacherHistoryList"));
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setTabKeyNavigation(false);
    m_list->setWordWrap(true);
    m_list->setAccessibleName(tr("History of changes of the teacher shown"));
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->horizontalHeader()->setStretchLastSection(true);
    // Wide enough for a time written at another UTC offset.
    m_list->setColumnWidth(
        HistoryEntryModel::When,
        m_list->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00:00 UTC+00:00")) + 16);
    const QString longestRegister = historyRegisterName(RegisterKind::Transferred);
    for (int column : {HistoryEntryModel::Register, HistoryEntryModel::Teacher})
        m_list->setColumnWidth(column, m_list->fontMetrics().horizontalAdvance(longestRegister) + 16);
    m_caption->setBuddy(m_list);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_list, 1);
}

// Marks the list stale even when the number is the same, so that calling this after a save reads
// the new entries. Several calls while hidden lead to one read, for the last number.
void TeacherHistoryView::followTeacher(std::optional<qint64> number)
{
    m_number = number;
    m_stale = true;
    if (isVisible())
        reload();
}

void TeacherHistoryView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_stale)
        reload();
}

// The stale mark is cleared before reading, so a failed read is not repeated each time the view is
// shown; the next followTeacher call tries again.
void TeacherHistoryView::reload()
{
    m_stale = false;
    if (!m_number) {
        m_model->setEntries({});
        m_caption->setText(tr("No stored teacher is shown."));
        return;
    }
    try {
        // The connection is asked for inside the try block, so a DbError thrown while getting it
        // also ends up in the caption.
        m_model->setEntries(History::ofTeacher(m_database(), m_kind, *m_number));
    } catch (const DbError& error) {
        // Emptied so that the entries of the teacher shown before do not stand under this one's
        // error.
        m_model->setEntries({});
        m_caption->setText(
            tr("The history of Duradev No %1 could not be read: %2").arg(*m_number).arg(error.description()));
        return;
    }
    const qsizetype count = m_model->rowCount();
    // For teacher 12 with one entry this reads "History of changes of Duradev No 12: 1 entry";
    // with three it ends in "3 entries".
    m_caption->setText(tr("History of changes of Duradev No %1: %2")
                           .arg(*m_number)
                           .arg(count == 1 ? tr("1 entry") : tr("%1 entries").arg(count)));
    m_list->scrollToBottom();
}

} // namespace rb
