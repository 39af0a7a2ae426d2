// The component stand-ins as the workstation's start-up uses them: created
// by ProgID, initialised with the connection or its string, refusing to
// serve before that, and the item-list class sharing its string.
#include "components/codesearch.h"
#include "components/componenterror.h"
#include "components/componentfactory.h"
#include "components/currentuser.h"
#include "components/logindialog.h"
#include "components/druglookup.h"
#include "components/listdrugs.h"
#include "components/listgeneric.h"
#include "components/patientsearch.h"
#include "components/request.h"
#include "components/results.h"
#include "support/db/testdatabase.h"
#include "support/forms/scripteddialogs.h"

#include "platform/data/databaseerror.h"
#include "platform/values/datetimes.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The using-declaration gives connection() this struct's public access, so a test can call it
// directly with the name of a service.
struct PatientSearchProbe : Quorvant::clsPatientSearch
{
    using clsPatientSearch::clsPatientSearch;
    using clsPatientSearch::connection;
};

// Some of the ids are written all in capitals or all in small letters. The created object may
// report its ProgID in its own spelling, so both sides are lower-cased before they are compared.
TEST(ComponentFactory, CreatesByProgIdWhateverTheCase)
{
    ScriptedDialogs dialogs;
    ComponentFactory factory;
    const char *const ids[] = {"Halvex_User.clsCurrentuser", "quorvant.clspatientsearch", "PRJTOVIMAR.CLSLISTDRUGS",
                               "prjSelbrin.clsListGeneric", "prjBastel.clsDrug", "Pellusk.Labresultviewer",
                               "Norvik100.KeyPress", "Dalmoret.clsCodeSearch", "Fenwyr.ICDCodeSearch",
                               "Ostrelia_activity.clsRequest", "Ostrelia_activity.clsResults",
                               "Ostrelia_activity.clsConfinement", "Ostrelia_activity.clsConfinementResults"};
    for (const char *id : ids) {
        SCOPED_TRACE(id);
        const auto made = factory.createObject(QString::fromLatin1(id));
        ASSERT_TRUE(made);
        EXPECT_EQ(made->progId().toLower(), QString::fromLatin1(id).toLower());
    }
}

// An unknown ProgID and a planned failure both raise a ComponentError whose text names the
// component and ends with the reason. Each FAIL() is reached only when no error was raised, so a
// silent success cannot pass.
TEST(ComponentFactory, UnknownOrFailingProgIdRaisesANamedError)
{
    ScriptedDialogs dialogs;
    ComponentFactory factory;
    try {
        factory.createObject(QStringLiteral("Quorvant.clsNoSuchThing"));
        FAIL() << "created an unknown component";
    } catch (const ComponentError &e) {
        EXPECT_EQ(e.description(), QStringLiteral("Cannot create the component Quorvant.clsNoSuchThing: it is not installed."));
    }
    // The failure is planned for one ProgID on this factory; the following createObject() for that
    // id runs into it.
    factory.faults().failCreate(QStringLiteral("prjBastel.clsDrug"), QStringLiteral("the server refused."));
    try {
        factory.createObject(QStringLiteral("prjBastel.clsDrug"));
        FAIL() << "a planned failure did not happen";
    } catch (const ComponentError &e) {
        EXPECT_EQ(e.description(), QStringLiteral("Cannot create the component prjBastel.clsDrug: the server refused."));
    }
    // The ProgID exists but belongs to another class than the one asked for. The typed create()
    // must throw instead of handing back an object of the wrong type.
    EXPECT_THROW(factory.create<prjBastel::clsDrug>(QStringLiteral("Norvik100.KeyPress")), ComponentError);
}

// This component counts as initialised as soon as it is created, with no InitConnection call.
// Class_Terminate() turns both flags round: terminated is then true and initialised false.
TEST(ComponentFactory, ServerComponentsRememberTheServerTheyWereCreatedOn)
{
    ScriptedDialogs dialogs;
    ComponentFactory factory;
    const auto results = factory.create<Ostrelia_activity::clsResults>(QStringLiteral("Ostrelia_activity.clsResults"),
                                                                        QStringLiteral("APPSERVER01"));
    EXPECT_EQ(results->serverName(), QStringLiteral("APPSERVER01"));
    EXPECT_TRUE(results->isInitialised());
    results->Class_Terminate();
    EXPECT_TRUE(results->isTerminated());
    EXPECT_FALSE(results->isInitialised());
}

// The service gets the connection string with each call, not once at the start. The second
// argument selects the admission, and the third selects the kind of list: "4" gives the vital
// signs, "7" is refused.
TEST(RequestService, ListsAnAdmissionsVitalSignsNewestFirstOnTheConnectionItIsHanded)
{
    ScriptedDialogs dialogs;
    ComponentFactory factory;
    TestDatabase db;
    // Only employee 2001 is in the directory. A reading by 2999 therefore has no initials to show.
    db.insert(QStringLiteral("PASSWORD.tbpasswordmain"), {{"EmployeeID", Value("2001")}, {"Initial", Value("ARD")}});
    auto reading = [&](const char *idNum, int hour, const char *bp, const char *nurse) {
        db.insert(QStringLiteral("STATION.tbNurseVitalSigns"),
                  {{"IDNum", Value(idNum)}, {"TransDate", Value(values::makeDateTime(2026, 12, 31, hour))},
                   {"BloodPressure", Value(bp)}, {"Temperature", Value("37")}, {"PulseRate", Value("80")},
                   {"RespiratoryRate", Value("18")}, {"UserID", Value(nurse)}});
    };
    reading("260400", 6, "110/70", "2001");
    reading("260400", 14, "120/80", "2999");
    // The reading of another admission lies between the two others in time, so a missing filter
    // would show up as a third row.
    reading("260401", 10, "150/95", "2001");
    Ostrelia_activity::clsRequest service(factory, QStringLiteral("APPSERVER01"));

    Recordset rs = service.GetRequests(db.db().connectionString(), QStringLiteral("260400"), QStringLiteral("4"));
    EXPECT_EQ(rs.fieldNames(), (QStringList{"DATE / TIME", "BLOOD PRESSURE", "Temperature", "RESPIRATORY RATE",
                                            "PULSE RATE", "ENCODER"}));
    ASSERT_EQ(rs.recordCount(), 2);
    // Newest first: the reading of 14:00 is row 0 and the one of 6:00 is row 1.
    EXPECT_EQ(rs.value(0, 1), Value("120/80"));
    EXPECT_EQ(rs.value(0, 5), Value("2999")) << "a nurse missing from the directory by code";
    EXPECT_EQ(rs.value(1, 0).toDateTime(), values::makeDateTime(2026, 12, 31, 6));
    EXPECT_EQ(rs.value(1, 5), Value("ARD"));

    // What another connection commits is read at the next call.
    reading("260400", 15, "118/78", "2001");
    EXPECT_EQ(service.GetRequests(db.db().connectionString(), QStringLiteral("260400"), QStringLiteral("4")).recordCount(), 3);

    // The two failures have different types: a kind the service does not know is a ComponentError,
    // a database that cannot be opened is a DatabaseError.
    EXPECT_THROW(service.GetRequests(db.db().connectionString(), QStringLiteral("260400"), QStringLiteral("7")),
                 ComponentError);
    EXPECT_THROW(service.GetRequests(QStringLiteral("Provider=Kestrova.SQLite;Data Source=/nonexistent"),
                                     QStringLiteral("260400"), QStringLiteral("4")),
                 DatabaseError);
    // After termination the same call that worked above is refused, though its arguments are still
    // good.
    service.Class_Terminate();
    EXPECT_THROW(service.GetRequests(db.db().connectionString(), QStringLiteral("260400"), QStringLiteral("4")),
                 ComponentError);
}

// A component without a connection must say so by name instead of failing later inside a query.
// The error text holds both the component's ProgID and the service that was asked for.
TEST(Components, RefuseToServeBeforeTheyWereGivenAConnection)
{
    ScriptedDialogs dialogs;
    ComponentFactory factory;
    PatientSearchProbe search(factory, QString());
    try {
        search.connection("ValidateAdmission");
        FAIL() << "served without a connection";
    } catch (const ComponentError &e) {
        EXPECT_EQ(e.description(),
                  QStringLiteral("Quorvant.clsPatientSearch cannot serve ValidateAdmission: InitConnection has not been called."));
    }
    TestDatabase db;
    EXPECT_TRUE(search.InitConnection(db.db(), QStringLiteral("APPSERVER01")));
    // The addresses are compared: the component serves from the very connection object it was
    // handed, not from a copy.
    EXPECT_EQ(&search.connection("ValidateAdmission"), &db.db());

    Halvex_User::clsCurrentuser user(factory, QString());
    // Connected() may be asked at any time and answers false before a login, while SQLConnection()
    // has nothing to return then and throws.
    EXPECT_FALSE(user.Connected());
    EXPECT_THROW(user.SQLConnection(), ComponentError);
}

// The connection string is shared by all instances of this class made with the same factory. The
// first instance's InitConnection therefore makes the second one ready too, although it existed
// before and was never given a string itself.
TEST(Components, TheItemListClassServesASecondInstanceWithTheFirstOnesString)
{
    ScriptedDialogs dialogs;
    ComponentFactory factory;
    TestDatabase db;
    prjTovimar::clsListDrugs first(factory, QString()), second(factory, QString());
    EXPECT_FALSE(second.isInitialised());
    EXPECT_TRUE(first.InitConnection(db.db().connectionString()));
    EXPECT_TRUE(second.isInitialised());

    // Another factory is another run of the program: nothing is shared.
    ComponentFactory other;
    // Built after the string was already shared, yet with its own factory, so it must still be
    // without one.
    prjTovimar::clsListDrugs elsewhere(other, QString());
    EXPECT_FALSE(elsewhere.isInitialised());
}

// A bad string is refused with a false return, not an exception, and the component stays
// uninitialised. The case with another provider names a folder that does hold databases, so it is
// the provider alone that gets it refused.
TEST(Components, AConnectionStringThatNamesNoDatabaseIsRefused)
{
    ScriptedDialogs dialogs;
    ComponentFactory factory;
    TestDatabase db;
    const struct
    {
        const char *what;
        QString string;
        bool accepted;
    } cases[] = {
        {"the current connection's", db.db().connectionString(), true},
        {"another provider", QStringLiteral("Provider=SQLOLEDB;Data Source=%1").arg(db.folder()), false},
        {"a folder without databases", QStringLiteral("Provider=Kestrova.SQLite;Data Source=/nonexistent"), false},
        {"empty", QString(), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // New instances for each string, so that an accepted one cannot make the next case look
        // initialised.
        prjBastel::clsDrug lookup(factory, QString());
        prjSelbrin::clsListGeneric generic(factory, QString());
        EXPECT_EQ(lookup.InitConnect(c.string), c.accepted);
        EXPECT_EQ(generic.InitConnection(c.string), c.accepted);
        EXPECT_EQ(lookup.isInitialised(), c.accepted);
    }
}

// The connection alone is not enough. Here it is set before the classes are built, so readiness
// has to be worked out from both and not from the last call alone.
TEST(Components, CodeSearchIsReadyOnceItsClassesAreBuiltAndItHasTheConnection)
{
    ScriptedDialogs dialogs;
    ComponentFactory factory;
    TestDatabase db;
    Dalmoret::clsCodeSearch codes(factory, QString());
    codes.setConnection(db.db());
    EXPECT_FALSE(codes.isInitialised());
    codes.Initialize_Classes();
    EXPECT_TRUE(codes.isInitialised());
}

// The current-user component with its settings file naming the test's
// databases.
struct Login
{
    TestDatabase database{TestDatabase::Contents::Demo};
    QTemporaryDir dir;
    ComponentFactory factory;
    Halvex_User::clsCurrentuser user{factory, QString()};

    explicit Login(const QString &folder = {})
    {
        const QString file = dir.filePath(QStringLiteral("CurrentUser.conf"));
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("[Database]\nServer=WARDSERVER\nFolder=%1\nPassword=s3cret\n")
                    .arg(folder.isEmpty() ? database.folder() : folder)
                    .toUtf8());
        // The file is closed before its path goes to the factory, so that its whole content is on
        // disk when it is read.
        f.close();
        factory.setCurrentUserSettingsFile(file);
        // Set before the login. A successful login replaces it with the employee's own department,
        // "41" for employee 2004.
        user.setPasswordDeptCode(QStringLiteral("ZTK"));
    }
};

// Gives a handler that fills in the login window and presses OK. The handler runs only later, when
// ShowMain() opens the window, so it keeps its own copies of both texts.
std::function<void(Halvex_User::LoginDialog &)> typeIn(const QString &id, const QString &password)
{
    return [id, password](Halvex_User::LoginDialog &d) {
        d.txtUserID->setText(id);
        d.txtPassword->setText(password);
        d.cmdOK->click();
    };
}

// The same text answers an unknown user, a wrong password, empty fields and an employee of another
// department, so the message does not tell which of them it was.
const QString kInvalid = QStringLiteral("Invalid user ID or password.");

TEST(CurrentUser, ALoginWithTheRightPasswordConnectsAndNamesTheUser)
{
    ScriptedDialogs dialogs;
    Login login;
    // The blanks around the user ID are dropped: EmployeeCode() below is "2004".
    dialogs.expectModal<Halvex_User::LoginDialog>(typeIn(QStringLiteral(" 2004 "), QStringLiteral("demo")));
    login.user.ShowMain();
    ASSERT_TRUE(login.user.Connected());
    EXPECT_EQ(login.user.EmployeeCode(), QStringLiteral("2004"));
    EXPECT_FALSE(login.user.EmployeeName().isEmpty());
    EXPECT_EQ(login.user.Initial().size(), 3);
    EXPECT_EQ(login.user.PasswordDeptCode(), QStringLiteral("41")) << "from the login on, the employee's own department";
    EXPECT_EQ(login.user.ServerName(), QStringLiteral("WARDSERVER"));
    EXPECT_EQ(login.user.Database(), QStringLiteral("STATION"));
    EXPECT_EQ(login.user.ServerPassword(), QStringLiteral("s3cret"));
    const Recordset rs = login.user.SQLConnection().execute(QStringLiteral("SELECT COUNT(*) FROM PATIENT_DATA..tbHospitalInfo"));
    EXPECT_EQ(rs.field(0).toInteger(), 1);
    // The server password can be read through ServerPassword() but must stay out of the connection
    // string, which is passed on to other components.
    EXPECT_FALSE(login.user.SQLConnection().connectionString().contains(QStringLiteral("s3cret")));
}

// Each case is a series of attempts in one ShowMain() call, and each attempt opens the login
// window anew. A right entry after a refused one still connects; three refusals end the login.
TEST(CurrentUser, RefusedAttemptsAreToldAndTheThirdEndsTheLogin)
{
    const struct
    {
        const char *what;
        QStringList ids, passwords;
        bool connected;
    } cases[] = {
        {"wrong password three times", {"2004", "2004", "2004"}, {"Demo", "demo ", "x"}, false},
        {"unknown user, then right", {"9999", "2004"}, {"demo", "demo"}, true},
        {"empty fields, then right", {"", "2004"}, {"", "demo"}, true},
        {"another department's nurse", {"2027", "2027", "2027"}, {"demo", "demo", "demo"}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        Login login;
        for (int i = 0; i < c.ids.size(); ++i) {
            dialogs.expectModal<Halvex_User::LoginDialog>(typeIn(c.ids[i], c.passwords[i]));
            // Each refused attempt brings a message, the third included. In a case that ends
            // connected, the last attempt is the right one and must bring none: of two attempts,
            // only the first has a message.
            if (i + 1 < c.ids.size() || !c.connected)
                dialogs.expectMessage(kInvalid, QStringLiteral("Login"), Dialogs::Icon::Exclamation);
        }
        login.user.ShowMain();
        EXPECT_EQ(login.user.Connected(), c.connected);
        // Confirms that each scripted window and message really came up, so a login that gave up
        // too early would fail here.
        dialogs.verifyAllShown();
    }
}

// The ID and password typed are the right ones, so it is Cancel alone that keeps the user
// unconnected.
TEST(CurrentUser, CancellingTheLoginLeavesItUnconnected)
{
    ScriptedDialogs dialogs;
    Login login;
    dialogs.expectModal<Halvex_User::LoginDialog>([](Halvex_User::LoginDialog &d) {
        d.txtUserID->setText(QStringLiteral("2004"));
        d.txtPassword->setText(QStringLiteral("demo"));
        d.cmdCancel->click();
    });
    login.user.ShowMain();
    EXPECT_FALSE(login.user.Connected());
    EXPECT_TRUE(login.user.EmployeeCode().isEmpty());
}

// The databases are opened before the login window appears, so a wrong folder is reported at once
// and nobody types a password for nothing.
TEST(CurrentUser, DatabasesThatCannotBeOpenedAreAnErrorBeforeAnyLogin)
{
    ScriptedDialogs dialogs; // no login window may show
    QTemporaryDir empty;
    // The settings file names an existing but empty folder, so it is the missing databases that
    // cause the error.
    Login login(empty.path());
    try {
        login.user.ShowMain();
        FAIL() << "no error";
    } catch (const DatabaseError &e) {
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("Cannot open the hospital's databases")));
        // The error text may reach the screen, so it must not contain the server password from the
        // settings file.
        EXPECT_FALSE(e.description().contains(QStringLiteral("s3cret")));
    }
    EXPECT_FALSE(login.user.Connected());
}

} // namespace
