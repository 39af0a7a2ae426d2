// Saving from the chart on the demo data, as a nurse does it: ticks in the
// chart's lists, Save, the sign-in, the requesting doctor, and the
// laboratory request form in the main window's viewer; the log book, the
// laboratory and the patient's account hold the save.
#include "kestrova/chart/frmfinal.h"
#include "kestrova/chart/sendrequeststab.h"
#include "kestrova/orders/cataloguelist.h"
#include "kestrova/orders/frmremarks.h"
#include "kestrova/orders/frmreprintlabform.h"
#include "kestrova/orders/sendrequestspage.h"
#include "kestrova/common/frmreportviewer.h"
#include "kestrova/common/frmrequestingdoctor.h"
#include "kestrova/common/frmtransaction_uservalidation.h"
#include "kestrova/common/installationsettings.h"
#include "kestrova/shell/mdidrmenu.h"
#include "kestrova/common/reportconnection.h"
#include "kestrova/common/reportservice.h"
#include "kestrova/common/testworkstation.h"
#include "kestrova/wiring.h"
#include "demochart.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/forms/timer.h"
#include "platform/reports/reportpainter.h"
#include "platform/reports/reportview.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <gtest/gtest.h>

// The steps form one chain: the ticks make the order lines, Save turns those into log book rows
// and puts a request number and a slip number on the workstation, and the later checks and the
// reprint list look that slip up again. An ASSERT stands where a later step would otherwise read a
// missing row, window or pointer.
TEST(ChartSave, ANurseTicksSavesSignsAndGetsTheLaboratoryRequestForm)
{
    ScriptedDialogs dialogs;
    TestWorkstation t{TestDatabase::Contents::Demo, QStringLiteral("2004")}; // a staff nurse
    Workstation &ws = t.ws();
    wireSubsystems(ws);
    InstallationSettings settings; // the demo installation's cipher
    settings.applyTo(ws);
    // The clock stands still so that the request date of the save is exactly demoNow(); the log
    // book query below selects its rows by that equality.
    t.database().clock().setFixed(TestDatabase::demoNow());
    mdiDRMenu main{ws, StartupEnvironment{}};
    main.resize(1280, 860);
    testui::showActive(main);
    // The main window has to exist first, because the service is set up with its MDI area. That is
    // where the request form is looked for after the save.
    ws.setReports(std::make_unique<ReportService>(ws.CurrentReport,
                                                  reportServiceSetup(ws, main.mdiArea, QStringLiteral(KESTROVA_REPORTS_DIR))));

    // An in-patient the laboratory and x-ray may charge, without these exams waiting.
    frmFinal *opened = openDemoInPatient(
        t, QStringLiteral("p.BillingDate IS NULL AND p.OkeyLab = 1 AND p.OkeyXray = 1"
                          " AND NOT EXISTS (SELECT 1 FROM STATION.tbNurseDeptClearance c WHERE c.IDNum = p.IDNum)"
                          " AND NOT EXISTS (SELECT 1 FROM STATION.tbNurseLogBook l WHERE l.IDNum = p.IDNum"
                          "                 AND l.ItemID IN ('CBC', 'CREA', 'CXPA') AND l.CancelDate IS NULL)"));
    // No patient may fit the conditions above, and the reference below would then be bound to
    // null.
    ASSERT_TRUE(opened);
    frmFinal &chart = *opened;
    const QString idNum = ws.SelectedPatient.SelectedIDNum;
    SendRequestsPage &orders = *chart.sendRequestsTab->orders;

    // An ASSERT inside a lambda leaves only the lambda, so a code missing from the list does not
    // end the test here; the count of order lines after the three calls does.
    auto order = [&](CatalogueList &list, const char *code) {
        int row = -1;
        for (int i = 0; i < list.count(); ++i)
            if (list.line(i).code == QLatin1String(code))
                row = i;
        ASSERT_GE(row, 0) << code;
        // The remarks form opens from within the click on the line, so its answer has to be queued
        // before the click is made.
        dialogs.expectModal<frmRemarks>([](frmRemarks &w) { w.Command1->click(); });
        // A real mouse click follows, so the line has to be in view.
        list.scrollTo(list.model()->index(row, 0));
        testui::clickLine(list, row);
        dialogs.verifyAllShown();
    };
    order(*orders.lstListLaboratory, "CBC");
    order(*orders.lstListLaboratory, "CREA");
    order(*orders.lstListXray, "CXPA");
    ASSERT_EQ(orders.orderLines().size(), 3);

    // Both dialogs of the save are queued before the click on Save, in the order they appear:
    // first the sign-in, then the requesting doctor.
    dialogs.expectModal<frmTransaction_UserValidation>([](frmTransaction_UserValidation &w) {
        testui::showActive(w);
        w.txtUserID->setFocus();
        testui::type(*w.txtUserID, QStringLiteral("2004"));
        testui::press(*w.txtUserID, Qt::Key_Return);
        testui::type(*w.txtAccessCode, QStringLiteral("demo"));
        testui::press(*w.txtAccessCode, Qt::Key_Return);
    });
    // Filled while the doctor dialog is open and compared with the printed form later, when the
    // dialog is no longer there to ask.
    QString doctor;
    dialogs.expectModal<frmRequestingDoctor>([&doctor](frmRequestingDoctor &w) {
        doctor = w.txtRequestingDoctor[frmRequestingDoctor::kName]->text();
        testui::click(*w.cmdOption);
    });
    testui::click(*orders.cmdSave);
    dialogs.verifyAllShown();

    // Ordered by LogID, the rows follow the order of the ticks: 0 is CBC, 1 is CREA and 2 is CXPA.
    // The columns are read by position, so value(2, 1) is the RevenueID of the x-ray.
    const Recordset saved = t.db().execute(
        QStringLiteral("SELECT ItemID, RevenueID, UserID, RequestNum, ReferenceNum FROM STATION.tbNurseLogBook"
                       " WHERE IDNum = ? AND RequestDate = ? ORDER BY LogID"),
        {Value(idNum), Value(TestDatabase::demoNow())});
    ASSERT_EQ(saved.recordCount(), 3);
    EXPECT_EQ(saved.value(0, 0).toString(), QStringLiteral("CBC"));
    EXPECT_EQ(saved.value(2, 1).toString(), QStringLiteral("XR"));
    EXPECT_EQ(saved.value(0, 2).toString(), QStringLiteral("2004"));
    EXPECT_EQ(saved.value(0, 3).toString(), ws.SavedRequestNum) << "the demo charges laboratory and x-ray at the save";
    EXPECT_EQ(saved.value(0, 4).toString(), ws.SavedReferenceNum);
    EXPECT_FALSE(saved.value(2, 4).isNull());
    // Of the three lines only CBC and CREA are laboratory exams, so the slip has two requests
    // here.
    EXPECT_EQ(t.database()
                  .scalar(QStringLiteral("SELECT COUNT(*) FROM LABORATORY.tbLabRequest WHERE ChargeSlip = ?"),
                          {Value(ws.SavedReferenceNum)})
                  .toInteger(),
              2);
    EXPECT_FALSE(orders.hasUnsentLines());

    // subWindowList() gives the windows in order of creation by default, so the last one is the
    // newest.
    const QList<QMdiSubWindow *> windows = main.mdiArea->subWindowList();
    ASSERT_FALSE(windows.isEmpty());
    EXPECT_EQ(windows.last()->windowTitle(), QStringLiteral("LABORATORY REQUEST FORM"));
    auto &viewer = testui::control<frmReportViewer>(windows.last(), QStringLiteral("frmReportViewer"));
    const ReportDocument *form = viewer.CRViewer1->document();
    ASSERT_NE(form, nullptr);
    // With a bar between the texts, each value searched for has to stand whole within one text of
    // the form and cannot be pieced together from two neighbours.
    const QString texts = form->texts(0).join(u'|');
    for (const QString &shown : {ws.HospitalSettings.HospitalCompany, chart.txtPatient->text().trimmed(), ws.SavedReferenceNum,
                                 QStringLiteral("COMPLETE BLOOD COUNT"), doctor})
        EXPECT_TRUE(texts.contains(shown, Qt::CaseInsensitive)) << shown.toStdString() << " in " << texts.toStdString();
    testui::saveScreenshot(main, QStringLiteral("chart-laboratory-request-form"));
    reports::writePdf(*form, testui::screenshotFolder(QStringLiteral("reports")) + QStringLiteral("/LabRequestForm_demo.pdf"));

    // The list of posted laboratory exams holds the save's slip first, and
    // the demo's earlier ones.
    const QString slip = ws.SavedReferenceNum;
    // The handler runs inside Show_ReprintLabForm() below. Row 0 holds the headings, so row 1 is
    // the first slip of the list.
    dialogs.expectModal<frmReprintLabForm>([&slip](frmReprintLabForm &w) {
        testui::showActive(w);
        EXPECT_TRUE(w.mshflexLabList->isEnabled());
        EXPECT_EQ(w.mshflexLabList->textMatrix(1, frmReprintLabForm::kChargeSlip), slip);
        testui::saveScreenshot(w, QStringLiteral("frmReprintLabForm-demo"));
        testui::click(*w.cmdOption[1]);
    });
    chart.Show_ReprintLabForm();
    dialogs.verifyAllShown();
}
