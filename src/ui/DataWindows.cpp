#include "DataWindows.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QVariant>
#include <algorithm>

namespace rb {
namespace {

constexpr const char* ShowsData = "rbShowsDatabaseData";
// How many rejected dialogs of a closing window have not returned yet.
constexpr const char* DialogsToReturn = "rbDialogsToReturn";

int depth(const QObject* object)
{
    int levels = 0;
    for (const QObject* up = object->parent(); up; up = up->parent())
        ++levels;
    return levels;
}

bool belongsTo(const QObject* object, const QWidget* window)
{
    for (const QObject* up = object->parent(); up; up = up->parent())
        if (up == window)
            return true;
    return false;
}

// The modal dialogs shown over `window` by its own code, innermost first.
QList<QDialog*> runningDialogs(const QWidget* window)
{
    QList<QDialog*> running;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(top);
        if (dialog && dialog->isVisible() && dialog->windowModality() != Qt::NonModal &&
            belongsTo(dialog, window))
            running.append(dialog);
    }
    std::sort(running.begin(), running.end(),
              [](const QDialog* a, const QDialog* b) { return depth(a) > depth(b); });
    return running;
}

} // namespace

void markShowsDatabaseData(QWidget* window)
{
    window->setProperty(ShowsData, true);
}

void closeDatabaseWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->property(ShowsData).toBool())
            closeWhenDialogsReturn(window);
}

void closeWhenDialogsReturn(QWidget* window)
{
    const QList<QDialog*> running = runningDialogs(window);
    if (running.isEmpty() && window->property(DialogsToReturn).toInt() == 0) {
        window->close();
        return;
    }
    window->hide();
    window->setProperty(DialogsToReturn, window->property(DialogsToReturn).toInt() + int(running.size()));
    for (QDialog* dialog : running) {
        // A dialog run for one answer is destroyed when its exec() has
        // returned; the code that ran it goes on from there, so look again
        // once that code is back in an event loop.
        QObject::connect(dialog, &QObject::destroyed, window, [window] {
            window->setProperty(DialogsToReturn, window->property(DialogsToReturn).toInt() - 1);
            QTimer::singleShot(0, window, [window] { closeWhenDialogsReturn(window); });
        });
    }
    for (QDialog* dialog : running)
        dialog->reject();
}

} // namespace rb
