// What the result tabs read of the chart that holds them: the patient's
// header as it stands (the admission number the lists are fetched for, and
// what a printed result carries), the chart's one closing routine, and the
// program's report service. The chart implements it; a test stands in with
// its own.
#pragma once

#include <QString>

class ReportService;

// The chart's header boxes, as they stand.
struct ResultsPatient
{
    QString patientName;     // txtPatient
    QString hospitalNumber;  // txtPno
    QString admissionNumber; // txtId
    QString attendingDoctor; // txtDoctor2
    QString civilStatus;     // txtStatus
    QString age;             // txtAge
    QString sex;             // txtSex
    QString room;            // txtRoom
    QString patientAddress;  // PatientAddress, set by the chart's patient load
};

class ResultsHost
{
public:
    virtual ~ResultsHost() = default;

    // The header box txtId, untrimmed: the admission or registration number.
    virtual QString admissionNumber() const = 0;
    virtual ResultsPatient resultsPatient() const = 0;
    virtual void Close_Chart() = 0;
    // The report service results are printed through; a chart without the
    // main window sets one up on the workstation.
    virtual ReportService &reportService() = 0;
};
