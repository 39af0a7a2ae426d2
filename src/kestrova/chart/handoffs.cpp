// Where the chart meets the parts of the system built after it. Each routine
// here is one the chart runs; its body is the part's own once that part is
// built, and until then it loads nothing and, where the nurse asked for
// something, says that it is not available yet.
//
//   examination orders ... Load_ExamCatalogues, Unload_DepartmentPickers, Submit_Requests,
//                          Show_ReprintLabForm, Get_RequestStatus (all built)
//   results .............. Get_XrayResults (built)
//   nursing records ...... Get_VitalSigns, Get_NursesNotes, Get_PatientProfile,
//                          Get_ConfinementHistory, Get_ORRooms, Reset_ORScheduleEntry,
//                          Show_PostDiet (all built)
//   pharmacy, supplies ... Show_PharmacyRequestMenu, Show_PharmacyEntry, Show_SupplyEntry,
//                          Show_AdministeredMeds (all built)
//   charges .............. Show_ChargeEntry, Show_CashAssessment (both built)
//   discharge ............ Show_DischargeMenu, Show_DischargeOrder (both built)
//   patient list ......... Return_ToPatientList, Is_InPatientChosen
#include "chargeentryfill.h"
#include "frmfinal.h"
#include "kestrova/charges/frmcashassessment.h"
#include "kestrova/charges/frmcharge.h"
#include "kestrova/discharge/dischargechart.h"
#include "kestrova/discharge/frmdischargemenu.h"
#include "kestrova/discharge/frmhbps.h"
#include "kestrova/orders/departmentpicker.h"
#include "kestrova/orders/frmreprintlabform.h"
#include "kestrova/orders/sendrequestspage.h"
#include "kestrova/common/subsystemhooks.h"
#include "kestrova/common/workstation.h"
#include "kestrova/pharmacy/frmadministeredmeds.h"
#include "kestrova/pharmacy/frmcsrentry.h"
#include "kestrova/pharmacy/frmpharmacyrequest.h"
#include "kestrova/pharmacy/frmphentry.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "nursesnotespage.h"
#include "orschedulepage.h"
#include "chartheaderboxes.h"
#include "frmpostdiet.h"
#include "nursingprofilepage.h"
#include "requeststatustab.h"
#include "resultstab.h"
#include "sendrequeststab.h"
#include "vitalsignspage.h"

namespace {

// What the discharge windows read and write of the chart.
class ChartForDischarge : public DischargeChart
{
public:
    explicit ChartForDischarge(frmFinal &chart) : m_chart(chart) {}

    QString admissionNumber() const override { return m_chart.txtId->text(); }
    QString hospitalNumber() const override { return m_chart.txtPno->text(); }
    QString patientName() const override { return m_chart.txtPatient->text(); }
    QString room() const override { return m_chart.txtRoom->text(); }
    // The chart's own patient, whatever the patient list shows since.
    bool isInPatient() const override { return m_chart.isInPatient(); }
    void setRoom(const QString &room) override { m_chart.txtRoom->setText(room); }
    void reloadHeader() override { m_chart.Timer1->setEnabled(true); }

private:
    frmFinal &m_chart;
};

} // namespace

// ---- examination orders

void frmFinal::Load_ExamCatalogues() { sendRequestsTab->orders->Load_ExamCatalogues(); }

void frmFinal::Submit_Requests() { sendRequestsTab->orders->Submit_Requests(); }

void frmFinal::Get_RequestStatus() { requestStatusTab->Get_RequestStatus(); }

// frmPTFile, frmCTfile, frmRTfile, frmAudio, frmHeart, frmNuclear in this order.
void frmFinal::Unload_DepartmentPickers() { unloadDepartmentPickers(m_ws, DepartmentPickers::All); }

void frmFinal::Show_ReprintLabForm()
{
    frmReprintLabForm reprint(m_ws, *this, this);
    Dialogs::current().showModal(reprint);
}

// ---- results

void frmFinal::Get_XrayResults() { resultsTab->Get_XrayResults(); }

// ---- nursing records

void frmFinal::Get_VitalSigns() { vitalSignsPage->Get_VitalSigns(); }
void frmFinal::Get_NursesNotes() { nursesNotesPage->Get_NursesNotes(); }
void frmFinal::Get_PatientProfile() { nursingProfilePage->Get_PatientProfile(); }
void frmFinal::Get_ConfinementHistory() { clinicalSummaryPage->Get_ConfinementHistory(); }
void frmFinal::Get_ORRooms() { orSchedulePage->Get_ORRooms(); }
void frmFinal::Reset_ORScheduleEntry() { orSchedulePage->Reset_ORScheduleEntry(); }
void frmFinal::Show_PostDiet()
{
    ChartBoxesByName boxes(*this);
    frmPostDiet diet(m_ws, boxes, this);
    Dialogs::current().showModal(diet);
}

// ---- pharmacy and supplies

void frmFinal::Show_PharmacyRequestMenu()
{
    frmPharmacyRequest menu(m_ws, *this, this);
    Dialogs::current().showModal(menu);
}

void frmFinal::Show_PharmacyEntry()
{
    frmPHEntry entry(m_ws, *this, this);
    Dialogs::current().showModal(entry);
}

void frmFinal::Show_SupplyEntry()
{
    frmCSREntry entry(m_ws, *this, this);
    Dialogs::current().showModal(entry);
}

void frmFinal::Show_AdministeredMeds()
{
    frmAdministeredMeds meds(m_ws, *this, this);
    Dialogs::current().showModal(meds);
}

// ---- charges

void frmFinal::Show_ChargeEntry(const ChargeEntryFill &fill)
{
    frmCharge &charge = m_ws.forms().get<frmCharge>(m_ws);
    charge.Fill_FromChart(fill.caption, fill.lblDepartment, fill.lblDeptCode, fill.boxes);
    charge.Show_Window();
}
void frmFinal::Show_CashAssessment(const ChargeEntryFill &fill)
{
    frmCashAssessment &assessment = m_ws.forms().get<frmCashAssessment>(m_ws);
    assessment.Fill_FromChart(fill.caption, fill.lblDepartment, fill.lblDeptCode, fill.boxes);
    assessment.Show_Window();
}

// ---- discharge

void frmFinal::Show_DischargeMenu()
{
    ChartForDischarge chart(*this);
    frmDischargeMenu::Show_Window(m_ws, chart, this);
}

void frmFinal::Show_DischargeOrder()
{
    ChartForDischarge chart(*this);
    frmHBPS::Show_Window(m_ws, chart, this);
}

// ---- the patient list (the shell's, through the common hooks)

void frmFinal::Return_ToPatientList() { m_ws.hooks().returnToPatientList(); }

bool frmFinal::Is_InPatientChosen() const
{
    return m_ws.hooks().inPatientsChosen().value_or(m_ws.SelectedPatient.PatientType == u"I");
}
