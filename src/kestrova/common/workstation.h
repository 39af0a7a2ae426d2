// The program-wide state of the workstation: the records every screen reads
// and writes (current user, unit identity, hospital settings, server time,
// selected patient, chart extras and reload flags, dialog results, order and
// charge entry state), the sibling component objects, and the shared
// lookups. One Workstation lives for the whole run; every window gets it by
// reference, and tests build their own. It also holds the forms registry:
// the program's windows, built and loaded on first touch, in load order.
//
//     frmSearch &Workstation::patientList() { return forms().get<frmSearch>(*this); }
//
// Component objects exist from their creation at start-up until exit; asking
// for one outside that time raises ComponentError instead of crashing.
#pragma once

#include "platform/data/recordset.h"
#include "platform/forms/formsregistry.h"
#include "platform/values/value.h"

#include <QDateTime>
#include <QString>
#include <memory>

#include "components/codesearch.h"
#include "components/componentfactory.h"
#include "components/confinement.h"
#include "components/confinementresults.h"
#include "components/currentuser.h"
#include "components/druglist.h"
#include "components/druglookup.h"
#include "components/icdsearch.h"
#include "components/keypress.h"
#include "components/labresultviewer.h"
#include "components/listdrugs.h"
#include "components/patientsearch.h"
#include "components/request.h"
#include "components/results.h"
#include "subsystemhooks.h"

class Connection;
class Report;
class ReportService;
class clsLabTabular;
class MainWindowFrame;

struct UnitIdentityRecord
{
    QString UnitCode; // always "ZTK" after start-up
    QString UnitName; // always "Lumeric Unit" after start-up
};

struct HospitalSettingsRecord
{
    QString HospitalCompany;
    QString HospitalAddress;
    QString HospitalTIN;   // read at start-up only
    QString HospitalPhone; // empty until the first Get_HospitalInfo
    bool ListByGeneric = false;
    QString AppServerName;
    bool StationPrintFlag = false; // IsDRPrint after start-up, IsNursePrint after Get_HospitalInfo
    // Empty until the first Get_HospitalInfo.
    bool IsLBDirectCharging = false;
    bool IsXRDirectCharging = false;
    bool IsCTDirectCharging = false;
    bool IsUSDirectCharging = false;
    bool IsHSDirectCharging = false;
};

struct SelectedPatientRecord
{
    QString SelectedHospNum;
    QString SelectedIDNum; // an out-patient registration ends in "B"
    QString PatientType;   // "I" or "O"
    QString PatientFullName;
    QString PatientRoomClass;
    QString PatientRoomID;
    QString PatientRoomRate;
    QString PatientAdmissionDate;
    QString PatientDischargeDate;
    QString PatientAccountNo;
    QString PatientPayer;
    int SelectedListRow = 0;
    int InfoListRow = 0;
};

struct ChartPatientExtrasRecord
{
    QString AttendingDoctorCode;
    QString PatientAddress;
    QString PatientStation;
    QString PatientMembership;
    QString PatientADMType;
};

struct ChartReloadFlagsRecord
{
    bool ReloadXray = false;
    bool ReloadUltrasound = false;
    bool ReloadCTScan = false;
    bool ReloadLaboratory = false;
    bool ReloadHeartStation = false;
    bool ReloadRehabMedicine = false;
    bool ReloadNuclear = false;
    bool ReloadPulmonary = false;
    bool ReloadNeurology = false;
    bool ReloadClinicalSummary = false;
};

struct RemarksResultRecord
{
    QString RemarksStat;
    QString RemarksText;
    QString SpecimenCode;
    bool MultipleSpecimens = false;
    QString TransplantCode;
    QString DialysisCode;
    QString TransplantText;
    QString DialysisText;
    bool AMPickUp = false;
};

class Workstation
{
public:
    // The unit this workstation serves.
    static const QString kUnitCode; // "ZTK"
    static const QString kUnitName; // "Lumeric Unit"

    Workstation();
    ~Workstation();
    Workstation(const Workstation &) = delete;
    Workstation &operator=(const Workstation &) = delete;

    ComponentFactory &componentFactory() const { return *m_factory; }
    // The current user's connection; raises ComponentError before the login.
    Connection &connection() const;

    // The program's windows (the main window is not one of them).
    FormsRegistry &forms() { return m_forms; }
    // The main window while it exists (the discharge-notice list arms its
    // notice poll); nullptr in tests of a single screen.
    MainWindowFrame *MainWindow = nullptr;
    // How the subsystems reach each other's windows (subsystemhooks.h).
    SubsystemHooks &hooks() { return m_hooks; }
    const SubsystemHooks &hooks() const { return m_hooks; }
    // Unloads every window, the last loaded first, going on past one that
    // fails; the main window closes itself.
    void Unload_AllForms() { m_forms.unloadAll(); }

    // An installation setting by name (ReportLoginName, RightsEditorCode,
    // ...), from the settings file; empty when it is not set. Never log it.
    QString installationSetting(const QString &name) const;
    // Tests point the workstation at a settings file of their own.
    void setInstallationSettingsFile(const QString &path) { m_installationSettings = path; }

    // ---- CurrentUser
    Halvex_User::clsCurrentuser &CurrentUser() const;
    bool hasCurrentUser() const { return bool(m_currentUser); }
    bool LoggedIn = false;

    UnitIdentityRecord UnitIdentity;
    HospitalSettingsRecord HospitalSettings;
    QDateTime ServerNow;
    SelectedPatientRecord SelectedPatient;
    ChartPatientExtrasRecord ChartPatientExtras;
    ChartReloadFlagsRecord ChartReloadFlags;

    // ---- dialog results (empty id or date: refused or cancelled)
    QString ValidatedUserID, ValidatedUserName;
    QString SupervisorUserID, CancelReason;
    QString RequestingDoctorCode, RequestingDoctorName;
    QString SelectedUserCode, SelectedUserName;
    QString ReportDateFrom, ReportDateTo;
    QString ORStaffCode, ORStaffName;
    bool SendRequestsNow = false;
    int MarkupType = 0; // 0 none, 1 the STAT mark-up, 2 the scheduled mark-up
    bool HolidayMarkup = false;

    RemarksResultRecord RemarksResult;

    // ---- order-entry state
    QString ExamAmount, SavedRequestNum, SavedReferenceNum;
    QString PendingMessageHead, PendingMessageTail; // set by the examination catalogue load

    // ---- charge-entry state
    bool SlipNumberTaken = false;
    QString ItemLocation;
    bool PriceEntryAllowed = false; // false from start-up on

    // ---- report state, room transfer, result inquiry
    std::shared_ptr<Report> CurrentReport;
    // The report service (Open_Report, Open_Subreport, Show_Report) on
    // CurrentReport, set up by the main window once the user is logged in;
    // raises ComponentError before that.
    ReportService &Reports() const;
    bool hasReports() const { return bool(m_reports); }
    void setReports(std::unique_ptr<ReportService> service);
    double NewRoomRate = 0;
    QString ResultInquiryKind; // "XR", "US" or "CT"

    // ---- component objects
    Quorvant::clsPatientSearch &PatientSearch() const;
    prjBastel::clsDrug &DrugLookup() const;
    DrugPickList &DrugList() const; // by generic name when ListByGeneric
    prjTovimar::clsListDrugs &SupplyList() const;
    Pellusk::Labresultviewer &LabResultViewer() const;
    Norvik100::KeyPress &KeyPressHelper() const;
    Norvik100::KeyPress &KeyPressHelper2() const; // the requesting-doctor dialog's
    Dalmoret::clsCodeSearch &CodeSearch() const;
    Fenwyr::ICDCodeSearch &IcdSearch() const;
    Ostrelia_activity::clsRequest &RequestService() const;
    Ostrelia_activity::clsResults &ResultService() const;
    Ostrelia_activity::clsConfinement &ConfinementService() const;
    Ostrelia_activity::clsConfinementResults &ConfinementResultService() const;
    bool hasComponents() const { return bool(m_patientSearch); }
    // Created on its first use by the results screens; released at exit.
    std::shared_ptr<clsLabTabular> LabTabular;

    // ---- start-up and exit steps
    // Creates CurrentUser (not logged in yet).
    void Create_CurrentUser();
    // The settings row as start-up reads it (StationPrintFlag from IsDRPrint).
    void Read_HospitalSettings();
    // Creates the sibling components in start-up order; the four services on
    // AppServerName.
    void Create_Components();
    // Hands the components the connection and runs the initialisation chain,
    // which stops silently at the first False.
    void Initialize_Components();
    // Exit: terminates the four services (only when LoggedIn) and releases
    // them, the other components and LabTabular.
    void Release_Components();
    // Releases the current user and with it the connection: the last step of
    // exit, once no window is left that could still read the database.
    void releaseCurrentUser();

    // A logged-in workstation without the main window and its login, on a
    // connection the caller holds: tools and tests of the screens. Runs the
    // start-up steps from the unit identity to the initialisation chain.
    // False when the directory does not know the employee.
    bool startSession(Connection &connection, const QString &employeeCode);

    // ---- shared lookups
    // A Null becomes one blank; anything else its text. Changes the value.
    static QString Fix_Null(Value &value);
    void Get_ServerDate();
    // True: do not add the item (each shows its own prompt).
    bool Check_ExamPending(const QString &admissionNumber, const QString &itemCode, const QString &departmentCode);
    bool Check_ExamPostedToday(const QString &admissionNumber, const QString &itemCode, const QString &departmentCode);
    bool Check_ItemPostedToday(const QString &admissionNumber, const QString &itemCode, const QString &departmentCode);
    QString Get_OPDRateType(const QString &registrationNumber);
    // The package name of an admission (patient type "I") or an out-patient
    // registration; empty when it has none or there is no such row.
    QString Get_AdmissionPackage(const QString &admissionNumber, const QString &patientType);
    // The department has cleared the admission (its ClearDate is set).
    bool Is_DepartmentCleared(const QString &admissionNumber, const QString &departmentCode);
    // The unit's own charges of the admission are on cash basis (OkeyZTK 0 or
    // Null); False for a number without an admission row.
    bool Check_UnitCashBasis(const QString &admissionNumber);
    // The admission carries the patient's-own-medicines mark.
    bool Get_PatientsMed(const QString &admissionNumber);
    // Refreshes HospitalSettings before an order save.
    void Get_HospitalInfo();

private:
    void readSharedSettings(const Recordset &row);
    bool askRepeatPosted(const QString &procedureText, const QString &admissionNumber, const QString &itemCode,
                         const QString &departmentCode);

    std::unique_ptr<ComponentFactory> m_factory;
    QString m_installationSettings;

    std::unique_ptr<Halvex_User::clsCurrentuser> m_currentUser;
    std::unique_ptr<Quorvant::clsPatientSearch> m_patientSearch;
    std::unique_ptr<prjBastel::clsDrug> m_drugLookup;
    std::unique_ptr<DrugPickList> m_drugList;
    std::unique_ptr<prjTovimar::clsListDrugs> m_supplyList;
    std::unique_ptr<Pellusk::Labresultviewer> m_labResultViewer;
    std::unique_ptr<Norvik100::KeyPress> m_keyPressHelper, m_keyPressHelper2;
    std::unique_ptr<Dalmoret::clsCodeSearch> m_codeSearch;
    std::unique_ptr<Fenwyr::ICDCodeSearch> m_icdSearch;
    std::unique_ptr<Ostrelia_activity::clsRequest> m_requestService;
    std::unique_ptr<Ostrelia_activity::clsResults> m_resultService;
    std::unique_ptr<Ostrelia_activity::clsConfinement> m_confinementService;
    std::unique_ptr<Ostrelia_activity::clsConfinementResults> m_confinementResultService;
    std::unique_ptr<ReportService> m_reports;
    SubsystemHooks m_hooks;
    // Last, so the windows go before the components and the connection.
    FormsRegistry m_forms;
};
