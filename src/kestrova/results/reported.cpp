#include "reported.h"

#include "components/componenterror.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/dialogs.h"

namespace results {

bool runReported(const char *action, const std::function<void()> &work)
{
    QString description;
    try {
        work();
        return true;
    } catch (const DatabaseError &e) {
        description = e.description();
    } catch (const ComponentError &e) {
        description = e.description();
    }
    Dialogs::current().message(QStringLiteral("Error While %1  ").arg(QLatin1StringView(action)) + description);
    return false;
}

} // namespace results
