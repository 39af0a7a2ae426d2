// The cash and walk-in assessment windows: how a line is looked up, priced
// and completed per department kind; Save with its one number, one
// transaction and slip; the lines that stop a save; the list, reprint and
// revoke; the walk-in person's name and slip.
#include "chargedata.h"

#include "kestrova/charges/frmassessmententry.h"
#include "kestrova/charges/frmcashassessment.h"
#include "kestrova/common/frmrequestingdoctor.h"
#include "kestrova/orders/keyscript.h"
#include "platform/data/databaseerror.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/reports/reportdocument.h"
#include "support/forms/controls.h"
#include "support/forms/looks.h"

#include <QApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

// Drives both assessment windows with keys and clicks and reads the outcome from the grids, the
// recorded database calls, the tables and the slip viewer. Each case builds its own
// ScriptedDialogs and AssessmentFixture, so numbering starts at 10050 with no assessment saved.
// open() prepares the session for one kind of person, brings up the matching window and puts the
// cursor in its entry editor; the other helpers need that window. A message or modal dialog is
// announced before the action that raises it, and verifyAllShown then checks that it came. Refused
// and failed saves are judged by comparing a database snapshot from before with one from after.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using Icon = Dialogs::Icon;
using Answer = Dialogs::Answer;

const QString kBlank = QStringLiteral("Can't Save a Blank Charge!! Enter a Charge first.....");
// A save calls this procedure once per line, so the number of recorded calls is the number of
// lines saved, and the last one marks the end of the save's line statements.
const QString kAssessmentEntry = QStringLiteral("STATION..sp_ZTK_AssessmentEntry");

// Chooses both the window and the prices. InPatient and OpdCash share frmCashAssessment, while
// WalkIn uses frmAssessmentEntry. The same CBC costs 350 for an in-patient of the default room
// class and 420 for the other two.
enum class Person { InPatient, OpdCash, WalkIn };

const char *nameOf(Person p)
{
    return p == Person::InPatient ? "in-patient" : p == Person::OpdCash ? "OPD cash" : "walk-in";
}

// The assessment window of a person over ChargeData's database, filled as
// its opener fills it, typed into as a nurse types.
class AssessmentFixture : public ChargeData
{
public:
    // The AR codes seeded here come back in column 8 of a line: LB gives ERM-LB and CS gives
    // ERM-CS. A doctor's fee line keeps that column empty although MD has a row too.
    explicit AssessmentFixture(ScriptedDialogs &d) : ChargeData(d)
    {
        // The assessment lines' AR codes, and the station of the last chart.
        for (const char *dept : {"LB", "CS", "MD", "ZTK"})
            database().insert(QStringLiteral("STATION.tbNurseARCode"),
                              {{"RevenueID", Value(dept)}, {"SectionID", Value("ERM")}, {"Mode", Value("1")},
                               {"ARCode", Value(QStringLiteral("ERM-%1").arg(QLatin1String(dept)))}});
        // Two session values that tell the slips apart. The station belongs on an in-patient's
        // slip but must not reach a walk-in's, which reads ER/OP Department. The account number
        // appears on the in-patient's reprint and is blank on the first print.
        ws().ChartPatientExtras.PatientStation = QStringLiteral("3RD FLOOR WARD");
        ws().SelectedPatient.PatientAccountNo = QStringLiteral("AC-7781");
    }
    // Runs before ChargeData's own destructor, so the windows are unloaded while the workstation
    // and database they work on still exist. A fixture whose open() was not called has nothing to
    // unload.
    ~AssessmentFixture()
    {
        if (window)
            ws().forms().unloadAll();
    }

    // Points at whichever of the next two was opened, for the tests that treat both windows alike;
    // the one not opened stays null. None of the three owns its window: the workstation's form
    // collection hands it out and unloads it.
    AssessmentWindow *window = nullptr;
    frmCashAssessment *cash = nullptr;
    frmAssessmentEntry *walkIn = nullptr;

    // Sets up the session's patient before asking the form collection for the window, then fills
    // the window with the department list and, for the cash window, the texts a chart would pass.
    // It may be called again on an open fixture, as twoAssessments does after a test has already
    // opened the window.
    AssessmentWindow &open(Person person)
    {
        QStringList departments;
        const Recordset rs = db().call(QStringLiteral("STATION..sp_ZTK_ChargingCodes"));
        for (int r = 0; r < rs.recordCount(); ++r)
            departments << rs.value(r, 0).toString() + QStringLiteral(" - ") + rs.value(r, 1).toString().trimmed();
        if (person == Person::WalkIn) {
            walkIn = &ws().forms().get<frmAssessmentEntry>(ws());
            walkIn->Fill_Departments(QStringLiteral("ASSESSMENT ENTRY"), departments, QStringLiteral("ZTK"));
            window = walkIn;
        } else {
            const bool in = person == Person::InPatient;
            ws().SelectedPatient.PatientType = in ? QStringLiteral("I") : QStringLiteral("O");
            if (in) {
                ws().PatientSearch().ValidateAdmission(QStringLiteral("260400"));
            } else {
                // Rate A is what the OPD service price rests on: CBC at 420, where the
                // in-patient's room class gives 350.
                setOPDRateType(QStringLiteral("A"));
                ws().PatientSearch().PatientClass.clsOutPatient.OpenOutPatient(QStringLiteral("260400B"),
                                                                              QStringLiteral("H0101"));
            }
            cash = &ws().forms().get<frmCashAssessment>(ws());
            cash->Fill_FromChart(QStringLiteral("Cash Assessment Entry"), departments, QStringLiteral("ZTK"),
                                 {{"txtPatient", "VILLANUEVA, ROSA"}, {"txtId", in ? "260400" : "260400B"},
                                  {"txtPno", "H0101"}, {"txtRoom", in ? "305" : "OPD"}, {"txtAge", "54 "},
                                  {"txtSex", "F"}});
            window = cash;
        }
        window->resize(1000, 700);
        // Typed keys go to the widget with the focus, and Qt gives a widget the focus at once only
        // in the active window, so the window is activated before the editor is focused.
        testui::showActive(*window);
        window->txtEntry->setFocus();
        return *window;
    }

    // Dereferences window, as the cell, row and list helpers below do, so open() must have run.
    KeyedEntryGrid &entry() { return *window->entry; }
    QString cell(int r, int c) const { return window->mshflexEntry->textMatrix(r, c); }
    // Columns 1 to 8 of a row, joined with "|".
    QString row(int r) const
    {
        // Eight cells make seven separators: an untouched row reads "|||||||", and a row with just
        // its department reads "CS|||||||".
        QStringList cells;
        for (int c = 1; c <= 8; ++c)
            cells << cell(r, c);
        return cells.join(u'|');
    }
    // Columns 1 to 11 of a list row. Column n is section n - 1 of the result, so the assessment
    // number in column 6 is section 5 and the status in column 11 is section 10.
    QString listRow(int r) const
    {
        QStringList cells;
        for (int c = 1; c <= 11; ++c)
            cells << window->mshflexList->textMatrix(r, c);
        return cells.join(u'|');
    }
    // Needed before typing lines again once a save has opened a slip viewer or the walk-in's name
    // has had the focus; otherwise the keys would go elsewhere.
    void focusEntry()
    {
        testui::showActive(*window);
        window->txtEntry->setFocus();
    }
    // Must be called before save(), because the dialog is modal and the save does not return until
    // it is answered. The in-patient save with a doctor's fee line meets this dialog; the walk-in
    // save with such a line does not.
    void expectDoctor()
    {
        dialogs.expectModal<frmRequestingDoctor>([](frmRequestingDoctor &w) { testui::click(*w.cmdOption); });
    }
    void save() { testui::click(*window->Command1[AssessmentWindow::kSave]); }
    void list() { testui::click(*window->Command1[AssessmentWindow::kList]); }
    // The number the next save will take, not the last one used: it reads 10050 before the save
    // that prints Z10050T and 10051 after it.
    QString counter()
    {
        return database().scalar(QStringLiteral("SELECT ChargeSlip FROM STATION.tbZTKChargeSlip")).toString();
    }
    // Counts lines, not assessments: an assessment of two lines adds two.
    int assessed()
    {
        return int(database().scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbZTKAssessment")).toInteger());
    }
    // For the walk-in window only, since walkIn is null otherwise. The name goes in as keystrokes
    // so that the box's own handling of letters and Enter takes part, which setText would pass by.
    void name(const QString &keys)
    {
        walkIn->txtName->setFocus();
        typeKeys(keys);
    }
};

// ---- lines -------------------------------------------------------------------------------

TEST(AssessmentLines, EachDepartmentKindIsLookedUpPricedAndCompletedByItsOwnRule)
{
    // One line typed into a fresh window. The cursor tells whether the line was completed: row 2,
    // column 1 is the department of the next line, while a cursor still in row 1 means the line is
    // waiting for something.
    struct Case
    {
        const char *what;
        Person person;
        const char *roomClass; // of the in-patient's room; empty keeps "C"
        const char *keys;
        const char *row1;
        int row, column;       // of the cursor afterwards
        // The columns entry passes over on the cursor's row: 3, 5 and 6 on an ordinary line, 3 and
        // 6 on a fee line of the cash window, and 3 alone on a walk-in's fee line.
        QList<int> exempt;     // afterwards, sorted
    };
    // The amount is the quantity times the unit price, so three CBC at 420 make 1260. Without a
    // rate the unit price stays blank and the amount becomes 0, which is how the class F line ends
    // up unfinished.
    const Case cases[] = {
        // A service: the room class's rate, quantity 1, the amount on its Enter.
        {"a service of an in-patient", Person::InPatient, "", "LB{Enter}CBC{Enter}{Enter}",
         "LB|CBC|COMPLETE BLOOD COUNT|1|350|350||ERM-LB", 2, 1, {3, 5, 6}},
        {"a service of class E", Person::InPatient, "E", "LB{Enter}CBC{Enter}{Enter}",
         "LB|CBC|COMPLETE BLOOD COUNT|1|280|280||ERM-LB", 2, 1, {3, 5, 6}},
        {"an OPD cash service at rate A", Person::OpdCash, "", "LB{Enter}CBC{Enter}3{Enter}",
         "LB|CBC|COMPLETE BLOOD COUNT|3|420|1260||ERM-LB", 2, 1, {3, 5, 6}},
        // Classes beyond E are not priced: the line can never complete.
        {"a service of class F", Person::InPatient, "F", "LB{Enter}CBC{Enter}{Enter}",
         "LB|CBC|COMPLETE BLOOD COUNT|1||0||ERM-LB", 1, 1, {3, 5, 6}},
        // A stock line: quantity 1 and its price at once.
        {"an in-patient's supply at the price in", Person::InPatient, "", "CS{Enter}2001{Enter}{Enter}",
         "CS|2001|IV CANNULA G22|1|95|95|21|ERM-CS", 2, 1, {3, 5, 6}},
        {"an OPD cash supply at the price out", Person::OpdCash, "", "CS{Enter}2001{Enter}{Enter}",
         "CS|2001|IV CANNULA G22|1|80|80|21|ERM-CS", 2, 1, {3, 5, 6}},
        // A doctor's fee: code, name, 0; then quantity, then the fee.
        // The exempt set is the current row's: the next row is no fee line.
        {"a doctor's fee", Person::InPatient, "", "MD{Enter}1005{Enter}1{Enter}1500{Enter}",
         "MD|1005|SANTOS ,MARIA|1|1500|1500||", 2, 1, {3, 5, 6}},
        {"a doctor's fee waiting for its fee", Person::InPatient, "", "MD{Enter}1005{Enter}2{Enter}",
         "MD|1005|SANTOS ,MARIA|2|0|0||", 1, 5, {3, 6}},
        // The walk-in window: rate A and the price out whoever the person is;
        // a fee line opens the amount too.
        {"a walk-in service", Person::WalkIn, "", "LB{Enter}CBC{Enter}{Enter}",
         "LB|CBC|COMPLETE BLOOD COUNT|1|420|420||ERM-LB", 2, 1, {3, 5, 6}},
        {"a walk-in supply", Person::WalkIn, "", "CS{Enter}2001{Enter}{Enter}",
         "CS|2001|IV CANNULA G22|1|80|80|21|ERM-CS", 2, 1, {3, 5, 6}},
        {"a walk-in doctor's fee", Person::WalkIn, "", "MD{Enter}1005{Enter}1{Enter}800{Enter}",
         "MD|1005|SANTOS ,MARIA|1|800|800||", 2, 1, {3, 5, 6}},
        {"a walk-in doctor's fee waiting for its fee", Person::WalkIn, "", "MD{Enter}1005{Enter}1{Enter}",
         "MD|1005|SANTOS ,MARIA|1|0|0||", 1, 5, {3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        AssessmentFixture f(dialogs);
        // The class has to be in place before open() validates the admission, as the price follows
        // from it: 350 in the default class, 280 in E and none in F.
        if (*c.roomClass)
            f.setRoomClass(QString::fromLatin1(c.roomClass));
        f.open(c.person);
        typeKeys(QString::fromLatin1(c.keys));
        dialogs.verifyAllShown();
        EXPECT_EQ(f.row(1), QString::fromLatin1(c.row1));
        EXPECT_EQ(f.entry().currentRow(), c.row);
        EXPECT_EQ(f.entry().currentColumn(), c.column);
        // Neither the order of the list nor its zero entries matter here, so a list such as 6, 0,
        // 3, 5 is compared as 3, 5, 6.
        QList<int> exempt = f.entry().exemptColumns();
        std::sort(exempt.begin(), exempt.end());
        exempt.erase(std::remove(exempt.begin(), exempt.end(), 0), exempt.end());
        EXPECT_EQ(exempt, c.exempt);
    }
}

TEST(AssessmentLines, TheUnitPriceIsTypedOnlyOnADoctorsFeeLine)
{
    for (const Person person : {Person::InPatient, Person::WalkIn}) {
        SCOPED_TRACE(nameOf(person));
        ScriptedDialogs dialogs;
        AssessmentFixture f(dialogs);
        f.open(person);
        // Leaves a finished fee line in row 1 and a line with only its department in row 2, so
        // that both kinds can be clicked in one grid.
        typeKeys(QStringLiteral("MD{Enter}1005{Enter}1{Enter}1500{Enter}LB{Enter}"));
        // Back on the fee line the price opens; on the service line it does not.
        testui::clickCell(*f.window->mshflexEntry, 1, 5);
        EXPECT_TRUE(f.window->txtEntry->isVisible()) << "the fee line's unit price";
        testui::clickCell(*f.window->mshflexEntry, 2, 5);
        EXPECT_FALSE(f.window->txtEntry->isVisible()) << "the service line's unit price";
        testui::clickCell(*f.window->mshflexEntry, 1, 6);
        // The amount follows the same split as the exempt columns: column 6 is closed on the cash
        // window's fee line and open on the walk-in's.
        EXPECT_EQ(f.window->txtEntry->isVisible(), person == Person::WalkIn) << "the fee line's amount";
    }
}

TEST(AssessmentLines, RefusalsLeaveTheRowAsItWas)
{
    struct Case
    {
        const char *what;
        const char *keys;
        const char *message;
        Icon icon;
        const char *row1;
    };
    // The expected row keeps everything accepted before the refused value. With a quantity of 0,
    // the offered quantity 1 and the price 350 remain, and the amount is still blank because it is
    // worked out only when the quantity's Enter is accepted.
    const Case cases[] = {
        {"an unknown department", "QQ{Enter}", "Department Code Not Exist!!!", Icon::None, "|||||||"},
        {"an unknown stock code", "CS{Enter}9999{Enter}", "Code Not Exists!", Icon::None, "CS|||||||"},
        {"an inactive supply", "CS{Enter}2002{Enter}", "Record is inactive...please reenter...", Icon::Exclamation,
         "CS|||||||"},
        {"a unit price of zero", "MD{Enter}1005{Enter}1{Enter}0{Enter}", "Unit Price should be greater than Zero!",
         Icon::None, "MD|1005|SANTOS ,MARIA|1|0|0||"},
        {"a quantity of zero", "LB{Enter}CBC{Enter}0{Enter}", "Quantity should be greater than Zero!", Icon::None,
         "LB|CBC|COMPLETE BLOOD COUNT|1|350|||ERM-LB"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        AssessmentFixture f(dialogs);
        f.open(Person::InPatient);
        // Of these refusals only the inactive record, the one with the exclamation icon, carries a
        // caption; the rest are expected with an empty one.
        dialogs.expectMessage(QString::fromLatin1(c.message), c.icon == Icon::Exclamation ? QStringLiteral("Message") : QString(),
                              c.icon);
        typeKeys(QString::fromLatin1(c.keys));
        dialogs.verifyAllShown();
        EXPECT_EQ(f.row(1), QString::fromLatin1(c.row1));
    }
}

TEST(AssessmentLines, AnItemAlreadyOnTheAssessmentIsRefused)
{
    ScriptedDialogs dialogs;
    AssessmentFixture f(dialogs);
    f.open(Person::InPatient);
    // Fills rows 1 and 2, so the repeated codes below are both tried in row 3, whose code cell
    // must stay empty each time.
    typeKeys(QStringLiteral("LB{Enter}CBC{Enter}{Enter}CS{Enter}2001{Enter}{Enter}"));
    dialogs.expectMessage(QStringLiteral("Can't charge the same Service !"), QString(), Icon::None);
    typeKeys(QStringLiteral("LB{Enter}CBC{Enter}"));
    dialogs.verifyAllShown();
    EXPECT_EQ(f.cell(3, 2), QString());
    // Home leads back to the department of the same row, so the line refused as LB is begun again
    // as CS instead of taking up another row.
    typeKeys(QStringLiteral("{Home}CS{Enter}"));
    dialogs.expectMessage(QStringLiteral("Can't charge the same Medicine/Supply !"), QString(), Icon::None);
    typeKeys(QStringLiteral("2001{Enter}"));
    dialogs.verifyAllShown();
    EXPECT_EQ(f.cell(3, 2), QString());
}

// ---- save ----------------------------------------------------------------------------------

TEST(AssessmentSave, RecordsEveryLineUnderOneNumberChargesNothingAndPrintsTheSlip)
{
    ScriptedDialogs dialogs;
    AssessmentFixture f(dialogs);
    f.open(Person::InPatient);
    typeKeys(QStringLiteral("LB{Enter}CBC{Enter}2{Enter}"));
    typeKeys(QStringLiteral("ZTK{Enter}ZTK-NCR{Enter}{Enter}"));
    typeKeys(QStringLiteral("CS{Enter}2001{Enter}{Enter}"));
    typeKeys(QStringLiteral("MD{Enter}1005{Enter}1{Enter}1500{Enter}"));
    f.expectDoctor();
    // Drops the statements recorded while the lines were being looked up, so the record begins
    // with the save.
    f.db().faults().clearRecorded();
    f.save();
    dialogs.verifyAllShown();

    const QList<ValueList> calls = f.callsOf(kAssessmentEntry);
    ASSERT_EQ(calls.size(), 4);
    // Places 0 to 3 hold the person and the time, 4 to 9 the line, and 10 and 11 the requesting
    // doctor. The amount is 2 x 350 = 700. The 2001 in place 8 is the same on the fee line, so it
    // is not the supply code that happens to look alike.
    EXPECT_EQ(texts(calls[0]), (QStringList{"H0101", "260400", "VILLANUEVA, ROSA", "03/14/2026 03:04:05 PM", "CBC", "2",
                                            "Z10050T", "700", "2001", "LB", "1005", "SANTOS ,MARIA"}));
    // A fee line passes the doctor's code where other lines pass the item's, under the same
    // assessment number as the first line.
    EXPECT_EQ(texts(calls[3]).mid(4, 6), (QStringList{"1005", "1", "Z10050T", "1500", "2001", "MD"}));
    EXPECT_EQ(f.counter(), QStringLiteral("10051"));
    const Recordset rows = f.db().execute(QStringLiteral(
        "SELECT AssessNum, IDNum, RevenueID, ItemID, Description, Quantity, Amount, Status FROM STATION.tbZTKAssessment"
        " ORDER BY AssessID"));
    ASSERT_EQ(rows.recordCount(), 4);
    // Ordering by AssessID gives the lines as they were typed, so row 2 is the supply and row 3
    // the doctor's fee; column 4 is the description.
    EXPECT_EQ(rows.value(2, 4), Value("IV CANNULA G22"));
    EXPECT_EQ(rows.value(3, 4), Value("SANTOS ,MARIA"));
    EXPECT_EQ(rows.value(3, 7), Value("PENDING"));
    // No charge on the account, no stock moved.
    EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT COUNT(*) FROM BILLING.tbBillCharge")), Value(0));
    EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT OnHand FROM INVENTORY.tbInvStock WHERE ItemID = '2001'")),
              Value(100.0));

    // A fresh grid, and the slip of the number in a viewer.
    EXPECT_EQ(f.entry().dataRows(), 1);
    EXPECT_FALSE(f.ws().SlipNumberTaken);
    ASSERT_EQ(f.area.subWindowList().size(), 1);
    EXPECT_EQ(f.area.subWindowList().last()->windowTitle(), QStringLiteral("Print Assessment Slip"));
    EXPECT_EQ(f.slipValues(), (QStringList{"Z10050T", "03/14/2026", "VILLANUEVA, ROSA", "260400", "H0101", "305",
                                           "03:04:05 PM", "", "3RD FLOOR WARD"}));
    // The printed total covers all four lines: 700 for two CBC, 95 for the cannula and 1500 for
    // the doctor, which leaves 300 for the nursing care.
    const QString shown = f.shownSlip().texts(0).join(u'\n');
    for (const char *text : {"SAN ISIDRO GENERAL HOSPITAL", "ASSESSMENT SLIP", "Z10050T", "VILLANUEVA, ROSA",
                             "COMPLETE BLOOD COUNT", "NURSING CARE, 24 HOURS", "IV CANNULA G22", "SANTOS ,MARIA",
                             "2,595.00", "NOTE TO THE CASHIER:"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(text))) << text;

    // The next save takes the next number, without the doctor's dialog.
    f.focusEntry();
    typeKeys(QStringLiteral("LB{Enter}CBC{Enter}{Enter}"));
    f.save();
    dialogs.verifyAllShown();
    EXPECT_EQ(texts(f.callsOf(kAssessmentEntry).last()).mid(6, 1), QStringList{"Z10051T"});
    EXPECT_EQ(texts(f.callsOf(kAssessmentEntry).last()).mid(10, 2), (QStringList{"", ""}))
        << "the requesting doctor of this save only";
    EXPECT_EQ(f.counter(), QStringLiteral("10052"));
}

TEST(AssessmentSave, ALineBegunButNotCompleteStopsTheSaveNamed)
{
    struct Case
    {
        const char *what;
        const char *roomClass;
        const char *keys;
        const char *message;
    };
    const Case cases[] = {
        {"a service the patient's class has no rate for", "G", "LB{Enter}CBC{Enter}{Enter}",
         "Line 1 is not complete: it has no unit price (the service has no rate for the patient's class)."},
        {"a doctor's fee without a fee", "", "MD{Enter}1005{Enter}1{Enter}",
         "Line 1 is not complete: it has no doctor's fee."},
        {"a department only, after a complete line", "", "LB{Enter}CBC{Enter}{Enter}CS{Enter}",
         "Line 2 is not complete: it has no item code."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        AssessmentFixture f(dialogs);
        if (*c.roomClass)
            f.setRoomClass(QString::fromLatin1(c.roomClass));
        f.open(Person::InPatient);
        typeKeys(QString::fromLatin1(c.keys));
        // Taken after the typing, so a difference found later can come only from the save.
        const QString before = f.snapshot();
        dialogs.expectMessage(QString::fromLatin1(c.message) + QStringLiteral("\nComplete the line or delete it, then save again."),
                              QString(), Icon::Exclamation);
        f.save();
        dialogs.verifyAllShown();
        EXPECT_EQ(f.snapshot(), before) << "nothing numbered or recorded";
        EXPECT_TRUE(f.area.subWindowList().isEmpty());
        EXPECT_FALSE(f.cell(1, 2).isEmpty()) << "the grid is kept";
    }
}

TEST(AssessmentSave, RefusesAnAssessmentWithoutALine)
{
    ScriptedDialogs dialogs;
    AssessmentFixture f(dialogs);
    f.open(Person::InPatient);
    dialogs.expectMessage(kBlank, QString(), Icon::Exclamation);
    f.save();
    dialogs.verifyAllShown();
    EXPECT_EQ(f.counter(), QStringLiteral("10050"));
    EXPECT_EQ(f.assessed(), 0);
}

// Works in two passes. A save that succeeds is recorded first, to learn at which statements its
// writing begins and ends. The same save is then repeated once per position in that range, each
// time on a fresh fixture with the failure injected there, and the snapshot must come out
// unchanged.
TEST(AssessmentSave, AFailureAtAnyStatementOfTheSaveLeavesEveryDatabaseAsItWas)
{
    auto enter = [](AssessmentFixture &f) {
        f.open(Person::InPatient);
        typeKeys(QStringLiteral("LB{Enter}CBC{Enter}{Enter}CS{Enter}2001{Enter}{Enter}"));
    };
    // Positions counted from 1, to suit failAt, whereas the recorded list is indexed from 0; hence
    // the i + 1 below.
    int first = 0, last = 0;
    {
        ScriptedDialogs dialogs;
        AssessmentFixture f(dialogs);
        enter(f);
        // The count is reset after the lines are entered, here and in the second pass alike. Entry
        // runs statements of its own, and the positions of the two passes would not match if those
        // were counted.
        f.db().faults().resetCount();
        f.db().faults().clearRecorded();
        f.save();
        dialogs.verifyAllShown();
        const QList<CallRecord> &made = f.db().faults().recorded();
        // The scan goes on to the end, so last is left at the final line's call and not at the
        // first one's.
        for (int i = 0; i < made.size(); ++i) {
            if (made[i].text.startsWith(QStringLiteral("UPDATE STATION..tbZTKChargeSlip")))
                first = i + 1;
            if (made[i].text == kAssessmentEntry)
                last = i + 1;
        }
        ASSERT_GT(first, 0);
        // A difference of 3 means four statements, from first to first + 3, and so four rounds of
        // the loop below. A statement added to the save makes this assertion stop the test until
        // the range is looked at again.
        ASSERT_EQ(last - first, 3) << "the number, the staging rows of the number and two lines";
    }
    for (int nth = first; nth <= last; ++nth) {
        SCOPED_TRACE(nth);
        ScriptedDialogs dialogs;
        AssessmentFixture f(dialogs);
        enter(f);
        const QString before = f.snapshot();
        dialogs.expectMessage(QStringLiteral("Error While Saving Assessment  Injected failure"), QString(), Icon::None);
        f.db().faults().resetCount();
        f.db().faults().failAt(nth);
        f.save();
        dialogs.verifyAllShown();
        // Lifts the injected failure before the snapshot sends its own queries.
        f.db().faults().clear();
        EXPECT_EQ(f.snapshot(), before);
        EXPECT_EQ(f.entry().completeRows().size(), 2) << "the grid is kept";
        EXPECT_TRUE(f.area.subWindowList().isEmpty()) << "no slip";
        EXPECT_FALSE(f.ws().SlipNumberTaken);
    }
}

// ---- list, reprint, revoke ---------------------------------------------------------------

// Two assessments of the in-patient: Z10050T (two lines) and Z10051T.
void twoAssessments(AssessmentFixture &f)
{
    f.open(Person::InPatient);
    typeKeys(QStringLiteral("LB{Enter}CBC{Enter}{Enter}CS{Enter}2001{Enter}{Enter}"));
    f.save();
    f.focusEntry();
    // The test clock stands still, so both saves would carry the same time and the list could not
    // show the latest first. Only the first assessment exists at this point, which is why the
    // update needs no condition.
    f.db().execute(QStringLiteral("UPDATE STATION.tbZTKAssessment SET AssessDate = datetime(AssessDate, '-1 hour')"));
    typeKeys(QStringLiteral("XR{Enter}CXPA{Enter}{Enter}"));
    f.save();
    f.dialogs.verifyAllShown();
}

// One entry per line in the order saved. After twoAssessments, AssessID 1 and 2 are the lines of
// Z10050T and 3 is the single line of Z10051T.
QString statuses(AssessmentFixture &f)
{
    QStringList out;
    const Recordset rs = f.db().execute(
        QStringLiteral("SELECT AssessNum || ' ' || Status FROM STATION.tbZTKAssessment ORDER BY AssessID"));
    for (int r = 0; r < rs.recordCount(); ++r)
        out << rs.value(r, 0).toString();
    return out.join(u',');
}

TEST(AssessmentList, ShowsTheAdmissionsAssessmentsLatestFirst)
{
    ScriptedDialogs dialogs;
    AssessmentFixture f(dialogs);
    f.open(Person::InPatient);
    AssessmentWindow &w = *f.window;
    EXPECT_FALSE(w.mshflexList->isEnabled()) << "until the list is asked for";
    f.list();
    EXPECT_TRUE(w.txtMessage->isVisible());
    EXPECT_EQ(w.txtMessage->text(), QStringLiteral("No Assessment Entered........"));
    EXPECT_FALSE(w.mshflexList->isEnabled());

    // Opens the window a second time. The reference w was bound before this and is used after it,
    // so the test relies on the form collection handing back the same window while it is loaded.
    twoAssessments(f);
    f.list();
    EXPECT_FALSE(w.txtMessage->isVisible());
    EXPECT_TRUE(w.mshflexList->isEnabled());
    ASSERT_EQ(w.mshflexList->rows(), 4);
    ASSERT_EQ(w.mshflexList->cols(), 12);
    // The assessment saved last comes first. Its one line fills row 1, which puts the two lines of
    // Z10050T in rows 2 and 3; the tests below choose their rows by this order.
    EXPECT_EQ(f.listRow(1), QStringLiteral("3|VILLANUEVA, ROSA|XR|CXPA|CHEST PA|Z10051T|1|DELA CRUZ, ANA|420|03/14/2026|PENDING"));
    EXPECT_EQ(f.listRow(3).section(u'|', 5, 5), QStringLiteral("Z10050T"));
    // The widths are listed by column number from 0 to 8 and five are compared: 1, 1000, 2500,
    // 3000 and 2500 for columns 0, 1, 2, 5 and 8.
    for (int c : {0, 1, 2, 5, 8})
        EXPECT_EQ(w.mshflexList->colWidth(c), (QList<int>{1, 1000, 2500, 1000, 1000, 3000, 1000, 1000, 2500}.at(c)));
    EXPECT_FALSE(w.cmdOption[AssessmentWindow::kRevoke]->isEnabled()) << "a click on the list enables the buttons";
    testui::clickCell(*w.mshflexList, 2, 3);
    EXPECT_TRUE(w.cmdOption[AssessmentWindow::kReprint]->isEnabled());
    EXPECT_TRUE(w.cmdOption[AssessmentWindow::kRevoke]->isEnabled());
    testui::saveScreenshot(w, QStringLiteral("assessment_list"));
}

TEST(AssessmentList, ReprintsTheSlipOfTheCurrentRow)
{
    ScriptedDialogs dialogs;
    AssessmentFixture f(dialogs);
    twoAssessments(f);
    f.list();
    // Another workstation's staging rows of another number stay.
    f.db().call(QStringLiteral("STATION..sp_ZTK_PrintAssessment"), {Value("Z10051T")});
    // Two hours later, so the slip's time tells printing from saving: 03:04:05 PM plus 7200
    // seconds is the 05:04:05 PM expected below.
    f.database().clock().setFixed(ChargeData::defaultNow().addSecs(7200));
    testui::clickCell(*f.window->mshflexList, 3, 3);
    testui::click(*f.window->cmdOption[AssessmentWindow::kReprint]);
    dialogs.verifyAllShown();
    // The two saves opened viewers of their own, so the reprint's is looked for at the end of the
    // list.
    EXPECT_EQ(f.area.subWindowList().last()->windowTitle(), QStringLiteral("RE-Print Assessment Slip"));
    EXPECT_EQ(f.slipValues(), (QStringList{"Z10050T", "03/14/2026", "VILLANUEVA, ROSA", "260400", "H0101", "305",
                                           "05:04:05 PM", "AC-7781", "3RD FLOOR WARD"}));
    const QString shown = f.shownSlip().texts(0).join(u'\n');
    EXPECT_TRUE(shown.contains(QStringLiteral("IV CANNULA G22")));
    EXPECT_FALSE(shown.contains(QStringLiteral("CHEST PA"))) << "only the lines of the number";
    // Z10051T has a single line and so a single staging row, which printing the other number must
    // neither remove nor double.
    EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbZTKAssessPrint WHERE AssessNum = 'Z10051T'")),
              Value(1));
}

TEST(AssessmentRevoke, AsksFirstAndRevokesEveryLineOfTheAssessment)
{
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
        ScriptedDialogs dialogs;
        AssessmentFixture f(dialogs);
        twoAssessments(f);
        f.list();
        dialogs.expectMessage(QStringLiteral("Are you sure to revoke?"), QStringLiteral("Message"), Icon::Question, answer);
        // A double click on a row asks for a revoke just as the button does. Row 3 is one line of
        // Z10050T, yet a Yes revokes both lines of that number and leaves Z10051T pending.
        testui::doubleClickCell(*f.window->mshflexList, 3, 3);
        dialogs.verifyAllShown();
        const bool revoked = answer == Answer::Yes;
        EXPECT_EQ(statuses(f), revoked ? QStringLiteral("Z10050T REVOKED,Z10050T REVOKED,Z10051T PENDING")
                                       : QStringLiteral("Z10050T PENDING,Z10050T PENDING,Z10051T PENDING"));
        EXPECT_EQ(f.listRow(3).section(u'|', 10), revoked ? QStringLiteral("REVOKED") : QStringLiteral("PENDING"));
        if (revoked) {
            EXPECT_FALSE(f.window->cmdOption[AssessmentWindow::kRevoke]->isEnabled());
        }
    }
}

TEST(AssessmentRevoke, RefusesAnAssessmentTheCashierProcessedOrThatIsRevoked)
{
    struct Case
    {
        const char *status;
        const char *message;
    };
    const Case cases[] = {
        {"Given", "Can't Revoke this Assessment! It is already been PROCESSED BY the CASHIER.."},
        {"REVOKED", "Can't Revoke this Assessment! It is already been REVOKED.."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.status);
        ScriptedDialogs dialogs;
        AssessmentFixture f(dialogs);
        twoAssessments(f);
        // Changed before the list is filled, so the window sees the status when asked to revoke.
        // Z10051T is the later assessment and therefore row 1, the row clicked below.
        f.db().execute(QStringLiteral("UPDATE STATION.tbZTKAssessment SET Status = ? WHERE AssessNum = 'Z10051T'"),
                       {Value(c.status)});
        f.list();
        const QString before = f.snapshot();
        // Only the refusal is announced, not the question of the previous test: these two statuses
        // are turned down without asking.
        dialogs.expectMessage(QString::fromLatin1(c.message), QStringLiteral("Message"), Icon::Exclamation);
        testui::clickCell(*f.window->mshflexList, 1, 3);
        testui::click(*f.window->cmdOption[AssessmentWindow::kRevoke]);
        dialogs.verifyAllShown();
        EXPECT_EQ(f.snapshot(), before);
    }
}

TEST(AssessmentRevoke, LeavesWhatTheCashierProcessedSinceTheListWasShown)
{
    ScriptedDialogs dialogs;
    AssessmentFixture f(dialogs);
    twoAssessments(f);
    f.list();
    // The cashier takes one line of the assessment in the meantime.
    f.db().execute(QStringLiteral("UPDATE STATION.tbZTKAssessment SET Status = 'Given' WHERE AssessID = 1"));
    // The list still shows the line as pending, so the question is asked as usual. The outcome
    // depends on the stored status of each line: AssessID 1 stays Given while its sister line,
    // AssessID 2, is revoked.
    dialogs.expectMessage(QStringLiteral("Are you sure to revoke?"), QStringLiteral("Message"), Icon::Question, Answer::Yes);
    testui::doubleClickCell(*f.window->mshflexList, 2, 3);
    dialogs.verifyAllShown();
    EXPECT_EQ(statuses(f), QStringLiteral("Z10050T Given,Z10050T REVOKED,Z10051T PENDING"));
    // A line of another admission is never revoked through this one's.
    f.db().call(QStringLiteral("STATION..sp_ZTK_Revoke_Assessment"), {Value("CASH"), Value("3")});
    EXPECT_EQ(statuses(f), QStringLiteral("Z10050T Given,Z10050T REVOKED,Z10051T PENDING"));
}

// ---- the walk-in person --------------------------------------------------------------------

TEST(WalkInAssessment, AnEmptyOrBlankNameIsRefused)
{
    for (const char *typed : {"", "   "}) {
        SCOPED_TRACE(std::string("'") + typed + "'");
        ScriptedDialogs dialogs;
        AssessmentFixture f(dialogs);
        f.open(Person::WalkIn);
        typeKeys(QStringLiteral("LB{Enter}CBC{Enter}{Enter}"));
        // Set directly, so the box holds exactly the empty or blank text when the save looks at
        // it; three spaces count as no name.
        f.walkIn->txtName->setText(QString::fromLatin1(typed));
        dialogs.expectMessage(QStringLiteral("Please Enter the Patient`s name!"), QString(), Icon::Exclamation);
        f.save();
        dialogs.verifyAllShown();
        EXPECT_EQ(f.assessed(), 0);
        EXPECT_EQ(QApplication::focusWidget(), f.walkIn->txtName);
    }
}

TEST(WalkInAssessment, TheNameIsTypedInCapitalsAndEnterMovesOnOnlyFromAName)
{
    ScriptedDialogs dialogs;
    AssessmentFixture f(dialogs);
    f.open(Person::WalkIn);
    f.name(QStringLiteral("{Enter}"));
    EXPECT_EQ(QApplication::focusWidget(), f.walkIn->txtName) << "Enter in an empty name does nothing";
    f.name(QStringLiteral("juan dela cruz{Enter}"));
    EXPECT_EQ(f.walkIn->txtName->text(), QStringLiteral("JUAN DELA CRUZ"));
    // Checks only that the focus has left the name, not which control receives it.
    EXPECT_NE(QApplication::focusWidget(), f.walkIn->txtName);
}

TEST(WalkInAssessment, SavesUnderCashAndPrintsTheWalkInSlip)
{
    ScriptedDialogs dialogs;
    AssessmentFixture f(dialogs);
    f.open(Person::WalkIn);
    f.name(QStringLiteral("juan dela cruz{Enter}"));
    f.focusEntry();
    typeKeys(QStringLiteral("LB{Enter}CBC{Enter}{Enter}MD{Enter}1005{Enter}1{Enter}800{Enter}"));
    f.save();
    dialogs.verifyAllShown();
    const QList<ValueList> calls = f.callsOf(kAssessmentEntry);
    ASSERT_EQ(calls.size(), 2);
    // A walk-in has neither a hospital number nor an admission, so CASH stands in both places. The
    // last two places are empty although the assessment has a doctor's fee line, as no requesting
    // doctor is asked for.
    EXPECT_EQ(texts(calls[0]), (QStringList{"CASH", "CASH", "JUAN DELA CRUZ", "03/14/2026 03:04:05 PM", "CBC", "1",
                                            "Z10050T", "420", "2001", "LB", "", ""}));
    // The station is the walk-in's, not the last chart's.
    EXPECT_EQ(f.slipValues(), (QStringList{"Z10050T", "03/14/2026", "JUAN DELA CRUZ", "CASH", "CASH", "ER/OPD",
                                           "03:04:05 PM", "", "ER/OP Department"}));
    EXPECT_EQ(f.walkIn->txtName->text(), QString()) << "cleared for the next person";

    // A second person; the list holds both, and a reprint names the row's.
    f.walkIn->txtName->setText(QStringLiteral("MARIA SANTOS"));
    f.focusEntry();
    typeKeys(QStringLiteral("CS{Enter}2001{Enter}{Enter}"));
    f.save();
    // From place 6 come the number and the amount: the counter has moved on by one, and the supply
    // is charged at the price out, 80.
    EXPECT_EQ(texts(f.callsOf(kAssessmentEntry).last()).mid(6, 2), (QStringList{"Z10051T", "80"}));
    f.list();
    ASSERT_EQ(f.window->mshflexList->rows(), 4);
    // Both saves carry the same time, so the row is found by name and not by an assumed order. Row
    // 0 holds the headings, which lets 0 mean not found.
    int juan = 0;
    for (int r = 1; r <= 3; ++r)
        if (f.window->mshflexList->textMatrix(r, 2) == u"JUAN DELA CRUZ")
            juan = r;
    ASSERT_GT(juan, 0);
    testui::clickCell(*f.window->mshflexList, juan, 3);
    testui::click(*f.window->cmdOption[AssessmentWindow::kReprint]);
    dialogs.verifyAllShown();
    // The name comes from the chosen row, not from the person saved last. The account number stays
    // blank here, unlike on an in-patient's reprint.
    EXPECT_EQ(f.slipValues(), (QStringList{"Z10050T", "03/14/2026", "JUAN DELA CRUZ", "CASH", "CASH", "ER/OPD",
                                           "03:04:05 PM", "", "ER/OP Department"}));
    EXPECT_EQ(f.area.subWindowList().last()->windowTitle(), QStringLiteral("RE-Print Assessment Slip"));
}

TEST(WalkInAssessment, AFeeLinesAmountMayBeRaisedButNotLowered)
{
    ScriptedDialogs dialogs;
    AssessmentFixture f(dialogs);
    f.open(Person::WalkIn);
    // Two at 500 give an amount of 1000, which is the least the amount cell then accepts.
    typeKeys(QStringLiteral("MD{Enter}1005{Enter}2{Enter}500{Enter}"));
    testui::clickCell(*f.window->mshflexEntry, 1, 6);
    dialogs.expectMessage(QStringLiteral("INVALID Amount!"), QString(), Icon::None);
    typeKeys(QStringLiteral("900{Enter}"));
    dialogs.verifyAllShown();
    // The refused 900 leaves the computed amount in the cell and the editor on it, so the next
    // value can be entered without another click.
    EXPECT_EQ(f.cell(1, 6), QStringLiteral("1000"));
    // Replaces whatever the refused entry left in the editor, so that exactly 1200 is submitted.
    f.window->txtEntry->setText(QStringLiteral("1200"));
    typeKeys(QStringLiteral("{Enter}"));
    EXPECT_EQ(f.cell(1, 6), QStringLiteral("1200"));
}

// ---- how the windows look ------------------------------------------------------------------

TEST(AssessmentWindows, LookWholeAtTheirOwnSize)
{
    for (const Person person : {Person::InPatient, Person::WalkIn}) {
        SCOPED_TRACE(nameOf(person));
        ScriptedDialogs dialogs;
        AssessmentFixture f(dialogs);
        AssessmentWindow &w = f.open(person);
        // Takes the place of the 1000 by 700 pixels set by open(); the walk-in window is 30 twips
        // lower than the cash window.
        forms::resizeTwips(&w, 11880, person == Person::WalkIn ? 7485 : 7515);
        // Without a name the walk-in's save would be refused, and there would be no line for the
        // list to show.
        if (f.walkIn)
            f.walkIn->txtName->setText(QStringLiteral("JUAN DELA CRUZ"));
        typeKeys(QStringLiteral("LB{Enter}CBC{Enter}{Enter}"));
        f.save();
        f.list();
        testui::showActive(w);
        // The floating editor lies over the grid by design.
        w.txtEntry->hide();
        EXPECT_TRUE(testui::looksWhole(w));
        w.txtEntry->show();
        testui::saveScreenshot(w, person == Person::WalkIn ? QStringLiteral("assessment_walkin")
                                                           : QStringLiteral("assessment_cash"));
        // The walk-in fixture has no cash window, so the null test comes first and the check then
        // holds without touching the button.
        EXPECT_FALSE(f.cash && f.cash->cmdCDF->isVisible()) << "the CDF button stays hidden";
    }
}

} // namespace
