// Quorvant.clsPatientSearch: patients, admissions, out-patient registrations
// and rooms of the hospital. It works on the connection the workstation
// hands it at start-up.
//
// The component holds one current patient master, one current admission and
// one current out-patient registration: each Validate, Load or Open call
// that finds its row loads that record; one that finds nothing empties it, so
// no caller reads an earlier patient's values after a failed look-up. An
// admission and a registration come with their patient. Refresh reads the
// current admission or registration again, for what Billing changed since.
//
//     if (ps.ValidateAdmission(idNum))
//         room = ps.Admission.Room.RoomID;
//     if (ps.PatientClass.clsOutPatient.OpenOutPatient(regNum, hospNum))
//         admitted = ps.PatientClass.clsOutPatient.AdmissionDate;
//     ps.Admission.Refresh();
//     if (ps.ValidateRoom(typed))
//         rate = ps.Room.RoomRate;
//     closed = ps.Admission.BillingDate.isValid();
//
// Dates that are not there (a discharge, a billing, a birth date not
// recorded) are invalid QDateTimes. The admission's cash-basis members
// (OkeyLab ... OkeyHS) keep a Null apart: True allows the department's
// charges, False and Null put them on cash basis.
#pragma once

#include "components/component.h"
#include "platform/values/value.h"

#include <QDateTime>

class Connection;

namespace Quorvant {

class clsPatientSearch;

// An age as the patient files show it: whole years on the day given, "5
// mos." under a year; empty without a birth date or before it.
QString ageText(const QDate &born, const QDate &today);

// The account a stay is charged to. An empty number: the patient pays
// personally.
struct AccountRecord
{
    QString AccountNumber;
    QString Company;
};

// A code of the hospital's code files with its description (civil status,
// manner of admission, a visit's diagnosis, a station).
struct CodeRecord
{
    QString code;
    QString Description;
};

struct RoomRecord
{
    QString RoomID;
    QString RoomClassID; // "A" to "H"
    double RoomRate = 0;
    QString StationID;
    CodeRecord Station; // the station's code and name
    CodeRecord Accomodation; // the room class and the accommodation it stands for

    // A room read as text is its number.
    QString toString() const { return RoomID; }
};

struct AddressRecord
{
    QString CompleteAddress; // street, barangay, city, province
};

// A doctor of a stay; both empty when the stay names none.
struct StayDoctorRecord
{
    QString code;
    QString CompleteName; // "REYES, ANA L."
};

// A known allergy of the patient: F1-F7 foods, M1-M3 medicines, O1-O2
// others; an empty code holds none.
struct AllergyRecord
{
    QString code;
};

struct PatientMasterRecord
{
    QString HospNum;
    QString Lastname;
    QString FirstName;
    QString Middlename;
    AccountRecord Account; // the patient's standing account
    QString Sex;           // "M" or "F" as recorded
    CodeRecord CivilStatus;
    QDateTime BirthDate;   // invalid when not recorded
    QString Age;           // whole years on the server's today; "5 mos." under a year
    AllergyRecord Allergy1, Allergy2, Allergy3, Allergy4, Allergy5;
    QString BloodType;
    AddressRecord Address;
};

struct HistoryRecord
{
    QString AdmittingDiagnosis;
    QString ChiefComplaint;
    QString AdmittingImpression;
    QString FinalDiagnosis; // written at discharge
    QString Procedures;     // the operations done in the stay
};

struct AdmissionRecord
{
    QString IDNum;
    QString HospNum;
    RoomRecord Room;
    QDateTime AdmissionDate;
    QDateTime DischargeDate; // invalid while admitted
    AccountRecord Account;   // the stay's own, else the patient's standing account
    PatientMasterRecord Patient;
    QString Age; // as recorded at admission
    HistoryRecord History;
    StayDoctorRecord AttendingDoctor1, AttendingDoctor2, AdmittingDoctor;
    CodeRecord HowAdmitted;
    QDateTime BillingDate; // invalid while the account is open
    // The departments' cash-basis members.
    Value OkeyLab, OkeyXray, OkeyUltra, OkeyCS, OkeyPH, OkeyPT, OkeyCT, OkeyRTS, OkeyAU, OkeyNU, OkeyHS;
};

// Admission: the current admission, which ValidateAdmission loads.
class AdmissionFile : public AdmissionRecord
{
public:
    explicit AdmissionFile(clsPatientSearch &owner) : m_owner(owner) {}
    AdmissionFile(const AdmissionFile &) = delete;
    AdmissionFile &operator=(const AdmissionFile &) = delete;

    // Reads the current admission again; False (the record unchanged) when
    // none is open or its row is gone.
    bool Refresh();

    // Discharges an admission still open (admissiondischarge.cpp): the
    // moment as "mm/dd/yyyy hh:mm:ss AM/PM" (written back as stored), the
    // result ("1" to "5") and disposition ("1" to "6") codes or empty, who
    // discharges, from which room, and the attending doctor (empty: the
    // admission's own, written back). True once discharged; raises
    // ComponentError for an admission that is not open or a value it cannot
    // take, DatabaseError when the write fails. A discharged admission that
    // is the current one is read again.
    bool DischargePatient(const QString &admissionNumber, QString &dischargeDate, const QString &resultCode,
                          const QString &dispositionCode, const QString &employeeCode, const QString &room,
                          QString &attendingDoctorCode);

private:
    clsPatientSearch &m_owner;
};

struct OPDHistoryRecord
{
    QString ChiefComplaint;
    CodeRecord HowAdmitted;
    CodeRecord Diagnosis1;
};

class OutPatient;

// A patient of the master file with its LoadPatient: PatientMaster, and
// clsOutPatient.Patient, the registration's patient, which opening the
// registration loads.
class PatientFile : public PatientMasterRecord
{
public:
    explicit PatientFile(const clsPatientSearch &owner) : m_owner(owner) {}
    PatientFile(const PatientFile &) = delete;
    PatientFile &operator=(const PatientFile &) = delete;

    // True when the patient exists; empties the record otherwise.
    bool LoadPatient(const QString &hospitalNumber);

private:
    friend class OutPatient;
    friend class clsPatientSearch;
    void set(const PatientMasterRecord &record) { static_cast<PatientMasterRecord &>(*this) = record; }

    const clsPatientSearch &m_owner;
};

// PatientClass.clsOutPatient: the current out-patient registration.
class OutPatient
{
public:
    explicit OutPatient(const clsPatientSearch &owner) : Patient(owner), m_owner(owner) {}
    OutPatient(const OutPatient &) = delete;
    OutPatient &operator=(const OutPatient &) = delete;

    // True when the registration exists and belongs to the patient.
    bool OpenOutPatient(const QString &registrationNumber, const QString &hospitalNumber);
    // Reads the current registration again; False (the record unchanged)
    // when none is open or its row is gone.
    bool Refresh();

    QString IDNum;
    QString HospNum;
    QDateTime AdmissionDate;
    QDateTime DischargeDate; // invalid while the visit is open
    QDateTime BillingDate;   // invalid while the account is open
    AccountRecord Account;   // the visit's own, else the patient's standing account
    PatientFile Patient;
    StayDoctorRecord Doctor1, Doctor2, Doctor3;
    OPDHistoryRecord OPDHistory;

private:
    bool read(const QString &registrationNumber, const QString &hospitalNumber);
    void clear();

    const clsPatientSearch &m_owner;
};

struct PatientClasses
{
    explicit PatientClasses(const clsPatientSearch &owner) : clsOutPatient(owner) {}
    OutPatient clsOutPatient;
};

class clsPatientSearch : public Component
{
public:
    static constexpr const char *kProgId = "Quorvant.clsPatientSearch";
    clsPatientSearch(ComponentFactory &factory, const QString &serverName);

    // The connection and the application server; False when the component
    // cannot work with them.
    bool InitConnection(Connection &connection, const QString &serverName);

    // True when the patient exists; loads PatientMaster.
    bool ValidatePatient(const QString &hospitalNumber);
    // True when the admission exists; loads Admission with its room.
    bool ValidateAdmission(const QString &admissionNumber);
    // True when the room exists; loads Room (the room code as the room file
    // writes it, its class, rate and station). A room not found empties it.
    bool ValidateRoom(const QString &roomCode);

    PatientFile PatientMaster{*this};
    AdmissionFile Admission{*this};
    PatientClasses PatientClass{*this};
    RoomRecord Room; // the room ValidateRoom found last

protected:
    // The connection given by InitConnection; raises before it.
    Connection &connection(const char *member) const;

private:
    friend class OutPatient;
    friend class PatientFile;
    friend class AdmissionFile;
    bool readAdmission(const QString &admissionNumber);

    Connection *m_connection = nullptr;
    QString m_applicationServer;
};

} // namespace Quorvant
