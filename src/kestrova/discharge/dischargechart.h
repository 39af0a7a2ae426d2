// What the discharge windows read and write of the chart that opens them,
// and what they share: the chart's patient (its header boxes as they stand,
// whether it is an in-patient), the room box a transfer writes and the
// header reload it starts. The chart hands itself in through this; a test
// stands in with its own.
//
//     frmHBPS::Show_Window(ws, chart);         // the discharge order
//     frmDischargeMenu::Show_Window(ws, chart); // discharge, room transfer
#pragma once

#include <QDateTime>
#include <QString>

class Workstation;

class DischargeChart
{
public:
    virtual ~DischargeChart() = default;

    virtual QString admissionNumber() const = 0; // txtId as shown
    virtual QString hospitalNumber() const = 0;  // txtPno
    virtual QString patientName() const = 0;     // txtPatient as shown
    virtual QString room() const = 0;            // txtRoom
    // The chart's patient is an in-patient (an admission), not an
    // out-patient registration.
    virtual bool isInPatient() const = 0;

    // A transfer puts the new room into txtRoom, then has the chart load its
    // header again (its Timer1).
    virtual void setRoom(const QString &room) = 0;
    virtual void reloadHeader() = 0;
};

namespace discharge {

// The admission or out-patient registration of the chart's patient in the
// patient-search component, read afresh (opened again when the component
// holds another patient's). False when there is none.
bool readChartPatient(Workstation &ws, const DischargeChart &chart);
// Of the record readChartPatient read: the admission (or registration) and
// billing dates; invalid when not there.
QDateTime chartAdmissionDate(Workstation &ws, const DischargeChart &chart);
QDateTime chartBillingDate(Workstation &ws, const DischargeChart &chart);

// A typed apostrophe goes to the database as a back-quote.
inline constexpr int kApostrophe = 39;
inline constexpr int kBackQuote = 96;
QString withBackQuotes(QString text);

} // namespace discharge
