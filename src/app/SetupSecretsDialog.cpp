/*
 * Lets a user copy down a newly generated administrator password and database key, and holds them
 * there until they tick a box. showSetupSecrets is the way in: it gives the secrets to the current
 * hook, or else runs the dialog modally. The tick box governs both ways out, since it enables
 * Continue and is also what reject() tests.
 */
#include "SetupSecretsDialog.h"

#include "ui/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rb {
namespace {

// One secret: its name, the secret in a read-only box, and a Copy button.
void addSecretRow(QWidget* dialog, QGridLayout* grid, int row, const QString& label, const QString& name,
                  const QString& secret)
{
    auto* box = new QLineEdit(secret, dialog);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Measured after setFont, because the width must be that of the fixed-width font; the extra 24
    // pixels leave room around the text.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(secret) + 24);
    auto* caption = new QLabel(label, dialog);
    caption->setBuddy(box);
    auto* copy = new QPushButton(QCoreApplication::translate("rb::SetupSecretsDialog", "Copy"), dialog);
    copy->setObjectName(QStringLiteral("Copy") + name);
    // Push buttons in a QDialog are auto-default, so a focused Copy would otherwise take Enter
    // away from Continue.
    copy->setAutoDefault(false);
    // The lambda holds its own copy of the secret, so it does not depend on the caller's string.
    QObject::connect(copy, &QPushButton::clicked, dialog,
                     [secret] { QApplication::clipboard()->setText(secret); });
    grid->addWidget(caption, row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(copy, row, 2);
}

} // namespace

SetupSecretsDialog::SetupSecretsDialog(const SetupSecrets& secrets, const QString& folder, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SetupSecretsDialog"));
    setWindowTitle(tr("%1: the new database's secrets").arg(ApplicationTitle));

    auto* intro =
        new QLabel(tr("The database was created in \"%1\".\n\n"
                      "Its administrator password and database key are shown now, and never again. "
                      "Write them down and keep them with the school's records: log in as Administrator "
                      "with the password, and every backup of the database can only be opened with the "
                      "key.")
                       .arg(QDir::toNativeSeparators(folder)),
                   this);
    intro->setObjectName(QStringLiteral("SecretsText"));
    intro->setWordWrap(true);

    // Made without a parent; addLayout below hands it to the dialog's layout.
    auto* grid = new QGridLayout;
    addSecretRow(this, grid, 0, tr("Administrator password:"), QStringLiteral("AdminPassword"),
                 secrets.adminPassword);
    addSecretRow(this, grid, 1, tr("Database key:"), QStringLiteral("DatabaseKey"), secrets.databaseKey);

    m_writtenDown =
        new QCheckBox(tr("I have written down the administrator password and the database key"), this);
    m_writtenDown->setObjectName(QStringLiteral("WrittenDown"));
    m_continue = new QPushButton(tr("Continue"), this);
    m_continue->setObjectName(QStringLiteral("ContinueButton"));
    // toggled fires only on a change, so the state matching the unticked box has to be set here.
    // Unticking later disables the button again.
    m_continue->setEnabled(false);
    m_continue->setDefault(true);
    connect(m_writtenDown, &QCheckBox::toggled, m_continue, &QPushButton::setEnabled);
    connect(m_continue, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_continue);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(grid);
    layout->addWidget(m_writtenDown);
    layout->addLayout(buttons);
    setMinimumWidth(560);
}

// QDialog sends both Esc and the window's close button here, and returning without calling the
// base keeps the dialog open. Once the box is ticked they close it as Rejected, which
// showSetupSecrets treats like Continue because it ignores the result of exec().
void SetupSecretsDialog::reject()
{
    if (m_writtenDown->isChecked())
        QDialog::reject();
}

void showSetupSecrets(QWidget* parent, const SetupSecrets& secrets, const QString& folder)
{
    // Returns before a dialog is built, so with a hook set nothing waits for input.
    if (SetupSecretsHook* hook = SetupSecretsHook::current()) {
        hook->take(secrets);
        return;
    }
    SetupSecretsDialog dialog(secrets, folder, parent);
    dialog.exec();
}

} // namespace rb
