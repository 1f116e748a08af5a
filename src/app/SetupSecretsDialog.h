#pragma once

#include "ui/ScopedHook.h"

#include <QDialog>
#include <QList>
#include <QString>

class QCheckBox;
class QPushButton;

namespace rb {

// The secrets rollbook-setup generated for a new database.
struct SetupSecrets
{
    QString adminPassword;
    QString databaseKey;
};

// Shows the administrator password and the database key once, each with a
// button that copies it, and goes on only when the user confirms they were
// written down: Esc and the window's close button do not end it before. No
// print button: a printed key would stay behind in the print spool.
class SetupSecretsDialog : public QDialog
{
    Q_OBJECT

public:
    SetupSecretsDialog(const SetupSecrets& secrets, const QString& folder, QWidget* parent = nullptr);

    void reject() override;

private:
    QCheckBox* m_writtenDown = nullptr;
    QPushButton* m_continue = nullptr;
};

// Shows the dialog modally, or hands the secrets to the current hook.
void showSetupSecrets(QWidget* parent, const SetupSecrets& secrets, const QString& folder);

// Takes the secrets in place of the user, for tests: records them and
// confirms at once. Hooks nest like the message-box hook. GUI thread only.
class SetupSecretsHook : public ScopedHook<SetupSecretsHook>
{
public:
    const QList<SetupSecrets>& shown() const { return m_shown; }
    void take(const SetupSecrets& secrets) { m_shown.append(secrets); }

private:
    QList<SetupSecrets> m_shown;
};

} // namespace rb
