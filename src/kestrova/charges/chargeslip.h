// What every screen that posts charges shares: the slip number, the
// posting of a stock line (stock card and slip staging) and of a service
// line (the charging procedure), the cancellation of a posted line, and
// the charge slip with its sixteen values.
//
// The one idea to hold: a save takes its number, stages and posts inside
// the caller's transaction, so a failure anywhere leaves no number used,
// no staged line and no charge. The staging rows are kept under the slip's
// number: a save (or reprint) touches and prints only its own slip.
//
//     Transaction tx(ws.connection());
//     ChargePosting post = {...};
//     post.ChargeSlip = charges::Take_ChargeSlipNumber(ws.connection());
//     for (const ChargeLine &line : lines)
//         line.isStock() ? charges::Post_StockLine(ws, post, line) : charges::Post_ServiceLine(ws, post, line);
//     tx.commit();
//     charges::Print_ChargeSlip(ws, slip.values(), "Print ChargeSlip");
#pragma once

#include "components/stockcard.h"
#include "platform/values/value.h"

#include <QDateTime>
#include <QString>

class Connection;
class Workstation;

// One data row of a charge entry grid, all cells as text.
struct ChargeLine
{
    int row = 0;
    QString department;  // column 1
    QString itemCode;    // column 2
    QString description; // column 3
    QString quantity;    // column 4
    QString unitPrice;   // column 5
    QString amount;      // column 6
    QString location;    // column 7: the inventory location of a stock line
    QString arCode;      // column 8
    QString orSection;   // column 9
    QString listedPrice; // column 10: the unit price as looked up

    bool isStock() const;
};

// What a save posts every line of its slip with.
struct ChargePosting
{
    QString HospNum;
    QString IDNum;
    QString RoomID;
    QString PatientType; // "I" or "O"
    QString UnitCode;
    QString UserID;      // who signed the save
    QString RequestDoctorCode, RequestDoctorName;
    QDateTime ServerNow;
    QString ChargeSlip;
};

// One line of the posted-charges list, as the list shows it.
struct PostedCharge
{
    QString department; // list column 1
    QString itemCode;   // 2
    QString description; // 3
    QString quantity;   // 4
    QString amount;     // 5
    QString chargeSlip; // 6
    QString chargeDate; // 7
    QString location;   // 9: empty for a service

    bool isStock() const;
};

// What a cancellation posts with: the supervisor signs it and acts.
struct ChargeCancellation
{
    QString HospNum;
    QString IDNum;
    QString RoomID;      // the stock card's room
    QString ServiceRoom; // the charging procedure's: the admission's room, or "OPD/ER"
    QString PatientType;
    QString SupervisorID;
    QString CancelReason;
    QString ARCode;      // the cancellation's
    QDateTime ServerNow;
    QDateTime ServiceMoment; // the cancelled service's update is written with it; not set: ServerNow
};

// The sixteen values of "Charge_Slip_New.RPT", in order.
struct ChargeSlipValues
{
    QString ChargeSlip;
    QString PatientName;
    QString HospNum;
    QString AgeSex;        // "34 / F"
    QString Membership;
    QString Payer;
    QString RoomID;
    QString IDNum;
    QString ChargeDate;    // "mm/dd/yyyy hh:mm:ss AM/PM"
    QString PrintDate;     // the same moment
    QString Doctor;
    QString ADMType;
    QString NurseName;
    QString NurseIdName;   // "(2004) REYES, ANA L."
    QString PreparedBy;    // as NurseName
    QString CopyMark;      // "ORIGINAL COPY" or "REPRINTED COPY"

    ValueList values() const;
};

namespace charges {

// "Z<n>T": the counter value between the letters.
QString slipNumberText(qint64 counter);

// The print staging table whose rows a number's slip is printed from.
enum class PrintStaging {
    ChargeSlip, // STATION..tbZTKChargePrint
    Assessment, // STATION..tbZTKAssessPrint
};

// Takes the next number of STATION..tbZTKChargeSlip, the one counter of the
// unit's charge slips and assessments, and leaves the one after it, in one
// statement; clears any rows of the staging table left under that number.
// Raises DatabaseError when the counter has no row, so nothing is ever
// posted or assessed without a number. Run it inside the save's transaction.
QString Take_SlipNumber(Connection &connection, PrintStaging staging);
inline QString Take_ChargeSlipNumber(Connection &connection)
{
    return Take_SlipNumber(connection, PrintStaging::ChargeSlip);
}

// The 26 stock-card values of a posted stock line, by position.
prjBastel::StockCardArguments stockCardOfCharge(const ChargePosting &post, const ChargeLine &line,
                                                const QString &stockType);
// ... and of the cancellation of a posted stock line.
prjBastel::StockCardArguments stockCardOfCancel(const ChargeCancellation &cancel, const PostedCharge &charge,
                                                const QString &stockType);
// The 18 values of STATION..Nurse_AppendCharging for a service line.
ValueList chargingOfService(const ChargePosting &post, const ChargeLine &line);
// The 15 values of STATION..Nurse_UpdateCharging for a cancelled service.
ValueList updateChargingOfCancel(const ChargeCancellation &cancel, const PostedCharge &charge);
// The 8 values of Station..sp_Nurse_Append_tbBillAdjustInfo for a
// cancelled stock line.
ValueList billAdjustmentOfCancel(const ChargeCancellation &cancel, const PostedCharge &charge, const QString &stockType);

// A stock line: its stock-card movement, then its row of the slip.
void Post_StockLine(Workstation &ws, const ChargePosting &post, const ChargeLine &line);
// A service line: its charge to the patient's account.
void Post_ServiceLine(Workstation &ws, const ChargePosting &post, const ChargeLine &line);
// A posted stock line taken back: its opposite movement and the bill
// adjustment.
void Cancel_StockLine(Workstation &ws, const ChargeCancellation &cancel, const PostedCharge &charge);
// A posted service cancelled on the patient's account.
void Cancel_ServiceLine(Workstation &ws, const ChargeCancellation &cancel, const PostedCharge &charge);

inline constexpr const char *kChargeSlipReport = "Reports\\Charge_Slip_New.RPT";

// Opens the slip with its values and shows it in a new viewer under the
// caption; the report service tells its own failures.
void Print_ChargeSlip(Workstation &ws, const ChargeSlipValues &slip, const QString &caption);

} // namespace charges
