#pragma once

class QWidget;

namespace rb {

class DbError;

// How a screen words a failure of the data layer in its message.
enum class ErrorForm {
    NumberAndDescription, // the number in decimal followed at once by the description
    Description,          // the description alone
};

// Shows a failure of the data layer that a screen met, in the screen's form,
// with OK and no icon. A database replaced under the program by a restore,
// a database server that cannot be reached and a connection to it lost
// during work are told in words, with the warning icon, whatever the form:
// the number says nothing to a user. The screen stays as it was, with what
// was typed.
void showDataError(QWidget* parent, const DbError& error, ErrorForm form = ErrorForm::NumberAndDescription);
// Whether showDataError tells `error` in words whatever the form: a database
// replaced, a server out of reach or lost, the history missing.
bool toldInWords(const DbError& error);

} // namespace rb
