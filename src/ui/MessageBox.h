#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace rb {

enum class MsgButtons { Ok, OkCancel, YesNo };
enum class MsgIcon { None, Information, Warning, Critical, Question };

inline const QString ApplicationTitle = QStringLiteral("Rollbook");

// Every message of the program goes through here: a modal box with the text,
// a title (the application's title when none is given), buttons and icon.
// Returns the button that was pressed.
QMessageBox::StandardButton showMessage(QWidget* parent, const QString& text, const QString& title = {},
                                        MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None);

} // namespace rb
