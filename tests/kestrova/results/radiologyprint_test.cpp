// Printing a radiology result: the result row read by its request number,
// the print recorded with its 22 values in their order, and the radiology
// result form laid out from the record, in a viewer or straight to the
// printer; what happens when the row is missing or a step fails.
#include "kestrova/results/radiologyprint.h"

#include "kestrova/common/reportviewers.h"
#include "kestrova/common/printers.h"
#include "kestrova/common/reportconnection.h"
#include "kestrova/common/reportservice.h"
#include "kestrova/common/testworkstation.h"
#include "platform/data/connection.h"
#include "platform/reports/report.h"
#include "platform/reports/reportpainter.h"
#include "platform/reports/reportview.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QApplication>
#include <QDir>
#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using reportviewers::closeViewers;
using reportviewers::openViewers;
using values::makeDateTime;

// The name serves both to pick out the recorded calls and to make that call fail, so it has to
// match the one the printing code calls.
const QString kPrintProcedure = QStringLiteral("RADIOLOGY..SPRADIO_ResultPrint");


// Every piece of text on a page becomes a line of its own, so a search finds only what the form
// drew as one piece; text wrapped inside a box is split by line breaks.
QString allText(const ReportDocument &doc)
{
    QStringList texts;
    for (int p = 0; p < doc.pageCount(); ++p)
        texts << doc.texts(p);
    return texts.join(u'\n');
}

// What sets one department apart: the table its result is read from, the ninth value of the
// recorded print, the form's first parameter, the viewer's window title and the reader's title on
// the form.
struct KindCase
{
    RadiologyKind kind;
    const char *table, *literal, *section, *caption, *readerTitle;
};

const KindCase kKinds[] = {
    {RadiologyKind::Xray, "tbXRResult", "XRNUM", "X-RAY SECTION", "Xray Result", "Radiologist"},
    {RadiologyKind::Ultrasound, "tbULResult", "ULNUM", "ULTRASOUND SECTION", "ULTRASOUND Result", "Sonologist"},
    {RadiologyKind::CTScan, "tbCTResult", "CTNUM", "C.T. SCAN SECTION", "CTSCAN Result", "Radiologist"},
};

// Holds a workstation with one hospital and one radiologist on file and a report service whose
// printer writes to a PDF file. The tests add result rows, print them, and look at the recorded
// calls, the open viewers or that file.
class RadiologyPrint : public ::testing::Test
{
protected:
    RadiologyPrint()
    {
        TestDatabase &d = t.database();
        // The address is stored with blanks around it, so the form's third parameter shows whether
        // it gets trimmed. The doctor's ID is the code the result rows carry by default, and the
        // form's signature line is built from this record: "RAMON E. VILLANUEVA, M.D.".
        d.insert(QStringLiteral("PATIENT_DATA.tbHospitalInfo"),
                 {{"Company", Value("SAN ISIDRO GENERAL HOSPITAL")}, {"Address1", Value("  214 Rizal Avenue, San Isidro City ")}});
        d.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"), {{"DoctorID", Value("1201")}, {"LastName", Value("VILLANUEVA")},
                                                           {"FirstName", Value("RAMON")}, {"MiddleName", Value("ESTRADA")}});
        // Has to come after the hospital row is inserted, because the settings are read from it.
        t.ws().Read_HospitalSettings();
        // Another patient is the one last chosen in the patient list.
        t.ws().SelectedPatient.SelectedHospNum = QStringLiteral("0999999");
        // Recording is switched on last, so the calls a test finds are those made after the
        // set-up.
        useReportFolder(QStringLiteral(KESTROVA_REPORTS_DIR));
        t.db().faults().setRecording(true);
    }
    ~RadiologyPrint() override
    {
        // Viewers are windows of the whole application, so one left open would be counted by the
        // next test. Their closing is worked off before the report service is dropped, and all of
        // this happens while the workstation still exists.
        for (frmReportViewer *v : openViewers())
            v->close();
        QApplication::processEvents();
        t.ws().setReports(nullptr);
    }

    // Replaces the workstation's report service with one that looks for its forms in the given
    // folder. Called again within a test, it points printing at another folder, as the failure
    // test does with an empty one.
    void useReportFolder(const QString &folder)
    {
        ReportServiceSetup setup = reportServiceSetup(t.ws(), nullptr, folder);
        // Printing without a viewer writes a PDF file, which pdfText can read back, and needs no
        // real printer. The function keeps a pointer to the fixture, so the service must not
        // outlive it; the destructor drops it in time.
        setup.makePrinter = [this] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(printedPdf());
            return printer;
        };
        t.ws().setReports(std::make_unique<ReportService>(t.ws().CurrentReport, std::move(setup)));
    }

    QString printedPdf() const { return printed.filePath(QStringLiteral("printed.pdf")); }

    // Writes one result row into a department's table. The default reader code has blanks around
    // it and is expected as "1201" in the recorded print. The hospital number is the same for
    // every row, even under another admission, so a form showing a different one must have taken
    // it from the request.
    void result(const char *table, const char *request, const Value &interpretation, const Value &xrayNum = Value("XR-5001"),
                const Value &controlNum = Value("42001"), const Value &radCode = Value(" 1201 "), const char *idNum = "260400")
    {
        t.database().insert(QStringLiteral("RADIOLOGY.%1").arg(QLatin1StringView(table)),
                            {{"RequestNum", Value(request)}, {"HospNum", Value("0100001")}, {"IDNum", Value(idNum)},
                             {"TransDate", Value(makeDateTime(2026, 12, 30, 8))},
                             {"ResultDate", Value(makeDateTime(2026, 12, 30, 11, 45))}, {"Interpretation", interpretation},
                             {"XrayNum", xrayNum}, {"ControlNum", controlNum}, {"RadCode", radCode}});
    }

    // As the chart fills it: its boxes and list cells untrimmed.
    static RadiologyPrintRequest request(RadiologyKind kind, const char *requestNumber)
    {
        // The blanks matter: the recorded print is expected to carry " 0100001 " and "260400 "
        // just as they are given here, while the form gets both numbers trimmed.
        RadiologyPrintRequest r;
        r.Kind = kind;
        r.RequestNumber = QString::fromLatin1(requestNumber);
        r.PatientName = QStringLiteral("BAUTISTA, CARMELITA LOPEZ");
        r.HospitalNumber = QStringLiteral(" 0100001 ");
        r.AttendingDoctor = QStringLiteral("SANTOS, MARIA L.");
        r.ExamName = QStringLiteral(" CHEST PA  ");
        r.CivilStatus = QStringLiteral("MARRIED");
        r.Age = QStringLiteral("46");
        r.Sex = QStringLiteral("F");
        r.AdmissionNumber = QStringLiteral("260400 ");
        r.Room = QStringLiteral("301");
        r.TransactionDate = QStringLiteral(" 12/30/2026 08:00:00 AM");
        r.ReaderName = QStringLiteral("VILLANUEVA, RAMON ESTRADA");
        return r;
    }

    // One entry for each call of the print procedure since recording began or was last cleared,
    // holding the values passed, in their order.
    QList<ValueList> prints() { return t.db().faults().callsOf(kPrintProcedure); }

    QString pdfText() const
    {
        QPdfDocument pdf;
        // The marker text makes a missing file show up in the message of the failed check, where
        // an empty string would say nothing.
        if (pdf.load(printedPdf()) != QPdfDocument::Error::None)
            return QStringLiteral("<nothing printed>");
        QString text;
        for (int p = 0; p < pdf.pageCount(); ++p)
            text += pdf.getAllText(p).text() + u'\n';
        // Runs of blanks and line breaks become one blank, so a phrase is found even where the
        // page broke its line.
        return text.simplified();
    }

    // The dialogs are set up before the workstation and go after it, so they are in place for as
    // long as the workstation can show a message.
    ScriptedDialogs dialogs;
    // The second argument is the ID that comes back as the eighteenth recorded value and as the
    // form's fourth parameter.
    TestWorkstation t{TestDatabase::Contents::Empty, QStringLiteral("3001")};
    QTemporaryDir printed;
};

TEST_F(RadiologyPrint, RecordsTheTwentyTwoValuesOfEachKindAndShowsItsForm)
{
    for (const KindCase &k : kKinds) {
        SCOPED_TRACE(k.literal);
        // All three departments use the same request number, so only the kind in the request can
        // lead to the right table.
        result(k.table, "710044", Value("Both lung fields are clear.\nIMPRESSION: Normal chest findings."));
        // Drops the call of the kind before, so that exactly one is expected below.
        t.db().faults().clearRecorded();

        EXPECT_EQ(Print_RadiologyResult(t.ws(), request(k.kind, " 710044  ")), RadiologyPrintResult::Printed);

        // Values 12, 16, 17 and 22 come from the result row: the interpretation, the x-ray number,
        // the control number and the reader's code. "TELNO", "Radiologist2" and "Remarks" are
        // recorded as these very words, and values 14 and 21 are empty. The rest comes from the
        // request, apart from the kind's literal and the workstation's ID.
        const ValueList expected = {
            "BAUTISTA, CARMELITA LOPEZ", " 0100001 ", "SANTOS, MARIA L.", " CHEST PA  ", "MARRIED", "46", "F", "260400 ",
            k.literal, "301", " 12/30/2026 08:00:00 AM",
            "Both lung fields are clear.\nIMPRESSION: Normal chest findings.", "VILLANUEVA, RAMON ESTRADA", "", "TELNO",
            "XR-5001", "42001", "3001", "Radiologist2", "Remarks", "", "1201"};
        ASSERT_EQ(prints().size(), 1);
        EXPECT_EQ(prints().first(), expected);

        // The form's five values, trimmed, and its viewer.
        const Report *report = t.ws().CurrentReport.get();
        ASSERT_TRUE(report);
        // These are the section, the hospital number, the hospital's address, the ID of the person
        // printing and the admission number. The blanks that the recorded print keeps are gone
        // here.
        const ValueList values = {k.section, "0100001", "214 Rizal Avenue, San Isidro City", "3001", "260400"};
        ASSERT_EQ(report->parameterCount(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(report->parameterValue(i), values[i]) << i;
        const QList<frmReportViewer *> viewers = openViewers();
        ASSERT_EQ(viewers.size(), 1);
        EXPECT_EQ(viewers.first()->windowTitle(), QString::fromLatin1(k.caption));
        const ReportDocument *doc = viewers.first()->CRViewer1->document();
        ASSERT_TRUE(doc);
        const QString text = allText(*doc);
        // Some of these texts are put together from several values: "46 / F" from age and sex, the
        // signature from the doctor's three names. The time shown is that of the result, 11:45,
        // and not that of the transaction, 8:00.
        for (const QString &shown :
             {QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"), QStringLiteral("214 Rizal Avenue, San Isidro City"),
              QString::fromLatin1(k.section), QStringLiteral("BAUTISTA, CARMELITA LOPEZ"), QStringLiteral("0100001"),
              QStringLiteral("260400"), QStringLiteral("710044"), QStringLiteral("CHEST PA"), QStringLiteral("46 / F"),
              QStringLiteral("IMPRESSION: Normal chest findings."), QStringLiteral("12/30/2026 11:45:00 AM"),
              QStringLiteral("RAMON E. VILLANUEVA, M.D."), QString::fromLatin1(k.readerTitle),
              QStringLiteral("Printed by ANA DELA CRUZ")})
            EXPECT_TRUE(text.contains(shown)) << shown.toStdString() << "\n" << text.toStdString();

        // The next kind expects a single open viewer, so this one must be gone, with its pending
        // events handled, before the loop goes on.
        viewers.first()->close();
        QApplication::processEvents();
    }
    // Clearing the recorded calls doesn't touch the table, so it holds one row for each of the
    // three kinds.
    EXPECT_EQ(t.database().scalar(QStringLiteral("SELECT COUNT(*) FROM RADIOLOGY.tbRadioResultPrint")).toInteger(), 3);
}

TEST_F(RadiologyPrint, AResultMissingFromItsTableRecordsAndShowsNothing)
{
    // The row is in another department's table.
    result("tbXRResult", "710044", Value("READ."));
    // The number exists, but only among the x-ray results; a CT print must not pick it up from
    // there. An empty request number ends the same way, without an error.
    EXPECT_EQ(Print_RadiologyResult(t.ws(), request(RadiologyKind::CTScan, "710044")), RadiologyPrintResult::NoResult);
    EXPECT_EQ(Print_RadiologyResult(t.ws(), request(RadiologyKind::Xray, "")), RadiologyPrintResult::NoResult);
    // A missing result is told by the return value alone: no call recorded, no report, no viewer
    // and no message.
    EXPECT_TRUE(prints().isEmpty());
    EXPECT_FALSE(t.ws().CurrentReport);
    EXPECT_TRUE(openViewers().isEmpty());
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(RadiologyPrint, NullColumnsOfTheResultGoAsEmptyText)
{
    // The four nulls are the interpretation, the x-ray number, the control number and the reader's
    // code.
    result("tbULResult", "710050", Value(), Value(), Value(), Value());
    EXPECT_EQ(Print_RadiologyResult(t.ws(), request(RadiologyKind::Ultrasound, "710050")), RadiologyPrintResult::Printed);
    ASSERT_EQ(prints().size(), 1);
    const ValueList v = prints().first();
    // Counted from zero, these are values 12, 16, 17 and 22, the ones taken from the result row.
    for (int i : {11, 15, 16, 21})
        EXPECT_EQ(v[i], Value("")) << "value " << i + 1;
    // Without a radiologist on file the form names the reader as the list did.
    ASSERT_TRUE(!openViewers().isEmpty());
    EXPECT_TRUE(allText(*openViewers().first()->CRViewer1->document()).contains(u"VILLANUEVA, RAMON ESTRADA"));
}

TEST_F(RadiologyPrint, TheFormShowsTheResultJustPrintedForItsOwnPatient)
{
    // All three rows are in one table, and the first two belong to the same patient and admission,
    // so only the request number tells them apart. The third is under another admission.
    result("tbXRResult", "710044", Value("FIRST READING."));
    result("tbXRResult", "710045", Value("SECOND READING."), Value("XR-5002"), Value("42002"));
    result("tbXRResult", "710046", Value("ANOTHER PATIENT'S READING."), Value("XR-5003"), Value("42003"), Value("1201"), "260500");
    // From the second case on, the text that must be absent is the reading printed just before.
    // The last case prints 710044 again after two others, so neither the latest recorded print nor
    // the first one in the table for this patient may be shown by mistake.
    struct Case
    {
        const char *request, *hospNum, *idNum, *reading, *absent;
    } cases[] = {
        {"710044", "0100001", "260400", "FIRST READING.", "SECOND READING."},
        {"710045", "0100001", "260400", "SECOND READING.", "FIRST READING."},
        {"710046", "0100002", "260500", "ANOTHER PATIENT'S READING.", "SECOND READING."},
        {"710044", "0100001", "260400", "FIRST READING.", "ANOTHER PATIENT'S READING."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.request);
        RadiologyPrintRequest r = request(RadiologyKind::Xray, c.request);
        // For 710046 the form has to show 0100002 although the result row says 0100001: the number
        // printed is the one in the request.
        r.HospitalNumber = QString::fromLatin1(c.hospNum);
        r.AdmissionNumber = QString::fromLatin1(c.idNum);
        ASSERT_EQ(Print_RadiologyResult(t.ws(), r), RadiologyPrintResult::Printed);
        const QList<frmReportViewer *> viewers = openViewers();
        ASSERT_EQ(viewers.size(), 1);
        const QString text = allText(*viewers.first()->CRViewer1->document());
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.reading))) << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromLatin1(c.absent)));
        EXPECT_TRUE(text.contains(QStringLiteral("Hospital No. ") + QString::fromLatin1(c.hospNum)));
        // The number of the patient last chosen in the list, set in the fixture, must not find its
        // way onto the form.
        EXPECT_FALSE(text.contains(u"0999999"));
        viewers.first()->close();
        QApplication::processEvents();
    }
}

TEST_F(RadiologyPrint, EachPrintInAViewerLeavesItsViewerOpen)
{
    result("tbXRResult", "710044", Value("READ."));
    // Nothing is closed between the prints, so the count grows from 1 to 3; a print that reused or
    // replaced the open viewer would leave it at 1. The fixture closes all three at the end.
    for (int n = 1; n <= 3; ++n) {
        ASSERT_EQ(Print_RadiologyResult(t.ws(), request(RadiologyKind::Xray, "710044")), RadiologyPrintResult::Printed);
        EXPECT_EQ(openViewers().size(), n);
    }
}

TEST_F(RadiologyPrint, PrintsStraightToThePrinterWithoutAViewer)
{
    result("tbCTResult", "710060", Value("No intra- or extra-axial hemorrhage.\nIMPRESSION: Normal plain cranial CT scan."));
    RadiologyPrintRequest r = request(RadiologyKind::CTScan, "710060");
    r.ExamName = QStringLiteral("CT SCAN, HEAD PLAIN");
    // The only setting that turns the print away from a viewer. The report is released again by
    // the time the call returns, and the PDF file is the only thing left to check.
    r.PrintDirectly = true;
    EXPECT_EQ(Print_RadiologyResult(t.ws(), r), RadiologyPrintResult::Printed);
    EXPECT_TRUE(openViewers().isEmpty());
    EXPECT_FALSE(t.ws().CurrentReport);
    const QString text = pdfText();
    for (const char *shown : {"C.T. SCAN SECTION", "BAUTISTA, CARMELITA LOPEZ", "0100001", "CT SCAN, HEAD PLAIN",
                              "IMPRESSION: Normal plain cranial CT scan."})
        EXPECT_TRUE(text.contains(QLatin1StringView(shown))) << shown << "\n" << text.toStdString();
}

TEST_F(RadiologyPrint, ALongInterpretationGoesOnOverTheFollowingPages)
{
    QStringList lines;
    // Ninety findings and the impression are too much for one page. The colon after the number
    // keeps the lines apart: "Finding 1:" does not occur within "Finding 11:".
    for (int i = 1; i <= 90; ++i)
        lines << QStringLiteral("Finding %1: the structures of this region are within normal limits.").arg(i);
    lines << QStringLiteral("IMPRESSION: Normal study.");
    result("tbXRResult", "710070", Value(lines.join(u'\n')));
    ASSERT_EQ(Print_RadiologyResult(t.ws(), request(RadiologyKind::Xray, "710070")), RadiologyPrintResult::Printed);
    ASSERT_FALSE(openViewers().isEmpty());
    // The document belongs to the viewer, which stays open until the fixture closes it, so the
    // reference holds to the end of the test.
    const ReportDocument &doc = *openViewers().first()->CRViewer1->document();
    ASSERT_GE(doc.pageCount(), 2);
    const QString all = allText(doc);
    // Exactly one occurrence of each line over all pages: none is lost at a page break and none is
    // printed twice.
    for (const QString &line : lines)
        EXPECT_EQ(all.count(line), 1) << line.toStdString();
    // The page number, the total and the patient's name have to be on every page, so that a loose
    // sheet can be told whose it is.
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QString page = doc.texts(p).join(u'\n');
        EXPECT_TRUE(page.contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(doc.pageCount()))) << p;
        EXPECT_TRUE(page.contains(u"BAUTISTA, CARMELITA LOPEZ")) << p;
    }
    // The signature must follow the end of the reading, on the last page together with the
    // impression.
    const QString last = doc.texts(doc.pageCount() - 1).join(u'\n');
    EXPECT_TRUE(last.contains(u"IMPRESSION: Normal study."));
    EXPECT_TRUE(last.contains(u"RAMON E. VILLANUEVA, M.D."));
}

// Three failures in the order recording, reading, opening the form. The last part needs the
// database to work again, so neither of the first two faults may still be in force when it starts.
TEST_F(RadiologyPrint, AFailingStepIsToldAndLeavesNoReportOpen)
{
    result("tbXRResult", "710044", Value("READ."));

    // The print cannot be recorded: nothing is shown.
    t.db().faults().failOnCall(kPrintProcedure, QStringLiteral("The radiology database is busy."));
    dialogs.expectMessage(QStringLiteral("Error While Printing the Result  The radiology database is busy."), QString(),
                          Dialogs::Icon::None);
    EXPECT_EQ(Print_RadiologyResult(t.ws(), request(RadiologyKind::Xray, "710044")), RadiologyPrintResult::Failed);
    dialogs.verifyAllShown();
    EXPECT_TRUE(openViewers().isEmpty());
    EXPECT_FALSE(t.ws().CurrentReport);

    // The result cannot be read.
    t.db().faults().failAt(1, QStringLiteral("Disk I/O error."));
    dialogs.expectMessage(QStringLiteral("Error While Printing the Result  Disk I/O error."), QString(), Dialogs::Icon::None);
    EXPECT_EQ(Print_RadiologyResult(t.ws(), request(RadiologyKind::Xray, "710044")), RadiologyPrintResult::Failed);
    dialogs.verifyAllShown();

    // The form is missing: the report service says so, nothing stays open.
    QTemporaryDir empty;
    useReportFolder(empty.path());
    dialogs.expectMessageStartingWith(QStringLiteral("The report"), QString(), Dialogs::Icon::Exclamation);
    // Leaves out the earlier attempts, so the single call counted below belongs to this print.
    t.db().faults().clearRecorded();
    EXPECT_EQ(Print_RadiologyResult(t.ws(), request(RadiologyKind::Xray, "710044")), RadiologyPrintResult::Failed);
    dialogs.verifyAllShown();
    // A form that can't be opened doesn't take the recorded print back.
    EXPECT_EQ(prints().size(), 1) << "the print was recorded before the form was opened";
    EXPECT_TRUE(openViewers().isEmpty());
    EXPECT_FALSE(t.ws().CurrentReport);
}

} // namespace

namespace {

// On the demo data: an in-patient's released x-ray and ultrasound results,
// printed as the chart's Print buttons print them, each form showing its
// own reading and the patient's own numbers. The forms are also written as
// PDF files into the screenshot folder for a person to look at.
TEST(RadiologyPrintOnTheDemo, EachReleasedResultPrintsItsOwnReading)
{
    ScriptedDialogs dialogs;
    TestWorkstation t{TestDatabase::Contents::Demo};
    // No printer is set up here as in the fixture, since both forms go to viewers and the PDF
    // files are written from the viewers' documents.
    t.ws().setReports(std::make_unique<ReportService>(t.ws().CurrentReport,
                                                      reportServiceSetup(t.ws(), nullptr, QStringLiteral(KESTROVA_REPORTS_DIR))));
    // Picks a patient not yet discharged who has both kinds of readings; the order by admission
    // number makes it the same patient on every run. The columns are read by position further
    // down, from 0, the admission number, to 5, the room.
    const Recordset patient = t.db().execute(QStringLiteral(
        "SELECT p.IDNum, p.HospNum, m.LastName || ', ' || m.FirstName || ' ' || m.MiddleName, p.Age, m.Sex, p.RoomID"
        "  FROM PATIENT_DATA.tbPatient p JOIN PATIENT_DATA.tbMaster m ON m.HospNum = p.HospNum"
        " WHERE p.DischDate IS NULL AND EXISTS (SELECT 1 FROM RADIOLOGY.tbXRResult r WHERE r.IDNum = p.IDNum)"
        "   AND EXISTS (SELECT 1 FROM RADIOLOGY.tbULResult r WHERE r.IDNum = p.IDNum) ORDER BY p.IDNum LIMIT 1"));
    ASSERT_FALSE(patient.isEof()) << "no demo in-patient with x-ray and ultrasound readings";
    const QString folder = testui::screenshotFolder(QStringLiteral("reports"));

    // The service kind selects the list of results as the chart asks for it; the table is where
    // the reading is then looked up for comparison.
    const struct
    {
        RadiologyKind kind;
        const char *serviceKind, *table, *file;
    } kinds[] = {{RadiologyKind::Xray, "1", "tbXRResult", "RadioResult-xray.pdf"},
                 {RadiologyKind::Ultrasound, "2", "tbULResult", "RadioResult-ultrasound.pdf"}};
    for (const auto &k : kinds) {
        SCOPED_TRACE(k.file);
        const Recordset listed =
            t.ws().ResultService().GetResults(t.db(), patient.field(0).toString(), QString::fromLatin1(k.serviceKind));
        ASSERT_FALSE(listed.isEof());
        // Filled from the listed row and the patient row, not from fixed texts. The attending
        // doctor and the civil status are left unset.
        RadiologyPrintRequest r;
        r.Kind = k.kind;
        r.RequestNumber = listed.field(u"TRANS. NO").toString();
        r.ExamName = listed.field(u"EXAM. NAME").toString();
        r.TransactionDate = listed.field(u"TRANS. DATE").toString();
        r.ReaderName = listed.field(u"DR. LASTNAME").toString() + QStringLiteral(", ") + listed.field(u"DR. FIRSTNAME").toString()
                       + u' ' + listed.field(u"Dr. MiddleName").toString();
        r.AdmissionNumber = patient.field(0).toString();
        r.HospitalNumber = patient.field(1).toString();
        r.PatientName = patient.field(2).toString();
        r.Age = patient.field(3).toString();
        r.Sex = patient.field(4).toString();
        r.Room = patient.field(5).toString();
        ASSERT_EQ(Print_RadiologyResult(t.ws(), r), RadiologyPrintResult::Printed);
        const QList<frmReportViewer *> viewers = openViewers();
        ASSERT_EQ(viewers.size(), 1);
        const ReportDocument &doc = *viewers.first()->CRViewer1->document();
        // Long lines wrap inside their box.
        const QString text = allText(doc).replace(u'\n', u' ').simplified();
        // The expected reading is fetched straight from the department's table by the listed
        // request number, independently of what the print itself read.
        const QString reading = t.database()
                                    .scalar(QStringLiteral("SELECT Interpretation FROM RADIOLOGY.%1 WHERE RequestNum = ?")
                                                .arg(QLatin1StringView(k.table)),
                                            {Value(r.RequestNumber)})
                                    .toString();
        // Each line is compared with its blanks reduced to one, as was done to the form's text;
        // otherwise a line with double blanks would never match.
        for (const QString &line : reading.split(u'\n'))
            EXPECT_TRUE(text.contains(line.simplified())) << line.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("Hospital No. ") + r.HospitalNumber));
        EXPECT_TRUE(text.contains(u"M.D."));
        // Must come before the viewer is closed, because the document being written belongs to it.
        reports::writePdf(doc, QDir(folder).filePath(QString::fromLatin1(k.file)));
        viewers.first()->close();
        QApplication::processEvents();
    }
    // This test has no fixture to drop the report service, so it is done here, while the
    // workstation whose current report it was given is still there.
    t.ws().setReports(nullptr);
}

} // namespace
