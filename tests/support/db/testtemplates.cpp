/*
 * Builds a template set by creating the databases and, for the demo kind, filling them through a
 * connection that closes when its block ends.
 */
#include "testtemplates.h"

#include "hospitaldb/demo/demobuilder.h"
#include "hospitaldb/hospitaldb.h"
#include "platform/values/datetimes.h"

namespace testtemplates {

QDateTime demoNow() { return values::makeDateTime(2026, 12, 31, 8, 0, 0); }

void build(Kind kind, const QString &folder)
{
    hospitaldb::create(folder);
    if (kind == Kind::Demo) {
        auto connection = hospitaldb::open(folder);
        hospitaldb::fillDemo(*connection, demoNow());
    }
}

} // namespace testtemplates
