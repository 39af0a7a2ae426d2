// The report date prompt, shown modally as its callers show it.
#include "kestrova/common/frmreport.h"
#include "kestrova/common/workstation.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QDateEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// An afternoon time on a day above 12: the pickers must take the date without the time, and a swap
// of day and month could not go unnoticed.
const QDateTime kServerNow = values::makeDateTime(2026, 3, 14, 15, 42, 7);

} // namespace

// Checks what the constructor alone does; the window is not shown until the end, for the
// screenshot.
TEST(frmReport, OpensWithBothPickersOnTheServerDateAndBothResultsEmpty)
{
    // Both strings start with a period in them, so finding them empty afterwards proves that the
    // constructor cleared the caller's variables through its references.
    QString from = QStringLiteral("01/01/2026"), to = QStringLiteral("01/02/2026");
    frmReport prompt(kServerNow, from, to);
    EXPECT_EQ(prompt.windowTitle(), QStringLiteral("ENTER Report Date"));
    EXPECT_EQ(prompt.dtpFrom->date(), QDate(2026, 3, 14));
    EXPECT_EQ(prompt.dtpTo->date(), QDate(2026, 3, 14));
    EXPECT_TRUE(from.isEmpty());
    EXPECT_TRUE(to.isEmpty());
    EXPECT_EQ(prompt.cmdOption[0]->text(), QStringLiteral("&OK"));
    EXPECT_EQ(prompt.cmdOption[1]->text(), QStringLiteral("&CANCEL"));
    // The object name carries the index in brackets. Tests that look controls up by name, such as
    // the Enter test for the dialogs, rely on this form.
    EXPECT_EQ(&testui::control<QPushButton>(&prompt, QStringLiteral("cmdOption(1)")), prompt.cmdOption[1]);
    EXPECT_FALSE(prompt.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(prompt.windowFlags() & Qt::WindowMaximizeButtonHint);
    testui::showActive(prompt);
    testui::saveScreenshot(prompt, QStringLiteral("frmReport"));
}

// Runs each way of ending the prompt, with and without a refused OK first. Only an accepted OK may
// write the period, as month/day/year text; Cancel and the close box must leave both results
// empty.
TEST(frmReport, ReturnsThePeriodOrNothingAsTheNurseAnswers)
{
    enum class Ends { Ok, Cancel, CloseBox };
    const struct
    {
        const char *what;
        QDate from, to;
        Ends ends;
        bool refusedFirst; // OK with FROM after TO before the dates are put right
        const char *expectedFrom, *expectedTo;
    } cases[] = {
        {"the same day", {2026, 3, 14}, {2026, 3, 14}, Ends::Ok, false, "03/14/2026", "03/14/2026"},
        {"a month", {2026, 2, 1}, {2026, 2, 28}, Ends::Ok, false, "02/01/2026", "02/28/2026"},
        {"FROM after TO, then put right", {2026, 2, 1}, {2026, 3, 1}, Ends::Ok, true, "02/01/2026", "03/01/2026"},
        {"cancelled", {2026, 2, 1}, {2026, 2, 28}, Ends::Cancel, false, "", ""},
        {"FROM after TO, then cancelled", {2026, 2, 1}, {2026, 2, 28}, Ends::Cancel, true, "", ""},
        {"closed by its close box", {2026, 2, 1}, {2026, 2, 28}, Ends::CloseBox, false, "", ""},
        {"FROM after TO, then closed", {2026, 2, 1}, {2026, 2, 28}, Ends::CloseBox, true, "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QString from, to;
        frmReport prompt(kServerNow, from, to);
        prompt.setWindowTitle(QStringLiteral("Enter Report Date for Audit Report"));
        ScriptedDialogs dialogs;
        // The script is only stored here and runs inside showModal() below, so the variables it
        // captures by reference must still be alive then. They are, as all belong to the same turn
        // of the loop.
        dialogs.expectModal<frmReport>([&](frmReport &p) {
            if (c.refusedFirst) {
                // FROM is just one day after TO, 1 April against 31 March. The day numbers alone,
                // 1 and 31, would look in order, so the refusal has to come from comparing whole
                // dates.
                p.dtpFrom->setDate(QDate(2026, 4, 1));
                p.dtpTo->setDate(QDate(2026, 3, 31));
                // Scripted before the click, because the message comes up while the click is being
                // handled.
                dialogs.expectMessage(QStringLiteral("Invalid dates!...."), QString(), Dialogs::Icon::None);
                testui::click(*p.cmdOption[0]);
                EXPECT_TRUE(p.isVisible()) << "stays open";
                // A refused OK must not write half a period: both results are still empty at this
                // point.
                EXPECT_TRUE(from.isEmpty() && to.isEmpty());
            }
            // Replaces the refused dates, or the server date when nothing was refused. The
            // cancelled cases also hold a valid period here, so an empty result comes from the way
            // out and not from bad dates.
            p.dtpFrom->setDate(c.from);
            p.dtpTo->setDate(c.to);
            switch (c.ends) {
            case Ends::Ok:
                testui::click(*p.cmdOption[0]);
                break;
            case Ends::Cancel:
                testui::click(*p.cmdOption[1]);
                break;
            case Ends::CloseBox:
                p.close();
                break;
            }
        });
        // Returns once the script has ended the prompt, so the results can be read straight after
        // it.
        Dialogs::current().showModal(prompt);
        dialogs.verifyAllShown();
        EXPECT_FALSE(prompt.isVisible());
        EXPECT_EQ(from, QString::fromLatin1(c.expectedFrom));
        EXPECT_EQ(to, QString::fromLatin1(c.expectedTo));
    }
}

// The unit's reports ask for their period on the workstation's own
// results: a prompt cancelled after an answered one leaves no period.
TEST(frmReport, ACancelledPromptLeavesNothingOfTheEarlierPeriod)
{
    Workstation ws;
    ws.ServerNow = kServerNow;
    ScriptedDialogs dialogs;
    // Only FROM is changed. TO keeps the server date it opened with, which is why the period below
    // ends on 03/14/2026.
    dialogs.expectModal<frmReport>([](frmReport &p) {
        p.dtpFrom->setDate(QDate(2026, 3, 1));
        testui::click(*p.cmdOption[0]);
    });
    // The scripts are used in the order they were added: the first prompt is answered, the second
    // cancelled.
    dialogs.expectModal<frmReport>([](frmReport &p) { testui::click(*p.cmdOption[1]); });
    {
        frmReport first(ws.ServerNow, ws.ReportDateFrom, ws.ReportDateTo);
        Dialogs::current().showModal(first);
    }
    // The first period must really be there; without it, the empty results at the end would prove
    // nothing.
    ASSERT_EQ(ws.ReportDateFrom, QStringLiteral("03/01/2026"));
    ASSERT_EQ(ws.ReportDateTo, QStringLiteral("03/14/2026"));
    // The same two variables are handed over again. Opening the prompt clears them and Cancel
    // writes nothing back, so the earlier period cannot be taken for the new answer.
    frmReport second(ws.ServerNow, ws.ReportDateFrom, ws.ReportDateTo);
    Dialogs::current().showModal(second);
    dialogs.verifyAllShown();
    EXPECT_TRUE(ws.ReportDateFrom.isEmpty());
    EXPECT_TRUE(ws.ReportDateTo.isEmpty());
}
