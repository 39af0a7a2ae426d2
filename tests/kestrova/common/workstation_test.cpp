// The start-up steps the Workstation carries out for the main window: the
// settings row read at start-up and refreshed by Get_HospitalInfo, the
// components created in order and initialised in a chain, and their release
// at exit.
#include "testworkstation.h"

#include "components/componenterror.h"
#include "components/componentfactory.h"
#include "components/currentuser.h"
#include "components/druglookup.h"
#include "components/listdrugs.h"
#include "components/listgeneric.h"
#include "components/patientsearch.h"
#include "components/results.h"
#include "platform/data/connection.h"
#include "support/forms/scripteddialogs.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kEmployee = QStringLiteral("2001");

// An empty database with one employee and, when given, the settings row.
struct Session
{
    // Declared before the workstation, which works on this database's own connection object and
    // not on a copy. Members are destroyed in reverse order, so the workstation goes first and
    // does not outlive its connection.
    TestDatabase database{TestDatabase::Contents::Empty};
    Workstation ws;

    // Prepares a session without starting it, so a test can still plant faults or try another
    // employee. An empty list writes no settings row, even with withRow left true.
    explicit Session(std::initializer_list<std::pair<const char *, Value>> settings = {}, bool withRow = true)
    {
        database.insert(QStringLiteral("PASSWORD.tbpasswordmain"),
                        {{"EmployeeID", Value(kEmployee)}, {"LastName", Value("SANTOS")}, {"FirstName", Value("MARIA")},
                         {"MiddleName", Value("LOPEZ")}, {"Initial", Value("MLS")}});
        if (withRow && settings.size() > 0)
            database.insert(QStringLiteral("PATIENT_DATA.tbHospitalInfo"), settings);
        // Recording is on before start(), because the creation of the components is part of what
        // the order test compares.
        ws.componentFactory().faults().setRecording(true);
    }
    bool start() { return ws.startSession(database.db(), kEmployee); }
    // One line a call, so a failure shows them readably.
    QString calls() const { return ws.componentFactory().faults().calls().join(u'\n'); }
};

TEST(Workstation, AStartedSessionHasTheUnitTheUserTheServerTimeAndTheSettings)
{
    ScriptedDialogs dialogs;
    TestWorkstation t;
    const Workstation &ws = t.ws();
    EXPECT_TRUE(ws.LoggedIn);
    EXPECT_EQ(ws.UnitIdentity.UnitCode, QStringLiteral("ZTK"));
    EXPECT_EQ(ws.UnitIdentity.UnitName, QStringLiteral("Lumeric Unit"));
    EXPECT_EQ(ws.CurrentUser().EmployeeCode(), kEmployee);
    EXPECT_FALSE(ws.CurrentUser().EmployeeName().isEmpty());
    EXPECT_EQ(ws.ServerNow, TestDatabase::demoNow());
    EXPECT_EQ(ws.HospitalSettings.HospitalCompany, QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"));
    EXPECT_EQ(ws.HospitalSettings.AppServerName, QStringLiteral("APPSERVER01"));
    EXPECT_FALSE(ws.PriceEntryAllowed);
    EXPECT_EQ(ws.connection().commandTimeout(), 120);
    // Compares addresses: the workstation must use the test's connection itself, since faults and
    // recorded calls are reached through that object.
    EXPECT_EQ(&ws.connection(), &t.db());
    EXPECT_TRUE(ws.PatientSearch().isInitialised());
    // The name travels from the settings row to the service when that is created, so this fails if
    // the services are created before the settings are read.
    EXPECT_EQ(ws.ResultService().serverName(), QStringLiteral("APPSERVER01"));
}

// Start-up and refresh take different things from the row. The phone number and direct charging
// are filled by the refresh alone, and StationPrintFlag follows IsDRPrint at start-up but
// IsNursePrint after a refresh. In the first case, with IsDRPrint true and IsNursePrint false, the
// flag is therefore true at first and false after the refresh.
TEST(Workstation, TheSettingsRowAtStartUpAndAfterEachRefresh)
{
    struct Expect
    {
        QString tin, phone;
        bool generic, stationPrint, labDirect;
    };
    const struct
    {
        const char *what;
        bool withRow;
        Value bygeneric, tinNo, isDRPrint, isNursePrint;
        Expect atStartUp, afterRefresh;
    } cases[] = {
        {"generic list, TinNo null, doctors' print only", true, Value(true), Value(), Value(true), Value(false),
         {QString(), QString(), true, true, false}, {QString(), QStringLiteral("(044) 940-1188"), true, false, true}},
        {"brand list, nurses' print only", true, Value(false), Value("000-451-227-000"), Value(false), Value(true),
         {QStringLiteral("000-451-227-000"), QString(), false, false, false},
         {QStringLiteral("000-451-227-000"), QStringLiteral("(044) 940-1188"), false, true, true}},
        {"no settings row", false, Value(), Value(), Value(), Value(), {QString(), QString(), false, false, false},
         {QString(), QString(), false, false, false}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        // The case without a row passes this list too, but withRow keeps it out of the table, so
        // the texts expected there are empty.
        Session s({{"Company", Value("ST. LUKE OF THE VALLEY")},
                   {"Address1", Value("12 Mabini St.")},
                   {"TinNo", c.tinNo},
                   {"PhoneNum", Value("(044) 940-1188")},
                   {"Bygeneric", c.bygeneric},
                   {"MTSServerName", Value("APPSRV")},
                   {"IsDRPrint", c.isDRPrint},
                   {"IsNursePrint", c.isNursePrint},
                   {"IsLBDirectCharging", Value(true)}},
                  c.withRow);
        ASSERT_TRUE(s.start());
        // Being a reference, it shows in the second round what the refresh wrote into the same
        // record.
        const HospitalSettingsRecord &h = s.ws.HospitalSettings;
        // Start-up has to come first: the refresh changes the record, and the values from start-up
        // cannot be read back afterwards.
        for (const auto &[expect, phase] : {std::pair{c.atStartUp, "start-up"}, std::pair{c.afterRefresh, "refresh"}}) {
            SCOPED_TRACE(phase);
            if (std::string(phase) == "refresh")
                s.ws.Get_HospitalInfo();
            EXPECT_EQ(h.HospitalTIN, expect.tin);
            EXPECT_EQ(h.HospitalPhone, expect.phone);
            EXPECT_EQ(h.ListByGeneric, expect.generic);
            EXPECT_EQ(h.StationPrintFlag, expect.stationPrint);
            EXPECT_EQ(h.IsLBDirectCharging, expect.labDirect);
            EXPECT_FALSE(h.IsXRDirectCharging);
            EXPECT_EQ(h.HospitalCompany, c.withRow ? QStringLiteral("ST. LUKE OF THE VALLEY") : QString());
            EXPECT_EQ(h.AppServerName, c.withRow ? QStringLiteral("APPSRV") : QString());
        }
        // Without a row the four services are made on this workstation.
        EXPECT_EQ(s.ws.RequestService().serverName(), c.withRow ? QStringLiteral("APPSRV") : QString());
    }
}

// Walks through both outcomes of a refresh. With the row present the flag becomes true; after the
// row is deleted the next refresh sets it to false. The company name keeps its old value X, so a
// refresh without a row does not empty the whole record.
TEST(Workstation, ARefreshThatFindsNoRowLeavesTheStationPrintFlagFalse)
{
    ScriptedDialogs dialogs;
    Session s({{"Company", Value("X")}, {"IsDRPrint", Value(true)}, {"IsNursePrint", Value(true)}});
    ASSERT_TRUE(s.start());
    s.ws.Get_HospitalInfo();
    EXPECT_TRUE(s.ws.HospitalSettings.StationPrintFlag);
    s.database.db().execute(QStringLiteral("DELETE FROM PATIENT_DATA.tbHospitalInfo"));
    s.ws.Get_HospitalInfo();
    EXPECT_FALSE(s.ws.HospitalSettings.StationPrintFlag);
    EXPECT_EQ(s.ws.HospitalSettings.HospitalCompany, QStringLiteral("X"));
}

// Compares the complete list of calls, so an added, missing or moved call fails. The current user
// and the drug list are created first, the list's class being chosen by Bygeneric; the components
// common to both choices follow, then the setting up of the code search and the chain. The four
// services carry the server name from MTSServerName.
TEST(Workstation, CreatesTheComponentsInStartUpOrderAndInitialisesThemInAChain)
{
    // Norvik100.KeyPress stands here twice because two objects of that class are created, at
    // different places in the order.
    const QStringList created = {
        QStringLiteral("CreateObject Quorvant.clsPatientSearch"),
        QStringLiteral("CreateObject prjBastel.clsDrug"),
        QStringLiteral("CreateObject prjTovimar.clsListDrugs"),
        QStringLiteral("CreateObject Pellusk.Labresultviewer"),
        QStringLiteral("CreateObject Norvik100.KeyPress"),
        QStringLiteral("CreateObject Dalmoret.clsCodeSearch"),
        QStringLiteral("CreateObject Norvik100.KeyPress"),
        QStringLiteral("CreateObject Fenwyr.ICDCodeSearch"),
        QStringLiteral("CreateObject Ostrelia_activity.clsRequest on APPSRV"),
        QStringLiteral("CreateObject Ostrelia_activity.clsResults on APPSRV"),
        QStringLiteral("CreateObject Ostrelia_activity.clsConfinementResults on APPSRV"),
        QStringLiteral("CreateObject Ostrelia_activity.clsConfinement on APPSRV"),
        QStringLiteral("Fenwyr.ICDCodeSearch.ActiveConnection"),
        QStringLiteral("Dalmoret.clsCodeSearch.MTS_Server"),
        QStringLiteral("Dalmoret.clsCodeSearch.SearchMode"),
        QStringLiteral("Dalmoret.clsCodeSearch.Initialize_Classes"),
        QStringLiteral("Dalmoret.clsCodeSearch.Connection"),
        QStringLiteral("Dalmoret.clsCodeSearch.CompanyName"),
        QStringLiteral("Quorvant.clsPatientSearch.InitConnection"),
        QStringLiteral("prjBastel.clsDrug.InitConnect"),
    };
    const struct
    {
        bool generic;
        QString drugList;
        QStringList rest;
    } cases[] = {
        {true, QStringLiteral("prjSelbrin.clsListGeneric"),
         {QStringLiteral("prjSelbrin.clsListGeneric.InitConnection"), QStringLiteral("prjTovimar.clsListDrugs.InitConnection"),
          QStringLiteral("prjTovimar.clsListDrugs.DrugsORCSR")}},
        // The supply list is the medicine list's class, which has the string already.
        {false, QStringLiteral("prjTovimar.clsListDrugs"),
         {QStringLiteral("prjTovimar.clsListDrugs.InitConnection"), QStringLiteral("prjTovimar.clsListDrugs.DrugsORCSR")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.generic ? "by generic name" : "by brand");
        ScriptedDialogs dialogs;
        Session s({{"Company", Value("X")}, {"Bygeneric", Value(c.generic)}, {"MTSServerName", Value("APPSRV")}});
        ASSERT_TRUE(s.start());
        const QStringList expected = QStringList{QStringLiteral("CreateObject Halvex_User.clsCurrentuser"),
                                                 QStringLiteral("CreateObject ") + c.drugList}
                                     + created + c.rest;
        EXPECT_EQ(s.calls(), expected.join(u'\n'));
        EXPECT_EQ(s.ws.DrugList().progId(), c.drugList);
        // By brand the calls show a single InitConnection for the class both lists share, and the
        // supply list must count as initialised all the same.
        EXPECT_TRUE(s.ws.SupplyList().isInitialised());
        // Setting this to false is the last step of the chain. It is true until then, as the test
        // of a broken chain shows.
        EXPECT_FALSE(s.ws.SupplyList().DrugsORCSR());
        EXPECT_EQ(s.ws.CodeSearch().CompanyName(), QStringLiteral("X"));
        EXPECT_TRUE(s.ws.CodeSearch().SearchMode());
    }
}

// The chain runs from the patient search through the drug lookup and the drug list to the supply
// list, and the first false ends it. When the drug lookup answers false, the patient search is
// initialised, but the drug lookup, the drug list and the supply list are not.
TEST(Workstation, AFalseInTheChainStopsItSilentlyAndTheRestStaysUninitialised)
{
    const struct
    {
        const char *progId, *member;
        bool patientSearch, drugLookup, drugList;
    } cases[] = {
        {"Quorvant.clsPatientSearch", "InitConnection", false, false, false},
        {"prjBastel.clsDrug", "InitConnect", true, false, false},
        {"prjSelbrin.clsListGeneric", "InitConnection", true, true, false},
        {"prjTovimar.clsListDrugs", "InitConnection", true, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.progId);
        ScriptedDialogs dialogs; // any message fails the test
        // By generic name the drug list and the supply list are of different classes, so a fault
        // can be planted for one without touching the other.
        Session s({{"Bygeneric", Value(true)}});
        s.ws.componentFactory().faults().answerFalse(QString::fromLatin1(c.progId), QString::fromLatin1(c.member));
        // A broken chain does not fail the start: the session exists, and the components from the
        // break onwards are left uninitialised.
        ASSERT_TRUE(s.start());
        EXPECT_EQ(s.ws.PatientSearch().isInitialised(), c.patientSearch);
        EXPECT_EQ(s.ws.DrugLookup().isInitialised(), c.drugLookup);
        EXPECT_EQ(s.ws.DrugList().isInitialised(), c.drugList);
        EXPECT_FALSE(s.ws.SupplyList().isInitialised());
        EXPECT_TRUE(s.ws.SupplyList().DrugsORCSR()); // never reached
    }
}

// The order of termination differs from that of creation, where the request service comes before
// the results. The components are released with or without a login; the login decides whether the
// services get their terminating call.
TEST(Workstation, ExitTerminatesTheFourServicesInOrderOnlyAfterALogin)
{
    for (const bool loggedIn : {true, false}) {
        SCOPED_TRACE(loggedIn ? "logged in" : "not logged in");
        ScriptedDialogs dialogs;
        Session s;
        ASSERT_TRUE(s.start());
        // Set by hand after a real start, so the components exist in both runs and the flag is the
        // one difference.
        s.ws.LoggedIn = loggedIn;
        // Drops the calls made at start-up, which would otherwise stand before the terminating
        // ones.
        s.ws.componentFactory().faults().clearCalls();
        s.ws.Release_Components();
        const QStringList terminated = {QStringLiteral("Ostrelia_activity.clsResults.Class_Terminate"),
                                        QStringLiteral("Ostrelia_activity.clsRequest.Class_Terminate"),
                                        QStringLiteral("Ostrelia_activity.clsConfinement.Class_Terminate"),
                                        QStringLiteral("Ostrelia_activity.clsConfinementResults.Class_Terminate")};
        EXPECT_EQ(s.calls(), loggedIn ? terminated.join(u'\n') : QString());
        EXPECT_FALSE(s.ws.hasComponents());
        EXPECT_THROW(s.ws.ResultService(), ComponentError);
        // Release_Components leaves the current user in place, to be released by a call of its
        // own. Once that is done, asking for the connection raises an error as well.
        EXPECT_TRUE(s.ws.hasCurrentUser());
        s.ws.releaseCurrentUser();
        EXPECT_THROW(s.ws.connection(), ComponentError);
    }
}

// The error names the component asked for, so a wrong order of start-up steps can be told from its
// text. The connection and the server date raise the same type of error when no session has
// started.
TEST(Workstation, AComponentAskedForBeforeStartUpCreatedItRaisesANamedError)
{
    Workstation ws;
    try {
        ws.PatientSearch();
        FAIL() << "no error";
    } catch (const ComponentError &e) {
        EXPECT_EQ(e.description(), QStringLiteral("The component PatientSearch has not been created."));
    }
    EXPECT_THROW(ws.connection(), ComponentError);
    EXPECT_THROW(ws.Get_ServerDate(), ComponentError);
}

// The directory holds just employee 2001 here, so 9999 finds no row. LoggedIn must stay false,
// since Release_Components goes by it.
TEST(Workstation, AnUnknownEmployeeStartsNoSession)
{
    ScriptedDialogs dialogs;
    Session s;
    EXPECT_FALSE(s.ws.startSession(s.database.db(), QStringLiteral("9999")));
    EXPECT_FALSE(s.ws.LoggedIn);
}

TEST(Workstation, ReadsInstallationSettingsByNameFromItsFile)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Kestrova.conf"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Installation]\nReportLoginName=reports\nRightsEditorDeptCode=11\n");
    // Closing writes out what QFile still buffers. The workstation reads the file by its path, so
    // the text has to be there before that.
    f.close();
    Workstation ws;
    ws.setInstallationSettingsFile(file);
    EXPECT_EQ(ws.installationSetting(QStringLiteral("ReportLoginName")), QStringLiteral("reports"));
    EXPECT_EQ(ws.installationSetting(QStringLiteral("RightsEditorDeptCode")), QStringLiteral("11"));
    // A name the file lacks gives an empty string and no error, which is how a missing cipher key
    // looks to whoever asks for it.
    EXPECT_EQ(ws.installationSetting(QStringLiteral("AccessCodeCipherKey")), QString());
}

} // namespace
