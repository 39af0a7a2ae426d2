// The pharmacy request menu: its band and buttons, the refusals of a closed
// account and of pharmacy charges on cash basis, read afresh at every press,
// and the entry it opens.
#include "pharmacydesk.h"

#include "kestrova/pharmacy/frmtranscription.h"
#include "platform/forms/textbox.h"

#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Icon = Dialogs::Icon;

// The expected text is compared as a whole, so the spacing before the full stop and the trailing
// dots belong to it. This refusal is expected with no title of its own, while the cash-basis one
// below is titled "Message".
const QString kClosed = QStringLiteral("The patient's account has already been closed . If you have charges to make, notify "
                                       "the Billing staff immediately for further instructions.....");
const QString kCashBasis = QStringLiteral("The patient's account has been placed under cash basis for ( Pharmacy Charges ) by "
                                          "the Billing Officer. Please refer to Billing Department for further instructions.");

// The entry window opened from the menu, closed with its Cancel.
void expectEntry(ScriptedDialogs &dialogs)
{
    // The script has to be queued before the press that opens the window, since the modal entry
    // holds the test until something closes it. Cancel closes it without writing a request.
    dialogs.expectModal<frmPHEntry>([](frmPHEntry &entry) { entry.cmdMedOption[frmPHEntry::kCancel]->click(); });
}

// The hidden button is tried in two ways: a click on it must open nothing, while a direct call of
// its handler must still open the notes.
TEST(PharmacyMenu, ShowsTheBandAndTwoButtonsOverTheHiddenTranscriptionButton)
{
    PharmacyDesk desk;
    frmPharmacyRequest &menu = desk.openMenu();
    EXPECT_TRUE(menu.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(menu.size(), QSize(forms::twipsToPixels(2715), forms::twipsToPixels(1575)));
    EXPECT_EQ(menu.lblPharmacy->text(), QStringLiteral("Pharmacy Request Entry"));
    EXPECT_EQ(menu.lblPharmacy->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    // The heading is measured in the label's own font, so a longer text or a larger font that no
    // longer fits fails here.
    EXPECT_LE(QFontMetrics(menu.lblPharmacy->font()).horizontalAdvance(menu.lblPharmacy->text()), menu.lblPharmacy->width())
        << "the whole heading shows";
    EXPECT_EQ(menu.Shape1->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(menu.cmdRequest[frmPharmacyRequest::kChargeRequest]->text(), QStringLiteral("Charge Request Entry"));
    EXPECT_EQ(menu.cmdRequest[frmPharmacyRequest::kExit]->text(), QStringLiteral("Exit"));
    QPushButton *transcription = menu.cmdRequest[frmPharmacyRequest::kTranscription];
    EXPECT_EQ(transcription->text(), QStringLiteral("Transcription Request Entry"));
    EXPECT_FALSE(transcription->isVisible());
    EXPECT_FALSE(transcription->isEnabled());
    testui::click(*transcription);
    // This must stand before the expected notes window below, because the list of shown dialogs is
    // empty only until that window opens.
    EXPECT_TRUE(desk.dialogs.shown().isEmpty());
    // Only its own routine reaches the transcription notes.
    desk.dialogs.expectModal<frmTranscription>([](frmTranscription &notes) {
        EXPECT_EQ(notes.txtId->text(), QStringLiteral("260400"));
        notes.cmdMedOption[frmTranscription::kExit]->click();
    });
    // Calling the handler goes past the disabled button, and the notes must then carry the chart's
    // admission number, 260400.
    menu.cmdRequest_Click(frmPharmacyRequest::kTranscription);
    desk.dialogs.verifyAllShown();
    testui::saveScreenshot(menu, QStringLiteral("pharmacy_menu"));

    testui::click(*menu.cmdRequest[frmPharmacyRequest::kExit]);
    EXPECT_FALSE(menu.isVisible());
}

TEST(PharmacyMenu, RefusesAClosedAccountThenCashBasisAndOtherwiseOpensTheEntry)
{
    // Each case pairs the two account columns with the refusal they bring. A billed account is
    // refused whatever OkeyPH holds, and a Null OkeyPH counts like false.
    const struct
    {
        const char *what;
        bool billed;
        Value okeyPH;
        // The pointer also picks the branch in the loop below, where it is compared by address, so
        // a case must point at kClosed or kCashBasis itself and not at a copy.
        const QString *refusal; // nullptr: the entry opens
    } cases[] = {
        {"open, pharmacy charges allowed", false, Value(true), nullptr},
        {"pharmacy on cash basis", false, Value(false), &kCashBasis},
        {"no word on pharmacy charges counts as cash basis", false, Value(), &kCashBasis},
        {"closed and on cash basis: only the closed account is told", true, Value(false), &kClosed},
        {"closed", true, Value(true), &kClosed},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PharmacyDesk desk;
        desk.setAdmission("OkeyPH", c.okeyPH);
        // A billing date one hour before the desk's fixed clock closes the account; Null leaves it
        // open.
        desk.setAdmission("BillingDate", c.billed ? Value(PharmacyDesk::now().addSecs(-3600)) : Value());
        frmPharmacyRequest &menu = desk.openMenu();
        if (!c.refusal)
            expectEntry(desk.dialogs);
        else if (c.refusal == &kClosed)
            desk.dialogs.expectMessage(kClosed, {}, Icon::Exclamation);
        else
            desk.dialogs.expectMessage(kCashBasis, QStringLiteral("Message"), Icon::Exclamation);
        // The expected dialog is queued above, before this click, because the press does not
        // return until its dialog is answered.
        testui::click(*menu.cmdRequest[frmPharmacyRequest::kChargeRequest]);
        desk.dialogs.verifyAllShown();
        EXPECT_TRUE(menu.isVisible()) << "the menu stays open";
    }
}

// One menu stays open through three presses while the row changes beneath it: cash basis, then
// allowed, then closed. Values kept from the opening of the menu would repeat the first refusal.
TEST(PharmacyMenu, ReadsTheAccountAgainAtEveryPress)
{
    PharmacyDesk desk;
    desk.setAdmission("OkeyPH", Value(false));
    frmPharmacyRequest &menu = desk.openMenu();
    QPushButton &charges = *menu.cmdRequest[frmPharmacyRequest::kChargeRequest];
    desk.dialogs.expectMessage(kCashBasis, QStringLiteral("Message"), Icon::Exclamation);
    testui::click(charges);

    // Billing lifts the cash basis while the menu is open, then closes the account.
    desk.setAdmission("OkeyPH", Value(true));
    expectEntry(desk.dialogs);
    testui::click(charges);
    // A billing date equal to the present moment already closes the account, although OkeyPH is
    // still true here.
    desk.setAdmission("BillingDate", Value(PharmacyDesk::now()));
    desk.dialogs.expectMessage(kClosed, {}, Icon::Exclamation);
    testui::click(charges);
    desk.dialogs.verifyAllShown();

    testui::click(*menu.cmdRequest[frmPharmacyRequest::kExit]);
    EXPECT_FALSE(menu.isVisible());
}

TEST(PharmacyMenu, AnOutPatientsVisitIsReadForItsAccount)
{
    // The listing must be spelled out to reach the second argument; by brand is the default
    // anyway.
    PharmacyDesk desk(PharmacyDesk::Listing::ByBrand, PharmacyDesk::Patient::Out);
    // Another patient's admission is the one the patient search holds.
    desk.database().insert(QStringLiteral("PATIENT_DATA.tbPatient"),
                           {{"IDNum", Value("260399")}, {"HospNum", Value("H0099")}, {"AdmDate", Value(PharmacyDesk::now().addDays(-9))},
                            {"BillingDate", Value(PharmacyDesk::now())}, {"OkeyPH", Value(false)}});
    // Admission 260399 is both billed and on cash basis, so a menu that read the patient held by
    // the search would refuse. The entry opening below shows that the chart's own visit, 260400B,
    // was read.
    desk.ws().PatientSearch().ValidateAdmission(QStringLiteral("260399"));
    frmPharmacyRequest &menu = desk.openMenu();
    QPushButton &charges = *menu.cmdRequest[frmPharmacyRequest::kChargeRequest];
    expectEntry(desk.dialogs);
    testui::click(charges);

    // setAdmission updates tbPatient for 260400, so the out-patient row needs its own statement.
    // That row was inserted without an OkeyPH, and the entry opened all the same.
    desk.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbOutPatient SET BillingDate = ? WHERE IDNum = '260400B'"),
                      {Value(PharmacyDesk::now())});
    desk.dialogs.expectMessage(kClosed, {}, Icon::Exclamation);
    testui::click(charges);
    desk.dialogs.verifyAllShown();
}

} // namespace

namespace {

// Esc leaves each window by its Cancel or Exit, and Enter on a focused
// button presses it, as in every dialog of the workstation.
TEST(PharmacyWindows, EscLeavesByCancelOrExitAndEnterPressesTheFocusedButton)
{
    const struct
    {
        const char *what;
        // The openers return the common QWidget base, so one loop can drive three window types;
        // the desk keeps the window alive behind the reference.
        std::function<QWidget &(PharmacyDesk &)> open;
    } windows[] = {
        {"pharmacy entry", [](PharmacyDesk &d) -> QWidget & { return d.openPharmacy(); }},
        {"supply entry", [](PharmacyDesk &d) -> QWidget & { return d.openSupply(); }},
        {"the menu", [](PharmacyDesk &d) -> QWidget & { return d.openMenu(); }},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.what);
        PharmacyDesk desk;
        QWidget &window = w.open(desk);
        testui::pressInFocus(Qt::Key_Escape);
        EXPECT_FALSE(window.isVisible());
        // Leaving by Esc must write nothing, under either the pharmacy's or central supply's
        // department.
        EXPECT_EQ(desk.logBookRows(QStringLiteral("PH")) + desk.logBookRows(QStringLiteral("CS")), 0);
    }

    PharmacyDesk desk;
    frmPHEntry &entry = desk.openPharmacy();
    // The window opens with the focus in its editor, so the button must take the focus first or
    // Enter would go to the editor. With a blank row the press brings the message expected below.
    entry.cmdMedOption[frmPHEntry::kDelete]->setFocus();
    desk.dialogs.expectMessage(QStringLiteral("Row cannot be deleted because there are no entries yet."),
                               QStringLiteral("MESSAGE"), Icon::Information);
    testui::pressInFocus(Qt::Key_Return);
    desk.dialogs.verifyAllShown();
}

} // namespace
