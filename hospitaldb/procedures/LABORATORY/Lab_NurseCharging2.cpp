// Charges the laboratory lines of an order save: those staged for the
// admission that carry a request number and no charge slip yet. They go
// onto one new slip of the station, to the patient's account and to the
// laboratory's requests, and the slip is written on the staged lines.
#include "hospitaldb/hospitaldb.h"
#include "hospitaldb/procedures/directcharging.h"

HOSPITAL_PROCEDURE(LABORATORY, Lab_NurseCharging2, "@IDNum")
{
    const Value idNum(args.at(0).toString().trimmed());
    const Recordset lines =
        ctx.query(QStringLiteral("SELECT StatID, LogID, StationID FROM STATION..tbNurse_StatRequest"
                                 " WHERE IDNum = ? AND RequestNum IS NOT NULL AND ReferenceNum IS NULL AND LogID IS NOT NULL"
                                 " ORDER BY StatID"),
                  {idNum});
    if (lines.isEmpty())
        return {};
    const QString slip = hospitaldb::charging::nextUnitSlip(ctx, lines.value(0, 2));
    const Value now(ctx.serverNow());
    for (int r = 0; r < lines.recordCount(); ++r) {
        const Value &statId = lines.value(r, 0);
        hospitaldb::charging::postLogBookLine(ctx, lines.value(r, 1), slip);
        ctx.query(QStringLiteral(
                      "INSERT INTO LABORATORY..tbLabRequest"
                      "       (RequestNum, ChargeSlip, LogID, HospNum, IDNum, PatientType, ExamID, Description, SectionID,"
                      "        SpecimenID, IsStat, TransplantID, DialysisID, RequestDate, ChargeDate, StationID, UserID,"
                      "        NurseName, RequestDoctorCode)"
                      " SELECT s.RequestNum, ?, s.LogID, l.HospNum, l.IDNum, l.PatientType, s.ExamID, l.Description,"
                      "        s.SectionID, s.SpecimenID, s.IsStat, l.TransplantID, l.DialysisID, l.RequestDate, ?,"
                      "        s.StationID, s.UserID,"
                      "        IFNULL(TRIM(m.LastName) || ', ' || TRIM(m.FirstName), s.UserID), l.RequestDoctorCode"
                      "   FROM STATION..tbNurse_StatRequest s"
                      "   JOIN STATION..tbNurseLogBook l ON l.LogID = s.LogID"
                      "   LEFT JOIN PASSWORD..tbpasswordmain m ON m.EmployeeID = s.UserID"
                      "  WHERE s.StatID = ?"),
                  {Value(slip), now, statId});
        ctx.query(QStringLiteral("UPDATE STATION..tbNurse_StatRequest SET ReferenceNum = ? WHERE StatID = ?"),
                  {Value(slip), statId});
    }
    return {};
}
