/*
 * Holds what one workstation session shares: the signed-in user, the hospital settings and the
 * component objects the windows call. startSession sets them up in a fixed order: user, settings,
 * components, then their connections. The later steps read what the earlier ones stored, above all
 * ListByGeneric and AppServerName. Accessors check that their object exists and raise
 * ComponentError otherwise. Release_Components ends the services and drops components, while the
 * user object, which gives access to the connection, is released separately.
 */
#include "workstation.h"

#include "reportservice.h"

#include "components/codesearch.h"
#include "components/componenterror.h"
#include "components/componentfactory.h"
#include "components/confinement.h"
#include "components/confinementresults.h"
#include "components/currentuser.h"
#include "components/druglookup.h"
#include "components/icdsearch.h"
#include "components/keypress.h"
#include "components/labresultviewer.h"
#include "components/listdrugs.h"
#include "components/listgeneric.h"
#include "components/patientsearch.h"
#include "components/request.h"
#include "components/results.h"
#include "components/servercomponent.h"
#include "platform/data/connection.h"

#include <QSettings>
#include <QStandardPaths>

const QString Workstation::kUnitCode = QStringLiteral("ZTK");
const QString Workstation::kUnitName = QStringLiteral("Lumeric Unit");

namespace {

// Turns use of an object before its creation or after its release into an error that can be
// caught, instead of a null dereference. The name serves the message only: "The component DrugList
// has not been created."
template <typename T>
T &created(const std::unique_ptr<T> &object, const char *name)
{
    if (!object)
        throw ComponentError(QStringLiteral("The component %1 has not been created.").arg(QString::fromLatin1(name)));
    return *object;
}

} // namespace

Workstation::Workstation() : m_factory(std::make_unique<ComponentFactory>()) {}

// Defined here because unique_ptr needs the complete component types to delete them, and their
// headers are included above.
Workstation::~Workstation() = default;

// The connection is reached through the current user, so this raises ComponentError before
// Create_CurrentUser and after releaseCurrentUser.
Connection &Workstation::connection() const { return CurrentUser().SQLConnection(); }

QString Workstation::installationSetting(const QString &name) const
{
    // An explicitly set file wins; otherwise the standard configuration folders are searched, and
    // locate() gives an empty path when none of them has the file.
    const QString file = m_installationSettings.isEmpty()
                             ? QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("Kestrova/Kestrova.conf"))
                             : m_installationSettings;
    // No file and no such entry look alike to the caller, an empty string, so a required setting
    // must be checked where it is used, as the access-code check does.
    if (file.isEmpty())
        return {};
    // The prefix selects the [Installation] section: AccessCodeCipherKey is read from
    // "Installation/AccessCodeCipherKey".
    return QSettings(file, QSettings::IniFormat).value(QStringLiteral("Installation/") + name).toString();
}

Halvex_User::clsCurrentuser &Workstation::CurrentUser() const { return created(m_currentUser, "CurrentUser"); }
ReportService &Workstation::Reports() const { return created(m_reports, "Reports"); }
// Takes ownership and destroys the service set before. After a null, Reports() raises
// ComponentError.
void Workstation::setReports(std::unique_ptr<ReportService> service) { m_reports = std::move(service); }
Quorvant::clsPatientSearch &Workstation::PatientSearch() const { return created(m_patientSearch, "PatientSearch"); }
prjBastel::clsDrug &Workstation::DrugLookup() const { return created(m_drugLookup, "DrugLookup"); }
DrugPickList &Workstation::DrugList() const { return created(m_drugList, "DrugList"); }
prjTovimar::clsListDrugs &Workstation::SupplyList() const { return created(m_supplyList, "SupplyList"); }
Pellusk::Labresultviewer &Workstation::LabResultViewer() const { return created(m_labResultViewer, "LabResultViewer"); }
Norvik100::KeyPress &Workstation::KeyPressHelper() const { return created(m_keyPressHelper, "KeyPressHelper"); }
Norvik100::KeyPress &Workstation::KeyPressHelper2() const { return created(m_keyPressHelper2, "KeyPressHelper2"); }
Dalmoret::clsCodeSearch &Workstation::CodeSearch() const { return created(m_codeSearch, "CodeSearch"); }
Fenwyr::ICDCodeSearch &Workstation::IcdSearch() const { return created(m_icdSearch, "IcdSearch"); }
Ostrelia_activity::clsRequest &Workstation::RequestService() const { return created(m_requestService, "RequestService"); }
Ostrelia_activity::clsResults &Workstation::ResultService() const { return created(m_resultService, "ResultService"); }
Ostrelia_activity::clsConfinement &Workstation::ConfinementService() const
{
    return created(m_confinementService, "ConfinementService");
}
Ostrelia_activity::clsConfinementResults &Workstation::ConfinementResultService() const
{
    return created(m_confinementResultService, "ConfinementResultService");
}

void Workstation::Create_CurrentUser()
{
    // The new object is made before the old one is replaced, so if create throws, the previous
    // user stays.
    m_currentUser = m_factory->create<Halvex_User::clsCurrentuser>(QString::fromLatin1(Halvex_User::clsCurrentuser::kProgId));
}

// What start-up and the refresh both take from the settings row.
void Workstation::readSharedSettings(const Recordset &row)
{
    // Needs a current row; both callers return on isEof first.
    HospitalSettings.HospitalCompany = row.field(u"Company").toString();
    HospitalSettings.HospitalAddress = row.field(u"Address1").toString();
    HospitalSettings.ListByGeneric = row.field(u"Bygeneric").toBool();
    HospitalSettings.AppServerName = row.field(u"MTSServerName").toString();
}

void Workstation::Read_HospitalSettings()
{
    const Recordset rs = connection().execute(QStringLiteral("Select * from PATIENT_DATA..tbhospitalinfo"));
    // Without a row the settings keep the values they had, and start-up goes on.
    if (rs.isEof())
        return;
    readSharedSettings(rs);
    HospitalSettings.HospitalTIN = rs.field(u"TinNo").toString();
    // Get_HospitalInfo fills this same flag from IsNursePrint, so its value depends on which of
    // the two ran last.
    HospitalSettings.StationPrintFlag = rs.field(u"IsDRPrint").toBool();
}

void Workstation::Get_HospitalInfo()
{
    // Reset before the query, so the flag is false if the query throws or finds no row; the other
    // settings then keep their earlier values.
    HospitalSettings.StationPrintFlag = false;
    const Recordset rs = connection().execute(QStringLiteral("Select * from PATIENT_DATA..tbHospitalInfo"));
    if (rs.isEof())
        return;
    readSharedSettings(rs);
    HospitalSettings.StationPrintFlag = rs.field(u"IsNursePrint").toBool();
    HospitalSettings.HospitalPhone = rs.field(u"PhoneNum").toString();
    HospitalSettings.IsLBDirectCharging = rs.field(u"IsLBDirectCharging").toBool();
    HospitalSettings.IsXRDirectCharging = rs.field(u"IsXRDirectCharging").toBool();
    HospitalSettings.IsUSDirectCharging = rs.field(u"IsUSDirectCharging").toBool();
    HospitalSettings.IsCTDirectCharging = rs.field(u"IsCTDirectCharging").toBool();
    HospitalSettings.IsHSDirectCharging = rs.field(u"IsHSDirectCharging").toBool();
}

void Workstation::Create_Components()
{
    auto progId = [](const char *id) { return QString::fromLatin1(id); };
    ComponentFactory &f = *m_factory;
    // Both classes stand behind the one DrugPickList pointer, so callers of DrugList() need not
    // know which was chosen. The choice is made here, which is why the settings have to be read
    // before.
    if (HospitalSettings.ListByGeneric)
        m_drugList = f.create<prjSelbrin::clsListGeneric>(progId(prjSelbrin::clsListGeneric::kProgId));
    else
        m_drugList = f.create<prjTovimar::clsListDrugs>(progId(prjTovimar::clsListDrugs::kProgId));
    m_patientSearch = f.create<Quorvant::clsPatientSearch>(progId(Quorvant::clsPatientSearch::kProgId));
    m_drugLookup = f.create<prjBastel::clsDrug>(progId(prjBastel::clsDrug::kProgId));
    m_supplyList = f.create<prjTovimar::clsListDrugs>(progId(prjTovimar::clsListDrugs::kProgId));
    m_labResultViewer = f.create<Pellusk::Labresultviewer>(progId(Pellusk::Labresultviewer::kProgId));
    // The viewer's document goes through the program's report service, to
    // a viewer window or straight to the printer.
    m_labResultViewer->setPresenter([this](const QString &path, const ValueList &values, const Recordset &rows,
                                           const QString &caption, bool printDirectly) {
        // Reports() is looked up when a document is shown, not when the viewer is created, so the
        // service may be set or replaced in between. The lambda holds this, which outlives the
        // viewer because the workstation owns it.
        return Reports().Show_ReportWithRows(path, values, rows, caption, printDirectly);
    });
    m_keyPressHelper = f.create<Norvik100::KeyPress>(progId(Norvik100::KeyPress::kProgId));
    m_codeSearch = f.create<Dalmoret::clsCodeSearch>(progId(Dalmoret::clsCodeSearch::kProgId));
    m_keyPressHelper2 = f.create<Norvik100::KeyPress>(progId(Norvik100::KeyPress::kProgId));
    m_icdSearch = f.create<Fenwyr::ICDCodeSearch>(progId(Fenwyr::ICDCodeSearch::kProgId));

    // The four services below are created with the application server's name, a second reason for
    // reading the settings first.
    const QString &server = HospitalSettings.AppServerName;
    m_requestService = f.create<Ostrelia_activity::clsRequest>(progId(Ostrelia_activity::clsRequest::kProgId), server);
    m_resultService = f.create<Ostrelia_activity::clsResults>(progId(Ostrelia_activity::clsResults::kProgId), server);
    m_confinementResultService = f.create<Ostrelia_activity::clsConfinementResults>(
        progId(Ostrelia_activity::clsConfinementResults::kProgId), server);
    m_confinementService =
        f.create<Ostrelia_activity::clsConfinement>(progId(Ostrelia_activity::clsConfinement::kProgId), server);
}

void Workstation::Initialize_Components()
{
    // Create_Components must have run: the accessors used from here on raise ComponentError for an
    // object that does not exist.
    Connection &db = connection();
    IcdSearch().setActiveConnection(db);
    DrugLookup().setActiveConnection(db);

    Dalmoret::clsCodeSearch &codes = CodeSearch();
    codes.setMTS_Server(HospitalSettings.AppServerName);
    codes.setSearchMode(true);
    // At this point the server name and the search mode are set; the connection and the company
    // name follow afterwards.
    codes.Initialize_Classes();
    codes.setConnection(db);
    codes.setCompanyName(HospitalSettings.HospitalCompany);

    // A False ends the chain without a word; the components behind it stay
    // uninitialised and say so when called.
    const QString connectionString = db.connectionString();
    if (!PatientSearch().InitConnection(db, HospitalSettings.AppServerName))
        return;
    // Each step depends on the one before. If this one answers false, PatientSearch is already
    // connected, but DrugList and SupplyList get no connection string and setDrugsORCSR is not
    // called. IcdSearch and CodeSearch were set up above and are not affected.
    if (!DrugLookup().InitConnect(connectionString))
        return;
    if (!DrugList().InitConnection(connectionString))
        return;
    // Must see the same ListByGeneric that Create_Components used. When it is true, the medicine
    // list is a clsListGeneric, so the supply list has to be given the connection string itself.
    if (HospitalSettings.ListByGeneric) {
        if (SupplyList().InitConnection(connectionString))
            SupplyList().setDrugsORCSR(false);
    } else {
        // The same class as the medicine list, which now has the string.
        SupplyList().setDrugsORCSR(false);
    }
}

void Workstation::Release_Components()
{
    // The services are told to terminate only after a session was established, and while the
    // objects still exist; the resets that delete them come afterwards.
    if (LoggedIn) {
        for (ServerComponent *service : std::initializer_list<ServerComponent *>{
                 m_resultService.get(), m_requestService.get(), m_confinementService.get(), m_confinementResultService.get()}) {
            // A service may be null when creation never ran or stopped halfway. A second call to
            // this method finds null pointers and passes over them.
            if (service)
                service->Class_Terminate();
        }
    }
    m_resultService.reset();
    m_requestService.reset();
    m_confinementService.reset();
    m_confinementResultService.reset();

    m_patientSearch.reset();
    m_drugLookup.reset();
    m_drugList.reset();
    m_supplyList.reset();
    m_keyPressHelper2.reset();
    m_keyPressHelper.reset();
    m_codeSearch.reset();
    m_labResultViewer.reset();
    LabTabular.reset();
}

// Kept apart from Release_Components because connection() goes through this object: call it last,
// once nothing needs the database any more.
void Workstation::releaseCurrentUser() { m_currentUser.reset(); }

bool Workstation::startSession(Connection &connection, const QString &employeeCode)
{
    // Withdrawn before the sign-in is tried, so a refused session does not keep the permission of
    // an earlier one.
    PriceEntryAllowed = false;
    Create_CurrentUser();
    // Set before attachSession, so the user object already knows the unit while it attaches.
    m_currentUser->setPasswordDeptCode(kUnitCode);
    // On refusal the new user object stays in place, but LoggedIn, the unit and the components are
    // not touched.
    if (!m_currentUser->attachSession(connection, employeeCode))
        return false;
    // Set before the steps that can throw. If one of them does, Release_Components still
    // terminates the services created up to then.
    LoggedIn = true;
    UnitIdentity = {kUnitCode, kUnitName};
    connection.setCommandTimeout(120);
    Get_ServerDate();
    // The order matters from here: the settings decide which medicine list is created and which
    // server the services get, and initialising needs the created objects.
    Read_HospitalSettings();
    Create_Components();
    Initialize_Components();
    // Also reached when the chain in Initialize_Components stopped early, since that method
    // returns nothing; true means that the session is attached, not that each component is
    // connected.
    return true;
}
