/*
 * Discharges the chart's patient or moves the patient to another room, each on its own tab and
 * under its own right. Loading reads the server time and the patient's record, which then bound
 * the dates that can be entered. A discharge passes a chain of checks before the patient-search
 * component carries it out. A transfer goes through checkRoom, which leaves the accepted room in
 * m_acceptedRoom and its rate in the workstation's NewRoomRate, and only that pair is saved.
 * Errors are reported inside runReported, so the code after it must tell success from failure by
 * what the lambda left behind.
 */
#include "frmdischargemenu.h"

#include "dischargechart.h"

#include "kestrova/common/hasright.h"
#include "kestrova/common/failuretext.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/forms/validation.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

namespace {

using values::DateForm;

const QString kMessage = QStringLiteral("Message");
const QString kNoRight = QStringLiteral("Sorry you don't have access right to Discharge and Transfer Room of Patient!");

QLabel *caption(QWidget *parent, const QString &text, int left, int top, int width)
{
    auto *label = new QLabel(text, parent);
    forms::placeTwips(label, left, top + 30, width, 255);
    return label;
}

TextBox *box(QWidget *parent, const char *name, int left, int top, int width, bool locked)
{
    auto *text = new TextBox(QString::fromLatin1(name), parent);
    forms::placeTwips(text, left, top, width, 315);
    text->setReadOnly(locked);
    return text;
}

// Cuts off the milliseconds so that moments compare as the pickers show them: a server time of
// 14:05:09.730 becomes 14:05:09.000, and a picker standing at 14:05:09 equals it. Both sides of a
// comparison have to go through this.
QDateTime toTheSecond(const QDateTime &moment)
{
    return QDateTime(moment.date(), QTime(moment.time().hour(), moment.time().minute(), moment.time().second()));
}

} // namespace

frmDischargeMenu::frmDischargeMenu(Workstation &ws, DischargeChart &chart, QWidget *parent)
    : Form(parent), m_ws(ws), m_chart(chart)
{
    setObjectName(QStringLiteral("frmDischargeMenu"));
    setWindowTitle(QStringLiteral("Discharges /Room Transfer"));
    // No control box, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(forms::twipsToPixels(7230), forms::twipsToPixels(5130));

    SSTab1 = new TabStrip(QStringLiteral("SSTab1"), this);
    forms::placeTwips(SSTab1, 120, 120, 6990, 4890);
    buildDischargeTab(SSTab1->addPage(QStringLiteral("Discharge Patient")));
    buildTransferTab(SSTab1->addPage(QStringLiteral("Room Transfer")));
    // Focus goes to the new room only when its box is really visible.
    connect(SSTab1, &TabStrip::tabClicked, this, [this] {
        if (SSTab1->currentIndex() == kTransferTab && txtNewRoom->isVisible())
            txtNewRoom->setFocus();
    });
    // Comes after both tabs are built, since load fills their boxes and pickers and enables or
    // disables the tabs.
    load();
}

void frmDischargeMenu::buildDischargeTab(QWidget *page)
{
    caption(page, QStringLiteral("Admission Date"), 240, 240, 1680);
    txtADMDate = box(page, "txtADMDate", 1920, 240, 1380, true);
    caption(page, QStringLiteral("Admission Time"), 3420, 240, 1680);
    txtADMTime = box(page, "txtADMTime", 5100, 240, 1500, true);
    caption(page, QStringLiteral("Discharge Date"), 240, 690, 1680);
    auto *picker = dtpDCR.add(0, new QDateTimeEdit(page));
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy hh:mm:ss AP"));
    picker->setCalendarPopup(true);
    forms::placeTwips(picker, 1920, 690, 2700, 315);

    auto *disposition = new QGroupBox(QStringLiteral("Disposition"), page);
    disposition->setObjectName(QStringLiteral("fraDisposition"));
    forms::placeTwips(disposition, 240, 1170, 3120, 2400);
    // The position of a caption is also its code: dischargePatient sends the index plus one, so
    // "Autopsied" at index 3 goes out as "4". Reordering this list, or the constants that index
    // it, changes what is stored.
    const char *dispositions[] = {"Discharged", "Transferred", "Absconded", "Autopsied", "DAMA/HAMA", "HPR"};
    for (int i = kDischarged; i <= kHpr; ++i) {
        auto *option = optDisposition.add(i, new QRadioButton(QString::fromLatin1(dispositions[i]), disposition));
        forms::placeTwips(option, 240, 300 + i * 330, 2640, 300);
    }
    auto *result = new QGroupBox(QStringLiteral("Result"), page);
    result->setObjectName(QStringLiteral("fraResult"));
    forms::placeTwips(result, 3480, 1170, 3120, 2400);
    const char *results[] = {"Recovered", "Improved", "Unimproved", "Died", "Diagnosis Only"};
    // The group's ids are the result indexes, which lets dischargePatient read the choice through
    // checkedId. setDied also needs the group, to lift its exclusiveness for a moment.
    m_results = new QButtonGroup(this);
    for (int i = kRecovered; i <= kDiagnosisOnly; ++i) {
        auto *option = optResults.add(i, new QRadioButton(QString::fromLatin1(results[i]), result));
        forms::placeTwips(option, 240, 300 + i * 330, 2640, 300);
        m_results->addButton(option, i);
    }
    // clicked is raised by the user's click and not by setChecked, so the changes setDied makes do
    // not call these handlers again.
    optDisposition.connect(&QRadioButton::clicked, [this](int index, bool) { optDisposition_Click(index); });
    optResults.connect(&QRadioButton::clicked, [this](int index, bool) { optResults_Click(index); });

    const char *captions[] = {"Save Discharge", "Cancel"};
    // Index 0 saves and index 1 cancels; cmdOptions_Click relies on this order.
    for (int i : {0, 1}) {
        auto *button = cmdOptions.add(i, new QPushButton(QString::fromLatin1(captions[i]), page));
        forms::placeTwips(button, 3480 + i * 1620, 3810, 1500, 435);
    }
    cmdOptions.connect(&QPushButton::clicked, [this](int index, bool) { cmdOptions_Click(index); });
}

void frmDischargeMenu::buildTransferTab(QWidget *page)
{
    caption(page, QStringLiteral("Old Room Number  "), 240, 240, 1920);
    txtOldRoom = box(page, "txtOldRoom", 2220, 240, 1500, true);
    caption(page, QStringLiteral("Old Station            "), 240, 690, 1920);
    txtOldStation = box(page, "txtOldStation", 2220, 690, 3600, true);
    caption(page, QStringLiteral("New Room Number "), 240, 1290, 1920);
    txtNewRoom = box(page, "txtNewRoom", 2220, 1290, 1500, false);
    caption(page, QStringLiteral("New Station           "), 240, 1740, 1920);
    txtNewStation = box(page, "txtNewStation", 2220, 1740, 3600, true);
    caption(page, QStringLiteral("Time Transferrred  "), 240, 2340, 1920);
    dtpTimeTransfer = new QTimeEdit(page);
    dtpTimeTransfer->setObjectName(QStringLiteral("dtpTimeTransfer"));
    dtpTimeTransfer->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    forms::placeTwips(dtpTimeTransfer, 2220, 2340, 1695, 315);

    const char *captions[] = {"Save New Room", "Cancel"};
    for (int i : {0, 1}) {
        auto *button = cmdTransfer.add(i, new QPushButton(QString::fromLatin1(captions[i]), page));
        forms::placeTwips(button, 3480 + i * 1620, 3810, 1500, 435);
    }
    cmdTransfer.connect(&QPushButton::clicked, [this](int index, bool) { cmdTransfer_Click(index); });

    connect(txtNewRoom, &TextBox::keyPress, this, [this](KeyPress &key) {
        // Enter checks the room while the focus stays in the box. The answer is not needed here,
        // because checkRoom itself records whether the room was accepted.
        if (key.code == forms::kEnterCode)
            checkRoom();
        else
            m_ws.KeyPressHelper().AllUppers(key.code);
    });
    forms::onValidate(txtNewRoom, [this] {
        // An empty box names no room to check.
        if (values::trimBlanks(txtNewRoom->text()).isEmpty()) {
            // Forgets a room accepted earlier, so that it cannot stand behind an empty box.
            // Returning true lets the user leave the box; transferPatient refuses a blank room
            // itself.
            m_acceptedRoom.clear();
            return true;
        }
        return checkRoom();
    });
    forms::onValidate(dtpTimeTransfer, [this] { return checkTransferTime(); });
    // Cancelling checks nothing on its way out.
    forms::setCausesValidation(cmdOptions[1], false);
    forms::setCausesValidation(cmdTransfer[1], false);
}

void frmDischargeMenu::Show_Window(Workstation &ws, DischargeChart &chart, QWidget *parent)
{
    // The constructor has already loaded the window. If that failed, the error has been reported
    // and the window is not shown at all.
    frmDischargeMenu menu(ws, chart, parent);
    if (menu.isLoaded())
        Dialogs::current().showModal(menu);
}

void frmDischargeMenu::load()
{
    // Only a room accepted in this opening is ever saved.
    m_ws.NewRoomRate = 0;
    m_loaded = runReported(QStringLiteral("Error While Loading Patient  "), [this] {
        // The order matters: the server time is needed for the transfer time and the picker
        // limits, and the patient's record must be read before admissionMoment looks at it.
        m_ws.Get_ServerDate();
        dtpTimeTransfer->setTime(m_ws.ServerNow.time());
        discharge::readChartPatient(m_ws, m_chart);
        const QDateTime admitted = admissionMoment();
        txtADMDate->setText(admitted.isValid() ? values::formatDateTime(admitted, DateForm::Date) : QString());
        txtADMTime->setText(admitted.isValid() ? values::formatDateTime(admitted, DateForm::TimeAmPm) : QString());
        QDateTimeEdit *discharge = dtpDCR[0];
        // The picker starts at its upper limit, the server time just read. Its lower limit is the
        // second of the admission, set only when that date is known; an admission at 08:15:20.600
        // allows 08:15:20.
        discharge->setDateTime(toTheSecond(m_ws.ServerNow));
        if (admitted.isValid())
            discharge->setMinimumDateTime(toTheSecond(admitted));
        discharge->setMaximumDateTime(toTheSecond(m_ws.ServerNow));
        txtOldRoom->setText(m_chart.room());
        // The old station is this unit's own name and is not taken from the patient's record.
        txtOldStation->setText(m_ws.UnitIdentity.UnitName);
        const bool discharges = Has_Right(m_ws, QStringLiteral("4"));
        const bool transfers = Has_Right(m_ws, QStringLiteral("5"));
        // Right "4" opens the discharge tab and right "5" the transfer tab. A user with only "5"
        // starts on the transfer; in the other cases the window starts on the discharge, even when
        // neither right is held and both tabs are disabled.
        SSTab1->setCurrentIndex(transfers && !discharges ? kTransferTab : kDischargeTab);
        SSTab1->setTabEnabled(kDischargeTab, discharges);
        SSTab1->setTabEnabled(kTransferTab, transfers);
    });
}

// Read from the component on each call and not kept here, so it follows whatever record the
// component holds at that time.
QDateTime frmDischargeMenu::admissionMoment() const { return discharge::chartAdmissionDate(m_ws, m_chart); }

// Both ends count as valid, and an unknown admission date refuses every discharge. The upper end
// is ServerNow as last read, not the present moment: read at 10:00:00, it accepts 10:00:00 and
// refuses 10:00:01.
bool frmDischargeMenu::Check_Dcr(const QDateTime &discharge) const
{
    const QDateTime admitted = admissionMoment();
    if (!admitted.isValid() || !discharge.isValid())
        return false;
    const QDateTime moment = toTheSecond(discharge);
    return toTheSecond(admitted) <= moment && moment <= toTheSecond(m_ws.ServerNow);
}

// ---------------------------------------------------------------- disposition and result

void frmDischargeMenu::setDied(bool chosen)
{
    QRadioButton *died = optResults[kDied];
    // Nothing to change also means nothing is touched: a result such as "Improved" survives when
    // Died is only to be taken back.
    if (died->isChecked() == chosen)
        return;
    if (chosen) {
        died->setChecked(true);
        return;
    }
    // An exclusive group lets no choice go; it is let go of for the moment.
    m_results->setExclusive(false);
    died->setChecked(false);
    m_results->setExclusive(true);
}

// Autopsied forces the result Died. The other dispositions take Died back but leave a different
// result alone, so the user may have to choose a result again. The index is not used; the buttons
// themselves are read.
void frmDischargeMenu::optDisposition_Click(int)
{
    if (optDisposition[kAutopsied]->isChecked())
        setDied(true);
    else if (optDisposition[kDischarged]->isChecked() || optDisposition[kTransferred]->isChecked()
             || optDisposition[kAbsconded]->isChecked() || optDisposition[kDamaHama]->isChecked()
             || optDisposition[kHpr]->isChecked())
        setDied(false);
}

// Holds a clicked result to the disposition. With a living disposition, a click on Died is undone
// at once and leaves no result chosen. With Autopsied, or with no disposition yet, the click ends
// on Died whichever result was picked.
void frmDischargeMenu::optResults_Click(int)
{
    const bool living = optDisposition[kDischarged]->isChecked() || optDisposition[kTransferred]->isChecked()
                        || optDisposition[kAbsconded]->isChecked() || optDisposition[kDamaHama]->isChecked()
                        || optDisposition[kHpr]->isChecked();
    setDied(!living);
}

// ---------------------------------------------------------------- discharge

bool frmDischargeMenu::refusedWithoutRight(const char *right)
{
    if (Has_Right(m_ws, QString::fromLatin1(right)))
        return false;
    Dialogs::current().message(kNoRight, kMessage, Dialogs::Icon::Information);
    return true;
}

void frmDischargeMenu::cmdOptions_Click(int index)
{
    if (index == 1)
        unloadForm();
    else
        dischargePatient();
}

void frmDischargeMenu::dischargePatient()
{
    if (refusedWithoutRight("4"))
        return;
    // A return inside the lambda leaves only the lambda, so this variable carries the result out.
    // It stays Refused after a failed check, a No or a reported error, and the window then remains
    // open for another try.
    enum class Outcome { Refused, Discharged, NotDischarged } outcome = Outcome::Refused;
    const auto refuse = [](const char *text) {
        Dialogs::current().message(QString::fromLatin1(text), kMessage, Dialogs::Icon::Exclamation);
    };
    runReported(QStringLiteral("Error While Discharging Patient  "), [&] {
        Connection &db = m_ws.connection();
        const Value admission(m_chart.admissionNumber());
        // The checks run in a fixed order (notice, its status, date, pending requests), and the
        // first that fails gives its message and ends the attempt before anything is changed.
        const Recordset order = db.call(QStringLiteral("STATION..Nurse_CheckDischargeNotice"), {admission});
        if (order.isEof()) {
            refuse("You are not allowed to discharge this patient. Please process/send first the Discharge Order to Billing "
                   "Dept.");
            return;
        }
        // Blanks around the status are ignored, but the case counts: "P " passes and "p" does not.
        if (values::trimBlanks(order.field(u"RecordStatus").toString()) != u"P") {
            refuse("You are not allowed to discharge this patient. Wait for the Billing to print the Discharge Order.");
            return;
        }
        if (!Check_Dcr(dtpDCR[0]->dateTime())) {
            refuse("Invalid Discharged Date.....");
            return;
        }
        // One row is enough to refuse; only an empty list lets the discharge go on.
        if (!db.call(QStringLiteral("STATION..List_PendingRequest"), {admission}).isEof()) {
            refuse("Patient Has Pending Request(s)! Can't Discharge this Patient...");
            return;
        }
        // A group without a choice sends no code, never one of an earlier click.
        const int result = m_results->checkedId();
        // checkedId is -1 without a choice, which gives an empty code. "Improved" has id 1 and is
        // sent as "2".
        m_result = result >= 0 ? QString::number(result + 1) : QString();
        m_disposition.clear();
        for (int i = kDischarged; i <= kHpr; ++i)
            if (optDisposition[i]->isChecked())
                m_disposition = QString::number(i + 1);
        if (Dialogs::current().message(QStringLiteral("The Patient is about to be discharged. Do you want to proceed?"),
                                       QStringLiteral("WARNING"), Dialogs::Icon::Critical, Dialogs::Buttons::YesNo)
            != Dialogs::Answer::Yes)
            return;
        QString moment = values::formatDateTime(dtpDCR[0]->dateTime(), DateForm::DateTimeAmPm);
        QString doctor = m_ws.ChartPatientExtras.AttendingDoctorCode;
        const bool discharged = m_ws.PatientSearch().Admission.DischargePatient(
            m_chart.admissionNumber(), moment, m_result, m_disposition, m_ws.CurrentUser().EmployeeCode(), m_chart.room(),
            doctor);
        // An answer of false is not an error: it gets its own message below, and the window closes
        // just as after a successful discharge.
        outcome = discharged ? Outcome::Discharged : Outcome::NotDischarged;
    });
    if (outcome == Outcome::Refused)
        return;
    if (outcome == Outcome::Discharged)
        Dialogs::current().message(QStringLiteral("Patient Successfully Discharged !"));
    else
        Dialogs::current().message(QStringLiteral("The Patient was not discharged."), kMessage, Dialogs::Icon::Exclamation);
    unloadForm();
}

// ---------------------------------------------------------------- room transfer

bool frmDischargeMenu::checkRoom()
{
    // Stays false when the lookup breaks off, so an error counts as a room not found.
    bool found = false;
    runReported(QStringLiteral("Error While Validating Room  "), [&] {
        Quorvant::clsPatientSearch &ps = m_ws.PatientSearch();
        found = ps.ValidateRoom(txtNewRoom->text());
        if (!found)
            return;
        // The box takes over the number as the room record has it. m_acceptedRoom is copied from
        // the box afterwards, so transferPatient can compare the two as plain text.
        txtNewRoom->setText(ps.Room.RoomID);
        txtNewStation->setText(ps.Room.Station.Description);
        // Kept in the workstation until the save, which sends it along with the room.
        m_ws.NewRoomRate = ps.Room.RoomRate;
    });
    m_acceptedRoom = found ? txtNewRoom->text() : QString();
    return found;
}

bool frmDischargeMenu::checkTransferTime()
{
    bool valid = false;
    runReported(QStringLiteral("Error While Reading the Server Time  "), [&] {
        m_ws.Get_ServerDate();
        // The box holds only a time, so the server's current date is added. Shortly after
        // midnight, at 00:10, an entry of 23:50 therefore means the coming evening and is refused
        // as later than now.
        const QDateTime transfer(m_ws.ServerNow.date(), dtpTimeTransfer->time());
        const QDateTime admitted = admissionMoment();
        valid = admitted.isValid() && toTheSecond(admitted) <= toTheSecond(transfer)
                && toTheSecond(transfer) <= toTheSecond(m_ws.ServerNow);
        if (valid)
            return;
        Dialogs::current().message(QStringLiteral("Invalid Transfer Time !"), kMessage, Dialogs::Icon::Critical);
        // The message may have stood open for a while, so the time is read again before it is put
        // into the box.
        m_ws.Get_ServerDate();
        dtpTimeTransfer->setTime(m_ws.ServerNow.time());
        dtpTimeTransfer->setFocus();
    });
    return valid;
}

void frmDischargeMenu::cmdTransfer_Click(int index)
{
    if (index == 1)
        unloadForm();
    else
        transferPatient();
}

void frmDischargeMenu::transferPatient()
{
    if (refusedWithoutRight("5"))
        return;
    if (values::trimBlanks(txtNewRoom->text()).isEmpty()) {
        Dialogs::current().message(QStringLiteral("Can't Save a Blank New Room"));
        return;
    }
    // A room typed after the last accepted one is checked before it is saved.
    if (txtNewRoom->text() != m_acceptedRoom && !checkRoom()) {
        Dialogs::current().message(QStringLiteral("Invalid New Room Number !"), kMessage, Dialogs::Icon::Exclamation);
        txtNewRoom->setFocus();
        return;
    }
    // Taken after the check, which may have rewritten the number; the question, the call and the
    // chart all use this one text.
    const QString room = m_acceptedRoom;
    if (Dialogs::current().message(QStringLiteral("Are you sure you want to Transfer this patient ") + QStringLiteral(" to Room ")
                                       + room,
                                   QString(), Dialogs::Icon::Question, Dialogs::Buttons::YesNo)
        != Dialogs::Answer::Yes) {
        // A No closes the window here, whereas a No to the discharge question leaves it open.
        unloadForm();
        return;
    }
    if (!runReported(QStringLiteral("Error While Transferring Patient  "), [&] {
            m_ws.Get_ServerDate();
            // The date is that of the server at the save, joined with the time in the box.
            const QDateTime transfer(m_ws.ServerNow.date(), dtpTimeTransfer->time());
            m_ws.connection().call(QStringLiteral("PATIENT_DATA..sp_Adm_RoomTransfer"),
                                   {Value(m_chart.admissionNumber()), Value(room),
                                    Value(values::formatDateTime(transfer, DateForm::DateTimeAmPm)),
                                    Value(m_ws.CurrentUser().EmployeeCode()), Value(m_ws.NewRoomRate), Value("0")});
        }))
        return;
    Dialogs::current().message(QStringLiteral("Patient Successfully Transfered to ") + room);
    // The chart gets the room first and reloads its header only once this window is unloaded.
    // Using m_chart after unloadForm relies on the window object still existing; Show_Window holds
    // it as a local until showModal returns.
    m_chart.setRoom(room);
    unloadForm();
    m_chart.reloadHeader();
}
