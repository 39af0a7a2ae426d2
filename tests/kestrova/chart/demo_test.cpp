// Each window saving on the demo data, and its row read back where the
// chart, the record and the delivery list report read it.
#include "recordsfixture.h"

#include "components/codesearchlisting.h"
#include "kestrova/chart/frmchart.h"
#include "kestrova/chart/frmdelivery.h"
#include "kestrova/chart/frmpostdiet.h"
#include "kestrova/chart/frmstaff.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using chartrecords::FakeChart;

// A woman admitted on the unit now, as the patient list selects her.
struct DemoPatient
{
    TestWorkstation t; // demo data, head nurse 2001
    QString idNum, hospNum;

    // The patient goes into the shared SelectedPatient record before a form is built, because the
    // forms below receive nothing but t.ws() to learn who is selected. The one exception is the
    // diet form, which also gets the chart's boxes.
    DemoPatient()
    {
        // ORDER BY with LIMIT 1 picks the lowest IDNum among the women not yet discharged, so
        // repeated runs on the same data use the same patient. The name is joined with ' ,' as in
        // "SANTOS ,MARIA LUISA".
        const Recordset rs = t.db().execute(QStringLiteral(
            "SELECT p.IDNum, p.HospNum, p.RoomID, p.AdmDate, m.LastName || ' ,' || m.FirstName AS Name"
            "  FROM PATIENT_DATA.tbPatient p JOIN PATIENT_DATA.tbMaster m ON m.HospNum = p.HospNum"
            " WHERE p.DischDate IS NULL AND m.Sex = 'F' ORDER BY p.IDNum LIMIT 1"));
        idNum = rs.field(u"IDNum").toString();
        hospNum = rs.field(u"HospNum").toString();
        SelectedPatientRecord &p = t.ws().SelectedPatient;
        p.SelectedIDNum = idNum;
        p.SelectedHospNum = hospNum;
        p.PatientType = QStringLiteral("I");
        p.PatientFullName = rs.field(u"Name").toString();
        p.PatientRoomID = rs.field(u"RoomID").toString();
        p.PatientAdmissionDate = values::formatDateTime(rs.field(u"AdmDate").toDateTime(), values::DateForm::DateTimeAmPm);
    }
    // Binds idNum to the placeholder, so the SQL passed in needs exactly one ? and it must stand
    // for the patient's IDNum.
    Value scalar(const QString &sql) { return t.database().scalar(sql, {Value(idNum)}); }
};

TEST(DemoData, ANewDietIsWhatTheChartReadsBack)
{
    ScriptedDialogs dialogs;
    DemoPatient d;
    FakeChart chart;
    ChartBoxesByName boxes(chart);
    // The ID and hospital number are put in the chart's boxes before the diet form is built over
    // them, so they are there whenever the form looks.
    chart.box("txtId").setText(d.idNum);
    chart.box("txtPno").setText(d.hospNum);
    frmPostDiet diet(d.t.ws(), boxes);
    testui::showActive(diet);
    diet.txtNewDiet->setFocus();
    testui::type(*diet.txtNewDiet, QStringLiteral("renal"));
    testui::press(*diet.txtNewDiet, Qt::Key_Return);
    testui::click(*diet.Command1[0]);
    EXPECT_FALSE(diet.isVisible());
    // The typed "renal" is checked through the join on DietID, so the test passes when the stored
    // ID leads to the full name RENAL DIET, not when the typed text was merely kept.
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT c.Diet FROM PATIENT_DATA.tbPatient2 p JOIN BUILD_FILE.tbCoDiet c"
                                      " ON c.DietID = p.DietID WHERE p.IDNum = ?")),
              Value("RENAL DIET"));
    EXPECT_EQ(d.scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseDiet WHERE IDNum = ?")), Value(qint64(1)));
}

TEST(DemoData, ADeliveryRecordKeepsItsDoctorsNursesAndAnesthesia)
{
    // Declared first and therefore destroyed last: the script of expected dialogs outlives the
    // workstation and the form that may still show one.
    ScriptedDialogs dialogs;
    DemoPatient d;
    frmChart record(d.t.ws());
    testui::showActive(record);
    auto enter = [](TextBox *box, const QString &text) {
        box->setFocus();
        testui::type(*box, text);
        testui::press(*box, Qt::Key_Return);
    };
    enter(record.txtSurgeon[0], QStringLiteral("1004"));
    // The picker is modal, so its script has to be registered before the key press that opens it.
    // Return in the empty nurse box below does that, and the lambda then runs against the open
    // picker.
    dialogs.expectModal<frmStaff>([](frmStaff &picker) {
        // Five rows are the header and four nurses, which makes row 1, double-clicked next, the
        // first nurse.
        EXPECT_EQ(picker.MSHFlexGrid1->rows(), 5) << "the demo's four OR nurses";
        testui::doubleClickCell(*picker.MSHFlexGrid1, 1, 2);
    });
    enter(record.txtSNurse[0], QString());
    enter(record.txtAnesthesia, QStringLiteral("AN002"));
    enter(record.txtOPerformed, QStringLiteral("DL003"));
    record.cboCategory->setCurrentText(QStringLiteral("Major"));
    dialogs.expectMessage(QStringLiteral("Data Successfully Saved!"), QStringLiteral("Message"), Dialogs::Icon::Information);
    testui::click(*record.cmdOption[0]);
    dialogs.verifyAllShown();
    // One string checks four saved values. For "1004|82|SPINAL ANESTHESIA|3", 1004 is the typed
    // doctor, 82 the picked nurse's department, the name comes from AN002, and 3 is how Major is
    // stored. An ID without a match in a joined table drops the row and fails the comparison.
    EXPECT_EQ(d.scalar(QStringLiteral(
                  "SELECT r.ObGyneID || '|' || p.OriginalDepartment || '|' || a.OtherRevenue || '|' || r.Category"
                  "  FROM STATION.tbNurseORDiagnosis r"
                  "  JOIN PASSWORD.tbpasswordmain p ON p.EmployeeID = r.ScrubNurse1"
                  "  JOIN BUILD_FILE.tbCoOtherRevenue a ON a.OtherSectionID = 'OT' AND a.OtherRevenueID = r.AnesthesiaID"
                  " WHERE r.IDNum = ? AND r.EntryDate = '2026-12-31 08:00:00.000'")),
              Value("1004|82|SPINAL ANESTHESIA|3"));
}

TEST(DemoData, ADeliveryJoinsTheDeliveryListOfItsDay)
{
    ScriptedDialogs dialogs;
    DemoPatient d;
    frmDelivery entry(d.t.ws());
    testui::showActive(entry);
    EXPECT_FALSE(entry.lblInfo[9]->text().isEmpty()) << "the age";
    // setText sends no Return key, so the button click after it is what makes the form take up the
    // code. The delivery type below works the same way.
    entry.txtDoctor[0]->setText(QStringLiteral("1004"));
    testui::click(*entry.cmdDoctor);
    entry.txtType[0]->setText(QStringLiteral("DL001"));
    testui::click(*entry.cmdType);
    dialogs.expectMessage(QStringLiteral("Data Successfully Saved !"), QString(), Dialogs::Icon::None);
    testui::click(*entry.cmdOption[0]);
    dialogs.verifyAllShown();
    // The joins count the row only if its doctor and delivery type both exist in their code
    // tables. The half-open date range accepts any time on 31 December, midnight included, and
    // excludes 1 January.
    EXPECT_EQ(d.scalar(QStringLiteral(
                  "SELECT COUNT(*) FROM STATION.tbNurseDeliveryList l"
                  "  JOIN BUILD_FILE.tbCoDoctor doc ON doc.DoctorID = l.DoctorID"
                  "  JOIN BUILD_FILE.tbCoOtherRevenue t ON t.OtherSectionID = 'ZTK' AND t.OtherRevenueID = l.DeliveryTypeID"
                  " WHERE l.IDNum = ? AND l.DeliveryDate >= '2026-12-31' AND l.DeliveryDate < '2027-01-01'")),
              Value(qint64(1)));
}

} // namespace
