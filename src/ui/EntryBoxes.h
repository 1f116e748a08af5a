#pragma once

#include <QComboBox>
#include <QDateEdit>
#include <QVariant>

class QPlainTextEdit;

namespace rb {

// A combo box that offers its list and accepts typed text, and that can be
// made read-only like a text box (no typing, no list, no wheel changes).
class EntryCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit EntryCombo(QWidget* parent = nullptr);

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }
    void showPopup() override;
    void hidePopup() override;

Q_SIGNALS:
    // An entry was chosen from the list (popup or arrow keys); typing an
    // entry's text does not count.
    void chosenFromList(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_readOnly = false;
    bool m_choosing = false;
};

// A date picker that always holds a date, shown in the workstation's short
// date form; a stored row without a date shows an empty picker.
class DatePicker : public QDateEdit
{
    Q_OBJECT

public:
    explicit DatePicker(QWidget* parent = nullptr);

    // ISO text (YYYY-MM-DD) or a null value for "no date".
    void setStoredValue(const QVariant& value);
    QVariant storedValue() const;

protected:
    // Tab leaves the box, as in every other box; the arrow keys move between
    // day, month and year.
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

// Text, read-only state and selection of any entry box (text box, multi-line
// text box or combo box).
QString boxText(const QWidget* box);
void setBoxText(QWidget* box, const QString& text);
void setBoxReadOnly(QWidget* box, bool readOnly);
bool isBoxReadOnly(const QWidget* box);
void selectWholeText(QWidget* box);

// The workstation's short date form with the year in four digits.
QString shortDateFormat();

// Holds a multi-line text box to at most `maxLength` characters, as a text
// box's maxLength does: typed or pasted text beyond it is dropped.
void limitLength(QPlainTextEdit* box, int maxLength);

} // namespace rb
