#pragma once

#include "RegisterConfig.h"

#include <QHash>
#include <QList>
#include <QVariant>

class QLineEdit;
class QWidget;

namespace rb {

class EntryCombo;
class RecordSet;

// The controls that show and collect one teacher's row: one per column of the
// register, in stored order, each named by the register's field table. The
// record screen places them in its frames (which then own them); this class
// reads rows into them and their values out.
class TeacherFields
{
public:
    explicit TeacherFields(const RegisterConfig& config);

    // The control of a field by objectName; every name asked for must exist.
    QWidget* control(const QString& name) const;
    // The control of a column of the register; every column asked for must exist.
    QWidget* controlOfColumn(const QString& column) const;
    QLineEdit* lineBox(const char* name) const;
    EntryCombo* comboBox(const char* name) const;
    bool isField(const QString& name) const { return m_byName.contains(name); }

    // Fills the lists of the combo boxes without choosing an entry.
    void fillLists();
    // Shows the current row of `rows` (which must have one).
    void showRow(const RecordSet& rows);
    // The values to store: `number` first, then every other field in stored
    // order (texts trimmed, dates as ISO text or NULL).
    QVariantList values(qint64 number) const;
    void setLocked(bool locked);
    // Empties the text and combo boxes; the dates keep their values.
    void clearBoxes();

private:
    const RegisterConfig& m_config;
    QHash<QString, QWidget*> m_byName;
    QList<QWidget*> m_byColumn;
    QList<QWidget*> m_entryBoxes; // the text and combo boxes
};

} // namespace rb
