// The chart's reports through the real report service and engine: the
// statement of account (F11) with its seventeen values and two subreports,
// and the seven unit-report links with their procedures, values, captions
// and group trees. Each report is laid out from the files in reports/.
#include "chartfixture.h"

#include "kestrova/common/frmreportviewer.h"
#include "platform/forms/label.h"
#include "platform/forms/textbox.h"
#include "platform/reports/report.h"
#include "platform/reports/reportpainter.h"
#include "platform/reports/reportview.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

using values::makeDateTime;

// The viewer the last report opened in (no main window: a window of its own).
frmReportViewer *lastViewer()
{
    // The loop has no early exit, so when several viewers are visible the last one in Qt's list is
    // returned; null means no visible viewer. Qt lists hidden windows too, so the visibility check
    // keeps a viewer that was closed but still exists from being taken for the new one.
    frmReportViewer *found = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<frmReportViewer *>(w); v && v->isVisible())
            found = v;
    return found;
}

// Called between reports and from the fixture's destructor, so that lastViewer() cannot pick up a
// window of an earlier report. topLevelWidgets() returns a list of its own, which closing the
// windows does not disturb.
void closeViewers()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *v = qobject_cast<frmReportViewer *>(w))
            v->close();
    QApplication::processEvents();
}

// Joins the texts of all pages with line breaks, so a search does not depend on the page a text
// falls on. A wanted text must still lie within one piece, because a line break stands between
// neighbouring pieces. A document without pages gives an empty string.
QString allText(const ReportDocument &doc)
{
    QStringList texts;
    for (int p = 0; p < doc.pageCount(); ++p)
        texts << doc.texts(p);
    return texts.join(u'\n');
}

// Gives each test an in-patient with three charges and one professional fee, and an open chart
// that reads the report files from the source folder. Tests add what else they need, then ask the
// chart for a report and read it back from the workstation's CurrentReport and from the viewer.
class ChartReports : public ::testing::Test
{
protected:
    ChartReports()
    {
        f.ws().ServerNow = makeDateTime(2026, 12, 31, 10, 0);
        f.database().insert(QStringLiteral("BUILD_FILE.tbCoRevenueCode"), {{"RevenueID", Value("LB")}, {"ItemName", Value("LABORATORY")}});
        f.database().insert(QStringLiteral("BUILD_FILE.tbCoRevenueCode"), {{"RevenueID", Value("PH")}, {"ItemName", Value("PHARMACY")}});
        // The amounts are line totals and are summed as they stand, whatever the quantity:
        // pharmacy is 370 + 15 = 385.00, and with the laboratory's 350 the bill comes to 735.00.
        // The statement test looks for both figures, so a change here must be carried over there.
        charge("LB", "COMPLETE BLOOD COUNT", 1, 350, makeDateTime(2026, 12, 29, 8));
        charge("PH", "CEFTRIAXONE 1 G VIAL", 2, 370, makeDateTime(2026, 12, 29, 9));
        charge("PH", "PARACETAMOL 500 MG TABLET", 6, 15, makeDateTime(2026, 12, 30, 9));
        f.database().insert(QStringLiteral("BILLING.tbBillProfFee"),
                            {{"IDNum", Value("260400")}, {"DoctorID", Value("1001")}, {"FeeType", Value("ATTENDING PHYSICIAN")},
                             {"Amount", Value(4500.0)}, {"TransDate", Value(makeDateTime(2026, 12, 31, 8))}});
        // The rows are inserted before the chart opens, and the report folder is set before a test
        // can ask for a report. The pointer does not own the chart.
        chart = &f.openInPatient();
        chart->setReportFolder(QStringLiteral(KESTROVA_REPORTS_DIR));
    }
    // The destructor's body runs before the members are destroyed, so the viewers close while the
    // fixture and its workstation still exist.
    ~ChartReports() override { closeViewers(); }

    void charge(const char *dept, const char *what, double qty, double amount, const QDateTime &when)
    {
        f.database().insert(QStringLiteral("BILLING.tbBillCharge"),
                            {{"HospNum", Value("0100001")}, {"IDNum", Value("260400")}, {"RevenueID", Value(dept)},
                             {"ItemID", Value("X")}, {"Description", Value(what)}, {"Quantity", Value(qty)},
                             {"Amount", Value(amount)}, {"ChargeDate", Value(when)}, {"ChargeSlip", Value("R-1")}});
    }

    // Members are built in this order and destroyed in reverse: the scripted dialogs are in place
    // before the fixture starts and outlive it.
    ScriptedDialogs dialogs;
    ChartFixture f;
    frmFinal *chart = nullptr;
};

TEST_F(ChartReports, TheStatementOfAccountTakesSeventeenValuesAndItsTwoSubreports)
{
    // The discharge is written after the chart has opened, so the header load is run once more by
    // hand to bring it into the chart. This one moment supplies two of the report's values, the
    // date 12/31/2026 and the time 09:30:00 AM.
    f.setAdmission("DischDate", Value(makeDateTime(2026, 12, 31, 9, 30)));
    chart->Timer1_Timer();
    testui::showActive(*chart);
    chart->txtPatient->setFocus();
    testui::pressInFocus(Qt::Key_F11);

    ASSERT_TRUE(f.ws().CurrentReport);
    const Report &report = *f.ws().CurrentReport;
    // The order is that of the report's parameters, so the position matters as much as the text.
    // Counted from 0, the discharge date is at 8 and the discharge time at 12; 13 and 14 are empty
    // even for this discharged patient.
    const QStringList expected = {
        QStringLiteral("260400"), QStringLiteral("214 Rizal Avenue, San Isidro City"), QStringLiteral("BAUTISTA ,CARMELITA LOPEZ"),
        QStringLiteral("12 RIZAL ST., BRGY. SAN ROQUE, SAN ISIDRO CITY, NUEVA ESPERANZA"), QStringLiteral("HMO-001"),
        QStringLiteral("MEDICARD HEALTH PLAN"), QStringLiteral("0100001"), QStringLiteral("12/28/2026"), QStringLiteral("12/31/2026"),
        QStringLiteral("301"), QStringLiteral("3200"), QStringLiteral("02:35:00 PM"), QStringLiteral("09:30:00 AM"), QString(),
        QString(), QStringLiteral("ANA R. DELA CRUZ"), QStringLiteral("DELA CRUZ, JOSE M."),
    };
    ASSERT_EQ(report.parameterCount(), 17);
    for (int i = 0; i < 17; ++i) {
        // The trace counts from 1, so a failure marked 9 concerns the value at index 8.
        SCOPED_TRACE(i + 1);
        const Value &v = report.parameterValue(i);
        // The parameter's declared type decides how its value is compared: a date is first put
        // into the short date form, as in 12/28/2026, while numbers and texts are compared as
        // their plain string.
        if (report.definition().parameters.at(size_t(i)).type == ReportParameter::Type::Date)
            EXPECT_EQ(values::formatDateTime(v.toDateTime(), values::DateForm::Date), expected[i]);
        else if (report.definition().parameters.at(size_t(i)).type == ReportParameter::Type::Number)
            EXPECT_EQ(v.toString(), expected[i]);
        else
            EXPECT_EQ(v.toString(), expected[i]);
    }
    // Each subreport has a parameter list of its own, so the admission number must be handed to it
    // separately from the main report's values.
    ASSERT_NE(report.subreport(QStringLiteral("HospitalBill")), nullptr);
    EXPECT_EQ(report.subreport(QStringLiteral("HospitalBill"))->parameterValue(0).toString(), QStringLiteral("260400"));
    EXPECT_EQ(report.subreport(QStringLiteral("MedicalFee"))->parameterValue(0).toString(), QStringLiteral("260400"));

    frmReportViewer *viewer = lastViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Statement Of Accounts"));
    EXPECT_FALSE(viewer->CRViewer1->isGroupTreeShown());
    const QString text = allText(*viewer->CRViewer1->document());
    for (const char *wanted : {"SAN ISIDRO GENERAL HOSPITAL", "STATEMENT OF ACCOUNT", "BAUTISTA ,CARMELITA LOPEZ", "LABORATORY",
                               "PHARMACY", "Total PHARMACY:", "385.00", "735.00", "SUMMARY OF HOSPITAL BILL",
                               "PROFESSIONAL FEES", "DR. DELA CRUZ, JOSE", "4,500.00", "ANA R. DELA CRUZ"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(wanted))) << wanted;
    // The first page as a picture, for a person to look at.
    const ReportDocument &doc = *viewer->CRViewer1->document();
    // The page is measured in twips, 1440 to the inch. Dividing by 15 gives 96 pixels to the inch,
    // so a page 12240 twips wide becomes an image 816 pixels wide. The painter is scaled by the
    // same 1/15, which lets the page be drawn in its own twips.
    const QSizeF page = doc.pageSizeTwips();
    QImage image(int(page.width() / 15), int(page.height() / 15), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter's life before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(1.0 / 15, 1.0 / 15);
        reports::paintPage(painter, doc, 0);
    }
    const QDir folder(testui::screenshotFolder());
    EXPECT_TRUE(image.save(folder.filePath(QStringLiteral("chart-statement-of-account.png"))));
}

TEST_F(ChartReports, AStatementOfAnOpenStayPassesEmptyDischargeValues)
{
    // The report is asked for directly, without the key, and no discharge has been set. The
    // missing date must arrive as a null value, while the missing time is only required to read as
    // an empty string.
    chart->Statement_Of_Account();
    const Report &report = *f.ws().CurrentReport;
    EXPECT_TRUE(report.parameterValue(8).isNull());
    EXPECT_EQ(report.parameterValue(12).toString(), QString());
    EXPECT_EQ(report.parameterValue(13).toString(), QString());
    EXPECT_EQ(report.parameterValue(14).toString(), QString());
}

TEST_F(ChartReports, EachLinkOpensItsReportWithItsValuesCaptionAndGroupTree)
{
    // Two log book rows, one for the laboratory and one for the pharmacy, give the request reports
    // something to print. The name in ProcessBy on the first is the text the last link's report is
    // searched for.
    f.database().insert(QStringLiteral("STATION.tbNurseLogBook"),
                        {{"HospNum", Value("0100001")}, {"IDNum", Value("260400")}, {"ItemID", Value("CBC")},
                         {"RevenueID", Value("LB")}, {"Description", Value("COMPLETE BLOOD COUNT")},
                         {"RequestDate", Value(makeDateTime(2026, 12, 29, 7))}, {"StationID", Value("ZTK")},
                         {"ProcessDate", Value(makeDateTime(2026, 12, 29, 8))}, {"ProcessBy", Value("MEDTECH 1")}});
    f.database().insert(QStringLiteral("STATION.tbNurseLogBook"),
                        {{"HospNum", Value("0100001")}, {"IDNum", Value("260400")}, {"ItemID", Value("CEF1G")},
                         {"RevenueID", Value("PH")}, {"Description", Value("CEFTRIAXONE 1 G VIAL")}, {"Quantity", Value(2.0)},
                         {"Amount", Value(370.0)}, {"RequestDate", Value(makeDateTime(2026, 12, 29, 7))},
                         {"StationID", Value("ZTK")}, {"ProcessDate", Value(makeDateTime(2026, 12, 29, 9))}});
    // One row for each link: its index, the values in parameter order, the viewer's title, whether
    // the group tree shows, and a text from the laid-out report. An empty caption is an
    // expectation too: that viewer's title must be empty.
    const struct
    {
        int link;
        QStringList values;
        const char *caption;
        bool groupTree;
        const char *shows;
    } cases[] = {
        {0, {"ZTK", "SAN ISIDRO GENERAL HOSPITAL", "214 Rizal Avenue, San Isidro City", "Lumeric Unit - Diet List"}, "Diet List",
         false, "SOFT DIET"},
        {1, {"12/31/2026"}, "Census Report by Station", false, "CENSUS REPORT BY STATION"},
        {2, {"Lumeric Unit", "SAN ISIDRO GENERAL HOSPITAL", "214 Rizal Avenue, San Isidro City"}, "Discharged List", false,
         "DISCHARGED PATIENTS FOR THE DAY"},
        {3, {"260400"}, "", true, "COMPLETE BLOOD COUNT"},
        {4, {"260400"}, "", false, "CEFTRIAXONE 1 G VIAL"},
        {5, {"260400"}, "", false, "LIST OF SUPPLIES POSTED"},
        {6, {"260400", "ZTK"}, "List of Processed Request", false, "MEDTECH 1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.link);
        chart->lblReports[c.link]->clicked();
        ASSERT_TRUE(f.ws().CurrentReport);
        const Report &report = *f.ws().CurrentReport;
        // The count is asserted first, which keeps the index within both lists in the loop below.
        ASSERT_EQ(report.parameterCount(), c.values.size());
        for (int i = 0; i < c.values.size(); ++i) {
            const Value &v = report.parameterValue(i);
            // Here the kind of the value itself, not the parameter's declared type, decides on the
            // date form, so the census date is compared as 12/31/2026.
            const QString got = v.kind() == Value::Kind::DateTime ? values::formatDateTime(v.toDateTime(), values::DateForm::Date)
                                                                  : v.toString();
            EXPECT_EQ(got, c.values[i]) << i;
        }
        frmReportViewer *viewer = lastViewer();
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(viewer->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_EQ(viewer->CRViewer1->isGroupTreeShown(), c.groupTree);
        EXPECT_TRUE(allText(*viewer->CRViewer1->document()).contains(QString::fromLatin1(c.shows)));
        EXPECT_TRUE(dialogs.shown().isEmpty()) << dialogs.shown().join(u'\n').toStdString();
        // Each round must start without a visible viewer, so that the window found next belongs to
        // the next link.
        closeViewers();
    }
}

TEST_F(ChartReports, TheCensusAndDischargeLinksRunTheirProceduresForTheServerDateReadLast)
{
    // Recording starts after the chart has opened, and the two clocks are then set apart:
    // ServerNow says 30 December, the database 1 January. Both procedures must receive the 30th,
    // which shows that the links use the date already held and do not ask the database again.
    f.db().faults().setRecording(true);
    f.ws().ServerNow = makeDateTime(2026, 12, 30, 23, 0);
    f.database().clock().setFixed(makeDateTime(2027, 1, 1, 8, 0));
    chart->lblReports[1]->clicked();
    chart->lblReports[2]->clicked();
    // The two procedures differ in argument order and date form: the census takes the date as
    // 2026/12/30 and then the station, the discharge list takes the station and then 12/30/2026. A
    // list of one entry also means that each was called once.
    EXPECT_EQ(f.db().faults().callsOf(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation")),
              (QList<ValueList>{{Value("2026/12/30"), Value("ZTK")}}));
    EXPECT_EQ(f.db().faults().callsOf(QStringLiteral("STATION..Nurse_dischargeList")),
              (QList<ValueList>{{Value("ZTK"), Value("12/30/2026")}}));
    // The census the procedure works out: the patient admitted on the 28th remains.
    const Recordset census = f.db().call(QStringLiteral("PATIENT_DATA..sp_Adm_CensusByStation"), {Value("2026/12/30"), Value("ZTK")});
    ASSERT_FALSE(census.isEof());
    EXPECT_EQ(census.field(u"CensusGroup"), Value("REMAINING"));
}

} // namespace
