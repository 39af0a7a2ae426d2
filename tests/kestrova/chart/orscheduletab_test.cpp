// The operating-room page on the chart's tab 7, on the demo data: the header
// load fills it, a visit reloads it, and a request carries the patient the
// chart's header shows.
#include "kestrova/chart/frmfinal.h"
#include "kestrova/chart/orschedulepage.h"
#include "kestrova/common/testworkstation.h"
#include "platform/forms/dayscheduleview.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QString kIdNum = QStringLiteral("260400");

frmFinal &openOnSchedule(TestWorkstation &t)
{
    Workstation &ws = t.ws();
    const QString hospNum =
        t.database().scalar("SELECT HospNum FROM PATIENT_DATA.tbPatient WHERE IDNum = ?", {Value(kIdNum)}).toString();
    ws.SelectedPatient.SelectedHospNum = hospNum;
    ws.SelectedPatient.SelectedIDNum = kIdNum;
    ws.SelectedPatient.PatientType = QStringLiteral("I");
    frmFinal &chart = frmFinal::Open_Chart(ws, hospNum, kIdNum, frmFinal::kScheduleOperation);
    chart.Timer1->tick();
    return chart;
}

} // namespace

TEST(ORScheduleTab, TheChartShowsTheDemoDayAndRequestsForItsPatient)
{
    ScriptedDialogs dialogs;
    TestWorkstation t; // the head nurse holds right 12
    frmFinal &chart = openOnSchedule(t);
    // As on a desk's screen (the test screen is smaller than a desk's).
    chart.showNormal();
    chart.resize(1280, 800);
    testui::showActive(chart);
    ORSchedulePage &page = *chart.orSchedulePage;
    ASSERT_EQ(chart.tabSSTab1->currentIndex(), int(frmFinal::kScheduleOperation));
    EXPECT_EQ(page.Schedule1->model().rooms(), QStringList({"OR ROOM 1", "OR ROOM 2"}));
    EXPECT_EQ(page.Schedule1->model().appointmentCount(), 7);
    EXPECT_EQ(chart.MonthView1, page.MonthView1);
    testui::saveScreenshot(chart, "chart-schedule-operation");

    t.db().faults().setRecording(true);
    page.txtOperation[0]->setText("OR-0101");
    page.txtOperation[1]->setText("APPENDECTOMY");
    page.txtSurgeon[0]->setText("1003");
    page.txtSurgeon[1]->setText("REYES ,JOSE");
    page.txtAnesthesiologist[0]->setText("1008");
    page.txtAnesthesiologist[1]->setText("CRUZ ,ANA");
    page.cboStartTime->setEditText("6:00:00 PM");
    dialogs.expectMessage("Schedule Data Successfully Saved!", {}, Dialogs::Icon::None);
    testui::click(*page.cmdSaveSchedule[0]);
    dialogs.verifyAllShown();
    const QList<ValueList> saves = t.db().faults().callsOf("SCHEDULE..sp_Save_RequestORSchedule");
    ASSERT_EQ(saves.size(), 1);
    EXPECT_TRUE(saves[0][1].toString().startsWith("Patient Name :" + chart.txtPatient->text() + " Procedure :"));
    EXPECT_EQ(saves[0][3], Value(chart.txtId->text()));
    EXPECT_EQ(saves[0][8], Value(chart.txtPno->text()));
    EXPECT_EQ(page.Schedule1->model().appointmentCount(), 8) << "the request is on the day's schedule";

    // A visit of the tab reloads the rooms and the day and empties the entry.
    chart.tabSSTab1->setCurrentIndex(0);
    t.db().execute("UPDATE SCHEDULE.tbORRoom SET Status = 'A' WHERE RoomID = 'OR3'");
    page.txtScheduleRemarks->setPlainText("half typed");
    chart.tabSSTab1->setCurrentIndex(frmFinal::kScheduleOperation);
    EXPECT_EQ(page.Schedule1->model().rooms().size(), 3);
    EXPECT_TRUE(page.txtScheduleRemarks->toPlainText().isEmpty());
    chart.hide();
}
