// The action panel cmdNextPatient(0) to (8) and the hand-offs behind it and
// behind F6 and F7: each tests its right, applies the request guard (or the
// unit's own charge guard, or the opposite cash-basis test) and then shows
// the screen of the part of the system that takes the patient over.
#include "chargeentryfill.h"
#include "frmfinal.h"
#include "kestrova/common/hasright.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/values/texts.h"
#include "requestguard.h"
#include "requeststatustab.h"

namespace {

// Title of the message boxes shown in this file.
const QString kMessage = QStringLiteral("Message");

// One button's access rule as plain C strings. A null code means the button needs no right, and
// cmdNextPatient_Click then skips the test and never touches refusal.
struct ButtonRight
{
    const char *code;
    const char *alternative; // either of the two suffices
    const char *refusal;
};

// The right of each action button; none for 0 and 8.
ButtonRight rightOf(int index)
{
    switch (index) {
    case 1:
        return {"1", nullptr, "Sorry you don't have access right to Request Medicines!"};
    case 2:
        return {"1", nullptr, "Sorry you don't have access right to Request Central Supplies!"};
    case 3:
        return {"6", nullptr, "Sorry you don't have access right to Post New Diet!"};
    case 4:
        // The one button with two codes: holding either "4" or "5" opens the discharge menu.
        return {"4", "5", "Sorry you don't have access right to Discharge and Transfer Room of Patient!"};
    case 5:
        return {"3", nullptr, "Sorry you don't have access right to Post Charges!"};
    case 6:
        return {"6", nullptr, "Sorry you don't have access right to Send Clearance/Discharge Order!"};
    case 7:
        return {"9", nullptr, "Sorry you don't have access right for Assessment Entry!"};
    default:
        return {nullptr, nullptr, nullptr};
    }
}

} // namespace

// Runs in two passes over the same index: first the right, then the action. A refusal returns
// before the second switch, so nothing is read or reloaded for a user without the right. An index
// outside 0 to 8 gets no right from rightOf and falls into the empty default, so it does nothing.
void frmFinal::cmdNextPatient_Click(int index)
{
    const ButtonRight right = rightOf(index);
    if (right.code) {
        // The alternative is asked for only when the first code is not held and a second one
        // exists. For index 4 a user with "5" alone passes on the second call; for index 1 the
        // null alternative ends the test after "1".
        const bool held = Has_Right(m_ws, QString::fromLatin1(right.code))
                          || (right.alternative && Has_Right(m_ws, QString::fromLatin1(right.alternative)));
        if (!held) {
            Dialogs::current().message(QString::fromLatin1(right.refusal), kMessage, Dialogs::Icon::Information);
            return;
        }
    }
    switch (index) {
    case 0:
        Show_ReprintLabForm();
        break;
    case 1: {
        // This message only informs; the request goes on after it.
        if (m_ws.Get_PatientsMed(txtId->text()))
            Dialogs::current().message(QStringLiteral("Records indicate that this Patient is under patients medicine."),
                                       kMessage, Dialogs::Icon::Information);
        // The refresh comes before the closed-account test. Whichever way that test goes, the
        // request lists are reloaded below.
        refreshPatientRecord();
        if (isAccountClosed())
            Dialogs::current().message(requestguard::kClosedMessage, kMessage, Dialogs::Icon::Exclamation);
        else
            Show_PharmacyRequestMenu();
        Get_RequestStatus();
        break;
    }
    case 2:
        // After a hand-off the lists have been reloaded already.
        if (!openSupplyRequest())
            Get_RequestStatus();
        break;
    case 3:
        Show_PostDiet();
        // The diet name is read from the database again once the diet screen call returns, with
        // the same query the in-patient header load uses.
        txtAdiet->setText(readDietName());
        break;
    case 4:
        Show_DischargeMenu();
        break;
    case 5:
        Open_PostCharges();
        break;
    case 6: {
        // The lists are reloaded before the count is taken from their tab.
        Get_RequestStatus();
        // The request service counts what is pending; the pending list's
        // first cell says nothing of a list whose first field may be empty.
        // A count that could not be read (and was reported) sends nothing.
        const int pending = requestStatusTab->pendingRequestCount();
        // Three outcomes: a count of 2 shows the message and stops, a negative count stops without
        // a message here, and only exactly 0 reaches the discharge order.
        if (pending > 0)
            Dialogs::current().message(
                QStringLiteral("You can`t send discharge order at this time.There are still pending requests."), kMessage,
                Dialogs::Icon::Information);
        if (pending != 0)
            break;
        Show_DischargeOrder();
        refreshPatientRecord();
        break;
    }
    case 7:
        Open_CashAssessment();
        break;
    case 8:
        Show_AdministeredMeds();
        break;
    default:
        break;
    }
}

// Entry for callers that do not need to know whether the supply screen was reached.
void frmFinal::Open_SupplyRequest() { openSupplyRequest(); }

// Returns true only after the supply entry was shown and the lists reloaded. On false neither has
// happened, which is why button 2 reloads the lists itself in that case.
bool frmFinal::openSupplyRequest()
{
    // Right "1" is passed here too because Open_SupplyRequest arrives without the panel's own
    // test; coming from button 2 it is simply tested twice.
    if (!Check_RequestAllowed(QStringLiteral("CS"), QStringLiteral("1"),
                              QStringLiteral("Sorry you don't have access right to Request Central Supplies!")))
        return false;
    Show_SupplyEntry();
    Get_RequestStatus();
    return true;
}

// Goes straight to the pharmacy entry under the "PH" guard, while button 1 shows the pharmacy
// request menu after its own closed-account test. A refusal leaves the lists as they were.
void frmFinal::Open_PharmacyRequest()
{
    if (!Check_RequestAllowed(QStringLiteral("PH"), QStringLiteral("1"),
                              QStringLiteral("Sorry you don't have access right to Request Medicines!")))
        return;
    Show_PharmacyEntry();
    Get_RequestStatus();
}

// Collects a snapshot for the entry screens and returns it by value; both Open_PostCharges and
// Open_CashAssessment use it, differing only in the caption.
ChargeEntryFill frmFinal::chargeEntryFill(const QString &caption)
{
    ChargeEntryFill fill;
    fill.caption = caption;
    const Recordset rs = m_ws.connection().call(QStringLiteral("STATION..sp_ZTK_ChargingCodes"));
    // Stops at whichever comes first, the last row or the ninth label: 12 rows give nine entries,
    // 3 rows give three. A row with RevenueID "AB" and ItemName "Supplies " becomes "AB -
    // Supplies".
    for (int row = 0; row < rs.recordCount() && row < ChargeEntryFill::kDepartmentLabels; ++row)
        fill.lblDepartment << rs.value(row, u"RevenueID").toString() + QStringLiteral(" - ")
                                  + values::trimBlanks(rs.value(row, u"ItemName").toString());
    fill.lblDeptCode = m_ws.UnitIdentity.UnitCode;
    // Each text is stored under its box's objectName, so the receiving screen can match boxes by
    // name and the order of this list carries no meaning.
    for (TextBox *box : {txtPatient, txtDoctor1, txtDoctor2, txtDoctor3, txtId, txtPno, txtDateAdmitted, txtDateDischarged,
                         txtDob, txtRoom, txtAge, txtSex, txtBloodType, txtStatus, txtAdiet, txtDiagnosis})
        fill.boxes.append({box->objectName(), box->text()});
    return fill;
}

// The unit's guard runs first, then the rate type; only when both pass is the fill built, so a
// refused call does not read the charging codes.
void frmFinal::Open_PostCharges()
{
    if (guardRecord(*guardDepartment(u"ZTK")) != RequestVerdict::Allowed)
        return;
    // Rate type "A" is refused here and is the one type Open_CashAssessment lets through, so the
    // two entries exclude each other for the same registration.
    if (m_ws.Get_OPDRateType(txtId->text()) == u"A") {
        Dialogs::current().message(QStringLiteral("The patient's OPD registration is tag as OPD Cash. ") + QStringLiteral("\r\n")
                                       + QStringLiteral(" Please use the Cash Assessment Entry Option to enter charges."),
                                   kMessage, Dialogs::Icon::Exclamation);
        return;
    }
    Show_ChargeEntry(chargeEntryFill(QStringLiteral("POST CHARGES")));
}

void frmFinal::Open_CashAssessment()
{
    // Trimmed first because a trailing blank would hide the final B from the test below.
    const QString id = values::trimBlanks(txtId->text());
    // A number ending in B, in either case, skips the cash-basis question: "1234B" goes on
    // directly, while "1234" needs Check_UnitCashBasis to say yes.
    if (!id.endsWith(u'B', Qt::CaseInsensitive) && !m_ws.Check_UnitCashBasis(id)) {
        Dialogs::current().message(QStringLiteral("The patient's account has not been placed under cash basis ")
                                       + QStringLiteral("\r\n")
                                       + QStringLiteral(" for ( ZTK Charges ). Please use the Post Charges Option to enter charges."),
                                   kMessage, Dialogs::Icon::Exclamation);
        return;
    }
    if (m_ws.Get_OPDRateType(id) != u"A") {
        Dialogs::current().message(QStringLiteral("The patient's OPD registration is tag as OPD Charge. ") + QStringLiteral("\r\n")
                                       + QStringLiteral(" Please use the Post Charges Option to enter charges."),
                                   kMessage, Dialogs::Icon::Exclamation);
        return;
    }
    Show_CashAssessment(chargeEntryFill(QStringLiteral("Cash Assessment Entry")));
}
