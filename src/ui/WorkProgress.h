#pragma once

#include "ui/ScopedHook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QStringList>
#include <functional>
#include <memory>

namespace rb {

// Long work done in steps on the interface thread says how far it is: a
// window-modal progress dialog, shown only when the work lasts (quick work
// shows nothing), "<what>: <done> of <total> <unit>". Between steps the
// windows repaint; work that may stop has Cancel (and Escape), other work
// no button.
class WorkProgress
{
    Q_DECLARE_TR_FUNCTIONS(WorkProgress)

public:
    enum class Stop {
        Cancellable,
        NotCancellable,
    };
    // `what` says the work ("Exporting to PDF"), `unit` its steps ("pages").
    WorkProgress(QWidget* parent, const QString& title, const QString& what, const QString& unit,
                 const QString& objectName, Stop stop);
    ~WorkProgress();
    WorkProgress(const WorkProgress&) = delete;
    WorkProgress& operator=(const WorkProgress&) = delete;

    // `done` of `total` steps are done. Returns false once the user has
    // cancelled (never for work that cannot stop).
    bool step(int done, int total);
    bool cancelled() const { return m_dialog->wasCanceled(); }

private:
    QString m_what;
    QString m_unit;
    std::unique_ptr<QProgressDialog> m_dialog;
    Stop m_stop;
    QElapsedTimer m_sinceShown;
    bool m_first = true; // the first step is always shown, so the dialog never shows no numbers
};

// Watches long work in place of the user, for tests: told every step with
// the progress dialog (shown or not); returning false presses Cancel. Each
// step is noted as "<objectName> <done>/<total>".
class ProgressHook : public ScopedHook<ProgressHook>
{
public:
    using Watch = std::function<bool(QProgressDialog& dialog, int done, int total)>;
    explicit ProgressHook(Watch watch = {})
        : m_watch(std::move(watch))
    {
    }

    bool step(QProgressDialog& dialog, int done, int total)
    {
        steps.append(QStringLiteral("%1 %2/%3").arg(dialog.objectName()).arg(done).arg(total));
        return !m_watch || m_watch(dialog, done, total);
    }

    QStringList steps;

private:
    Watch m_watch;
};

} // namespace rb
