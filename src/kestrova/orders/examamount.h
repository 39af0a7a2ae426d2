// The price of an examination for the current patient's room class, as the
// order line shows it: the number with its sign position, a blank before
// zero or a positive value and "-" before a negative one, in its shortest
// decimal form (350 gives " 350", 12.5 gives " 12.5").
//
//     Get_ExamAmount(ws, "XR", "CXPA");
//     line.amount = ws.ExamAmount;        // empty when the exam has no price
#pragma once

#include <QString>

class Value;
class Workstation;

// Sets ws.ExamAmount from STATION..Nurse_GetExamAmount (department, the
// patient's room class, exam code); empty when no row, or a Null amount,
// comes back. A failing read raises DatabaseError with ExamAmount empty.
void Get_ExamAmount(Workstation &ws, const QString &departmentCode, const QString &examCode);

// The price text of an amount; empty for a Null.
QString priceText(const Value &amount);
