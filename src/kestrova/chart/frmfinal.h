// The patient chart, a maximised child of the main window. It carries the
// current patient for the whole system: its header boxes hold the hospital
// and admission numbers the opener wrote and the patient data the header
// load wrote, and the other screens read the patient from them.
//
// The one idea to hold on to: the chart loads in two steps. Touching it
// (through the forms registry) runs its load, which arms the one-shot
// Timer1; the opener then writes the two numbers, chooses the tab (whose
// tab logic runs at once) and shows the chart; the timer's tick, after the
// opener's handler has returned, loads the header. Anything that wants the
// header loaded again enables Timer1.
//
//     ws.ChartReloadFlags = {...all true...};
//     frmFinal::Open_Chart(ws, hospitalNumber, admissionNumber, 2);
//
// The window is built from one page class a tab (charttab.h); the routines
// of the later parts of the system that the chart runs are hooks listed in
// handoffs.cpp.
#pragma once

#include "kestrova/chart/clinicalsummarypage.h"
#include "kestrova/orders/orderhost.h"
#include "platform/forms/controlarray.h"
#include "platform/forms/form.h"

#include <QString>
#include <functional>
#include <memory>

class ClinicalSummaryTab;
class FlexGrid;
struct KeyDown;
class Label;
class NursesNotesPage;
class ORSchedulePage;
class NursingProfilePage;
class QCalendarWidget;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class ReportService;
class RequestStatusTab;
class ResultsTab;
class SendRequestsTab;
class StatusBar;
class TabStrip;
class TextBox;
class Timer;
class VitalSignsPage;
class Workstation;
struct ChargeEntryFill;
struct GuardDepartment;

class frmFinal : public Form, public ClinicalSummaryChart, public OrderHost
{
    Q_OBJECT

public:
    // The tabs of tabSSTab1.
    enum Tab {
        kSendRequests = 0,
        kRequestStatus = 1,
        kResults = 2,
        kVitalSigns = 3,
        kNursesNotes = 4,
        kPatientProfile = 5,
        kClinicalSummary = 6,
        kScheduleOperation = 7,
    };

    explicit frmFinal(Workstation &ws, QWidget *parent = nullptr);
    ~frmFinal() override;

    Workstation &workstation() const { return m_ws; }

    // The opener's steps after it has set the reload flags: touch the chart
    // (its load runs when it was not loaded), write the hospital number and
    // the admission number, choose the tab (its tab logic runs as a click on
    // it would, also when it is the current tab already), show the chart.
    // A chart loaded for another patient first offers to send the lines
    // still in its order grid, then loads afresh for the new patient.
    static frmFinal &Open_Chart(Workstation &ws, const QString &hospitalNumber, const QString &admissionNumber, int tab);
    // Shows the chart maximised in the main window (on its own without one).
    void Show_Chart();

    // ---- header (frame3); all locked but txtStatus
    QGroupBox *frame3 = nullptr;
    TextBox *txtPatient = nullptr, *txtDoctor1 = nullptr, *txtDoctor2 = nullptr, *txtDoctor3 = nullptr;
    TextBox *txtId = nullptr, *txtPno = nullptr, *txtDateAdmitted = nullptr, *txtDateDischarged = nullptr;
    TextBox *txtRoom = nullptr, *txtDob = nullptr, *txtAge = nullptr, *txtSex = nullptr;
    TextBox *txtBloodType = nullptr, *txtStatus = nullptr, *txtAdiet = nullptr, *txtDiagnosis = nullptr;

    // ---- the tab strip and its pages
    TabStrip *tabSSTab1 = nullptr;
    SendRequestsTab *sendRequestsTab = nullptr;
    RequestStatusTab *requestStatusTab = nullptr;
    ResultsTab *resultsTab = nullptr;
    VitalSignsPage *vitalSignsPage = nullptr;
    NursesNotesPage *nursesNotesPage = nullptr;
    NursingProfilePage *nursingProfilePage = nullptr;
    ClinicalSummaryPage *clinicalSummaryPage = nullptr;
    ORSchedulePage *orSchedulePage = nullptr;

    // Controls of the pages that the chart itself and other screens reach.
    ControlArray<QPushButton> cmdNextPatient{QStringLiteral("cmdNextPatient")}; // tab 0, action panel
    QPushButton *cmdExit = nullptr;                                              // tab 0
    FlexGrid *mshflexOrders = nullptr;                                           // tab 0, the order area's grid
    ControlArray<FlexGrid> mshflexProcessed{QStringLiteral("mshflexProcessed")}; // tab 1 (0 to 2), tab 3 (3)
    ControlArray<Label> lblReports{QStringLiteral("lblReports")};                // tab 1
    TabStrip *tabSSTab2 = nullptr;                                               // tab 2, result strip
    ControlArray<QPushButton> cmdResultX{QStringLiteral("cmdResultX")};
    ControlArray<QPushButton> cmdResultU{QStringLiteral("cmdResultU")};
    ControlArray<QPushButton> cmdCTExit{QStringLiteral("cmdCTExit")};
    QPushButton *cmdSaveVitalSign = nullptr;                                     // tab 3
    QPushButton *cmdSaveNotes = nullptr;                                         // tab 4
    TextBox *txtADMDiagnosis = nullptr, *txtChiefComplaints = nullptr; // tab 5
    TextBox *txtImpression = nullptr, *txtMannerOfAdmission = nullptr;
    QCalendarWidget *MonthView1 = nullptr;                                       // tab 7

    // ---- the rest of the window
    Timer *Timer1 = nullptr;
    QWidget *pctMeter = nullptr;
    QProgressBar *ProgressBarMeter = nullptr;
    QLabel *lblMeter = nullptr;
    StatusBar *StatusBar1 = nullptr;

    // The patient's account number, which the laboratory request form passes on.
    QString ChartAccountNumber;

    // ---- what the tab pages read of the chart (ChartHost, OrderHost)
    QString admissionNumber() const override;
    QString hospitalNumber() const override;
    QString patientName() const override;
    // True when the chart was opened for an in-patient: the patient list's
    // "In Patient" option as it stood at the opening. The list may be
    // switched while the chart stays open; the chart's patient stays the same.
    bool isInPatient() const override { return m_inPatient; }
    void setBoxText(const QString &box, const QString &text) override;
    // Steps 2 to 5 of the request guard (the caller has tested the right).
    RequestVerdict requestVerdict(const QString &departmentCode) override;
    RequestVerdict requestVerdictWithoutCashBasis(const QString &departmentCode) override;
    QProgressBar *progressMeter() const override { return ProgressBarMeter; }
    // The header boxes, the account number and the patient list's option.
    ChartPatient chartPatient() const override;

    // ---- routines of the chart
    void Close_Chart() override;
    void Get_PatientInfo();
    // The request guard; on False it has shown its one refusal. rightCode
    // may be empty when the caller tested the right itself.
    bool Check_RequestAllowed(const QString &departmentCode, const QString &rightCode = {},
                              const QString &refusalText = {});
    void Open_SupplyRequest();
    void Open_PharmacyRequest();
    void Open_PostCharges();
    void Open_CashAssessment();
    // What Post Charges and Cash Assessment put into their entry window.
    ChargeEntryFill chargeEntryFill(const QString &caption);

    // Runs the work of one of the chart's events: a database or component
    // call that fails is told in one message, "Error While " and the action
    // followed by the failure's description, and the chart goes on.
    static bool reported(const char *action, const std::function<void()> &work);

    // ---- event handlers
    void tabSSTab1_Click();
    void Timer1_Timer();
    void Form_KeyDown(KeyDown &key);
    void lblReports_Click(int index);
    void lblReports_MouseMove(int index);
    void cmdNextPatient_Click(int index);
    void Statement_Of_Account();

    // ---- routines of the later parts of the system (handoffs.cpp)
    void Load_ExamCatalogues();
    void Submit_Requests();
    void Get_RequestStatus() override;
    void Unload_DepartmentPickers();
    void Get_XrayResults();
    void Get_VitalSigns();
    void Get_NursesNotes();
    void Get_PatientProfile();
    void Get_ConfinementHistory();
    void Get_ORRooms();
    void Reset_ORScheduleEntry();
    void Show_ReprintLabForm();
    void Show_PharmacyRequestMenu();
    void Show_PharmacyEntry();
    void Show_SupplyEntry();
    void Show_PostDiet();
    void Show_DischargeMenu();
    void Show_DischargeOrder();
    void Show_AdministeredMeds();
    void Show_ChargeEntry(const ChargeEntryFill &fill);
    void Show_CashAssessment(const ChargeEntryFill &fill);
    // The patient list's side of the close: its three chart links off and
    // the focus on its grid.
    void Return_ToPatientList();
    // The patient list's "In Patient" option.
    bool Is_InPatientChosen() const;

    // The report files lie in the "Reports" folder beside the program; a
    // chart without the main window may be pointed elsewhere before its
    // first report.
    void setReportFolder(const QString &folder) { m_reportFolder = folder; }
    QString reportFolder() const;
    // The program's report service; a chart without the main window (a
    // tool, a test) sets one up on the workstation itself.
    ReportService &reports();

protected:
    void load() override;
    void unload() override;

private:
    void buildHeader();
    void buildStatusBar();
    void buildMeter();
    void resetHeader();
    void changePatient();
    void closeChart();
    bool hasUnsentLines() const;
    void offerUnsentLines();
    void refreshPatientRecord();
    // Guard steps 2 to 5 for one department row.
    RequestVerdict guardRecord(const GuardDepartment &department, bool cashBasisTest = true);
    bool isAccountClosed();
    bool openSupplyRequest();
    // The admission's current diet name; empty without a row or a name.
    QString readDietName();
    QString reportPath(const QString &file) const;
    void loadInPatientHeader();
    void loadOutPatientHeader();
    void loadMembership();

    Workstation &m_ws;
    bool m_inPatient = true;
    QString m_reportFolder;
};
