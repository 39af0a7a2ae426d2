// The unit's reports as the nurse runs them: the date prompt each period
// report asks with, the values each handler passes in the order its file
// takes them, the viewer it opens, and the pages the report files lay out on
// the stand-in databases (the demo data, and small fixtures whose lines and
// totals a test can add up).
#include "kestrova/shell/frmreport.h"
#include "kestrova/shell/frmreportviewer.h"
#include "kestrova/shell/reportconnection.h"
#include "kestrova/shell/reportservice.h"
#include "kestrova/shell/unitreports.h"
#include "platform/reports/filelookup.h"
#include "platform/reports/report.h"
#include "platform/reports/reportpainter.h"
#include "platform/reports/reportview.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"
#include "testworkstation.h"

#include <QDateEdit>
#include <QDir>
#include <QDirIterator>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPdfDocument>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const QString kReportFolder = QStringLiteral(KESTROVA_REPORTS_DIR);

// What a handler shows: a patient list's right-click or a menu entry.
using Handler = void (UnitReports::*)();

// A logged-in workstation with the main window's MDI area and the report
// service over the report files of the source tree.
class UnitReportsTest : public ::testing::Test
{
protected:
    explicit UnitReportsTest(TestDatabase::Contents contents = TestDatabase::Contents::Demo) : t(contents)
    {
        area.resize(1200, 800);
        area.show();
        t.ws().setReports(std::make_unique<ReportService>(t.ws().CurrentReport, reportServiceSetup(t.ws(), &area, kReportFolder)));
        reports = std::make_unique<UnitReports>(t.ws(), t.ws().Reports(), QStringLiteral("/opt/Kestrova"), &area);
    }
    ~UnitReportsTest() override
    {
        for (QMdiSubWindow *w : area.subWindowList())
            delete w;
        t.ws().setReports(nullptr);
    }

    Workstation &ws() { return t.ws(); }
    QList<QMdiSubWindow *> windows() const { return area.subWindowList(); }
    frmReportViewer &viewer(int i) const
    {
        return testui::control<frmReportViewer>(windows().at(i), QStringLiteral("frmReportViewer"));
    }
    static const ReportDocument &shown(frmReportViewer &v)
    {
        const ReportDocument *doc = v.CRViewer1->document();
        if (!doc)
            throw std::runtime_error("the viewer shows no report");
        return *doc;
    }
    const ReportDocument &lastShown() const { return shown(viewer(int(windows().size()) - 1)); }

    // Answers the date prompt with a period, as the nurse would.
    static void expectPeriod(ScriptedDialogs &dialogs, const QString &caption, QDate from, QDate to)
    {
        dialogs.expectModal<frmReport>([=](frmReport &p) {
            EXPECT_EQ(p.windowTitle(), caption);
            p.dtpFrom->setDate(from);
            p.dtpTo->setDate(to);
            testui::click(*p.cmdOption[0]);
        });
    }

    // The current patient as the patient list leaves it after a row click.
    void selectPatient(const QString &idNum)
    {
        const Recordset r = t.db().execute(
            QStringLiteral("SELECT p.HospNum, m.LastName, m.FirstName, m.MiddleName, p.RoomID, p.AdmDate, p.DischDate,"
                           "       m.AccountNum, m.Company"
                           "  FROM PATIENT_DATA.tbPatient p JOIN PATIENT_DATA.tbMaster m ON m.HospNum = p.HospNum"
                           " WHERE p.IDNum = ?"),
            {Value(idNum)});
        ASSERT_FALSE(r.isEmpty()) << idNum.toStdString();
        SelectedPatientRecord &p = ws().SelectedPatient;
        p.SelectedHospNum = r.field(0).toString();
        p.SelectedIDNum = idNum;
        p.PatientType = QStringLiteral("I");
        p.PatientFullName = r.field(1).toString() + QStringLiteral(" ,") + r.field(2).toString() + u' ' + r.field(3).toString();
        p.PatientRoomID = r.field(4).toString();
        p.PatientAdmissionDate = r.field(5).toString();
        p.PatientDischargeDate = r.field(6).isNull() ? QString() : r.field(6).toString();
        const QString account = r.field(7).toString().trimmed();
        p.PatientAccountNo = account.isEmpty() ? p.SelectedHospNum : account;
        p.PatientPayer = p.PatientAccountNo == p.SelectedHospNum ? QStringLiteral("PERSONAL") : r.field(8).toString();
    }

    TestWorkstation t;
    QMdiArea area;
    std::unique_ptr<UnitReports> reports;
};

QString outputFolder()
{
    QString folder = qEnvironmentVariable("KESTROVA_SCREENSHOT_DIR");
    if (folder.isEmpty())
        folder = QDir::current().filePath(QStringLiteral("screenshots"));
    folder += QStringLiteral("/reports");
    QDir().mkpath(folder);
    return folder;
}

} // namespace

// Every report on the demo data, written out as the PDF the viewer's export
// gives, for a person to look at.
TEST_F(UnitReportsTest, EveryReportLaysOutOnTheDemoDataAndPrintsToPdf)
{
    const QDate today = TestDatabase::demoNow().date();
    const QDate monthStart(today.year(), today.month(), 1);
    const struct
    {
        const char *name;
        Handler handler;
        QString prompt; // empty: no prompt
        QDate from, to;
    } cases[] = {
        {"audit", &UnitReports::mnuAudit_Click, "Enter Report Date for Audit Report", today.addDays(-1), today},
        {"monthly", &UnitReports::mnuMonthly_Click, "Enter Report Date for Monthly Report", monthStart, today},
        {"census", &UnitReports::mnuDRCensus_Click, "Enter Report Date for Census Report", today.addDays(-6), today},
        {"income-detailed", &UnitReports::mnuDetailed_Click, "Enter Report Date for Income Report", today.addDays(-1), today},
        {"income-summary", &UnitReports::mnuSummary_Click, "Enter Report Date for Income Report", monthStart, today},
        {"delivery-monthly", &UnitReports::mnuDeliveryMonth_Click, "Enter Report Date for Delivery List Report",
         today.addMonths(-2), today},
        {"admission-census", &UnitReports::mnuAdmCensus_Click, {}, {}, {}},
        {"cash-basis", &UnitReports::mnuCash_Click, {}, {}, {}},
        {"discharge-notice-status", &UnitReports::mnuDischargenoticeStatus_Click, {}, {}, {}},
        {"request-status", &UnitReports::mnuRS_Click, {}, {}, {}},
        {"patient-ledger", &UnitReports::mnuLedger_Click, {}, {}, {}},
    };
    // The in-patient with the most requests among those who paid a deposit.
    selectPatient(t.db()
                      .execute(QStringLiteral("SELECT l.IDNum FROM STATION.tbNurseLogBook l"
                                              " WHERE l.IDNum IN (SELECT IDNum FROM BILLING.tbBillPayment)"
                                              " GROUP BY l.IDNum ORDER BY COUNT(*) DESC, l.IDNum LIMIT 1"))
                      .field(0)
                      .toString());
    const QString folder = outputFolder();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedDialogs dialogs; // a message of the report service would fail the test
        if (!c.prompt.isEmpty())
            expectPeriod(dialogs, c.prompt, c.from, c.to);
        const qsizetype before = windows().size();
        (reports.get()->*c.handler)();
        dialogs.verifyAllShown();
        ASSERT_EQ(windows().size(), before + 1);
        const ReportDocument &doc = lastShown();
        EXPECT_GE(doc.pageCount(), 1);
        const QString path = QDir(folder).filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        reports::writePdf(doc, path);
        QPdfDocument pdf;
        ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
        EXPECT_EQ(pdf.pageCount(), doc.pageCount());
        EXPECT_TRUE(pdf.getAllText(0).text().contains(QStringLiteral("Page 1 of %1").arg(doc.pageCount())));
    }
}
