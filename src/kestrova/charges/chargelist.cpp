/*
 * Lays out the list of posted charges and takes a row of it through the checks made before it is
 * cancelled. postedChargeAt reads the cells back by fixed column position, so the layout, the
 * column numbers and the order of the query's fields must stay in step. Has_AmountLeft then asks
 * the database about that line, and Sign_Supervisor leaves its result in the Workstation rather
 * than returning it.
 */
#include "chargelist.h"

#include "kestrova/common/frmsupervisoraccesscode.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

namespace {

// Columns of the list.
enum ListCol { LDept = 1, LCode = 2, LDescription = 3, LQuantity = 4, LAmount = 5, LSlip = 6, LDate = 7, LLocation = 9 };

} // namespace

namespace charges {

void Fill_ChargeList(FlexGrid &list, const Recordset &rows)
{
    list.setRedraw(false);
    list.clear();
    list.setFixedRows(1);
    list.setFixedCols(1);
    list.setFormatString(QStringLiteral("  |<Dept. |<Item. #|< Item   Description    |<QTY|<Amount |<ChargeSlip #"));
    // The caption string describes columns 0 to 6; the eighth, column 7, holds the charge date and
    // has no caption.
    list.setCols(8);
    const int width = forms::widthTwips(&list);
    // At a width of 15000 twips dept is 1000 and columns 0 to 6 take 14624, so the 2000 of the
    // date column runs past the right edge.
    const int dept = width / 15;
    list.setColWidth(0, 1);
    list.setColWidth(1, dept);
    list.setColWidth(2, width / 13);
    list.setColWidth(3, int(dept * 7.5));
    list.setColWidth(4, width / 20);
    list.setColWidth(5, dept * 2 + 60);
    list.setColWidth(6, dept * 2 + 160);
    list.setColWidth(7, 2000);
    list.fillFrom(rows);
    list.setRedraw(true);
}

PostedCharge postedChargeAt(const FlexGrid &list, int row)
{
    PostedCharge c;
    c.department = list.textMatrix(row, LDept);
    c.itemCode = list.textMatrix(row, LCode);
    c.description = list.textMatrix(row, LDescription);
    c.quantity = list.textMatrix(row, LQuantity);
    c.amount = list.textMatrix(row, LAmount);
    c.chargeSlip = list.textMatrix(row, LSlip);
    c.chargeDate = list.textMatrix(row, LDate);
    // A grid of nine columns or fewer gives an empty location, which PostedCharge::isStock() reads
    // as a service.
    c.location = list.cols() > LLocation ? list.textMatrix(row, LLocation) : QString();
    return c;
}

bool Has_AmountLeft(Workstation &ws, const QString &idNum, const PostedCharge &charge)
{
    const Recordset verified =
        ws.connection().call(QStringLiteral("STATION..sp_VerifyZTK_Charges"),
                             {Value(idNum), Value(charge.itemCode), Value(charge.chargeSlip), Value(charge.department)});
    if (!verified.isEof() && verified.field(u"Amount").toDouble() <= 0) {
        Dialogs::current().message(QStringLiteral("Can't Cancel this Charges. The Total Amount is already Zero!"),
                                   QStringLiteral("Message"), Dialogs::Icon::Critical);
        return false;
    }
    return true;
}

bool Sign_Supervisor(Workstation &ws, QWidget *owner)
{
    for (;;) {
        {
            frmSupervisorAccessCode supervisor(ws, owner);
            Dialogs::current().showModal(supervisor);
        }
        // Whether someone signed is read from SupervisorUserID, not from the dialog's result;
        // blanks alone count as unsigned.
        if (!values::trimBlanks(ws.SupervisorUserID).isEmpty())
            return true;
        // Yes opens the sign-in again; any other answer gives the cancellation up.
        if (Dialogs::current().message(QStringLiteral("Selected charge(s) will not be cancelled! \n"
                                                      "Are you sure you want to Cancel this Charge(s)?"),
                                       QStringLiteral("Message"), Dialogs::Icon::Information, Dialogs::Buttons::YesNo)
            != Dialogs::Answer::Yes)
            return false;
    }
}

} // namespace charges
