/*
 * Reads an admission's results by turning the kind into a statement and running it on the caller's
 * connection, not on the one the base class can keep. Three radiology kinds share one statement
 * pattern filled from a table; the laboratory has its own.
 */
#include "results.h"

#include "componenterror.h"
#include "platform/data/connection.h"

namespace Ostrelia_activity {

namespace {

// The radiology departments: their released-result code and result table.
struct Radiology
{
    const char *kind;
    const char *deptCode;
    const char *resultTable;
};

// Another department with the same result columns needs only a row here and its kind constant in
// the class.
constexpr Radiology kRadiology[] = {
    {clsResults::kXray, "XR", "RADIOLOGY..tbXRResult"},
    {clsResults::kUltrasound, "UL", "RADIOLOGY..tbULResult"},
    {clsResults::kCTScan, "CT", "RADIOLOGY..tbCTResult"},
};

// The table name and department code are put into the text because a table name cannot be bound;
// both come from kRadiology, never from a caller. The left joins keep an examination without a
// result row: its date falls back to VerifiedDate.
QString radiologySql(const Radiology &r)
{
    return QStringLiteral(
               "SELECT c.RequestNum AS \"TRANS. NO\", c.ExamName AS \"EXAM. NAME\", r.TransDate AS \"TRANS. DATE\","
               " COALESCE(r.ResultDate, c.VerifiedDate) AS \"RESULT DATE\", d.LastName AS \"DR. LASTNAME\","
               " d.FirstName AS \"DR. FIRSTNAME\", d.MiddleName AS \"Dr. MiddleName\", r.Interpretation AS Interpretation"
               "  FROM STATION..tbCommMasterFile c LEFT JOIN %1 r ON r.RequestNum = c.RequestNum"
               "  LEFT JOIN BUILD_FILE..tbCoDoctor d ON d.DoctorID = r.RadCode"
               " WHERE c.IDNum = ? AND c.DeptCode = '%2'"
               " ORDER BY COALESCE(r.ResultDate, c.VerifiedDate) DESC, c.RequestNum DESC")
        .arg(QLatin1StringView(r.resultTable), QLatin1StringView(r.deptCode));
}

// An exam missing from the exam file still shows, under the name recorded in ExamName and with a
// Null section.
const QString kLaboratorySql = QStringLiteral(
    "SELECT c.RequestNum AS REQUESTNUM, c.VerifiedDate AS Resultdate, c.ExamID AS LabExamID,"
    " COALESCE(e.LabExam, c.ExamName) AS LabExam, s.LabSection AS SectionName, c.CSNumber AS Reference"
    "  FROM STATION..tbCommMasterFile c LEFT JOIN BUILD_FILE..tbCoLabExam e ON e.LabExamID = c.ExamID"
    "  LEFT JOIN BUILD_FILE..tbCoLabSection s ON s.LabSectionID = e.LabSectionID"
    " WHERE c.IDNum = ? AND c.DeptCode = 'LB'"
    " ORDER BY c.VerifiedDate DESC, c.RequestNum DESC");

} // namespace

clsResults::clsResults(ComponentFactory &factory, const QString &serverName)
    : ServerComponent(factory, QString::fromLatin1(kProgId), serverName)
{
}

QString clsResults::statementOf(const QString &kind)
{
    if (kind == QLatin1String(kLaboratory))
        return kLaboratorySql;
    for (const Radiology &r : kRadiology)
        if (kind == QLatin1String(r.kind))
            return radiologySql(r);
    // The empty text is the signal GetResults turns into an error. The kind is not trimmed on the
    // way, so " 1" ends here too.
    return {};
}

Recordset clsResults::GetResults(Connection &connection, const QString &admissionNumber, const QString &kind)
{
    trace("GetResults");
    requireAlive("GetResults");
    const QString sql = statementOf(kind);
    if (sql.isEmpty())
        throw ComponentError(QStringLiteral("%1 has no results of kind \"%2\".").arg(progId(), kind));
    // The server compares keys without their surrounding blanks.
    return connection.execute(sql, {Value(admissionNumber.trimmed())});
}

} // namespace Ostrelia_activity
