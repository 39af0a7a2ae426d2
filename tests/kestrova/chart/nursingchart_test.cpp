// The nursing-record tabs in the chart itself: a nurse records vital signs,
// a note and the profile of an in-patient, closes the chart, opens it again
// and finds them; the profile shows what the header load brought.
#include "chartfixture.h"

#include "kestrova/chart/nursesnotespage.h"
#include "kestrova/chart/nursingprofilepage.h"
#include "kestrova/chart/vitalsignspage.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Drives one frmFinal chart through three tabs in turn, saving on each, then leaves it by the
// profile tab's exit button and opens a second chart. The first half checks what the widgets show
// right after a save. The second half asks a newly opened chart, so the values found there come
// from what was stored and not from widgets left filled. The fixture and its database last for the
// whole test and carry the records from one opening to the next.
TEST(ChartNursingRecords, WhatANurseRecordsIsThereWhenTheChartOpensAgain)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    f.setRights(QStringLiteral("|11"));
    // The clock is fixed before the chart opens because the reading's row is later compared with
    // an exact text: 14:20 has to come back as "12/31/2026 02:20:00 PM".
    f.database().clock().setFixed(values::makeDateTime(2026, 12, 31, 14, 20, 0));
    f.ws().Get_ServerDate();

    // A pointer and not a reference, because it is set again after the first chart has closed; the
    // old target must not be used past that point.
    frmFinal *chart = &f.openInPatient(frmFinal::kVitalSigns);
    // As on the ward's screens, 1024 pixels wide at the least.
    chart->showNormal();
    chart->resize(1024, 720);
    testui::showActive(*chart);
    VitalSignsPage *vitals = chart->vitalSignsPage;
    EXPECT_TRUE(chart->cmdSaveVitalSign->isEnabled()) << "an in-patient's chart";
    vitals->txtBloodPressure[0]->setText(QStringLiteral("130"));
    vitals->txtBloodPressure[1]->setText(QStringLiteral("85"));
    vitals->txtTemperature->setText(QStringLiteral("38.1"));
    vitals->txtRespiratoryrate->setText(QStringLiteral("22"));
    vitals->txtPulserate->setText(QStringLiteral("96"));
    chart->cmdSaveVitalSign->click();
    EXPECT_EQ(vitals->mshflexProcessed3->textMatrix(1, 2), QStringLiteral("130/85"));
    testui::saveScreenshot(*chart, QStringLiteral("chart_tab_vital_signs"));

    testui::clickTab(*chart->tabSSTab1, frmFinal::kNursesNotes);
    NursesNotesPage *notes = chart->nursesNotesPage;
    // The shift chosen here, index 1, is the one the second chart shows as "2PM-10PM" in the notes
    // grid.
    notes->cboShift->setCurrentIndex(1);
    notes->txtNotesEntry->setFocus();
    testui::type(*notes->txtNotesEntry, QStringLiteral("Febrile, tepid sponge bath given."));
    EXPECT_TRUE(chart->cmdSaveNotes->isEnabled());
    chart->cmdSaveNotes->click();
    EXPECT_EQ(notes->mshflexPrevNotes->textMatrix(1, 3), QStringLiteral("Febrile, tepid sponge bath given."));

    testui::clickTab(*chart->tabSSTab1, frmFinal::kPatientProfile);
    NursingProfilePage *profile = chart->nursingProfilePage;
    EXPECT_EQ(profile->txtADMDiagnosis->text(), QStringLiteral("COMMUNITY ACQUIRED PNEUMONIA"));
    EXPECT_EQ(profile->txtMannerOfAdmission->text(), QStringLiteral("WHEELCHAIR"));
    profile->chkAllergy[7]->setChecked(true); // Penicillin
    profile->chkPH[11]->setChecked(true);     // Asthma
    // Ticks can be set while the profile is still locked, but cmdSaveprofile is disabled until
    // this click, and click() on a disabled button does nothing.
    profile->cmdUpdate->click();
    profile->txtThorax->setText(QStringLiteral("Crackles at both bases"));
    profile->cmdSaveprofile->click();
    EXPECT_FALSE(profile->cmdSaveprofile->isEnabled());
    testui::saveScreenshot(*chart, QStringLiteral("chart_tab_nursing_profile"));

    dialogs.expectMessage(QStringLiteral("Do you want to Exit?"), QStringLiteral("Message"), Dialogs::Icon::Question,
                          Dialogs::Answer::Yes);
    profile->cmdEXitProfile->click();
    dialogs.verifyAllShown();
    // Events left over from the close run before the check. The assertion ends the test if the
    // chart is still loaded, as the second half would otherwise prove nothing about a reload.
    QApplication::processEvents();
    ASSERT_FALSE(f.ws().forms().isLoaded<frmFinal>());

    chart = &f.openInPatient(frmFinal::kVitalSigns);
    EXPECT_EQ(chart->vitalSignsPage->mshflexProcessed3->textMatrix(1, 3), QStringLiteral("38.1"));
    EXPECT_EQ(chart->vitalSignsPage->mshflexProcessed3->textMatrix(1, 1), QStringLiteral("12/31/2026 02:20:00 PM"));
    testui::clickTab(*chart->tabSSTab1, frmFinal::kNursesNotes);
    EXPECT_EQ(chart->nursesNotesPage->mshflexPrevNotes->textMatrix(1, 2), QStringLiteral("2PM-10PM"));
    testui::clickTab(*chart->tabSSTab1, frmFinal::kPatientProfile);
    EXPECT_TRUE(chart->nursingProfilePage->chkAllergy[7]->isChecked());
    EXPECT_TRUE(chart->nursingProfilePage->chkPH[11]->isChecked());
    EXPECT_EQ(chart->nursingProfilePage->txtThorax->text(), QStringLiteral("Crackles at both bases"));
    EXPECT_TRUE(chart->nursingProfilePage->txtThorax->isReadOnly()) << "a new opening starts locked";
}

} // namespace
