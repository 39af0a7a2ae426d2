// Charges the CT-scan lines the user's order save staged for the admission.
#include "departmentcharging.h"

HOSPITAL_PROCEDURE(STATION, sp_Nurse_Save_CTCharging, "@IDNum, @UserID")
{
    return hospitaldb::charging::chargeStagedLines(ctx, args, QStringLiteral("CT"));
}
