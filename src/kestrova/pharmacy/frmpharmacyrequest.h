// The pharmacy request menu of the chart's medicine request button: "Charge
// Request Entry" opens pharmacy request entry, "Exit" closes the menu. Each
// press of the entry button reads the patient's record afresh and refuses a
// closed account, then an account on cash basis for pharmacy charges. The
// transcription button under it is never shown nor enabled; a click on it
// would open the transcription notes of the chart's patient.
//
//     frmPharmacyRequest menu(ws, chart, chartWindow);
//     Dialogs::current().showModal(menu);   // returns once Exit closed it
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

class OrderHost;
class QFrame;
class QLabel;
class QPushButton;
class Workstation;

class frmPharmacyRequest : public Form
{
    Q_OBJECT

public:
    frmPharmacyRequest(Workstation &ws, OrderHost &chart, QWidget *parent = nullptr);

    static constexpr int kTranscription = 0;
    static constexpr int kChargeRequest = 1;
    static constexpr int kExit = 2;

    QFrame *Shape1;
    QLabel *lblPharmacy;
    ControlArray<QPushButton> cmdRequest{QStringLiteral("cmdRequest")}; // (0) transcription, (1) charges, (2) Exit

    void cmdRequest_Click(int index);

private:
    void Open_ChargeRequestEntry();
    // The chart's patient's record read again: whether the account is
    // closed, and whether pharmacy charges may be posted to it.
    struct AccountState
    {
        bool closed = false;
        bool pharmacyCharges = false;
    };
    AccountState readAccount();

    Workstation &m_ws;
    OrderHost &m_chart;
};
