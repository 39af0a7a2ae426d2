// The chart as a nurse meets it on the demo data: the main window's patient
// list, a double-click on an in-patient, the header filled, every tab open
// to a staff nurse's rights; screenshots of it for a person to look at.
#include "kestrova/chart/frmfinal.h"
#include "kestrova/chart/frmmessage.h"
#include "kestrova/shell/frmsearch.h"
#include "kestrova/shell/mdidrmenu.h"
#include "kestrova/common/testworkstation.h"
#include "kestrova/wiring.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

TEST(ChartScreens, ADoubleClickInThePatientListOpensTheChartWithTheHeaderFilled)
{
    ScriptedDialogs dialogs;
    TestWorkstation t(TestDatabase::Contents::Demo, QStringLiteral("2004")); // a staff nurse
    Workstation &ws = t.ws();
    wireSubsystems(ws);
    mdiDRMenu main(ws, StartupEnvironment{});
    main.resize(1280, 860);
    testui::showActive(main);
    main.mnuOpen_Click();
    frmSearch &list = ws.forms().get<frmSearch>(ws);
    FlexGrid &grid = *list.mshflexList;
    ASSERT_GT(grid.rows(), 2);
    int row = 1;
    while (row < grid.rows() - 1 && !grid.textMatrix(row, 6).trimmed().isEmpty())
        ++row; // a patient whose account is open

    testui::doubleClickCell(grid, row, 3);
    frmFinal *chart = ws.forms().find<frmFinal>();
    ASSERT_TRUE(chart);
    EXPECT_EQ(main.mdiArea->activeSubWindow()->widget(), chart);
    EXPECT_EQ(chart->txtId->text(), grid.textMatrix(row, 2));
    EXPECT_EQ(chart->txtPatient->text(), QStringLiteral(" ")); // the header waits for the timer
    chart->Timer1->tick();
    EXPECT_FALSE(chart->txtPatient->text().startsWith(u' '));
    EXPECT_FALSE(chart->txtRoom->text().trimmed().isEmpty());
    EXPECT_FALSE(chart->txtDoctor2->text().trimmed().isEmpty());
    testui::saveScreenshot(main, QStringLiteral("chart-send-requests"));

    for (int tab = 1; tab < chart->tabSSTab1->count(); ++tab) {
        SCOPED_TRACE(tab);
        testui::clickTab(*chart->tabSSTab1, tab);
        EXPECT_EQ(chart->tabSSTab1->currentIndex(), tab);
    }
    EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.shown().join(u'\n').toStdString();
    testui::clickTab(*chart->tabSSTab1, frmFinal::kRequestStatus);
    testui::saveScreenshot(main, QStringLiteral("chart-request-status"));
    testui::clickTab(*chart->tabSSTab1, frmFinal::kVitalSigns);
    testui::saveScreenshot(main, QStringLiteral("chart-vital-signs"));

    frmMessage prompt(ws.SendRequestsNow);
    prompt.show();
    testui::saveScreenshot(prompt, QStringLiteral("chart-unsent-requests"));
    prompt.hide();
    ws.forms().unloadAll();
}

} // namespace
