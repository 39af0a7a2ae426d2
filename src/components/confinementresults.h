// Ostrelia_activity.clsConfinementResults, on the application server: medicines and examination results of one stay.
#pragma once

#include "components/servercomponent.h"
#include "platform/data/recordset.h"

class Connection;

namespace Ostrelia_activity {

class clsConfinementResults : public ServerComponent
{
public:
    static constexpr const char *kProgId = "Ostrelia_activity.clsConfinementResults";
    // The kinds GetConfinementResults answers.
    static constexpr const char *kMedications = "1";
    static constexpr const char *kXray = "2";
    static constexpr const char *kUltrasound = "3";
    static constexpr const char *kCTScan = "4";

    clsConfinementResults(ComponentFactory &factory, const QString &serverName);

    // Medications: the pharmacy lines of the stay's nurse log book that
    // were not cancelled, in the order given, with the fields "Transdate"
    // (the day the pharmacy posted the medicine, mm/dd/yyyy; Null while the
    // request waits), "Drug Name", "Dosage" and "Quantity".
    // Examinations: the stay's released results of the department, oldest
    // first, with "Examination", "Exam. Date" (mm/dd/yyyy) and
    // "Interpretation" (Null until the reading is written).
    // Raises ComponentError for any other kind.
    Recordset GetConfinementResults(Connection &connection, const QString &stayNumber, const QString &kind);
};

} // namespace Ostrelia_activity
