// The three nursing-record tabs on the demo data, as a nurse opens them for
// an in-patient of the unit: the readings, the notes and the profile are
// there, and each tab is photographed for a person to look at.
#include "kestrova/chart/nursesnotespage.h"
#include "kestrova/chart/nursingprofilepage.h"
#include "kestrova/chart/vitalsignspage.h"
#include "kestrova/common/testworkstation.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "support/forms/scripteddialogs.h"
#include "testchart.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

namespace {

TEST(NursingRecordsOnTheDemoData, AnInPatientsTabsShowTheReadingsNotesAndProfile)
{
    ScriptedDialogs dialogs;
    TestWorkstation t;
    t.database().clock().setFixed(TestDatabase::demoNow().addSecs(25 * 60));
    t.ws().Get_ServerDate();
    // An in-patient with a profile and known allergies.
    const Recordset stay = t.db().execute(QStringLiteral(
        "SELECT p.IDNum, p.HospNum FROM PATIENT_DATA..tbPatient p"
        " JOIN STATION..tbNurseProfile n ON n.IDNum = p.IDNum"
        " JOIN PATIENT_DATA..tbMaster m ON m.HospNum = p.HospNum"
        " WHERE p.DischDate IS NULL AND m.Allergy2 IS NOT NULL AND n.PH1 <> '' ORDER BY p.IDNum"));
    ASSERT_FALSE(stay.isEof());
    TestChart chart;
    chart.idNum = stay.field(u"IDNum").toString();
    chart.hospNum = stay.field(u"HospNum").toString();

    VitalSignsPage vitals(t.ws(), chart);
    showAsTab(vitals);
    vitals.Get_VitalSigns();
    EXPECT_GT(vitals.mshflexProcessed3->rows(), 2);
    EXPECT_FALSE(vitals.mshflexProcessed3->textMatrix(1, 2).isEmpty());
    testui::saveScreenshot(vitals, QStringLiteral("chart_vital_signs"));

    NursesNotesPage notes(t.ws(), chart);
    showAsTab(notes);
    notes.Get_NursesNotes();
    EXPECT_GT(notes.mshflexPrevNotes->rows(), 2);
    notes.cboShift->setCurrentIndex(0);
    testui::type(*notes.txtNotesEntry, QStringLiteral("Received patient awake and coherent, IVF infusing well."));
    testui::saveScreenshot(notes, QStringLiteral("chart_nurses_notes_entry"));
    notes.SSNotebookNotes->setCurrentIndex(1);
    testui::clickCell(*notes.mshflexPrevNotes, 1, 1);
    EXPECT_FALSE(notes.txtPrevNotes->text().isEmpty());
    testui::saveScreenshot(notes, QStringLiteral("chart_nurses_notes_past"));

    NursingProfilePage profile(t.ws(), chart);
    // What the chart's header load writes into the admission boxes.
    ASSERT_TRUE(t.ws().PatientSearch().ValidateAdmission(chart.idNum));
    const auto &history = t.ws().PatientSearch().Admission.History;
    profile.txtADMDiagnosis->setText(history.AdmittingDiagnosis);
    profile.txtChiefComplaints->setText(history.ChiefComplaint);
    profile.txtImpression->setText(history.AdmittingImpression);
    showAsTab(profile);
    profile.Get_PatientProfile();
    int allergies = 0;
    profile.chkAllergy.forEach([&](int, QCheckBox *box) { allergies += box->isChecked() ? 1 : 0; });
    EXPECT_GE(allergies, 2);
    EXPECT_FALSE(profile.txtBriefHistory->text().isEmpty());
    testui::saveScreenshot(profile, QStringLiteral("chart_nursing_profile"));
}

} // namespace
