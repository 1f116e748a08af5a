#include "MessageBoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>

namespace rb::test {

MessageBoxAnswerer::MessageBoxAnswerer(QList<QMessageBox::StandardButton> answers)
    : m_answers(std::move(answers))
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswerer::poll);
    m_timer.start();
}

QStringList MessageBoxAnswerer::texts() const
{
    QStringList list;
    for (const SeenMessage& message : m_seen)
        list.append(message.text);
    return list;
}

void MessageBoxAnswerer::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A box is answered once; a later box may reuse the same address.
    if (!box || !box->isVisible() || box->property("answered").toBool())
        return;
    box->setProperty("answered", true);
    m_seen.append({box->text(), box->windowTitle(), box->icon(), box->standardButtons()});

    QAbstractButton* button = nullptr;
    while (!m_answers.isEmpty() && !button)
        button = box->button(m_answers.takeFirst());
    if (!button)
        button = box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok) : box->button(QMessageBox::Yes);
    if (!button && !box->buttons().isEmpty())
        button = box->buttons().first();
    if (button)
        button->click();
    else
        box->reject();
}

} // namespace rb::test
