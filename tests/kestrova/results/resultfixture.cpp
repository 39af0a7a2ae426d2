/*
 * Fills the test database with one in-patient's radiology results and works the chart's result
 * tabs as a user would. A complete result is two rows under one request number: release() puts it
 * in the station's master table and read() puts its reading in the department's table. The
 * constructor inserts them before a chart opens, so the first load finds them. The tab helpers
 * reach through the open chart, so openOnResults() has to come first.
 */
#include "resultfixture.h"

#include "kestrova/chart/resultstab.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/tabstrip.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"

#include <QPushButton>

ResultFixture::ResultFixture()
{
    setRights(QStringLiteral("|1|10"));
    TestDatabase &d = database();
    d.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"), {{"DoctorID", Value("1201")}, {"LastName", Value("VILLANUEVA")},
                                                       {"FirstName", Value("RAMON")}, {"MiddleName", Value("ESTRADA")}});
    d.insert(QStringLiteral("BUILD_FILE.tbCoUltraExam"), {{"UltraExamID", Value("UWAB")}, {"UltraExam", Value("WHOLE ABDOMEN")}});
    using values::makeDateTime;
    release("710001", "XR", "CXPA", "CHEST PA", makeDateTime(2026, 12, 29, 10));
    read("710001", "XR", "CXPA", Value("Both lung fields are clear.\nIMPRESSION: Normal chest findings."),
         makeDateTime(2026, 12, 29, 10));
    release("710002", "XR", "KUB", "KUB", makeDateTime(2026, 12, 30, 9));
    read("710002", "XR", "KUB", Value("Nonspecific bowel gas pattern.\nIMPRESSION: Unremarkable plain abdomen."),
         makeDateTime(2026, 12, 30, 9));
    release("710003", "UL", "UWAB", "WHOLE ABDOMEN", makeDateTime(2026, 12, 30, 11));
    read("710003", "UL", "UWAB", Value("IMPRESSION: Normal whole abdominal ultrasound."), makeDateTime(2026, 12, 30, 11));
    release("710004", "CT", "CTHP", "CT SCAN, HEAD PLAIN", makeDateTime(2026, 12, 31, 7));
    read("710004", "CT", "CTHP", Value("IMPRESSION: Normal plain cranial CT scan."), makeDateTime(2026, 12, 31, 7));
    // Another patient's result is listed on no tab of this chart.
    release("710009", "XR", "CXPA", "CHEST PA", makeDateTime(2026, 12, 31, 8), kOutIdNum);
    // Recording has to be on for resultServiceCalls(), which counts among the recorded calls.
    ws().componentFactory().faults().setRecording(true);
}

// The hospital number is the in-patient's in every row and only idNum varies, so 710009 differs
// from the listed results by its admission, not by its hospital number.
void ResultFixture::release(const char *request, const char *dept, const char *exam, const char *name,
                            const QDateTime &verified, const char *idNum)
{
    database().insert(QStringLiteral("STATION.tbCommMasterFile"),
                      {{"RequestNum", Value(request)}, {"DeptCode", Value(dept)}, {"StationID", Value("ZTK")},
                       {"HospNum", Value(kInHospNum)}, {"IDNum", Value(idNum)}, {"ExamID", Value(exam)},
                       {"ExamName", Value(name)}, {"VerifiedDate", Value(verified)}});
}

// The department code picks the table: "UL" writes to RADIOLOGY.tbULResult. The transaction is
// dated an hour before the result, so a result of 10:00 has a transaction of 09:00. A null reader
// leaves the result without a doctor.
void ResultFixture::read(const char *request, const char *dept, const char *item, const Value &reading,
                         const QDateTime &resulted, const Value &reader)
{
    const QString d = QString::fromLatin1(dept);
    database().insert(QStringLiteral("RADIOLOGY.tb%1Result").arg(d),
                      {{"RequestNum", Value(request)}, {"HospNum", Value(kInHospNum)}, {"IDNum", Value(kInIdNum)},
                       {d == u"UL" ? "ItemCode" : "ExamID", Value(item)}, {"TransDate", Value(resulted.addSecs(-3600))},
                       {"ResultDate", Value(resulted)}, {"Interpretation", reading}, {"XrayNum", Value(d + "-5001")},
                       {"ControlNum", Value("42001")}, {"RadCode", reader}});
}

frmFinal &ResultFixture::openOnResults()
{
    frmFinal &chart = openInPatient(frmFinal::kResults);
    chart.setReportFolder(QStringLiteral(KESTROVA_REPORTS_DIR));
    return chart;
}

ResultsStrip &ResultFixture::strip() { return *chart()->resultsTab->strip; }

// The cast is unchecked: index must be the x-ray, ultrasound or CT tab.
RadiologyResultTab &ResultFixture::tab(int index) { return *static_cast<RadiologyResultTab *>(strip().departmentTab(index)); }

void ResultFixture::visit(int tab) { testui::clickTab(*strip().tabSSTab2, tab); }

// Row 0 is the heading, so the first listed result is row 1.
void ResultFixture::clickRow(RadiologyResultTab &tab, int row) { testui::clickCell(*tab.list, row, 1); }

// A disabled button ignores click(), so pressing one changes nothing.
void ResultFixture::press(RadiologyResultTab &tab, int button) { tab.buttons[button]->click(); }

// Counts since the last clearCalls(), whichever tab made the call.
int ResultFixture::resultServiceCalls()
{
    return int(ws().componentFactory().faults().calls().count(QStringLiteral("Ostrelia_activity.clsResults.GetResults")));
}
