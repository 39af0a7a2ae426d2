/*
 * Shows one discharge notice and records the unit's clearance of its patient. The constructor
 * builds the boxes and then calls load, which has fill read the notice and decides whether Save is
 * offered. The clear date of the row settles the mode: without one the remark can be typed and
 * saved, with one the window only displays. Saving sends back the admission number that fill put
 * into its box, so a save depends on a successful read.
 */
#include "frmclearpatient.h"

#include "dischargechart.h"
#include "noticelook.h"

#include "kestrova/common/failuretext.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

// In twips; the frames and the two buttons are placed from this width.
constexpr int kWidth = 9720;

// Each frame is inset by 120 on both sides: 9720 - 240 leaves a width of 9480. Only the top and
// the height differ, so the caller has to keep the frames from overlapping.
QGroupBox *frame(QWidget *parent, const char *name, const QString &title, int top, int height)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    forms::placeTwips(box, 120, top, kWidth - 240, height);
    return box;
}

// A caption and its locked box on one line of a frame.
TextBox *field(QGroupBox *frame, const char *name, const QString &caption, int left, int top, int captionWidth, int width)
{
    auto *label = new QLabel(caption, frame);
    // The 30 twips centre the caption on its box: (315 - 255) / 2 = 30.
    forms::placeTwips(label, left, top + 30, captionWidth, 255);
    auto *box = new TextBox(QString::fromLatin1(name), frame);
    forms::placeTwips(box, left + captionWidth, top, width, 315);
    box->setReadOnly(true);
    return box;
}

// A date that is Null in the row becomes an empty box instead of a formatted invalid date.
QString stamp(const Value &value)
{
    return value.isNull() ? QString() : values::formatDateTime(value.toDateTime(), values::DateForm::DateTimeAmPm);
}

} // namespace

frmClearPatient::frmClearPatient(Workstation &ws, const QString &idNum, QWidget *parent)
    : Form(parent), m_ws(ws), m_idNum(idNum)
{
    setObjectName(QStringLiteral("frmClearPatient"));
    noticelook::makeToolWindow(*this, QStringLiteral("Clear Patient"), kWidth, 6660);
    noticelook::titleStrip(*this, "lblTitle", QStringLiteral("Clear Patient for Discharge"), kWidth);

    QGroupBox *name = frame(this, "fraName", QStringLiteral("Patient's Name"), 600, 780);
    txtSname = field(name, "txtSname", QStringLiteral("Last Name "), 120, 300, 1200, 1740);
    txtSname->setReadOnly(false);
    txtFname = field(name, "txtFname", QStringLiteral("First Name  "), 3180, 300, 1200, 1740);
    txtMname = field(name, "txtMname", QStringLiteral("Middle Name "), 6240, 300, 1380, 1740);

    QGroupBox *hospital = frame(this, "fraHospital", QStringLiteral("Hospital Information"), 1500, 1200);
    txtHospNo = field(hospital, "txtHospNo", QStringLiteral("Hospital No."), 120, 300, 1320, 1500);
    txtAdmNo = field(hospital, "txtAdmNo", QStringLiteral("Admission No."), 3060, 300, 1500, 1500);
    txtRoomNo = field(hospital, "txtRoomNo", QStringLiteral("Room No."), 6180, 300, 1140, 2040);
    txtAdmDate = field(hospital, "txtAdmDate", QStringLiteral("Admission Date"), 120, 720, 1680, 2580);
    txtDoctor = field(hospital, "txtDoctor", QStringLiteral("Attending Doctor"), 4500, 720, 1800, 3060);

    QGroupBox *notice = frame(this, "fraNotice", QStringLiteral("Notice Information"), 2820, 1620);
    txtNoticeDate = field(notice, "txtNoticeDate", QStringLiteral("Notice Date/Time "), 120, 300, 1860, 2580);
    txtOrderDate = field(notice, "txtOrderDate", QStringLiteral("Order Date/Time "), 4680, 300, 1860, 2820);
    txtDischargeNurse = field(notice, "txtDischargeNurse", QStringLiteral("Discharge Nurse"), 120, 720, 1860, 7380);
    txtRemarks = field(notice, "txtRemarks", QStringLiteral("Remarks"), 120, 1140, 1860, 7380);

    QGroupBox *clearing = frame(this, "fraClearing", QStringLiteral("Clearing Information"), 4560, 1200);
    txtClearedBy = field(clearing, "txtClearedBy", QStringLiteral("Cleared by:"), 120, 300, 1860, 3300);
    txtClearDate = field(clearing, "txtClearDate", QStringLiteral("Cleared Date:"), 5400, 300, 1500, 2460);
    txtClearRemarks = field(clearing, "txtClearRemarks", QStringLiteral("Remarks"), 120, 720, 1860, 7380);
    txtClearRemarks->setReadOnly(false);
    // The limit still holds for what is saved, because withBackQuotes swaps one character for one
    // and never lengthens the remark.
    txtClearRemarks->setMaxLength(kClearRemarksLength);

    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    forms::placeTwips(cmdSave, kWidth - 3240, 5940, 1500, 435);
    cmdIgnore = new QPushButton(QStringLiteral("&Ignore"), this);
    cmdIgnore->setObjectName(QStringLiteral("cmdIgnore"));
    forms::placeTwips(cmdIgnore, kWidth - 1620, 5940, 1500, 435);
    forms::setCancelButton(cmdIgnore);
    connect(cmdSave, &QPushButton::clicked, this, &frmClearPatient::cmdSave_Click);
    connect(cmdIgnore, &QPushButton::clicked, this, &frmClearPatient::cmdIgnore_Click);
    // Comes last because fill writes into the boxes and load may disable cmdSave, so all of them
    // must exist. Called from a constructor, it runs this class's load even if another class
    // derives from this one.
    load();
}

void frmClearPatient::load()
{
    // Stays false when the read breaks off with an error as well as when there is no row, so both
    // end with Save disabled.
    bool found = false;
    runReported(QStringLiteral("Error While Loading Discharge Notice  "), [&] { found = fill(); });
    // Without the notice there is nothing to clear.
    if (!found || values::trimBlanks(txtAdmNo->text()).isEmpty())
        cmdSave->setEnabled(false);
}

bool frmClearPatient::fill()
{
    // The row is looked up by the number the window was opened with.
    const Recordset rs =
        m_ws.connection().call(QStringLiteral("STATION..spZTK_LoadDischargeNoticePatient"), {Value(m_idNum)});
    if (rs.isEof())
        return false;
    const auto text = [&rs](const char16_t *column) { return rs.field(QStringView(column)).toString(); };
    txtSname->setText(text(u"Lastname"));
    txtFname->setText(text(u"FirstName"));
    txtMname->setText(text(u"Middlename"));
    txtHospNo->setText(text(u"HospNum"));
    // The number from the row, not m_idNum, is what load tests for blank and what cmdSave_Click
    // sends.
    txtAdmNo->setText(text(u"IDNum"));
    txtAdmDate->setText(stamp(rs.field(u"AdmDate")));
    txtDoctor->setText(text(u"Doctor"));
    txtRoomNo->setText(text(u"RoomID"));
    txtNoticeDate->setText(stamp(rs.field(u"Noticedate")));
    txtOrderDate->setText(stamp(rs.field(u"OrderedDate")));
    txtDischargeNurse->setText(text(u"DischargeNurse"));
    txtRemarks->setText(text(u"Remarks"));
    const Value clearedBy = rs.field(u"UserID");
    // A notice without a user yet shows who would clear it: the signed-in user, with code 104 as
    // "(104) " followed by the name. Otherwise the stored user is shown as it stands.
    txtClearedBy->setText(!clearedBy.isNull() ? clearedBy.toString()
                                              : QStringLiteral("(") + m_ws.CurrentUser().EmployeeCode()
                                                    + QStringLiteral(") ") + m_ws.CurrentUser().EmployeeName());
    const Value cleared = rs.field(u"ClearDate");
    // Only the clear date tells a cleared notice from an open one; the user shown above plays no
    // part in it.
    if (cleared.isNull()) {
        txtClearDate->setText(QStringLiteral("For clearing"));
        txtClearRemarks->setReadOnly(false);
        // The remark is what the nurse writes here; the window opens on it.
        txtClearRemarks->setFocus();
    } else {
        txtClearDate->setText(stamp(cleared));
        txtClearRemarks->setText(text(u"ClearRemarks"));
        txtClearRemarks->setReadOnly(true);
        cmdSave->setEnabled(false);
        cmdIgnore->setText(QStringLiteral("&Close"));
    }
    return true;
}

// The handler is public and can be called without a click, so it tests the button itself; a notice
// that was not read or is already cleared is then never sent.
void frmClearPatient::cmdSave_Click()
{
    if (!cmdSave->isEnabled())
        return;
    if (!runReported(QStringLiteral("Error While Clearing Patient  "), [this] {
            // Lives only as long as the lambda, so it is gone before the message below is shown.
            const noticelook::Hourglass wait;
            m_ws.connection().call(QStringLiteral("STATION..spZTK_ClearPatientForDischarge"),
                                   {Value(txtAdmNo->text()), Value(m_ws.CurrentUser().EmployeeCode()),
                                    Value(discharge::withBackQuotes(txtClearRemarks->text()))});
        }))
        return;
    // Reached only when the call went through. After a failure the window stays open with the
    // typed remark, and Save can be tried again.
    Dialogs::current().message(QStringLiteral("Patient has been cleared for discharge."), QString(),
                               Dialogs::Icon::Information);
    unloadForm();
}

void frmClearPatient::cmdIgnore_Click() { unloadForm(); }
