// "Discharges /Room Transfer": discharges the chart's in-patient, or moves
// the patient to another room. The discharge goes through only for an
// order Billing has printed ("P"), a discharge time within the stay and no
// request still pending, and after the nurse confirms it; the patient-search
// component writes it. A transfer saves only a room this window accepted
// (ValidateRoom) with the rate read for it then, puts the new room into the
// chart and has the chart load its header again. Each tab is offered by
// its right: "4" the discharge, "5" the transfer.
//
//     frmDischargeMenu::Show_Window(ws, chart);   // modal
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

#include <QDateTime>

class DischargeChart;
class QButtonGroup;
class QDateTimeEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class TabStrip;
class TextBox;
class Workstation;

class frmDischargeMenu : public Form
{
    Q_OBJECT
public:
    // The tabs of SSTab1.
    enum Tab { kDischargeTab = 0, kTransferTab = 1 };
    // optDisposition(0) to (5), optResults(0) to (4).
    enum Disposition { kDischarged, kTransferred, kAbsconded, kAutopsied, kDamaHama, kHpr };
    enum Result { kRecovered, kImproved, kUnimproved, kDied, kDiagnosisOnly };

    frmDischargeMenu(Workstation &ws, DischargeChart &chart, QWidget *parent = nullptr);

    // Opens the window modally on the chart's patient; a window whose
    // opening failed (and said so) is not shown.
    static void Show_Window(Workstation &ws, DischargeChart &chart, QWidget *parent = nullptr);
    bool isLoaded() const { return m_loaded; }

    TabStrip *SSTab1 = nullptr;
    // ---- tab 0, "Discharge Patient"
    TextBox *txtADMDate = nullptr, *txtADMTime = nullptr;
    ControlArray<QDateTimeEdit> dtpDCR{QStringLiteral("dtpDCR")}; // (0) the discharge date and time
    ControlArray<QRadioButton> optDisposition{QStringLiteral("optDisposition")};
    ControlArray<QRadioButton> optResults{QStringLiteral("optResults")};
    ControlArray<QPushButton> cmdOptions{QStringLiteral("cmdOptions")}; // (0) "Save Discharge", (1) "Cancel"
    // ---- tab 1, "Room Transfer"
    TextBox *txtOldRoom = nullptr, *txtOldStation = nullptr, *txtNewRoom = nullptr, *txtNewStation = nullptr;
    QTimeEdit *dtpTimeTransfer = nullptr;
    ControlArray<QPushButton> cmdTransfer{QStringLiteral("cmdTransfer")}; // (0) "Save New Room", (1) "Cancel"

    // The codes the last discharge click took: "1" to "5" and "1" to "6",
    // empty when its group had no choice.
    const QString &DischargeResult() const { return m_result; }
    const QString &DischargeDisposition() const { return m_disposition; }
    // The room the new-room box accepted last, empty when none.
    const QString &acceptedRoom() const { return m_acceptedRoom; }

    // The discharge moment lies within the stay: not before the admission
    // (to the second) nor after the server time read last.
    bool Check_Dcr(const QDateTime &discharge) const;

    void cmdOptions_Click(int index);
    void cmdTransfer_Click(int index);
    void optDisposition_Click(int index);
    void optResults_Click(int index);

protected:
    void load() override;

private:
    void buildDischargeTab(QWidget *page);
    void buildTransferTab(QWidget *page);
    void dischargePatient();
    void transferPatient();
    // ValidateRoom of the typed room; on True the box takes the room as the
    // room file writes it, with its station and rate.
    bool checkRoom();
    bool checkTransferTime();
    bool refusedWithoutRight(const char *right);
    void setDied(bool chosen);
    QDateTime admissionMoment() const;

    Workstation &m_ws;
    DischargeChart &m_chart;
    QButtonGroup *m_results = nullptr;
    QString m_result, m_disposition;
    QString m_acceptedRoom;
    bool m_loaded = false;
};
