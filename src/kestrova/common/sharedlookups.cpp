// The small lookups every subsystem shares: Null to text, the server's
// clock, the two order-line checks with their prompts, the out-patient rate
// type, and the admission's package, clearances and unit flags. Each runs one statement or procedure on the current user's
// connection with its arguments trimmed and bound; failures reach the caller.
#include "workstation.h"

#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/values/texts.h"

#include <optional>

namespace {

const QString kMessageTitle = QStringLiteral("Message ");

// Keeps the order of its arguments; both order-line checks pass admission, item and department.
ValueList trimmed(const QString &a, const QString &b, const QString &c)
{
    return {Value(values::trimBlanks(a)), Value(values::trimBlanks(b)), Value(values::trimBlanks(c))};
}

} // namespace

// Changes the caller's value as well as returning its text. Null becomes a single blank, not an
// empty text, and anything else is replaced by its text form, so the original type is lost.
QString Workstation::Fix_Null(Value &value)
{
    value = value.isNull() ? Value(QStringLiteral(" ")) : Value(value.toString());
    return value.toString();
}

void Workstation::Get_ServerDate()
{
    // A select without a table gives one row, so the field is read without an isEof() test. If the
    // statement throws, ServerNow keeps its earlier value.
    const Recordset rs = connection().execute(QStringLiteral("select GETDATE() AS Tdate"));
    ServerNow = rs.field(u"Tdate").toDateTime();
}

// True when the procedure returns a row, after the user has been told the date of the first one.
// The message offers only Ok, so this check informs where askRepeatPosted() asks.
bool Workstation::Check_ExamPending(const QString &admissionNumber, const QString &itemCode, const QString &departmentCode)
{
    const Recordset rs =
        connection().call(QStringLiteral("STATION..Nurse_CheckExamStatus"), trimmed(admissionNumber, itemCode, departmentCode));
    if (rs.isEof())
        return false;
    Dialogs::current().message(PendingMessageHead + values::trimBlanks(rs.field(u"Requestdate").toString()) + PendingMessageTail,
                      kMessageTitle, Dialogs::Icon::None, Dialogs::Buttons::Ok);
    return true;
}

// True means that an earlier posting exists and the user chose not to repeat it. False covers both
// no earlier posting, where nothing is shown, and the answer Yes, so a caller cannot tell those
// two apart.
bool Workstation::askRepeatPosted(const QString &procedureText, const QString &admissionNumber, const QString &itemCode,
                                  const QString &departmentCode)
{
    const Recordset rs =
        connection().call(QStringLiteral("STATION..Nurse_CheckExam_Posted"), trimmed(admissionNumber, itemCode, departmentCode));
    if (rs.isEof())
        return false;
    // The opening text has to end in a blank, as the date follows directly: a ProcessDate of
    // "10:30" gives "...POSTED TODAY AT 10:30! Do you wish to REPEAT it ?".
    const QString text = procedureText + values::trimBlanks(rs.field(u"ProcessDate").toString())
                         + QStringLiteral("! Do you wish to REPEAT it ?");
    return Dialogs::current().message(text, kMessageTitle, Dialogs::Icon::Critical, Dialogs::Buttons::YesNo) == Dialogs::Answer::No;
}

// Calls the same procedure as Check_ItemPostedToday; the two differ only in the opening words of
// the prompt.
bool Workstation::Check_ExamPostedToday(const QString &admissionNumber, const QString &itemCode, const QString &departmentCode)
{
    return askRepeatPosted(QStringLiteral("This Request has been PROCCESSED TODAY AT "), admissionNumber, itemCode,
                           departmentCode);
}

bool Workstation::Check_ItemPostedToday(const QString &admissionNumber, const QString &itemCode, const QString &departmentCode)
{
    return askRepeatPosted(QStringLiteral("This Item has been POSTED TODAY AT "), admissionNumber, itemCode, departmentCode);
}

QString Workstation::Get_OPDRateType(const QString &registrationNumber)
{
    const Recordset rs = connection().call(QStringLiteral("PATIENT_DATA..sp_Get_OPD_Classification"),
                                           {Value(values::trimBlanks(registrationNumber))});
    // The rate type is returned untrimmed, so a caller comparing it must allow for blanks around
    // it.
    return rs.isEof() ? QString() : rs.field(u"RateType").toString();
}

QString Workstation::Get_AdmissionPackage(const QString &admissionNumber, const QString &patientType)
{
    // The match is exact after trimming: " I " selects tbPatient2, while "i", an empty text or any
    // other type selects tbOutPatient. A table name cannot be a bound parameter, so one of these
    // two literals is put into the statement and the admission number stays bound.
    const QString stays = values::trimBlanks(patientType) == u"I" ? QStringLiteral("PATIENT_DATA..tbPatient2")
                                                                   : QStringLiteral("PATIENT_DATA..tbOutPatient");
    // The outer join keeps the stay's row when its PackageID has no match, and ISNULL makes the
    // package '' then. An empty result therefore means either no such stay or a stay without a
    // package name.
    const Recordset rs = connection().execute(
        QStringLiteral("SELECT A.*, ISNULL(B.Package, '') AS Package FROM %1 A "
                       "LEFT OUTER JOIN BUILD_FILE..tbCoADmPackage B ON A.PackageID = B.PackageID WHERE A.IDnum = ?")
            .arg(stays),
        {Value(values::trimBlanks(admissionNumber))});
    return rs.isEof() ? QString() : rs.field(u"Package").toString();
}

bool Workstation::Is_DepartmentCleared(const QString &admissionNumber, const QString &departmentCode)
{
    const Recordset rs = connection().call(QStringLiteral("STATION..sp_Nurse_Check_ClearedDepartment"),
                                           {Value(values::trimBlanks(admissionNumber)), Value(values::trimBlanks(departmentCode))});
    // A row alone does not count as cleared: its ClearDate must be filled in too. isEof() is
    // tested first so that no field is read without a row.
    return !rs.isEof() && !rs.field(u"ClearDate").isBlank();
}

namespace {

// A flag of the admission's nursing row (Null read as 0); nothing when the
// number has no such row (an out-patient registration).
std::optional<qint64> unitFlag(Connection &db, const char *column, const QString &admissionNumber)
{
    // A column name cannot be bound either, so it is put into the text; both callers pass a
    // literal.
    const Recordset rs =
        db.execute(QStringLiteral("SELECT %1 FROM PATIENT_DATA..tbPatient2 WHERE IDNum = ?").arg(QLatin1StringView(column)),
                   {Value(values::trimBlanks(admissionNumber))});
    if (rs.isEof())
        return std::nullopt;
    return rs.field(0).toInteger();
}

} // namespace

bool Workstation::Check_UnitCashBasis(const QString &admissionNumber)
{
    // Compares the optional itself with 0, so a number without a row gives false. Using
    // value_or(0) here would turn that case into true.
    return unitFlag(connection(), "OkeyZTK", admissionNumber) == qint64(0);
}

bool Workstation::Get_PatientsMed(const QString &admissionNumber)
{
    // Here a missing row and a flag of 0 mean the same, so value_or(0) joins them; any other
    // number gives true.
    return unitFlag(connection(), "PatientsMed", admissionNumber).value_or(0) != 0;
}
