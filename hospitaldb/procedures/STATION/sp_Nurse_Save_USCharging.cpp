// Charges the ultrasound lines the user's order save staged for the admission.
#include "departmentcharging.h"

HOSPITAL_PROCEDURE(STATION, sp_Nurse_Save_USCharging, "@IDNum, @UserID")
{
    return hospitaldb::charging::chargeStagedLines(ctx, args, QStringLiteral("US"));
}
