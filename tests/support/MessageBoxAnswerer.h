#pragma once

#include "ui/MessageBox.h"

#include <QList>
#include <QMessageBox>
#include <QStringList>

namespace rb::test {

using SeenMessage = rb::ShownMessage;

// Answers every message of the program while it exists, without showing a
// box: records what each message shows, then gives the next queued answer
// (OK, Yes or the first button when nothing is queued). Tests compare `seen`
// afterwards.
class MessageBoxAnswerer
{
public:
    explicit MessageBoxAnswerer(QList<QMessageBox::StandardButton> answers = {});

    void queue(QMessageBox::StandardButton answer) { m_hook.setNextAnswer(answer); }
    const QList<SeenMessage>& seen() const { return m_hook.answered(); }
    QStringList texts() const;
    void clear() { m_hook.clearAnswered(); }

private:
    MessageBoxHook m_hook;
};

} // namespace rb::test
