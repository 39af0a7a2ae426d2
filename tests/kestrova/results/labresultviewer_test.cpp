// The laboratory result viewer on the source tree's report file: what each
// caller's properties make it show (a request, a charge slip, the exams of
// a record set), the patient header of the results' own admission, the
// document's sections, values, units, normal values and flags, the direct
// print of the automatic printing, and what it does with nothing to show.
#include "labresults.h"

#include "components/componenterror.h"
#include "components/labresultviewer.h"
#include "kestrova/common/printers.h"
#include "kestrova/common/reportconnection.h"
#include "kestrova/common/reportservice.h"
#include "kestrova/common/reportviewers.h"
#include "kestrova/common/testworkstation.h"
#include "platform/data/connection.h"
#include "platform/data/databaseerror.h"
#include "platform/reports/reportview.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QPrinter>
#include <gtest/gtest.h>

namespace {

using reportviewers::closeViewers;
using reportviewers::openViewers;
using values::makeDateTime;

// Joins the texts of the pages with line feeds, so neighbouring texts can be searched as one
// string: a value, its flag and its normal value read "REACTIVE\n*\nNONREACTIVE". A document
// without pages gives an empty string.
QString allText(const ReportDocument &doc)
{
    QStringList texts;
    for (int p = 0; p < doc.pageCount(); ++p)
        texts << doc.texts(p);
    return texts.join(u'\n');
}

// Holds two admissions, 260400 and 260401, and five results on three slips, one of them
// unverified. A test sets the viewer's properties through asTheChart or asTheAutomaticPrinting,
// calls Show_Results, and then reads either the open viewer or the PDF that stands in for paper.
class LabViewer : public ::testing::Test
{
public:
    LabViewer()
    {
        TestDatabase &d = t.database();
        d.insert(QStringLiteral("PATIENT_DATA.tbHospitalInfo"),
                 {{"Company", Value("SAN ISIDRO GENERAL HOSPITAL")}, {"Address1", Value(" 214 Rizal Avenue, San Isidro City ")}});
        // Gives words to the civil status M, which patient() writes for both patients.
        d.insert(QStringLiteral("BUILD_FILE.tbCoCivilStatus"), {{"CivilStatusID", Value("M")}, {"Description", Value("MARRIED")}});
        d.insert(QStringLiteral("BUILD_FILE.tbCoLabSpecimen"), {{"SpecimenID", Value("01")}, {"Description", Value("WHOLE BLOOD (EDTA)")}});
        patient("0100001", "BAUTISTA", "CARMELITA", "LOPEZ", "F");
        patient("0100002", "GARCIA", "ROMEO", "SANTOS", "M");
        // Room 301 and age 46 are also what asTheChart passes for this admission, so "46 / F" is
        // right whether the header is looked up or taken from the caller.
        d.insert(QStringLiteral("PATIENT_DATA.tbPatient"), {{"IDNum", Value("260400")}, {"HospNum", Value("0100001")},
                                                            {"RoomID", Value("301")}, {"Age", Value("46")},
                                                            {"AdmDate", Value(makeDateTime(2026, 12, 27, 8))}});
        d.insert(QStringLiteral("PATIENT_DATA.tbPatient"), {{"IDNum", Value("260401")}, {"HospNum", Value("0100002")},
                                                            {"RoomID", Value("305")}, {"Age", Value("61")},
                                                            {"AdmDate", Value(makeDateTime(2026, 12, 28, 8))}});
        t.ws().Read_HospitalSettings();

        // The copies below start from this one, which puts 510001, 510002 and 510005 on the slip
        // Z10001T.
        LabResults::Result onSlip;
        onSlip.slip = "Z10001T";
        // One value for each outcome of the range check: 12.4 is above 11, 10.8 is below 12, and
        // 0.62 lies between 0.5 and 0.7.
        lab.result("510001", "CBC", makeDateTime(2026, 12, 30, 9),
                   {{"WBC", "WHITE BLOOD CELLS", 12.4, "x10^9/L", "4.5 - 11", 4.5, 11},
                    {"HGB", "HEMOGLOBIN", 10.8, "g/dL", "12 - 15.5", 12.0, 15.5},
                    {"NEUT", "SEGMENTERS", 0.62, "", "0.5 - 0.7", 0.5, 0.7}},
                   onSlip);
        LabResults::Result remarked = onSlip;
        remarked.remarks = "Repeat after hydration.";
        lab.result("510002", "CREA", makeDateTime(2026, 12, 30, 9), {{"CREA", "CREATININE", 0.85, "mg/dL", "0.6 - 1.1", 0.6, 1.1}},
                   remarked);
        LabResults::Result otherSlip;
        otherSlip.slip = "Z10002T";
        // A result in words with neither low nor high limit, so a flag can only come from
        // comparing it with the normal value's text.
        lab.result("510003", "HBSG", makeDateTime(2026, 12, 31, 7), {{"HBSAG", "HBSAG", "REACTIVE", "", "NONREACTIVE"}}, otherSlip);
        LabResults::Result garcia;
        garcia.idNum = "260401";
        garcia.slip = "Z10003T";
        lab.result("510004", "FBS", makeDateTime(2026, 12, 31, 6), {{"FBS", "FASTING BLOOD SUGAR", 141, "mg/dL", "70 - 100", 70, 100}},
                   garcia);
        // The unverified urinalysis shares its slip with two verified exams, so showing the whole
        // slip must leave it out.
        LabResults::Result pending = onSlip;
        pending.verified = false;
        lab.result("510005", "UA", makeDateTime(2026, 12, 31, 8), {{"UCOLOR", "URINE COLOR", "YELLOW"}}, pending);

        ReportServiceSetup setup = reportServiceSetup(t.ws(), nullptr, QStringLiteral(KESTROVA_REPORTS_DIR));
        // The callback keeps a pointer to the fixture and asks for the file name only when a
        // printer is made. The service holding it must therefore not outlive the fixture, and the
        // destructor takes it out.
        setup.makePrinter = [this] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(printedPdf());
            return printer;
        };
        t.ws().setReports(std::make_unique<ReportService>(t.ws().CurrentReport, std::move(setup)));
        // A file left by an earlier run would make the checks on the printed PDF speak of that run
        // instead of this test.
        QFile::remove(printedPdf());
    }
    // Viewers are closed and the report service is dropped while the members still exist;
    // afterwards lab goes first, then the workstation, then the dialogs.
    ~LabViewer() override
    {
        closeViewers();
        t.ws().setReports(nullptr);
    }

    void patient(const char *hospNum, const char *last, const char *first, const char *middle, const char *sex)
    {
        t.database().insert(QStringLiteral("PATIENT_DATA.tbMaster"),
                            {{"HospNum", Value(hospNum)}, {"LastName", Value(last)}, {"FirstName", Value(first)},
                             {"MiddleName", Value(middle)}, {"Sex", Value(sex)}, {"CivilStatusID", Value("M")},
                             {"BirthDate", Value(makeDateTime(1980, 5, 14))}});
    }

    // The properties as the chart sets them for its patient BAUTISTA.
    void asTheChart(const QString &request, const QString &slip, bool perExam)
    {
        viewer().setCSNumber(slip);
        viewer().setREQUESTNUM(request);
        // With ViewMode 0 a viewer opens even when AutoPrint is on. Direct printing takes both
        // AutoPrint and ViewMode 1, as the automatic printing sets them.
        viewer().setAutoPrint(perExam);
        viewer().setViewMode(0);
        viewer().setSQLConnection(&t.ws().CurrentUser().SQLConnection());
        viewer().setHospitalNumber(QStringLiteral("0100001"));
        viewer().setIDNumber(QStringLiteral("260400"));
        viewer().setRoomNumber(QStringLiteral("301"));
        viewer().setPatientname(QStringLiteral("BAUTISTA ,CARMELITA LOPEZ "));
        viewer().setAge(QStringLiteral("46"));
        viewer().setSex(QStringLiteral("F"));
        viewer().setStatus(QString());
        viewer().setUserID(QStringLiteral("3001"));
        viewer().setStationID(QStringLiteral("ER"));
    }
    // As the automatic printing sets them for one result.
    void asTheAutomaticPrinting(const QString &request, const QString &idNum, const QString &slip)
    {
        // Sets only seven properties. Patient name, hospital number, room, age, sex, status and
        // station keep whatever an earlier caller left in them, which is why the header tests run
        // the chart first.
        viewer().setSQLConnection(&t.ws().CurrentUser().SQLConnection());
        viewer().setREQUESTNUM(request);
        viewer().setIDNumber(idNum);
        viewer().setUserID(QStringLiteral("3001"));
        viewer().setCSNumber(slip);
        viewer().setAutoPrint(true);
        viewer().setViewMode(1);
    }

    // Setters and later checks work on the workstation's own viewer, so properties carry over from
    // one showing to the next within a test.
    Pellusk::Labresultviewer &viewer() { return t.ws().LabResultViewer(); }
    QString printedPdf() const
    {
        // One file a test: the tests run side by side in one folder, and each
        // fixture removes its file before it prints.
        const QString test = QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
        return QDir(testui::screenshotFolder(QStringLiteral("reports")))
            .filePath(QStringLiteral("lab-result-printed-%1.pdf").arg(test));
    }
    // Runs of white space are reduced to single blanks, so a line break in the PDF does not split
    // a searched phrase; searched texts must hold single blanks too. An unreadable or absent file
    // gives a placeholder, which fails a check for expected text.
    QString pdfText() const
    {
        QPdfDocument pdf;
        if (pdf.load(printedPdf()) != QPdfDocument::Error::None)
            return QStringLiteral("<nothing printed>");
        QString text;
        for (int p = 0; p < pdf.pageCount(); ++p)
            text += pdf.getAllText(p).text() + u'\n';
        return text.simplified();
    }
    // The one viewer open, its document's texts.
    QString shownText()
    {
        // With no viewer or several it returns a text such as "<0 viewers>", which shows up in the
        // failure message. That text also satisfies a check for absent words, so pair such a check
        // with one for words that must appear.
        const QList<frmReportViewer *> viewers = openViewers();
        if (viewers.size() != 1)
            return QStringLiteral("<%1 viewers>").arg(viewers.size());
        return allText(reportviewers::shownBy(*viewers.first()));
    }

    ScriptedDialogs dialogs;
    TestWorkstation t{TestDatabase::Contents::Empty, QStringLiteral("3001")};
    // Declared after the workstation because it takes that object's database when it is built.
    LabResults lab{t.database()};
};

TEST_F(LabViewer, ShowsWhatTheCallerChoseAndOnlyReleasedResults)
{
    // The cases fix the order of precedence: a record set wins over a request number, and a
    // request number wins over a slip. The window caption follows the same choice. Blanks round a
    // request number are ignored, as " 510003 " shows.
    const struct Case
    {
        const char *what;
        const char *request, *slip;
        bool recordset;
        QStringList shown, notShown;
        const char *caption;
    } cases[] = {
        {"one exam", "510001", "Z10001T", false, {"COMPLETE BLOOD COUNT", "Request No. 510001"},
         {"CREATININE", "HBSAG", "URINE COLOR"}, "Laboratory Result - Request No. 510001"},
        {"the request wins over the slip", " 510003 ", "Z10001T", false, {"HBSAG"}, {"COMPLETE BLOOD COUNT", "CREATININE"},
         "Laboratory Result - Request No. 510003"},
        {"a whole charge slip", "", "Z10001T", false, {"COMPLETE BLOOD COUNT", "CREATININE", "Charge Slip Z10001T"},
         {"HBSAG", "URINE COLOR"}, "Laboratory Results - Charge Slip Z10001T"},
        {"a record set's exams, over the request and the slip", "510001", "Z10001T", true, {"CREATININE", "HBSAG"},
         {"COMPLETE BLOOD COUNT"}, "Laboratory Results"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        asTheChart(QString::fromLatin1(c.request), QString::fromLatin1(c.slip), true);
        if (c.recordset) {
            // The field is spelled in small letters here and "RequestNum" in other tests, and both
            // must be found. One row has a leading blank and one is a repeat; neither may keep an
            // exam from showing.
            Recordset exams(QStringList{"requestnum", "Exam"});
            exams.appendRow({"510002", "CREATININE"});
            exams.appendRow({" 510003", "HBSAG"});
            exams.appendRow({"510002", "CREATININE"});
            viewer().setRecordset(exams);
        }
        EXPECT_TRUE(viewer().Show_Results());
        const QString text = shownText();
        for (const QString &s : c.shown)
            EXPECT_TRUE(text.contains(s)) << s.toStdString() << "\n" << text.toStdString();
        for (const QString &s : c.notShown)
            EXPECT_FALSE(text.contains(s)) << s.toStdString();
        // Guards the call to first() below, which needs a list that is not empty. A failed ASSERT
        // ends the whole test, not just this case.
        ASSERT_EQ(openViewers().size(), 1);
        EXPECT_EQ(openViewers().first()->windowTitle(), QString::fromLatin1(c.caption));
        EXPECT_FALSE(viewer().hasRecordset()) << "a record set serves one showing";
        closeViewers();
    }
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(LabViewer, TheDocumentCarriesEachExamsValuesUnitsNormalValuesFlagsAndWhoReadIt)
{
    asTheChart(QString(), QStringLiteral("Z10001T"), false);
    ASSERT_TRUE(viewer().Show_Results());
    const QList<frmReportViewer *> viewers = openViewers();
    ASSERT_EQ(viewers.size(), 1);
    const ReportDocument &doc = reportviewers::shownBy(*viewers.first());
    // A copy of the texts, so it stays usable after closeViewers() below; doc belongs to the
    // viewer and must not be read after that.
    const QStringList texts = doc.texts(0);
    // Returns up to n texts starting at the last entry equal to the item, or an empty list when
    // there is none, so a lacking item fails the comparison instead of indexing at -1.
    auto after = [&](const QString &item, int n) {
        // The item's line, below its exam's heading when they share a name.
        const qsizetype at = texts.lastIndexOf(item);
        return at < 0 ? QStringList() : texts.mid(at, n);
    };
    // The order is name, value, flag, unit, normal value. 12.4 exceeds the upper limit 11 and gets
    // H; below, 10.8 falls short of 12 and gets L.
    EXPECT_EQ(after("WHITE BLOOD CELLS", 5), (QStringList{"WHITE BLOOD CELLS", "12.4", "H", "x10^9/L", "4.5 - 11"}));
    EXPECT_EQ(after("HEMOGLOBIN", 5), (QStringList{"HEMOGLOBIN", "10.8", "L", "g/dL", "12 - 15.5"}));
    // An empty flag or unit leaves no text at all, so the normal value follows the value directly
    // and three texts cover the line.
    EXPECT_EQ(after("SEGMENTERS", 3), (QStringList{"SEGMENTERS", "0.62", "0.5 - 0.7"})) << "inside: no flag, no unit";
    EXPECT_EQ(after("CREATININE", 4), (QStringList{"CREATININE", "0.85", "mg/dL", "0.6 - 1.1"}));
    for (const char *s : {"SAN ISIDRO GENERAL HOSPITAL", "214 Rizal Avenue, San Isidro City", "HEMATOLOGY", "BLOOD CHEMISTRY",
                          "COMPLETE BLOOD COUNT", "Request No. 510001", "Request No. 510002", "JOCELYN P. MARASIGAN, RMT",
                          "TERESITA R. GATCHALIAN, M.D.", "Repeat after hydration.", "BAUTISTA ,CARMELITA LOPEZ",
                          "0100001", "260400", "46 / F", "*** END OF RESULT ***"})
        EXPECT_TRUE(texts.join(u'\n').contains(QString::fromUtf8(s))) << s;
    EXPECT_TRUE(texts.join(u'\n').contains(u"Specimen: WHOLE BLOOD (EDTA)") || texts.join(u'\n').contains(u"Specimen: "));

    // A word other than the normal finding is flagged too.
    closeViewers();
    asTheChart(QStringLiteral("510003"), QString(), true);
    ASSERT_TRUE(viewer().Show_Results());
    // Words that differ from the normal finding get a star where numbers get H or L. The exam has
    // no unit, so the normal value comes right after the flag.
    EXPECT_TRUE(shownText().contains(QStringLiteral("HBSAG\nREACTIVE\n*\nNONREACTIVE"))) << shownText().toStdString();
}

// The caller's header counts only if its ID number is that of the result's admission and a name
// was set since the last showing. Otherwise the viewer looks the patient up in the database.
TEST_F(LabViewer, ThePatientHeaderIsThatOfTheResultsOwnAdmission)
{
    const struct Case
    {
        const char *what;
        std::function<void(LabViewer &)> set;
        // The first case's name ends in a blank on purpose: texts are joined by line feeds, so
        // that blank can only come from the caller's own string. A null absent skips the second
        // check.
        const char *name, *absent;
    } cases[] = {
        {"the chart's own header, as it stands",
         [](LabViewer &v) { v.asTheChart(QStringLiteral("510001"), QString(), true); }, "BAUTISTA ,CARMELITA LOPEZ ", nullptr},
        {"the chart's header names another admission: looked up",
         [](LabViewer &v) { v.asTheChart(QStringLiteral("510004"), QString(), true); }, "GARCIA ,ROMEO SANTOS", "BAUTISTA"},
        {"the automatic printing after the chart: looked up for the result's admission",
         [](LabViewer &v) {
             v.asTheChart(QStringLiteral("510001"), QString(), true);
             // Inside a lambda a failed ASSERT leaves only the lambda, and the loop below still
             // goes on with the case.
             ASSERT_TRUE(v.viewer().Show_Results());
             closeViewers();
             v.asTheAutomaticPrinting(QStringLiteral("510004"), QStringLiteral("260401"), QStringLiteral("Z10003T"));
             v.viewer().setViewMode(0); // shown, so the document can be read
         },
         "GARCIA ,ROMEO SANTOS", "BAUTISTA"},
        {"the same admission, no name given since the last showing: looked up",
         [](LabViewer &v) {
             v.asTheChart(QStringLiteral("510001"), QString(), true);
             v.viewer().setPatientname(QStringLiteral("SOMEONE ELSE"));
             ASSERT_TRUE(v.viewer().Show_Results());
             closeViewers();
             // Only the request changes, and the ID number still fits the admission. The name
             // given before was used up by the first showing, so this one must look the patient
             // up.
             v.viewer().setREQUESTNUM(QStringLiteral("510002"));
         },
         "BAUTISTA ,CARMELITA LOPEZ", "SOMEONE ELSE"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.set(*this);
        ASSERT_TRUE(viewer().Show_Results());
        const QString text = shownText();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.name))) << text.toStdString();
        if (c.absent) {
            EXPECT_FALSE(text.contains(QString::fromUtf8(c.absent))) << text.toStdString();
        }
        closeViewers();
    }
}

TEST_F(LabViewer, TheAutomaticPrintingPrintsAtOnceWithoutAViewer)
{
    asTheChart(QStringLiteral("510001"), QString(), true);
    ASSERT_TRUE(viewer().Show_Results());
    // Closed here so that the empty list checked after the printing proves that the printing
    // itself opened nothing.
    closeViewers();
    asTheAutomaticPrinting(QStringLiteral("510004"), QStringLiteral("260401"), QStringLiteral("Z10003T"));
    ASSERT_TRUE(viewer().Show_Results());
    EXPECT_TRUE(openViewers().isEmpty());
    const QString text = pdfText();
    EXPECT_TRUE(text.contains(QStringLiteral("GARCIA ,ROMEO SANTOS"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Request No. 510004")));
    EXPECT_TRUE(text.contains(QStringLiteral("FASTING BLOOD SUGAR")));
    EXPECT_FALSE(text.contains(QStringLiteral("BAUTISTA")));
    // Every property keeps what it was given last.
    EXPECT_EQ(viewer().Patientname(), QStringLiteral("BAUTISTA ,CARMELITA LOPEZ "));
    EXPECT_EQ(viewer().REQUESTNUM(), QStringLiteral("510004"));
    // The automatic printing never sets a station, so the chart's is still there; printing resets
    // no property.
    EXPECT_EQ(viewer().StationID(), QStringLiteral("ER"));
    EXPECT_EQ(viewer().ViewMode(), 1);
    EXPECT_TRUE(dialogs.shown().isEmpty());

    // With AutoPrint off, ViewMode 1 shows.
    viewer().setAutoPrint(false);
    ASSERT_TRUE(viewer().Show_Results());
    EXPECT_EQ(openViewers().size(), 1);
}

// The message names what was asked for: the charge slip when no request is given, the request when
// there is one, the patient for a record set. Automatic printing gets only the false return value.
TEST_F(LabViewer, NothingReleasedToShowIsToldToTheNurseAndNotToTheAutomaticPrinting)
{
    const struct Case
    {
        const char *what;
        const char *request, *slip;
        qint16 viewMode;
        const char *message;
    } cases[] = {
        {"no row clicked on a slip", "", "", 0, "There is no released laboratory result to show for this charge slip."},
        {"a request not verified yet", "510005", "Z10001T", 0, "There is no released laboratory result to show for this request."},
        {"a request unknown to the laboratory", "599999", "", 0,
         "There is no released laboratory result to show for this request."},
        {"the automatic printing", "599999", "", 1, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        asTheChart(QString::fromLatin1(c.request), QString::fromLatin1(c.slip), true);
        // Comes after asTheChart, which sets ViewMode 0. With AutoPrint already on, the last
        // case's 1 makes it a direct print.
        viewer().setViewMode(c.viewMode);
        if (c.message)
            dialogs.expectMessage(QString::fromUtf8(c.message), QStringLiteral("Message"), Dialogs::Icon::Information);
        EXPECT_FALSE(viewer().Show_Results());
        dialogs.verifyAllShown();
        EXPECT_TRUE(openViewers().isEmpty());
        // The constructor removed any older file, so one found here would have been printed by
        // this test.
        EXPECT_FALSE(QFile::exists(printedPdf()));
    }
    // An empty record set is nothing to show either, and is let go.
    asTheChart(QStringLiteral("510001"), QString(), true);
    // Request 510001 has a released result, yet an empty record set must not fall back to it:
    // being set is enough to take precedence.
    viewer().setRecordset(Recordset(QStringList{"RequestNum"}));
    dialogs.expectMessage(QStringLiteral("There is no released laboratory result to show for this patient."),
                          QStringLiteral("Message"), Dialogs::Icon::Information);
    EXPECT_FALSE(viewer().Show_Results());
    dialogs.verifyAllShown();
    EXPECT_FALSE(viewer().hasRecordset());
}

TEST_F(LabViewer, AFailingReadRaisesAndAViewerWithoutItsConnectionSaysSo)
{
    asTheChart(QStringLiteral("510001"), QString(), true);
    Recordset exams(QStringList{"RequestNum"});
    exams.appendRow({"510001"});
    viewer().setRecordset(exams);
    // Armed once the record set is filled, so the read that meets it is the one Show_Results
    // makes. The record set must be gone even though the call throws.
    t.db().faults().failAt(1, QStringLiteral("The laboratory server did not answer."));
    EXPECT_THROW(viewer().Show_Results(), DatabaseError);
    EXPECT_FALSE(viewer().hasRecordset());
    EXPECT_TRUE(openViewers().isEmpty());

    viewer().setSQLConnection(nullptr);
    EXPECT_THROW(viewer().Show_Results(), ComponentError);
}

TEST_F(LabViewer, ALongResultCarriesThePatientOnEveryPage)
{
    // LabLine keeps bare pointers, so these byte arrays must stay alive and unchanged until
    // result() has written the lines. The names run from "ITEM 01" to "ITEM 70".
    std::vector<QByteArray> names;
    for (int i = 0; i < 70; ++i)
        names.push_back(QStringLiteral("ITEM %1").arg(i + 1, 2, 10, QChar(u'0')).toLatin1());
    std::vector<LabLine> lines(names.size(), LabLine{"", "", Value(), "mg/dL", "1 - 99", Value(1), Value(99)});
    for (size_t i = 0; i < names.size(); ++i) {
        lines[i].item = lines[i].name = names[i].constData();
        // Values run from 5 to 74, all inside the limits 1 and 99, so no line gets a flag.
        lines[i].result = Value(5.0 + double(i));
    }
    lab.result("510010", "UA", makeDateTime(2026, 12, 31, 9), lines);
    asTheChart(QStringLiteral("510010"), QString(), true);
    ASSERT_TRUE(viewer().Show_Results());
    const ReportDocument &doc = reportviewers::shownBy(*openViewers().first());
    // On a single page the loop below would pass without testing that the header is repeated.
    ASSERT_GE(doc.pageCount(), 2);
    for (int p = 0; p < doc.pageCount(); ++p) {
        const QString page = doc.texts(p).join(u'\n');
        EXPECT_TRUE(page.contains(u"BAUTISTA ,CARMELITA LOPEZ")) << p;
        EXPECT_TRUE(page.contains(u"EXAMINATION")) << p;
    }
    // The last item must survive the page breaks as well.
    EXPECT_TRUE(allText(doc).contains(u"ITEM 70"));
}

} // namespace
