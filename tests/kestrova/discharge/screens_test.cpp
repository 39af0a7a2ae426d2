// The four windows as a nurse sees them: every control within the frame
// or page that holds it and clear of its neighbours, each caption readable
// in its own width; and a picture of each for a person to look at.
#include "dischargefixture.h"

#include "kestrova/discharge/frmclearpatient.h"
#include "kestrova/discharge/frmdischargemenu.h"
#include "kestrova/discharge/frmdischargenotice.h"
#include "kestrova/discharge/frmhbps.h"
#include "platform/forms/tabstrip.h"
#include "support/forms/controls.h"
#include "support/forms/looks.h"
#include "support/forms/scripteddialogs.h"

#include <gtest/gtest.h>

namespace {

using namespace dischargetest;

TEST(DischargeScreens, EachControlHasItsOwnPlace)
{
    ScriptedDialogs dialogs;
    DischargeFixture f;
    f.order("F", {{"OperationDate", Value(kAdmitted.addSecs(7200))}, {"Procedures", Value("APPENDECTOMY")}});
    f.pendingRequest();
    // Both dates of the status bar shown.
    f.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbPatient SET BillingDate = ? WHERE IDNum = ?"),
                   {Value(kNow), Value(kInIdNum)});
    frmHBPS order(f.ws(), f.chart);
    frmDischargeMenu menu(f.ws(), f.chart);
    frmDischargeNotice list(f.ws());
    frmClearPatient clear(f.ws(), QStringLiteral("260500"));
    const std::pair<QWidget *, const char *> windows[] = {
        {&order, "discharge-order"}, {&menu, "discharge-menu"}, {&list, "discharge-notices"}, {&clear, "clear-patient"}};
    for (const auto &[window, name] : windows) {
        SCOPED_TRACE(name);
        testui::showActive(*window);
        EXPECT_TRUE(testui::looksWhole(*window));
        testui::saveScreenshot(*window, QString::fromLatin1(name));
        window->hide();
    }
    // The transfer page is hidden behind the discharge page until chosen.
    testui::showActive(menu);
    menu.SSTab1->setCurrentIndex(frmDischargeMenu::kTransferTab);
    EXPECT_TRUE(testui::looksWhole(menu));
    testui::saveScreenshot(menu, QStringLiteral("discharge-menu-transfer"));
}

} // namespace
