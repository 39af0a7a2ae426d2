// Every report file of the unit on the demo data, with values such as its
// callers pass: laid out, every text shows whole in its box and no two texts
// print over each other. Each is written out as PDF, its pages as PNG, for a
// person to look at.
#include "components/labresultviewer.h"
#include "kestrova/common/reportchecks.h"
#include "kestrova/common/testworkstation.h"
#include "platform/reports/report.h"
#include "platform/reports/reportengine.h"
#include "platform/reports/reportpainter.h"
#include "support/forms/controls.h"

#include <QDir>
#include <QImage>
#include <QPdfDocument>
#include <gtest/gtest.h>

namespace {

// The demo in-patient whose papers hold the most: the most requests.
struct DemoPatient
{
    // Fields are read by position, so the order of each SELECT list and the numbers given to
    // field() must change together. When the log book is empty the query finds no patient, which
    // the test checks through idNum before it uses the rest.
    explicit DemoPatient(SqliteConnection &db)
    {
        // The subquery counts log book rows per patient; on a tie the lowest IDNum wins, so the
        // pick is the same on every run. MiddleName goes through IFNULL because in SQLite joining
        // a Null with || makes the whole name Null.
        const Recordset r = db.execute(QStringLiteral(
            "SELECT p.IDNum, p.HospNum, RTRIM(m.LastName) || ', ' || RTRIM(m.FirstName) || ' ' || IFNULL(m.MiddleName, ''),"
            "       p.RoomID, p.AdmDate, IFNULL(m.AccountNum, p.HospNum), IFNULL(m.Company, 'PERSONAL')"
            "  FROM PATIENT_DATA.tbPatient p JOIN PATIENT_DATA.tbMaster m ON m.HospNum = p.HospNum"
            " WHERE p.IDNum = (SELECT l.IDNum FROM STATION.tbNurseLogBook l GROUP BY l.IDNum"
            "                  ORDER BY COUNT(*) DESC, l.IDNum LIMIT 1)"));
        idNum = r.field(0).toString();
        hospNum = r.field(1).toString();
        name = r.field(2).toString();
        room = r.field(3).toString();
        // Kept as a Value where its neighbours become text, because valueFor hands it on unchanged
        // as AdmDate.
        admitted = r.field(4);
        account = r.field(5).toString();
        payer = r.field(6).toString();
        // A hospital without a second address line would otherwise get a Null address; TRIM then
        // drops the blank left at the end.
        const Recordset h = db.execute(QStringLiteral("SELECT Company, TRIM(Address1 || ' ' || IFNULL(Address2, '')) FROM PATIENT_DATA.tbHospitalInfo LIMIT 1"));
        company = h.field(0).toString();
        address = h.field(1).toString();
    }
    QString idNum, hospNum, name, room, account, payer, company, address;
    Value admitted;
};

// A value for a parameter field, by its name, as the callers pass one.
Value valueFor(const QString &name, const DemoPatient &p)
{
    // Dates hang on the demo's own day and not on the clock, so the layout does not change from
    // run to run. A demo day of 15 March would give DateFrom 1 March and DateTo 15 March, both at
    // midnight, since QDateTime turns an invalid QTime into midnight.
    const QDate today = TestDatabase::demoNow().date();
    const QHash<QString, Value> values = {
        {"DateFrom", Value(QDateTime(QDate(today.year(), today.month(), 1), QTime()))},
        {"DateTo", Value(QDateTime(today, QTime()))},
        {"CensusDate", Value(QDateTime(today, QTime()))},
        {"UnitCode", Value("ZTK")},
        {"Station", Value("ZTK")},
        {"UnitName", Value("Lumeric Unit")},
        {"Company", Value(p.company)},
        {"Address", Value(p.address)},
        {"HospitalAddress", Value(p.address)},
        {"Heading", Value("LUMERIC UNIT")},
        {"Phone", Value("(02) 8123-4567")},
        {"TIN", Value("000-123-456-000")},
        {"IDNum", Value(p.idNum)},
        {"IDNumShown", Value(p.idNum)},
        {"HospNum", Value(p.hospNum)},
        {"HospNumShown", Value(p.hospNum)},
        {"PatientName", Value(p.name)},
        {"PatientAddress", Value("123 RIZAL AVENUE, SAN ISIDRO")},
        {"Age", Value("54")},
        {"Sex", Value("F")},
        {"Room", Value(p.room)},
        {"RoomID", Value(p.room)},
        {"RoomRate", Value(2500)},
        {"Accommodation", Value("PRIVATE")},
        {"AccountNo", Value(p.account)},
        {"AccountNumber", Value(p.account)},
        {"Payer", Value(p.payer)},
        {"AdmDate", p.admitted},
        {"AdmTime", Value("01:19 AM")},
        {"Doctor", Value("CABRERA, DANILO L.")},
        {"Physician", Value("CABRERA, DANILO L.")},
        {"AttendingDoctor", Value("LIM, BENJAMIN B.")},
        {"PreparedBy", Value("SANTOS, MARIA LUISA")},
        {"EmployeeName", Value("SANTOS, MARIA LUISA")},
        {"UserID", Value("2001")},
        {"Priority", Value("ROUTINE")},
        {"Transplant", Value("Non_Transplant")},
        {"Dialysis", Value("None")},
        {"PatientClass", Value("IN-PATIENT")},
        {"Section", Value("HEM")},
        {"FormNumber", Value("1")},
        {"ControlNum", Value("1")},
    };
    // The lookup is exact, letter case included. A name missing from the table yields a default
    // Value and no error, so a new report parameter needs an entry above to be tested with real
    // text.
    return values.value(name);
}

// The rows and values of a document whose rows its component reads (data
// "given"), as the component hands them to the report service: the
// laboratory result viewer on the demo's laboratory request with the most
// lines. False for a file no component lays out.
bool givenData(const QString &file, TestWorkstation &t, reports::ReportData &data, ValueList &values)
{
    // A further file with given data needs a branch of its own here; until then the false makes
    // the test fail for that file.
    if (file.compare(QLatin1StringView(Pellusk::Labresultviewer::kReportFile), Qt::CaseInsensitive) != 0)
        return false;
    // Lines are counted over all verified exams of a request: two exams of 5 and 7 lines count as
    // 12. Equal counts are settled by RequestNum.
    const Recordset r = t.db().execute(QStringLiteral(
        "SELECT r.RequestNum, r.IDNum FROM LABORATORY.tbLabResult r JOIN LABORATORY.tbLabResultLine l USING (RequestNum, ExamID)"
        " WHERE r.VerifiedDate IS NOT NULL GROUP BY r.RequestNum, r.IDNum ORDER BY COUNT(*) DESC, r.RequestNum LIMIT 1"));
    if (r.isEof())
        return false;
    Pellusk::Labresultviewer &viewer = t.ws().LabResultViewer();
    bool handed = false;
    // Stands in for the report service: it copies what the viewer hands over into the caller's
    // data and values and reports success.
    viewer.setPresenter([&](const QString &, const ValueList &given, const Recordset &rows, const QString &, bool) {
        values = given;
        data.rows = rows;
        handed = true;
        return true;
    });
    viewer.setSQLConnection(&t.db());
    viewer.setREQUESTNUM(r.field(0).toString());
    viewer.setIDNumber(r.field(1).toString());
    viewer.setUserID(QStringLiteral("2001"));
    viewer.setAutoPrint(true);
    viewer.setViewMode(1);
    viewer.Show_Results();
    // Stays false when Show_Results returned without calling the presenter, so the caller stops
    // there instead of laying out an empty report.
    return handed;
}

// Values are matched to parameters by position, so one is appended for each parameter, even when
// valueFor knows no such name; skipping it would shift those that follow. Subreports are filled
// the same way, to whatever depth they nest.
void fill(Report &report, const DemoPatient &p)
{
    ValueList values;
    for (int i = 0; i < report.parameterCount(); ++i)
        values << valueFor(report.parameterName(i), p);
    report.setParameterValues(values);
    for (int i = 0; i < report.subreportCount(); ++i)
        fill(report.subreport(i), p);
}

} // namespace

// Takes the files from the reports folder itself, so a new report is covered without being named
// here. A failed EXPECT lets the loop go on, while a failed ASSERT ends the whole test and leaves
// the later files unchecked.
TEST(ReportFiles, EveryReportShowsItsTextsWholeOnTheDemoData)
{
    TestWorkstation t;
    const DemoPatient patient(t.db());
    ASSERT_FALSE(patient.idNum.isEmpty());
    const QDir reports(QStringLiteral(KESTROVA_REPORTS_DIR));
    const QStringList files = reports.entryList(QDir::Files, QDir::Name);
    // With no files the loop below would pass without having checked anything.
    ASSERT_FALSE(files.isEmpty());
    const QString folder = testui::screenshotFolder(QStringLiteral("report-files"));
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        std::unique_ptr<Report> report = Report::open(reports.filePath(file));
        report->setTitle(patient.company);
        ReportDocument doc;
        // Reports with given data get their rows from the component; the others run their own
        // query on the demo database once their parameters are filled.
        if (report->definition().data.kind == ReportDataSource::Kind::Given) {
            reports::ReportData data;
            ValueList values;
            ASSERT_TRUE(givenData(file, t, data, values)) << "no component lays this file out";
            report->setParameterValues(values);
            doc = reports::layOutReport(*report, data);
        } else {
            fill(*report, patient);
            doc = reports::runReport(*report, &t.db());
        }
        ASSERT_GE(doc.pageCount(), 1);
        // Comparing with an empty list, not just testing for emptiness, makes a failure print the
        // texts concerned.
        EXPECT_EQ(reportchecks::cutTexts(doc), QStringList());
        EXPECT_EQ(reportchecks::overlappingTexts(doc), QStringList());

        const QString base = QDir(folder).filePath(QFileInfo(file).completeBaseName());
        reports::writePdf(doc, base + QStringLiteral(".pdf"));
        QPdfDocument pdf;
        // The PNGs are rendered from the PDF just written, so the file must load again first.
        ASSERT_EQ(pdf.load(base + QStringLiteral(".pdf")), QPdfDocument::Error::None);
        // At most the first two pages become pictures, however long the report is; the checks
        // above cover the whole document.
        for (int page = 0; page < std::min(pdf.pageCount(), 2); ++page) {
            const QSizeF points = pdf.pagePointSize(page);
            // Page sizes are in points, 72 to the inch, so the factor gives about 100 pixels per
            // inch: a page of 595 by 842 points becomes 833 by 1179 pixels.
            pdf.render(page, (points * 1.4).toSize()).save(base + QStringLiteral("-%1.png").arg(page + 1));
        }
    }
}
