// On the demo data in the workstation's main window: a nurse opens the chart
// of an in-patient with an echocardiogram and a carotid study, opens the
// Heart Station tab, views each and reads the forms, all three viewers open
// beside the chart at once.
#include "kestrova/chart/frmfinal.h"
#include "kestrova/chart/resultstab.h"
#include "kestrova/common/frmreportviewer.h"
#include "kestrova/common/testworkstation.h"
#include "kestrova/orders/demochart.h"
#include "kestrova/results/heartstationtab.h"
#include "kestrova/results/resultsstrip.h"
#include "kestrova/shell/mdidrmenu.h"
#include "kestrova/wiring.h"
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

// Builds a condition for a released study of one form type that carries no package number. It
// refers to the outer query's patient as p. The form is placed between quotes as it is, which
// suits the fixed letters passed here.
QString single(const char *form)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM STATION.tbHSResult h WHERE h.IDNum = p.IDNum AND h.FormType = '%1'"
                          " AND h.PackageNum IS NULL AND h.ReleasedDate IS NOT NULL)")
        .arg(QLatin1StringView(form));
}

// Returns the first row with this form, comparing without surrounding blanks. -1 means not found;
// as row 0 holds the headings, a caller can test for a row above 0.
int rowOf(const FlexGrid &grid, const QString &form)
{
    for (int r = 1; r < grid.rows(); ++r)
        if (grid.textMatrix(r, HeartStationTab::kForm).trimmed() == form)
            return r;
    return -1;
}

// Every page's texts of what a viewer shows.
QString shownText(frmReportViewer &viewer)
{
    // The document is dereferenced directly, so the viewer must already have one; the test asserts
    // this for a viewer it has just opened.
    const ReportDocument &doc = *viewer.CRViewer1->document();
    QStringList texts;
    for (int p = 0; p < doc.pageCount(); ++p)
        texts << doc.texts(p);
    return texts.join(u' ');
}

// Windows that hold something else, such as the chart, are passed over. The list comes in order of
// creation, which the test relies on to find the newest viewers at the end.
QStringList viewerTitles(QMdiArea &area)
{
    QStringList titles;
    for (QMdiSubWindow *w : area.subWindowList())
        if (auto *v = qobject_cast<frmReportViewer *>(w->widget()))
            titles << v->windowTitle();
    return titles;
}

TEST(HeartStationOnTheDemo, ANurseViewsTheEchocardiogramAndTheCarotidStudyOfHerPatient)
{
    ScriptedDialogs dialogs;
    TestWorkstation t;
    wireSubsystems(t.ws());
    mdiDRMenu main(t.ws(), StartupEnvironment{});
    main.resize(1440, 900);
    testui::showActive(main);
    main.mnuOpen_Click();

    // One patient must meet both conditions, because both studies are viewed from the same chart.
    frmFinal *chart = openDemoInPatient(t, single("A") + QStringLiteral(" AND ") + single("C"));
    ASSERT_TRUE(chart) << "no demo in-patient with an echocardiogram and a carotid study";
    chart->setReportFolder(QStringLiteral(KESTROVA_REPORTS_DIR));
    const QString hospNum = chart->txtPno->text();
    // The patient box starts with the last name, so the text before the first comma is taken.
    const QString lastName = chart->txtPatient->text().section(u',', 0, 0).trimmed();
    testui::clickTab(*chart->tabSSTab1, frmFinal::kResults);
    ResultsStrip &strip = *chart->resultsTab->strip;
    testui::clickTab(*strip.tabSSTab2, ResultsStrip::kHeartStation);
    HeartStationTab &tab = *strip.heartStationTab();
    // More than two rows means the headings and at least two studies, one for each form viewed.
    ASSERT_GT(tab.mshflexHeart->rows(), 2);

    const struct
    {
        const char *form;
        // The carotid study opens two viewers with the same title, so a form may add more than one
        // window.
        QStringList titles; // the viewers opened
        const char *title;  // the form's own heading
    } views[] = {
        {"A", {"Echocardiographic Report"}, "ECHOCARDIOGRAPHIC REPORT"},
        {"C", {"Carotid Examination", "Carotid Examination"}, "CAROTID DUPLEX SCAN"},
    };
    // Counts the viewers expected so far, since none is closed between the passes: 1 after the
    // echocardiogram, 3 after the carotid study.
    int open = 0;
    for (const auto &v : views) {
        SCOPED_TRACE(v.form);
        const int row = rowOf(*tab.mshflexHeart, QString::fromLatin1(v.form));
        ASSERT_GT(row, 0);
        const QString request = tab.mshflexHeart->textMatrix(row, HeartStationTab::kRequestNo).trimmed();
        testui::clickCell(*tab.mshflexHeart, row, 2);
        ASSERT_TRUE(tab.viewButton()->isEnabled());
        testui::saveScreenshot(main, QStringLiteral("heart-demo-tab-%1").arg(QLatin1StringView(v.form)));
        testui::click(*tab.viewButton());
        // View disables itself, so the next pass has to click a row before it can be used again.
        EXPECT_FALSE(tab.viewButton()->isEnabled());
        open += int(v.titles.size());
        const QStringList titles = viewerTitles(*main.mdiArea);
        ASSERT_EQ(titles.size(), open);
        // Takes the titles added by this pass: with three open and two new, mid(1) skips the
        // echocardiogram and leaves the two carotid viewers.
        EXPECT_EQ(titles.mid(open - v.titles.size()), v.titles);
        // The active window is the viewer opened last, so of the two carotid viewers one has its
        // text read.
        auto *viewer = qobject_cast<frmReportViewer *>(main.mdiArea->activeSubWindow()->widget());
        ASSERT_TRUE(viewer && viewer->CRViewer1->document());
        const QString form = shownText(*viewer);
        for (const QString &e : {QString::fromLatin1(v.title), hospNum, lastName, request, QStringLiteral("Cardiologist")})
            EXPECT_TRUE(form.contains(e)) << e.toStdString() << " is missing from: " << form.toStdString();
        testui::saveScreenshot(main, QStringLiteral("heart-demo-viewed-%1").arg(QLatin1StringView(v.form)));
    }
    // The echocardiogram's viewer still shows its own form.
    for (QMdiSubWindow *w : main.mdiArea->subWindowList())
        if (auto *v = qobject_cast<frmReportViewer *>(w->widget()); v && v->windowTitle() == u"Echocardiographic Report") {
            // Read again after the carotid viewers have opened, to show that a later report does
            // not replace what an earlier viewer displays.
            EXPECT_TRUE(shownText(*v).contains(u"ECHOCARDIOGRAPHIC REPORT"));
        }

    t.ws().Unload_AllForms();
    // Carries out the pending deletions now, while the main window and the workstation are still
    // alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
