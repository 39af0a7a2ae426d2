// Printing one radiology result on the radiology result form: the chart's
// Print buttons show it in a viewer, the printing of verified results sends
// it straight to the printer. One operation for the three kinds; the kind
// picks the result table, the number literal the print is recorded under,
// the form's section title and the viewer's caption.
//
// The print is recorded (RADIOLOGY..SPRADIO_ResultPrint, its 22 values in
// their fixed order) before the form is opened, and the form shows that
// record:
//
//     RadiologyPrintRequest request;
//     request.Kind = RadiologyKind::CTScan;
//     request.RequestNumber = grid.textMatrix(row, 1);
//     ...
//     request.PrintDirectly = true;
//     if (Print_RadiologyResult(ws, request) != RadiologyPrintResult::Printed) ...
#pragma once

#include "platform/values/value.h"

#include <QString>

class Workstation;

enum class RadiologyKind { Xray, Ultrasound, CTScan };

// What a caller hands to the print. The texts go as given (the chart passes
// its boxes and list cells untrimmed), except where the print trims.
struct RadiologyPrintRequest
{
    RadiologyKind Kind = RadiologyKind::Xray;
    QString RequestNumber;   // the result's key, trimmed for the read
    QString PatientName;     // value 1
    QString HospitalNumber;  // value 2; the form's patient, trimmed
    QString AttendingDoctor; // value 3
    QString ExamName;        // value 4
    QString CivilStatus;     // value 5
    QString Age;             // value 6
    QString Sex;             // value 7, as shown
    QString AdmissionNumber; // value 8; the form's admission, trimmed
    QString Room;            // value 10
    QString TransactionDate; // value 11
    QString ReaderName;      // value 13: last name, ", ", first name, " ", middle name
    QString Value14;         // value 14
    bool PrintDirectly = false;
};

enum class RadiologyPrintResult {
    Printed,  // the viewer shows the form, or the printer took it
    NoResult, // the kind's result table holds no row for the request number: nothing recorded or shown
    Failed,   // a database call, the form or the printer failed; the nurse has been told
};

// What each kind is printed as.
struct RadiologyKindInfo
{
    const char *resultTable;  // "RADIOLOGY..tbXRResult"
    const char *numberLiteral; // value 9: "XRNUM"
    const char *sectionTitle; // the form's first value: "X-RAY SECTION"
    const char *caption;      // the viewer's: "Xray Result"
};
const RadiologyKindInfo &radiologyKindInfo(RadiologyKind kind);

// Reads the result by its request number, records the print and shows or
// prints the form through the workstation's report service. A failing
// database call is told as "Error While Printing the Result" with its
// description; the report service tells its own failures. No report is
// left open when the form did not reach the viewer or the printer.
RadiologyPrintResult Print_RadiologyResult(Workstation &ws, const RadiologyPrintRequest &request);
