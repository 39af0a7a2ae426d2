// The patient list worked as a nurse works it: filters typed into the real
// boxes, rows clicked and entered with the keys, links and the pop-up menu,
// each checked by what the screen shows, what the chart got and what the
// program-wide current patient holds afterwards.
#include "kestrova/common/testworkstation.h"

#include "kestrova/chart/frmfinal.h"
#include "kestrova/shell/frminfo.h"
#include "kestrova/shell/frmsearch.h"
#include "kestrova/shell/frmsplash.h"
#include "kestrova/shell/mdidrmenu.h"
#include "kestrova/wiring.h"
#include "platform/forms/colors.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/label.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textbox.h"
#include "platform/forms/twips.h"
#include "platform/reports/report.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

// GoogleTest finds PrintTo through the namespace of the argument's type. QString lives in the
// global namespace, so these overloads stand outside the unnamed namespace below, where that
// lookup would not find them.
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
// The entries are joined with a bar because patient names contain commas, which would blur where
// one entry ends and the next begins in a failure message.
inline void PrintTo(const QStringList &list, std::ostream *os) { *os << '{' << list.join(u'|').toStdString() << '}'; }

namespace {

using forms::bgrColor;
using values::makeDateTime;

// The literals hold blue in the high byte and red in the low one, so 0x00FF0000 is blue and
// 0x000000FF is red. Read the same way, 0x00FEE2C5 has blue FE, green E2 and red C5, a pale blue.
const QColor kWhite = bgrColor(0x00FFFFFF);
const QColor kLightBlue = bgrColor(0x00FEE2C5);
const QColor kBlue = bgrColor(0x00FF0000);
const QColor kRed = bgrColor(0x000000FF);

// An admission as a test wants it: admitted, in room 301, paying personally,
// unless told otherwise.
struct Stay
{
    // Text fields left empty here are written as database nulls by admit, so a default Stay is
    // neither billed nor discharged and has no account of its own.
    QString billed;           // billing date, storage form
    bool cashBasis = false;   // the laboratory and the pharmacy on cash basis
    QString discharged;       // discharge date
    QString room = QStringLiteral("301");
    QString account, company; // the stay's own account

    // The setters return the object itself so that calls can be chained on a temporary, as in
    // Stay().billedOn(x).onCashBasis(). The temporary lives until the end of the full expression,
    // which covers the admit call it is passed to.
    Stay &billedOn(const char *date) { billed = QString::fromUtf8(date); return *this; }
    Stay &onCashBasis() { cashBasis = true; return *this; }
    Stay &dischargedOn(const char *date) { discharged = QString::fromUtf8(date); return *this; }
    Stay &in(const char *r) { room = QString::fromUtf8(r); return *this; }
    Stay &chargedTo(const char *a, const char *c) { account = QString::fromUtf8(a); company = QString::fromUtf8(c); return *this; }
};

// A unit with three rooms and whatever patients a test admits: the smallest
// set the list procedure and the patient-search component read.
class PatientList : public ::testing::Test
{
protected:
    // Runs before each test body, so the subsystems are wired and the rooms exist before a patient
    // is admitted or a form is opened.
    PatientList()
    {
        wireSubsystems(ws());
        // Two rooms belong to station ZTK and one to 2N, so a stay placed in 2N-201 is one the
        // list must leave out. The classes and rates differ between 301 and 302, which lets a test
        // tell from the current patient which room was read.
        const struct { const char *id, *cls; double rate; const char *station; } rooms[] = {
            {"301", "A", 4500, "ZTK"}, {"302", "C", 2100, "ZTK"}, {"2N-201", "C", 2100, "2N"}};
        for (const auto &r : rooms)
            t.database().insert(QStringLiteral("BUILD_FILE.tbCoRoom"), {{"RoomID", Value(r.id)},
                                                                        {"RoomClassID", Value(r.cls)},
                                                                        {"RoomRate", Value(r.rate)},
                                                                        {"StationID", Value(r.station)}});
    }

    Workstation &ws() { return t.ws(); }

    // A null middle name is stored as a database null, but an empty, non-null one is stored as an
    // empty string. Account and company do not make that distinction: both null and empty become a
    // database null.
    void patient(const QString &hospNum, const QString &last, const QString &first, const QString &middle = QString(),
                 const QString &account = QString(), const QString &company = QString())
    {
        t.database().insert(QStringLiteral("PATIENT_DATA.tbMaster"),
                            {{"HospNum", Value(hospNum)}, {"LastName", Value(last)}, {"FirstName", Value(first)},
                             {"MiddleName", middle.isNull() ? Value() : Value(middle)},
                             {"AccountNum", account.isEmpty() ? Value() : Value(account)},
                             {"Company", company.isEmpty() ? Value() : Value(company)}});
    }

    // Writes two rows under the same IDNum, one in tbPatient and one in tbPatient2. The hospital
    // number should match a row written by patient, which holds the name.
    void admit(const QString &idNum, const QString &hospNum, const Stay &stay = {})
    {
        const Value yes(true);
        // Cash basis is expressed by withheld approvals: OkeyLab and OkeyPH turn false while the
        // other nine flags in this row stay true. That is why the tests expect the laboratory and
        // the pharmacy, and no other department, in the note.
        const Value cash = stay.cashBasis ? Value(false) : yes;
        t.database().insert(QStringLiteral("PATIENT_DATA.tbPatient"),
                            {{"IDNum", Value(idNum)}, {"HospNum", Value(hospNum)},
                             {"AdmDate", Value(makeDateTime(2026, 12, 28, 14, 5, 0))},
                             {"DischDate", stay.discharged.isEmpty() ? Value() : Value(stay.discharged)},
                             {"BillingDate", stay.billed.isEmpty() ? Value() : Value(stay.billed)},
                             {"RoomID", Value(stay.room)},
                             {"AccountNum", stay.account.isEmpty() ? Value() : Value(stay.account)},
                             {"Company", stay.company.isEmpty() ? Value() : Value(stay.company)},
                             {"OkeyLab", cash}, {"OkeyXray", yes}, {"OkeyUltra", yes}, {"OkeyCS", yes}, {"OkeyPH", cash},
                             {"OkeyPT", yes}, {"OkeyCT", yes}, {"OkeyRTS", yes}, {"OkeyAU", yes}, {"OkeyNU", yes},
                             {"OkeyHS", yes}});
        t.database().insert(QStringLiteral("PATIENT_DATA.tbPatient2"), {{"IDNum", Value(idNum)}, {"OkeyZTK", Value(1)}});
    }

    // The underscore is needed because register is a reserved word in C++. A registration has a
    // department code and no room, so the tests expect a fixed room text and an empty rate for
    // such a patient.
    void register_(const QString &idNum, const QString &hospNum, const QString &billed = QString())
    {
        t.database().insert(QStringLiteral("PATIENT_DATA.tbOutPatient"),
                            {{"IDNum", Value(idNum)}, {"HospNum", Value(hospNum)},
                             {"AdmDate", Value(makeDateTime(2026, 12, 31, 7, 45, 0))}, {"DeptCode", Value("ZTK")},
                             {"BillingDate", billed.isEmpty() ? Value() : Value(billed)}});
    }

    // AQUINO, JOSE (0100010, 260400), then BAUTISTA, ANA (0100020, 260401).
    void inPatients(int count)
    {
        // The first patient is admitted whatever the count is, and the second one only from a
        // count of 2. Larger counts add nobody else.
        patient("0100010", "AQUINO", "JOSE");
        admit("260400", "0100010");
        if (count < 2)
            return;
        patient("0100020", "BAUTISTA", "ANA");
        admit("260401", "0100020");
    }

    // The main window around the list, without its start-up: the session
    // is the test's own. Its folder holds the report files.
    mdiDRMenu &mainWindow()
    {
        // The window is made on the first call and reused afterwards. list() looks at m_main
        // directly, so a test that wants the list inside the main window must call mainWindow()
        // before it first touches list(), grid() or cell().
        if (!m_main) {
            m_main = std::make_unique<mdiDRMenu>(ws(), StartupEnvironment{QStringLiteral(KESTROVA_PROGRAM_DIR), {}});
            m_main->resize(1280, 800);
            testui::showActive(*m_main);
        }
        return *m_main;
    }

    // Touching the list loads it; shown and active, as on a desk (as a
    // child of the main window when the test has one).
    frmSearch &list()
    {
        frmSearch &w = ws().forms().get<frmSearch>(ws());
        // A visible list is returned as it is. The helpers below come through here many times in a
        // test, and activating the form again each time could disturb the focus and the row under
        // test.
        if (w.isVisible())
            return w;
        // With a main window the list is opened through the menu handler, so it becomes a
        // sub-window there; without one it is shown as a window of its own.
        if (m_main)
            m_main->mnuOpen_Click();
        else
            testui::showActive(w);
        return w;
    }

    // The chart opened on its results tab asks for right "10".
    void viewsResults()
    {
        // The right is stored for the employee code of the current session, so it must be written
        // before the action that opens the chart on its results.
        t.database().insert(QStringLiteral("STATION.tbNurseUserRights"),
                            {{"EmployeeID", Value(ws().CurrentUser().EmployeeCode())}, {"EmployeeRights", Value("|10")}});
    }

    // The first use loads and shows the list, so patients meant to be in it must be inserted
    // earlier. Rows added to the database later need a new search or a refresh.
    FlexGrid &grid() { return *list().mshflexList; }
    QString cell(int row, int col) { return grid().textMatrix(row, col); }
    // This looks the chart up without opening it, so the result is null until some action has done
    // so. The test of the links relies on that before its first case.
    frmFinal *chart() { return ws().forms().find<frmFinal>(); }

    QStringList names()
    {
        // Row 0 holds the captions, so patients start at row 1, with the name in column 3. An
        // empty list still has one blank row and yields one empty string, not an empty list, so
        // tests for no match check the row count instead.
        QStringList out;
        for (int r = 1; r < grid().rows(); ++r)
            out << cell(r, 3);
        return out;
    }

    // Members are destroyed in reverse order: the main window goes first, then the workstation it
    // refers to, and the scripted dialogs last. Reordering these three would let a window outlive
    // what it uses.
    ScriptedDialogs dialogs;
    // The database starts without the demo patients, so row counts and positions in these tests
    // follow from what each one inserts.
    TestWorkstation t{TestDatabase::Contents::Empty};
    std::unique_ptr<mdiDRMenu> m_main;
};

TEST_F(PatientList, ListsTheUnitsPatientsInTheirColumnsWithTheListsOwnCaptions)
{
    patient("0100010", "SANTOS", "MARIA", "REYES");
    patient("0100020", "AQUINO", "JOSE", QString());
    patient("0100030", "BAUTISTA", "ANA", "CRUZ");
    patient("0100040", "CRUZ", "PEDRO", "LIM");
    patient("0100050", "DIAZ", "LUZ", "GO");
    admit("260400", "0100010", Stay().billedOn("2026-12-31 07:00:00.000"));
    admit("260401", "0100020", Stay().in("302"));
    // A discharge on the current day keeps the patient listed, while the next stay, discharged the
    // evening before, drops out.
    admit("260402", "0100030", Stay().dischargedOn("2026-12-31 06:30:00.000"));
    admit("260403", "0100040", Stay().dischargedOn("2026-12-30 18:00:00.000")); // gone yesterday
    admit("260404", "0100050", Stay().in("2N-201"));                          // another station

    FlexGrid &g = grid();
    // Five stays are inserted; the earlier discharge and the other station's patient are left out,
    // which leaves three rows and the caption row.
    ASSERT_EQ(g.rows(), 4);
    ASSERT_EQ(g.cols(), 9);
    // The spaces in the captions are part of the expected text. Columns 0, 7 and 8 are given a
    // width of 1, so the cash flag and the cash note in the last two are there to be read by code
    // more than by the user.
    const QStringList captions = {QStringLiteral("  "), QStringLiteral("Hospital #"), QStringLiteral("ADM. Num."),
                                  QStringLiteral(" Patient Name                    "), QStringLiteral("Admission Date     "),
                                  QStringLiteral("Discharged Date    "), QStringLiteral("Billing Date       "), QString(), QString()};
    const int widths[] = {1, 960, 960, 3840, 2160, 2160, 2160, 1, 1};
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(cell(0, c), captions[c]) << "column " << c;
        EXPECT_EQ(g.colWidth(c), widths[c]) << "column " << c;
    }
    EXPECT_EQ(names(), (QStringList{"AQUINO, JOSE", "BAUTISTA, ANA CRUZ", "SANTOS, MARIA REYES"}));
    const QStringList santos = {"0100010", "260400", "SANTOS, MARIA REYES", "12/28/2026 02:05:00 PM", "",
                                "12/31/2026 07:00:00 AM", "0", ""};
    // The expected values start at column 1, hence the index shifted by one. Column 7 reads 0 and
    // column 8 is empty because this patient is not on cash basis.
    for (int c = 1; c <= 8; ++c)
        EXPECT_EQ(cell(3, c), santos[c - 1]) << "column " << c;
    EXPECT_EQ(cell(2, 5), QStringLiteral("12/31/2026 06:30:00 AM"));
    EXPECT_TRUE(g.isEnabled());
    // Showing the list enters a row but does not choose one, so the three links stay disabled
    // until a click or a key does.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(list().lblProcedures[i]->isEnabled()) << "link " << i;
}

TEST_F(PatientList, EachFilterNarrowsTheListAndReachesTheProcedureBound)
{
    patient("0100010", "D'ANGELO", "MARIA");
    patient("0100020", "DELA CRUZ", "JUAN");
    patient("0100030", "DEL_ROSARIO", "ANA");
    patient("0100040", "DELROSARIO", "PIA");
    patient("0200050", "O'NEIL", "ROSE");
    admit("260400", "0100010");
    admit("260401", "0100020");
    admit("260402", "0100030");
    admit("260403", "0100040");
    admit("261500", "0200050");
    frmSearch &w = list();
    // Recording starts after the list has loaded, so the calls looked up below come from the
    // searches typed here.
    t.db().faults().setRecording(true);

    // Box 0 takes the last name, 1 the hospital number and 2 the admission number, and each
    // matches from the start of the value: 261 finds 261500, 2614 does not. Quotes, the underscore
    // and the percent sign must count as plain characters. As a wildcard, the underscore in del_
    // would bring in three names instead of one, and the percent sign would list everybody. An
    // empty expected list stands for a search that finds nobody.
    const struct
    {
        int box;
        const char *typed;
        QStringList expected;
    } cases[] = {
        {0, "d'", {"D'ANGELO, MARIA"}},
        {0, "o'neil", {"O'NEIL, ROSE"}},
        {0, "del", {"DELA CRUZ, JUAN", "DELROSARIO, PIA", "DEL_ROSARIO, ANA"}},
        {0, "del_", {"DEL_ROSARIO, ANA"}},
        {0, "'; DELETE FROM x; --", {}},
        {1, "01000", {"D'ANGELO, MARIA", "DELA CRUZ, JUAN", "DELROSARIO, PIA", "DEL_ROSARIO, ANA"}},
        {1, "0200050", {"O'NEIL, ROSE"}},
        {1, "%", {}},
        {2, "2614", {}},
        {2, "261", {"O'NEIL, ROSE"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        TextBox &box = *w.txtSearch[c.box];
        // Focus comes first because entering a box empties the others, which leaves one filter per
        // case. The box itself is then cleared, since consecutive cases often use the same one.
        box.setFocus();
        box.setText(QString());
        testui::type(box, QString::fromUtf8(c.typed));
        testui::press(box, Qt::Key_Return);
        if (c.expected.isEmpty()) {
            // No match leaves the caption row and one blank row, so the count is 2 and not 1.
            EXPECT_EQ(grid().rows(), 2);
            EXPECT_EQ(cell(1, 1), QString());
            EXPECT_FALSE(grid().isEnabled());
        } else {
            EXPECT_EQ(names(), c.expected);
        }
        const auto calls = t.db().faults().callsOf(QStringLiteral("STATION..sp_Get_ZTKPatient_New"));
        ASSERT_FALSE(calls.isEmpty());
        ValueList args = {Value("A"), Value(""), Value(""), Value("")};
        // Argument 0 is the patient type, so box n lands in argument n + 1. The expected value is
        // read back from the box, not taken from the typed text, because the last-name box changes
        // what is typed into it.
        args[c.box + 1] = Value(box.text());
        // Recording runs on through all the cases, so the last call is the one this case made.
        EXPECT_EQ(calls.last(), args);
    }
}

TEST_F(PatientList, OneFilterAtATimeAndSearchFollowsWhetherTheFocusedBoxHoldsText)
{
    patient("0100010", "SANTOS", "MARIA");
    patient("0100020", "REYES", "ANA");
    admit("260400", "0100010");
    admit("260401", "0100020");
    frmSearch &w = list();
    TextBox &last = *w.txtSearch[0];
    TextBox &hosp = *w.txtSearch[1];
    TextBox &adm = *w.txtSearch[2];

    EXPECT_FALSE(w.Command1->isEnabled());
    last.setFocus();
    testui::type(last, "s4an-t0s");
    // Eight keys go in and six characters remain: the 4 and the 0 are dropped, while the hyphen is
    // kept.
    EXPECT_EQ(last.text(), QStringLiteral("SAN-TS")); // digits refused, letters upper-cased
    EXPECT_TRUE(w.Command1->isEnabled());

    hosp.setFocus();
    EXPECT_EQ(last.text(), QString());
    // Search follows the box that now has the focus, and that one is empty, even though the
    // previous box held text a moment ago.
    EXPECT_FALSE(w.Command1->isEnabled());
    testui::type(hosp, "a-b");
    EXPECT_EQ(hosp.text(), QStringLiteral("a-b")); // the number boxes take every key
    // Selecting the text first makes the typed number replace it; otherwise the search would run
    // with both joined together.
    hosp.selectAll();
    testui::type(hosp, "010002");
    EXPECT_TRUE(w.Command1->isEnabled());
    testui::click(*w.Command1);
    EXPECT_EQ(names(), (QStringList{"REYES, ANA"}) ) << "Search filters by the number only";

    adm.setFocus();
    EXPECT_EQ(hosp.text(), QString());
    testui::type(adm, "x");
    // One character typed and removed again leaves the box empty, so the button has to follow the
    // text and not merely the fact that a key was pressed.
    testui::press(adm, Qt::Key_Backspace);
    EXPECT_FALSE(w.Command1->isEnabled());
    testui::press(adm, Qt::Key_Return); // Enter searches with every box empty, Search disabled or not
    EXPECT_EQ(names(), (QStringList{"REYES, ANA", "SANTOS, MARIA"}));
}

TEST_F(PatientList, RowsAlternateAndBilledAndCashBasisPatientsShowTheirColours)
{
    const char *billed = "2026-12-31 07:00:00.000";
    patient("0100010", "ABAD", "ANA");
    patient("0100020", "BAUTISTA", "BEN");
    patient("0100030", "CRUZ", "CARLA");
    patient("0100040", "DIAZ", "DAN");
    admit("260400", "0100010");
    admit("260401", "0100020", Stay().billedOn(billed));
    admit("260402", "0100030", Stay().onCashBasis());
    admit("260403", "0100040", Stay().billedOn(billed).onCashBasis()); // billed and flagged: billed wins

    FlexGrid &g = grid();
    const QColor text = forms::systemColor(forms::SystemColor::WindowText);
    EXPECT_EQ(g.foreColorSel(), text) << "the first row, selected before it was ever entered, reads dark on pale";
    // One expected colour per row, in list order: plain, billed, cash basis, and both billed and
    // cash basis, where the billed colour is used.
    const QColor fore[] = {text, kBlue, kRed, kBlue};
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= 8; ++c) {
            SCOPED_TRACE(QStringLiteral("row %1, column %2").arg(r).arg(c).toStdString());
            // Odd rows are white and even rows light blue. The text colour holds across the whole
            // row, so both are checked for columns 1 to 8; column 0 is not covered.
            EXPECT_EQ(g.cellBackColor(r, c), r % 2 ? kWhite : kLightBlue);
            EXPECT_EQ(g.cellForeColor(r, c), fore[r - 1]);
        }
    }
    EXPECT_EQ(cell(3, 7), QStringLiteral("1"));
    EXPECT_EQ(cell(4, 7), QStringLiteral("0")) << "a billed patient is never on cash basis";
    // The stored note keeps a comma after its last department, while the legend checked below
    // shows the same text without it.
    EXPECT_EQ(cell(3, 8), QStringLiteral("CASH BASIS: LABORATORY, PHARMACY,"));

    frmSearch &w = list();
    QLabel &note = *w.lblLegend[1];
    // The cash-basis row comes first so that the note is switched on before the other two rows
    // have to switch it off and empty it. In the opposite order a note that never disappears could
    // go unnoticed.
    const struct { int row; bool shown; const char *text; } legend[] = {
        {3, true, "CASH BASIS: LABORATORY, PHARMACY"}, {4, false, ""}, {1, false, ""}};
    for (const auto &l : legend) {
        SCOPED_TRACE(l.row);
        testui::clickCell(g, l.row, 3);
        EXPECT_EQ(note.isVisible(), l.shown);
        EXPECT_EQ(note.text(), QString::fromUtf8(l.text));
        // The selected row keeps its own text colour, so a billed or cash-basis patient can still
        // be recognised while highlighted.
        EXPECT_EQ(g.foreColorSel(), fore[l.row - 1]);
        // The click was on column 3, but the current cell is expected back in column 1.
        EXPECT_EQ(g.col(), 1);
    }
}

TEST_F(PatientList, TheRecordCounterShowsTheRowAmongTheListedPatients)
{
    for (int i = 0; i < 25; ++i) {
        // Hospital numbers run from 0100010 to 0100034, admission numbers from 260400 to 260424
        // and the names from A to Y, so the order by name equals the order of insertion. Row n
        // therefore holds admission 260400 + n - 1, and row 3 must be 260402.
        const QString hospNum = QStringLiteral("01000%1").arg(10 + i);
        patient(hospNum, QStringLiteral("PATIENT %1").arg(QChar(u'A' + i)), QStringLiteral("ONE"));
        admit(QString::number(260400 + i), hospNum);
    }
    frmSearch &w = list();
    EXPECT_EQ(w.lblRecNum->text(), QStringLiteral("1  out of  25")) << "the list loaded before it was shown, entered once shown";
    testui::clickCell(grid(), 1, 2);
    EXPECT_EQ(w.lblRecNum->text(), QStringLiteral("1  out of  25"));
    testui::press(grid(), Qt::Key_Down);
    testui::press(grid(), Qt::Key_Down);
    EXPECT_EQ(w.lblRecNum->text(), QStringLiteral("3  out of  25"));
    EXPECT_EQ(ws().SelectedPatient.SelectedIDNum, QStringLiteral("260402"));
    // Both fields hold the grid row, which counts patients from 1 because row 0 is the caption
    // row.
    EXPECT_EQ(ws().SelectedPatient.SelectedListRow, 3);
    EXPECT_EQ(ws().SelectedPatient.InfoListRow, 3);
    // The grid stands on row 3 here, so returning to 1 is a real change and not the state left
    // over from loading.
    testui::click(*w.Command2);
    EXPECT_EQ(w.lblRecNum->text(), QStringLiteral("1  out of  25")) << "a refresh of the shown list enters row 1";
    EXPECT_EQ(ws().SelectedPatient.SelectedHospNum, QStringLiteral("0100010"));
}

TEST_F(PatientList, TheListShownAtTheStartEntersItsFirstRowAndKeysChooseARow)
{
    inPatients(2);
    mdiDRMenu &main = mainWindow();
    // The splash form is scripted before the timer call, since a modal form holds its caller until
    // it closes. The handler runs the form's own timer method so the test need not wait for it.
    dialogs.expectModal<frmSplash>([](frmSplash &s) { s.tmrSplash_Timer(); });
    main.Timer1_Timer();
    dialogs.verifyAllShown();
    frmSearch &w = *ws().forms().find<frmSearch>();
    EXPECT_EQ(w.lblRecNum->text(), QStringLiteral("1  out of  2")) << "right after the login, before any Refresh";
    EXPECT_EQ(ws().SelectedPatient.SelectedIDNum, QStringLiteral("260400"));
    EXPECT_EQ(w.focusWidget(), w.mshflexList);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(w.lblProcedures[i]->isEnabled()) << "link " << i << ": no row chosen yet";

    testui::press(grid(), Qt::Key_Down);
    EXPECT_EQ(w.lblRecNum->text(), QStringLiteral("2  out of  2"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(w.lblProcedures[i]->isEnabled()) << "link " << i << ": the row the keys reached is chosen";
    // The keys have already set the admission number, but the rest of the record is filled in
    // later, when a link needs it. Code reading the name or the payer straight after a key press
    // would find them empty.
    EXPECT_EQ(ws().SelectedPatient.PatientFullName, QString()) << "not validated until a link acts";
    // The right is added only now, which is still early enough because the chart has not been
    // opened yet.
    viewsResults();
    testui::click(*w.lblProcedures[1]);
    ASSERT_TRUE(chart());
    EXPECT_EQ(chart()->txtId->text(), QStringLiteral("260401"));
    // The record puts the space before the comma and keeps one after the first name even when
    // there is no middle name. The list column writes the same name in the usual way, so the two
    // texts cannot be compared directly.
    EXPECT_EQ(ws().SelectedPatient.PatientFullName, QStringLiteral("BAUTISTA ,ANA "));
}

TEST_F(PatientList, ARowClickMakesTheRowTheCurrentPatientOfTheWholeSystem)
{
    // The surrounding spaces are deliberate input: the record is expected to hold the trimmed
    // parts, as row 4 of the table below shows.
    patient("0100010", "  SANTOS ", "MARIA ", " REYES", "HMO-001", "MEDICARD HEALTH PLAN");
    patient("0100020", "AQUINO", "JOSE", QString());
    patient("0100030", "CRUZ", "ANA", "LIM", "0100030");
    patient("0100040", "DIAZ", "LUZ", "GO");
    admit("260400", "0100010", Stay().in("301"));
    admit("260401", "0100020", Stay().in("302"));
    admit("260402", "0100030");
    admit("260403", "0100040", Stay().chargedTo("CO-010", "SAN ISIDRO RURAL BANK"));

    // Rows are in order of last name, not of admission. The account and payer cover four
    // situations: none anywhere gives the hospital number and PERSONAL; an account equal to the
    // hospital number also means PERSONAL; an account on the stay is used with its company; and
    // one on the master record is used when the stay has none.
    const struct
    {
        int row;
        const char *name, *roomClass, *room, *rate, *account, *payer;
    } cases[] = {
        {1, "AQUINO ,JOSE ", "C", "302", "2100", "0100020", "PERSONAL"},
        {2, "CRUZ ,ANA LIM", "A", "301", "4500", "0100030", "PERSONAL"},            // account is the hospital number
        {3, "DIAZ ,LUZ GO", "A", "301", "4500", "CO-010", "SAN ISIDRO RURAL BANK"}, // the stay's own account
        {4, "SANTOS ,MARIA REYES", "A", "301", "4500", "HMO-001", "MEDICARD HEALTH PLAN"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        testui::clickCell(grid(), c.row, 4);
        // This is a reference into the workstation, so the checks read the shared record that
        // other forms see, not a copy kept by the list.
        const SelectedPatientRecord &sp = ws().SelectedPatient;
        EXPECT_EQ(sp.SelectedHospNum, cell(c.row, 1));
        EXPECT_EQ(sp.SelectedIDNum, cell(c.row, 2));
        EXPECT_EQ(sp.PatientFullName, QString::fromUtf8(c.name));
        EXPECT_EQ(sp.PatientType, QStringLiteral("I"));
        EXPECT_EQ(sp.PatientRoomClass, QString::fromUtf8(c.roomClass));
        EXPECT_EQ(sp.PatientRoomID, QString::fromUtf8(c.room));
        EXPECT_EQ(sp.PatientRoomRate, QString::fromUtf8(c.rate));
        EXPECT_EQ(sp.PatientAdmissionDate, QStringLiteral("12/28/2026 02:05:00 PM"));
        EXPECT_EQ(sp.PatientDischargeDate, QString());
        EXPECT_EQ(sp.PatientAccountNo, QString::fromUtf8(c.account));
        EXPECT_EQ(sp.PatientPayer, QString::fromUtf8(c.payer));
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(list().lblProcedures[i]->isEnabled()) << "link " << i;
}

TEST_F(PatientList, TheOutPatientSwitchListsTheUnitsRegistrationsAndTheirPatient)
{
    patient("0100010", "SANTOS", "MARIA", "REYES");
    patient("0100020", "REYES", "ANA", "CRUZ", "HMO-002", "LINGKOD HEALTH CARE");
    admit("260400", "0100010");
    register_("880001B", "0100020");
    register_("880002B", "0100010", QStringLiteral("2026-12-31 09:00:00.000"));
    frmSearch &w = list();
    // An in-patient is made current first, so the switch has an earlier selection and enabled
    // links to clear.
    testui::clickCell(grid(), 1, 1);
    w.txtSearch[0]->setFocus();
    testui::type(*w.txtSearch[0], "re");
    // Moving to this box empties the last-name box, which is why the recorded call has an empty
    // second argument although text was typed there.
    w.txtSearch[1]->setFocus();
    testui::type(*w.txtSearch[1], "0100");
    t.db().faults().setRecording(true);

    testui::click(*w.optPatientType[1]);
    const auto calls = t.db().faults().callsOf(QStringLiteral("STATION..sp_Get_ZTKPatient_New"));
    // Exactly one call is expected: the boxes being emptied when the focus moves must not start a
    // second search.
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0], (ValueList{Value("O"), Value(""), Value("0100"), Value("")})) << "searched with the boxes as they were";
    EXPECT_EQ(w.txtSearch[1]->text(), QString()) << "then the focus went to the last-name box";
    EXPECT_TRUE(w.txtSearch[0]->hasFocus());
    EXPECT_EQ(names(), (QStringList{"REYES, ANA CRUZ", "SANTOS, MARIA REYES"}));
    EXPECT_EQ(grid().cellForeColor(2, 1), kBlue);
    // The type changes with the switch itself, before a row of the new list is clicked.
    EXPECT_EQ(ws().SelectedPatient.PatientType, QStringLiteral("O"));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(w.lblProcedures[i]->isEnabled()) << "link " << i;

    testui::clickCell(grid(), 1, 2);
    const SelectedPatientRecord &sp = ws().SelectedPatient;
    EXPECT_EQ(sp.SelectedIDNum, QStringLiteral("880001B"));
    EXPECT_EQ(sp.PatientType, QStringLiteral("O"));
    // A registration has no room row to read, so these are fixed values: class A, room OPD and no
    // rate.
    EXPECT_EQ(sp.PatientRoomClass, QStringLiteral("A"));
    EXPECT_EQ(sp.PatientRoomID, QStringLiteral("OPD"));
    EXPECT_EQ(sp.PatientRoomRate, QString());
    EXPECT_EQ(sp.PatientAdmissionDate, QStringLiteral("12/31/2026 07:45:00 AM"));
    EXPECT_EQ(sp.PatientAccountNo, QStringLiteral("HMO-002"));
    EXPECT_EQ(sp.PatientPayer, QStringLiteral("LINGKOD HEALTH CARE"));
}

TEST_F(PatientList, ARowThatNoLongerValidatesSaysSoAndKeepsNothingOfTheLastPatient)
{
    inPatients(2);
    testui::clickCell(grid(), 1, 1);
    ASSERT_EQ(ws().SelectedPatient.PatientPayer, QStringLiteral("PERSONAL"));
    // The stay is removed behind the list's back, without a refresh, so its row is still shown and
    // can be clicked although the lookup will find nothing.
    t.db().execute(QStringLiteral("DELETE FROM PATIENT_DATA.tbPatient WHERE IDNum = '260401'"));

    // The message is scripted ahead of the click, because the click does not return until the
    // message has been answered.
    dialogs.expect({QStringLiteral("No Records Found!"), {}, Dialogs::Icon::None, Dialogs::Answer::Ok, Dialogs::Buttons::Ok});
    testui::clickCell(grid(), 2, 1);
    dialogs.verifyAllShown();
    const SelectedPatientRecord &sp = ws().SelectedPatient;
    EXPECT_EQ(sp.SelectedIDNum, QStringLiteral("260401"));
    // The numbers and the name are still those of the clicked row. The eight fields checked next
    // depend on the lookup and must be empty, because values of the first patient under the second
    // one's name would be a dangerous mix.
    EXPECT_EQ(sp.PatientFullName, QStringLiteral("BAUTISTA ,ANA "));
    for (const QString *v : {&sp.PatientType, &sp.PatientRoomClass, &sp.PatientRoomID, &sp.PatientRoomRate,
                             &sp.PatientAdmissionDate, &sp.PatientDischargeDate, &sp.PatientAccountNo, &sp.PatientPayer})
        EXPECT_EQ(*v, QString());
    EXPECT_TRUE(list().lblProcedures[0]->isEnabled());
}

TEST_F(PatientList, TheLinksTheDoubleClickAndEnterOpenTheChartOnTheirTab)
{
    inPatients(2);
    viewsResults();
    frmSearch &w = list();

    // The links lead to tabs 0, 2 and 6, while a double-click and Enter both open tab 0. Only
    // those two also set ReloadNeurology. Each action is stored as a function so that one set of
    // checks serves all five.
    const struct
    {
        const char *how;
        int tab;
        bool neurology; // whether ReloadNeurology is set again
        std::function<void()> open;
    } cases[] = {
        {"link 0", 0, false, [&] { testui::click(*w.lblProcedures[0]); }},
        {"link 1", 2, false, [&] { testui::click(*w.lblProcedures[1]); }},
        {"link 2", 6, false, [&] { testui::click(*w.lblProcedures[2]); }},
        {"double-click", 0, true, [&] { testui::doubleClickCell(grid(), 2, 3); }},
        {"Enter", 0, true, [&] { testui::press(grid(), Qt::Key_Return); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        // The chart opened by the previous case may cover the list, so the list is brought forward
        // before the next click.
        testui::showActive(w);
        testui::clickCell(grid(), 2, 3);
        // The chart is reused from case to case. Tab 4 is none of the expected ones, so the tab
        // found afterwards must have been chosen by this opening and not left by the last.
        if (chart())
            chart()->tabSSTab1->setCurrentIndex(4);
        // The flags are cleared after the tab was changed, so whatever that change did to them is
        // wiped and the values checked below come from the opening alone.
        ws().ChartReloadFlags = {};
        c.open();
        ASSERT_TRUE(chart());
        EXPECT_TRUE(chart()->isVisible());
        EXPECT_EQ(chart()->txtPno->text(), QStringLiteral("0100020"));
        EXPECT_EQ(chart()->txtId->text(), QStringLiteral("260401"));
        EXPECT_EQ(chart()->tabSSTab1->currentIndex(), c.tab);
        const ChartReloadFlagsRecord &f = ws().ChartReloadFlags;
        for (bool flag : {f.ReloadUltrasound, f.ReloadCTScan, f.ReloadLaboratory, f.ReloadHeartStation,
                          f.ReloadRehabMedicine, f.ReloadNuclear, f.ReloadPulmonary})
            EXPECT_TRUE(flag);
        EXPECT_EQ(f.ReloadNeurology, c.neurology);
        // The chart's tab logic has loaded the results or summary tab it was opened on.
        EXPECT_EQ(f.ReloadXray, c.tab != 2);
        EXPECT_EQ(f.ReloadClinicalSummary, c.tab != 6);
    }
}

TEST_F(PatientList, ArrowKeysThenALinkHandTheChartThatRowsPatientWhole)
{
    patient("0100010", "AQUINO", "JOSE", "LIM");
    patient("0100020", "BAUTISTA", "ANA", "GO");
    patient("0100030", "CRUZ", "PEDRO", "SY", "CO-010", "SAN ISIDRO RURAL BANK");
    admit("260400", "0100010", Stay().in("302"));
    admit("260401", "0100020");
    admit("260402", "0100030", Stay().in("301"));
    viewsResults();
    frmSearch &w = list();
    testui::clickCell(grid(), 1, 1);
    ASSERT_EQ(ws().SelectedPatient.PatientFullName, QStringLiteral("AQUINO ,JOSE LIM"));
    // Two steps down pass over row 2, so the test also shows that the row where the keys stop
    // counts, and not the one clicked or passed.
    testui::press(grid(), Qt::Key_Down);
    testui::press(grid(), Qt::Key_Down);
    ASSERT_EQ(ws().SelectedPatient.SelectedIDNum, QStringLiteral("260402"));
    t.db().faults().setRecording(true);

    // The record still carries the first patient's details at this point. The link has to look up
    // row 3 before the chart opens, or the chart would get one patient's number with another's
    // name, room and payer.
    testui::click(*w.lblProcedures[1]);
    const SelectedPatientRecord &sp = ws().SelectedPatient;
    EXPECT_EQ(chart()->txtPno->text(), QStringLiteral("0100030"));
    EXPECT_EQ(chart()->txtId->text(), QStringLiteral("260402"));
    EXPECT_EQ(sp.SelectedHospNum, QStringLiteral("0100030"));
    EXPECT_EQ(sp.PatientFullName, QStringLiteral("CRUZ ,PEDRO SY"));
    EXPECT_EQ(sp.PatientRoomID, QStringLiteral("301"));
    EXPECT_EQ(sp.PatientAccountNo, QStringLiteral("CO-010"));
    EXPECT_EQ(sp.PatientPayer, QStringLiteral("SAN ISIDRO RURAL BANK"));
    EXPECT_EQ(ws().PatientSearch().Admission.IDNum, QStringLiteral("260402"));

    // The row already validated is not looked up again.
    const int statements = t.db().faults().count();
    // A different link asks for another tab of the same patient, and the statement count must not
    // move at all.
    testui::click(*w.lblProcedures[0]);
    EXPECT_EQ(t.db().faults().count(), statements);
}

TEST_F(PatientList, ThePopUpOffersTheInquiriesForTheRowTheKeysReached)
{
    patient("0100010", "AQUINO", "JOSE", "LIM");
    patient("0100020", "BAUTISTA", "ANA", "GO", "HMO-002", "LINGKOD HEALTH CARE");
    admit("260400", "0100010", Stay().in("302"));
    admit("260401", "0100020", Stay().in("301"));
    register_("880001B", "0100010");
    // The main window has to exist before the list is touched, so that the list opens inside it
    // and the report viewers can be counted as its sub-windows.
    mainWindow();
    frmSearch &w = list();
    testui::clickCell(grid(), 1, 1);
    testui::press(grid(), Qt::Key_Down);
    const SelectedPatientRecord &sp = ws().SelectedPatient;

    // The reports run for the patient of the row the keys reached, whole.
    const struct { const char *entry, *caption; int values; } reports[] = {
        {"Request Status", "", 1},
        {"Patient's Ledger", "Patient Ledger", 16},
    };
    for (const auto &r : reports) {
        SCOPED_TRACE(r.entry);
        // The menu entry is scripted first, since the pop-up holds the click until something is
        // chosen.
        dialogs.expectPopup(QString::fromUtf8(r.entry));
        // The count is taken anew for each report because the viewer of the previous one stays
        // open.
        const qsizetype viewers = mainWindow().mdiArea->subWindowList().size();
        testui::clickCell(grid(), 1, 3, Qt::RightButton); // the right button does not move the row
        dialogs.verifyAllShown();
        EXPECT_EQ(grid().row(), 2);
        EXPECT_EQ(sp.SelectedIDNum, QStringLiteral("260401"));
        EXPECT_EQ(sp.PatientFullName, QStringLiteral("BAUTISTA ,ANA GO"));
        EXPECT_EQ(sp.PatientRoomID, QStringLiteral("301"));
        EXPECT_EQ(sp.PatientPayer, QStringLiteral("LINGKOD HEALTH CARE"));
        ASSERT_EQ(mainWindow().mdiArea->subWindowList().size(), viewers + 1) << "a viewer of the report";
        EXPECT_EQ(mainWindow().mdiArea->activeSubWindow()->windowTitle(), QString::fromUtf8(r.caption));
        ASSERT_NE(ws().CurrentReport, nullptr);
        ASSERT_EQ(ws().CurrentReport->parameterCount(), r.values);
        // The admission number is parameter 0 of the report with one value and parameter 8 of the
        // one with sixteen. Parameters are read by position, so a change in their order has to be
        // repeated here.
        EXPECT_EQ(ws().CurrentReport->parameterValue(r.values == 1 ? 0 : 8), Value("260401"));
        if (r.values == 16) {
            EXPECT_EQ(ws().CurrentReport->parameterValue(4), Value("BAUTISTA ,ANA GO"));
            EXPECT_EQ(ws().CurrentReport->parameterValue(7), Value("LINGKOD HEALTH CARE"));
            EXPECT_EQ(ws().CurrentReport->parameterValue(12), Value("301"));
        }
    }

    dialogs.expectPopup(QStringLiteral("Personal Info"));
    dialogs.expectModal<frmInfo>([](frmInfo &info) {
        EXPECT_EQ(info.windowTitle(), QStringLiteral("Patient's Inquiry"));
        // The inquiry shows the name as the list writes it, with the comma directly after the last
        // name, unlike the record checked above.
        EXPECT_EQ(info.lblPatient->text(), QStringLiteral("BAUTISTA, ANA GO"));
        EXPECT_EQ(info.lblInfo[0]->text(), QStringLiteral("0100020"));
        EXPECT_EQ(info.lblInfo[1]->text(), QStringLiteral("260401"));
        EXPECT_EQ(info.lblInfo[2]->text(), QStringLiteral("12/28/2026 02:05:00 PM"));
        EXPECT_EQ(info.lblInfo[3]->text(), QStringLiteral("301"));
        testui::saveScreenshot(info, QStringLiteral("frmInfo"));
        info.close();
    });
    testui::clickCell(grid(), 2, 3, Qt::RightButton);
    dialogs.verifyAllShown();

    // Switching to out-patients replaces the rows, so row 1 is now the registration made at the
    // beginning and not an admission.
    testui::click(*w.optPatientType[1]);
    dialogs.expectPopup(QStringLiteral("Personal Info"));
    dialogs.expectModal<frmInfo>([](frmInfo &info) {
        EXPECT_EQ(info.lblInfo[1]->text(), QStringLiteral("880001B"));
        // The form shows ER/OPD for an out-patient, whereas the shared record holds OPD as the
        // room.
        EXPECT_EQ(info.lblInfo[3]->text(), QStringLiteral("ER/OPD"));
        info.close();
    });
    testui::clickCell(grid(), 1, 3, Qt::RightButton);
    dialogs.verifyAllShown();
}

TEST_F(PatientList, TheMainWindowShowsTheListAndTheChartMaximisedInItsArea)
{
    inPatients(1);
    mdiDRMenu &main = mainWindow();
    dialogs.expectModal<frmSplash>([](frmSplash &s) { s.tmrSplash_Timer(); });
    main.Timer1_Timer();
    dialogs.verifyAllShown();
    frmSearch *shown = ws().forms().find<frmSearch>();
    ASSERT_TRUE(shown);
    QMdiSubWindow *sub = main.mdiArea->activeSubWindow();
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->widget(), shown);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(cell(1, 2), QStringLiteral("260400"));

    testui::doubleClickCell(grid(), 1, 1);
    ASSERT_TRUE(chart());
    // The chart becomes the active sub-window while the list stays open behind it, which the next
    // steps rely on to bring the same list back.
    EXPECT_EQ(main.mdiArea->activeSubWindow()->widget(), chart());
    EXPECT_TRUE(main.mdiArea->activeSubWindow()->isMaximized());

    // "&Patient List" and the toolbar's "Patient List" bring the same list forward.
    main.mnuOpen->trigger();
    EXPECT_EQ(main.mdiArea->activeSubWindow(), sub);
    // The last sub-window, the chart, is activated again; otherwise the list would already be in
    // front and the toolbar call would prove nothing.
    main.mdiArea->setActiveSubWindow(main.mdiArea->subWindowList().last());
    main.Toolbar1_ButtonClick(QStringLiteral("Open"));
    EXPECT_EQ(main.mdiArea->activeSubWindow(), sub);
    EXPECT_EQ(ws().forms().find<frmSearch>(), shown);

    // A window opened from the chart and closed again gives the chart back.
    main.mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(chart()->parentWidget()));
    // The area wraps the plain widget in a sub-window of its own and takes ownership of both, so
    // the test deletes neither. Such a sub-window is deleted once closed, so the pointer is not
    // used after the close below.
    QMdiSubWindow *viewer = main.mdiArea->addSubWindow(new QWidget);
    viewer->showMaximized();
    main.mdiArea->setActiveSubWindow(viewer);
    ASSERT_EQ(main.mdiArea->activeSubWindow(), viewer);
    viewer->close();
    ASSERT_TRUE(main.mdiArea->activeSubWindow());
    EXPECT_EQ(main.mdiArea->activeSubWindow()->widget(), chart());
}

TEST_F(PatientList, ASearchThatFindsNobodyLeavesOneBlankDisabledRowAndNoLinks)
{
    inPatients(1);
    frmSearch &w = list();
    // A patient is chosen first so that the search has a filled record and enabled links to clear.
    testui::clickCell(grid(), 1, 1);
    ASSERT_TRUE(w.lblProcedures[0]->isEnabled());
    w.txtSearch[0]->setFocus();
    testui::type(*w.txtSearch[0], "ZZZ");
    testui::press(*w.txtSearch[0], Qt::Key_Return);
    EXPECT_EQ(grid().rows(), 2);
    EXPECT_EQ(cell(1, 1), QString());
    // The captions must survive an empty result, as the grid is not simply wiped.
    EXPECT_EQ(cell(0, 1), QStringLiteral("Hospital #"));
    EXPECT_FALSE(grid().isEnabled());
    EXPECT_EQ(w.lblRecNum->text(), QString());
    EXPECT_EQ(ws().SelectedPatient.SelectedHospNum, QString());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(w.lblProcedures[i]->isEnabled()) << "link " << i;
}

TEST_F(PatientList, AFailingListProcedureIsToldAndLeavesAnEmptyList)
{
    inPatients(1);
    frmSearch &w = list();
    // The failure is set up after the first load has succeeded, so it strikes the refresh below.
    // It applies to one call: the second refresh in this test has to work again.
    t.db().faults().failOnCall(QStringLiteral("STATION..sp_Get_ZTKPatient_New"));
    dialogs.expectMessageStartingWith(QStringLiteral("Error While Loading the Patient List: "), {}, Dialogs::Icon::Critical);
    testui::click(*w.Command2);
    dialogs.verifyAllShown();
    EXPECT_EQ(grid().rows(), 2);
    EXPECT_EQ(cell(0, 3), QStringLiteral(" Patient Name                    "));
    EXPECT_FALSE(grid().isEnabled());
    // The same button brings the list back after the error, without reopening the form.
    testui::click(*w.Command2);
    EXPECT_EQ(names(), (QStringList{"AQUINO, JOSE"}));
}

TEST_F(PatientList, TheGridFillsTheWindowRightOfTheSearchColumn)
{
    frmSearch &w = list();
    w.resize(forms::twipsToPixels(15000), forms::twipsToPixels(9000));
    // The resize reaches the form as an event, so the queue is run before the positions are read.
    QApplication::processEvents();
    EXPECT_EQ(forms::leftTwips(w.Frame2), forms::leftTwips(w.Frame1));
    EXPECT_EQ(forms::heightTwips(w.Frame2), forms::heightTwips(w.Frame1));
    EXPECT_EQ(forms::widthTwips(w.Picture1), forms::widthTwips(w.Frame1));
    EXPECT_EQ(forms::topTwips(w.Picture1) + forms::heightTwips(w.Picture1), 9000) << "down to the window's bottom";
    // The grid begins 100 twips to the right of the search column. Positions are stored in whole
    // pixels, so the comparison allows a difference of one pixel's worth of twips.
    EXPECT_NEAR(forms::leftTwips(w.mshflexList), forms::widthTwips(w.Frame2) + 100, forms::kTwipsPerPixel); // to the nearest pixel
    EXPECT_NEAR(forms::leftTwips(w.mshflexList) + forms::widthTwips(w.mshflexList), 15000, forms::kTwipsPerPixel);
    EXPECT_EQ(forms::heightTwips(w.mshflexList), 9000);
}

// The demo unit, as the nurse sees it on opening the workstation.
TEST(PatientListDemo, LooksLikeTheUnitsListWithBilledAndCashBasisPatients)
{
    // Declared first and therefore destroyed last, so the scripted dialogs outlive the workstation
    // and the main window.
    ScriptedDialogs dialogs;
    TestWorkstation t;
    wireSubsystems(t.ws());
    mdiDRMenu main(t.ws(), StartupEnvironment{});
    main.resize(1280, 800);
    testui::showActive(main);
    dialogs.expectModal<frmSplash>([](frmSplash &s) { s.tmrSplash_Timer(); });
    main.Timer1_Timer();
    dialogs.verifyAllShown();
    // Both timers are stopped so that they cannot fire during the checks or change the window
    // before the screenshot.
    main.tmrComm->stop();
    main.tmrButton->stop();
    frmSearch &w = t.ws().forms().get<frmSearch>(t.ws());
    FlexGrid &g = *w.mshflexList;
    // Row 0 is the caption row, hence the minus one. The counts in this test are lower limits, so
    // adding patients to the demo unit does not break it.
    ASSERT_GE(g.rows() - 1, 55);
    int billed = 0, cash = 0;
    for (int r = 1; r < g.rows(); ++r) {
        // Each comparison adds 1 when it is true. Column 3 can stand for the whole row, because
        // the text colour does not vary between columns.
        billed += g.cellForeColor(r, 3) == kBlue;
        cash += g.cellForeColor(r, 3) == kRed;
    }
    EXPECT_GE(billed, 3);
    EXPECT_GE(cash, 3);
    // The first cash-basis row is searched by colour, not by a fixed number, so the test does not
    // depend on where that patient falls in the demo data.
    for (int r = 1; r < g.rows(); ++r) {
        if (g.cellForeColor(r, 3) != kRed)
            continue;
        testui::clickCell(g, r, 3);
        break;
    }
    EXPECT_TRUE(w.lblLegend[1]->isVisible());
    EXPECT_TRUE(w.lblLegend[1]->text().startsWith(QStringLiteral("CASH BASIS: ")));
    EXPECT_FALSE(t.ws().SelectedPatient.PatientRoomID.isEmpty());
    testui::saveScreenshot(main, QStringLiteral("frmSearch"));

    testui::click(*w.optPatientType[1]);
    EXPECT_GE(g.rows() - 1, 140);
    testui::clickCell(g, 3, 3);
    // Out-patient numbers in the demo data end in B, which shows that the row comes from the
    // registrations and not from the admissions listed before.
    EXPECT_TRUE(t.ws().SelectedPatient.SelectedIDNum.endsWith(u'B'));
    testui::saveScreenshot(w, QStringLiteral("frmSearch-outpatients"));
}

} // namespace
