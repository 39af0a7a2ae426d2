/*
 * Runs work under a catch for database and component errors and turns either one into text for the
 * user.
 */
#include "failuretext.h"

#include "components/componenterror.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/dialogs.h"

QString failureOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (const DatabaseError &e) {
        return e.description();
    } catch (const ComponentError &e) {
        return e.description();
    }
    return {};
}

bool runReported(const QString &errorText, const std::function<void()> &work)
{
    // A flag, not the text, decides, so a failure with an empty description is still shown.
    bool ran = false;
    const QString failure = failureOf([&] {
        work();
        ran = true;
    });
    if (!ran)
        Dialogs::current().message(errorText + failure);
    return ran;
}
