/*
 * Installs the hook that shows the discharge notices and then the clearance of the chosen one; the
 * number is copied out because the list is destroyed before the second window opens.
 */
#include "dischargehooks.h"

#include "frmclearpatient.h"
#include "frmdischargenotice.h"

#include "kestrova/common/subsystemhooks.h"
#include "kestrova/common/workstation.h"
#include "platform/forms/dialogs.h"

void registerDischargeHooks(Workstation &ws)
{
    ws.hooks().setListDischargeNotices([&ws] {
        QString chosen;
        {
            frmDischargeNotice list(ws);
            Dialogs::current().showModal(list);
            if (!list.Valid())
                return;
            chosen = list.IDNum();
        }
        frmClearPatient clear(ws, chosen);
        Dialogs::current().showModal(clear);
    });
}
