/*
 * Lets the user enter, send or revoke the discharge order of the chart's patient. The constructor
 * builds the controls and then calls load, which reads the patient and lets Check_Notice fill the
 * window from a stored order or, when there is none, openNew fill in defaults. Sending packs the
 * fields into one stored-procedure call with a state letter, and the state read back with an order
 * decides which buttons are on. The date pickers share the rule in limitToStay, and changes made
 * by the code block their signals so that the rule answers the user's edits and not loaded values.
 * A one-second timer looks at the state read at loading and can close the window.
 */
#include "frmhbps.h"

#include "dischargechart.h"

#include "kestrova/common/failuretext.h"
#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/forms/statusbar.h"
#include "platform/forms/textarea.h"
#include "platform/forms/timer.h"
#include "platform/forms/twips.h"
#include "platform/forms/validation.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimeEdit>

namespace {

using values::DateForm;

const QString kMessage = QStringLiteral("Message");
// These numbers are the indexes of the option and button arrays and also drive the layout loops in
// build, so renumbering them moves controls and swaps captions.
constexpr int kYes = 0;
constexpr int kNo = 1;
constexpr int kPreliminary = 0;
constexpr int kSend = 1;
constexpr int kCancel = 2;

// A free text of the order: a typed apostrophe goes in as a back-quote, and
// letters in capitals.
class OrderText : public TextArea
{
public:
    OrderText(Workstation &ws, const QString &name, QWidget *parent) : TextArea(name, parent), m_ws(ws) {}

protected:
    // Works on typed keys alone: text put in with setPlainText, such as a stored order, does not
    // pass through here and is shown as it was stored.
    void keyPressEvent(QKeyEvent *event) override
    {
        int code = forms::characterCode(event);
        // Keys without a character, Backspace and Enter go to the base class untouched, so cursor
        // movement and editing keep working.
        if (code == 0 || code == forms::kBackspaceCode || code == forms::kEnterCode) {
            TextArea::keyPressEvent(event);
            return;
        }
        if (code == discharge::kApostrophe)
            code = discharge::kBackQuote;
        m_ws.KeyPressHelper().AllUppers(code);
        // The code was not zero on arrival, so a zero here means the helper dropped the key, and
        // nothing is typed.
        if (code == 0)
            return;
        QKeyEvent changed = forms::withCharacter(event, code);
        TextArea::keyPressEvent(&changed);
    }

private:
    Workstation &m_ws;
};

QLabel *caption(QWidget *parent, const QString &text, int left, int top, int width)
{
    auto *label = new QLabel(text, parent);
    // The label is 255 high and the pickers 315, so moving it down by 30 centres it on a picker
    // given the same top.
    forms::placeTwips(label, left, top + 30, width, 255);
    return label;
}

QDateEdit *datePicker(QWidget *parent, const char *name, int left, int top)
{
    auto *picker = new QDateEdit(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    picker->setCalendarPopup(true);
    forms::placeTwips(picker, left, top, 1695, 315);
    return picker;
}

QTimeEdit *timePicker(QWidget *parent, const char *name, int left, int top)
{
    auto *picker = new QTimeEdit(parent);
    picker->setObjectName(QString::fromLatin1(name));
    picker->setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    forms::placeTwips(picker, left, top, 1695, 315);
    return picker;
}

QGroupBox *frame(QWidget *parent, const char *name, const QString &title, int left, int top, int width, int height)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    forms::placeTwips(box, left, top, width, height);
    return box;
}

QString stamp(const Value &value)
{
    return value.isNull() ? QString() : values::formatDateTime(value.toDateTime(), DateForm::DateTimeAmPm);
}

} // namespace

frmHBPS::frmHBPS(Workstation &ws, DischargeChart &chart, QWidget *parent)
    : Form(parent), m_ws(ws), m_chart(chart)
{
    setObjectName(QStringLiteral("frmHBPS"));
    setWindowTitle(QStringLiteral("Discharge Order"));
    // No control box, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(forms::twipsToPixels(9720), forms::twipsToPixels(6540));
    build();
    // The load runs before the window is shown; its outcome is kept in m_loaded, which lets
    // Show_Window skip a window that could not be filled.
    load();
}

void frmHBPS::build()
{
    caption(this, QStringLiteral("Ordered Date"), 240, 150, 1560);
    dtpOrder = datePicker(this, "dtpOrder", 1860, 150);
    caption(this, QStringLiteral("Ordered Time "), 3840, 150, 1740);
    dtpOrderTime = timePicker(this, "dtpOrderTime", 5640, 150);
    caption(this, QStringLiteral("Bill Up To"), 240, 570, 1560);
    dtpBill = datePicker(this, "dtpBill", 1860, 570);
    caption(this, QStringLiteral("With Operation ?"), 3840, 570, 1740);
    const char *answers[] = {"Yes", "No"};
    for (int i : {kYes, kNo}) {
        auto *option = optWithOperation.add(i, new QRadioButton(QString::fromLatin1(answers[i]), this));
        forms::placeTwips(option, 5640 + i * 960, 570, 840, 315);
    }
    // Set before the toggled handler is connected further down, so optWithOperation_Click does not
    // run here; load disables the operation fields itself.
    optWithOperation[kNo]->setChecked(true);

    fraOperation = frame(this, "fraOperation", QStringLiteral("Operation Information"), 120, 1020, 9480, 1560);
    caption(fraOperation, QStringLiteral("Operation Date"), 120, 300, 1980);
    // Positions inside a frame count from the frame's corner: 2100, 300 here is 2220, 1320 in the
    // window.
    dtpOperation = datePicker(fraOperation, "dtpOperation", 2100, 300);
    caption(fraOperation, QStringLiteral("Operation Time"), 4020, 300, 1560);
    dtpOperTime = timePicker(fraOperation, "dtpOperTime", 5580, 300);
    caption(fraOperation, QStringLiteral("Operation Procedure "), 120, 720, 1980);
    txtOperation = new OrderText(m_ws, QStringLiteral("txtOperation"), fraOperation);
    forms::placeTwips(txtOperation, 2100, 720, 7260, 720);

    QGroupBox *diagnosis = frame(this, "fraMedDiagnosis", QStringLiteral("Medical Diagnosis"), 120, 2700, 4680, 1620);
    txtMedDiagnosis = new OrderText(m_ws, QStringLiteral("txtMedDiagnosis"), diagnosis);
    forms::placeTwips(txtMedDiagnosis, 120, 300, 4440, 1200);

    QGroupBox *fees = frame(this, "fraMedicalFees", QStringLiteral("Medical Fees"), 4920, 2700, 4680, 1620);
    auto *heading = new QLabel(QStringLiteral("Doctor' Name                                   Amount"), fees);
    heading->setObjectName(QStringLiteral("lblFeesHeading"));
    forms::placeTwips(heading, 120, 270, 4440, 255);
    txtMedicalFees = new OrderText(m_ws, QStringLiteral("txtMedicalFees"), fees);
    forms::placeTwips(txtMedicalFees, 120, 540, 4440, 960);

    QGroupBox *remarks = frame(this, "fraRemarks", QStringLiteral("Remarks"), 120, 4440, 9480, 1020);
    txtRemarks = new OrderText(m_ws, QStringLiteral("txtRemarks"), remarks);
    forms::placeTwips(txtRemarks, 120, 270, 9240, 630);

    const char *captions[] = {"Save As Preliminary Data", "Save && Send Final Discharge Notice to Billing", "Cancel"};
    const int lefts[] = {120, 120, 7560};
    const int widths[] = {2400, 4320, 2040};
    for (int i : {kPreliminary, kSend, kCancel}) {
        auto *button = new QPushButton(QString::fromLatin1(captions[i]), this);
        button->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        forms::placeTwips(button, lefts[i], 5580, widths[i], 435);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[size_t(i)] = button;
    }
    // The preliminary save shares the send's routine but is never offered.
    Command1[kPreliminary]->setVisible(false);
    Command1[kPreliminary]->setEnabled(false);
    cmdRevoke = new QPushButton(QStringLiteral("Revoke Discharge Order"), this);
    cmdRevoke->setObjectName(QStringLiteral("cmdRevoke"));
    forms::placeTwips(cmdRevoke, 4620, 5580, 2760, 435);
    // Stays off for a new order, because setButtons is reached only when Check_Notice finds a
    // record.
    cmdRevoke->setEnabled(false);
    connect(cmdRevoke, &QPushButton::clicked, this, &frmHBPS::cmdRevoke_Click);

    StatusBar1 = new StatusBar(QStringLiteral("StatusBar1"), this);
    forms::placeTwips(StatusBar1, 0, 6180, 9720, 360);
    StatusBar1->setSizeGripEnabled(false);
    // Captions and values alternate and panels are counted from 1, so the values sit in panels 2,
    // 4 and 6, the numbers that load and Check_Notice write to. Adding a panel in between shifts
    // them.
    StatusBar1->addPanel(StatusBar::Text, QStringLiteral("USERID"), 840);
    StatusBar1->addPanel(StatusBar::Text, QString(), 900);
    StatusBar1->addPanel(StatusBar::Text, QStringLiteral("BILLING DATE"), 1380);
    StatusBar1->addPanel(StatusBar::Text, QString(), 2400);
    StatusBar1->addPanel(StatusBar::Text, QStringLiteral("NOTICE DATE"), 1380);
    StatusBar1->addPanel(StatusBar::Text, QString(), 0, true);

    Timer1 = new Timer(QStringLiteral("Timer1"), 1000, this, [this] { Timer1_Timer(); });

    // A change of choice toggles two buttons, one off and one on; acting on the one turned on runs
    // the handler once per choice.
    optWithOperation.connect(&QRadioButton::toggled, [this](int index, bool on) {
        if (on)
            optWithOperation_Click(index);
    });
    // Each change of a date, and leaving it, widens its limits to the stay.
    connect(dtpOrder, &QDateEdit::dateChanged, this, [this] { limitToStay(dtpOrder, true); });
    connect(dtpOperation, &QDateEdit::dateChanged, this, [this] { limitToStay(dtpOperation, true); });
    // The billing date gets no upper limit, so the bill may run to a day after today, unlike the
    // order and operation dates.
    connect(dtpBill, &QDateEdit::dateChanged, this, [this] { limitToStay(dtpBill, false); });
    for (QDateEdit *picker : {dtpOrder, dtpOperation, dtpBill})
        forms::onValidate(picker, [this, picker] {
            limitToStay(picker, picker != dtpBill);
            // The validation refreshes the limits and always passes, so it never holds the focus
            // in the picker.
            return true;
        });
    // Cancelling checks nothing on its way out.
    forms::setCausesValidation(Command1[kCancel], false);
}

void frmHBPS::Show_Window(Workstation &ws, DischargeChart &chart, QWidget *parent)
{
    frmHBPS order(ws, chart, parent);
    if (order.isLoaded())
        Dialogs::current().showModal(order);
}

void frmHBPS::load()
{
    m_loaded = runReported(QStringLiteral("Error While Loading Discharge Order  "), [this] {
        StatusBar1->setPanelText(4, QString());
        StatusBar1->setPanelText(6, QString());
        // The operation fields start disabled on each load; Check_Notice enables them again when
        // the stored order has an operation date.
        for (QWidget *w : std::initializer_list<QWidget *>{dtpOperation, dtpOperTime, txtOperation})
            w->setEnabled(false);
        // The stay's dates come from the chart's own patient.
        discharge::readChartPatient(m_ws, m_chart);
        if (Check_Notice()) {
            const QDateTime billed = discharge::chartBillingDate(m_ws, m_chart);
            StatusBar1->setPanelText(4, billed.isValid() ? values::formatDateTime(billed, DateForm::DateTimeAmPm) : QString());
        } else {
            openNew();
        }
        StatusBar1->setPanelText(2, m_ws.CurrentUser().EmployeeCode());
        // Comes last inside the reported block, so a load that fails earlier does not reach it.
        Timer1->setEnabled(true);
    });
}

// No order yet: every date starts at the server's today, which is also its
// earliest date until the nurse changes it.
void frmHBPS::openNew()
{
    optWithOperation[kNo]->setChecked(true);
    for (QWidget *w : std::initializer_list<QWidget *>{dtpOperation, dtpOperTime, txtOperation})
        w->setEnabled(false);
    m_ws.Get_ServerDate();
    const QDate today = m_ws.ServerNow.date();
    for (QDateEdit *picker : {dtpOrder, dtpBill, dtpOperation}) {
        // Without the block, setting the date could fire dateChanged, and limitToStay would at
        // once move the minimum from today back to the admission date.
        const QSignalBlocker quiet(picker);
        picker->setMinimumDate(today);
        if (picker == dtpOperation)
            picker->setMaximumDate(today);
        picker->setDate(today);
    }
    setQuietly(dtpOrderTime, m_ws.ServerNow.time());
    setQuietly(dtpOperTime, m_ws.ServerNow.time());
    if (m_chart.isInPatient()) {
        // An in-patient's order starts from the diagnosis and procedures in the admission history.
        // The procedures are filled in even while the box is disabled, ready for a switch to
        // "Yes".
        const Quorvant::HistoryRecord &history = m_ws.PatientSearch().Admission.History;
        txtMedDiagnosis->setPlainText(history.FinalDiagnosis);
        txtOperation->setPlainText(history.Procedures);
    } else {
        txtMedDiagnosis->clear();
        txtOperation->clear();
    }
}

bool frmHBPS::Check_Notice()
{
    // Returning false means that no order exists; nothing in the window has been touched by then,
    // and load goes on to openNew.
    const Recordset rs = m_ws.connection().call(QStringLiteral("STATION..Nurse_CheckDcrNotice"),
                                                {Value(values::trimBlanks(m_chart.admissionNumber()))});
    if (rs.isEof())
        return false;
    Value status = rs.field(u"RecordStatus");
    const QString state = values::trimBlanks(status.toString());
    setButtons(state);

    const QDate admitted = admissionDate();
    const QDate latest = today();
    // The limits must be set before the stored values, since a QDateEdit pulls a date into its
    // range. With an admission on 3 March and today 10 March, a stored order date of 12 March
    // would show as 10 March, while a billing date of 12 March stays.
    for (QDateEdit *picker : {dtpOrder, dtpBill, dtpOperation}) {
        const QSignalBlocker quiet(picker);
        if (admitted.isValid())
            picker->setMinimumDate(admitted);
        if (picker != dtpBill && latest.isValid())
            picker->setMaximumDate(latest);
    }
    if (!rs.field(u"BillUpTo").isNull())
        setQuietly(dtpBill, rs.field(u"BillUpTo").toDateTime().date());

    // The presence of an operation date, not a separate flag, decides between "Yes" and "No".
    const Value operation = rs.field(u"OperationDate");
    if (operation.isNull()) {
        optWithOperation[kNo]->setChecked(true);
        for (QWidget *w : std::initializer_list<QWidget *>{dtpOperation, dtpOperTime, txtOperation})
            w->setEnabled(false);
    } else {
        for (QWidget *w : std::initializer_list<QWidget *>{dtpOperation, dtpOperTime, txtOperation})
            w->setEnabled(true);
        // This can fire optWithOperation_Click, which sets the picker's limits to the stay, so the
        // stored date is set after it.
        optWithOperation[kYes]->setChecked(true);
        setQuietly(dtpOperation, operation.toDateTime().date());
        setQuietly(dtpOperTime, operation.toDateTime().time());
        txtOperation->setPlainText(rs.field(u"Procedures").toString());
    }
    const Value ordered = rs.field(u"OrderedDate");
    if (!ordered.isNull()) {
        setQuietly(dtpOrder, ordered.toDateTime().date());
        setQuietly(dtpOrderTime, ordered.toDateTime().time());
    }
    txtMedicalFees->setPlainText(rs.field(u"MedicalFees").toString());
    txtRemarks->setPlainText(rs.field(u"Remarks").toString());
    txtMedDiagnosis->setPlainText(rs.field(u"FinalDiagnosis").toString());
    StatusBar1->setPanelText(6, state == u"P" || state == u"F" ? stamp(rs.field(u"Noticedate")) : QString());
    // Kept for Timer1_Timer, which compares this copy and does not query the database again.
    m_orderStatus = Workstation::Fix_Null(status);
    return true;
}

// The buttons by the order's state; the preliminary save's button is set
// too, though it is never shown.
void frmHBPS::setButtons(const QString &state)
{
    // "F" leaves send and revoke on, so a sent order can be sent again or revoked; "P" turns all
    // three off; "R" turns off send and revoke. Another state, such as the "S" of a preliminary
    // save, leaves all three on.
    bool send = true, revoke = true, preliminary = true;
    if (state == u"F")
        preliminary = false;
    else if (state == u"P")
        send = revoke = preliminary = false;
    else if (state == u"R")
        send = revoke = false;
    Command1[kSend]->setEnabled(send);
    cmdRevoke->setEnabled(revoke);
    Command1[kPreliminary]->setEnabled(preliminary);
}

QDate frmHBPS::admissionDate() const { return discharge::chartAdmissionDate(m_ws, m_chart).date(); }

QDate frmHBPS::today() const { return m_ws.ServerNow.date(); }

void frmHBPS::limitToStay(QDateEdit *picker, bool upToToday)
{
    // Narrowing a range can itself change the date: 1 March becomes 3 March when that is the
    // admission day. As this runs from dateChanged, the block keeps that correction from calling
    // it again.
    const QSignalBlocker quiet(picker);
    const QDate admitted = admissionDate();
    // An unknown admission date leaves the present minimum in place instead of setting an invalid
    // one.
    if (admitted.isValid())
        picker->setMinimumDate(admitted);
    if (upToToday && today().isValid())
        picker->setMaximumDate(today());
}

void frmHBPS::setQuietly(QDateEdit *picker, const QDate &date)
{
    const QSignalBlocker quiet(picker);
    picker->setDate(date);
}

void frmHBPS::setQuietly(QTimeEdit *picker, const QTime &time)
{
    const QSignalBlocker quiet(picker);
    picker->setTime(time);
}

void frmHBPS::optWithOperation_Click(int index)
{
    // Refreshed here so that the picker already allows the whole stay when "Yes" enables it.
    // Switching to "No" disables the fields but keeps their contents.
    limitToStay(dtpOperation, true);
    const bool done = index == kYes;
    for (QWidget *w : std::initializer_list<QWidget *>{dtpOperation, dtpOperTime, txtOperation})
        w->setEnabled(done);
}

// Dates the database reads as text go in one fixed form.
QString frmHBPS::orderedText(QDateEdit *date, QTimeEdit *time) const
{
    return values::formatDateTime(QDateTime(date->date(), time->time()), DateForm::DateTimeAmPm);
}

void frmHBPS::Command1_Click(int index)
{
    if (index == kCancel) {
        unloadForm();
        return;
    }
    const QString state = index == kSend ? QStringLiteral("F") : QStringLiteral("S");
    // When saving fails the window stays open with everything the user typed, ready for another
    // try.
    if (!sendNotice(state))
        return;
    if (index == kSend)
        unloadForm();
    else
        load();
}

bool frmHBPS::sendNotice(const QString &state)
{
    return runReported(QStringLiteral("Error While Saving Discharged Notice  "), [&] {
        // The server time is read anew for the notice time sent below, so that it is the moment of
        // saving and not of opening.
        m_ws.Get_ServerDate();
        const bool withOperation = optWithOperation[kYes]->isChecked();
        // The values are passed by position, so their order must match the procedure's parameters.
        // The billing date goes as the start of its day, and with the answer "No" an empty text
        // replaces whatever the procedure box still holds.
        const ValueList values = {
            Value(m_chart.admissionNumber()),
            Value(m_ws.CurrentUser().EmployeeCode()),
            Value(values::formatDateTime(m_ws.ServerNow, DateForm::DateTimeAmPm)),
            Value(orderedText(dtpOrder, dtpOrderTime)),
            Value(values::formatDateTime(dtpBill->date().startOfDay(), DateForm::DateTimeAmPm)),
            Value(orderedText(dtpOperation, dtpOperTime)),
            Value(txtMedDiagnosis->toPlainText()),
            Value(withOperation ? txtOperation->toPlainText() : QString()),
            Value(txtMedicalFees->toPlainText()),
            Value(txtRemarks->toPlainText()),
            Value(state),
            Value(values::trimBlanks(m_chart.patientName())),
            Value(m_chart.isInPatient() ? QStringLiteral("I") : QStringLiteral("O")),
        };
        Connection &db = m_ws.CurrentUser().SQLConnection();
        // Commit is reached only after the call has returned; a call that throws leaves the block
        // before it, and runReported then gives false to Command1_Click.
        Transaction transaction(db);
        db.call(QStringLiteral("STATION..Nurse_SendDcrNotice"), values);
        transaction.commit();
    });
}

void frmHBPS::cmdRevoke_Click()
{
    // An answer other than "Yes", including dismissing the question, leaves the order and the
    // window as they are.
    if (Dialogs::current().message(QStringLiteral("Are you sure you want to Revoke the Discharge Order?"), kMessage,
                                   Dialogs::Icon::Question, Dialogs::Buttons::YesNo)
        != Dialogs::Answer::Yes)
        return;
    // If revoking fails, the success message is skipped and the window stays open.
    if (!runReported(QStringLiteral("Error While Revoking Discharge Order  "), [this] {
            m_ws.connection().call(QStringLiteral("Billing..sp_Billing_RevokeHBPS"),
                                   {Value(values::trimBlanks(m_chart.admissionNumber()))});
        }))
        return;
    Dialogs::current().message(QStringLiteral("Discharge Order Successfully Revoked!"), QString(), Dialogs::Icon::Exclamation);
    unloadForm();
}

// The watch acts on the state read at the opening: an order already
// forwarded closes the window about a second after it opens.
void frmHBPS::Timer1_Timer()
{
    if (m_orderStatus != u"Y")
        return;
    // Stopped before the message appears, because the timer could otherwise tick again while the
    // message is up and open a second one.
    Timer1->setEnabled(false);
    Dialogs::current().message(QStringLiteral("The Patient`s Processing Sheet Has Been Forwarded To Billing..."));
    unloadForm();
}
