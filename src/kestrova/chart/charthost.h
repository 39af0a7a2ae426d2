// What the nursing-record pages of the chart read of the chart that holds
// them: the patient's numbers and name as its header shows them, the patient
// list's in-patient switch, and the chart's one closing routine. The chart
// window implements it; a test stands in with its own.
#pragma once

#include <QString>

class ChartHost
{
public:
    virtual ~ChartHost() = default;

    // The header boxes txtId (admission or registration number), txtPno
    // (hospital number) and txtPatient (full name; a leading blank means no
    // header has been loaded), as they stand now.
    virtual QString admissionNumber() const = 0;
    virtual QString hospitalNumber() const = 0;
    virtual QString patientName() const = 0;
    // Whether the chart's patient is an in-patient: the patient list's "In
    // Patient" option as it stood when the chart was opened for the patient
    // (the list may be switched while the chart stays open).
    virtual bool isInPatient() const = 0;
    virtual void Close_Chart() = 0;
};
