// The buttons and the posted-charges list of the charge window: Save with
// its sign-in, slip number and postings in one transaction; the list,
// Reprint and Cancel under a supervisor; Ignore, Delete and Exit.
#include "chargewindow.h"

#include "chargelist.h"
#include "chargepricing.h"

#include "components/componenterror.h"
#include "kestrova/common/frmtransaction_uservalidation.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

#include <QGroupBox>
#include <QPushButton>

namespace {

using values::trimBlanks;

const QString kTitle = QStringLiteral("Message");
// The trailing blanks separate the text from the error description that is appended to it.
const QString kSaveFailed = QStringLiteral("Error While Saving Charges  ");
using charges::kCancelFailed;
using charges::kListFailed;

// The slip column of the posted-charges list.
constexpr int LSlip = 6;

QString stamp(const QDateTime &moment)
{
    return values::formatDateTime(moment, values::DateForm::DateTimeAmPm);
}

} // namespace

// Handles just the buttons both screens share. Any other number, 3 for instance, falls through
// without effect, so a screen that adds a button has to override this and pass the remaining
// indexes on.
void ChargeWindow::Command1_Click(int index)
{
    switch (index) {
    case kSave:
        Save();
        break;
    case kIgnore:
        entry->Ignore_Click();
        break;
    case kExit:
        unloadForm();
        break;
    case kDelete:
        Delete();
        break;
    default:
        break;
    }
}

void ChargeWindow::cmdOption_Click(int index)
{
    if (index == kReprint)
        Reprint();
    else if (index == kCancel)
        Cancel();
}

// Looks at every row down to the last, complete or not, so a row with only the unit's department
// typed already counts.
bool ChargeWindow::Has_UnitRow() const
{
    for (int r = 1; r <= entry->lastRow(); ++r)
        if (trimBlanks(entry->cell(r, 1)) == unitCode())
            return true;
    return false;
}

// ---- Save ------------------------------------------------------------------------------

void ChargeWindow::Save()
{
    // Copied out of the grid before the sign-in; this copy is what gets posted.
    const QList<ChargeLine> lines = chargeLines(true);
    // Rows without one complete line are no charge: nothing is signed,
    // numbered or printed.
    if (lines.isEmpty()) {
        Dialogs::current().message(QStringLiteral("Can't Save a Blank Charge!! Enter a Charge first....."), QString(),
                                   Dialogs::Icon::Exclamation);
        mshflexEntry->setFocus();
        return;
    }
    // False means the nurse gave up. The grid is untouched and no slip number has been taken.
    if (!signInToSave())
        return;

    ChargePosting post;
    try {
        // Runs before the transaction opens, so a failure here has nothing to roll back and leaves
        // the entries in the grid.
        prepareSave();
    } catch (const DatabaseError &e) {
        Dialogs::current().message(kSaveFailed + e.description());
        return;
    } catch (const ComponentError &e) {
        Dialogs::current().message(kSaveFailed + e.description());
        return;
    }
    post.HospNum = txtPno->text();
    post.IDNum = txtId->text();
    post.RoomID = txtRoom->text();
    post.PatientType = patientType();
    post.UnitCode = unitCode();
    post.UserID = m_ws.ValidatedUserID;
    post.RequestDoctorCode = m_ws.RequestingDoctorCode;
    post.RequestDoctorName = m_ws.RequestingDoctorName;
    // Valid only after prepareSave, which fetches the server time. Every line of the slip gets
    // this one moment.
    post.ServerNow = m_ws.ServerNow;

    // Blocks a second Save while the first is still posting, since a message box shown on failure
    // keeps handling events. It is enabled again on success and failure alike.
    Command1[kSave]->setEnabled(false);
    const bool posted = postSlip(post, lines);
    Command1[kSave]->setEnabled(true);
    if (!posted)
        return;

    // The load handler again: a fresh grid for the next slip.
    mshflexEntry->clear();
    load();
    txtEntry->setFocus();
    // Printed only after the commit, so no slip comes out for charges that were rolled back. The
    // number was put into post by postSlip.
    charges::Print_ChargeSlip(m_ws, slipValues(post.ChargeSlip), QStringLiteral("Print ChargeSlip"));
}

// An override that does not call this must see to m_ws.ServerNow itself: Save copies it into the
// posting and slipValues prints it.
void ChargeWindow::prepareSave() { m_ws.Get_ServerDate(); }

void ChargeWindow::postLine(ChargePosting &post, const ChargeLine &line)
{
    if (line.isStock())
        charges::Post_StockLine(m_ws, post, line);
    else
        charges::Post_ServiceLine(m_ws, post, line);
}

// Repeats until someone has signed or the nurse lets go. A closed sign-in leads to the question:
// Yes opens the sign-in again, any other answer ends the save.
bool ChargeWindow::signInToSave()
{
    for (;;) {
        {
            frmTransaction_UserValidation signIn(m_ws, this);
            Dialogs::current().showModal(signIn);
        }
        if (!m_ws.ValidatedUserID.isEmpty())
            return true;
        if (Dialogs::current().message(QStringLiteral("Selected charge(s) will not be saved! \n"
                                                      "Are you sure you want to save this Charge(s)?"),
                                       kTitle, Dialogs::Icon::Information, Dialogs::Buttons::YesNo)
            != Dialogs::Answer::Yes)
            return false;
    }
}

// Takes the number and posts all lines in one transaction, and leaves the number in post for the
// printing. If a line throws, tx is destroyed without a commit before the handler runs, so the
// error message is not shown with the transaction still open.
bool ChargeWindow::postSlip(ChargePosting &post, const QList<ChargeLine> &lines)
{
    Connection &db = m_ws.connection();
    try {
        Transaction tx(db);
        post.ChargeSlip = charges::Take_ChargeSlipNumber(db);
        // Set as soon as the number is drawn. Both handlers take it back, because the number is
        // given up with the rollback.
        m_ws.SlipNumberTaken = true;
        for (const ChargeLine &line : lines)
            postLine(post, line);
        tx.commit();
        return true;
    } catch (const DatabaseError &e) {
        m_ws.SlipNumberTaken = false;
        Dialogs::current().message(kSaveFailed + e.description());
    } catch (const ComponentError &e) {
        m_ws.SlipNumberTaken = false;
        Dialogs::current().message(kSaveFailed + e.description());
    }
    return false;
}

// Mixes the window's header boxes with the workstation's current patient, signed user and server
// time, so it describes the state at the moment of the call. Reprint calls it too and then
// replaces what belongs to the first printing.
ChargeSlipValues ChargeWindow::slipValues(const QString &slip) const
{
    ChargeSlipValues v;
    v.ChargeSlip = slip;
    v.PatientName = txtPatient->text();
    v.HospNum = txtPno->text();
    v.AgeSex = trimBlanks(txtAge->text()) + QStringLiteral(" / ") + trimBlanks(txtSex->text());
    v.Membership = m_ws.ChartPatientExtras.PatientMembership;
    v.Payer = m_ws.SelectedPatient.PatientPayer;
    v.RoomID = txtRoom->text();
    v.IDNum = txtId->text();
    v.ChargeDate = stamp(m_ws.ServerNow);
    v.PrintDate = v.ChargeDate;
    v.Doctor = txtDoctor2->text();
    v.ADMType = m_ws.ChartPatientExtras.PatientADMType;
    v.NurseName = trimBlanks(m_ws.ValidatedUserName);
    v.NurseIdName = QStringLiteral("(") + trimBlanks(m_ws.ValidatedUserID) + QStringLiteral(") ")
                    + trimBlanks(m_ws.ValidatedUserName);
    v.PreparedBy = v.NurseName;
    v.CopyMark = QStringLiteral("ORIGINAL COPY");
    return v;
}

// ---- the posted-charges list ---------------------------------------------------------

void ChargeWindow::Get_Charges()
{
    // Declared outside the try because the filling below needs it. When the call fails, the method
    // returns with the list still showing what it had.
    Recordset rs;
    try {
        rs = m_ws.connection().call(QStringLiteral("STATION..List_All_ZTKCharges"),
                                    {Value(txtPno->text()), Value(txtId->text()), Value(listCaller())});
    } catch (const DatabaseError &e) {
        Dialogs::current().message(kListFailed + e.description());
        return;
    }
    FlexGrid &list = *mshflexList;
    // Done before the test for emptiness, so the list is also handed an empty result and does not
    // go on showing an earlier one.
    charges::Fill_ChargeList(list, rs);
    if (rs.isEmpty()) {
        txtMessage->show();
        txtMessage->raise();
        list.setEnabled(false);
        listFilled(false);
        return;
    }
    txtMessage->hide();
    list.setEnabled(true);
    // Reprint and Cancel act on the current row, so the first charge is made current.
    list.setCurrentCell(1, 1);
    listFilled(true);
}

PostedCharge ChargeWindow::postedCharge(int listRow) const { return charges::postedChargeAt(*mshflexList, listRow); }

void ChargeWindow::Reprint()
{
    const int row = mshflexList->row();
    // Row 0 holds the headings. With rows() at 4, rows 1 to 3 can be reprinted, and of those only
    // the ones that carry a slip number.
    if (row < 1 || row >= mshflexList->rows() || trimBlanks(mshflexList->textMatrix(row, LSlip)).isEmpty())
        return;
    const PostedCharge charge = postedCharge(row);
    const QString slip = trimBlanks(charge.chargeSlip);
    try {
        // Has to succeed before anything is printed; an error ends the reprint with a message.
        m_ws.connection().call(QStringLiteral("STATION..sp_ZTK_ReprintChargeSlip"), {Value(slip)});
    } catch (const DatabaseError &e) {
        Dialogs::current().message(QStringLiteral("Error While Reprinting Charge Slip  ") + e.description());
        return;
    }
    // Starts from the values of a save and overwrites the date with the one in the list and the
    // nurse with the user now logged on, not the one who last signed.
    ChargeSlipValues v = slipValues(slip);
    v.ChargeDate = trimBlanks(charge.chargeDate);
    v.PrintDate = v.ChargeDate;
    const Halvex_User::clsCurrentuser &user = m_ws.CurrentUser();
    v.NurseName = user.EmployeeName();
    v.NurseIdName = QStringLiteral("(") + trimBlanks(user.EmployeeCode()) + QStringLiteral(") ") + user.EmployeeName();
    v.PreparedBy = v.NurseName;
    v.CopyMark = QStringLiteral("REPRINTED COPY");
    charges::Print_ChargeSlip(m_ws, v, QStringLiteral("RE-Print ChargeSlip"));
}

// Checks, asks and has a supervisor sign before anything is written. Each of these steps can end
// the cancel, and the transaction is opened only once all values are gathered.
void ChargeWindow::Cancel()
{
    const int row = mshflexList->row();
    // A double click comes here without the button, hence the test for a disabled list along with
    // the row and slip checks.
    if (!mshflexList->isEnabled() || row < 1 || row >= mshflexList->rows()
        || trimBlanks(mshflexList->textMatrix(row, LSlip)).isEmpty())
        return;
    // Runs before the questions, so a screen is told of the start even if the cancel is then
    // abandoned.
    cancelStarted();
    const PostedCharge charge = postedCharge(row);
    try {
        if (!charges::Has_AmountLeft(m_ws, txtId->text(), charge))
            return;
    } catch (const DatabaseError &e) {
        Dialogs::current().message(kCancelFailed + e.description());
        return;
    }
    if (Dialogs::current().message(QStringLiteral("Are you sure you want to Cancel this Charge?"), QString(),
                                   Dialogs::Icon::Question, Dialogs::Buttons::YesNo)
        != Dialogs::Answer::Yes)
        return;
    if (!charges::Sign_Supervisor(m_ws, this))
        return;

    Connection &db = m_ws.connection();
    try {
        // From here on the supervisor stands as the validated user, in place of the nurse who
        // signed the last save.
        m_ws.ValidatedUserID = m_ws.SupervisorUserID;
        // Must precede both the ServerNow copy and serviceCancelMoment below, which may rely on
        // the current server time.
        m_ws.Get_ServerDate();
        ChargeCancellation cancel;
        cancel.HospNum = txtPno->text();
        cancel.IDNum = txtId->text();
        cancel.RoomID = txtRoom->text();
        cancel.PatientType = patientType();
        cancel.SupervisorID = m_ws.SupervisorUserID;
        cancel.CancelReason = m_ws.CancelReason;
        cancel.ServerNow = m_ws.ServerNow;
        cancel.ServiceMoment = serviceCancelMoment(charge);
        // Asked with "2", where the service lookup asks with "1" for the charge itself.
        cancel.ARCode = charges::Get_ARCode(m_ws, charge.department, unitCode(), QStringLiteral("2"));
        // The window's own patient decides, not the patient list's switch.
        if (charges::isOutPatient(txtId->text())) {
            cancel.ServiceRoom = QStringLiteral("OPD/ER");
        } else {
            Quorvant::clsPatientSearch &patients = m_ws.PatientSearch();
            // The admission is loaded again only when the component holds another stay; the
            // comparison ignores case and the blanks around the window's number. Without this the
            // room could be that of a different patient.
            if (patients.Admission.IDNum.compare(trimBlanks(txtId->text()), Qt::CaseInsensitive) != 0)
                patients.ValidateAdmission(trimBlanks(txtId->text()));
            cancel.ServiceRoom = patients.Admission.Room.toString();
        }
        // Both writes of a stock line stand or fall together.
        Transaction tx(db);
        if (charge.isStock())
            charges::Cancel_StockLine(m_ws, cancel, charge);
        else
            charges::Cancel_ServiceLine(m_ws, cancel, charge);
        tx.commit();
    } catch (const DatabaseError &e) {
        Dialogs::current().message(kCancelFailed + e.description());
    } catch (const ComponentError &e) {
        Dialogs::current().message(kCancelFailed + e.description());
    }
    // Reached after a failed cancel as well, so the list shows what the database now holds in
    // either case.
    Get_Charges();
}

QDateTime ChargeWindow::serviceCancelMoment(const PostedCharge &) const { return {}; }

// ---- Delete ------------------------------------------------------------------------------

void ChargeWindow::Delete()
{
    // Cleared first because the grid's deletingRow hook sets it during the call below. An override
    // can read it afterwards to learn whether a row was really taken.
    m_rowDeleted = false;
    entry->Delete_Click();
}
