// Transcription status: the transcription notes of the chart's admission
// with the status the pharmacy gave each; a double-click or Revoke takes
// back the current note unless it was revoked already ("REVOKED") or the
// pharmacy has processed it (a status beginning "OR"), then reads the list
// again.
//
//     frmTranscriptionStatus status(ws, chart, entryWindow);
//     Dialogs::current().showModal(status);   // returns on Exit
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

class FlexGrid;
class OrderHost;
class QLabel;
class QPushButton;
class Workstation;

class frmTranscriptionStatus : public Form
{
    Q_OBJECT

public:
    frmTranscriptionStatus(Workstation &ws, OrderHost &chart, QWidget *parent = nullptr);

    static constexpr int kRevoke = 0;
    static constexpr int kExit = 1;

    FlexGrid *MSHFlexAssess;
    QLabel *Image1;
    QLabel *lblMessage;
    ControlArray<QPushButton> cmdOption{QStringLiteral("cmdOption")}; // (0) Revoke, (1) Exit

    void cmdOption_Click(int index);
    void MSHFlexAssess_DblClick();

protected:
    void load() override;

private:
    void Revoke();

    Workstation &m_ws;
    OrderHost &m_chart;
};
