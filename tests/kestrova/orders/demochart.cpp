/*
 * Looks up one undischarged patient of the ZTK station in the demo database, copies its numbers
 * and room class into the workstation's shared selection, and opens the chart for it.
 */
#include "demochart.h"

#include "kestrova/chart/frmfinal.h"
#include "kestrova/common/testworkstation.h"
#include "platform/forms/timer.h"

frmFinal *openDemoInPatient(TestWorkstation &t, const QString &condition)
{
    // The condition lands inside parentheses, so an OR in it cannot undo the discharge test.
    const Recordset patient = t.db().execute(
        QStringLiteral("SELECT p.HospNum, p.IDNum, r.RoomClassID FROM PATIENT_DATA.tbPatient p"
                       "  JOIN BUILD_FILE.tbCoRoom r ON r.RoomID = p.RoomID AND r.StationID = 'ZTK'"
                       " WHERE p.DischDate IS NULL AND (%1) ORDER BY p.IDNum LIMIT 1")
            .arg(condition));
    if (patient.isEof())
        return nullptr;
    Workstation &ws = t.ws();
    SelectedPatientRecord &selected = ws.SelectedPatient;
    selected.SelectedHospNum = patient.field(u"HospNum").toString();
    selected.SelectedIDNum = patient.field(u"IDNum").toString();
    selected.PatientType = QStringLiteral("I");
    selected.PatientRoomClass = patient.field(u"RoomClassID").toString();
    frmFinal &chart =
        frmFinal::Open_Chart(ws, selected.SelectedHospNum, selected.SelectedIDNum, frmFinal::kSendRequests);
    // Ticks once by hand, so no event loop has to run.
    chart.Timer1->tick();
    return &chart;
}
