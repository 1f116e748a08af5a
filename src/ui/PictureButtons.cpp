/*
 * Builds tool buttons in two styles: those that carry their own caption and go into a layout, and
 * those placed at fixed positions with the caption on a separate label. Both take their screen
 * reader name from the caption through spokenCaption(). addRecordCommands() makes a whole command
 * row out of the first style, while setButtonCaption() serves the second, both when the button is
 * made and when its caption changes later.
 */
#include "PictureButtons.h"

#include "ui/Accessible.h"
#include "ui/Twips.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QToolButton>

namespace rb {

QToolButton* commandButton(const char* name, QStyle::StandardPixmap icon, const QString& text,
                           const QString& tip)
{
    // Made without a parent: the caller owns it until it is added to a layout, whose widget then
    // becomes its parent.
    auto* button = new QToolButton;
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(button->style()->standardIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setText(text);
    button->setToolTip(tip);
    // The caption comes first because the tip may be empty, as it is for the Close button of
    // addRecordCommands().
    button->setAccessibleName(text.isEmpty() ? tip : spokenCaption(text));
    button->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(false);
    return button;
}

QToolButton* captionedPictureButton(QWidget* parent, const QString& name, const QRect& geometry,
                                    const QString& icon, const QString& tooltip, const QString& caption,
                                    QLabel** captionLabel, const QString& captionName)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tooltip);
    auto* label = new QLabel(parent);
    label->setObjectName(captionName);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Ten pixels wider than the button on each side, so a longer caption stays centred under it.
    // QRect::bottom() is top + height - 1, so + 2 leaves one free row: a button at top 50 and 40
    // high ends at 89, and the label starts at 91.
    label->setGeometry(geometry.left() - 10, geometry.bottom() + 2, geometry.width() + 20, twips(255));
    setButtonCaption(label, button, caption);
    // A caller that never changes the caption may pass null; the label belongs to `parent` either
    // way.
    if (captionLabel)
        *captionLabel = label;
    return button;
}

// Changes text, shortcut and spoken name together; setting the label's text alone would leave a
// screen reader announcing the old caption. A buddy set earlier stays when the new caption has no
// '&', which does no harm, as there is then no mnemonic to trigger it.
void setButtonCaption(QLabel* captionLabel, QToolButton* button, const QString& caption)
{
    captionLabel->setText(caption);
    // A label's mnemonic presses a button it is the buddy of.
    if (caption.contains(QLatin1Char('&')))
        captionLabel->setBuddy(button);
    button->setAccessibleName(spokenCaption(caption));
}

RecordCommands addRecordCommands(QBoxLayout* row, const char* cancelName, int minimumWidth)
{
    // The values fill RecordCommands by position, and all its fields have the same type, so a
    // swapped pair would compile and wire the wrong button. Close uses Alt+L because Cancel
    // already has Alt+C.
    const RecordCommands commands{
        commandButton("cmd_new", QStyle::SP_FileIcon, QCoreApplication::translate("PictureButtons", "&New"),
                      QCoreApplication::translate("PictureButtons", "Add new record")),
        commandButton("cmd_edit", QStyle::SP_FileDialogDetailedView,
                      QCoreApplication::translate("PictureButtons", "&Edit"),
                      QCoreApplication::translate("PictureButtons", "Edit record")),
        commandButton("cmd_delete", QStyle::SP_TrashIcon,
                      QCoreApplication::translate("PictureButtons", "&Delete"),
                      QCoreApplication::translate("PictureButtons", "Delete record")),
        commandButton("cmd_save", QStyle::SP_DialogSaveButton,
                      QCoreApplication::translate("PictureButtons", "&Save"),
                      QCoreApplication::translate("PictureButtons", "Save record")),
        commandButton(cancelName, QStyle::SP_DialogCancelButton,
                      QCoreApplication::translate("PictureButtons", "&Cancel"),
                      QCoreApplication::translate("PictureButtons", "Cancel")),
        commandButton("cmd_close", QStyle::SP_DialogCloseButton,
                      QCoreApplication::translate("PictureButtons", "C&lose"), {}),
    };
    // This order sets the order of the buttons in the row, apart from the order of the fields
    // above.
    for (QToolButton* command :
         {commands.add, commands.edit, commands.remove, commands.save, commands.cancel, commands.close}) {
        command->setMinimumWidth(minimumWidth);
        row->addWidget(command);
    }
    return commands;
}

} // namespace rb
