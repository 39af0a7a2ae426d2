#include "failuretext.h"

#include "components/componenterror.h"
#include "platform/data/databaseerror.h"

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
