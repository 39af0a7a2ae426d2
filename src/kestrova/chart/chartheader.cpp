// The header load: the patient-search component's admission (in-patients)
// or registration (out-patients) for the numbers the opener wrote, into the
// header boxes, the profile tab's admission boxes, the current patient and
// the chart extras; then the diet, the membership, the request lists and the
// operating-room tab. Whatever a failed branch does not reach keeps its
// value (the design contents of a fresh chart, or the last load's).
#include "components/patientsearch.h"
#include "frmfinal.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/textbox.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

#include <QLabel>
#include <QProgressBar>

namespace {

// Last name, " ," (no blank after the comma), first name, one blank, middle
// name; each right-trimmed.
QString fullName(const Quorvant::PatientMasterRecord &p)
{
    // "Cruz ", "Ana" and "Lim" give "Cruz ,Ana Lim". An empty last name makes the text begin with
    // a blank, which ChartHost::patientName describes as the sign that no header is loaded.
    return values::trimRight(p.Lastname) + QStringLiteral(" ,") + values::trimRight(p.FirstName) + u' '
           + values::trimRight(p.Middlename);
}

// A date that is not there (0, as the component once gave it) shows empty.
QString dateAsText(const QDateTime &date) { return date.isValid() ? Value(date).toString() : QString(); }

// Used for the admission and discharge boxes, which need a fixed form; dateAsText gives the
// general text form for the other dates. Both turn an invalid date into empty text.
QString formatted(const QDateTime &date, values::DateForm form)
{
    return date.isValid() ? values::formatDateTime(date, form) : QString();
}

} // namespace

// Loads the header first and the dependent parts after it. The two loaders return nothing, so the
// steps below run even when the admission or registration could not be opened.
void frmFinal::Get_PatientInfo()
{
    if (m_inPatient)
        loadInPatientHeader();
    else
        loadOutPatientHeader();

    // Looks the patient up by txtId itself, so it does not depend on the header load having
    // succeeded.
    loadMembership();

    // Centred anew on each load from the current window size: a window 800 wide with a meter 200
    // wide puts it at x = 300.
    pctMeter->move((width() - pctMeter->width()) / 2, (height() - pctMeter->height()) / 2);
    pctMeter->raise();
    pctMeter->show();
    lblMeter->setEnabled(true);
    lblMeter->show();
    // repaint() draws at once instead of queuing a paint event, so the meter is on screen before
    // the list load starts.
    pctMeter->repaint();
    Get_RequestStatus();
    pctMeter->hide();

    Get_ORRooms();
    Reset_ORScheduleEntry();
}

// Fills the header from the workstation's shared search component. The reference a points into
// that component and is read only after ValidateAdmission has succeeded, so a failed lookup
// changes nothing here.
void frmFinal::loadInPatientHeader()
{
    Quorvant::clsPatientSearch &ps = m_ws.PatientSearch();
    if (!ps.ValidateAdmission(txtId->text()))
        return;
    const Quorvant::AdmissionRecord &a = ps.Admission;
    SelectedPatientRecord &selected = m_ws.SelectedPatient;
    ChartPatientExtrasRecord &extras = m_ws.ChartPatientExtras;

    txtPatient->setText(fullName(a.Patient));
    txtSex->setText(a.Patient.Sex);
    txtStatus->setText(a.Patient.CivilStatus.Description);
    txtDob->setText(dateAsText(a.Patient.BirthDate));

    // The admitting diagnosis goes into two boxes, the header's and the admission one.
    txtDiagnosis->setText(a.History.AdmittingDiagnosis);
    txtADMDiagnosis->setText(a.History.AdmittingDiagnosis);
    txtChiefComplaints->setText(a.History.ChiefComplaint);
    txtImpression->setText(a.History.AdmittingImpression);

    selected.PatientAdmissionDate = dateAsText(a.AdmissionDate);
    selected.PatientDischargeDate = dateAsText(a.DischargeDate);
    // A first value from the admission; the patient master's number replaces it further down when
    // that record loads.
    ChartAccountNumber = a.Patient.Account.AccountNumber;
    extras.PatientStation = a.Room.Station.Description;
    txtAge->setText(a.Age);
    txtRoom->setText(a.Room.RoomID);
    selected.PatientRoomClass = a.Room.RoomClassID;
    selected.PatientRoomRate = Value(a.Room.RoomRate).toString();
    txtDateAdmitted->setText(formatted(a.AdmissionDate, values::DateForm::DateTimeAmPm));
    txtDateDischarged->setText(formatted(a.DischargeDate, values::DateForm::DateTimeAmPm));
    txtMannerOfAdmission->setText(a.HowAdmitted.Description);
    // The first attending doctor supplies the code and box 2, the second box 3, while box 1 holds
    // the admitting doctor. The out-patient load fills box 1 from Doctor3 instead.
    extras.AttendingDoctorCode = a.AttendingDoctor1.code;
    txtDoctor2->setText(a.AttendingDoctor1.CompleteName);
    txtDoctor3->setText(a.AttendingDoctor2.CompleteName);
    txtDoctor1->setText(a.AdmittingDoctor.CompleteName);

    // A second lookup, by hospital number. If it fails, the address and blood type keep their
    // former values and the account number stays the admission's.
    if (ps.PatientMaster.LoadPatient(txtPno->text())) {
        extras.PatientAddress = ps.PatientMaster.Address.CompleteAddress;
        ChartAccountNumber = ps.PatientMaster.Account.AccountNumber;
        txtBloodType->setText(ps.PatientMaster.BloodType);
    }

    txtAdiet->setText(readDietName());
}

// Works in two stages: the registration, then the patient behind it. If only the patient fails to
// load, the dates, complaint and manner of admission are still written, while name, sex, age, room
// and doctors keep what they had.
void frmFinal::loadOutPatientHeader()
{
    Quorvant::OutPatient &o = m_ws.PatientSearch().PatientClass.clsOutPatient;
    if (!o.OpenOutPatient(txtId->text(), txtPno->text()))
        return;
    SelectedPatientRecord &selected = m_ws.SelectedPatient;
    ChartPatientExtrasRecord &extras = m_ws.ChartPatientExtras;

    // Fixed values stand in for a room, and the rate is cleared so that no in-patient's rate stays
    // in the shared SelectedPatient.
    selected.PatientRoomClass = QStringLiteral("A");
    selected.PatientAdmissionDate = dateAsText(o.AdmissionDate);
    selected.PatientDischargeDate = dateAsText(o.DischargeDate);
    selected.PatientRoomID = QStringLiteral("OPD");
    selected.PatientRoomRate.clear();

    if (o.Patient.LoadPatient(txtPno->text())) {
        txtPatient->setText(fullName(o.Patient));
        txtSex->setText(o.Patient.Sex);
        txtStatus->setText(o.Patient.CivilStatus.Description);
        txtDob->setText(dateAsText(o.Patient.BirthDate));
        txtAge->setText(o.Patient.Age);
        txtRoom->setText(QStringLiteral("ER/OPD"));
        extras.PatientStation = QStringLiteral("ER/OP Department");
        ChartAccountNumber = o.Patient.Account.AccountNumber;
        extras.AttendingDoctorCode = o.Doctor1.code;
        txtDoctor2->setText(o.Doctor1.CompleteName);
        txtDoctor3->setText(o.Doctor2.CompleteName);
        txtDoctor1->setText(o.Doctor3.CompleteName);
    }

    txtChiefComplaints->setText(o.OPDHistory.ChiefComplaint);
    txtMannerOfAdmission->setText(o.OPDHistory.HowAdmitted.Description);

    // Dates only; the in-patient load shows the time as well.
    txtDateAdmitted->setText(formatted(o.AdmissionDate, values::DateForm::Date));
    txtDateDischarged->setText(formatted(o.DischargeDate, values::DateForm::Date));
}

// The outer join keeps the patient's row even when the DietID matches no diet. Without a patient
// row the result is empty text. The number is bound as a parameter, not built into the SQL.
QString frmFinal::readDietName()
{
    const Recordset rs = m_ws.connection().execute(
        QStringLiteral("SELECT B.Diet, A.DietID FROM PATIENT_DATA..tbpatient2 A "
                       "LEFT OUTER JOIN BUILD_FILE..tbCoDiet B ON A.DietID = B.DietID WHERE A.Idnum = ?"),
        {values::trimBlanks(txtId->text())});
    return rs.isEof() ? QString() : rs.field(u"Diet").toString();
}

// Both fields are written even when no row comes back, so the membership of the patient shown
// before cannot linger, unlike the header boxes after a failed lookup.
void frmFinal::loadMembership()
{
    const Recordset rs = m_ws.connection().call(QStringLiteral("Station..sp_Get_Patient_ADMTypeMembership"),
                                                {values::trimBlanks(txtId->text())});
    ChartPatientExtrasRecord &extras = m_ws.ChartPatientExtras;
    extras.PatientMembership = rs.isEof() ? QString() : rs.field(u"Membership").toString();
    extras.PatientADMType = rs.isEof() ? QString() : rs.field(u"ADMType").toString();
}
