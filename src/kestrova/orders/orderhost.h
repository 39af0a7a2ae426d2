// What the order area reads of the chart that holds it: the admission
// number in the chart's header, the request guard, and the chart's one
// closing routine. The chart window implements it; a test stands in with
// its own.
#pragma once

#include <QString>

// A department as the request guard names it in its refusals.
struct RequestDepartment
{
    QString code;            // "LB", "XR", "US", "PT", ...
    QString name;            // "Laboratory": "Patient is already cleared by (Laboratory Department). "
    QString cashBasisMember; // "OkeyLab", ...; empty when the department has no cash-basis test
    QString chargesPhrase;   // "for ( Laboratory Charges ) by the Billing Officer. "
    QString closingSentence; // "Please refer to Billing Department for further instructions."
};

// Which test of the request guard refused, if one did.
enum class RequestVerdict { Allowed, Cleared, AccountClosed, CashBasis };

class OrderHost
{
public:
    virtual ~OrderHost() = default;

    // The header box txtId: the admission or out-patient registration number.
    virtual QString admissionNumber() const = 0;

    // The request guard Check_RequestAllowed: refreshes the patient's record,
    // then refuses a department that has cleared the patient, a closed
    // account, or (in-patients) cash basis for the department, showing its
    // own message. A failing database or component call raises.
    virtual RequestVerdict Check_RequestAllowed(const RequestDepartment &department) = 0;

    virtual void Close_Chart() = 0;
};
