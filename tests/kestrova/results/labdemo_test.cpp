// On the demo data in the workstation's main window: a nurse opens the chart
// of an in-patient with laboratory results, opens View Results, then
// Laboratory, views one exam's result document, switches to the table by
// exam and day, clicks an exam and sees its graph over the stay; the main
// window's patient laboratory results show the same patient's exams.
#include "kestrova/chart/frmfinal.h"
#include "kestrova/chart/resultstab.h"
#include "kestrova/common/frmreportviewer.h"
#include "kestrova/common/reportconnection.h"
#include "kestrova/common/reportservice.h"
#include "kestrova/common/testworkstation.h"
#include "kestrova/orders/demochart.h"
#include "kestrova/results/laboratoryresulttab.h"
#include "kestrova/results/resultsstrip.h"
#include "kestrova/shell/mdidrmenu.h"
#include "kestrova/wiring.h"
#include "platform/forms/colors.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textbox.h"
#include "platform/reports/reportview.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// An in-patient whose results span several days, with an abnormal value.
const QString kWithLaboratoryResults = QStringLiteral(
    "(SELECT COUNT(DISTINCT date(r.ResultDate)) FROM LABORATORY.tbLabResult r WHERE r.IDNum = p.IDNum) >= 3"
    " AND EXISTS (SELECT 1 FROM LABORATORY.tbLabResult r JOIN LABORATORY.tbLabResultLine l USING (RequestNum, ExamID)"
    "              WHERE r.IDNum = p.IDNum AND l.ResultValue > l.NormalHigh)");

frmReportViewer *activeViewer(mdiDRMenu &main)
{
    QMdiSubWindow *shown = main.mdiArea->activeSubWindow();
    return shown ? qobject_cast<frmReportViewer *>(shown->widget()) : nullptr;
}

TEST(LaboratoryOnTheDemo, ANurseReadsAResultItsTableAndAnExamsGraph)
{
    ScriptedDialogs dialogs;
    TestWorkstation t;
    wireSubsystems(t.ws());
    mdiDRMenu main(t.ws(), StartupEnvironment{});
    main.resize(1440, 900);
    testui::showActive(main);
    t.ws().setReports(std::make_unique<ReportService>(
        t.ws().CurrentReport, reportServiceSetup(t.ws(), main.mdiArea, QStringLiteral(KESTROVA_REPORTS_DIR))));
    main.mnuOpen_Click();

    frmFinal *chart = openDemoInPatient(t, kWithLaboratoryResults);
    ASSERT_TRUE(chart) << "no demo in-patient with laboratory results over three days";
    const QString hospNum = chart->txtPno->text();
    testui::clickTab(*chart->tabSSTab1, frmFinal::kResults);
    ResultsStrip &strip = *chart->resultsTab->strip;
    testui::clickTab(*strip.tabSSTab2, ResultsStrip::kLaboratory);
    auto &lab = *static_cast<LaboratoryResultTab *>(strip.departmentTab(ResultsStrip::kLaboratory));
    FlexGrid &list = *lab.mshflexLab;
    ASSERT_GT(list.rows(), 2);
    // The demo's sections carry the names the tab colours.
    bool coloured = false;
    for (int r = 1; r < list.rows(); ++r)
        coloured = coloured || LaboratoryResultTab::sectionColour(list.textMatrix(r, 5)).has_value();
    EXPECT_TRUE(coloured);
    testui::saveScreenshot(main, QStringLiteral("results-demo-laboratory"));

    // One exam's result document.
    testui::clickCell(list, 1, 2);
    testui::click(*lab.cmdLabView[LaboratoryResultTab::kPerExam]);
    frmReportViewer *viewer = activeViewer(main);
    ASSERT_TRUE(viewer);
    const QString document = viewer->CRViewer1->document()->texts(0).join(u'\n');
    EXPECT_TRUE(document.contains(QStringLiteral("Request No. ") + list.textMatrix(1, 1))) << document.toStdString();
    EXPECT_TRUE(document.contains(hospNum));
    EXPECT_TRUE(document.contains(list.textMatrix(1, 4)));
    testui::saveScreenshot(main, QStringLiteral("results-demo-laboratory-result"));
    main.mdiArea->activeSubWindow()->close();
    QApplication::processEvents();

    // The table, and an exam's graph.
    ASSERT_TRUE(lab.cmdTabular->isEnabled());
    testui::click(*lab.cmdTabular);
    FlexGrid &table = *lab.mshflexLabTabular;
    ASSERT_TRUE(table.isVisible());
    testui::saveScreenshot(main, QStringLiteral("results-demo-laboratory-table"));
    int exam = -1;
    for (int r = 2; r < table.rows() && exam < 0; ++r)
        if (!table.textMatrix(r, 1).trimmed().isEmpty() && table.textMatrix(r, 1).contains(u'-'))
            exam = r;
    ASSERT_GT(exam, 0);
    dialogs.expectMessage(QStringLiteral("View Graph?"), QStringLiteral("Message"), Dialogs::Icon::None, Dialogs::Answer::Yes);
    testui::clickCell(table, exam, 0);
    dialogs.verifyAllShown();
    viewer = activeViewer(main);
    ASSERT_TRUE(viewer);
    const ReportDocument &graph = *viewer->CRViewer1->document();
    ASSERT_EQ(graph.charts.size(), 1u);
    EXPECT_FALSE(graph.charts[0].series.isEmpty());
    EXPECT_TRUE(graph.texts(0).join(u'\n').contains(table.textMatrix(exam, 0).trimmed()));
    testui::saveScreenshot(main, QStringLiteral("results-demo-laboratory-graph"));
    main.mdiArea->activeSubWindow()->close();
    QApplication::processEvents();

    // The main window's patient laboratory results, bound to no control.
    t.ws().SelectedPatient.SelectedHospNum = hospNum;
    t.ws().SelectedPatient.SelectedIDNum = chart->txtId->text();
    main.Show_PatientLabResults();
    viewer = activeViewer(main);
    ASSERT_TRUE(viewer);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Laboratory Results"));
    EXPECT_TRUE(viewer->CRViewer1->document()->texts(0).join(u'\n').contains(chart->txtPatient->text().trimmed()));
    main.mdiArea->activeSubWindow()->close();
    QApplication::processEvents();

    // A patient without laboratory results: nothing opens.
    t.ws().SelectedPatient.SelectedHospNum = QStringLiteral("NO-SUCH-PATIENT");
    const qsizetype told = dialogs.shown().size();
    main.Show_PatientLabResults();
    EXPECT_FALSE(activeViewer(main));
    EXPECT_EQ(dialogs.shown().size(), told) << "nothing to show is no message";

    // A read that fails is told, and nothing opens.
    t.db().faults().failOnCall(QStringLiteral("Lab_view_patientexams"), QStringLiteral("The laboratory server did not answer."));
    dialogs.expectMessage(QStringLiteral("Error While Showing the Laboratory Results  The laboratory server did not answer."),
                          QString(), Dialogs::Icon::None);
    main.Show_PatientLabResults();
    dialogs.verifyAllShown();
    EXPECT_FALSE(activeViewer(main));

    t.ws().Unload_AllForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
