/*
 * Collects the details of one delivery in a fixed-size window and passes them to a stored
 * procedure. The constructor builds the controls and then calls load(), which copies the selected
 * patient from the Workstation, fetches the server date and the age, and sets the limits of the
 * date picker. Doctor and delivery type are each a pair of boxes, a visible name and a hidden
 * code, filled together by a lookup. save() reads its values back from the controls, so what the
 * labels and boxes hold at that moment is what gets stored.
 */
#include "frmdelivery.h"

#include "nursingrecord.h"
#include "recordwindows.h"

#include "kestrova/common/workstation.h"
#include "platform/data/connection.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"
#include "platform/values/texts.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimeEdit>
#include <QToolButton>

namespace {

// Twips shared by both frames: the left edge of the captions, the left edge of the fields and the
// height of a one-line field.
constexpr int kLabelLeft = 180, kFieldLeft = 2040, kHeight = 315;

QLabel *label(QWidget *parent, const QString &text, int left, int top, int width)
{
    auto *l = new QLabel(text, parent);
    // The caption starts 30 lower and is 285 high, so it ends 315 below top, level with the bottom
    // of a field of kHeight placed at the same top.
    forms::placeTwips(l, left, top + 30, width, 285);
    return l;
}

QToolButton *pictureButton(QWidget *parent, const char *name, const char *tip, int left, int top)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(parent->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    button->setToolTip(QString::fromLatin1(tip));
    forms::placeTwips(button, left, top, 375, kHeight);
    return button;
}

// A looked-up entry: its caption, the name box with the picture button that
// looks it up, and the hidden box of the code.
QToolButton *lookupRow(QWidget *frame, const char *caption, const char *boxes, const char *button, const char *tip,
                       int top, std::array<TextBox *, 2> &box)
{
    label(frame, QString::fromLatin1(caption), kLabelLeft - 60, top, 1800);
    for (int i = 0; i < 2; ++i)
        box[size_t(i)] = new TextBox(QStringLiteral("%1(%2)").arg(QString::fromLatin1(boxes)).arg(i), frame);
    // The name box runs from 1980 to 5880 and the button starts at 5910, which leaves a gap of 30
    // between them. The button ends at 6285, inside the frame's width of 6480.
    forms::placeTwips(box[0], kFieldLeft - 60, top, 3900, kHeight);
    // The code box is never given a place, since it serves only as storage between a lookup and
    // save().
    box[1]->setVisible(false);
    return pictureButton(frame, button, tip, kFieldLeft + 3870, top);
}

} // namespace

frmDelivery::frmDelivery(Workstation &ws, QWidget *parent) : Form(parent), m_ws(ws)
{
    setObjectName(QStringLiteral("frmDelivery"));
    setWindowTitle(QStringLiteral("Delivery List Entry"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(forms::twipsToPixels(6720), forms::twipsToPixels(6270));

    auto *patient = new QGroupBox(this);
    patient->setObjectName(QStringLiteral("fraPatient"));
    forms::placeTwips(patient, 120, 60, 6480, 1950);
    const char *captions[] = {"ID Number", "Hosp. No.", "Name", "Room No.", "Age"};
    for (int i = 0; i < 5; ++i) {
        // Rows are 345 apart: 150, 495, 840, 1185 and 1530. The last caption ends at 1845, inside
        // the frame's height of 1950.
        const int top = 150 + i * 345;
        lblInfo[size_t(i)] = label(patient, QString::fromLatin1(captions[i]), kLabelLeft, top, 1680);
        lblInfo[size_t(i)]->setObjectName(QStringLiteral("lblInfo(%1)").arg(i));
        auto *value = new QLabel(patient);
        value->setObjectName(QStringLiteral("lblInfo(%1)").arg(i + 5));
        value->setFrameStyle(QFrame::Box | QFrame::Plain);
        value->setAutoFillBackground(true);
        QPalette white = value->palette();
        white.setColor(QPalette::Window, Qt::white);
        value->setPalette(white);
        forms::placeTwips(value, kFieldLeft - 120, top, 4320, 300);
        // The value belonging to caption i sits at i + 5, so "Name" at 2 has its value at 7.
        // load() and save() rely on these fixed positions.
        lblInfo[size_t(i + 5)] = value;
    }

    auto *delivery = new QGroupBox(QStringLiteral("Delivery Information"), this);
    delivery->setObjectName(QStringLiteral("fraDelivery"));
    forms::placeTwips(delivery, 120, 2070, 6480, 3510);
    label(delivery, QStringLiteral("Date of Delivery"), kLabelLeft - 60, 330, 1800);
    dtpDel[0] = new QDateEdit(delivery);
    dtpDel[0]->setCalendarPopup(true);
    dtpDel[0]->setDisplayFormat(QStringLiteral("MM/dd/yyyy"));
    label(delivery, QStringLiteral("Time of Delivery"), kLabelLeft - 60, 720, 1800);
    dtpDel[1] = new QTimeEdit(delivery);
    dtpDel[1]->setDisplayFormat(QStringLiteral("hh:mm AP"));
    // Both pickers are reached through their common base QDateTimeEdit. The step of 390 gives tops
    // of 330 and 720, the same as their two captions.
    for (int i = 0; i < 2; ++i) {
        dtpDel[size_t(i)]->setObjectName(QStringLiteral("dtpDel(%1)").arg(i));
        forms::placeTwips(dtpDel[size_t(i)], kFieldLeft - 60, 330 + i * 390, 1620, kHeight);
    }

    // The last argument is filled by lookupRow() with the new name and code boxes, so the key
    // handlers connected below must come after these calls.
    cmdDoctor = lookupRow(delivery, "Attending Physcian", "txtDoctor", "cmdDoctor", "Search Doctor", 1110, txtDoctor);
    cmdType = lookupRow(delivery, "Type of Delivery", "txtType", "cmdType", "Search Type of Delivery", 1500, txtType);

    label(delivery, QStringLiteral("Remarks"), kLabelLeft - 60, 1890, 1800);
    txtRemarks = new TextArea(delivery);
    txtRemarks->setObjectName(QStringLiteral("txtRemarks"));
    forms::placeTwips(txtRemarks, kFieldLeft - 60, 1890, 4275, 1440);

    const char *buttons[] = {"Save", "Exit"};
    for (int i = 0; i < 2; ++i) {
        auto *button = new QPushButton(QString::fromLatin1(buttons[i]), this);
        button->setObjectName(QStringLiteral("cmdOption(%1)").arg(i));
        forms::placeTwips(button, 4080 + i * 1320, 5700, 1200, 420);
        connect(button, &QPushButton::clicked, this, [this, i] { cmdOption_Click(i); });
        cmdOption[size_t(i)] = button;
    }

    connect(cmdDoctor, &QToolButton::clicked, this, &frmDelivery::lookUpDoctor);
    connect(cmdType, &QToolButton::clicked, this, &frmDelivery::lookUpType);
    // Keys reach the boxes unchanged; Enter looks the text up and goes on.
    connect(txtDoctor[0], &TextBox::keyPress, this, [this](KeyPress &key) {
        if (key.code == forms::kEnterCode)
            lookUpDoctor();
    });
    connect(txtType[0], &TextBox::keyPress, this, [this](KeyPress &key) {
        if (key.code == forms::kEnterCode)
            lookUpType();
    });
    load();
}

void frmDelivery::load()
{
    const SelectedPatientRecord &patient = m_ws.SelectedPatient;
    lblInfo[5]->setText(patient.SelectedIDNum);
    lblInfo[6]->setText(patient.SelectedHospNum);
    lblInfo[7]->setText(patient.PatientFullName);
    lblInfo[8]->setText(patient.PatientRoomID);
    nursingrecord::runReported(QStringLiteral("Error While Reading the Patient's Data  "), [&] {
        // The server date is fetched before ServerNow is read below. If this step fails, the age
        // label stays empty and the window still opens with ServerNow as it stands.
        m_ws.Get_ServerDate();
        lblInfo[9]->setText(patientAge());
    });
    const QDateTime now = m_ws.ServerNow;
    // An admission date that cannot be parsed sets no lower limit. The range is set before the
    // date: a patient admitted on 3 March and entered on 10 March gets 3 to 10 March, starting at
    // the 10th.
    if (const auto admitted = values::parseAnyDateTime(patient.PatientAdmissionDate))
        dtpDel[0]->setMinimumDate(admitted->date());
    dtpDel[0]->setMaximumDate(now.date());
    dtpDel[0]->setDate(now.date());
    dtpDel[1]->setTime(now.time());
}

void frmDelivery::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    records::centreOnScreen(*this);
}

QString frmDelivery::patientAge()
{
    const QString hospNum = values::trimBlanks(m_ws.SelectedPatient.SelectedHospNum);
    Quorvant::clsPatientSearch &search = m_ws.PatientSearch();
    // The test for an empty number comes first, so the search is not called without one. An empty
    // result is also given when ValidatePatient() returns false.
    if (hospNum.isEmpty() || !search.ValidatePatient(hospNum))
        return {};
    return search.PatientMaster.Age;
}

void frmDelivery::lookUpDoctor()
{
    nursingrecord::runReported(QStringLiteral("Error While Searching Doctor  "), [&] {
        Dalmoret::clsCodeSearch &codes = m_ws.CodeSearch();
        // A search that returns false leaves the name and the code as they were. After a hit the
        // typed text is replaced by the name records::doctorName() builds from the record.
        if (!codes.SearchListing(txtDoctor[0]->text(), Dalmoret::clsCodeSearch::kDoctors))
            return;
        txtDoctor[1]->setText(codes.DoctorRecord().ResultCode);
        txtDoctor[0]->setText(records::doctorName(codes.DoctorRecord()));
    });
}

void frmDelivery::lookUpType()
{
    nursingrecord::runReported(QStringLiteral("Error While Searching Type of Delivery  "), [&] {
        Dalmoret::clsCodeSearch &codes = m_ws.CodeSearch();
        // Has to come before SearchListing(), so that this listing runs with the current unit's
        // code as its section.
        codes.setOtherSectionID(m_ws.UnitIdentity.UnitCode);
        if (!codes.SearchListing(values::trimBlanks(txtType[0]->text()), Dalmoret::clsCodeSearch::kOtherRevenue))
            return;
        txtType[0]->setText(codes.OtherRevenueRecord().OtherRevenue);
        txtType[1]->setText(codes.OtherRevenueRecord().ResultCode);
    });
}

void frmDelivery::cmdOption_Click(int index)
{
    if (index == 1) {
        unloadForm();
        return;
    }
    save();
}

void frmDelivery::save()
{
    if (!records::patientSelected(m_ws))
        return;
    // The two pickers hold the day and the time separately; they are joined here, so 03/10/2024
    // and 02:30 PM become one moment.
    const QDateTime delivered(dtpDel[0]->date(), dtpDel[1]->time());
    if (!nursingrecord::runReported(QStringLiteral("Error While Saving Delivery List  "), [&] {
        // The values go by position: hospital number (6) comes before admission number (5), and
        // age (9) before room (8). For doctor and type the hidden codes are sent, not the names on
        // screen.
        m_ws.CurrentUser().SQLConnection().call(
            QStringLiteral("STATION..sp_Save_Delivery_List"),
            {Value(lblInfo[6]->text()), Value(lblInfo[5]->text()), Value(lblInfo[9]->text()), Value(lblInfo[8]->text()),
             Value(values::formatDateTime(delivered, values::DateForm::DateTimeAmPm)), Value(txtDoctor[1]->text()),
             Value(txtType[1]->text()), Value(txtRemarks->toPlainText()), Value(m_ws.CurrentUser().EmployeeCode())});
    }))
        return;
    // Reached only after the call succeeded. On a failure the method has already returned, and the
    // window stays open with the entries in place.
    Dialogs::current().message(QStringLiteral("Data Successfully Saved !"), QString(), Dialogs::Icon::None,
                               Dialogs::Buttons::Ok);
    unloadForm();
}
