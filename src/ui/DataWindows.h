#pragma once

class QWidget;

namespace rb {

// Windows of their own (report previews) that show data of the database in
// use. They outlive the screen that opened them, so they are marked, and all
// of them close when that database goes: at log off and at a restore.
void markShowsDatabaseData(QWidget* window);
void closeDatabaseWindows();

// Closes `window` at once when no dialog of its own is running. Otherwise it
// hides the window, answers each of its running dialogs with Cancel
// (innermost first), and closes the window only when every one of them has
// returned: a window deleted under its own running dialog takes the dialog
// with it while the dialog's caller still uses it.
void closeWhenDialogsReturn(QWidget* window);

} // namespace rb
