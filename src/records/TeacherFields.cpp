/*
 * Makes one control for each field of the register's table and moves a teacher's row between those
 * controls and the record set. Position ties it together: index i in m_byColumn is field i of the
 * configuration and column i of the row, so the table must keep the stored order. Date pickers are
 * told apart from the other boxes throughout, since they carry a stored value that may be NULL
 * instead of text.
 */
#include "TeacherFields.h"

#include "data/RecordSet.h"
#include "registers/TeacherLists.h"
#include "ui/EntryBoxes.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace rb {
namespace {

QWidget* makeControl(const FieldBinding& field)
{
    QWidget* widget = nullptr;
    switch (field.kind) {
    case FieldKind::Text: {
        auto* line = new QLineEdit;
        if (field.limit > 0)
            line->setMaxLength(field.limit);
        widget = line;
        break;
    }
    case FieldKind::MultiLineText: {
        auto* multi = new QPlainTextEdit;
        // Tab moves on to the next control instead of being typed into the text.
        multi->setTabChangesFocus(true);
        multi->setFixedHeight(multi->fontMetrics().lineSpacing() * 2 + 10);
        // QPlainTextEdit has no maximum length setting, unlike QLineEdit, so a helper applies the
        // limit. As for the other kinds, a limit of 0 sets none.
        if (field.limit > 0)
            limitLength(multi, field.limit);
        widget = multi;
        break;
    }
    case FieldKind::Combo: {
        auto* combo = new EntryCombo;
        if (field.limit > 0)
            combo->lineEdit()->setMaxLength(field.limit);
        widget = combo;
        break;
    }
    case FieldKind::Date:
        widget = new DatePicker;
        break;
    }
    // Each FieldKind needs a case above that makes a widget, since it is used here unchecked.
    widget->setObjectName(QString::fromLatin1(field.control));
    return widget;
}

} // namespace

TeacherFields::TeacherFields(const RegisterConfig& config)
    : m_config(config)
{
    for (const FieldBinding& field : m_config.fields) {
        QWidget* widget = makeControl(field);
        // Dates stay out of this list, which is why setLocked() and clearBoxes() do not touch
        // them.
        if (field.kind != FieldKind::Date)
            m_entryBoxes.append(widget);
        m_byName.insert(widget->objectName(), widget);
        m_byColumn.append(widget);
    }
}

QWidget* TeacherFields::control(const QString& name) const
{
    QWidget* widget = m_byName.value(name);
    // The check exists only in builds with assertions; elsewhere an unknown name returns null.
    // isField() lets a caller ask first.
    Q_ASSERT_X(widget, "TeacherFields::control", qPrintable(name));
    return widget;
}

QWidget* TeacherFields::controlOfColumn(const QString& column) const
{
    for (qsizetype i = 0; i < m_config.fields.size(); ++i)
        if (column == QLatin1String(m_config.fields[i].column))
            return m_byColumn[i];
    // qFatal() ends the program, so no return value is needed after it.
    qFatal("no control shows the column %s", qPrintable(column));
}

QLineEdit* TeacherFields::lineBox(const char* name) const
{
    return qobject_cast<QLineEdit*>(control(QString::fromLatin1(name)));
}

EntryCombo* TeacherFields::comboBox(const char* name) const
{
    // Gives null when the control exists but is of another class, as lineBox("cmbSex") would for a
    // combo box.
    return qobject_cast<EntryCombo*>(control(QString::fromLatin1(name)));
}

void TeacherFields::fillLists()
{
    const QList<std::pair<const char*, QStringList>> fills = {
        {"cmbSex", teacher_lists::sexes()},
        {"cmbEthnic", teacher_lists::ethnicGroups()},
        {"cmbCivil", teacher_lists::civilStatuses()},
        {"cmbReligion", teacher_lists::religions()},
        {"cmbGrade", teacher_lists::grades()},
        {"cmbProQ", teacher_lists::proQualifications(m_config.kind)},
        {"cmbEdQ", teacher_lists::eduQualifications(m_config.kind)},
        {"cmbChil1", teacher_lists::childOccupations(m_config.kind)},
        {"cmbChil2", teacher_lists::childOccupations(m_config.kind)},
        {"cmbChil3", teacher_lists::childOccupations(m_config.kind)},
        {"cmbChil4", teacher_lists::childOccupations(m_config.kind)},
        {"cmbTitle", teacher_lists::titles()},
    };
    for (const auto& [name, values] : fills) {
        EntryCombo* combo = comboBox(name);
        // Adding the first entries to an empty combo box selects one and changes its text, so the
        // text is saved and put back. The entries are appended: a second call would list them
        // twice.
        const QString shown = combo->currentText();
        combo->addItems(values);
        combo->setEditText(shown); // filling the list does not choose an entry
    }
}

void TeacherFields::showRow(const RecordSet& rows)
{
    for (int column = 0; column < m_byColumn.size(); ++column) {
        QWidget* widget = m_byColumn[column];
        // Pickers get the value as it is, so a NULL date stays NULL; in the other boxes NULL and
        // empty text look the same.
        const QVariant value = rows.field(column);
        if (auto* picker = qobject_cast<DatePicker*>(widget))
            picker->setStoredValue(value);
        else
            setBoxText(widget, value.toString());
    }
}

QVariantList TeacherFields::values(qint64 number) const
{
    QVariantList values;
    values.append(number);
    // Starts at 1 because `number` already fills the first place; whatever the first column's box
    // shows is not read. With three fields the result is the number, then the values of columns 1
    // and 2.
    for (qsizetype column = 1; column < m_byColumn.size(); ++column) {
        const QWidget* widget = m_byColumn[column];
        if (const auto* picker = qobject_cast<const DatePicker*>(widget))
            values.append(picker->storedValue());
        else
            values.append(boxText(widget).trimmed());
    }
    return values;
}

void TeacherFields::setLocked(bool locked)
{
    for (QWidget* box : m_entryBoxes)
        setBoxReadOnly(box, locked);
}

void TeacherFields::clearBoxes()
{
    for (QWidget* box : m_entryBoxes)
        setBoxText(box, {});
}

} // namespace rb
