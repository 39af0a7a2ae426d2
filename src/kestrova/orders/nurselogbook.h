// The nurse log book: every examination, medicine and supply the unit asks
// of a department is one line of STATION..Nurse_AppendNurseLogBook, whose 23
// arguments are the hospital's contract and go in the order of the fields
// below. The examination order save and the pharmacy and central-supply
// request saves all send their lines through here, inside their own
// transaction.
//
// What every line of one save shares is a LogBookRequest; each save then
// builds its lines from it:
//
//     LogBookRequest request;
//     request.hospitalNumber = chart.txtPno; request.admissionNumber = chart.txtId;
//     request.patientType = ws.SelectedPatient.PatientType;
//     request.requestDate = ws.ServerNow;           // one moment for the whole save
//     request.doctorCode = ws.RequestingDoctorCode; // empty for central supply
//     request.doctorName = ws.RequestingDoctorName;
//     request.userId = ws.ValidatedUserID;
//     request.station = ws.UnitIdentity.UnitCode;
//
//     Transaction tx(ws.connection());
//     for (each completed entry row)
//         Append_NurseLogBook(ws.connection(),
//                             NurseLogBookLine::forStoreEntry(request, StoreDepartment::Pharmacy, cells));
//     tx.commit();
#pragma once

#include "platform/values/value.h"

#include <QDateTime>
#include <QString>

class Connection;
class Workstation;
struct ChartPatient;
struct OrderLine;

struct LogBookRequest
{
    QString hospitalNumber;  // the chart's txtPno, as it stands
    QString admissionNumber; // the chart's txtId, as it stands
    QString patientType;     // "I" in-patient, "O" out-patient
    QDateTime requestDate;   // the server's time of the save
    QString doctorCode;      // the requesting doctor
    QString doctorName;
    QString userId;          // who signed the save
    QString station;         // the unit's code
};

// What every line of a save shares, as the workstation holds it after the
// save's sign-in, requesting doctor and server time: the chart's patient,
// the patient type, the time, the doctor, the signer and the unit.
LogBookRequest logBookRequestOf(const Workstation &ws, const ChartPatient &chart);

// The cells of a completed pharmacy or central-supply entry row, as the
// entry grid holds them (1 Code, 2 Item Description, 3 Dosage, 4 Quantity,
// 5 Amount, 6 Remarks; the pharmacy's hidden 7, the generic flag).
struct StoreEntryCells
{
    QString code, description, dosage, quantity, amount, remarks;
    QString generic; // pharmacy only: "1" requested by generic name
};

enum class StoreDepartment { Pharmacy, CentralSupply };

struct NurseLogBookLine
{
    QString HospNum;           //  1
    QString IDNum;             //  2
    QString PatientType;       //  3 "I" / "O"
    QString ItemID;            //  4
    QString Amount;            //  5 price text
    QString Quantity;          //  6
    QString Dosage;            //  7
    QString SectionID;         //  8
    QString RequestDate;       //  9 "MM/dd/yyyy hh:mm:ss AM" (logBookDateText)
    QString RevenueID;         // 10 the department
    QString RequestDoctorCode; // 11
    QString Unused = QStringLiteral(" "); // 12 always one blank
    QString UserID;            // 13 who signed
    QString Remarks;           // 14
    QString Description;       // 15
    QString StationID;         // 16
    QString IsStat;            // 17 "Y" / "N"
    QString IsGeneric;         // 18 "0" / "1"
    QString SpecimenID;        // 19 "0" for none
    QString TransplantID;      // 20 "0" / "1"
    QString DialysisID;        // 21 "0" / "1" / "2"
    int AMPickUp = 0;          // 22 1 / 0, the only number
    QString RequestDoctorName; // 23

    static constexpr int kArguments = 23;
    // The arguments in their order: 22 texts and the number.
    ValueList arguments() const;

    // An order line of the chart's order grid: every cell trimmed, the
    // quantity always "1", no dosage; the transplant and dialysis codes are
    // the patient's present ones (trimmed), not the line's own.
    static NurseLogBookLine forOrderLine(const LogBookRequest &request, const OrderLine &line,
                                         const QString &transplantCode, const QString &dialysisCode);
    // A pharmacy ("PH", STAT) or central-supply ("CS", routine) entry row,
    // its cells sent as they stand but the generic flag, trimmed.
    static NurseLogBookLine forStoreEntry(const LogBookRequest &request, StoreDepartment department,
                                          const StoreEntryCells &cells);
};

// The request date-time as the log book takes it: "12/31/2026 02:05:09 PM".
QString logBookDateText(const QDateTime &moment);

// Sends the line (STATION..Nurse_AppendNurseLogBook). Throws DatabaseError.
void Append_NurseLogBook(Connection &connection, const NurseLogBookLine &line);
