#pragma once

#include "ui/ScopedHook.h"

#include <QList>
#include <QMessageBox>
#include <QString>
#include <optional>

class QWidget;

namespace rb {

enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgIcon { None, Information, Warning, Critical, Question };

// The program's name, in every language; it also names the program's
// settings (the application name).
inline const QString ApplicationTitle = QStringLiteral("Rollbook");

// Every message of the program goes through here: a modal box with the text,
// a title (the application's title when none is given), buttons and icon.
// Enter presses `defaultButton`; left as NoButton it is OK, or Yes where the
// box asks Yes or No. Esc answers Cancel or No. Returns the button that was
// pressed.
QMessageBox::StandardButton showMessage(QWidget* parent, const QString& text, const QString& title = {},
                                        MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// What one message put before the user, as the box shows it.
struct ShownMessage
{
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton; // the one Enter presses
};

// Answers messages in place of the user, for tests and benchmarks. While a
// hook exists, showMessage offers it every message first. A message the hook
// answers is recorded and its answer returned at once, without a window.
//
// Answers are taken in the order they were queued; a queued answer that is not
// one of the message's buttons is passed over. With nothing queued, the message
// is shown as a real box, unless answerAll is on: then it is answered with OK,
// Yes or else its first button. Hooks nest: the newest one answers, and its
// end hands back to the one before (scoped hooks end in that order). GUI
// thread only.
class MessageBoxHook : public ScopedHook<MessageBoxHook>
{
public:
    void setNextAnswer(QMessageBox::StandardButton answer) { m_answers.append(answer); }
    void setAnswerAll(bool on) { m_answerAll = on; }

    // Every message answered so far, oldest first.
    const QList<ShownMessage>& answered() const { return m_answered; }
    void clearAnswered() { m_answered.clear(); }

    // The answer to `message`, or nothing when it is to be shown to the user.
    std::optional<QMessageBox::StandardButton> answer(const ShownMessage& message);

private:
    QList<QMessageBox::StandardButton> m_answers;
    QList<ShownMessage> m_answered;
    bool m_answerAll = false;
};

} // namespace rb
