// Enter and Esc in the program's dialogs, as a nurse uses them: Esc leaves
// a dialog that has a way out (a Cancel, Close or Exit button, or its close
// box) and leaves the others open; Enter on the focused way-out button
// presses it. Each dialog is made as its opener makes it, on the demo data.
#include "components/icdcodelist.h"
#include "kestrova/chart/chartheaderboxes.h"
#include "kestrova/chart/frmcheckdata.h"
#include "kestrova/chart/frmdelivery.h"
#include "kestrova/chart/frmfinal.h"
#include "kestrova/chart/frmmessage.h"
#include "kestrova/chart/frmpostdiet.h"
#include "kestrova/chart/frmstaff.h"
#include "kestrova/chart/sendrequeststab.h"
#include "kestrova/chart/vitalsignspage.h"
#include "kestrova/orders/departmentpicker.h"
#include "kestrova/orders/frmcytology.h"
#include "kestrova/orders/frmremarks.h"
#include "kestrova/orders/frmreprintlabform.h"
#include "kestrova/orders/frmrequest.h"
#include "kestrova/orders/sendrequestspage.h"
#include "kestrova/shell/frmaccesscode.h"
#include "kestrova/shell/frminfo.h"
#include "kestrova/common/frmreport.h"
#include "kestrova/common/frmrequestingdoctor.h"
#include "kestrova/common/frmsupervisoraccesscode.h"
#include "kestrova/common/frmtransaction_uservalidation.h"
#include "kestrova/common/frmuser.h"
#include "kestrova/shell/frmuserrights.h"
#include "kestrova/common/testworkstation.h"
#include "platform/data/connection.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textbox.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"
#include "kestrova/orders/demochart.h"
#include "kestrova/wiring.h"

#include <QApplication>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Everything one case needs. Members are built top to bottom and destroyed bottom to top, so the
// order matters: the workstation exists before it is wired, it is wired before the constructor
// opens the chart on it, and the scripted dialogs outlast them all.
struct Desk
{
    // The filter "1 = 1" holds for every row, so the chart opens without asking for a particular
    // patient.
    Desk() : chart(openDemoInPatient(t, QStringLiteral("1 = 1"))), boxes(*chart) {}
    ~Desk()
    {
        // This body runs before any member is destroyed, so the forms are unloaded while the
        // workstation and the scripted dialogs still exist.
        t.ws().Unload_AllForms();
        // Objects given to deleteLater() wait for an event loop, and none runs between two cases.
        // Sending the deferred deletes here keeps widgets of one case from outliving their
        // workstation or taking the focus in the next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ScriptedDialogs dialogs;
    TestWorkstation t;
    // A member only for the sake of its place: the comma expression calls wireSubsystems() after t
    // is built and before chart is opened, then yields true.
    bool wired = (wireSubsystems(t.ws()), true);
    frmFinal *chart;
    ChartBoxesByName boxes;
    // The report prompt writes its period into these, so they live in the desk, which each test
    // declares before the window and which is therefore destroyed after it.
    QString from, to;
    bool sendNow = false;
};

// One dialog and what the two keys should do to it. make() builds the window on a fresh desk and
// hands ownership to the test, which shows it.
struct Case
{
    const char *window;
    std::function<std::unique_ptr<QWidget>(Desk &)> make;
    // False means that Esc must leave the window open; it is not a case to skip.
    bool escLeaves;
    const char *wayOut; // the button Enter presses to leave, nullptr for none
};

// The two expectations are independent. The remarks window stays open on Esc yet closes through
// Command1, while the access code gate leaves on Esc and names no button, so the Enter test passes
// it over. A new dialog needs only a row here, with the button's object name, index included, as
// in "cmdOption(1)".
const Case kCases[] = {
    {"Patient's Inquiry", [](Desk &d) -> std::unique_ptr<QWidget> { return std::make_unique<frmInfo>(d.t.ws()); }, true, nullptr},
    {"report dates", [](Desk &d) -> std::unique_ptr<QWidget> {
         return std::make_unique<frmReport>(d.t.ws().ServerNow, d.from, d.to);
     }, true, "cmdOption(1)"},
    {"user picker", [](Desk &d) -> std::unique_ptr<QWidget> { return std::make_unique<frmUser>(d.t.ws()); }, true, "cmdClose"},
    {"rights editor", [](Desk &d) -> std::unique_ptr<QWidget> { return std::make_unique<frmUserRights>(d.t.ws()); }, true, "cmdClose"},
    {"access code gate", [](Desk &d) -> std::unique_ptr<QWidget> { return std::make_unique<frmAccessCode>(d.t.ws()); }, true, nullptr},
    {"transaction sign-in", [](Desk &d) -> std::unique_ptr<QWidget> {
         return std::make_unique<frmTransaction_UserValidation>(d.t.ws());
     }, true, nullptr},
    {"supervisor sign-in", [](Desk &d) -> std::unique_ptr<QWidget> {
         return std::make_unique<frmSupervisorAccessCode>(d.t.ws());
     }, true, "cmdOption(1)"},
    {"requesting doctor: OK only", [](Desk &d) -> std::unique_ptr<QWidget> {
         return std::make_unique<frmRequestingDoctor>(d.t.ws());
     }, false, nullptr},
    {"remarks: Enter only", [](Desk &d) -> std::unique_ptr<QWidget> {
         return std::make_unique<frmRemarks>(d.t.ws(), d.chart->admissionNumber());
     }, false, "Command1"},
    {"unsent requests", [](Desk &d) -> std::unique_ptr<QWidget> { return std::make_unique<frmMessage>(d.sendNow); }, true, "cmdOption(1)"},
    {"new diet", [](Desk &d) -> std::unique_ptr<QWidget> { return std::make_unique<frmPostDiet>(d.t.ws(), d.boxes); }, true, "Command1(1)"},
    {"missing data", [](Desk &d) -> std::unique_ptr<QWidget> { return std::make_unique<frmCheckData>(d.t.ws(), d.boxes); }, true, "cmdOption(1)"},
    {"delivery list entry", [](Desk &d) -> std::unique_ptr<QWidget> { return std::make_unique<frmDelivery>(d.t.ws()); }, true, nullptr},
    {"staff picker", [](Desk &d) -> std::unique_ptr<QWidget> { return std::make_unique<frmStaff>(d.t.ws()); }, true, "cmdExit"},
    {"diagnosis codes", [](Desk &d) -> std::unique_ptr<QWidget> {
         return std::make_unique<frmICDCodeList>(d.t.ws().connection());
     }, true, "cmdClose"},
    {"CT-scan picker", [](Desk &d) -> std::unique_ptr<QWidget> { return std::make_unique<frmCTfile>(d.t.ws()); }, true, "cmdCtexit"},
    {"cytology request", [](Desk &d) -> std::unique_ptr<QWidget> { return std::make_unique<frmCytology>(d.t.ws()); }, true, "cmdClose"},
    {"request-form reprint", [](Desk &d) -> std::unique_ptr<QWidget> {
         return std::make_unique<frmReprintLabForm>(d.t.ws(), *d.chart);
     }, true, nullptr},
    {"request entry", [](Desk &d) -> std::unique_ptr<QWidget> {
         // The request entry works on the orders held by the chart's own tab, so it depends on the
         // chart the desk opened.
         return std::make_unique<frmRequest>(d.t.ws(), *d.chart->sendRequestsTab->orders);
     }, true, "cmdOption(1)"},
};

// Where the keys go: the control the window gave the focus to, else its
// first control that takes the focus, else the window itself.
QWidget *firstFocus(QWidget &window)
{
    // The focus may be nowhere or in another window, such as the chart; a key sent there would say
    // nothing about this dialog.
    QWidget *focus = QApplication::focusWidget();
    if (focus && focus->window() == &window)
        return focus;
    // Qt's focus chain is a ring, so coming back to the window means that every widget has been
    // tried.
    for (QWidget *w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain()) {
        // Only a control the Tab key could reach counts: in this same window, visible, enabled and
        // with the TabFocus bit in its policy.
        if (w->window() == &window && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus();
            return w;
        }
    }
    return &window;
}

} // namespace

// Each case gets a new desk, so a dialog left open or a result left behind cannot affect the next
// one.
TEST(WindowKeys, EscLeavesEveryDialogWithAWayOutAndNoOther)
{
    for (const Case &c : kCases) {
        Desk desk;
        ASSERT_TRUE(desk.chart);
        std::unique_ptr<QWidget> window = c.make(desk);
        testui::showActive(*window);
        testui::press(*firstFocus(*window), Qt::Key_Escape);
        // A close may be finished by queued events, so they are run before the window's state is
        // read.
        QApplication::processEvents();
        // Comparing with the flag checks both directions: a window that should leave must be gone,
        // and one that should stay must still be there.
        EXPECT_EQ(!window->isVisible(), c.escLeaves) << c.window;
        desk.dialogs.verifyAllShown();
        // hide() sends no close event, so it also works on the requesting-doctor dialog, which
        // refuses close().
        if (window->isVisible())
            window->hide();
    }
}

// Covers the cases that name a button. It is found by object name, given the focus and sent a real
// Return key, because not every Qt push button answers Return as it answers Space; calling click()
// would miss that.
TEST(WindowKeys, EnterOnTheFocusedWayOutButtonPressesIt)
{
    for (const Case &c : kCases) {
        if (!c.wayOut)
            continue;
        Desk desk;
        ASSERT_TRUE(desk.chart);
        std::unique_ptr<QWidget> window = c.make(desk);
        testui::showActive(*window);
        auto &button = testui::control<QPushButton>(window.get(), QString::fromLatin1(c.wayOut));
        button.setFocus();
        testui::press(button, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(window->isVisible()) << c.window;
        desk.dialogs.verifyAllShown();
        if (window->isVisible())
            window->hide();
    }
}

// Follows the focus instead of naming the boxes: each reading is typed wherever the previous
// Return left the cursor, so a break in the chain shows up as the wrong control at the end.
TEST(WindowKeys, VitalSignsTakeEnterFromBoxToBoxOntoSaveAndSave)
{
    Desk desk;
    ASSERT_TRUE(desk.chart);
    frmFinal &chart = *desk.chart;
    chart.tabSSTab1->setCurrentIndex(frmFinal::kVitalSigns);
    QApplication::processEvents();
    VitalSignsPage &page = *chart.vitalSignsPage;
    // Recording starts after the chart is open, so the count below covers only what the typing and
    // saving send.
    desk.t.db().faults().setRecording(true);
    page.txtBloodPressure[0]->setFocus();
    for (const char *reading : {"120", "80", "36.8", "18", "76"}) {
        testui::type(*QApplication::focusWidget(), QString::fromLatin1(reading));
        testui::pressInFocus(Qt::Key_Return);
    }
    // Five readings and five Returns must end on the save button. The test stops here otherwise,
    // since a sixth Return elsewhere would save nothing and only blur the cause.
    ASSERT_EQ(QApplication::focusWidget(), chart.cmdSaveVitalSign);
    testui::pressInFocus(Qt::Key_Return);
    // Exactly one call: neither the Returns between the boxes nor a repeated press may save as
    // well.
    EXPECT_EQ(desk.t.db().faults().callsOf(QStringLiteral("STATION..Nurse_UpdateVitalSigns")).size(), 1);
    EXPECT_EQ(page.txtTemperature->text(), QString()) << "saved: the boxes start afresh";
}
