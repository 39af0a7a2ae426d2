/*
 * Gives the workstation three callbacks that reach the patient list and the main window. Each
 * looks its window up when it runs, so registering needs no window open, and a missing window is
 * no error. The callbacks hold the workstation by reference.
 */
#include "shellhooks.h"

#include "frmsearch.h"
#include "mdidrmenu.h"
#include "kestrova/common/mainwindowframe.h"
#include "kestrova/common/workstation.h"

#include "platform/forms/flexgrid.h"
#include "platform/forms/label.h"

#include <QRadioButton>
#include <QTimer>

void registerShellHooks(Workstation &ws)
{
    SubsystemHooks &hooks = ws.hooks();
    hooks.setReturnToPatientList([&ws] {
        frmSearch *list = ws.forms().find<frmSearch>();
        if (!list)
            return;
        // The list comes back as the nurse left it: maximised, active, on its rows.
        if (ws.MainWindow)
            ws.MainWindow->showChild(*list, true);
        list->lblProcedures.forEach([](int, Label *link) { link->setEnabled(false); });
        list->mshflexList->setFocus();
    });
    hooks.setArmNoticePoll([&ws] {
        if (auto *main = dynamic_cast<mdiDRMenu *>(ws.MainWindow))
            main->tmrNotice->start();
    });
    // No value means the list is not open, which a caller must keep apart from false, the list
    // open with another choice.
    hooks.setInPatientsChosen([&ws]() -> std::optional<bool> {
        if (const frmSearch *list = ws.forms().find<frmSearch>())
            return list->optPatientType[0]->isChecked();
        return std::nullopt;
    });
}
