// The department pickers and the other-departments list that opens them:
// what a tick in a picker writes into the order grid, how a refusal or an
// untick keeps list and grid in step, the ticks kept while a picker is
// hidden, and each way a click in the other-departments list ends.
#include "kestrova/orders/cataloguelist.h"
#include "kestrova/orders/departmentpicker.h"
#include "kestrova/orders/frmremarks.h"
#include "kestrova/orders/frmrequest.h"
#include "orderfixture.h"
#include "platform/data/connection.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

using values::makeDateTime;

// Drives the department pickers and the other-departments list through real clicks, with every
// dialog scripted beforehand. The fixture builds a catalogue with CT and audiometry exams and
// seven departments, then loads the tab on a stopped clock. A tick in a picker runs the status
// check, the remarks dialog and the price lookup before its order line is written, and the tests
// stop it at different points on that path. Modal windows open inside the click, so their handlers
// must be queued first and must close the window for the click to return. The order grid and the
// ticks are compared after each click.
const QString kTitle = QStringLiteral("Message");
// The server clock stands here, so a request of 29 December 21:40 is from the day before and one
// processed on 30 December 07:15 counts as processed today.
const QDateTime kNow = makeDateTime(2026, 12, 30, 10, 0, 0);

// An order tab with CT exams of three kinds of price use (900, 4500 and none), one audiometry
// exam, and departments that open a picker (CT, AU, HS), request entry (MI, WC) or nothing (NE,
// XX).
struct Pickers : ScriptedOrderTab
{
    explicit Pickers(ScriptedDialogs &d) : ScriptedOrderTab(d, kNow)
    {
        catalogue.departmentExam(QStringLiteral("CT"), QStringLiteral("CTHP"), QStringLiteral("CT SCAN, HEAD PLAIN"), 900);
        catalogue.departmentExam(QStringLiteral("CT"), QStringLiteral("CTWA"), QStringLiteral("CT SCAN, WHOLE ABDOMEN"), 4500);
        catalogue.departmentExam(QStringLiteral("CT"), QStringLiteral("CTC"), QStringLiteral("CT SCAN, CHEST"), 0); // no price
        catalogue.departmentExam(QStringLiteral("AU"), QStringLiteral("PTA"), QStringLiteral("PURE TONE AUDIOMETRY"), 600);
        const char *const departments[][2] = {{"CT", "CT-SCAN"},    {"AU", "AUDIOMETRY"}, {"HS", "HEART STATION"},
                                              {"MI", "MRI"},        {"WC", "CENTRE FOR WOMEN"},
                                              {"NE", "NEUROLOGY"}, {"XX", "ACUPUNCTURE"}};
        int order = 0;
        for (const auto &d : departments) {
            // Each department gets its name here and its place in the request list just below;
            // both must be stored before load() fills the other-departments list.
            database().insert(QStringLiteral("BUILD_FILE.tbCoRevenueCode"),
                              {{"RevenueID", Value(d[0])}, {"ItemName", Value(d[1])}});
            catalogue.requestDepartment(QString::fromLatin1(d[0]), ++order);
        }
        load();
    }

    // Repeated calls for one code reach the same window, so ticks set earlier are still there. The
    // code must belong to a department that has a picker, because the result is dereferenced at
    // once.
    DepartmentPicker &picker(const char *code) { return *departmentPicker(ws(), page, QString::fromLatin1(code)); }
    CatalogueList &ct() { return *picker("CT").list(); }
    // A picker shown as the other-departments list would, so clicks reach it.
    DepartmentPicker &show(const char *code)
    {
        // Works on the shared picker, so what the test does here is also seen later through
        // picker() and ct().
        DepartmentPicker &p = picker(code);
        testui::showActive(p);
        return p;
    }
    // The other-departments line of a code.
    int othersLine(const QString &code)
    {
        // A line's text ends with its department code, so the end of the text identifies it; the
        // first match wins and -1 means no such line.
        for (int row = 0; row < page.lstListOthers->count(); ++row)
            if (page.lstListOthers->text(row).endsWith(code))
                return row;
        return -1;
    }
    void clickOthers(const QString &code) { testui::clickLine(*page.lstListOthers, othersLine(code)); }
    // The line is looked up again at each call, so no row number is kept between clicks.
    bool othersTicked(const QString &code) { return page.lstListOthers->isChecked(othersLine(code)); }
};

TEST(DepartmentPickers, ATickWritesTheExamsOrderLineAndAnUntickTakesItOut)
{
    // The dialogs come before the fixture, which keeps a reference to them and so must not outlive
    // them.
    ScriptedDialogs dialogs;
    Pickers p(dialogs);
    p.show("CT");
    // For a picker exam the remarks dialog gets neither exam nor department code, and its specimen
    // controls are disabled; a laboratory pick passes both codes.
    dialogs.expectModal<frmRemarks>([](frmRemarks &w) {
        EXPECT_TRUE(w.ExamID().isEmpty());
        EXPECT_TRUE(w.DeptID().isEmpty());
        EXPECT_FALSE(w.cmdSpecimen->isEnabled());
        EXPECT_FALSE(w.lblSpecimen[1]->isEnabled());
        w.Option1[frmRemarks::kStat]->click();
        w.txtRemarks->setPlainText(QStringLiteral("R/O BLEED"));
        w.Command1->click();
    });
    p.click(p.ct(), QStringLiteral("CTWA"));
    dialogs.verifyAllShown();
    // The row is read from the list and not assumed, since the order line must carry this row's
    // text and number.
    const int at = OrderTab::lineOf(p.ct(), QStringLiteral("CTWA"));
    ASSERT_EQ(p.orderedCodes(), QStringList{"CTWA"});
    const OrderLine line = ordergrid::read(*p.page.mshflexOrders, 1);
    EXPECT_EQ(line.dept, "CT");
    // The order line keeps the first letter of the catalogue name and puts the rest in lower case:
    // "CT SCAN, WHOLE ABDOMEN" becomes "Ct scan, whole abdomen".
    EXPECT_EQ(line.description, "Ct scan, whole abdomen");
    EXPECT_EQ(line.qty, "1");
    // The catalogue price 4500 becomes 5040 for room class C, which is 1.12 times as much; the
    // leading blank is the place of the sign.
    EXPECT_EQ(line.amount, " 5040") << "room class C";
    EXPECT_EQ(line.section, "");
    EXPECT_EQ(line.stat, "Y");
    EXPECT_EQ(line.remarks, "R/O BLEED");
    EXPECT_EQ(line.list, "lstListCT");
    EXPECT_EQ(line.string, p.ct().text(at));
    EXPECT_EQ(line.index, QString::number(at));
    // With the specimen button disabled the dialog leaves "0" here.
    EXPECT_EQ(line.specimen, "0");
    EXPECT_EQ(line.amPickUp, "0");
    EXPECT_TRUE(p.ct().isChecked(at));

    p.order(p.ct(), QStringLiteral("CTC"));
    EXPECT_EQ(p.orderedCodes(), (QStringList{"CTWA", "CTC"})) << "the next tick adds a row at the end";
    EXPECT_EQ(p.cell(2, ordergrid::AMOUNT), "") << "an exam without a price";
    EXPECT_EQ(p.cell(2, ordergrid::INDEX), "0") << "the top line of the list";

    // CTWA is in row 1 and CTC in row 2; the untick must take out the line of its own code and
    // leave the other.
    p.click(p.ct(), QStringLiteral("CTWA"));
    EXPECT_EQ(p.orderedCodes(), QStringList{"CTC"});
    p.click(p.ct(), QStringLiteral("CTC"));
    EXPECT_TRUE(p.orderedCodes().isEmpty());
    EXPECT_EQ(p.page.mshflexOrders->rows(), 2) << "the only line leaves one blank row";
    for (int col = ordergrid::DEPT; col <= ordergrid::AMPICKUP; ++col)
        EXPECT_EQ(p.cell(1, col), "");
}

TEST(DepartmentPickers, AnAudiometryLineHasNoAmountAndNoStatFlag)
{
    ScriptedDialogs dialogs;
    Pickers p(dialogs);
    p.show("AU");
    // A marker value: if the pick copied the shared amount, " 77" would appear in the order line,
    // and if it looked up a price the marker would be overwritten.
    p.ws().ExamAmount = QStringLiteral(" 77");
    dialogs.expectModal<frmRemarks>([](frmRemarks &w) {
        // STAT is chosen on purpose, to show that the answer does not reach an audiometry line.
        w.Option1[frmRemarks::kStat]->click();
        w.Command1->click();
    });
    p.click(*p.picker("AU").list(), QStringLiteral("PTA"));
    dialogs.verifyAllShown();
    ASSERT_EQ(p.orderedCodes(), QStringList{"PTA"});
    EXPECT_EQ(p.cell(1, ordergrid::AMOUNT), "");
    EXPECT_EQ(p.cell(1, ordergrid::STAT), "");
    EXPECT_EQ(p.cell(1, ordergrid::LIST), "lstListAudio");
    EXPECT_EQ(p.ws().ExamAmount, " 77") << "no price is looked up";
}

TEST(DepartmentPickers, EveryWayATickEnds)
{
    // The times in these messages must equal those given to logBook() in the table, because the
    // text is built from them.
    const QString pending = pendingMessage(makeDateTime(2026, 12, 29, 21, 40, 0));
    const QString processed = processedTodayMessage(makeDateTime(2026, 12, 30, 7, 15, 0));
    using Message = ScriptedDialogs::ExpectedMessage;
    // Each row sets up one obstacle for a tick on CTHP. CTWA is ordered beforehand in all of them,
    // so it stands first in every list of codes, and CTHP follows only where the tick succeeds.
    const struct
    {
        const char *what;
        std::function<void(Pickers &)> setUp;
        QList<Message> messages; // before the remarks dialog, if it opens
        // True also for the failing price lookup: the price is read after the remarks dialog, so
        // the dialog is answered and the tick is still taken back.
        bool remarks;
        bool ticked;
        QStringList codes;
        // Kept apart from the earlier messages because dialogs are queued in the order they
        // appear, with the remarks dialog between the two groups.
        QList<Message> after = {}; // after the remarks dialog
    } cases[] = {
        {"pending", [](Pickers &p) { p.logBook("CTHP", "CT", makeDateTime(2026, 12, 29, 21, 40, 0)); },
         {shown(pending, QStringLiteral("Message "), Dialogs::Icon::None)}, false, false, {"CTWA"}},
        {"pending at another department passes", [](Pickers &p) { p.logBook("CTHP", "XR", makeDateTime(2026, 12, 29, 21, 40, 0)); },
         {}, true, true, {"CTWA", "CTHP"}},
        {"processed today, not repeated",
         [](Pickers &p) { p.logBook("CTHP", "CT", makeDateTime(2026, 12, 30, 6, 0, 0), makeDateTime(2026, 12, 30, 7, 15, 0)); },
         {shown(processed, QStringLiteral("Message "), Dialogs::Icon::Critical, Dialogs::Answer::No)}, false, false, {"CTWA"}},
        {"processed today, repeated",
         [](Pickers &p) { p.logBook("CTHP", "CT", makeDateTime(2026, 12, 30, 6, 0, 0), makeDateTime(2026, 12, 30, 7, 15, 0)); },
         {shown(processed, QStringLiteral("Message "), Dialogs::Icon::Critical, Dialogs::Answer::Yes)}, true, true,
         {"CTWA", "CTHP"}},
        {"the check fails",
         [](Pickers &p) { p.database().db().faults().failOnCall(QStringLiteral("STATION..Nurse_CheckExamStatus")); },
         {shown(QStringLiteral("Error While Requesting Exam  Injected failure"), {}, Dialogs::Icon::None)}, false, false, {"CTWA"}},
        {"the price lookup fails",
         [](Pickers &p) { p.database().db().faults().failOnCall(QStringLiteral("STATION..Nurse_GetExamAmount")); },
         {}, true, false, {"CTWA"}, {shown(QStringLiteral("Error While Requesting Exam  Injected failure"), {}, Dialogs::Icon::None)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        // A new tab and database for each case, so that log book rows and injected faults do not
        // reach the next one.
        Pickers p(dialogs);
        p.show("CT");
        p.order(p.ct(), QStringLiteral("CTWA"));
        // Runs after CTWA is ordered; set earlier, an injected fault would strike that order
        // instead of the CTHP click.
        c.setUp(p);
        for (const Message &m : c.messages)
            dialogs.expect(m);
        if (c.remarks)
            expectRemarksEnter(dialogs);
        for (const Message &m : c.after)
            dialogs.expect(m);
        p.click(p.ct(), QStringLiteral("CTHP"));
        dialogs.verifyAllShown();
        EXPECT_EQ(p.isTicked(p.ct(), QStringLiteral("CTHP")), c.ticked);
        EXPECT_TRUE(p.isTicked(p.ct(), QStringLiteral("CTWA"))) << "the other tick stays";
        EXPECT_EQ(p.orderedCodes(), c.codes);
    }
}

TEST(DepartmentPickers, ALineAlreadyInTheOrderGridGetsNoSecondLineNorChecks)
{
    ScriptedDialogs dialogs;
    Pickers p(dialogs);
    p.show("CT");
    p.order(p.ct(), QStringLiteral("CTHP"));
    // The tick taken away by code, the order line left: a pending request
    // would refuse a fresh pick, but this line's order is there already.
    const int at = OrderTab::lineOf(p.ct(), QStringLiteral("CTHP"));
    // Changing the tick by code, not by a click, leaves the order line alone, so list and grid now
    // disagree.
    p.ct().setChecked(at, false);
    p.logBook(QStringLiteral("CTHP"), QStringLiteral("CT"), makeDateTime(2026, 12, 29, 21, 40, 0));
    // No dialog is queued: the existing order line is found before the status check, so neither
    // the pending message nor the remarks dialog may appear.
    p.click(p.ct(), QStringLiteral("CTHP"));
    dialogs.verifyAllShown();
    EXPECT_EQ(p.orderedCodes(), QStringList{"CTHP"});
    EXPECT_TRUE(p.isTicked(p.ct(), QStringLiteral("CTHP"))) << "tick and order line agree";
}

TEST(DepartmentPickers, ExitHidesThePickerAndTheTicksWaitForTheNextOpening)
{
    ScriptedDialogs dialogs;
    Pickers p(dialogs);
    // Kept so that the end of the test can compare addresses and show that both openings used this
    // one window.
    DepartmentPicker &ct = p.picker("CT");
    const QString line = p.page.lstListOthers->text(p.othersLine(QStringLiteral("CT")));
    dialogs.expectModal<frmCTfile>([&](frmCTfile &w) {
        EXPECT_EQ(w.windowTitle(), "CT Scan Examinations");
        EXPECT_EQ(w.txtCtdept->text(), line);
        EXPECT_FALSE(w.txtCtdept->isVisible());
        // The remarks dialog opens on top of the picker, so it is queued from inside the picker's
        // handler, just before the click that needs it.
        expectRemarksEnter(dialogs);
        p.click(*w.lstListCT, QStringLiteral("CTHP"));
        testui::click(*w.cmdCtexit);
    });
    p.clickOthers(QStringLiteral("CT"));
    dialogs.verifyAllShown();
    EXPECT_FALSE(ct.isVisible());
    EXPECT_FALSE(p.othersTicked(QStringLiteral("CT"))) << "Exit takes the department's tick back";
    EXPECT_EQ(p.orderedCodes(), QStringList{"CTHP"});

    dialogs.expectModal<frmCTfile>([&](frmCTfile &w) {
        EXPECT_TRUE(p.isTicked(*w.lstListCT, QStringLiteral("CTHP"))) << "the tick of the first opening";
        EXPECT_TRUE(p.othersTicked(QStringLiteral("CT"))) << "ticked while the picker is open";
        w.close(); // the system's close does what Exit does
    });
    // The first exit took the department's tick back, so this click ticks it again and opens the
    // picker a second time.
    p.clickOthers(QStringLiteral("CT"));
    dialogs.verifyAllShown();
    EXPECT_EQ(p.ws().forms().find<frmCTfile>(), &ct) << "hidden, not unloaded";
    EXPECT_FALSE(p.othersTicked(QStringLiteral("CT")));
    EXPECT_TRUE(p.isTicked(*ct.list(), QStringLiteral("CTHP")));
}

TEST(DepartmentPickers, RemovingTheOrderLineInTheChartUnticksThePickersLine)
{
    ScriptedDialogs dialogs;
    Pickers p(dialogs);
    p.show("CT");
    p.order(p.ct(), QStringLiteral("CTHP"));
    // The picker is hidden before the removal, so its tick has to be cleared while nobody can see
    // the list.
    p.picker("CT").exitPicker();
    // The removal works on the current row, so the order line is made current first.
    p.page.mshflexOrders->setCurrentCell(1, ordergrid::DESCRIPTION);
    p.page.removeCurrentOrderLine();
    EXPECT_FALSE(p.isTicked(p.ct(), QStringLiteral("CTHP")));
    EXPECT_TRUE(p.orderedCodes().isEmpty());
}

// Each way a click in the other-departments list ends, with the guard's
// verdict as the chart gives it.
TEST(OtherDepartments, EachClickRunsTheRightAndTheGuardThenOpensItsWindow)
{
    using Verdict = RequestVerdict;
    const QString noRight = QStringLiteral("Sorry you don't have access right to Request Exams!");
    // Picker departments (CT, AU, HS) ask the guard the full question; the others, and any untick
    // that gets that far, ask the one without cash basis. A missing right stops the click before
    // the guard is asked. A refusal takes the tick back for a picker department but leaves it for
    // NE and XX.
    const struct
    {
        const char *what;
        const char *code;
        bool untick;          // the click takes a tick away
        const char *rights;
        Verdict verdict;      // the guard's answer
        QStringList asked;    // what the guard was asked
        QString message;      // shown by the list itself
        const char *opens;    // the picker shown, or request entry's caption, or nullptr
        // False also where a window opened: it is closed again within the click, and closing it
        // takes the tick back.
        bool tickedAfter;
    } cases[] = {
        {"no right, picker department", "CT", false, "|2", Verdict::Allowed, {}, noRight, nullptr, false},
        {"no right, request entry", "MI", false, "|2", Verdict::Allowed, {}, noRight, nullptr, false},
        {"no right, neurology", "NE", false, "", Verdict::Allowed, {}, noRight, nullptr, true},
        {"cleared or cash basis", "AU", false, "|1", Verdict::Refused, {"AU"}, {}, nullptr, false},
        {"cleared, neurology keeps its tick", "NE", false, "|1", Verdict::Refused, {"NE without cash basis"}, {}, nullptr, true},
        {"cleared, an unknown department keeps its tick", "XX", false, "|1", Verdict::Refused,
         {"XX without cash basis"}, {}, nullptr, true},
        {"account closed", "HS", false, "|1", Verdict::AccountClosed, {"HS"}, {}, nullptr, true},
        {"allowed, the picker opens", "HS", false, "|1", Verdict::Allowed, {"HS"}, {}, "frmHeart", false},
        {"allowed, MRI request entry", "MI", false, "|1", Verdict::Allowed, {"MI without cash basis"}, {},
         "MRI Request Entry", false},
        {"allowed, centre for women", "WC", false, "|1", Verdict::Allowed, {"WC without cash basis"}, {},
         "Centre for Women Request Entry", false},
        {"allowed, neurology opens nothing", "NE", false, "|1", Verdict::Allowed, {"NE without cash basis"}, {}, nullptr, true},
        {"allowed, an unknown department opens nothing", "XX", false, "|1", Verdict::Allowed, {"XX without cash basis"}, {},
         nullptr, true},
        {"taking a tick away opens nothing", "CT", true, "|1", Verdict::Allowed, {"CT without cash basis"}, {}, nullptr, false},
        {"taking a tick away still hears the right", "CT", true, "", Verdict::Allowed, {}, noRight, nullptr, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedDialogs dialogs;
        Pickers p(dialogs);
        const QString code = QString::fromLatin1(c.code);
        // Ticked by code, which runs none of the list's checks, so that the click below is the one
        // that unticks.
        if (c.untick)
            p.page.lstListOthers->setChecked(p.othersLine(code), true);
        p.setRights(QString::fromLatin1(c.rights));
        // Both questions get the same answer, so the list of what was asked is what shows which of
        // them the click used.
        p.chart.verdict = p.chart.verdictWithoutCashBasis = c.verdict;
        if (!c.message.isEmpty())
            dialogs.expectMessage(c.message, kTitle, Dialogs::Icon::Information);
        // The column holds either a window caption or a form name; the ending "Request Entry"
        // tells the two apart.
        if (c.opens && QByteArrayView(c.opens).endsWith("Request Entry"))
            dialogs.expectModal<frmRequest>([&](frmRequest &w) {
                EXPECT_EQ(w.windowTitle(), QString::fromLatin1(c.opens));
                EXPECT_EQ(w.txtDept->text(), code);
                w.cmdOption[frmRequest::kExit]->click();
            });
        else if (c.opens)
            dialogs.expectModal(QString::fromLatin1(c.opens), [&](QWidget &w) {
                // Casting to a reference throws if the window is not a picker, so a wrong window
                // cannot go unnoticed.
                auto &picker = dynamic_cast<DepartmentPicker &>(w);
                EXPECT_EQ(picker.departmentBox()->text(), p.page.lstListOthers->text(p.othersLine(code)));
                // The picker runs modally inside the click, which returns only once the handler
                // has left it.
                picker.exitPicker();
            });
        p.clickOthers(code);
        dialogs.verifyAllShown();
        // An empty list here means that the click ended before the guard was reached.
        EXPECT_EQ(p.chart.asked, c.asked);
        EXPECT_EQ(p.othersTicked(code), c.tickedAfter);
        EXPECT_TRUE(p.orderedCodes().isEmpty()) << "the list orders nothing itself";
    }
}

TEST(OtherDepartments, AFailingRightCheckIsReportedAndTakesTheTickBack)
{
    ScriptedDialogs dialogs;
    Pickers p(dialogs);
    // Armed after the fixture has filled its tables, so the failure meets the click's first
    // database call, the check of the right.
    p.database().db().faults().failAt(1);
    dialogs.expectMessage(QStringLiteral("Error While Requesting Exam  Injected failure"), {}, Dialogs::Icon::None);
    p.clickOthers(QStringLiteral("CT"));
    dialogs.verifyAllShown();
    EXPECT_FALSE(p.othersTicked(QStringLiteral("CT")));
    EXPECT_FALSE(p.picker("CT").isVisible());
}

} // namespace
