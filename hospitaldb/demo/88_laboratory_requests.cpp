// The laboratory's requests of the unit's laboratory lines that the unit
// charged when it sent them (the log book's lines with a slip): what the
// list of posted laboratory exams shows.
#include "demobuilder.h"

namespace hospitaldb {

void demo_88_laboratory_requests(DemoBuilder &b)
{
    b.db().execute(QStringLiteral(
        "INSERT INTO LABORATORY.tbLabRequest"
        "       (RequestNum, ChargeSlip, LogID, HospNum, IDNum, PatientType, ExamID, Description, SectionID, SpecimenID,"
        "        IsStat, TransplantID, DialysisID, RequestDate, ChargeDate, StationID, UserID, NurseName,"
        "        RequestDoctorCode)"
        " SELECT IFNULL(l.RequestNum, l.LogID), l.ReferenceNum, l.LogID, l.HospNum, l.IDNum, l.PatientType, l.ItemID,"
        "        l.Description, e.LabSectionID, IFNULL(l.SpecimenID,"
        "          (SELECT s.SpecimenID FROM BUILD_FILE.tbCoLabExamSpecimen s WHERE s.LabExamID = l.ItemID"
        "            ORDER BY s.SortOrder LIMIT 1)),"
        "        IFNULL(l.IsStat, 'N'), IFNULL(l.TransplantID, '0'), IFNULL(l.DialysisID, '0'), l.RequestDate,"
        "        l.RequestDate, l.StationID, l.UserID, IFNULL(TRIM(m.LastName) || ', ' || TRIM(m.FirstName), l.UserID),"
        "        l.RequestDoctorCode"
        "   FROM STATION.tbNurseLogBook l"
        "   LEFT JOIN BUILD_FILE.tbCoLabExam e ON e.LabExamID = l.ItemID"
        "   LEFT JOIN PASSWORD.tbpasswordmain m ON m.EmployeeID = l.UserID"
        "  WHERE l.RevenueID = 'LB' AND l.StationID = 'ZTK' AND l.ReferenceNum IS NOT NULL"
        "  ORDER BY l.LogID"));
}

} // namespace hospitaldb
