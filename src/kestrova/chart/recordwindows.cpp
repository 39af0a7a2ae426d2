/*
 * Small helpers for record windows: they format a doctor's name, stop an action when no patient is
 * chosen, and centre a window.
 */
#include "recordwindows.h"

#include "components/codesearch.h"
#include "kestrova/common/workstation.h"
#include "platform/forms/dialogs.h"
#include "platform/values/texts.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace records {

QString doctorName(const Dalmoret::DoctorEntry &doctor)
{
    return values::trimBlanks(doctor.Lastname) + QStringLiteral(" ,") + values::trimBlanks(doctor.FirstName);
}

bool patientSelected(Workstation &ws)
{
    // An ID number of blanks alone counts as no selection.
    if (!values::trimBlanks(ws.SelectedPatient.SelectedIDNum).isEmpty())
        return true;
    Dialogs::current().message(QString::fromLatin1(kNoPatientMessage), QStringLiteral("Message"), Dialogs::Icon::Exclamation);
    return false;
}

void centreOnScreen(QWidget &window)
{
    // Uses the window's present size, so call it after sizing; without a primary screen the window
    // stays put.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        window.move(screen->availableGeometry().center() - window.rect().center());
}

} // namespace records
