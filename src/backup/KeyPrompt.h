#pragma once

#include "ui/ScopedHook.h"

#include <QList>
#include <QString>
#include <optional>

class QWidget;

namespace rb {

// Asks for the key a backup was made with; the typed key is never shown.
// Returns nothing when the user cancels.
std::optional<QString> askBackupKey(QWidget* parent, const QString& text);

// Answers askBackupKey in place of the user, for tests: queued answers in
// order (nothing for Cancel); with none queued the box is shown. Records the
// texts asked. Hooks nest like the message-box hook. GUI thread only.
class KeyPromptHook : public ScopedHook<KeyPromptHook>
{
public:
    void setNextAnswer(std::optional<QString> key) { m_answers.append(std::move(key)); }
    const QList<QString>& asked() const { return m_asked; }

    // The answer for `text`, or nothing at all when the box is to be shown.
    std::optional<std::optional<QString>> answer(const QString& text);

private:
    QList<std::optional<QString>> m_answers;
    QList<QString> m_asked;
};

} // namespace rb
