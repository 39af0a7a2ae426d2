// The action panel: each button's right and what it hands the patient to,
// the pharmacy button's own steps, Post Charges with the unit's guard and
// the OPD-cash test, Cash Assessment with the opposite test, and what the
// charge screens are filled with.
#include "kestrova/charges/frmcashassessment.h"
#include "kestrova/charges/frmcharge.h"
#include "platform/forms/flexgrid.h"
#include <QLabel>
#include "chartfixture.h"

#include "kestrova/chart/chargeentryfill.h"
#include "kestrova/chart/frmpostdiet.h"
#include "kestrova/discharge/frmdischargemenu.h"
#include "kestrova/discharge/frmhbps.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textbox.h"
#include "platform/values/datetimes.h"
#include "support/forms/scripteddialogs.h"
#include "support/forms/controls.h"

#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Icon = Dialogs::Icon;
using values::makeDateTime;

const QString kMessage = QStringLiteral("Message");

QString notAvailable(const char *screen) { return QString::fromLatin1(screen) + QStringLiteral(" is not available yet."); }

// A window the chart opens modally, closed with its own button.
void expectClosedWith(ScriptedDialogs &dialogs, const char *window, const char *button)
{
    // The button is looked up by object name, so the window's class need not be known here. The
    // handler keeps just the pointer to that name and runs later, when the window opens; callers
    // must pass text that lives that long, as string literals do.
    dialogs.expectModal(QString::fromLatin1(window), [button](QWidget &w) {
        QPushButton *close = w.findChild<QPushButton *>(QString::fromLatin1(button));
        ASSERT_NE(close, nullptr);
        close->click();
    });
}

// Every button that needs a right is clicked once without it and once with it. Holding the right
// gets past the first check alone: button 7 still meets the assessment's own cash basis test and
// is answered with that message.
TEST(ActionPanel, EachButtonNeedsItsRightAndThenHandsThePatientOn)
{
    const struct
    {
        int index;
        // Rights are numbers, each led by a bar. Button 4 is listed twice because right 4 or right
        // 5 alone is enough to open its menu.
        const char *rights;
        const char *refusal; // shown without the rights
        const char *screen;  // reached with them
    } cases[] = {
        {1, "|1", "Sorry you don't have access right to Request Medicines!", nullptr},
        {2, "|1", "Sorry you don't have access right to Request Central Supplies!", nullptr},
        {3, "|6", "Sorry you don't have access right to Post New Diet!", nullptr},
        {4, "|4", "Sorry you don't have access right to Discharge and Transfer Room of Patient!", nullptr},
        {4, "|5", "Sorry you don't have access right to Discharge and Transfer Room of Patient!", nullptr},
        {5, "|3", "Sorry you don't have access right to Post Charges!", nullptr},
        {6, "|6", "Sorry you don't have access right to Send Clearance/Discharge Order!", nullptr},
        {7, "|9", "Sorry you don't have access right for Assessment Entry!", nullptr},
        {8, "", nullptr, nullptr},
    };
    for (const auto &c : cases) {
        for (bool held : {false, true}) {
            SCOPED_TRACE(testing::Message() << "button " << c.index << " " << c.rights << (held ? " held" : " not held"));
            // Button 8 needs no right, so there is no refusal to test.
            if (!held && !c.refusal)
                continue;
            // New dialogs and a new fixture for each pass keep a window opened in one pass from
            // being found in the next.
            ScriptedDialogs dialogs;
            ChartFixture f;
            // The set used for the refusals holds none of the rights in the table. It does hold 10
            // to 13, so a check that merely searched the text for |1 would wrongly let buttons 1
            // and 2 through.
            f.setRights(held ? QString::fromLatin1(c.rights) : QStringLiteral("|2|7|8|10|11|12|13"));
            frmFinal &chart = f.openInPatient();
            // Exactly one outcome is lined up for each click, apart from button 5 with its right,
            // which lines up none: the charge entry is not modal and is looked for after the
            // click. For button 4 the handler closes the menu with the button of whichever tab is
            // in front.
            if (!held)
                dialogs.expectMessage(QString::fromLatin1(c.refusal), kMessage, Icon::Information);
            else if (c.screen)
                dialogs.expectMessage(notAvailable(c.screen), kMessage, Icon::Information);
            else if (c.index == 3)
                dialogs.expectModal<frmPostDiet>([](frmPostDiet &diet) { diet.Command1[1]->click(); });
            else if (c.index == 1)
                expectClosedWith(dialogs, "frmPharmacyRequest", "cmdRequest(2)");
            else if (c.index == 2)
                expectClosedWith(dialogs, "frmCSREntry", "cmdMedOption(1)");
            else if (c.index == 4)
                dialogs.expectModal<frmDischargeMenu>([](frmDischargeMenu &menu) {
                    // Each right opens its own tab.
                    const bool transfer = menu.SSTab1->currentIndex() == frmDischargeMenu::kTransferTab;
                    (transfer ? menu.cmdTransfer : menu.cmdOptions)[1]->click();
                });
            else if (c.index == 6)
                dialogs.expectModal<frmHBPS>([](frmHBPS &order) { order.Command1[2]->click(); });
            else if (c.index == 8)
                expectClosedWith(dialogs, "frmAdministeredMeds", "cmdOption(1)");
            else if (c.index != 5) // the charge entry opens; the assessment refuses an admission not on cash basis
                dialogs.expectMessageStartingWith(QStringLiteral("The patient's account has not been placed"), kMessage,
                                                  Icon::Exclamation);
            chart.cmdNextPatient[c.index]->click();
            dialogs.verifyAllShown();
            if (c.index == 5) {
                // The forms registry shows whether the charge entry was opened, so it must be
                // there with the right and absent without it.
                EXPECT_EQ(f.ws().forms().find<frmCharge>() != nullptr, held);
            }
        }
    }
}

TEST(ActionPanel, TheReprintButtonIsNeverOffered)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    frmFinal &chart = f.openInPatient();
    EXPECT_FALSE(chart.cmdNextPatient[0]->isEnabled());
    // Qt ignores click() on a disabled button, so no dialog may appear.
    chart.cmdNextPatient[0]->click();
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

// The notice about the patient's own medicines is information and does not block: the menu must
// open right after it. The department clearance and the false OkeyPH set below would stop a
// request further on, but must not stop the menu itself.
TEST(ActionPanel, PharmacyTellsOfThePatientsOwnMedicinesAndStillOpensTheMenu)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    f.setRights(QStringLiteral("|1"));
    f.setNursing("PatientsMed", Value(1));
    // The pharmacy's own clearance and cash basis are the menu's to test.
    f.clearDepartment("260400", "PH", Value(makeDateTime(2026, 12, 31, 9)));
    f.setAdmission("OkeyPH", Value(false));
    frmFinal &chart = f.openInPatient();
    dialogs.expectMessage(QStringLiteral("Records indicate that this Patient is under patients medicine."), kMessage,
                          Icon::Information);
    expectClosedWith(dialogs, "frmPharmacyRequest", "cmdRequest(2)");
    chart.cmdNextPatient[1]->click();
    dialogs.verifyAllShown();
}

TEST(ActionPanel, PharmacyRefusesAClosedAccount)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    f.setRights(QStringLiteral("|1"));
    frmFinal &chart = f.openInPatient();
    // The account is closed after the chart was opened. The refusal can appear only if the click
    // reads the admission again instead of relying on what the chart loaded.
    f.setAdmission("BillingDate", Value(makeDateTime(2026, 12, 31, 9)));
    dialogs.expectMessageStartingWith(QStringLiteral("The patient's account has already been closed . "), kMessage,
                                      Icon::Exclamation);
    chart.cmdNextPatient[1]->click();
    dialogs.verifyAllShown();
}

// Open_PharmacyRequest goes straight to the entry window, while the pharmacy button opens a menu
// first. For supplies, the button and Open_SupplyRequest lead to the same window and must be
// stopped by the same guard.
TEST(ActionPanel, CentralSupplyAndTheKeysApplyTheGuardOfTheirDepartment)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    f.setRights(QStringLiteral("|1"));
    frmFinal &chart = f.openInPatient();
    expectClosedWith(dialogs, "frmPHEntry", "cmdMedOption(1)");
    expectClosedWith(dialogs, "frmCSREntry", "cmdMedOption(1)");
    chart.Open_PharmacyRequest();
    chart.Open_SupplyRequest();
    dialogs.verifyAllShown();

    // A null OkeyCS counts as cash basis, just as a null OkeyZTK does for Post Charges.
    f.setAdmission("OkeyCS", Value());
    const QString cs = QStringLiteral("The patient's account has been placed under cash basis for ( Central Supply Charges ) by "
                                      "the Billing Officer. Please refer to Billing Department for further instructions.");
    // The message is expected twice, once for the button and once for the direct call after it.
    dialogs.expectMessage(cs, kMessage, Icon::Exclamation);
    dialogs.expectMessage(cs, kMessage, Icon::Exclamation);
    chart.cmdNextPatient[2]->click();
    chart.Open_SupplyRequest();
    dialogs.verifyAllShown();
}

// The chart must read the diet again when the window closes. The new diet is written straight to
// the data, so the test does not depend on the diet window posting anything.
TEST(ActionPanel, ChangeDietShowsTheDietTheAdmissionHasAfterwards)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    f.setRights(QStringLiteral("|6"));
    frmFinal &chart = f.openInPatient();
    ASSERT_EQ(chart.txtAdiet->text(), QStringLiteral("SOFT DIET"));
    // The admission stores just the DietID; without this row there would be no text to show for
    // NPO.
    f.database().insert(QStringLiteral("BUILD_FILE.tbCoDiet"), {{"DietID", Value("NPO")}, {"Diet", Value("NOTHING PER ORE")}});
    f.setNursing("DietID", Value("NPO"));
    dialogs.expectModal<frmPostDiet>([](frmPostDiet &diet) {
        // The window opens with the diet the chart was showing, although the admission already has
        // NPO.
        EXPECT_EQ(diet.txtOldDiet->text(), QStringLiteral("SOFT DIET"));
        diet.Command1[1]->click();
    });
    chart.cmdNextPatient[3]->click();
    dialogs.verifyAllShown();
    EXPECT_EQ(chart.txtAdiet->text(), QStringLiteral("NOTHING PER ORE"));
}

struct ChargeCase
{
    const char *what;
    bool inPatient;
    // Runs before the patient is opened, so the chart loads the changed record. A nullptr in the
    // tables gives an empty function, which must be tested before the call because calling it
    // would throw.
    std::function<void(ChartFixture &)> setUp;
    QString message; // empty: the charge entry opens
    // Cases that leave the icon out get the exclamation mark; the cleared department is the one
    // that differs.
    Icon icon = Icon::Exclamation;
};

// Opens the case's patient for a user with the rights, clicks the button and
// expects the case's one message.
void clickWithRight(const ChargeCase &c, const char *rights, int button)
{
    // The message decides what is checked: an empty one means the screen must open, any other
    // means it must not. Tracing the case name matters because both tables run through this one
    // function.
    SCOPED_TRACE(c.what);
    ScriptedDialogs dialogs;
    ChartFixture f;
    f.setRights(QString::fromLatin1(rights));
    if (c.setUp)
        c.setUp(f);
    frmFinal &chart = c.inPatient ? f.openInPatient() : f.openOutPatient();
    if (!c.message.isEmpty())
        dialogs.expectMessage(c.message, kMessage, c.icon);
    chart.cmdNextPatient[button]->click();
    dialogs.verifyAllShown();
    if (button == 7) {
        frmCashAssessment *assessment = f.ws().forms().find<frmCashAssessment>();
        // A failed assertion returns from this function alone, so the cases that follow still run.
        // Where a message was expected the window is rightly absent, and the null check below ends
        // the case.
        ASSERT_EQ(assessment != nullptr, c.message.isEmpty());
        if (!assessment)
            return;
        EXPECT_TRUE(assessment->isVisible());
        EXPECT_EQ(assessment->windowTitle(), QStringLiteral("Cash Assessment Entry"));
        EXPECT_EQ(assessment->txtId->text(), chart.txtId->text());
        EXPECT_EQ(assessment->lblDeptCode->text(), QStringLiteral("ZTK"));
        EXPECT_FALSE(assessment->mshflexList->isEnabled()) << "the list is not loaded at opening";
        return;
    }
    if (button != 5)
        return;
    // The charge entry is found through the registry, as above. Its patient boxes must match the
    // chart the click came from, so that charges go to the patient on screen.
    frmCharge *charge = f.ws().forms().find<frmCharge>();
    ASSERT_EQ(charge != nullptr, c.message.isEmpty());
    if (!charge)
        return;
    // The chart's header and the unit's charging codes, on a window shown beside the chart.
    EXPECT_TRUE(charge->isVisible());
    EXPECT_EQ(charge->windowTitle(), QStringLiteral("POST CHARGES"));
    EXPECT_EQ(charge->txtId->text(), chart.txtId->text());
    EXPECT_EQ(charge->txtPatient->text(), chart.txtPatient->text());
}

// The expected text includes the carriage return, the line feed and the blanks around them, so
// rewording or rewrapping the message in the program breaks these cases.
const QString kOpdCash = QStringLiteral("The patient's OPD registration is tag as OPD Cash. \r\n Please use the Cash Assessment "
                                        "Entry Option to enter charges.");
// ZTK in this text is the unit's code, the same one that names the OkeyZTK flag.
const QString kNotCashBasis = QStringLiteral("The patient's account has not been placed under cash basis \r\n for ( ZTK Charges "
                                             "). Please use the Post Charges Option to enter charges.");
const QString kOpdCharge = QStringLiteral("The patient's OPD registration is tag as OPD Charge. \r\n Please use the Post Charges "
                                          "Option to enter charges.");

// Admissions are stopped by clearance, by closing or by the cash basis flag, out-patients by rate
// type A. An OkeyZTK of 0 and a null one give the same message, so a flag that was never filled in
// blocks charging instead of allowing it.
TEST(ActionPanel, PostChargesAppliesTheUnitsGuardAndTheOpdCashTest)
{
    const ChargeCase cases[] = {
        {"an admission allowed", true, nullptr, QString()},
        {"cleared by the unit", true,
         [](ChartFixture &f) { f.clearDepartment("260400", "ZTK", Value(makeDateTime(2026, 12, 31, 9))); },
         QStringLiteral("Patient is already cleared by (ZTK Department). If you have charges to make, notify the Billing staff "
                        "immediately for further instructions....."),
         Icon::Information},
        {"closed", true, [](ChartFixture &f) { f.setAdmission("BillingDate", Value(makeDateTime(2026, 12, 31, 9))); },
         QStringLiteral("The patient's account has already been closed . If you have charges to make, notify the Billing staff "
                        "immediately for further instructions.....")},
        {"on the unit's cash basis", true, [](ChartFixture &f) { f.setNursing("OkeyZTK", Value(0)); },
         QStringLiteral("The patient's account has been placed under cash basis for ( ZTK Charges ) by the Billing Officer. "
                        "Please refer to Billing Department for further instructions.")},
        {"a Null unit flag is cash basis", true, [](ChartFixture &f) { f.setNursing("OkeyZTK", Value()); },
         QStringLiteral("The patient's account has been placed under cash basis for ( ZTK Charges ) by the Billing Officer. "
                        "Please refer to Billing Department for further instructions.")},
        {"an out-patient on OPD charge", false, nullptr, QString()},
        {"an out-patient on OPD cash", false, [](ChartFixture &f) { f.setRegistration("RateType", Value("A")); }, kOpdCash},
    };
    // Right 3 and button 5 are Post Charges in the table of the first test.
    for (const ChargeCase &c : cases)
        clickWithRight(c, "|3", 5);
}

// What Post Charges refuses for cash reasons is accepted here, and the other way round. An
// admission with OkeyZTK at 0 opens the assessment, while an untouched one is sent to Post
// Charges; for out-patients, A opens and B is sent away.
TEST(ActionPanel, CashAssessmentAppliesTheOppositeTest)
{
    const ChargeCase cases[] = {
        {"an admission not on cash basis", true, nullptr, kNotCashBasis},
        {"an admission on the unit's cash basis", true, [](ChartFixture &f) { f.setNursing("OkeyZTK", Value(0)); },
         QString()},
        {"an out-patient on OPD charge", false, nullptr, kOpdCharge},
        {"an out-patient on OPD cash", false, [](ChartFixture &f) { f.setRegistration("RateType", Value("A")); },
         QString()},
        // Neither refreshes the record nor tests clearance or closing.
        {"a closed out-patient on OPD cash", false,
         [](ChartFixture &f) {
             // Rate type A has to be set as well, or the OPD charge refusal would come first and
             // the closing date would prove nothing.
             f.setRegistration("RateType", Value("A"));
             f.setRegistration("BillingDate", Value(makeDateTime(2026, 12, 31, 9)));
         },
         QString()},
    };
    // Right 9 and button 7 are Cash Assessment.
    for (const ChargeCase &c : cases)
        clickWithRight(c, "|9", 7);
}

// The screens have room for nine departments, so more codes than that are set up to show where the
// list is cut and in what order. The header boxes are handed over as pairs of name and text, read
// from the chart's own controls.
TEST(ActionPanel, FillsTheChargeScreensWithTheFirstNineChargingCodesAndTheHeader)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    for (int i = 0; i < 11; ++i) {
        // Padded to two digits: 0 gives D00 and 10 gives D10.
        const QString code = QStringLiteral("D%1").arg(i, 2, 10, QLatin1Char('0'));
        // The blanks around the name are deliberate: the label expected below has them trimmed.
        f.database().insert(QStringLiteral("BUILD_FILE.tbCoRevenueCode"),
                            {{"RevenueID", Value(code)}, {"ItemName", Value(QStringLiteral(" DEPARTMENT %1  ").arg(i))}});
        // The sort order runs against the codes: D10 gets 1 and D00 gets 11. Sorting by code or by
        // insertion would therefore give a different first label.
        f.database().insert(QStringLiteral("STATION.tbNurseChargingCode"),
                            {{"StationID", Value("ZTK")}, {"RevenueID", Value(code)}, {"SortOrder", Value(11 - i)}});
    }
    frmFinal &chart = f.openInPatient();
    const ChargeEntryFill fill = chart.chargeEntryFill(QStringLiteral("POST CHARGES"));
    EXPECT_EQ(fill.caption, QStringLiteral("POST CHARGES"));
    EXPECT_EQ(fill.lblDeptCode, QStringLiteral("ZTK"));
    // Eleven codes are on file, and the last two in sort order, D01 and D00, are dropped.
    ASSERT_EQ(fill.lblDepartment.size(), 9);
    EXPECT_EQ(fill.lblDepartment.first(), QStringLiteral("D10 - DEPARTMENT 10"));
    // The ninth label has sort order 9, which is 11 - 2, hence D02.
    EXPECT_EQ(fill.lblDepartment.last(), QStringLiteral("D02 - DEPARTMENT 2"));
    QStringList names;
    for (const auto &[name, text] : fill.boxes) {
        names << name;
        // Each name must also be the name of a control on the chart, since the expected text is
        // read from there.
        EXPECT_EQ(text, testui::control<TextBox>(&chart, name).text()) << name.toStdString();
    }
    // The names are compared as an ordered list, so a box added, removed or moved in the fill has
    // to be changed here too.
    EXPECT_EQ(names, QString(QStringLiteral("txtPatient txtDoctor1 txtDoctor2 txtDoctor3 txtId txtPno txtDateAdmitted "
                                            "txtDateDischarged txtDob txtRoom txtAge txtSex txtBloodType txtStatus txtAdiet "
                                            "txtDiagnosis"))
                         .split(u' '));
}

// Admissions have no rate type of their own, so one is derived from the unit's flag. The charge
// screens can then test for A without asking what kind of patient they have.
TEST(OpdRateType, AnAdmissionIsOpdCashExactlyWhenItsUnitChargesAreOnCashBasis)
{
    ScriptedDialogs dialogs;
    ChartFixture f;
    const struct
    {
        // 1 allows charging and gives an empty type; 0 and null both give A.
        Value okeyZtk;
        const char *rateType;
    } cases[] = {{Value(1), ""}, {Value(0), "A"}, {Value(), "A"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.okeyZtk.toString().toStdString());
        // The flag is changed while the fixture stays the same, so each call has to read it anew;
        // a remembered answer would fail the second case.
        f.setNursing("OkeyZTK", c.okeyZtk);
        EXPECT_EQ(f.ws().Get_OPDRateType(QStringLiteral("260400")), QString::fromLatin1(c.rateType));
    }
    // An out-patient's number is answered with the registration's own rate type, here B for OPD
    // charge. An admission that may be charged gives an empty text instead, so callers should
    // compare with A and not test for emptiness.
    EXPECT_EQ(f.ws().Get_OPDRateType(QStringLiteral("880001B")), QStringLiteral("B"));
}

} // namespace
