/*
 * Gives the main window two callbacks that open charge windows, so it needs no knowledge of their
 * classes. The windows come from the Workstation's form registry. Both callbacks hold the
 * Workstation by reference, so it must outlive them.
 */
#include "chargeshooks.h"

#include "chargepricing.h"
#include "frmassessmententry.h"
#include "frmrecievable.h"

#include "kestrova/common/mainwindowframe.h"
#include "kestrova/common/subsystemhooks.h"
#include "kestrova/common/workstation.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/dialogs.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void registerChargesHooks(Workstation &ws)
{
    ws.hooks().setOpenReceivableUpdate([&ws]() {
        // An open window is only brought forward, as the nurse left it.
        if (frmRecievable *open = ws.forms().find<frmRecievable>(); open && ws.MainWindow) {
            // A window in an MDI area has its QMdiSubWindow as parent. One that is hidden or sits
            // elsewhere falls through to Show_Window below.
            auto *sub = qobject_cast<QMdiSubWindow *>(open->parentWidget());
            if (sub && sub->mdiArea() == ws.MainWindow->mdiArea && !sub->isHidden()) {
                ws.MainWindow->mdiArea->setActiveSubWindow(sub);
                return;
            }
        }
        ws.forms().get<frmRecievable>(ws).Show_Window();
    });
    ws.hooks().setOpenWalkInAssessment([&ws](const QString &caption, const QString &unitCode) {
        QStringList departments;
        try {
            // Read before the window is fetched, so a failed read leaves an assessment window
            // already open as it was.
            departments = charges::Get_ChargingCodeLabels(ws);
        } catch (const DatabaseError &e) {
            Dialogs::current().message(e.description());
            return;
        }
        frmAssessmentEntry &entry = ws.forms().get<frmAssessmentEntry>(ws);
        entry.Fill_Departments(caption, departments, unitCode);
        entry.Show_Window();
    });
}
