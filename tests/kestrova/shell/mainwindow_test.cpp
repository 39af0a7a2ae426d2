// The main window: start-up in its order with its failure paths, the timers
// and their interplay, the results button, the notice poll with the
// assistant, the toolbar and the exit.
#include "kestrova/charges/frmrecievable.h"
#include "kestrova/charges/frmassessmententry.h"
#include "kestrova/chart/frmchart.h"
#include "kestrova/chart/frmdelivery.h"
#include "kestrova/common/frmreport.h"
#include "kestrova/common/frmreportviewer.h"
#include "kestrova/shell/frmsearch.h"
#include "kestrova/shell/frmsplash.h"
#include "kestrova/shell/mdidrmenu.h"
#include "kestrova/shell/singleinstance.h"
#include "kestrova/common/workstation.h"
#include "kestrova/discharge/frmclearpatient.h"
#include "kestrova/discharge/frmdischargenotice.h"
#include "kestrova/wiring.h"

#include "components/logindialog.h"
#include "platform/agent/agent.h"
#include "platform/agent/agentcharacter.h"
#include "platform/forms/colorbutton.h"
#include "platform/forms/colors.h"
#include "platform/forms/menus.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/statusbar.h"
#include "platform/forms/textbox.h"
#include "platform/reports/reportview.h"
#include "platform/values/datetimes.h"
#include "support/db/testdatabase.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPdfDocument>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The build passes this path in as a macro. The start-up reads merlin.acs and Main Menu.jpg from
// the program folder, as the failure cases below show.
const QString kProgramFolder = QStringLiteral(KESTROVA_PROGRAM_DIR);
const QString kMessage = QStringLiteral("Message");

// Builds the handler that fills in and confirms the login window. It is handed to expectModal
// before the start-up and runs later, while the dialog is open inside Form_Load. The account
// decides which rights the session gets, so tests about rights pass their own.
std::function<void(Halvex_User::LoginDialog &)> logIn(const QString &id = QStringLiteral("2001"),
                                                      const QString &password = QStringLiteral("demo"))
{
    // Captured by copy: the handler runs after logIn has returned, when references to its
    // parameters would dangle.
    return [id, password](Halvex_User::LoginDialog &d) {
        d.txtUserID->setText(id);
        d.txtPassword->setText(password);
        d.cmdOK->click();
    };
}

// The demo databases, the current user's settings naming them, a lock of
// the test's own and the program's folder.
struct Program
{
    // The order of the members matters, because they are destroyed in reverse: first the window,
    // then the workstation it was built on, then the folder with the settings and the lock file,
    // and last the databases.
    TestDatabase database{TestDatabase::Contents::Demo};
    QTemporaryDir dir;
    Workstation ws;
    std::unique_ptr<mdiDRMenu> window;

    // Prepares everything but does not start the program. Form_Load is left to the test, so that
    // faults, spoiled files or a held lock can be put in place first.
    explicit Program(const QString &programFolder = kProgramFolder)
    {
        wireSubsystems(ws);
        // The settings file lies in the test's own temporary folder, so a run neither reads nor
        // changes the settings of the account running the tests.
        const QString settings = dir.filePath(QStringLiteral("CurrentUser.conf"));
        QFile f(settings);
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("[Database]\nFolder=%1\n").arg(database.folder()).toUtf8());
        // Closing writes out the buffered text. Without it the file could still be empty on disk
        // when the start-up reads the database folder from it.
        f.close();
        ws.componentFactory().setCurrentUserSettingsFile(settings);
        // Recording goes on before the window exists, so calls() covers the start-up from its
        // first component.
        ws.componentFactory().faults().setRecording(true);
        // The lock file is inside this program's temporary folder, so two Program objects do not
        // lock each other out unless a test takes the same path on purpose.
        window = std::make_unique<mdiDRMenu>(ws, StartupEnvironment{programFolder, lockFile()});
    }
    QString lockFile() const { return dir.filePath(QStringLiteral("kestrova.lock")); }
    // The recorded component calls in the order they were made, one on each line. With no call the
    // result is an empty string, which is how a test proves that nothing was created.
    QString calls() const { return ws.componentFactory().faults().calls().join(u'\n'); }

    // A started program past its first tick.
    void startAndTick(ScriptedDialogs &dialogs)
    {
        // The expectation has to be queued first: the login window is modal, so Form_Load does not
        // return until a handler has answered it.
        dialogs.expectModal<Halvex_User::LoginDialog>(logIn());
        // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper rather
        // than the calling test.
        ASSERT_TRUE(window->Form_Load());
        // The splash is also modal and would hold Timer1_Timer open. Running its timer handler by
        // hand ends it without waiting for real time to pass.
        dialogs.expectModal<frmSplash>([](frmSplash &s) { s.tmrSplash_Timer(); });
        window->Timer1_Timer();
        dialogs.verifyAllShown();
    }
    // Stamps every row as printed, so the next results poll finds nothing waiting.
    void clearWaitingResults() { database.db().execute(QStringLiteral("UPDATE STATION.tbCommMasterFile SET PrintedDate = GETDATE()")); }
    // Adds one result for the unit ZTK, verified at the demo's present time and given no
    // PrintedDate, which the results poll then counts as waiting. The request number should be one
    // that the demo data does not use.
    void releaseResult(const char *requestNum)
    {
        database.insert(QStringLiteral("STATION.tbCommMasterFile"),
                        {{"RequestNum", Value(requestNum)}, {"DeptCode", Value("LB")}, {"StationID", Value("ZTK")},
                         {"IDNum", Value("260400")}, {"VerifiedDate", Value(TestDatabase::demoNow())}});
    }
};

// Logs in as an account without price entry, then checks what Form_Load leaves behind: the
// session, the status bar, the component objects, the timers and the menu entries. Nothing here
// depends on a timer having fired.
TEST(MainWindow, StartUpLogsInDressesTheWindowAndArmsTheFirstTick)
{
    ScriptedDialogs dialogs;
    Program p;
    dialogs.expectModal<Halvex_User::LoginDialog>(logIn(QStringLiteral("2004")));
    ASSERT_TRUE(p.window->Form_Load());
    mdiDRMenu &w = *p.window;
    const Workstation &ws = p.ws;
    EXPECT_TRUE(ws.LoggedIn);
    EXPECT_FALSE(ws.PriceEntryAllowed);
    EXPECT_EQ(ws.UnitIdentity.UnitCode, QStringLiteral("ZTK"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Lumeric Unit"));
    EXPECT_EQ(w.StbEr->panelText(1), QStringLiteral("USER'S INITIAL "));
    EXPECT_EQ(w.StbEr->panelText(2), ws.CurrentUser().Initial());
    EXPECT_EQ(w.StbEr->panelText(3), ws.CurrentUser().EmployeeName());
    // The panel's tool tip is compared with the stored ServerNow and not with a fresh clock
    // reading, so the check cannot fail by running across midnight.
    EXPECT_EQ(w.StbEr->panel(7)->toolTip(), values::formatDateTime(ws.ServerNow, values::DateForm::LongDate));
    EXPECT_EQ(ws.connection().commandTimeout(), 120);
    EXPECT_EQ(ws.HospitalSettings.HospitalCompany, QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"));
    EXPECT_TRUE(ws.hasComponents());
    EXPECT_TRUE(w.Agent1->isLoaded(QStringLiteral("merlin")));

    // Of the five timers only this one runs after Form_Load. Its single tick, one second later,
    // shows the splash and starts the others that belong to the start.
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.Timer1->interval(), 1000);
    // These have their intervals set but stand still. The message names the timer, since the loop
    // would otherwise not tell which one failed.
    for (QTimer *t : {w.tmrComm, w.tmrButton, w.tmrNotice, w.tmrMerlin})
        EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
    EXPECT_EQ(w.tmrComm->interval(), 5000);
    EXPECT_EQ(w.tmrButton->interval(), 50);
    EXPECT_EQ(w.tmrNotice->interval(), 15000);
    EXPECT_EQ(w.tmrMerlin->interval(), 15000);
    // A submenu has no enabled or visible state of its own as an entry; its menuAction carries it.
    // Plain entries are asked directly.
    EXPECT_FALSE(w.mnuInquiry->menuAction()->isEnabled());
    EXPECT_FALSE(w.mnuDeliveryList->isEnabled());
    EXPECT_FALSE(w.mnuDeliveryList->isVisible());
    EXPECT_FALSE(w.mnuClinical->isEnabled());
    EXPECT_FALSE(w.mnuReports->menuAction()->isVisible());
    EXPECT_FALSE(w.mnuAssessment->isVisible());
    EXPECT_TRUE(w.mnuRUpdate->isEnabled());
    EXPECT_FALSE(w.isResultsButtonShown());
}

TEST(MainWindow, ASecondStartEndsWithoutALogin)
{
    ScriptedDialogs dialogs; // a login window would fail the test
    Program p;
    // Stands for a copy of the program that is already running: it takes the same lock file that
    // the window was given.
    SingleInstance running(p.lockFile());
    ASSERT_TRUE(running.acquire());
    dialogs.expectMessage(QStringLiteral("Program is already Loaded!"), QStringLiteral("Kestrova"), Dialogs::Icon::None);
    EXPECT_FALSE(p.window->Form_Load());
    // A second start is not an error, so it ends with status 0. The failing start-ups further down
    // end with 1.
    EXPECT_EQ(p.window->exitStatus(), 0);
    EXPECT_FALSE(p.ws.LoggedIn);
    // The refused start must leave the lock with its holder, or a third start would get in beside
    // the first.
    EXPECT_TRUE(running.isHeld());
    // An empty record shows that the lock is tried before any component is created, the login's
    // own component included.
    EXPECT_EQ(p.calls(), QString());
}

TEST(MainWindow, ARefusedLoginSaysConnectionFailedAndCreatesNoComponent)
{
    ScriptedDialogs dialogs;
    Program p;
    // Cancel makes Form_Load return false with a plain message, not the critical one that a
    // failure shows.
    dialogs.expectModal<Halvex_User::LoginDialog>([](Halvex_User::LoginDialog &d) { d.cmdCancel->click(); });
    dialogs.expectMessage(QStringLiteral("Connection Failed"), QStringLiteral("Kestrova"), Dialogs::Icon::None);
    EXPECT_FALSE(p.window->Form_Load());
    EXPECT_FALSE(p.ws.LoggedIn);
    // The whole record is compared, so any component created after the refused login would show up
    // as an additional line.
    EXPECT_EQ(p.calls(), QStringLiteral("CreateObject Halvex_User.clsCurrentuser\nHalvex_User.clsCurrentuser.ShowMain"));
    // The lock went with the program.
    SingleInstance next(p.lockFile());
    // The program object is still alive at this point, so the lock was given up by the refused
    // start-up itself and not by a destructor.
    EXPECT_TRUE(next.acquire());
}

// Each case breaks a later stage of the start-up than a bare login would reach, or an earlier one,
// and expects the same ending: one critical message with the fault's own description, status 1, no
// components and no armed timer.
TEST(MainWindow, AFailureDuringStartUpShowsItsDescriptionAndEndsWithAnErrorStatus)
{
    // Holds the character file but no picture. The start-up therefore gets past loading the
    // character and fails at the background; a wholly empty folder would stop it earlier.
    QTemporaryDir noPicture;
    ASSERT_TRUE(QFile::copy(kProgramFolder + QStringLiteral("/merlin.acs"), noPicture.filePath(QStringLiteral("merlin.acs"))));
    QTemporaryDir empty;
    const struct
    {
        const char *what;
        QString programFolder;
        // Runs between building the program and Form_Load. An empty function means that the folder
        // alone causes the failure.
        std::function<void(Program &)> arrange;
        // Tells whether the failure comes after the login. The missing character file is found
        // before it, so no login is expected in that case and one that appeared would fail the
        // test.
        bool logsIn;
        QString description;
    } cases[] = {
        {"no character file", empty.path(), {}, false,
         QStringLiteral("The character file %1/merlin.acs does not exist.").arg(empty.path())},
        {"no background picture", noPicture.path(), {}, true,
         QStringLiteral("Cannot load the picture %1/Main Menu.jpg.").arg(noPicture.path())},
        {"a component that cannot be created", kProgramFolder,
         [](Program &p) {
             // Makes the creation of this one component fail with the given reason, which has to
             // reach the message behind the component's name.
             p.ws.componentFactory().faults().failCreate(QStringLiteral("Dalmoret.clsCodeSearch"),
                                                         QStringLiteral("the server is not reachable."));
         },
         true, QStringLiteral("Cannot create the component Dalmoret.clsCodeSearch: the server is not reachable.")},
        {"a failing settings read", kProgramFolder,
         [](Program &p) {
             // The table stays and only one column goes, so the database still opens and the login
             // works. The failure comes when the settings row is read and its Company field is
             // asked for.
             p.database.db().execute(QStringLiteral("ALTER TABLE PATIENT_DATA.tbHospitalInfo DROP COLUMN Company"));
         },
         true, QStringLiteral("Item cannot be found in the collection: there is no field 'Company'.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        // A new program for each case, because the databases and the fault settings are changed by
        // the case before.
        Program p(c.programFolder);
        if (c.arrange)
            c.arrange(p);
        if (c.logsIn)
            dialogs.expectModal<Halvex_User::LoginDialog>(logIn());
        dialogs.expectMessage(c.description, QStringLiteral("Kestrova"), Dialogs::Icon::Critical);
        EXPECT_FALSE(p.window->Form_Load());
        EXPECT_EQ(p.window->exitStatus(), 1);
        // Holds even where creating the components is what failed: a half-built set must not be
        // left behind.
        EXPECT_FALSE(p.ws.hasComponents());
        EXPECT_FALSE(p.window->Timer1->isActive());
    }
}

// A folder this process cannot write: by its mode for an ordinary account;
// root writes whatever the mode says, so for root by a read-only bind mount
// in a mount namespace of the test's own.
class UnwritableFolder
{
public:
    // Takes write access away by one of two ways and notes which one succeeded, so that the
    // destructor can undo exactly that. A failure is not reported here; callers ask isMade().
    explicit UnwritableFolder(const QString &path) : m_path(QFile::encodeName(path))
    {
        if (::geteuid() != 0) {
            // Mode 0555 leaves reading and entering allowed, so the databases can still be found
            // and only writing is refused.
            m_made = ::chmod(m_path.constData(), 0555) == 0;
            return;
        }
        // The order is fixed. The process first gets its own mount namespace; then propagation is
        // made private, so the coming mounts do not spread to the rest of the system; then the
        // folder is bound onto itself, which gives a mount point that can be changed alone.
        m_mounted = ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                    && ::mount(m_path.constData(), m_path.constData(), nullptr, MS_BIND, nullptr) == 0;
        // Read-only takes a second call, because Linux ignores MS_RDONLY while a bind mount is
        // being created and honours it on the remount.
        m_made = m_mounted
                 && ::mount(nullptr, m_path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    // Gives the folder back before its owner deletes it. Otherwise the temporary databases could
    // not be removed.
    ~UnwritableFolder()
    {
        // Tested before m_made, since the bind may have succeeded while the remount failed; the
        // mount has to go in that case too. MNT_DETACH detaches it even if a file inside is still
        // open.
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
        else if (m_made)
            ::chmod(m_path.constData(), 0700);
    }
    // A copy would undo the same mount or mode a second time, so copying is ruled out.
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;
    // Asks the system as well as the flag: the calls may have succeeded while this account can
    // still write, and then the test has nothing to prove.
    bool isMade() const { return m_made && ::access(m_path.constData(), W_OK) != 0; }

private:
    // Kept as encoded bytes because the system calls want them, in the constructor and again in
    // the destructor.
    QByteArray m_path;
    // m_mounted selects the way of undoing; m_made says that the last step of the chosen way
    // succeeded. With both false there is nothing to undo.
    bool m_made = false, m_mounted = false;
};

// Replaces whatever the file held. Empty content leaves a file of 0 bytes, which the start-up
// reports differently from a missing one.
void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// Each case spoils a single database file of an otherwise good folder and expects the message to
// name the database, the full path and the fault. The text not being a database is 400 times 24
// bytes, 9600 in all, so it is refused for its content and not for being empty.
TEST(MainWindow, ABadDatabaseFolderIsRefusedBeforeTheLoginNamingTheFileAndWhatIsWrong)
{
    const struct
    {
        // The name serves twice: it selects the file to spoil and appears in the expected message.
        const char *what, *database;
        std::function<void(const QString &file)> spoil;
        const char *fault; // after "the file <path> "
    } cases[] = {
        {"a missing file", "STATION", [](const QString &file) { QFile::remove(file); }, "does not exist."},
        {"a 0-byte file", "STATION", [](const QString &file) { writeFile(file, {}); }, "is empty."},
        {"a 0-byte file of the hospital's settings", "PATIENT_DATA", [](const QString &file) { writeFile(file, {}); },
         "is empty."},
        {"a 0-byte file of the access codes", "PASSWORD", [](const QString &file) { writeFile(file, {}); }, "is empty."},
        {"a truncated file", "BILLING",
         [](const QString &file) { QFile(file).resize(QFileInfo(file).size() / 2); },
         "is damaged: database disk image is malformed."},
        {"a file that is not a database", "BUILD_FILE",
         [](const QString &file) { writeFile(file, QByteArray("Copied over by mistake.\n").repeated(400)); },
         "is not a database."},
        {"another program's SQLite file", "STATION",
         [](const QString &file) {
             // The hospital's file must go first, or sqlite3_open would open it and the foreign
             // table would merely be added to its own tables.
             QFile::remove(file);
             sqlite3 *other = nullptr;
             sqlite3_open(QFile::encodeName(file).constData(), &other);
             // SQLite writes a new file only when something is stored in it; this statement makes
             // it a valid database with none of the expected tables.
             sqlite3_exec(other, "CREATE TABLE recipes (id INTEGER PRIMARY KEY, title TEXT)", nullptr, nullptr, nullptr);
             sqlite3_close(other);
         },
         "is not the hospital's STATION database: none of its tables is there."},
        {"a database without one of its tables", "PATIENT_DATA",
         [](const QString &file) {
             sqlite3 *db = nullptr;
             sqlite3_open(QFile::encodeName(file).constData(), &db);
             // The database stays valid and keeps its other tables, so the fault is the single
             // missing table and not a foreign file.
             sqlite3_exec(db, "DROP TABLE tbHospitalInfo", nullptr, nullptr, nullptr);
             // Closed before the start-up opens the same file, so that no handle of the test's
             // stands in its way.
             sqlite3_close(db);
         },
         "lacks the table tbHospitalInfo."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs; // a login window would fail the test
        Program p;
        const QString file = SqliteConnection::fileOf(p.database.folder(), QString::fromLatin1(c.database));
        c.spoil(file);
        // One arg() call with three values fills the places in a single pass. Chained calls would
        // look for place markers again in a path already filled in.
        dialogs.expectMessage(QStringLiteral("Cannot open the database %1: the file %2 %3")
                                  .arg(QString::fromLatin1(c.database), file, QString::fromLatin1(c.fault)),
                              QStringLiteral("Kestrova"), Dialogs::Icon::Critical);
        EXPECT_FALSE(p.window->Form_Load());
        EXPECT_EQ(p.window->exitStatus(), 1);
        EXPECT_FALSE(p.ws.LoggedIn);
        EXPECT_FALSE(p.ws.hasComponents());
        EXPECT_FALSE(p.window->Timer1->isActive());
    }
}

TEST(MainWindow, AFolderWhereTheDatabasesCannotBeWrittenIsRefusedBeforeTheLogin)
{
    ScriptedDialogs dialogs;
    Program p;
    const QString folder = p.database.folder();
    // Declared after the program and so destroyed before it: the folder is writable again by the
    // time the databases are deleted.
    UnwritableFolder readOnly(folder);
    // A container or a restricted account may allow neither way. Skipping keeps that from being
    // reported as a fault of the program.
    if (!readOnly.isMade())
        GTEST_SKIP() << "this account can make no folder unwritable";
    dialogs.expectMessage(
        QStringLiteral("Cannot open the hospital's databases: the folder %1 cannot be written, so nothing could be saved.")
            .arg(folder),
        QStringLiteral("Kestrova"), Dialogs::Icon::Critical);
    EXPECT_FALSE(p.window->Form_Load());
    EXPECT_EQ(p.window->exitStatus(), 1);
    EXPECT_FALSE(p.ws.LoggedIn);
}

TEST(MainWindow, TheFirstTickShowsTheSplashThePatientListAndStartsThePolls)
{
    ScriptedDialogs dialogs;
    Program p;
    p.startAndTick(dialogs);
    mdiDRMenu &w = *p.window;
    // The start-up timer stops itself on its first tick; a second tick would show the splash
    // again.
    EXPECT_FALSE(w.Timer1->isActive());
    EXPECT_TRUE(w.tmrComm->isActive());
    // The colour cycle runs although the button waits for the first poll.
    EXPECT_TRUE(w.tmrButton->isActive());
    EXPECT_FALSE(w.isResultsButtonShown());
    // The discharge notice poll is not part of the start; it waits until the notice list has been
    // opened and closed.
    EXPECT_FALSE(w.tmrNotice->isActive());
    EXPECT_FALSE(p.ws.forms().isLoaded<frmSplash>());
}

TEST(MainWindow, TheResultsPollShowsTheButtonExactlyWhileResultsWait)
{
    ScriptedDialogs dialogs;
    Program p;
    p.startAndTick(dialogs);
    mdiDRMenu &w = *p.window;
    // Switched on after the start, so the record below holds just what this test's poll calls.
    p.ws.connection().faults().setRecording(true);
    w.tmrComm_Timer(); // the demo has results waiting
    EXPECT_TRUE(w.isResultsButtonShown());
    EXPECT_TRUE(w.tmrButton->isActive());
    // Exactly one call with one argument, the code of the logged-in unit.
    EXPECT_EQ(p.ws.connection().faults().callsOf(QStringLiteral("Station..sp_Nurse_Get_ResultsAutoPrint")),
              QList<ValueList>{ValueList{Value("ZTK")}});

    p.clearWaitingResults();
    // Hiding the button also stops its colour cycle, while the poll itself stays armed to find the
    // next result.
    w.tmrComm_Timer();
    EXPECT_FALSE(w.isResultsButtonShown());
    EXPECT_FALSE(w.tmrButton->isActive());
    EXPECT_TRUE(w.tmrComm->isActive());

    // Brings the button back, which shows that hiding it was not final.
    p.releaseResult("900001");
    w.tmrComm_Timer();
    EXPECT_TRUE(w.isResultsButtonShown());
    EXPECT_TRUE(w.tmrButton->isActive());
}

TEST(MainWindow, AFailingPollShowsNothingAndPollingGoesOn)
{
    ScriptedDialogs dialogs; // no message may show
    Program p;
    p.startAndTick(dialogs);
    mdiDRMenu &w = *p.window;
    // Makes the poll's own procedure fail. The dialogs object fails the test if the error leads to
    // a message, as it would interrupt the user at every tick.
    p.ws.connection().faults().failOnCall(QStringLiteral("STATION..sp_Nurse_Get_ResultsAutoPrint"));
    w.tmrComm_Timer();
    EXPECT_TRUE(w.tmrComm->isActive());
    // Started by hand, because no notice list has been opened in this test to start it.
    w.tmrNotice->start();
    p.ws.connection().faults().failOnCall(QStringLiteral("STATION..spZTK_LoadDischargeNoticeCount"));
    w.tmrNotice_Timer();
    EXPECT_TRUE(w.tmrNotice->isActive());
}

TEST(MainWindow, TheResultsButtonCyclesTwelveColoursAndResumesWhereItStopped)
{
    // The values hold blue, green and red from high to low, so 0x0000FFFF is full yellow. Six
    // shades run from pale to dark and the same six run back, with both ends shown twice in a row.
    // The last two entries repeat the first two, to prove that the cycle starts over.
    const quint32 expected[] = {0x00C0FFFF, 0x0080FFFF, 0x0000FFFF, 0x0000C0C0, 0x00008080, 0x00004040,
                                0x00004040, 0x00008080, 0x0000C0C0, 0x0000FFFF, 0x0080FFFF, 0x00C0FFFF,
                                0x00C0FFFF, 0x0080FFFF};
    ScriptedDialogs dialogs;
    Program p;
    mdiDRMenu &w = *p.window;
    // The colour as the button shows it: inside its border, clear of the icon.
    const auto shown = [&w] { return w.cmdCommunication->grab().toImage().pixelColor(2, 2); };
    EXPECT_EQ(w.BlinkStep, 0);
    // Ticks by hand, so neither the 50 ms interval nor a login matters. The stored colour and the
    // painted one are both compared, as the first could change without a repaint.
    for (int i = 0; i < 14; ++i) {
        SCOPED_TRACE(i);
        w.tmrButton_Timer();
        EXPECT_EQ(w.cmdCommunicationBackColor(), forms::bgrColor(expected[i]));
        EXPECT_EQ(shown(), forms::bgrColor(expected[i]));
    }
    // Fourteen ticks through twelve colours: 14 - 12 = 2, the index of the colour to come next.
    EXPECT_EQ(w.BlinkStep, 2);
    w.tmrButton->stop();
    // Stopping and starting must leave BlinkStep alone. The next tick shows index 2, 0x0000FFFF,
    // and not the first colour again.
    w.tmrButton->start();
    w.tmrButton_Timer();
    EXPECT_EQ(shown(), forms::bgrColor(0x0000FFFF));
    EXPECT_EQ(w.cmdCommunication->grab().toImage().pixelColor(0, 0), QColor(0x40, 0x40, 0x00)) << "its border";
}

TEST(MainWindow, AfterTheResultsListClosesThePollRunsAtOnceAndGoesOn)
{
    for (const bool leftToPrint : {false, true}) {
        SCOPED_TRACE(leftToPrint ? "results left" : "nothing left");
        ScriptedDialogs dialogs;
        Program p;
        p.startAndTick(dialogs);
        mdiDRMenu &w = *p.window;
        w.tmrComm_Timer();
        ASSERT_TRUE(w.isResultsButtonShown());
        // Empties the list behind the button, which is still shown from the last poll. A click
        // then finds nothing to print.
        if (!leftToPrint)
            p.clearWaitingResults();
        // Filled in by the handler, since the state of the timers while the list is open can be
        // seen only from inside the modal run.
        bool stoppedWhileOpen = false;
        if (leftToPrint) {
            dialogs.expectModal(QStringLiteral("frmAutoPrint"), [&](QWidget &list) {
                stoppedWhileOpen = !w.tmrComm->isActive() && !w.tmrButton->isActive();
                testui::click(testui::control<QPushButton>(&list, QStringLiteral("cmdClose")));
            });
        } else {
            dialogs.expectMessage(QStringLiteral("No Results are available for printing."), kMessage,
                                  Dialogs::Icon::Information);
            // No list opens in this case, so there is nothing to observe and the common check
            // below is satisfied beforehand.
            stoppedWhileOpen = true;
        }
        w.cmdCommunication_Click();
        EXPECT_TRUE(stoppedWhileOpen) << "the polls stop while the list is open";
        // The test runs no tick after the click, so the button can have its new state only if the
        // click handler polled on its way out.
        EXPECT_EQ(w.isResultsButtonShown(), leftToPrint);
        EXPECT_EQ(w.tmrButton->isActive(), leftToPrint);
        EXPECT_TRUE(w.tmrComm->isActive());
    }
}

TEST(MainWindow, TheNoticePollStartsOnlyOnceTheNoticeListClosedAndAnnouncesWhileNoticesWait)
{
    ScriptedDialogs dialogs;
    Program p;
    p.startAndTick(dialogs);
    mdiDRMenu &w = *p.window;
    EXPECT_FALSE(w.tmrNotice->isActive());
    AgentCharacter &merlin = w.Agent1->character(QStringLiteral("merlin"));

    dialogs.expectModal<frmDischargeNotice>([&](frmDischargeNotice &list) {
        EXPECT_FALSE(w.tmrNotice->isActive()) << "no poll while the list is open";
        EXPECT_FALSE(w.tmrMerlin->isActive());
        list.cmdClose->click();
    });
    // Returns after the list has closed. Both timers are then running, because the poll made on
    // closing found notices waiting.
    w.mnuListDischargeNotice_Click(); // the demo has notices to clear
    EXPECT_TRUE(w.tmrNotice->isActive());
    EXPECT_TRUE(w.tmrMerlin->isActive());
    // Sent away while the list was open, then the poll announced.
    EXPECT_EQ(merlin.pendingRequests(),
              (QStringList{QStringLiteral("Hide"), QStringLiteral("Show"), QStringLiteral("MoveTo 650,450"), QStringLiteral("Play announce"),
                           QStringLiteral("Speak You have discharge notice."), QStringLiteral("Play idle1_1")}));
    EXPECT_EQ(merlin.balloonStyle(), AgentCharacter::kBalloonOn);

    // Every tick of tmrMerlin announces again.
    w.tmrMerlin_Timer();
    // One announcement is five requests: Show, MoveTo, Play, Speak, Play. With the Hide in front,
    // the first made 6, and this one makes 6 + 5 = 11.
    EXPECT_EQ(merlin.pendingRequests().size(), 11);

    // Clears every notice at once, past the screens, so that just the poll can notice it.
    p.database.db().execute(QStringLiteral("UPDATE STATION.tbNurseDcrNotice SET ClearDate = GETDATE()"));
    w.tmrNotice_Timer();
    EXPECT_FALSE(w.tmrMerlin->isActive());
    // The queue holds nothing but Hide: the eleven requests not yet played are dropped, so the
    // assistant does not go on announcing notices already cleared.
    EXPECT_TRUE(merlin.pendingRequests() == QStringList{QStringLiteral("Hide")});
    EXPECT_TRUE(w.tmrNotice->isActive());
}

// One notice cleared at each opening of the list: the polls stand still
// while the list is open, the clearance opens on the notice chosen (the
// poll armed again meanwhile), one poll runs at once afterwards, and the
// assistant announces until the last notice is cleared.
TEST(MainWindow, TheNoticeListOpensTheClearanceOfTheChosenNoticeThenPollsOnce)
{
    ScriptedDialogs dialogs;
    Program p;
    p.startAndTick(dialogs);
    mdiDRMenu &w = *p.window;
    AgentCharacter &merlin = w.Agent1->character(QStringLiteral("merlin"));
    // Counts through the procedure that the notice poll uses, so the test and the window agree on
    // what is waiting.
    const auto waiting = [&p] {
        return p.database.db().call(QStringLiteral("STATION..spZTK_LoadDischargeNoticeCount")).field(u"RecCount").toInteger();
    };
    qint64 left = waiting();
    // With at least two, the loop passes through both endings: notices left over, and the last one
    // cleared.
    ASSERT_GE(left, 2);
    while (left > 0) {
        SCOPED_TRACE(testing::Message() << left << " waiting");
        // Links the two handlers: the list's handler stores the admission number it selects, and
        // the clearance has to open on that same number.
        QString chosen;
        dialogs.expectModal<frmDischargeNotice>([&](frmDischargeNotice &list) {
            EXPECT_FALSE(w.tmrNotice->isActive());
            EXPECT_FALSE(w.tmrMerlin->isActive());
            EXPECT_EQ(merlin.pendingRequests().last(), QStringLiteral("Hide")) << "sent away";
            list.lvwRequest->topLevelItem(0)->setSelected(true); // open ones come first
            chosen = list.lvwRequest->topLevelItem(0)->text(frmDischargeNotice::kAdmission);
            list.cmdSelect->click();
        });
        dialogs.expectModal<frmClearPatient>([&](frmClearPatient &clear) {
            EXPECT_EQ(clear.IDNum(), chosen);
            EXPECT_EQ(clear.txtAdmNo->text(), chosen);
            EXPECT_TRUE(w.tmrNotice->isActive()) << "armed when the list closed";
            clear.cmdSave->click();
        });
        dialogs.expectMessage(QStringLiteral("Patient has been cleared for discharge."), QString(), Dialogs::Icon::Information);
        w.mnuListDischargeNotice_Click();
        dialogs.verifyAllShown();
        // Must be fatal. The loop ends only when the count falls, so a clearance that saved
        // nothing would otherwise keep it running.
        ASSERT_EQ(waiting(), left - 1);
        left = waiting();
        EXPECT_TRUE(w.tmrNotice->isActive());
        // With two waiting, the first pass leaves 1 and the assistant goes on; the second leaves 0
        // and its timer stops.
        EXPECT_EQ(w.tmrMerlin->isActive(), left > 0);
        // Announcing again, or sent away for good.
        EXPECT_EQ(merlin.pendingRequests().last(), left > 0 ? QStringLiteral("Play idle1_1") : QStringLiteral("Hide"));
    }
}

TEST(MainWindow, ADoubleClickOnMerlinOpensTheNoticeList)
{
    ScriptedDialogs dialogs;
    Program p;
    p.startAndTick(dialogs);
    mdiDRMenu &w = *p.window;
    // The capital letter makes this another identifier. No dialog is expected yet, so a list
    // opening here would fail the test.
    w.Agent1_DblClick(QStringLiteral("Merlin"), 1, 0, 10, 10); // the identifier is compared exactly
    dialogs.verifyAllShown();
    dialogs.expectModal<frmDischargeNotice>([](frmDischargeNotice &list) { list.cmdClose->click(); });
    w.Agent1_DblClick(QStringLiteral("merlin"), 1, 0, 10, 10);
    EXPECT_TRUE(w.tmrNotice->isActive());
}

TEST(MainWindow, ToolbarFacesAndEntriesRunTheirMenuHandlers)
{
    ScriptedDialogs dialogs;
    Program p;
    mdiDRMenu &w = *p.window;
    // The faces of the drop-down buttons and "DR Stockcard" do nothing.
    w.Toolbar1_ButtonClick(QStringLiteral("Report"));
    w.Toolbar1_ButtonClick(QStringLiteral("Exit"));
    w.Toolbar1_ButtonMenuClick(QStringLiteral("Stock"));
    dialogs.verifyAllShown();
    // Nobody is logged in yet: the reports wait for the start-up.
    w.Toolbar1_ButtonMenuClick(QStringLiteral("Audit"));
    dialogs.verifyAllShown();

    p.startAndTick(dialogs);
    const struct
    {
        const char *key;
        const char *prompt;
    } cases[] = {
        {"Audit", "Enter Report Date for Audit Report"},
        {"Month", "Enter Report Date for Monthly Report"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        dialogs.expectModal<frmReport>([&](frmReport &prompt) {
            EXPECT_EQ(prompt.windowTitle(), QString::fromLatin1(c.prompt));
            // The second button cancels the prompt; the first, used by the reports test below,
            // accepts it.
            testui::click(*prompt.cmdOption[1]);
        });
        // Compared with the count beforehand and not with zero, since the started program may
        // already have child windows open.
        const qsizetype windows = w.mdiArea->subWindowList().size();
        w.Toolbar1_ButtonMenuClick(QString::fromLatin1(c.key));
        dialogs.verifyAllShown();
        EXPECT_EQ(w.mdiArea->subWindowList().size(), windows) << "cancelled: no viewer";
    }
}

// The unit's reports from the running workstation on the demo data: the
// toolbar's audit and monthly reports and the patient list's two patient
// reports open in viewers with the day's postings and the patient's
// requests and account, and export to PDF.
TEST(MainWindow, TheToolbarsReportsAndThePatientListsInquiriesOpenInViewersAndPrintToPdf)
{
    ScriptedDialogs dialogs;
    Program p;
    p.startAndTick(dialogs);
    mdiDRMenu &w = *p.window;
    const QDate today = TestDatabase::demoNow().date();
    // Receives the exported files and removes them at the end of the test.
    const QTemporaryDir out;

    // Runs one report and returns the texts of its viewer's pages, exported.
    auto run = [&](const QString &caption, const std::function<void()> &open) {
        const qsizetype windows = w.mdiArea->subWindowList().size();
        open();
        dialogs.verifyAllShown();
        // Exactly one new child window is accepted. The lambda returns a value, so a fatal
        // assertion cannot be used in it; it records the failure and returns an empty text
        // instead.
        if (w.mdiArea->subWindowList().size() != windows + 1) {
            ADD_FAILURE() << "no viewer for " << caption.toStdString();
            return QString();
        }
        // The list is in order of creation by default, so the last window is the viewer just
        // opened.
        QMdiSubWindow *sub = w.mdiArea->subWindowList().last();
        EXPECT_EQ(sub->windowTitle(), caption);
        EXPECT_TRUE(sub->isMaximized());
        auto *viewer = qobject_cast<frmReportViewer *>(sub->widget());
        if (!viewer || !viewer->CRViewer1->document()) {
            ADD_FAILURE() << "no report in the viewer";
            return QString();
        }
        // The count of windows makes the name unique, because each report leaves its viewer open
        // and the next run counts one more.
        const QString file = out.filePath(QString::number(windows));
        dialogs.expectModal<QFileDialog>([&](QFileDialog &d) {
            d.selectFile(file);
            // QFileDialog declares accept() as protected while QDialog has it public. The call
            // through the base is virtual, so the file dialog's own version still runs.
            static_cast<QDialog &>(d).accept();
        });
        viewer->exportReport();
        dialogs.verifyAllShown();
        QPdfDocument pdf;
        // The name chosen had no extension; the export has to add .pdf itself for this file to
        // exist.
        EXPECT_EQ(pdf.load(file + QStringLiteral(".pdf")), QPdfDocument::Error::None);
        // The same number of pages in both shows that the export wrote the whole report and not
        // just the page on display.
        EXPECT_EQ(pdf.pageCount(), viewer->CRViewer1->document()->pageCount());
        QString texts;
        for (int page = 0; page < pdf.pageCount(); ++page)
            texts += pdf.getAllText(page).text() + u'\n';
        return texts;
    };
    // Queues the answer to the next date prompt and so has to come before the run that opens it.
    // The values are captured by copy because the handler outlives this call.
    auto period = [&](const char *caption, QDate from) {
        dialogs.expectModal<frmReport>([=](frmReport &prompt) {
            EXPECT_EQ(prompt.windowTitle(), QString::fromLatin1(caption));
            prompt.dtpFrom->setDate(from);
            prompt.dtpTo->setDate(today);
            testui::click(*prompt.cmdOption[0]);
        });
    };

    period("Enter Report Date for Audit Report", today);
    QString texts = run(QStringLiteral("Audit Report"), [&] { w.Toolbar1_ButtonMenuClick(QStringLiteral("Audit")); });
    EXPECT_TRUE(texts.contains(QStringLiteral("SAN ISIDRO GENERAL HOSPITAL")));
    EXPECT_TRUE(texts.contains(QStringLiteral("ZTK AUDIT REPORT")));
    EXPECT_TRUE(texts.contains(QStringLiteral("NET POSTINGS")));
    // Takes a charge slip number from the data itself, so the check does not depend on fixed
    // numbers. The lowest of the day's slips in the unit has to appear in the audit report.
    const Value slip = p.database.scalar(QStringLiteral("SELECT MIN(ChargeSlip) FROM BILLING.tbBillCharge"
                                                        " WHERE StationID = 'ZTK' AND ChargeDate >= ?"),
                                         {Value(today.startOfDay(Qt::UTC))});
    ASSERT_FALSE(slip.isNull()) << "the demo has postings today";
    EXPECT_TRUE(texts.contains(slip.toString()));

    // The period runs from the first of the month up to today; on the first, both ends are the
    // same day.
    period("Enter Report Date for Monthly Report", QDate(today.year(), today.month(), 1));
    texts = run(QStringLiteral("Monthly Report"), [&] { w.Toolbar1_ButtonMenuClick(QStringLiteral("Month")); });
    EXPECT_TRUE(texts.contains(QStringLiteral("MONTHLY ZTK REPORT")));
    EXPECT_TRUE(texts.contains(QStringLiteral("TOTAL CHARGES OF THE UNIT")));
    EXPECT_TRUE(texts.contains(QStringLiteral("PHARMACY (PH)")));

    // The patient list's pop-up, for the first patient of the list.
    frmSearch *list = p.ws.forms().find<frmSearch>();
    ASSERT_NE(list, nullptr);
    // The left click selects the patient of the first row. The number is read afterwards, as the
    // click is what sets it.
    testui::clickCell(*list->mshflexList, 1, 1);
    const QString idNum = p.ws.SelectedPatient.SelectedIDNum;
    // The right click opens the pop-up at once, so the entry to choose has to be queued before it.
    dialogs.expectPopup(QStringLiteral("Request Status"));
    // The viewer for the requests has no caption, hence the empty string; the ledger's viewer has
    // one.
    texts = run(QString(), [&] { testui::clickCell(*list->mshflexList, 1, 3, Qt::RightButton); });
    EXPECT_TRUE(texts.contains(QStringLiteral("LIST OF REQUESTS / ORDERS")));
    EXPECT_TRUE(texts.contains(idNum));
    EXPECT_TRUE(texts.contains(QStringLiteral("request(s) in all")));
    dialogs.expectPopup(QStringLiteral("Patient's Ledger"));
    texts = run(QStringLiteral("Patient Ledger"), [&] { testui::clickCell(*list->mshflexList, 1, 3, Qt::RightButton); });
    EXPECT_TRUE(texts.contains(QStringLiteral("PATIENT'S ZTK LEDGER")));
    EXPECT_TRUE(texts.contains(p.ws.SelectedPatient.PatientFullName));
    EXPECT_TRUE(texts.contains(QStringLiteral("ROOM AND BOARD")));
    EXPECT_TRUE(texts.contains(QStringLiteral("BALANCE")));
}

TEST(MainWindow, ExitTerminatesTheServerObjectsInOrderAndLetsTheNextStartIn)
{
    ScriptedDialogs dialogs;
    Program p;
    p.startAndTick(dialogs);
    // Drops the calls of the start-up, so the comparison below sees the exit alone.
    p.ws.componentFactory().faults().clearCalls();
    p.window->close();
    // Compared as one text, so a missing, additional or reordered call fails. The four objects end
    // in this fixed order.
    EXPECT_EQ(p.calls(), QStringLiteral("Ostrelia_activity.clsResults.Class_Terminate\n"
                                        "Ostrelia_activity.clsRequest.Class_Terminate\n"
                                        "Ostrelia_activity.clsConfinement.Class_Terminate\n"
                                        "Ostrelia_activity.clsConfinementResults.Class_Terminate"));
    EXPECT_FALSE(p.ws.hasComponents());
    EXPECT_FALSE(p.ws.hasCurrentUser());
    EXPECT_FALSE(p.window->Agent1->isLoaded(QStringLiteral("merlin")));
    for (QTimer *t : {p.window->tmrComm, p.window->tmrButton, p.window->tmrNotice})
        EXPECT_FALSE(t->isActive());
    // The program object still exists, so closing the window must have released the lock.
    SingleInstance next(p.lockFile());
    EXPECT_TRUE(next.acquire());
}

} // namespace

namespace {

// The smallest form that can be shown: a title for the Window menu to list and no behaviour that
// could influence the result.
class frmProbe : public Form
{
public:
    frmProbe()
    {
        setObjectName(QStringLiteral("frmProbe"));
        setWindowTitle(QStringLiteral("Probe Window"));
    }
};

TEST(MainWindow, ChildWindowsOpenInTheClientAreaAndTheWindowMenuListsThem)
{
    ScriptedDialogs dialogs;
    Program p;
    mdiDRMenu &w = *p.window;
    // The form comes from the workstation's collection, which is why Unload_AllForms below reaches
    // it.
    frmProbe &probe = p.ws.forms().get<frmProbe>();
    QMdiSubWindow *sub = w.showChild(probe);
    EXPECT_EQ(w.mdiArea->subWindowList(), QList<QMdiSubWindow *>{sub});
    EXPECT_EQ(w.showChild(probe), sub); // a second showing keeps the one child window
    // The menu is brought up to date when it is about to open. Emitting the signal does that
    // without putting a popup on the screen.
    emit w.mnuWindow->aboutToShow();
    ASSERT_EQ(w.mnuWindow->actions().size(), 1);
    // The number is the entry's place in the list, and the & makes it the access key.
    EXPECT_EQ(w.mnuWindow->actions()[0]->text(), QStringLiteral("&1 Probe Window"));
    p.ws.Unload_AllForms();
    // Qt carries out deleteLater() from the event loop, which does not run here. Delivering these
    // events by hand lets the child window really go before the list is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.mdiArea->subWindowList().isEmpty());
}

} // namespace

// Runs the same two menu handlers for an account without the rights and one with them. Without
// them each click gives a refusal and creates no form; with them both windows open as child
// windows.
TEST(MainWindow, AssessmentAndReceivableEntriesAskForTheirRightsFirst)
{
    const struct
    {
        const char *employee;
        bool held;
    } users[] = {{"2020", false}, {"2025", true}}; // a nursing attendant; a ward clerk
    for (const auto &u : users) {
        SCOPED_TRACE(u.employee);
        ScriptedDialogs dialogs;
        Program p;
        dialogs.expectModal<Halvex_User::LoginDialog>(logIn(QString::fromLatin1(u.employee)));
        ASSERT_TRUE(p.window->Form_Load());
        const struct
        {
            void (mdiDRMenu::*handler)();
            const char *refusal;
            // A message shown on opening despite the right; null means that none is expected.
            const char *screen;
        } entries[] = {
            // Both windows open without a message.
            {&mdiDRMenu::mnuAssessment_Click, "Sorry you don't have access right for Assessment Entry!", nullptr},
            {&mdiDRMenu::mnuRUpdate_Click, "Sorry you don't have access right for Receivable Entry!", nullptr},
        };
        for (const auto &e : entries) {
            // For the account without rights the refusal is expected. For the other, with screen
            // null, nothing is queued, and any message would then fail the test.
            if (!u.held || e.screen)
                dialogs.expectMessage(QString::fromLatin1(u.held ? e.screen : e.refusal), kMessage,
                                      Dialogs::Icon::Information);
            (p.window.get()->*e.handler)();
            dialogs.verifyAllShown();
        }
        // Finds the child window that holds a given form, or null if the form is not shown in the
        // client area.
        auto subOf = [&p](const QWidget *w) -> QMdiSubWindow * {
            for (QMdiSubWindow *sub : p.window->mdiArea->subWindowList())
                if (sub->widget() == w)
                    return sub;
            return nullptr;
        };
        // Recievable Update opens for the right only, a maximised child window.
        frmRecievable *receivables = p.ws.forms().find<frmRecievable>();
        // find() gives null for a form that was not opened, so this also proves that a refused
        // click left no hidden form behind. Fatal, as the checks below depend on it.
        ASSERT_EQ(receivables != nullptr, u.held);
        if (receivables) {
            QMdiSubWindow *sub = subOf(receivables);
            ASSERT_NE(sub, nullptr);
            const auto windows = p.window->mdiArea->subWindowList().size();
            EXPECT_TRUE(sub->isMaximized());
            // A second click brings the open window forward, as it was left.
            sub->showNormal();
            p.window->mnuRUpdate_Click();
            EXPECT_EQ(p.window->mdiArea->subWindowList().size(), windows);
            EXPECT_FALSE(sub->isMaximized());
            EXPECT_EQ(p.window->mdiArea->activeSubWindow(), sub);
        }
        frmAssessmentEntry *walkIn = p.ws.forms().find<frmAssessmentEntry>();
        ASSERT_EQ(walkIn != nullptr, u.held);
        if (walkIn) {
            EXPECT_NE(subOf(walkIn), nullptr) << "a child window of the main window";
            EXPECT_EQ(walkIn->windowTitle(), QStringLiteral("ASSESSMENT ENTRY"));
            EXPECT_EQ(walkIn->lblDeptCode->text(), QStringLiteral("ZTK"));
            EXPECT_FALSE(walkIn->lblDepartment[0]->text().isEmpty()) << "the unit's charging codes";
            EXPECT_FALSE(p.window->mnuAssessment->isVisible()) << "the entry itself is never offered";
        }
    }
}

// Start-up leaves these two entries hidden, yet their handlers work. The first tick is not run, so
// no patient list is open and the client area starts empty.
TEST(MainWindow, TheHiddenDeliveryEntriesOpenTheDeliveryRecords)
{
    ScriptedDialogs dialogs;
    Program p;
    dialogs.expectModal<Halvex_User::LoginDialog>(logIn());
    ASSERT_TRUE(p.window->Form_Load());
    // The delivery list entry is modal; the delivery procedures record is a child window.
    dialogs.expectModal<frmDelivery>([](frmDelivery &d) { d.hide(); });
    forms::runEntry(p.window->mnuDeliveryList);
    dialogs.verifyAllShown();
    EXPECT_FALSE(p.window->mnuDeliveryList->isVisible());
    forms::runEntry(p.window->mnuClinical);
    frmChart *record = p.ws.forms().find<frmChart>();
    ASSERT_NE(record, nullptr);
    // Exactly one child window: the delivery list was modal and left none behind, so this can only
    // be the record.
    ASSERT_EQ(p.window->mdiArea->subWindowList().size(), 1);
    EXPECT_EQ(p.window->mdiArea->subWindowList()[0]->widget(), record);
}
