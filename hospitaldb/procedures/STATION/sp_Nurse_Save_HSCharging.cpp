// Charges the heart-station lines the user's order save staged for the admission.
#include "departmentcharging.h"

HOSPITAL_PROCEDURE(STATION, sp_Nurse_Save_HSCharging, "@IDNum, @UserID")
{
    return hospitaldb::charging::chargeStagedLines(ctx, args, QStringLiteral("HS"));
}
