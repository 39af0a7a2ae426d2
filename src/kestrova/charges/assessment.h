// What the two assessment windows share below their screens: the line of
// the entry grid, the twelve values an assessed line is recorded with, the
// slip's nine values and its printing.
//
// An assessment is what a cash-basis patient (or a walk-in person) is to
// pay at the cashier: a save records its complete lines under one number
// from the charge slip counter, inside one transaction, and charges
// nothing; the cashier later processes it, or the unit revokes it first.
//
//     Transaction tx(ws.connection());
//     const QString number = charges::Take_SlipNumber(ws.connection(), charges::PrintStaging::Assessment);
//     for (const AssessmentLine &line : lines)
//         charges::Record_AssessmentLine(ws, who, number, line);
//     tx.commit();
//     charges::Print_AssessmentSlip(ws, slip, "Print Assessment Slip");
#pragma once

#include "platform/values/value.h"

#include <QDateTime>
#include <QString>

class Workstation;

// One data row of an assessment grid, all cells as text.
struct AssessmentLine
{
    int row = 0;
    QString department;  // column 1; "MD" a doctor's fee
    QString itemCode;    // column 2; the doctor's code on a fee line
    QString description; // column 3
    QString quantity;    // column 4
    QString unitPrice;   // column 5
    QString amount;      // column 6
    QString location;    // column 7: the inventory location of a stock line
    QString arCode;      // column 8
};

// Whom a save assesses and when.
struct AssessedPerson
{
    QString HospNum;   // "CASH" for a walk-in person
    QString IDNum;     // "CASH" for a walk-in person
    QString Name;
    QDateTime ServerNow;
    QString UserID;    // the current user: an assessment is not signed
    QString RequestDoctorCode, RequestDoctorName;
};

// The nine values of "Assessment_Slip.RPT", in order.
struct AssessmentSlipValues
{
    QString AssessNum;
    QString AssessDate;  // "mm/dd/yyyy"
    QString PatientName;
    QString IDNum;
    QString HospNum;
    QString RoomID;
    QString AssessTime;  // "hh:mm:ss AM/PM"
    QString AccountNo;
    QString Station;

    ValueList values() const;
};

namespace charges {

// The department of a doctor's fee line.
inline constexpr const char *kDoctorFee = "MD";
// What a walk-in person stands under: both numbers, the room and the
// station printed on the slip.
inline constexpr const char *kWalkInNumber = "CASH";
inline constexpr const char *kWalkInRoom = "ER/OPD";
inline constexpr const char *kWalkInStation = "ER/OP Department";
// The section the AR code of an assessed line is looked up under.
inline constexpr const char *kAssessmentSection = "ERM";

// The twelve values of STATION..sp_ZTK_AssessmentEntry for a line.
ValueList assessmentEntryOf(const AssessedPerson &who, const QString &number, const AssessmentLine &line);
void Record_AssessmentLine(Workstation &ws, const AssessedPerson &who, const QString &number,
                           const AssessmentLine &line);

// The slip's date and time of a moment.
void stampSlip(AssessmentSlipValues &slip, const QDateTime &moment);

inline constexpr const char *kAssessmentSlipReport = "Reports\\Assessment_Slip.RPT";

// Lays the assessment's lines out under its number (raises DatabaseError),
// then opens the slip with its values and shows it in a new viewer under
// the caption; the report service tells its own failures.
void Print_AssessmentSlip(Workstation &ws, const AssessmentSlipValues &slip, const QString &caption);

} // namespace charges
