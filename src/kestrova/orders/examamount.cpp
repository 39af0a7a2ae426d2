#include "examamount.h"

#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

QString priceText(const Value &amount)
{
    if (amount.isNull())
        return {};
    const double value = amount.toDouble();
    const QString digits = values::decimalText(value < 0 ? -value : value);
    return (value < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + digits;
}

void Get_ExamAmount(Workstation &ws, const QString &departmentCode, const QString &examCode)
{
    ws.ExamAmount.clear();
    const Recordset price = ws.connection().call(
        QStringLiteral("STATION..Nurse_GetExamAmount"),
        {Value(departmentCode), Value(ws.SelectedPatient.PatientRoomClass), Value(examCode)});
    if (!price.isEof())
        ws.ExamAmount = priceText(price.field(u"Amount"));
}
