#include "DataError.h"

#include "data/DbError.h"
#include "ui/MessageBox.h"

namespace rb {

void showDataError(QWidget* parent, const DbError& error, ErrorForm form)
{
    if (error.kind() == DbError::Kind::DatabaseReplaced) {
        showMessage(parent, error.description(), {}, MsgButtons::Ok, MsgIcon::Warning);
        return;
    }
    showMessage(parent,
                form == ErrorForm::NumberAndDescription ? error.numberAndDescription() : error.description());
}

} // namespace rb
