// What the order area reads of the chart that holds it: the admission
// number in the chart's header, the chart's request guard, and the chart's
// one closing routine. The chart window implements it; a test stands in
// with its own.
#pragma once

#include <QString>

// How the request guard ended. A list line keeps the tick the click left
// after the closed-account refusal, and gives it back after any other.
enum class RequestVerdict { Allowed, Refused, AccountClosed };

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
    // refusal it was. A failing database or component call raises.
    virtual RequestVerdict requestVerdict(const QString &departmentCode) = 0;

    virtual void Close_Chart() = 0;
};
