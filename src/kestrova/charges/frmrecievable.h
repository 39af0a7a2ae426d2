// Recievable Update: the charge window on a receivable, an admitted or
// discharged in-patient or an out-patient visit whose account can still
// take late charges. The main window's menu opens it, independently of any
// chart; "Search Patient" chooses the patient in the finder
// (frmSearchRecievable), and the header is read for that patient.
//
// What it differs in from Post Charges: no stat frame, CDF button or
// requesting doctor; an item posted today is not questioned; a service
// starts at quantity 1 and carries no OR section; a receivable's stock line
// is booked to section "OR", mode "3"; Up and Down reload the editor; each
// posted line carries the server time read just before it and clears the
// patient's late-charges mark in the same transaction; the slip prints the
// membership and admission type of this screen's patient.
//
// The one idea to hold: no line is ever priced for one patient and posted
// to another. The grid stays disabled until a patient is loaded, choosing
// another patient takes the lines away, and Save is enabled only while the
// header holds a patient.
//
//     frmRecievable &w = ws.forms().get<frmRecievable>(ws);   // load runs here
//     w.Show_Window();
//     w.Command1_Click(frmRecievable::kSearch);                // the finder, then the header
#pragma once

#include "chargewindow.h"

class frmRecievable : public ChargeWindow
{
    Q_OBJECT

public:
    explicit frmRecievable(Workstation &ws, QWidget *parent = nullptr);
    ~frmRecievable() override;

    static constexpr int kSearch = 3, kList = 5;

    void Command1_Click(int index) override;

    // The finder, then the header of the patient chosen there.
    void Choose_Patient();
    // Reads the header of the current selection; False, with the header
    // blank, when its admission or registration is not found.
    bool Get_ReceivablePatient();
    void Get_DepartmentCodes();

    // The kind ("I", "O") of the patient in the header; empty for none.
    QString loadedPatientType() const { return m_patientKind; }

protected:
    void load() override;
    void unload() override;
    QString unitCode() const override;
    QString patientType() const override;
    QString listCaller() const override;
    void prepareSave() override;
    void postLine(ChargePosting &post, const ChargeLine &line) override;
    ChargeSlipValues slipValues(const QString &slip) const override;
    void listFilled(bool hasRows) override;
    void cancelStarted() override;
    QDateTime serviceCancelMoment(const PostedCharge &charge) const override;

private:
    static EntryRules receivableRules();
    void clearHeader();
    bool loadInPatient();
    bool loadOutPatient();
    void Reset_LateCharges();
    void setPatientLoaded(bool loaded);

    QString m_patientKind;          // of the patient in the header
    QString m_membership, m_admType; // for the slips
};
