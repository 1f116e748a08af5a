#pragma once

#include "registers/TeacherRegister.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QTableView;

namespace rb {

class Connection;
class HistoryEntryModel;

// The history of changes of the teacher a register screen shows (when, who,
// what changed: old and new values), from that teacher's own arrival in the
// register, followed across leaving and return. The screen tells it which
// teacher is shown; it reads the history only while it is visible, again
// each time the teacher shown changes or is saved.
class TeacherHistoryView : public QWidget
{
    Q_OBJECT

public:
    // `database` lends the screen's connection when the history is read.
    TeacherHistoryView(RegisterKind kind, std::function<Connection&()> database, QWidget* parent = nullptr);

    // The teacher shown now, by number; none while no stored teacher is shown.
    void followTeacher(std::optional<qint64> number);
    std::optional<qint64> teacher() const { return m_number; }
    const HistoryEntryModel& model() const { return *m_model; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void reload();

    RegisterKind m_kind;
    std::function<Connection&()> m_database;
    std::optional<qint64> m_number;
    bool m_stale = true;
    QLabel* m_caption = nullptr;
    QTableView* m_list = nullptr;
    HistoryEntryModel* m_model = nullptr;
};

} // namespace rb
