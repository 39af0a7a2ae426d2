// On the demo data in the workstation's main window: a nurse opens the chart
// of an in-patient with released x-ray and ultrasound results, opens View
// Results, clicks a result, reads its reading and prints it to a viewer,
// which shows the radiology result form of that patient; the main window's
// inquiry openers show the same patient's results in the inquiry window.
#include "kestrova/chart/frmfinal.h"
#include "kestrova/chart/resultstab.h"
#include "kestrova/common/frmreportviewer.h"
#include "kestrova/common/testworkstation.h"
#include "kestrova/orders/demochart.h"
#include "kestrova/results/frmxray.h"
#include "kestrova/results/radiologyresulttab.h"
#include "kestrova/results/resultsstrip.h"
#include "kestrova/shell/mdidrmenu.h"
#include "kestrova/wiring.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/label.h"
#include "platform/forms/tabstrip.h"
#include "platform/forms/textarea.h"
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

// Both conditions refer to the outer query's patient as p, so they work only in a lookup that
// gives its patient table that alias. The two are joined with AND because the test visits both
// tabs with one patient and stops if either list has no result.
const QString kWithReadings = QStringLiteral(
    "EXISTS (SELECT 1 FROM RADIOLOGY.tbXRResult x WHERE x.IDNum = p.IDNum)"
    " AND EXISTS (SELECT 1 FROM RADIOLOGY.tbULResult u WHERE u.IDNum = p.IDNum)");

TEST(ResultsOnTheDemo, ANurseReadsAndPrintsTheXrayAndUltrasoundResultsOfHerPatient)
{
    // Declared before the workstation and the main window, so it is destroyed after them and
    // outlives any dialog they may raise while closing.
    ScriptedDialogs dialogs;
    TestWorkstation t;
    wireSubsystems(t.ws());
    mdiDRMenu main(t.ws(), StartupEnvironment{});
    main.resize(1440, 900);
    testui::showActive(main);
    main.mnuOpen_Click();
    // Checked before any chart is opened, so that a station set not to print is reported by this
    // message and not by the print steps further down.
    ASSERT_TRUE(t.ws().HospitalSettings.StationPrintFlag) << "the demo hospital prints at the station";

    frmFinal *chart = openDemoInPatient(t, kWithReadings);
    ASSERT_TRUE(chart) << "no demo in-patient with x-ray and ultrasound readings";
    chart->setReportFolder(QStringLiteral(KESTROVA_REPORTS_DIR));
    const QString hospNum = chart->txtPno->text();
    testui::clickTab(*chart->tabSSTab1, frmFinal::kResults);
    ResultsStrip &strip = *chart->resultsTab->strip;

    for (int tab : {ResultsStrip::kXray, ResultsStrip::kUltrasound}) {
        SCOPED_TRACE(tab);
        testui::clickTab(*strip.tabSSTab2, tab);
        // The cast is unchecked. It holds for the two tabs of this loop; a tab of another class
        // added to the loop would need its own handling.
        auto &results = *static_cast<RadiologyResultTab *>(strip.departmentTab(tab));
        // Row 0 holds the headings, so a result needs a second row. The count alone could be met
        // by a blank row, which is why the request number in column 1 is checked as well.
        ASSERT_GT(results.list->rows(), 1);
        ASSERT_FALSE(results.list->textMatrix(1, 1).isEmpty());
        testui::clickCell(*results.list, 1, 2);
        // The expected text is read straight from the table by the clicked row's request number,
        // so it does not depend on the tab's own loading. The table name is put in with arg
        // because a placeholder can bind values but not names.
        const QString reading =
            t.database()
                .scalar(QStringLiteral("SELECT Interpretation FROM RADIOLOGY.%1 WHERE RequestNum = ?")
                            .arg(tab == ResultsStrip::kXray ? QStringLiteral("tbXRResult") : QStringLiteral("tbULResult")),
                        {Value(results.list->textMatrix(1, 1))})
                .toString();
        EXPECT_FALSE(reading.isEmpty());
        EXPECT_EQ(results.interpretation->text(), reading);
        EXPECT_TRUE(results.detailBox(RadiologyResultTab::kReader)->text().contains(u" , "));
        testui::saveScreenshot(main, QStringLiteral("results-demo-tab%1").arg(tab));

        ASSERT_TRUE(results.printButton()->isVisible());
        testui::click(*results.printButton());
        EXPECT_FALSE(results.printButton()->isEnabled());
        // The viewer is looked up as the active window, so this has to follow the print click
        // before another window is activated.
        QMdiSubWindow *shown = main.mdiArea->activeSubWindow();
        ASSERT_TRUE(shown);
        auto *viewer = qobject_cast<frmReportViewer *>(shown->widget());
        ASSERT_TRUE(viewer);
        EXPECT_EQ(viewer->windowTitle(), tab == ResultsStrip::kXray ? QStringLiteral("Xray Result")
                                                                    : QStringLiteral("ULTRASOUND Result"));
        const QString form = viewer->CRViewer1->document()->texts(0).join(u'\n');
        EXPECT_TRUE(form.contains(QStringLiteral("Hospital No. ") + hospNum)) << form.toStdString();
        // Just the last line of the reading is looked for: of "first\nsecond" that is "second",
        // and a reading of one line is taken whole.
        EXPECT_TRUE(form.contains(reading.section(u'\n', -1))) << form.toStdString();
        testui::saveScreenshot(main, QStringLiteral("results-demo-printed%1").arg(tab));
        // Closed before the next pass, which again takes the active window for the viewer it has
        // just opened.
        shown->close();
        QApplication::processEvents();
    }

    // The inquiry window, bound to no menu, lists the same patient's ultrasounds.
    t.ws().SelectedPatient.SelectedHospNum = hospNum;
    // The steps are handed over before the opener is called, because a modal window holds up its
    // caller until it is closed. The button click at the end therefore has to come last.
    dialogs.expectModal<frmXray>([](frmXray &w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Ultrasound Examination Inquiry"));
        EXPECT_GT(w.mshflexXray->rows(), 1);
        testui::clickCell(*w.mshflexXray, 1, 2);
        EXPECT_FALSE(w.txtXrayInterp->text().isEmpty());
        testui::saveScreenshot(w, QStringLiteral("results-demo-inquiry"));
        w.cmdOption[1]->click();
    });
    main.Inquire_UltrasoundResults();
    // Without this check an inquiry window that did not open would skip the steps above unnoticed,
    // and the test would still pass.
    dialogs.verifyAllShown();
    EXPECT_EQ(t.ws().ResultInquiryKind, QStringLiteral("US"));

    t.ws().Unload_AllForms();
    // processEvents leaves deferred deletions alone, so they are sent explicitly here, while the
    // main window and the workstation still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
