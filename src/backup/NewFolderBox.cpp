/*
 * Shows a small application-modal window that asks for a name and makes one folder of that name
 * under a given parent. The constructor builds the controls and ties Enter and the Create button
 * to create(), and Escape and Cancel to closing. create() checks the name, calls mkdir and closes
 * the window only on success; a failure leaves it open for another try. Closing by whichever route
 * ends in closeEvent(), which opens the backup screen again.
 */
#include "NewFolderBox.h"

#include "ui/Accessible.h"
#include "ui/AppContext.h"
#include "ui/EscapeKey.h"
#include "ui/MessageBox.h"
#include "ui/Twips.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace rb {

NewFolderBox::NewFolderBox(AppContext& app, const QString& parentFolder, QWidget* owner)
    : QWidget(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_app(app)
    , m_parentFolder(QDir::fromNativeSeparators(parentFolder))
{
    setObjectName(QStringLiteral("frmMkDir"));
    setWindowTitle(tr("New Folder"));
    // Closing deletes the box, so it has to be created with new, and a plain pointer kept to it
    // dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(twips(3825), twips(1440));

    auto* label = new QLabel(tr("&Name"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(twipsRect(120, 150, 600, 285));
    auto* parentBox = new QLineEdit(QDir::toNativeSeparators(parentFolder), this);
    parentBox->setObjectName(QStringLiteral("Text1"));
    parentBox->setGeometry(twipsRect(720, 120, 2940, 315));
    parentBox->hide();
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Text2"));
    m_name->setGeometry(twipsRect(720, 120, 2940, 315));
    labelFor(label, m_name);
    m_name->setAccessibleName(tr("Name of the new folder"));

    auto* createButton = new QPushButton(tr("C&reate"), this);
    createButton->setObjectName(QStringLiteral("Command1"));
    createButton->setGeometry(twipsRect(720, 600, 1335, 375));
    createButton->setDefault(true);
    auto* cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setGeometry(twipsRect(2280, 600, 1335, 375));
    connect(createButton, &QPushButton::clicked, this, &NewFolderBox::create);
    // Default buttons act on Enter only inside a QDialog, and this is a plain QWidget, so Enter
    // needs its own connection.
    connect(m_name, &QLineEdit::returnPressed, this, &NewFolderBox::create);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    pressOnEscape(this, cancel);

    if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
        QRect place(QPoint(), size());
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }
    m_name->setFocus();
}

void NewFolderBox::create()
{
    // Outer spaces are dropped, so a name of blanks counts as empty. A null character is refused
    // below because it would cut short the C string given to mkdir.
    const QString name = m_name->text().trimmed();
    // The name is one folder under the parent, never a way out of it.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
        name.contains(QLatin1Char('/')) || name.contains(QChar())) {
        showMessage(this,
                    tr("Type a name for the new folder. A folder name cannot contain \"/\" "
                       "and cannot be \".\" or \"..\"."),
                    {}, MsgButtons::Ok, MsgIcon::Information);
        m_name->setFocus();
        return;
    }
    const QString folder = QDir(m_parentFolder).filePath(name);
    // mkdir makes a single level, so a missing parent fails here; the umask takes its bits off
    // 0777, for example 022 leaves 0755.
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0) {
        // Saved at once, because the calls below may overwrite errno.
        const int error = errno;
        if (error == EEXIST)
            showMessage(this, tr("A file with the name you specified already exists."), tr("Error"),
                        MsgButtons::Ok, MsgIcon::Information);
        else
            showMessage(
                this,
                tr("The folder \"%1\" could not be made: %2")
                    .arg(QDir::toNativeSeparators(folder), QString::fromLocal8Bit(std::strerror(error))),
                {}, MsgButtons::Ok, MsgIcon::Warning);
        m_name->setFocus();
        m_name->selectAll();
        return;
    }
    close();
}

void NewFolderBox::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_app.openScreen(ToolbarCommand::Backup);
}

} // namespace rb
