/*
 * Asks for a backup's key in a modal box that masks the typing, unless a current hook has a queued
 * answer, which then stands in for the box.
 */
#include "KeyPrompt.h"

#include "ui/MessageBox.h"

#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace rb {
std::optional<std::optional<QString>> KeyPromptHook::answer(const QString& text)
{
    // An empty outer optional means no answer is queued, so the box is shown; an empty inner one
    // means Cancel.
    if (m_answers.isEmpty())
        return std::nullopt;
    m_asked.append(text);
    return m_answers.takeFirst();
}

std::optional<QString> askBackupKey(QWidget* parent, const QString& text)
{
    if (KeyPromptHook* hook = KeyPromptHook::current())
        if (auto answer = hook->answer(text))
            return *answer;
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("KeyPrompt"));
    dialog.setWindowTitle(ApplicationTitle);
    dialog.setLabelText(text);
    dialog.setTextEchoMode(QLineEdit::Password);
    if (auto* box = dialog.findChild<QLineEdit*>())
        box->setAccessibleName(QCoreApplication::translate("KeyPrompt", "Database key of the backup"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

} // namespace rb
