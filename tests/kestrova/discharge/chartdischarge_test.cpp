// The discharge windows as the chart opens them: a room transfer shows in
// the chart's header and reloads it, a discharge order sent from the chart
// shows as sent at the next opening, and the chart's patient is the one
// the windows work on, whatever the patient search held before.
#include "kestrova/chart/chartfixture.h"
#include "kestrova/chart/frmfinal.h"
#include "kestrova/discharge/frmdischargemenu.h"
#include "kestrova/discharge/frmhbps.h"
#include "platform/forms/statusbar.h"
#include "platform/forms/textarea.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QDateEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using Icon = Dialogs::Icon;
using values::makeDateTime;

// Adds to the chart's ward what the discharge windows need beyond it: a second room to move into,
// a clock that stands still, and the rights to discharge and to transfer.
struct ChartWard : ChartFixture
{
    ChartWard()
    {
        // The transfer accepts a room found in the room file, so 302 has to be there. Its rate of
        // 4100.0 is the value the first test looks for in the reread admission.
        database().insert(QStringLiteral("BUILD_FILE.tbCoRoom"), {{"RoomID", Value("302")}, {"RoomClassID", Value("A")},
                                                                   {"RoomRate", Value(4100.0)}, {"StationID", Value("ZTK")}});
        // The second test reads this moment back as the order's time, 12/31/2026 11:00:00 AM, and
        // its day as the earliest date when the order window opens.
        database().clock().setFixed(makeDateTime(2026, 12, 31, 11, 0, 0));
        setRights(QStringLiteral("|4|5|6"));
    }
};

TEST(ChartDischarge, ATransferWritesTheNewRoomIntoTheChartAndReloadsItsHeader)
{
    ScriptedDialogs dialogs;
    ChartWard f;
    frmFinal &chart = f.openInPatient();
    ASSERT_EQ(chart.txtRoom->text(), QStringLiteral("301"));
    // The body runs while the window is open, inside the click on cmdNextPatient[4] below, so it
    // and the two messages have to be scripted before that click.
    dialogs.expectModal<frmDischargeMenu>([&](frmDischargeMenu &menu) {
        testui::showActive(menu);
        EXPECT_EQ(menu.txtOldRoom->text(), QStringLiteral("301"));
        EXPECT_EQ(menu.txtADMDate->text(), QStringLiteral("12/28/2026"));
        menu.txtNewRoom->setText(QStringLiteral("302"));
        testui::press(*menu.txtNewRoom, Qt::Key_Return);
        menu.cmdTransfer[0]->click();
    });
    dialogs.expect({QStringLiteral("Are you sure you want to Transfer this patient  to Room 302"), QString(), Icon::Question,
                    Dialogs::Answer::Yes, Dialogs::Buttons::YesNo});
    dialogs.expectMessage(QStringLiteral("Patient Successfully Transfered to 302"), QString(), Icon::None);
    chart.cmdNextPatient[4]->click();
    dialogs.verifyAllShown();
    EXPECT_EQ(chart.txtRoom->text(), QStringLiteral("302"));
    // The room box already reads 302 because the window wrote it there. Ticking the timer by hand
    // runs the reload without waiting, and 302 after it means that the database holds the new room
    // too.
    EXPECT_TRUE(chart.Timer1->isActive()) << "the header reloads";
    chart.Timer1->tick();
    EXPECT_EQ(chart.txtRoom->text(), QStringLiteral("302"));
    EXPECT_EQ(f.ws().PatientSearch().Admission.Room.RoomRate, 4100.0);
    f.ws().forms().unloadAll();
}

TEST(ChartDischarge, AnOrderSentFromTheChartShowsAsSentAtTheNextOpening)
{
    ScriptedDialogs dialogs;
    ChartWard f;
    frmFinal &chart = f.openInPatient();
    // Another patient's admission in the patient search, as the patient list may leave it.
    f.database().insert(QStringLiteral("PATIENT_DATA.tbPatient"),
                        {{"IDNum", Value("260401")}, {"HospNum", Value(ChartFixture::kInHospNum)},
                         {"AdmDate", Value(makeDateTime(2026, 12, 30, 9, 0))}, {"RoomID", Value("302")}});
    // Leaves the shared patient search on 260401, admitted on December 30, while the chart shows
    // 260400, admitted on December 28. The differing dates tell below which admission the window
    // used.
    ASSERT_TRUE(f.ws().PatientSearch().ValidateAdmission(QStringLiteral("260401")));
    dialogs.expectModal<frmHBPS>([](frmHBPS &order) {
        EXPECT_EQ(order.dtpOrder->minimumDate(), QDate(2026, 12, 31));
        order.dtpOrder->setDate(QDate(2027, 1, 1));
        EXPECT_EQ(order.dtpOrder->minimumDate(), QDate(2026, 12, 28)) << "the chart's own admission";
        EXPECT_EQ(order.txtMedDiagnosis->toPlainText(), QString()) << "no final diagnosis yet";
        order.Command1[1]->click();
    });
    chart.cmdNextPatient[6]->click();
    dialogs.verifyAllShown();
    EXPECT_EQ(f.ws().PatientSearch().Admission.IDNum, QStringLiteral("260400")) << "the chart read its patient again";

    // The second opening finds the row that Command1[1] wrote in the first one, hence state F and
    // the fixed clock's time in the panel.
    dialogs.expectModal<frmHBPS>([](frmHBPS &order) {
        EXPECT_EQ(order.OrderStatus(), QStringLiteral("F"));
        EXPECT_EQ(order.StatusBar1->panelText(6), QStringLiteral("12/31/2026 11:00:00 AM"));
        EXPECT_TRUE(order.cmdRevoke->isEnabled());
        order.Command1[2]->click();
    });
    chart.cmdNextPatient[6]->click();
    dialogs.verifyAllShown();
    // In SQL a null part makes the whole joined text null, so this one comparison also fails when
    // one of the three columns was left null.
    EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT IDNum || '|' || RecordStatus || '|' || PatientName FROM STATION.tbNurseDcrNotice")),
              Value("260400|F|BAUTISTA ,CARMELITA LOPEZ"));
    f.ws().forms().unloadAll();
}

} // namespace
