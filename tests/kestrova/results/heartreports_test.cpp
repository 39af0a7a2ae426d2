// The heart-station and neurology report files laid out by the real engine:
// on a small hospital, each form with the values its caller passes shows the
// hospital's heading, the patient, the request, its own table, the findings
// of its part, the impression and the reader; on the demo data every form
// shows its texts whole, and is written out as PDF and PNG for a person to
// look at.
#include "kestrova/common/reportchecks.h"
#include "kestrova/common/testworkstation.h"
#include "kestrova/results/heartstationforms.h"
#include "platform/reports/report.h"
#include "platform/reports/reportengine.h"
#include "platform/reports/reportpainter.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"

#include <QDir>
#include <QPdfDocument>
#include <gtest/gtest.h>

namespace {

using values::makeDateTime;

// The folder comes from a macro set by the build. Tests join it with a bare file name, since the
// paths that heartReportCalls() returns point below the application's own folder.
const QDir kReports(QStringLiteral(KESTROVA_REPORTS_DIR));

// Line breaks become spaces, both between texts and inside a wrapped one, so an expected phrase is
// still found when the layout breaks it over two lines.
QString allText(const ReportDocument &doc)
{
    QStringList texts;
    for (int p = 0; p < doc.pageCount(); ++p)
        texts << doc.texts(p);
    // The join comes first, so that one replace covers the breaks it adds as well as those already
    // in the texts.
    return texts.join(u'\n').replace(u'\n', u' ');
}

// The texts the page cuts or prints over each other, one a line.
std::string pageFaults(const ReportDocument &doc)
{
    return (reportchecks::cutTexts(doc) + reportchecks::overlappingTexts(doc)).join(u'\n').toStdString();
}

// The file name of a report call's path.
QString fileOf(const QString &path) { return path.section(u'\\', -1); }

// Returns void because ASSERT_EQ needs that. A failed load leaves this helper only: the calling
// test is marked as failed but goes on with its next report.
void writePages(const ReportDocument &doc, const QString &folder, const QString &name)
{
    const QString base = QDir(folder).filePath(name);
    // The PDF has to be written before the images, which are rendered from the file read back from
    // disk. The load below therefore also shows that the written PDF can be opened.
    reports::writePdf(doc, base + QStringLiteral(".pdf"));
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(base + QStringLiteral(".pdf")), QPdfDocument::Error::None);
    // At most the first two pages become images, at 1.4 pixels a point: a page of 612 by 792
    // points gives 857 by 1109 pixels. Pages count from 0 here and from 1 in the file names.
    for (int page = 0; page < std::min(pdf.pageCount(), 2); ++page)
        pdf.render(page, (pdf.pagePointSize(page) * 1.4).toSize()).save(base + QStringLiteral("-%1.png").arg(page + 1));
}

// A small hospital with one patient and one heart-station result of each
// form, the request number 8302 followed by its form's letter in the
// alphabet's place ("830201" for A), each with rows of its own.
class HeartReports : public ::testing::Test
{
protected:
    // The database starts empty, so each name, date and reading that a test looks for has to be
    // inserted here or in the test itself. The member t is already built when this body runs,
    // although it is declared at the end of the class.
    HeartReports()
    {
        TestDatabase &d = t.database();
        d.insert(QStringLiteral("PATIENT_DATA.tbHospitalInfo"),
                 {{"Company", Value("SAN ISIDRO GENERAL HOSPITAL")}, {"Address1", Value("214 Rizal Avenue, San Isidro City")},
                  {"PhoneNum", Value("(044) 940-1188")}});
        d.insert(QStringLiteral("BUILD_FILE.tbCoCivilStatus"), {{"CivilStatusID", Value("M")}, {"Description", Value("MARRIED")}});
        d.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"), {{"DoctorID", Value("1001")}, {"LastName", Value("DELA CRUZ")},
                                                           {"FirstName", Value("JOSE")}, {"MiddleName", Value("MARIANO")}});
        d.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"), {{"DoctorID", Value("1101")}, {"LastName", Value("CRUZ")},
                                                           {"FirstName", Value("EMMANUEL")}, {"MiddleName", Value("TAN")}});
        // This doctor signs none of the heart-station results. The neurology test names 1301 as
        // the neurologist and expects the name on the page.
        d.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"), {{"DoctorID", Value("1301")}, {"LastName", Value("SALAZAR")},
                                                           {"FirstName", Value("EDUARDO")}, {"MiddleName", Value("MANALO")}});
        d.insert(QStringLiteral("PATIENT_DATA.tbMaster"),
                 {{"HospNum", Value("0100001")}, {"LastName", Value("BAUTISTA")}, {"FirstName", Value("CARMELITA")},
                  {"MiddleName", Value("LOPEZ")}, {"Sex", Value("F")}, {"BirthDate", Value(makeDateTime(1980, 3, 15))},
                  {"CivilStatusID", Value("M")}, {"Street", Value("12 RIZAL ST.")}, {"City", Value("SAN ISIDRO CITY")}});
        d.insert(QStringLiteral("PATIENT_DATA.tbPatient"),
                 {{"IDNum", Value("260400")}, {"HospNum", Value("0100001")}, {"AdmDate", Value(makeDateTime(2026, 12, 28, 14))},
                  {"RoomID", Value("301")}, {"Age", Value("46")}});
        // Inserts thirteen results, 830201 for form A to 830213 for form M, in the same numbering
        // that rows() uses for their readings.
        for (char form = 'A'; form <= 'M'; ++form)
            result(requestOf(form), QString(QChar::fromLatin1(form)));
        // The package itself: a result with a null form type. It is not tied to a letter, so its
        // number lies outside the range that requestOf() gives.
        result(QStringLiteral("830299"), QString(), QStringLiteral("HSPK"));
        // result() has no argument for a package, so the echo's row is attached to 830299
        // afterwards. The echo test relies on this for its "Part of EXAMINATION 830299" line.
        d.db().execute(QStringLiteral("UPDATE STATION.tbHSResult SET PackageNum = '830299' WHERE RequestNum = '830201'"));
        rows();
    }

    // The letter's place is padded to two digits, which keeps the numbers at six characters: 'A'
    // gives "830201" and 'J', the tenth letter, gives "830210".
    static QString requestOf(char form) { return QStringLiteral("8302%1").arg(form - 'A' + 1, 2, 10, QLatin1Char('0')); }

    // An empty form is stored as null, not as an empty string. The examination name and the four
    // long texts carry the request number, so a report that picked up another result's row would
    // fail the text checks.
    void result(const QString &request, const QString &form, const QString &exam = QStringLiteral("CDUS"))
    {
        t.database().insert(QStringLiteral("STATION.tbHSResult"),
                            {{"RequestNum", Value(request)}, {"HospNum", Value("0100001")}, {"IDNum", Value("260400")},
                             {"ExamID", Value(exam)}, {"ExamName", Value(QStringLiteral("EXAMINATION %1").arg(request))},
                             {"FormType", form.isEmpty() ? Value() : Value(form)},
                             {"TransDate", Value(makeDateTime(2026, 12, 29, 9, 30))},
                             {"ResultDate", Value(makeDateTime(2026, 12, 29, 11, 45))},
                             {"ReleasedDate", Value(makeDateTime(2026, 12, 29, 12))}, {"AttendingDr", Value("1001")},
                             {"Cardiologist", Value("1101")}, {"Technician", Value("JOCELYN M. REYES, RCS")},
                             {"Indication", Value(QStringLiteral("Indication of %1.").arg(request))},
                             {"Findings", Value(QStringLiteral("Findings of %1.").arg(request))},
                             {"Findings2", Value(QStringLiteral("Second findings of %1.").arg(request))},
                             {"Impression", Value(QStringLiteral("Impression of %1.").arg(request))}});
    }

    // Each form's rows, told apart by the request number in their texts.
    void rows()
    {
        // The letters in each loop must cover the forms whose expected texts name that table's
        // rows. A form added to the cases of the first test needs its letter here too, or its
        // table prints without rows.
        TestDatabase &d = t.database();
        for (char form : {'A', 'C', 'G', 'J'})
            d.insert(QStringLiteral("STATION.tbHSMeasurement"),
                     {{"RequestNum", Value(requestOf(form))}, {"SortOrder", Value(1)}, {"Section", Value("M-MODE AND 2D")},
                      {"Measurement", Value(QStringLiteral("Measure of %1").arg(requestOf(form)))}, {"Value", Value(4.8)},
                      {"Unit", Value("cm")}, {"NormalRange", Value("3.5 - 5.6")}});
        // Each form gets a right and a left row that share the vessel name and differ in side,
        // sort order and PSV: 152 on the right, 84 on the left. The carotid case looks for both
        // figures, so losing one side is noticed.
        for (char form : {'B', 'C', 'D', 'E', 'F', 'G', 'H', 'K', 'L', 'M'})
            for (const char *side : {"RIGHT", "LEFT"})
                d.insert(QStringLiteral("STATION.tbHSVesselReading"),
                         {{"RequestNum", Value(requestOf(form))}, {"SortOrder", Value(side[0] == 'R' ? 1 : 2)},
                          {"Vessel", Value(QStringLiteral("Vessel of %1").arg(requestOf(form)))}, {"Side", Value(side)},
                          {"PSV", Value(side[0] == 'R' ? 152.0 : 84.0)}, {"EDV", Value(48.0)}, {"MeanVelocity", Value(62.0)},
                          {"RI", Value(0.71)}, {"PI", Value(0.9)}, {"Ratio", Value(1.95)}, {"Diameter", Value(4.6)},
                          {"Depth", Value(55.0)}, {"Waveform", Value("Monophasic")}, {"Plaque", Value("Calcified")},
                          {"Stenosis", Value("50-69%")}, {"Compressible", Value("No")}, {"Augmentation", Value("Absent")},
                          {"Reflux", Value("None")}, {"Thrombus", Value("Occlusive, acute")}, {"Remarks", Value("IV site")}});
        // Right and left sit in one row here, unlike the vessel readings, with different figures
        // (132 and 79, 0.96 and 0.57) so that a swapped or missing column can be told from the
        // text.
        for (char form : {'D', 'E'})
            d.insert(QStringLiteral("STATION.tbHSSegmentalPressure"),
                     {{"RequestNum", Value(requestOf(form))}, {"SortOrder", Value(1)},
                      {"Level", Value(QStringLiteral("Level of %1").arg(requestOf(form)))}, {"RightPressure", Value(132)},
                      {"LeftPressure", Value(79)}, {"RightIndex", Value(0.96)}, {"LeftIndex", Value(0.57)},
                      {"RightWaveform", Value("Triphasic")}, {"LeftWaveform", Value("Monophasic")}});
        // A single row without a sort order: the electrocardiogram's measurements are columns of
        // one record, found by the request number of form I.
        d.insert(QStringLiteral("STATION.tbHSECGReading"),
                 {{"RequestNum", Value(requestOf('I'))}, {"Rhythm", Value("SINUS RHYTHM")}, {"AtrialRate", Value(78)},
                  {"VentricularRate", Value(78)}, {"PWave", Value("Normal")}, {"PRInterval", Value(0.16)},
                  {"QRSDuration", Value(0.08)}, {"QTInterval", Value(0.38)}, {"QTc", Value(0.43)},
                  {"Axis", Value("+45 (normal axis)")}, {"STSegment", Value("Isoelectric")}, {"TWave", Value("Upright")},
                  {"BloodPressure", Value("130/80")}, {"Weight", Value("68 kg")}});
        d.insert(QStringLiteral("STATION.tbHSHemodynamic"),
                 {{"RequestNum", Value(requestOf('J'))}, {"SortOrder", Value(1)}, {"Site", Value("Pulmonary artery")},
                  {"Systolic", Value(38)}, {"Diastolic", Value(18)}, {"Mean", Value(26)}, {"Saturation", Value(71.0)}});
    }

    // Opens the named file, sets the title and the main report's values, and runs it against the
    // fixture's database. The order matters: title and values must be set before runReport() lays
    // the pages out. Subreports get no values here, which is why the EMG-NCV test repeats these
    // steps itself.
    ReportDocument run(const QString &file, const ValueList &values)
    {
        std::unique_ptr<Report> report = Report::open(kReports.filePath(file));
        report->setTitle(QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"));
        report->setParameterValues(values);
        return reports::runReport(*report, &t.db());
    }

    TestWorkstation t{TestDatabase::Contents::Empty, QStringLiteral("3001")};
};

// Asks heartReportCalls() which files and values belong to each letter, runs them, and compares
// the text of each page with what all forms share plus what is particular to that file. Calls and
// expected lists are matched by position, so the order of a pair counts.
TEST_F(HeartReports, EveryFormShowsTheHeadingThePatientItsTableTheReadingAndTheCardiologist)
{
    // The context holds the names as the chart writes them, last name first. The reports are
    // expected to print them differently, as in "DR. JOSE M. DELA CRUZ", which is built from the
    // doctor's own record.
    HeartViewContext c;
    c.hospitalAddress = QStringLiteral("214 Rizal Avenue, San Isidro City");
    c.patientName = QStringLiteral("BAUTISTA, CARMELITA LOPEZ");
    c.attendingDoctor = QStringLiteral("DELA CRUZ, JOSE MARIANO");
    c.cardiologist = QStringLiteral("CRUZ, EMMANUEL TAN");
    const struct
    {
        // The outer list has one entry for each report of the form, so its length is also the
        // expected number of calls: two for C, D, E and F, one for the others.
        char form;
        // By report of the form: its title, and texts of its own table.
        std::vector<std::vector<const char *>> expected;
    } cases[] = {
        {'A', {{"ECHOCARDIOGRAPHIC REPORT", "M-MODE AND 2D", "Measure of 830201", "4.8", "3.5 - 5.6", "CONCLUSION"}}},
        {'B', {{"ABDOMINAL AORTA DUPLEX SCAN", "SEGMENTS EXAMINED", "Vessel of 830202", "4.60", "Occlusive, acute"}}},
        {'C', {{"CAROTID DUPLEX SCAN", "DUPLEX VELOCITIES", "Vessel of 830203", "152", "84", "1.95", "50-69%"},
               {"CAROTID DUPLEX SCAN: B-MODE FINDINGS", "PLAQUES AND WAVEFORMS", "Calcified", "Monophasic",
                "Measure of 830203"}}},
        {'D', {{"ARTERIAL EVALUATION, LOWER EXTREMITIES", "SEGMENTAL PRESSURES", "Level of 830204", "132", "0.96", "0.57"},
               {"ARTERIAL DUPLEX SCAN, LOWER EXTREMITIES", "Vessel of 830204", "152", "Monophasic", "50-69%"}}},
        {'E', {{"ARTERIAL EVALUATION, UPPER EXTREMITIES", "Level of 830205", "79", "Triphasic"},
               {"ARTERIAL DUPLEX SCAN, UPPER EXTREMITIES", "Vessel of 830205"}}},
        {'F', {{"CAROTID DUPLEX SCAN", "Vessel of 830206", "152"}, {"CAROTID DUPLEX SCAN: B-MODE FINDINGS", "Vessel of 830206"}}},
        {'G', {{"RENAL ARTERY DUPLEX SCAN", "Vessel of 830207", "0.71", "1.95", "Measure of 830207"}}},
        {'H', {{"TRANSCRANIAL DOPPLER ULTRASONOGRAPHY", "Vessel of 830208", "55", "62", "0.90"}}},
        {'I', {{"ELECTROCARDIOGRAM, 12 LEADS", "SINUS RHYTHM", "0.16", "0.38 / 0.43", "+45 (normal axis)", "130/80",
                "INTERPRETATION"}}},
        {'J', {{"HEMODYNAMIC STUDY", "CARDIAC CATHETERIZATION LABORATORY", "Pulmonary artery", "38", "26", "71",
                "Measure of 830210"}}},
        {'K', {{"VENOUS DUPLEX SCAN, UPPER EXTREMITIES", "Vessel of 830211", "4.60", "IV site"}}},
        {'L', {{"VENOUS DUPLEX SCAN, LOWER EXTREMITIES", "Vessel of 830212", "Absent", "Occlusive, acute"}}},
        {'M', {{"TRANSCRANIAL DOPPLER ULTRASONOGRAPHY", "Vessel of 830213"}}},
    };
    const QString folder = testui::screenshotFolder(QStringLiteral("heart-reports"));
    for (const auto &k : cases) {
        const QString request = requestOf(k.form);
        const QList<HeartReportCall> calls = heartReportCalls(QString(QChar::fromLatin1(k.form)), request, c, HeartEchoList::SingleView);
        // This must stop the test instead of only noting the failure, because the loop below
        // indexes k.expected by the call's position and would run past its end if there were more
        // calls than entries.
        ASSERT_EQ(calls.size(), qsizetype(k.expected.size())) << k.form;
        for (qsizetype part = 0; part < calls.size(); ++part) {
            SCOPED_TRACE(fileOf(calls[part].path).toStdString());
            // Only the last part of the path is kept: a call ending in "\Reports\Carotid.rpt"
            // opens "Carotid.rpt" from kReports. The values are passed on exactly as the caller
            // would pass them.
            const ReportDocument doc = run(fileOf(calls[part].path), calls[part].values);
            const QString text = allText(doc);
            // These texts are common to all the forms and come from the fixture's rows: the age
            // and sex are joined as "46 / F", and middle names shrink to an initial. "Page 1 of 1"
            // also requires each report to fit on a single page.
            QStringList expected = {"SAN ISIDRO GENERAL HOSPITAL", "214 Rizal Avenue, San Isidro City", "Tel. (044) 940-1188",
                                    "BAUTISTA, CARMELITA LOPEZ", "0100001", "46 / F", "MARRIED", "Admission No.:",
                                    "260400", "301", "DR. JOSE M. DELA CRUZ", request, "EXAMINATION " + request,
                                    "12/29/2026 09:30:00 AM", "12/29/2026 11:45:00 AM", "Indication of " + request + ".",
                                    "Impression of " + request + ".", "JOCELYN M. REYES, RCS", "EMMANUEL T. CRUZ, M.D.",
                                    "Cardiologist", "Page 1 of 1"};
            // The first report of a form prints the Findings column and the second prints
            // Findings2, so the two texts are worded differently in result().
            expected << (part == 0 ? "Findings of " + request + "." : "Second findings of " + request + ".");
            for (const char *own : k.expected[size_t(part)])
                expected << QString::fromUtf8(own);
            for (const QString &e : expected)
                EXPECT_TRUE(text.contains(e)) << e.toStdString() << " is missing from: " << text.toStdString();
            // The search is case-sensitive, so "Second findings of 830203." does not count as
            // "Findings of 830203." and the check fails only if the first report's text is there.
            if (part == 1) {
                EXPECT_FALSE(text.contains("Findings of " + request + ".")) << "the second form has findings of its own";
            }
            EXPECT_EQ(pageFaults(doc), "");
            // Letter and part number both go into the name, as in "fixture-C-2", so the two
            // reports of a pair do not overwrite each other.
            writePages(doc, folder, QStringLiteral("fixture-%1-%2").arg(QChar::fromLatin1(k.form)).arg(part + 1));
        }
    }
}

// The single view passes fifteen values with the request number second and last. A package passes
// eleven with it first and last. The same report file has to find its record with both, so the
// loop makes the same checks on each.
TEST_F(HeartReports, TheEchoFormFindsItsResultInEitherOfItsTwoValueLists)
{
    HeartViewContext c;
    // Deliberately false values: if the report printed its parameters instead of the stored
    // record, the words "NOT THE" would show up in the text.
    c.hospitalAddress = QStringLiteral("NOT THE ADDRESS SHOWN");
    c.patientName = QStringLiteral("NOT THE NAME SHOWN");
    for (HeartEchoList list : {HeartEchoList::SingleView, HeartEchoList::Package}) {
        SCOPED_TRACE(list == HeartEchoList::SingleView ? "fifteen values" : "eleven values");
        const QList<HeartReportCall> calls = heartReportCalls(QStringLiteral("A"), QStringLiteral("830201"), c, list);
        // Needed before calls[0] is read below, which is not valid on an empty list.
        ASSERT_EQ(calls.size(), 1);
        const QString text = allText(run(fileOf(calls[0].path), calls[0].values));
        for (const char *e : {"Measure of 830201", "Findings of 830201.", "BAUTISTA, CARMELITA LOPEZ",
                              "214 Rizal Avenue, San Isidro City", "Request No. 830201"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(e))) << e << " is missing from: " << text.toStdString();
        EXPECT_FALSE(text.contains(u"NOT THE")) << "the form reads the result, not the chart's boxes";
        // A package's examination says so under the heading.
        EXPECT_TRUE(text.contains(u"Part of EXAMINATION 830299, request no. 830299")) << text.toStdString();
    }
}

TEST_F(HeartReports, AFormWithoutItsResultShowsItsEmptyFrameOnly)
{
    // No row in the fixture has the number 839999. The captions still have to print, while the
    // patient and the vessel rows, which depend on the record, must be absent.
    const QString text = allText(run(QStringLiteral("Carotid.rpt"), {QStringLiteral("839999")}));
    EXPECT_TRUE(text.contains(u"CAROTID DUPLEX SCAN"));
    EXPECT_TRUE(text.contains(u"FINDINGS"));
    EXPECT_FALSE(text.contains(u"BAUTISTA"));
    EXPECT_FALSE(text.contains(u"Vessel of"));
}

// Each of the two files has its own report and its own data tables. The EEG report takes the file
// number alone, while the data subreports of the EMG-NCV report also take the hospital number, and
// the rows below test that second value.
TEST_F(HeartReports, TheNeurologyReportsShowTheRecordingOrTheNerveAndMuscleDataOfTheirFile)
{
    TestDatabase &d = t.database();
    // The file number is worked into the other texts, as in request "R-EEG-26-0001", so the two
    // examinations of the same patient cannot be mistaken for each other.
    for (const auto &[file, section] : {std::pair{"EEG-26-0001", "A"}, std::pair{"EMG-26-0002", "B"}})
        d.insert(QStringLiteral("STATION.tbNeuroExam"),
                 {{"FileNumber", Value(file)}, {"RequestNum", Value(QStringLiteral("R-%1").arg(file))},
                  {"HospNum", Value("0100001")}, {"IDNum", Value("260400")}, {"ExamID", Value("EEG")},
                  {"ExamName", Value(QStringLiteral("EXAMINATION %1").arg(file))}, {"Section", Value(section)},
                  {"RequestDate", Value(makeDateTime(2026, 12, 29, 8))}, {"ExamDate", Value(makeDateTime(2026, 12, 29, 10))},
                  {"Neurologist", Value("1301")}, {"Technician", Value("ROWENA C. BAUTISTA, REEGT")},
                  {"Indication", Value(QStringLiteral("Indication of %1.").arg(file))},
                  {"Findings", Value(QStringLiteral("Findings of %1.").arg(file))},
                  {"Impression", Value(QStringLiteral("Impression of %1.").arg(file))}});
    d.insert(QStringLiteral("STATION.tbNeuroEEG"), {{"FileNumber", Value("EEG-26-0001")}, {"State", Value("Awake and drowsy")},
                                                     {"Background", Value("9 Hz alpha")}, {"Abnormalities", Value("Left temporal sharp waves")}});
    // The data rows of the file, and a row of the same file number under another patient.
    for (const char *hospNum : {"0100001", "0999999"}) {
        // The second character tells the two patients apart: '1' in "0100001" gives order 1, '9'
        // in "0999999" gives order 2. Changing either number means checking this test again.
        const int order = hospNum[1] == '1' ? 1 : 2;
        // Both patients' rows carry the same file number, so a report that selected by file number
        // alone would print the second patient's nerve and muscle as well.
        d.insert(QStringLiteral("STATION.tbNeuroNCV"),
                 {{"FileNumber", Value("EMG-26-0002")}, {"HospNum", Value(hospNum)}, {"SortOrder", Value(order)},
                  {"Kind", Value("MOTOR")}, {"Nerve", Value(QStringLiteral("Nerve of %1").arg(hospNum))},
                  {"Side", Value("RIGHT")}, {"Site", Value("Ankle")}, {"Latency", Value(6.2)}, {"Amplitude", Value(1.4)},
                  {"Velocity", Value(34.0)}});
        d.insert(QStringLiteral("STATION.tbNeuroEMG"),
                 {{"FileNumber", Value("EMG-26-0002")}, {"HospNum", Value(hospNum)}, {"SortOrder", Value(order)},
                  {"Muscle", Value(QStringLiteral("Muscle of %1").arg(hospNum))}, {"Side", Value("RIGHT")},
                  {"Fibrillations", Value("2+")}, {"Recruitment", Value("Reduced")}});
    }
    const QString folder = testui::screenshotFolder(QStringLiteral("heart-reports"));
    {
        const ReportDocument doc = run(QStringLiteral("EEGReport.Rpt"), {QStringLiteral("EEG-26-0001")});
        const QString text = allText(doc);
        for (const char *e : {"SAN ISIDRO GENERAL HOSPITAL", "ELECTROENCEPHALOGRAM", "BAUTISTA, CARMELITA LOPEZ", "EEG-26-0001",
                              "R-EEG-26-0001", "Awake and drowsy", "9 Hz alpha", "Left temporal sharp waves",
                              "Findings of EEG-26-0001.", "Impression of EEG-26-0001.", "EDUARDO M. SALAZAR, M.D.", "Neurologist"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(e))) << e << " is missing from: " << text.toStdString();
        EXPECT_EQ(pageFaults(doc), "");
        writePages(doc, folder, QStringLiteral("fixture-eeg"));
    }
    // run() sets values on the main report only, so this one is opened by hand and its two
    // subreports are filled before it is laid out.
    std::unique_ptr<Report> report = Report::open(kReports.filePath(QStringLiteral("EMG-NCVReport.Rpt")));
    report->setTitle(QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"));
    report->setParameterValues({QStringLiteral("EMG-26-0002")});
    // The values are matched by position: the file number first, then the hospital number that
    // keeps the other patient's rows out.
    for (const char *sub : {"NCVDataReport", "EMGDataReport"})
        report->subreport(QString::fromLatin1(sub))->setParameterValues({QStringLiteral("EMG-26-0002"), QStringLiteral("0100001")});
    const ReportDocument doc = reports::runReport(*report, &t.db());
    const QString text = allText(doc);
    for (const char *e : {"ELECTROMYOGRAPHY AND NERVE CONDUCTION STUDY", "NERVE CONDUCTION: MOTOR", "Nerve of 0100001", "6.2",
                          "1.4", "34", "NEEDLE ELECTROMYOGRAPHY", "Muscle of 0100001", "2+", "Reduced",
                          "Findings of EMG-26-0002.", "Impression of EMG-26-0002."})
        EXPECT_TRUE(text.contains(QString::fromLatin1(e))) << e << " is missing from: " << text.toStdString();
    // The text is cut down to "of 0999999" so that one check covers both "Nerve of 0999999" and
    // "Muscle of 0999999".
    EXPECT_FALSE(text.contains(u"of 0999999")) << "another patient's data under the same file number";
    EXPECT_EQ(pageFaults(doc), "");
    writePages(doc, folder, QStringLiteral("fixture-emg-ncv"));
}

// On the demo data: every form of the heart station with a demo result of
// its type, as View opens it, and the two neurology reports.
TEST(HeartReportsOnTheDemo, EveryFormShowsItsTextsWhole)
{
    // Built without the Empty argument that the fixture above uses, so the reports run on the demo
    // data, whose texts and lengths this test does not choose.
    TestWorkstation t;
    const QString folder = testui::screenshotFolder(QStringLiteral("heart-reports"));
    // Left blank on purpose of the check below: the request number has to reach the page through
    // the report's values even when the chart's header gives nothing.
    HeartViewContext c;
    int shown = 0;
    for (char form = 'A'; form <= 'M'; ++form) {
        const QString type(QChar::fromLatin1(form));
        // MIN picks the same result on each run as long as the demo data stays the same. With no
        // result of that form it gives null, which turns into an empty string and is caught by the
        // assertion below.
        const QString request =
            t.database()
                .scalar(QStringLiteral("SELECT MIN(RequestNum) FROM STATION.tbHSResult WHERE FormType = ?"), {Value(type)})
                .toString();
        ASSERT_FALSE(request.isEmpty()) << "the demo has no result on form " << form;
        for (const HeartReportCall &call : heartReportCalls(type, request, c, HeartEchoList::SingleView)) {
            SCOPED_TRACE(fileOf(call.path).toStdString());
            std::unique_ptr<Report> report = Report::open(kReports.filePath(fileOf(call.path)));
            report->setTitle(QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"));
            report->setParameterValues(call.values);
            const ReportDocument doc = reports::runReport(*report, &t.db());
            // Page faults alone would not reveal a report that found no record, since an almost
            // empty page has nothing to cut or overlap. The request number shows that the record
            // was read.
            EXPECT_TRUE(allText(doc).contains(QStringLiteral("Request No. ") + request));
            EXPECT_EQ(pageFaults(doc), "");
            // The letter is needed beside the file's base name because forms share files: C and F
            // both open Carotid.rpt, and H and M both open Transcranial.rpt.
            writePages(doc, folder, QStringLiteral("demo-%1-%2").arg(type, QFileInfo(fileOf(call.path)).completeBaseName()));
            ++shown;
        }
    }
    // C, D, E and F give two reports each, which makes 8, and the other nine letters give one
    // each. The total guards against a form that quietly returns no calls, for which the inner
    // loop would check nothing.
    EXPECT_EQ(shown, 17) << "thirteen forms, four of them pairs";
    for (const char *section : {"A", "B"}) {
        // The order of the selected columns matters, since field(0) is used as the file number and
        // field(1) as the hospital number.
        const Recordset file = t.db().execute(
            QStringLiteral("SELECT FileNumber, HospNum FROM STATION.tbNeuroExam WHERE Section = ?"), {Value(section)});
        ASSERT_FALSE(file.isEmpty()) << section;
        std::unique_ptr<Report> report = Report::open(
            kReports.filePath(section[0] == 'A' ? QStringLiteral("EEGReport.Rpt") : QStringLiteral("EMG-NCVReport.Rpt")));
        report->setTitle(QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"));
        report->setParameterValues({file.field(0)});
        // The subreports are found by their number of parameters, not by name, so the same loop
        // serves both files. Those that take the file and the hospital number are filled, and
        // others are left as they are.
        for (int i = 0; i < report->subreportCount(); ++i)
            if (report->subreport(i).parameterCount() == 2)
                report->subreport(i).setParameterValues({file.field(0), file.field(1)});
        const ReportDocument doc = reports::runReport(*report, &t.db());
        EXPECT_EQ(pageFaults(doc), "");
        writePages(doc, folder, QStringLiteral("demo-neurology-%1").arg(QLatin1StringView(section)));
    }
}

} // namespace
