// The request guard's department table: for each department that takes
// requests or charges from the chart, the name the cleared message gives it,
// the admission's cash-basis member (none for some), and the middle and last
// parts of the cash-basis message. The unit's own row, ZTK, is tested by the
// unit flag (Check_UnitCashBasis) instead of a member.
//
//     const GuardDepartment *cs = guardDepartment(u"CS");
//     cs->cashBasisMessage();   // "The patient's account has been placed ..."
#pragma once

#include "platform/values/value.h"

#include <QString>

namespace Quorvant {
struct AdmissionRecord;
}

struct GuardDepartment
{
    enum class CashBasis { None, Member, UnitFlag };

    QString code;
    QString name; // as the cleared message shows it
    CashBasis cashBasis = CashBasis::None;
    Value Quorvant::AdmissionRecord::*member = nullptr;
    QString middlePart;
    QString lastPart;

    QString clearedMessage() const;
    QString cashBasisMessage() const;
};

// The row of a department code; nullptr for a code the table does not hold.
const GuardDepartment *guardDepartment(QStringView code);

namespace requestguard {

inline const QString kClosedMessage = QStringLiteral("The patient's account has already been closed . ")
                                      + QStringLiteral("If you have charges to make, notify the Billing staff")
                                      + QStringLiteral(" immediately for further instructions.....");

} // namespace requestguard
