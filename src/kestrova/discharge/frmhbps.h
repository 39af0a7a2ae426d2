// "Discharge Order": the nurse writes the discharge order of the chart's
// patient and sends it to Billing. Each opening shows where the order
// stands (Check_Notice): none yet, saved ("S"), sent ("F"), printed by
// Billing ("P", the only state the discharge accepts), revoked ("R") or
// forwarded ("Y", the window says so and closes about a second after it
// opens). The send writes the whole order in one transaction; revoke asks
// Billing to take the order back.
//
//     frmHBPS::Show_Window(ws, chart);   // modal; then the chart reads its patient again
#pragma once

#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

#include <QDateTime>
#include <array>

class DischargeChart;
class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class StatusBar;
class TextArea;
class Timer;
class Workstation;

class frmHBPS : public Form
{
    Q_OBJECT
public:
    frmHBPS(Workstation &ws, DischargeChart &chart, QWidget *parent = nullptr);

    // Opens the window modally on the chart's patient; a window whose
    // opening failed (and said so) is not shown.
    static void Show_Window(Workstation &ws, DischargeChart &chart, QWidget *parent = nullptr);
    bool isLoaded() const { return m_loaded; }

    QDateEdit *dtpOrder = nullptr;
    QTimeEdit *dtpOrderTime = nullptr;
    QDateEdit *dtpBill = nullptr;
    ControlArray<QRadioButton> optWithOperation{QStringLiteral("optWithOperation")}; // (0) "Yes", (1) "No"
    QGroupBox *fraOperation = nullptr;
    QDateEdit *dtpOperation = nullptr;
    QTimeEdit *dtpOperTime = nullptr;
    TextArea *txtOperation = nullptr;
    TextArea *txtMedDiagnosis = nullptr;
    TextArea *txtMedicalFees = nullptr;
    TextArea *txtRemarks = nullptr;
    std::array<QPushButton *, 3> Command1{}; // (0) preliminary (never shown), (1) send, (2) "Cancel"
    QPushButton *cmdRevoke = nullptr;
    Timer *Timer1 = nullptr;
    StatusBar *StatusBar1 = nullptr;

    // The order's state as the opening read it, whole ("" before any order
    // was read, " " for a Null state).
    const QString &OrderStatus() const { return m_orderStatus; }

    // Reads the order of the chart's admission into the window; false (and
    // nothing changed) when there is none. A failing read raises.
    bool Check_Notice();

    void Command1_Click(int index);
    void cmdRevoke_Click();
    void Timer1_Timer();
    void optWithOperation_Click(int index);

protected:
    void load() override;

private:
    void build();
    void openNew();
    void setButtons(const QString &state);
    bool sendNotice(const QString &state);
    // The admission (or registration) date and the server's date last read.
    QDate admissionDate() const;
    QDate today() const;
    void limitToStay(QDateEdit *picker, bool upToToday);
    static void setQuietly(QDateEdit *picker, const QDate &date);
    static void setQuietly(QTimeEdit *picker, const QTime &time);
    QString orderedText(QDateEdit *date, QTimeEdit *time) const;

    Workstation &m_ws;
    DischargeChart &m_chart;
    QString m_orderStatus;
    bool m_loaded = false;
};
