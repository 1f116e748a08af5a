/*
 * Switches its hook to answering every message, queues the given answers in list order and copies
 * out the texts of the messages answered.
 */
#include "MessageBoxAnswerer.h"

namespace rb::test {

MessageBoxAnswerer::MessageBoxAnswerer(QList<QMessageBox::StandardButton> answers)
{
    m_hook.setAnswerAll(true);
    for (const QMessageBox::StandardButton answer : answers)
        m_hook.setNextAnswer(answer);
}

QStringList MessageBoxAnswerer::texts() const
{
    QStringList list;
    for (const SeenMessage& message : m_hook.answered())
        list.append(message.text);
    return list;
}

} // namespace rb::test
