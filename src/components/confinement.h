// Ostrelia_activity.clsConfinement, on the application server: the patient's stays in the hospital.
#pragma once

#include "components/servercomponent.h"
#include "platform/data/recordset.h"

#include <QDateTime>

class Connection;

namespace Ostrelia_activity {

class clsConfinement : public ServerComponent
{
public:
    static constexpr const char *kProgId = "Ostrelia_activity.clsConfinement";
    clsConfinement(ComponentFactory &factory, const QString &serverName);

    // The patient's admissions and out-patient registrations that began on
    // or before the day of admissionDate (every one when it is not set),
    // the latest first. Fields "Admision No.", "Admision Date/Time" and
    // "Discharged Date/Time" (mm/dd/yyyy hh:mm:ss AM/PM; Null while the stay
    // lasts) and "Room" ("ER/OPD" for a registration).
    Recordset GetConfinementPeriod(Connection &connection, const QString &hospitalNumber,
                                   const QDateTime &admissionDate);
};

} // namespace Ostrelia_activity
