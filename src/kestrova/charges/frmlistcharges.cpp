/*
 * Lists the charges entered for the selected patient and cancels them one at a time.
 * Load_ChargeList fills the grid and decides whether cancelling is possible. The Cancel button, a
 * double click and Enter all lead to Cancel_ListedCharge, which checks the charge, asks for
 * confirmation and has a supervisor sign before cancelOnAccount writes. The list is then read
 * again. The patient comes from the workstation's shared SelectedPatient at each step and is not
 * kept in the window, so that selection must not change while it is open.
 */
#include "frmlistcharges.h"

#include "chargelist.h"
#include "chargepricing.h"
#include "windowparts.h"

#include "components/componenterror.h"
#include "components/druglookup.h"
#include "components/patientsearch.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/colors.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/keys.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"
#include "platform/values/numbers.h"
#include "platform/values/texts.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

using values::trimBlanks;

// Respiratory therapy's supplies go back to its stockroom when cancelled.
const QString kStockDepartment = QStringLiteral("RS");
const QString kStockRoom = QStringLiteral("10");
const QString kStockType = QStringLiteral("CC");

} // namespace

frmListCharges::frmListCharges(Workstation &ws, QWidget *parent) : Form(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("frmListCharges"));
    // No title bar: a fixed single border, and Exit the one way out.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(forms::twipsToPixels(11400), forms::twipsToPixels(6300));
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    setFont(font);

    auto *border = new QFrame(this);
    border->setObjectName(QStringLiteral("fraBorder"));
    border->setFrameShape(QFrame::Box);
    // rect() already has the fixed size set above; taken earlier, it would give the border the
    // wrong size.
    border->setGeometry(rect());

    lblHeading = charges::band(this, "lblHeading", QStringLiteral("List of Charges Entered"),
                               forms::bgrColor(0x00FF0000), 15, 15, 11370, 480, 12);

    mshflexList = new FlexGrid(QStringLiteral("mshflexList"), this);
    forms::placeTwips(mshflexList, 120, 600, 11160, 4440);

    txtMessage = new TextBox(QStringLiteral("txtMessage"), this);
    txtMessage->setText(QStringLiteral("No Charges Entered........"));
    txtMessage->setReadOnly(true);
    txtMessage->setFrame(false);
    txtMessage->setAlignment(Qt::AlignCenter);
    QFont big(QStringLiteral("Arial"));
    big.setPointSizeF(14.25);
    big.setBold(true);
    txtMessage->setFont(big);
    forms::placeTwips(txtMessage, 2700, 2520, 6000, 480);
    txtMessage->hide();

    lblNote = charges::label(this,
                             QStringLiteral("Note  :  To cancel/adjust charges, use the Arrow Keys to choose and then press "
                                            "the Enter Key or Double Click the Charges.."),
                             120, 5130, 11160, 255);
    lblNote->setObjectName(QStringLiteral("lblNote"));

    const QString captions[] = {QStringLiteral("&Cancel"), QStringLiteral("&Exit")};
    // The ids serve as indexes into captions and as positions: Cancel stands at 8700 and Exit at
    // 10020. Exit ends at 11280, level with the right edge of the list.
    for (int i : {kCancel, kExit}) {
        auto *button = cmdCancel.add(i, new QPushButton(captions[i], this));
        forms::placeTwips(button, 8700 + i * 1320, 5580, 1260, 435);
    }
    // Esc leaves; it never cancels a charge.
    forms::setCancelButton(cmdCancel[kExit]);

    tmrTimer = new Timer(QStringLiteral("tmrTimer"), 0, this, [this] { Load_ChargeList(); });

    cmdCancel.connect(&QPushButton::clicked, [this](int index, bool) { cmdCancel_Click(index); });
    connect(mshflexList, &FlexGrid::doubleClicked, this, &frmListCharges::Cancel_ListedCharge);
    connect(mshflexList, &FlexGrid::keyPress, this, [this](KeyPress &key) {
        if (key.code == forms::kEnterCode)
            Cancel_ListedCharge();
    });
}

frmListCharges::~frmListCharges() = default;

void frmListCharges::load()
{
    // Centres the window on the usable part of the primary screen. Without a screen it stays where
    // it is.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Load_ChargeList();
}

void frmListCharges::cmdCancel_Click(int index)
{
    if (index == kCancel)
        Cancel_ListedCharge();
    else if (index == kExit)
        unloadForm();
}

void frmListCharges::Load_ChargeList()
{
    Recordset rows;
    // When the call fails, the assignment never happens and rows stays as constructed. The code
    // below then treats the list as empty, after the message has been shown.
    try {
        rows = m_ws.connection().call(QStringLiteral("STATION..List_All_ZTKCharges"),
                                      {Value(m_ws.SelectedPatient.SelectedHospNum),
                                       Value(m_ws.SelectedPatient.SelectedIDNum), Value("IC")});
    } catch (const DatabaseError &e) {
        Dialogs::current().message(charges::kListFailed + e.description());
    }
    charges::Fill_ChargeList(*mshflexList, rows);
    // Row 0 holds the headings, so a grid of one row has no charge in it. An empty list shows the
    // message over the grid and disables both the grid and Cancel.
    const bool empty = mshflexList->rows() <= 1 || rows.isEmpty();
    txtMessage->setVisible(empty);
    if (empty)
        txtMessage->raise();
    mshflexList->setEnabled(!empty);
    cmdCancel[kCancel]->setEnabled(!empty);
    // Starts on the first charge, so Enter has a valid row to work on.
    if (!empty)
        mshflexList->setCurrentCell(1, 1);
}

void frmListCharges::Cancel_ListedCharge()
{
    const int row = mshflexList->row();
    // Charges occupy rows 1 to rows() - 1. The check stands here because the button, the mouse and
    // the keyboard all arrive at this method.
    if (!mshflexList->isEnabled() || row < 1 || row >= mshflexList->rows())
        return;
    // Stopped before any dialog opens: a tick would reload the grid and put the current cell back
    // on row 1 during the question.
    tmrTimer->setEnabled(false);
    // Read from the grid once, so the check, the question and the cancellation all concern the
    // same charge, whatever the grid shows later.
    const PostedCharge charge = charges::postedChargeAt(*mshflexList, row);
    try {
        if (!charges::Has_AmountLeft(m_ws, m_ws.SelectedPatient.SelectedIDNum, charge))
            return;
    } catch (const DatabaseError &e) {
        Dialogs::current().message(charges::kCancelFailed + e.description());
        return;
    }
    // The order matters: the supervisor is asked to sign only after Yes, and nothing is written
    // without the signature. cancelOnAccount then reads the supervisor's user ID from the
    // workstation.
    if (Dialogs::current().message(QStringLiteral("Are you sure you want to Cancel this Charge?"), QString(),
                                   Dialogs::Icon::Question, Dialogs::Buttons::YesNo)
            == Dialogs::Answer::Yes
        && charges::Sign_Supervisor(m_ws, this)) {
        try {
            cancelOnAccount(charge);
        } catch (const DatabaseError &e) {
            Dialogs::current().message(charges::kCancelFailed + e.description());
        } catch (const ComponentError &e) {
            Dialogs::current().message(charges::kCancelFailed + e.description());
        }
        // Read again after a failed cancellation too, so that the list shows what the database now
        // holds.
        Load_ChargeList();
    }
    tmrTimer->setEnabled(true);
}

// Expects a confirmed charge and a signed supervisor. Errors are not handled here but pass to
// Cancel_ListedCharge, which reports them.
void frmListCharges::cancelOnAccount(const PostedCharge &charge)
{
    const SelectedPatientRecord &patient = m_ws.SelectedPatient;
    const QString supervisor = trimBlanks(m_ws.SupervisorUserID);
    // Asked for before ServerNow is formatted. The one resulting text goes to both the stock card
    // and the account, so the two entries carry the same moment.
    m_ws.Get_ServerDate();
    const QString moment = values::formatDateTime(m_ws.ServerNow, values::DateForm::DateTimeAmPm);
    // Stands for out-patients; an admitted patient's room replaces it below.
    QString room = QStringLiteral("OPD/ER");
    // The listed charge's own patient decides, not the patient list's switch.
    if (!charges::isOutPatient(patient.SelectedIDNum)) {
        Quorvant::clsPatientSearch &patients = m_ws.PatientSearch();
        // The admission in memory may belong to another patient. It is looked up again only when
        // its number differs, ignoring case, so the room read next is meant to be this patient's.
        if (patients.Admission.IDNum.compare(trimBlanks(patient.SelectedIDNum), Qt::CaseInsensitive) != 0)
            patients.ValidateAdmission(trimBlanks(patient.SelectedIDNum));
        room = patients.Admission.Room.toString();
    }

    // The stock's return and the account's cancellation stand or fall together.
    Transaction tx(m_ws.connection());
    // Charges of other departments skip the stock card and go straight to the account.
    if (trimBlanks(charge.department) == kStockDepartment) {
        // Arguments are set by position, so a wrong number puts a value in the wrong place without
        // an error here. Positions 18, 20, 21 and 23 are not set and keep what StockCardArguments
        // starts with.
        prjBastel::StockCardArguments card;
        card.set(1, Value(patient.SelectedHospNum))
            .set(2, Value(patient.SelectedIDNum))
            .set(3, Value(charge.itemCode))
            .set(4, Value(moment))
            .set(5, Value(charge.chargeSlip))
            .set(6, Value(values::leadingNumber(charge.quantity)))
            .set(7, Value(0))
            .set(8, Value(values::leadingNumber(charge.amount)))
            .set(9, Value(supervisor))
            .set(10, Value(QString()))
            .set(11, Value(QString()))
            .set(12, Value(kStockRoom))
            .set(13, Value(QString()))
            .set(14, Value(patient.PatientRoomID))
            .set(15, Value(1))
            .set(16, Value(kStockType))
            .set(17, Value(kStockType))
            .set(19, Value("C"))
            .set(22, Value(patient.PatientType))
            .set(24, Value(2))
            .set(25, Value(charge.chargeSlip));
        m_ws.DrugLookup().Drug.AppendStockCard(card);
    }
    // These arguments are positional as well. Amount and quantity go in as the charge holds them,
    // whereas the stock card takes the numbers that leadingNumber reads from them.
    m_ws.connection().call(QStringLiteral("STATION..Nurse_UpdateCharging"),
                           {Value(patient.SelectedHospNum), Value(patient.SelectedIDNum), Value(charge.itemCode),
                            Value(charge.amount), Value(charge.quantity), Value(moment), Value(charge.department),
                            Value(supervisor), Value(patient.PatientType), Value("C"), Value(room),
                            Value(charge.chargeSlip)});
    // Reached only when every call above has returned. An exception leaves the method with the
    // transaction uncommitted.
    tx.commit();
}
