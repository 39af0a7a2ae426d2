#include "resultshooks.h"

#include "frmautoprint.h"
#include "frmxray.h"

#include "kestrova/common/subsystemhooks.h"
#include "kestrova/common/workstation.h"
#include "platform/forms/dialogs.h"

void registerResultsHooks(Workstation &ws)
{
    ws.hooks().setOpenResultInquiry([&ws](const QString &caption) {
        // Touching the window loads it for the kind the opener chose.
        frmXray &inquiry = ws.forms().get<frmXray>(ws);
        inquiry.setWindowTitle(caption);
        Dialogs::current().showModal(inquiry);
    });
    ws.hooks().setOpenVerifiedResults([&ws] {
        // The load reads the lists; with none it has said so and unloaded.
        frmAutoPrint &list = ws.forms().get<frmAutoPrint>(ws);
        if (!list.isUnloading())
            Dialogs::current().showModal(list);
    });
}
