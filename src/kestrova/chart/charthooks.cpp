/*
 * Registers three callbacks with the workstation's hooks, one opening the chart and two returning
 * delivery forms; each captures ws by reference, so ws must outlive them.
 */
#include "charthooks.h"

#include "frmchart.h"
#include "frmdelivery.h"
#include "frmfinal.h"
#include "kestrova/common/workstation.h"

void registerChartHooks(Workstation &ws)
{
    SubsystemHooks &hooks = ws.hooks();
    hooks.setOpenChart([&ws](const QString &hospitalNumber, const QString &admissionNumber, int tab) {
        frmFinal::Open_Chart(ws, hospitalNumber, admissionNumber, tab);
    });
    hooks.setDeliveryList([&ws]() -> QWidget & { return ws.forms().get<frmDelivery>(ws); });
    hooks.setDeliveryRecord([&ws]() -> QWidget & { return ws.forms().get<frmChart>(ws); });
}
