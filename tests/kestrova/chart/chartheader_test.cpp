// The header load: every box, caption and shared value for an in-patient
// and an out-patient from fixture rows, and what stays as it was when a
// branch of the load fails.
#include "chartfixture.h"

#include "kestrova/chart/frmfinal.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/values/datetimes.h"
#include "support/forms/scripteddialogs.h"

#include <QProgressBar>
#include <gtest/gtest.h>

namespace {

using values::makeDateTime;

// A pointer to member lets a table name a box without a chart at hand; expectBoxes applies it to
// the chart it is given.
struct Box
{
    TextBox *frmFinal::*box;
    const char *text;
};

void expectBoxes(frmFinal &chart, std::initializer_list<Box> boxes)
{
    // EXPECT_EQ carries on after a mismatch, and the trace adds the box's object name, so one run
    // reports all the wrong boxes by name.
    for (const Box &b : boxes) {
        SCOPED_TRACE((chart.*b.box)->objectName().toStdString());
        EXPECT_EQ((chart.*b.box)->text(), QString::fromUtf8(b.text));
    }
}

TEST(ChartHeader, FillsEveryBoxOfAnInPatientAndTheSharedValues)
{
    // Declared before the fixture, so it is destroyed after it and is still there while the
    // workstation is taken down. The other tests keep the same order.
    ScriptedDialogs dialogs;
    ChartFixture f;
    frmFinal &chart = f.openInPatient();

    // The doctor boxes don't follow the column names: txtDoctor1 shows AdmittingDr (1003),
    // txtDoctor2 AttendingDr1 (1001) and txtDoctor3 AttendingDr2 (1002). The admission time 14:35
    // is expected on the twelve-hour clock, with seconds.
    expectBoxes(chart, {
        {&frmFinal::txtPatient, "BAUTISTA ,CARMELITA LOPEZ"},
        {&frmFinal::txtSex, "F"},
        {&frmFinal::txtStatus, "MARRIED"},
        {&frmFinal::txtDob, "03/15/1980"},
        {&frmFinal::txtAge, "46"},
        {&frmFinal::txtRoom, "301"},
        {&frmFinal::txtDateAdmitted, "12/28/2026 02:35:00 PM"},
        {&frmFinal::txtDateDischarged, ""},
        {&frmFinal::txtDoctor1, "REYES, ANTONIO"},
        {&frmFinal::txtDoctor2, "DELA CRUZ, JOSE M."},
        {&frmFinal::txtDoctor3, "SANTOS, MARIA L."},
        {&frmFinal::txtDiagnosis, "COMMUNITY ACQUIRED PNEUMONIA"},
        {&frmFinal::txtBloodType, "O+"},
        {&frmFinal::txtAdiet, "SOFT DIET"},
        {&frmFinal::txtId, "260400"},
        {&frmFinal::txtPno, "0100001"},
        {&frmFinal::txtADMDiagnosis, "COMMUNITY ACQUIRED PNEUMONIA"},
        {&frmFinal::txtChiefComplaints, "COUGH AND FEVER"},
        {&frmFinal::txtImpression, "PNEUMONIA, MODERATE RISK"},
        {&frmFinal::txtMannerOfAdmission, "WHEELCHAIR"},
    });
    const Workstation &ws = f.ws();
    EXPECT_EQ(ws.SelectedPatient.PatientAdmissionDate, QStringLiteral("12/28/2026 02:35:00 PM"));
    EXPECT_EQ(ws.SelectedPatient.PatientDischargeDate, QString());
    EXPECT_EQ(ws.SelectedPatient.PatientRoomClass, QStringLiteral("B"));
    EXPECT_EQ(ws.SelectedPatient.PatientRoomRate, QStringLiteral("3200"));
    // This is the first attending doctor's code, not that of the admitting doctor 1003, whose name
    // stands in the first box.
    EXPECT_EQ(ws.ChartPatientExtras.AttendingDoctorCode, QStringLiteral("1001"));
    // Street, barangay, city and province of the master row, joined by a comma and a blank.
    EXPECT_EQ(ws.ChartPatientExtras.PatientAddress,
              QStringLiteral("12 RIZAL ST., BRGY. SAN ROQUE, SAN ISIDRO CITY, NUEVA ESPERANZA"));
    EXPECT_EQ(ws.ChartPatientExtras.PatientStation, QStringLiteral("Lumeric Unit"));
    EXPECT_EQ(ws.ChartPatientExtras.PatientMembership, QStringLiteral("PHILHEALTH MEMBER"));
    EXPECT_EQ(ws.ChartPatientExtras.PatientADMType, QStringLiteral("REGULAR"));
    // The patient master's account replaces the admission's.
    EXPECT_EQ(chart.ChartAccountNumber, QStringLiteral("HMO-001"));
    EXPECT_FALSE(chart.pctMeter->isVisible());
}

TEST(ChartHeader, ShowsTheDischargeAndLeavesOutANullBirthDateOfAnInPatient)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    // Set before the chart opens so that the first load finds it. The morning hour with odd
    // seconds checks the leading zero, the seconds and the AM mark.
    f.setAdmission("DischDate", Value(makeDateTime(2026, 12, 31, 9, 15, 30)));
    // The fixture's setters don't reach tbMaster, which is keyed by HospNum and not by IDNum,
    // hence the direct statement.
    f.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbMaster SET BirthDate = NULL, MiddleName = '' WHERE HospNum = ?"),
                   {Value(ChartFixture::kInHospNum)});
    frmFinal &chart = f.openInPatient();
    EXPECT_EQ(chart.txtDateDischarged->text(), QStringLiteral("12/31/2026 09:15:30 AM"));
    EXPECT_EQ(f.ws().SelectedPatient.PatientDischargeDate, QStringLiteral("12/31/2026 09:15:30 AM"));
    EXPECT_EQ(chart.txtDob->text(), QString());
    // An empty middle name leaves the blank after the first name.
    EXPECT_EQ(chart.txtPatient->text(), QStringLiteral("BAUTISTA ,CARMELITA "));
}

TEST(ChartHeader, EmptiesTheDietBoxWithoutADietRowOrName)
{
    ScriptedDialogs dialogs;
    // The diet is found in two steps, nursing row and then diet code, and each case breaks the
    // path elsewhere: the row is gone, its DietID is null, or its XX has no row in tbCoDiet.
    const struct
    {
        const char *what;
        bool deleteRow;
        Value dietId;
    } cases[] = {{"no nursing row", true, Value()}, {"no diet", false, Value()}, {"unknown diet", false, Value("XX")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new fixture for each case, since the deleted nursing row would otherwise be missing
        // for the cases after it.
        ChartFixture f;
        if (c.deleteRow)
            f.db().execute(QStringLiteral("DELETE FROM PATIENT_DATA.tbPatient2"));
        else
            f.setNursing("DietID", c.dietId);
        EXPECT_EQ(f.openInPatient().txtAdiet->text(), QString());
    }
}

TEST(ChartHeader, FillsAnOutPatientsBoxesFromItsRegistrationAndLeavesTheInPatientOnesAlone)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    frmFinal &chart = f.openOutPatient();
    // The registration stores no age; 36 is the full years from 01/05/1990 to the registration on
    // 12/31/2026. The date box leaves out the time, while the shared admission date checked below
    // keeps it as 07:40:00 AM.
    expectBoxes(chart, {
        {&frmFinal::txtPatient, "GARCIA ,ROMEO "},
        {&frmFinal::txtSex, "M"},
        {&frmFinal::txtStatus, "SINGLE"},
        {&frmFinal::txtDob, "01/05/1990"},
        {&frmFinal::txtAge, "36"},
        {&frmFinal::txtRoom, "ER/OPD"},
        {&frmFinal::txtDateAdmitted, "12/31/2026"},
        {&frmFinal::txtDateDischarged, ""},
        // Doctor1 is the first attending, Doctor2 the second, Doctor3 the admitting doctor.
        {&frmFinal::txtDoctor2, "DELA CRUZ, JOSE M."},
        {&frmFinal::txtDoctor3, "SANTOS, MARIA L."},
        {&frmFinal::txtDoctor1, "REYES, ANTONIO"},
        {&frmFinal::txtChiefComplaints, "WOUND DRESSING"},
        {&frmFinal::txtMannerOfAdmission, "WALK-IN"},
        // What only an admission has keeps the design contents.
        {&frmFinal::txtDiagnosis, " "},
        {&frmFinal::txtBloodType, ""},
        {&frmFinal::txtAdiet, ""},
        {&frmFinal::txtADMDiagnosis, ""},
        {&frmFinal::txtImpression, ""},
    });
    const Workstation &ws = f.ws();
    // The shared room is "OPD" although the box reads "ER/OPD". The class is expected to be A even
    // though the registration's RateType is B, and with no room row there is no rate.
    EXPECT_EQ(ws.SelectedPatient.PatientRoomID, QStringLiteral("OPD"));
    EXPECT_EQ(ws.SelectedPatient.PatientRoomClass, QStringLiteral("A"));
    EXPECT_EQ(ws.SelectedPatient.PatientRoomRate, QString());
    EXPECT_EQ(ws.SelectedPatient.PatientAdmissionDate, QStringLiteral("12/31/2026 07:40:00 AM"));
    // A fixed text for out-patients: the registration's department ZTK would have given "Lumeric
    // Unit".
    EXPECT_EQ(ws.ChartPatientExtras.PatientStation, QStringLiteral("ER/OP Department"));
    EXPECT_EQ(ws.ChartPatientExtras.AttendingDoctorCode, QStringLiteral("1001"));
    // A registration has no membership row.
    EXPECT_EQ(ws.ChartPatientExtras.PatientMembership, QString());
    EXPECT_EQ(ws.ChartPatientExtras.PatientADMType, QString());
}

TEST(ChartHeader, LeavesTheHeaderAsItWasWhenTheAdmissionIsNotFoundButStillEmptiesTheMembership)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    // Both values are planted before the load so that the test can tell a value left alone from
    // one that was emptied: the class has to stay D, the membership has to go.
    f.ws().ChartPatientExtras.PatientMembership = QStringLiteral("EARLIER PATIENT'S");
    f.ws().SelectedPatient.PatientRoomClass = QStringLiteral("D");
    // The hospital number is a real one, so only the lookup of the admission fails.
    frmFinal &chart = f.open(ChartFixture::kInHospNum, "999999", true);
    EXPECT_EQ(chart.txtPatient->text(), QStringLiteral(" "));
    EXPECT_EQ(chart.txtRoom->text(), QStringLiteral(" "));
    // The number box shows what open() was given, found or not.
    EXPECT_EQ(chart.txtId->text(), QStringLiteral("999999"));
    EXPECT_EQ(f.ws().SelectedPatient.PatientRoomClass, QStringLiteral("D"));
    EXPECT_EQ(f.ws().ChartPatientExtras.PatientMembership, QString());
    // A missing admission is passed over quietly, with no message to the user.
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST(ChartHeader, KeepsTheMasterValuesOfTheLastLoadWhenThePatientMasterIsNotFound)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    frmFinal &chart = f.openInPatient();
    // The hospital number no longer finds the master; F5 loads again.
    chart.txtPno->setText(QStringLiteral("0999999"));
    // The changed diagnosis proves that the second load ran and reached the admission; without it,
    // the unchanged blood type and address below could just mean that nothing was loaded.
    f.setAdmission("AdmittingDiagnosis", Value("PNEUMONIA, HIGH RISK"));
    chart.Timer1->tick();
    EXPECT_EQ(chart.txtDiagnosis->text(), QStringLiteral("PNEUMONIA, HIGH RISK"));
    EXPECT_EQ(chart.txtBloodType->text(), QStringLiteral("O+"));
    EXPECT_EQ(f.ws().ChartPatientExtras.PatientAddress,
              QStringLiteral("12 RIZAL ST., BRGY. SAN ROQUE, SAN ISIDRO CITY, NUEVA ESPERANZA"));
    // Step 4's account number of the admission stands.
    EXPECT_EQ(chart.ChartAccountNumber, QStringLiteral("HMO-001"));
}

TEST(ChartHeader, LeavesTheOutPatientsPersonalBoxesAsTheyWereWhenThePatientIsNotFound)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    // Only the master row goes. The registration stays, so its own lookup still succeeds while the
    // patient's fails.
    f.db().execute(QStringLiteral("DELETE FROM PATIENT_DATA.tbMaster WHERE HospNum = ?"), {Value(ChartFixture::kOutHospNum)});
    frmFinal &chart = f.openOutPatient();
    EXPECT_EQ(chart.txtPatient->text(), QStringLiteral(" "));
    EXPECT_EQ(chart.txtRoom->text(), QStringLiteral(" "));
    // The doctors stay blank along with the personal boxes, although the registration itself names
    // 1001 as Doctor1.
    EXPECT_EQ(chart.txtDoctor2->text(), QStringLiteral(" "));
    // The registration's own parts are shown all the same.
    EXPECT_EQ(chart.txtChiefComplaints->text(), QStringLiteral("WOUND DRESSING"));
    EXPECT_EQ(chart.txtDateAdmitted->text(), QStringLiteral("12/31/2026"));
    // The shared room is set even though the room box above keeps its blank.
    EXPECT_EQ(f.ws().SelectedPatient.PatientRoomID, QStringLiteral("OPD"));
}

TEST(AdmissionPackage, NamesThePackageOfAnAdmissionOrARegistration)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    // An admission's package stands in its nursing row, a registration's in tbOutPatient itself,
    // so the two are set in different tables.
    f.setNursing("PackageID", Value("P01"));
    // A second registration for GARCIA carries the package, which leaves 880001B as the case of a
    // registration without one.
    f.database().insert(QStringLiteral("PATIENT_DATA.tbOutPatient"),
                        {{"IDNum", Value("880002B")}, {"HospNum", Value(ChartFixture::kOutHospNum)},
                         {"AdmDate", Value(makeDateTime(2026, 12, 31, 8))}, {"PackageID", Value("P01")}});
    // The type picks the table to search, so 260400 finds its package as "I" and nothing as "O".
    // Blanks around the number and the type are ignored, and an unknown number gives an empty
    // name.
    const struct
    {
        const char *number;
        const char *type;
        const char *package;
    } cases[] = {
        {"260400", "I", "NORMAL DELIVERY PACKAGE"}, {" 260400 ", " I ", "NORMAL DELIVERY PACKAGE"},
        {"880002B", "O", "NORMAL DELIVERY PACKAGE"}, {"880001B", "O", ""},
        {"260400", "O", ""}, // an admission number is no registration
        {"999999", "I", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.number);
        // The workstation is asked directly and no chart is opened, so one fixture serves all the
        // cases: the lookups are given their number and type and don't depend on a selected
        // patient.
        EXPECT_EQ(f.ws().Get_AdmissionPackage(QString::fromLatin1(c.number), QString::fromLatin1(c.type)),
                  QString::fromLatin1(c.package));
    }
}

} // namespace
