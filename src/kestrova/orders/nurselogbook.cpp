/*
 * Builds the argument list of the log book procedure from an order line or a store entry row and
 * sends it. Both builders start from shared(), which copies the values common to a save, and then
 * add the fields of their own row. The sender puts the fields in order through arguments() and
 * makes one call for each line. No transaction is opened here, so a caller that wants all its
 * lines or none must hold one around the calls.
 */
#include "nurselogbook.h"

#include "orderhost.h"
#include "ordergrid.h"

#include "kestrova/common/workstation.h"

#include "platform/data/connection.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

namespace {

// Stands for a missing dosage or section, which is sent as one space and not as an empty text.
const QString kBlank = QStringLiteral(" ");

NurseLogBookLine shared(const LogBookRequest &request)
{
    NurseLogBookLine l;
    l.HospNum = request.hospitalNumber;
    l.IDNum = request.admissionNumber;
    l.PatientType = request.patientType;
    // Formatted from the request's stored moment, not from the clock, so all lines built from one
    // request carry the same date text.
    l.RequestDate = logBookDateText(request.requestDate);
    l.RequestDoctorCode = request.doctorCode;
    l.UserID = request.userId;
    l.StationID = request.station;
    l.RequestDoctorName = request.doctorName;
    return l;
}

} // namespace

LogBookRequest logBookRequestOf(const Workstation &ws, const ChartPatient &chart)
{
    LogBookRequest request;
    request.hospitalNumber = chart.hospitalNumber;
    request.admissionNumber = chart.admissionNumber;
    request.patientType = ws.SelectedPatient.PatientType;
    request.requestDate = ws.ServerNow;
    request.doctorCode = ws.RequestingDoctorCode;
    request.doctorName = ws.RequestingDoctorName;
    // The signer is the validated user, not CurrentUser(), whose code the laboratory request form
    // uses.
    request.userId = ws.ValidatedUserID;
    request.station = ws.UnitIdentity.UnitCode;
    return request;
}

ValueList NurseLogBookLine::arguments() const
{
    ValueList out;
    out.reserve(kArguments);
    for (const QString *text : {&HospNum, &IDNum, &PatientType, &ItemID, &Amount, &Quantity, &Dosage, &SectionID,
                                &RequestDate, &RevenueID, &RequestDoctorCode, &Unused, &UserID, &Remarks, &Description,
                                &StationID, &IsStat, &IsGeneric, &SpecimenID, &TransplantID, &DialysisID})
        out << Value(*text);
    // The loop covers the first 21 arguments. The pick-up flag comes 22nd as an integer, so it
    // cannot join the list of texts, and the doctor's name has to follow it as the 23rd.
    out << Value(qint64(AMPickUp)) << Value(RequestDoctorName);
    return out;
}

NurseLogBookLine NurseLogBookLine::forOrderLine(const LogBookRequest &request, const OrderLine &line,
                                                const QString &transplantCode, const QString &dialysisCode)
{
    using values::trimBlanks;
    NurseLogBookLine l = shared(request);
    l.ItemID = trimBlanks(line.code);
    l.Amount = trimBlanks(line.amount);
    l.Quantity = QStringLiteral("1");
    l.Dosage = kBlank;
    l.SectionID = trimBlanks(line.section);
    l.RevenueID = trimBlanks(line.dept);
    l.Remarks = trimBlanks(line.remarks);
    l.Description = trimBlanks(line.description);
    l.IsStat = trimBlanks(line.stat);
    l.IsGeneric = QStringLiteral("0");
    l.SpecimenID = trimBlanks(line.specimen);
    l.TransplantID = trimBlanks(transplantCode);
    l.DialysisID = trimBlanks(dialysisCode);
    // Only a trimmed "1" sets the flag: " 1 " gives 1, while an empty cell, "0" or "Y" gives 0.
    l.AMPickUp = trimBlanks(line.amPickUp) == u"1" ? 1 : 0;
    return l;
}

NurseLogBookLine NurseLogBookLine::forStoreEntry(const LogBookRequest &request, StoreDepartment department,
                                                 const StoreEntryCells &cells)
{
    // The department decides three fields: revenue code, STAT flag and generic flag. For central
    // supply the generic cell is ignored and "0" is sent.
    const bool pharmacy = department == StoreDepartment::Pharmacy;
    NurseLogBookLine l = shared(request);
    l.ItemID = cells.code;
    l.Amount = cells.amount;
    l.Quantity = cells.quantity;
    l.Dosage = cells.dosage;
    l.SectionID = kBlank;
    l.RevenueID = pharmacy ? QStringLiteral("PH") : QStringLiteral("CS");
    l.Remarks = cells.remarks;
    l.Description = cells.description;
    l.IsStat = pharmacy ? QStringLiteral("Y") : QStringLiteral("N");
    l.IsGeneric = pharmacy ? values::trimBlanks(cells.generic) : QStringLiteral("0");
    // Store items have no specimen, transplant or dialysis code, so all three go as "0" and not as
    // blanks.
    l.SpecimenID = l.TransplantID = l.DialysisID = QStringLiteral("0");
    l.AMPickUp = 0;
    return l;
}

QString logBookDateText(const QDateTime &moment)
{
    return values::formatDateTime(moment, values::DateForm::DateTimeAmPm);
}

void Append_NurseLogBook(Connection &connection, const NurseLogBookLine &line)
{
    // A database error is not caught here; it leaves the caller's loop before the commit is
    // reached.
    connection.call(QStringLiteral("STATION..Nurse_AppendNurseLogBook"), line.arguments());
}
