#include "WorkProgress.h"

#include <QCoreApplication>

namespace rb {
namespace {

// Repainting and looking for Cancel twenty times a second is enough; more
// often only slows the work.
constexpr qint64 ShowEveryMs = 50;
constexpr int ShowAfterMs = 200;

// Escape rejects a dialog, which in a progress dialog only hides it while the
// work goes on: here it cancels what may stop, and does nothing otherwise.
class ProgressDialog : public QProgressDialog
{
public:
    ProgressDialog(QWidget* parent, bool cancellable)
        : QProgressDialog(parent)
        , m_cancellable(cancellable)
    {
    }

    void reject() override
    {
        if (m_cancellable)
            cancel();
    }

private:
    bool m_cancellable;
};

} // namespace

WorkProgress::WorkProgress(QWidget* parent, const QString& title, const QString& what, const QString& unit,
                           const QString& objectName, Stop stop)
    : m_what(what)
    , m_unit(unit)
    , m_dialog(std::make_unique<ProgressDialog>(parent, stop == Stop::Cancellable))
    , m_stop(stop)
{
    m_dialog->setObjectName(objectName);
    m_dialog->setWindowTitle(title);
    m_dialog->setAccessibleName(tr("%1, progress").arg(title));
    m_dialog->setWindowModality(Qt::WindowModal);
    m_dialog->setAutoReset(false);
    m_dialog->setAutoClose(false);
    if (stop == Stop::NotCancellable)
        m_dialog->setCancelButton(nullptr);
    else
        m_dialog->setCancelButtonText(tr("Cancel"));
    m_dialog->setMinimumDuration(ShowAfterMs);
    m_dialog->setMinimumWidth(360);
    m_dialog->setLabelText(tr("%1...").arg(what));
    m_dialog->setValue(0);
    m_sinceShown.start();
}

WorkProgress::~WorkProgress()
{
    m_dialog->reset();
}

bool WorkProgress::step(int done, int total)
{
    if (m_first || done == total || m_sinceShown.hasExpired(ShowEveryMs)) {
        m_first = false;
        m_sinceShown.restart();
        m_dialog->setMaximum(total);
        m_dialog->setLabelText(
            //: The work, how many steps are done, of how many, and the unit of the steps
            tr("%1: %2 of %3 %4").arg(m_what).arg(done).arg(total).arg(m_unit));
        // Once shown (and modal) the dialog runs the events itself; before,
        // the windows repaint but take no input, so nothing starts twice.
        const bool shown = m_dialog->isVisible();
        m_dialog->setValue(done);
        if (!shown)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    if (ProgressHook* hook = ProgressHook::current(); hook && !hook->step(*m_dialog, done, total))
        m_dialog->cancel();
    return m_stop == Stop::NotCancellable || !m_dialog->wasCanceled();
}

} // namespace rb
