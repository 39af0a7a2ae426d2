// What the order area reads of the chart that holds it: the admission
// number and the rest of the chart's header, the chart's request guard, its
// request-status lists and progress meter, and its one closing routine. The
// chart window implements it; a test stands in with its own.
#pragma once

#include <QString>

class QProgressBar;

// How the request guard ended. A list line keeps the tick the click left
// after the closed-account refusal, and gives it back after any other.
enum class RequestVerdict { Allowed, Refused, AccountClosed };

// The chart's header boxes as they stand, and what the chart keeps beside
// them, for the save and the laboratory request form.
struct ChartPatient
{
    QString hospitalNumber;  // txtPno
    QString admissionNumber; // txtId
    QString room;            // txtRoom
    QString patientName;     // txtPatient
    QString age;             // txtAge
    QString sex;             // txtSex
    QString attendingDoctor; // txtDoctor2, the attending doctor's name
    QString admittingDoctor; // txtDoctor1
    QString dateAdmitted;    // txtDateAdmitted
    QString admittingDiagnosis; // txtADMDiagnosis
    QString civilStatus;     // txtStatus
    QString accountNumber;   // ChartAccountNumber
    bool inPatient = true;   // the patient list's "In Patient" option
};

class OrderHost
{
public:
    virtual ~OrderHost() = default;

    // The header box txtId: the admission or out-patient registration number.
    virtual QString admissionNumber() const = 0;

    // The chart's request guard Check_RequestAllowed for a department ("LB",
    // "XR", "US", ...), without the right, which the order area tests
    // itself: it refreshes the patient's record, then refuses a department
    // that has cleared the patient, a closed account, or (in-patients) cash
    // basis for the department, each with its own message, and says which
    // refusal it was. A department the guard does not know is refused. A
    // failing database or component call raises.
    virtual RequestVerdict requestVerdict(const QString &departmentCode) = 0;
    // The same guard without its cash-basis test, for a click that takes a
    // tick away from the other-departments list or a line that opens no
    // window; a code the guard does not know is tested under an empty
    // department name. A host without the distinction runs the whole guard.
    virtual RequestVerdict requestVerdictWithoutCashBasis(const QString &departmentCode)
    {
        return requestVerdict(departmentCode);
    }

    // The chart's meter "Loading Patient Records"; nullptr without one.
    virtual QProgressBar *progressMeter() const { return nullptr; }

    virtual ChartPatient chartPatient() const = 0;

    // Reloads the chart's three request-status lists (after a save).
    virtual void Get_RequestStatus() = 0;

    virtual void Close_Chart() = 0;
};
