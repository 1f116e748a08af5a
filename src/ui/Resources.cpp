/*
 * Registers the compiled-in screens resource on the first call; later calls do nothing.
 */
#include "Resources.h"

#include <QtGlobal>

// Kept outside the namespace, because Q_INIT_RESOURCE cannot be used inside one.
static void initScreensResource()
{
    Q_INIT_RESOURCE(screens);
}

namespace rb {

void initScreenResources()
{
    static const bool done = (initScreensResource(), true);
    Q_UNUSED(done);
}

} // namespace rb
