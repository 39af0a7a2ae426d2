/*
 * Words the message's opening from the action and leaves the work to the global runReported.
 */
#include "reported.h"

#include "kestrova/common/failuretext.h"

namespace results {

bool runReported(const char *action, const std::function<void()> &work)
{
    return ::runReported(QStringLiteral("Error While %1  ").arg(QLatin1StringView(action)), work);
}

} // namespace results
