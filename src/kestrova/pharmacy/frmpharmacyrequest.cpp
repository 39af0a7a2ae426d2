#include "frmpharmacyrequest.h"

#include "frmphentry.h"
#include "frmtranscription.h"

#include "components/patientsearch.h"
#include "kestrova/orders/orderhost.h"
#include "kestrova/common/workstation.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/twips.h"
#include "platform/values/texts.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace {

QFont arial(double points, bool bold = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

const QString kClosedMessage = QStringLiteral("The patient's account has already been closed . ")
                               + QStringLiteral("If you have charges to make, notify the Billing staff")
                               + QStringLiteral(" immediately for further instructions.....");
const QString kCashBasisMessage = QStringLiteral("The patient's account has been placed under cash basis ")
                                  + QStringLiteral("for ( Pharmacy Charges ) by the Billing Officer. ")
                                  + QStringLiteral("Please refer to Billing Department for further instructions.");

} // namespace

frmPharmacyRequest::frmPharmacyRequest(Workstation &ws, OrderHost &chart, QWidget *parent)
    : Form(parent), m_ws(ws), m_chart(chart)
{
    setObjectName(QStringLiteral("frmPharmacyRequest"));
    // No caption and no control box: only the blue band heads the menu.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("Pharmacy Request Entry"));
    setFixedSize(forms::twipsToPixels(2715), forms::twipsToPixels(1575));
    setFont(arial(9.75));

    auto *border = new QFrame(this);
    border->setFrameShape(QFrame::Box);
    border->setGeometry(rect());

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setAutoFillBackground(true);
    QPalette band = Shape1->palette();
    band.setColor(QPalette::Window, QColor(0, 0, 255));
    Shape1->setPalette(band);
    forms::placeTwips(Shape1, 0, 0, 2715, 375);

    lblPharmacy = new QLabel(QStringLiteral("Pharmacy Request Entry"), this);
    lblPharmacy->setObjectName(QStringLiteral("lblPharmacy"));
    lblPharmacy->setFont(arial(11.25, true));
    QPalette yellow = lblPharmacy->palette();
    yellow.setColor(QPalette::WindowText, QColor(255, 255, 0));
    lblPharmacy->setPalette(yellow);
    lblPharmacy->setAttribute(Qt::WA_TranslucentBackground);
    forms::placeTwips(lblPharmacy, 60, 60, 2595, 315);
    // A face a little wider than the one the band was drawn for gives up
    // the least size needed for the whole heading to show.
    QFont heading = lblPharmacy->font();
    while (QFontMetrics(heading).horizontalAdvance(lblPharmacy->text()) > lblPharmacy->width() && heading.pointSizeF() > 8)
        heading.setPointSizeF(heading.pointSizeF() - 0.25);
    lblPharmacy->setFont(heading);

    const struct
    {
        int index;
        const char *caption;
        int top;
    } buttons[] = {{kTranscription, "Transcription Request Entry", 480},
                   {kChargeRequest, "Charge Request Entry", 480},
                   {kExit, "Exit", 1020}};
    for (const auto &b : buttons) {
        auto *button = cmdRequest.add(b.index, new QPushButton(QString::fromLatin1(b.caption), this));
        button->setFont(arial(9));
        forms::placeTwips(button, 120, b.top, 2475, 435);
    }
    // Nothing ever shows or enables it.
    cmdRequest[kTranscription]->setVisible(false);
    cmdRequest[kTranscription]->setEnabled(false);
    cmdRequest.connect(&QPushButton::clicked, [this](int index, bool) { cmdRequest_Click(index); });

    // It stands where it was drawn, from the top left of the window it
    // belongs to, rather than centred on it.
    const QWidget *owner = parent ? parent->window() : nullptr;
    const QPoint origin = owner ? owner->frameGeometry().topLeft() : screen()->availableGeometry().topLeft();
    move(origin + forms::twipsRect(7065, 2160, 0, 0).topLeft());
}

void frmPharmacyRequest::cmdRequest_Click(int index)
{
    switch (index) {
    case kChargeRequest:
        Open_ChargeRequestEntry();
        break;
    case kExit:
        unloadForm();
        break;
    case kTranscription: {
        frmTranscription notes(m_ws, m_chart, this);
        Dialogs::current().showModal(notes);
        break;
    }
    }
}

void frmPharmacyRequest::Open_ChargeRequestEntry()
{
    const AccountState account = readAccount();
    if (account.closed) {
        Dialogs::current().message(kClosedMessage, QString(), Dialogs::Icon::Exclamation);
        return;
    }
    if (!account.pharmacyCharges) {
        Dialogs::current().message(kCashBasisMessage, QStringLiteral("Message"), Dialogs::Icon::Exclamation);
        return;
    }
    frmPHEntry entry(m_ws, m_chart, this);
    Dialogs::current().showModal(entry);
}

// The patient-search component holds one admission and one registration for
// the whole program, so the chart's own patient is opened again when
// something else opened another one since. A registration carries no
// pharmacy cash-basis flag: an out-patient's charges are allowed while the
// visit's account is open, as the chart's own request guard allows them.
frmPharmacyRequest::AccountState frmPharmacyRequest::readAccount()
{
    Quorvant::clsPatientSearch &ps = m_ws.PatientSearch();
    const ChartPatient patient = m_chart.chartPatient();
    const QString id = values::trimBlanks(patient.admissionNumber);
    AccountState state;
    if (patient.inPatient) {
        Quorvant::AdmissionFile &admission = ps.Admission;
        if (admission.IDNum.compare(id, Qt::CaseInsensitive) == 0)
            admission.Refresh();
        else
            ps.ValidateAdmission(id);
        state.closed = admission.BillingDate.isValid();
        state.pharmacyCharges = !admission.OkeyPH.isNull() && admission.OkeyPH.toBool();
        return state;
    }
    Quorvant::OutPatient &registration = ps.PatientClass.clsOutPatient;
    if (registration.IDNum.compare(id, Qt::CaseInsensitive) == 0)
        registration.Refresh();
    else
        registration.OpenOutPatient(id, patient.hospitalNumber);
    state.closed = registration.BillingDate.isValid();
    state.pharmacyCharges = true;
    return state;
}
