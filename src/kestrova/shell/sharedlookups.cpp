// The small lookups every subsystem shares: Null to text, the server's
// clock, the two order-line checks with their prompts, and the out-patient
// rate type. Each runs one statement or procedure on the current user's
// connection with its arguments trimmed and bound; failures reach the caller.
#include "workstation.h"

#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/values/texts.h"

namespace {

const QString kMessageTitle = QStringLiteral("Message ");

// The texts go in by position, admission number, item code, then department code, and both
// order-line procedures are called with that order.
ValueList trimmed(const QString &a, const QString &b, const QString &c)
{
    return {Value(values::trimBlanks(a)), Value(values::trimBlanks(b)), Value(values::trimBlanks(c))};
}

} // namespace

// Changes the caller's value as well as returning its text. Null becomes one blank, not an empty
// text, so a later isEmpty() does not find it.
QString Workstation::Fix_Null(Value &value)
{
    value = value.isNull() ? Value(QStringLiteral(" ")) : Value(value.toString());
    return value.toString();
}

// ServerNow is a reading, not a running clock: it keeps this moment until it is set again, and the
// report prompts take their dates from it.
void Workstation::Get_ServerDate()
{
    const Recordset rs = connection().execute(QStringLiteral("select GETDATE() AS Tdate"));
    ServerNow = rs.field(u"Tdate").toDateTime();
}

bool Workstation::Check_ExamPending(const QString &admissionNumber, const QString &itemCode, const QString &departmentCode)
{
    // A row means a request is pending: the nurse is told its date, with no choice offered, and
    // the result is true.
    const Recordset rs =
        connection().call(QStringLiteral("STATION..Nurse_CheckExamStatus"), trimmed(admissionNumber, itemCode, departmentCode));
    if (rs.isEof())
        return false;
    Dialogs::current().message(PendingMessageHead + values::trimBlanks(rs.field(u"Requestdate").toString()) + PendingMessageTail,
                      kMessageTitle, Dialogs::Icon::None, Dialogs::Buttons::Ok);
    return true;
}

// True means the item was posted before and the nurse answered No to repeating it; False covers
// both no earlier posting and a Yes. With a ProcessDate of 9:15 the item check asks "This Item has
// been POSTED TODAY AT 9:15! Do you wish to REPEAT it ?".
bool Workstation::askRepeatPosted(const QString &procedureText, const QString &admissionNumber, const QString &itemCode,
                                  const QString &departmentCode)
{
    const Recordset rs =
        connection().call(QStringLiteral("STATION..Nurse_CheckExam_Posted"), trimmed(admissionNumber, itemCode, departmentCode));
    if (rs.isEof())
        return false;
    const QString text = procedureText + values::trimBlanks(rs.field(u"ProcessDate").toString())
                         + QStringLiteral("! Do you wish to REPEAT it ?");
    return Dialogs::current().message(text, kMessageTitle, Dialogs::Icon::Critical, Dialogs::Buttons::YesNo) == Dialogs::Answer::No;
}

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
    // A patient without a row gives a null text; a rate type that is found goes back untrimmed.
    return rs.isEof() ? QString() : rs.field(u"RateType").toString();
}
