#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QTimer>

namespace rb::test {

struct SeenMessage
{
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

// Answers the real modal message boxes as they appear: records what each box
// shows, then presses the next queued answer (OK, Yes or the first button when
// nothing is queued). Never fails inside the callback; tests compare `seen`
// afterwards.
class MessageBoxAnswerer : public QObject
{
public:
    explicit MessageBoxAnswerer(QList<QMessageBox::StandardButton> answers = {});

    void queue(QMessageBox::StandardButton answer) { m_answers.append(answer); }
    const QList<SeenMessage>& seen() const { return m_seen; }
    QStringList texts() const;
    void clear() { m_seen.clear(); }

private:
    void poll();

    QTimer m_timer;
    QList<QMessageBox::StandardButton> m_answers;
    QList<SeenMessage> m_seen;
};

} // namespace rb::test
