// What the diet and delivery windows share: a doctor's name as the lookups
// write it, the refusal to save for no patient, and the one place a dialog
// is centred on the screen.
#pragma once

#include <QString>

class QWidget;
class Workstation;

namespace Dalmoret {
struct DoctorEntry;
}

namespace records {

// Trimmed last name, " ,", trimmed first name.
QString doctorName(const Dalmoret::DoctorEntry &doctor);

// True when the patient list has a patient selected; otherwise says so
// (kNoPatientMessage, title "Message") and answers false.
bool patientSelected(Workstation &ws);
inline const char *const kNoPatientMessage = "No Patient Selected! Please select the Patient in the Patient List first.";

void centreOnScreen(QWidget &window);

} // namespace records
