#pragma once

#include "registers/TeacherRegister.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace rb {

// One control of a record screen and the column it shows, in the order of the
// table's columns (which is also the order rows are read and written in).
enum class FieldKind { Text, MultiLineText, Combo, Date };

struct FieldBinding
{
    const char* column;  // column name, fixed in code
    const char* control; // objectName of the control
    FieldKind kind;
    int limit = 0; // largest number of characters a text box accepts; 0: none
};

// One option of the "Search By" frame.
struct SearchOption
{
    const char* control; // objectName of the option button
    // Caption and tool tip, marked for translation in the context
    // "RegisterConfig" and translated where shown.
    const char* caption;
    const char* tooltip;
    const char* column; // column name, fixed in code; the register refuses any other
    SearchMatch match;
    bool dateText = false; // the column is a date, matched by its short date text
};

// What the "History" frame holds beside the appointment dates.
enum class ServiceDatesTools {
    Leaving,       // "Bio data", "Transfer" and the leaving panel
    ReturnToSchool // the transfer fields, "To School" and "Pension"
};

// Everything that differs between the register of serving teachers and the
// register of transferred teachers. Both are the same record screen; a new
// difference belongs here (as data or a flag), not in a copy of the screen.
struct RegisterConfig
{
    QString screenName; // objectName of the screen
    RegisterKind kind = RegisterKind::Serving;
    // One control per column of the register, in stored order; Save writes them all.
    QList<FieldBinding> fields;

    // Captions and limits that differ. The caption is marked for translation
    // in the context "RegisterConfig" (the configurations are made once, for
    // the program's life) and translated where shown.
    const char* nameCaption = "";
    bool numberRightAligned = true;
    bool birthDateHint = true;

    // Typing and Save.
    bool enterChain = true;            // Enter walks the fixed chain with its checks, phone boxes filtered
    bool proposeNumber = true;         // New proposes the next teacher number
    bool entryModeLocksLeaving = true; // entry mode disables pension, transfer, search and close
    bool duplicateAsksCancel = true;   // else: stop icon and the focus in the teacher number
    bool pathErrorClearsPicture = true;
    bool savedMessageBeforeRequery = false; // Save reports before the register view is re-read
    bool deleteBeeps = false;               // Delete sounds the beep before its question
    ServiceDatesTools serviceDatesTools = ServiceDatesTools::Leaving;

    // "Detail view": the options in the order drawn, six to a row.
    QList<SearchOption> searchOptions;
    bool searchOptionsBlue = false;
    bool searchCancelBold = true;
    // Cancel on "Detail view" also empties the search box (running the search
    // with the empty text) and locks the boxes; otherwise it only switches tabs.
    bool searchCancelEmptiesSearch = true;
};

const RegisterConfig& servingRegister();
const RegisterConfig& transferredRegister();

} // namespace rb
