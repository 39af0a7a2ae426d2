// Cash assessment on the demo data, as a nurse meets it: the chart of an
// in-patient whose unit charges are on cash basis, its Cash Assessment
// button, two services and a doctor's fee, Save, the slip in a viewer and
// the assessment in the list waiting for the cashier.
#include "kestrova/charges/frmcashassessment.h"
#include "kestrova/chart/frmfinal.h"
#include "kestrova/common/frmrequestingdoctor.h"
#include "kestrova/common/installationsettings.h"
#include "kestrova/common/reportconnection.h"
#include "kestrova/common/reportservice.h"
#include "kestrova/common/testworkstation.h"
#include "kestrova/orders/keyscript.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Drives the chart, the assessment window and the slip viewer over one demo database, choosing
// patient, services and doctor by query because the test fixes none of their codes. The chart's
// button brings up the window in the workstation's form collection, where the test finds it. Typed
// keys fill the entry grid, Save turns its three lines into three rows of STATION.tbZTKAssessment
// and opens the slip in the MDI area, and the list reads the rows back. The report service is
// built with the area's address, so it has to be dropped before the area goes.
TEST(AssessmentsOnTheDemo, ANurseAssessesACashBasisPatientFromTheChart)
{
    ScriptedDialogs dialogs;
    InstallationSettings settings;
    TestWorkstation t(TestDatabase::Contents::Demo, QStringLiteral("2001"));
    Workstation &ws = t.ws();
    settings.applyTo(ws);
    QMdiArea area;
    area.resize(1200, 860);
    area.show();
    ws.setReports(std::make_unique<ReportService>(ws.CurrentReport,
                                                  reportServiceSetup(ws, &area, QStringLiteral(KESTROVA_REPORTS_DIR))));
    // The entry is appended to the rights employee 2001 has already, so the others stay in force,
    // and it is in place before the chart opens.
    t.db().execute(QStringLiteral("UPDATE STATION.tbNurseUserRights SET EmployeeRights = EmployeeRights || '|9'"
                                  " WHERE EmployeeID = '2001'"));
    const Recordset stay = t.db().execute(QStringLiteral(
        "SELECT p.IDNum, p.HospNum FROM PATIENT_DATA.tbPatient p JOIN PATIENT_DATA.tbPatient2 n ON n.IDNum = p.IDNum"
        " WHERE p.DischDate IS NULL AND p.BillingDate IS NULL AND n.OkeyZTK = 0 ORDER BY p.IDNum LIMIT 1"));
    ASSERT_FALSE(stay.isEmpty()) << "a patient on the unit's cash basis";
    const QString idNum = stay.value(0, 0).toString();
    const QString hospNum = stay.value(0, 1).toString();
    // The inner query takes the first two priced codes and the outer one joins them, as in A|B.
    // The assertion on a single separator ends the test here when the demo data yields fewer than
    // two.
    const QString services = t.database()
                                 .scalar(QStringLiteral("SELECT GROUP_CONCAT(OtherRevenueID, '|') FROM (SELECT OtherRevenueID"
                                                        " FROM BUILD_FILE.tbCoOtherRevenue WHERE OtherSectionID = 'ZTK'"
                                                        " AND Status = 'A' AND RateA > 0 ORDER BY OtherRevenueID LIMIT 2)"))
                                 .toString();
    const QString doctor = t.database()
                               .scalar(QStringLiteral("SELECT DoctorID FROM BUILD_FILE.tbCoDoctor WHERE Status = 'A'"
                                                      " ORDER BY DoctorID LIMIT 1"))
                               .toString();
    ASSERT_EQ(services.count(u'|'), 1);

    ws.SelectedPatient.SelectedHospNum = hospNum;
    ws.SelectedPatient.SelectedIDNum = idNum;
    ws.SelectedPatient.PatientType = QStringLiteral("I");
    frmFinal &chart = frmFinal::Open_Chart(ws, hospNum, idNum, 0);
    // Runs the timer's work directly, so the test need not wait for the event loop to fire it.
    chart.Timer1->tick();
    chart.cmdNextPatient[7]->click();
    dialogs.verifyAllShown();
    frmCashAssessment *w = ws.forms().find<frmCashAssessment>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->txtId->text(), chart.txtId->text());
    w->resize(1000, 700);
    testui::showActive(*w);
    w->txtEntry->setFocus();
    for (const QString &code : services.split(u'|'))
        typeKeys(QStringLiteral("ZTK{Enter}") + code + QStringLiteral("{Enter}{Enter}"));
    typeKeys(QStringLiteral("MD{Enter}") + doctor + QStringLiteral("{Enter}1{Enter}1500{Enter}"));
    // Two services and one doctor's fee; a line still waiting for a value would leave the count
    // short.
    EXPECT_EQ(w->entry->completeRows().size(), 3);
    dialogs.expectModal<frmRequestingDoctor>([](frmRequestingDoctor &d) { testui::click(*d.cmdOption); });
    testui::click(*w->Command1[AssessmentWindow::kSave]);
    dialogs.verifyAllShown();
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(area.subWindowList().last()->windowTitle(), QStringLiteral("Print Assessment Slip"));
    EXPECT_EQ(t.database().scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbZTKAssessment WHERE IDNum = ?"),
                                  {Value(idNum)}),
              Value(3));

    testui::showActive(*w);
    testui::click(*w->Command1[AssessmentWindow::kList]);
    // Row 0 holds the headings, so three saved lines make four rows and the first of them is row
    // 1.
    EXPECT_EQ(w->mshflexList->rows(), 4);
    EXPECT_EQ(w->mshflexList->textMatrix(1, AssessmentWindow::kListStatus), QStringLiteral("PENDING"));
    testui::saveScreenshot(*w, QStringLiteral("assessment_demo"));
    // Windows go first, then the viewers, then the report service. The area is declared after the
    // workstation and so is destroyed before it; without the last step the service would outlive
    // the area whose address it was given.
    ws.forms().unloadAll();
    for (QMdiSubWindow *sub : area.subWindowList())
        delete sub;
    ws.setReports(nullptr);
}

} // namespace
