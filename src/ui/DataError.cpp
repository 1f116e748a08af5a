/*
 * Shows a data-layer failure in a message box; the error's kind is checked first and can override
 * the form the caller chose.
 */
#include "DataError.h"

#include "data/DbError.h"
#include "ui/MessageBox.h"

namespace rb {

bool toldInWords(const DbError& error)
{
    // A kind not listed here is shown in the caller's form, which by default includes the number.
    const DbError::Kind kind = error.kind();
    return kind == DbError::Kind::DatabaseReplaced || kind == DbError::Kind::ConnectionLost ||
           kind == DbError::Kind::ServerUnreachable || kind == DbError::Kind::ServerPasswordMissing ||
           kind == DbError::Kind::HistoryMissing;
}

void showDataError(QWidget* parent, const DbError& error, ErrorForm form)
{
    // Told in words: the number says nothing to a user.
    if (toldInWords(error)) {
        showMessage(parent, error.description(), {}, MsgButtons::Ok, MsgIcon::Warning);
        return;
    }
    showMessage(parent,
                form == ErrorForm::NumberAndDescription ? error.numberAndDescription() : error.description());
}

} // namespace rb
