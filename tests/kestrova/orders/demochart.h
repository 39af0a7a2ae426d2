// The chart opened on the demo data as the patient list opens it, for the
// tests that order from the chart window itself.
//
//     frmFinal *chart = openDemoInPatient(t, "p.BillingDate IS NULL AND p.OkeyCT = 1");
//     ASSERT_TRUE(chart);
#pragma once

#include <QString>

class TestWorkstation;
class frmFinal;

// The first of the unit's in-patients (by admission number) whose admission
// row `p` (PATIENT_DATA.tbPatient) meets the condition: made the selected
// patient with its room class, the chart opened on its first tab and the
// header loaded. nullptr when no patient fits.
frmFinal *openDemoInPatient(TestWorkstation &t, const QString &condition);
