/*
 * Combo box, date picker and helper functions that let screens treat their entry boxes alike. The
 * combo raises m_choosing around popup and arrow-key choices, and passes an activation on as
 * chosenFromList only while it is set; m_readOnly gates its popup, keys and wheel. The date picker
 * keeps NoDate as its minimum and turns it back into a null value when read. The box helpers find
 * the kind of widget by qobject_cast and leave other kinds alone.
 */
#include "ui/EntryBoxes.h"

#include "data/CaseFolding.h"
#include "data/Clock.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTimer>

namespace rb {
namespace {

// The earliest date a picker can hold stands for "no date".
const QDate NoDate(100, 1, 1);

} // namespace

EntryCombo::EntryCombo(QWidget* parent)
    : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Making the box editable gives it a completer of Qt's own, so this has to follow setEditable;
    // without one, text stays as typed.
    setCompleter(nullptr);
    // Qt also activates an entry when typed text matches it and editing ends.
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (m_choosing)
            Q_EMIT chosenFromList(index);
    });
}

void EntryCombo::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    lineEdit()->setReadOnly(readOnly);
}

void EntryCombo::showPopup()
{
    if (!m_readOnly)
        QComboBox::showPopup();
}

void EntryCombo::hidePopup()
{
    QComboBox::hidePopup();
    // The popup's choice is activated right after it closes.
    m_choosing = true;
    // The zero timer fires once control is back in the event loop, after that activation. It also
    // clears the flag when the popup closed without a choice.
    QTimer::singleShot(0, this, [this] { m_choosing = false; });
}

void EntryCombo::keyPressEvent(QKeyEvent* event)
{
    // Arrow keys and page keys would pick another list entry.
    if (m_readOnly && event->key() != Qt::Key_Tab && event->key() != Qt::Key_Backtab) {
        // An ignored key goes on to the parent widget, while Tab and Backtab take the normal path
        // and move the focus.
        event->ignore();
        return;
    }
    const int key = event->key();
    // The base class emits activated while it handles the key, so the flag is needed only during
    // that call.
    m_choosing = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    QComboBox::keyPressEvent(event);
    m_choosing = false;
}

void EntryCombo::wheelEvent(QWheelEvent* event)
{
    if (m_readOnly) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

DatePicker::DatePicker(QWidget* parent)
    : QDateEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(shortDateFormat());
    setMinimumDate(NoDate);
    // Qt shows this text in place of the date while the box holds its minimum, so NoDate looks
    // blank.
    setSpecialValueText(QStringLiteral(" "));
    setDate(Clock::today());
}

void DatePicker::setStoredValue(const QVariant& value)
{
    const QDate date = QDate::fromString(value.toString(), Qt::ISODate);
    // A null value or text that is no date, such as 2024-02-30, parses as invalid and becomes
    // NoDate.
    setDate(date.isValid() ? date : NoDate);
}

QVariant DatePicker::storedValue() const
{
    return date() == NoDate ? QVariant() : QVariant(date());
}

QString boxText(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText();
    if (const auto* multi = qobject_cast<const QPlainTextEdit*>(box))
        return multi->toPlainText();
    return {};
}

void setBoxText(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(box))
        combo->setEditText(text);
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(box))
        multi->setPlainText(text);
}

// The read-only state of a combo box exists only in EntryCombo, so a plain QComboBox is left as it
// is and isBoxReadOnly gives false for it.
void setBoxReadOnly(QWidget* box, bool readOnly)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setReadOnly(readOnly);
    else if (auto* combo = qobject_cast<EntryCombo*>(box))
        combo->setReadOnly(readOnly);
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(box))
        multi->setReadOnly(readOnly);
}

bool isBoxReadOnly(const QWidget* box)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->isReadOnly();
    if (const auto* combo = qobject_cast<const EntryCombo*>(box))
        return combo->isReadOnly();
    if (const auto* multi = qobject_cast<const QPlainTextEdit*>(box))
        return multi->isReadOnly();
    return false;
}

void selectWholeText(QWidget* box)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
    else if (auto* dates = qobject_cast<QDateEdit*>(box))
        dates->selectAll();
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(box))
        multi->selectAll();
}

QString shortDateFormat()
{
    // The same form as the date-of-birth search matches against.
    return systemShortDateFormat();
}

void limitLength(QPlainTextEdit* box, int maxLength)
{
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box, maxLength] {
        const QString text = box->toPlainText();
        if (text.size() <= maxLength)
            return;
        // Blocking the box's signals keeps setPlainText from calling this handler again. With
        // maxLength 5, "abcdef" becomes "abcde"; the new text puts the cursor at the start, hence
        // the move to the end.
        const QSignalBlocker blocker(box);
        box->setPlainText(text.left(maxLength));
        box->moveCursor(QTextCursor::End);
    });
}

} // namespace rb
