/*
 * Shows the program's message boxes, or lets a MessageBoxHook answer them. showMessage first turns
 * its arguments into a ShownMessage with title and default button settled, so the hook records the
 * same values the real box would use. Only when no hook gives an answer is a QMessageBox built
 * from that record and run.
 */
#include "MessageBox.h"

namespace rb {
namespace {

QMessageBox::Icon toQt(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQt(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::Ok:
        break;
    }
    return QMessageBox::Ok;
}

// OK, else Yes, else the first button in the order the box lays them out.
QMessageBox::StandardButton defaultAnswer(QMessageBox::StandardButtons buttons)
{
    if (buttons.testFlag(QMessageBox::Ok))
        return QMessageBox::Ok;
    if (buttons.testFlag(QMessageBox::Yes))
        return QMessageBox::Yes;
    // Each standard button is a single bit, so the shift tries them one by one from the lowest
    // value up.
    for (int bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1)
        if (buttons.testFlag(QMessageBox::StandardButton(bit)))
            return QMessageBox::StandardButton(bit);
    return QMessageBox::NoButton;
}

} // namespace

std::optional<QMessageBox::StandardButton> MessageBoxHook::answer(const ShownMessage& message)
{
    std::optional<QMessageBox::StandardButton> chosen;
    // Answers that do not fit are removed for good: with Yes and then Ok queued, an Ok/Cancel
    // message drops Yes and takes Ok. If none fits, the queue ends up empty.
    while (!m_answers.isEmpty() && !chosen) {
        const QMessageBox::StandardButton next = m_answers.takeFirst();
        if (message.buttons.testFlag(next))
            chosen = next;
    }
    if (!chosen && m_answerAll)
        chosen = defaultAnswer(message.buttons);
    // A message left to the real box is not recorded.
    if (chosen)
        m_answered.append(message);
    return chosen;
}

QMessageBox::StandardButton showMessage(QWidget* parent, const QString& text, const QString& title,
                                        MsgButtons buttons, MsgIcon icon,
                                        QMessageBox::StandardButton defaultButton)
{
    // A default button the box does not have is replaced: Cancel asked for on a Yes/No box becomes
    // Yes. NoButton is never among the shown buttons, so it takes the same path.
    const QMessageBox::StandardButtons shown = toQt(buttons);
    const ShownMessage message{text, title.isEmpty() ? ApplicationTitle : title, toQt(icon), shown,
                               shown.testFlag(defaultButton) ? defaultButton : defaultAnswer(shown)};
    if (MessageBoxHook* hook = MessageBoxHook::current())
        if (const auto answer = hook->answer(message))
            return *answer;

    QMessageBox box(message.icon, message.title, message.text, message.buttons, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setDefaultButton(message.defaultButton);
    // Names No as the answer to Esc and to closing the window, whichever button is the default.
    if (shown.testFlag(QMessageBox::No))
        box.setEscapeButton(QMessageBox::No);
    return QMessageBox::StandardButton(box.exec());
}

} // namespace rb
