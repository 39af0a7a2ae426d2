/*
 * Passes one workstation to five register functions in turn; the shell's hooks need no window open
 * at that point.
 */
#include "wiring.h"

#include "kestrova/charges/chargeshooks.h"
#include "kestrova/chart/charthooks.h"
#include "kestrova/discharge/dischargehooks.h"
#include "kestrova/results/resultshooks.h"
#include "kestrova/shell/shellhooks.h"

void wireSubsystems(Workstation &ws)
{
    registerShellHooks(ws);
    registerChartHooks(ws);
    registerResultsHooks(ws);
    registerDischargeHooks(ws);
    registerChargesHooks(ws);
}
