// The chart's Clinical Summary tab on a real database: the list of stays
// from the confinement service, the text routines, the summary document run
// by run, and the chart's own patient opened again in the patient-search
// component afterwards.
#include "kestrova/chart/clinicalsummarypage.h"

#include "kestrova/chart/frmfinal.h"
#include "kestrova/common/testworkstation.h"
#include "platform/data/connection.h"
#include "platform/forms/colors.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/timer.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

using values::makeDateTime;

// The chart as the page sees it.
struct FakeChart : ClinicalSummaryChart
{
    QString id, pno;
    bool listSaysInPatient = true; // the patient list's switch, which the tab does not go by
    QMap<QString, QString> boxes;
    int closes = 0;

    QString admissionNumber() const override { return id; }
    QString hospitalNumber() const override { return pno; }
    QString patientName() const override { return QStringLiteral("DELA CRUZ ,JUAN SANTOS"); }
    bool isInPatient() const override { return listSaysInPatient; }
    void setBoxText(const QString &box, const QString &text) override { boxes[box] = text; }
    void Close_Chart() override { ++closes; }
};

// One run of the document: text of one format, paragraph ends as "\n".
struct TextRun
{
    QString text, family;
    double size = 0;
    quint32 color = 0;
    bool italic = false;
};

std::vector<TextRun> runsOf(const QTextDocument &doc)
{
    std::vector<TextRun> runs;
    auto add = [&runs](const QString &text, const QTextCharFormat &f) {
        TextRun r{text, f.fontFamilies().toStringList().value(0), f.fontPointSize(),
                  forms::bgrValue(f.foreground().color()), f.fontItalic()};
        if (!runs.empty() && runs.back().family == r.family && runs.back().size == r.size
            && runs.back().color == r.color && runs.back().italic == r.italic)
            runs.back().text += r.text;
        else
            runs.push_back(r);
    };
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        // The paragraph end before a block carries the format of the block's own char format.
        if (block != doc.begin())
            add(QStringLiteral("\n"), block.charFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it)
            add(it.fragment().text(), it.fragment().charFormat());
    }
    return runs;
}

const TextRun *runWith(const std::vector<TextRun> &runs, const QString &text)
{
    for (const TextRun &r : runs)
        if (r.text.contains(text))
            return &r;
    return nullptr;
}

void expectFormat(const std::vector<TextRun> &runs, const QString &text, const char *family, double size, quint32 color,
                  bool italic)
{
    const TextRun *r = runWith(runs, text);
    ASSERT_TRUE(r) << "no run holds " << text.toStdString();
    EXPECT_EQ(r->family, QString::fromLatin1(family)) << text.toStdString();
    EXPECT_EQ(r->size, size) << text.toStdString();
    EXPECT_EQ(r->color, color) << text.toStdString();
    EXPECT_EQ(r->italic, italic) << text.toStdString();
}

// A line of the identity grid: the first two values padded to 15 and 10.
QString identityLine(const char *label1, const char *value1, const char *label2, const char *value2,
                     const char *label3, const char *value3)
{
    return QString::fromLatin1(label1) + u' ' + QString::fromLatin1(value1).leftJustified(15) + u' '
           + QString::fromLatin1(label2) + u' ' + QString::fromLatin1(value2).leftJustified(10) + u' '
           + QString::fromLatin1(label3) + u' ' + QString::fromLatin1(value3);
}

constexpr quint32 kBlue = ClinicalSummaryPage::kBlue;
constexpr quint32 kBlack = ClinicalSummaryPage::kBlack;

// A patient with an earlier admission, an out-patient visit and the stay
// the chart is open for; the earlier admission has medicines and results.
class ClinicalSummary : public ::testing::Test
{
protected:
    ClinicalSummary()
    {
        TestDatabase &d = t.database();
        t.ws().HospitalSettings.HospitalCompany = QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"); // 27 characters
        t.ws().HospitalSettings.HospitalAddress = QStringLiteral("  214 Rizal Ave, San Isidro "); // 25 once trimmed
        d.insert(QStringLiteral("BUILD_FILE.tbCoCivilStatus"), {{"CivilStatusID", "M"}, {"Description", "MARRIED"}});
        d.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"),
                 {{"DoctorID", "1001"}, {"LastName", "REYES"}, {"FirstName", "ANA"}, {"MiddleName", "LIM"}});
        d.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"),
                 {{"DoctorID", "1002"}, {"LastName", "TAN"}, {"FirstName", "JOSE"}, {"MiddleName", "CO"}});
        d.insert(QStringLiteral("PATIENT_DATA.tbMaster"),
                 {{"HospNum", "0001234"}, {"LastName", "DELA CRUZ"}, {"FirstName", "JUAN"}, {"MiddleName", "SANTOS"},
                  {"Sex", "M"}, {"BirthDate", makeDateTime(1970, 3, 15)}, {"CivilStatusID", "M"}});
        admit("250001", makeDateTime(2025, 6, 1, 9, 30), makeDateTime(2025, 6, 5, 14, 0), "2N-201");
        admit("260100", makeDateTime(2026, 12, 28, 10, 0), Value(), "305");
        d.insert(QStringLiteral("PATIENT_DATA.tbOutPatient"),
                 {{"IDNum", "880001B"}, {"HospNum", "0001234"}, {"AdmDate", makeDateTime(2026, 3, 10, 8, 0)},
                  {"DischDate", makeDateTime(2026, 3, 10, 11, 0)}, {"Doctor1", "1001"}, {"Doctor3", "1002"},
                  {"ChiefComplaint", "FEVER"}, {"Diagnosis1", "ACUTE VIRAL SYNDROME"}, {"HowAdmittedID", "1"}});
        d.insert(QStringLiteral("BUILD_FILE.tbCoHowAdmitted"), {{"HowAdmittedID", "1"}, {"Description", "WALK-IN"}});

        medicine("250001", "CEFTRIAXONE 1G VIAL", "1G IV OD", 3, makeDateTime(2025, 6, 1, 11, 0), Value());
        medicine("250001", "PARACETAMOL 500MG TAB", "1 TAB Q4H PRN", 10, Value(), Value()); // still waiting
        medicine("250001", "KETOROLAC 30MG AMP", "30MG IV Q8H", 3, makeDateTime(2025, 6, 2, 8, 0),
                 makeDateTime(2025, 6, 2, 9, 0)); // cancelled
        release("R1", "XR", "CHEST PA", makeDateTime(2025, 6, 2, 15, 0));
        d.insert(QStringLiteral("RADIOLOGY.tbXRResult"),
                 {{"RequestNum", "R1"}, {"IDNum", "250001"}, {"TransDate", makeDateTime(2025, 6, 2, 10, 0)},
                  {"Interpretation", "Hazy infiltrates, right lower lung.\nIMPRESSION: Pneumonia."}});
        release("R2", "CT", "CT SCAN, CRANIAL PLAIN", makeDateTime(2025, 6, 3, 9, 0)); // not read yet

        // The nurse may view results.
        setRights(QStringLiteral("|1|10"));

        chart.id = QStringLiteral("260100");
        chart.pno = QStringLiteral("0001234");
        // What the header load left in the component.
        EXPECT_TRUE(t.ws().PatientSearch().ValidateAdmission(chart.id));
        t.ws().ChartReloadFlags.ReloadClinicalSummary = true;
    }

    void admit(const char *id, const Value &admitted, const Value &discharged, const char *room)
    {
        t.database().insert(QStringLiteral("PATIENT_DATA.tbPatient"),
                            {{"IDNum", id}, {"HospNum", "0001234"}, {"AdmDate", admitted}, {"DischDate", discharged},
                             {"RoomID", room}, {"Age", "55"}, {"AdmittingDr", "1002"}, {"AttendingDr1", "1001"},
                             {"AdmittingDiagnosis", "PNEUMONIA"}, {"ChiefComplaint", "COUGH AND FEVER"},
                             {"FinalDiagnosis", discharged.isNull() ? Value() : Value("PNEUMONIA, RESOLVED")}});
    }
    void medicine(const char *id, const char *name, const char *dosage, double quantity, const Value &processed,
                  const Value &cancelled)
    {
        t.database().insert(QStringLiteral("STATION.tbNurseLogBook"),
                            {{"IDNum", id}, {"ItemID", "PH-1"}, {"RevenueID", "PH"}, {"Description", name},
                             {"Dosage", dosage}, {"Quantity", quantity}, {"RequestDate", makeDateTime(2025, 6, 1, 10, 0)},
                             {"ProcessDate", processed}, {"CancelDate", cancelled}});
    }
    void release(const char *requestNum, const char *dept, const char *exam, const QDateTime &verified)
    {
        t.database().insert(QStringLiteral("STATION.tbCommMasterFile"),
                            {{"RequestNum", requestNum}, {"DeptCode", dept}, {"StationID", "2N"}, {"IDNum", "250001"},
                             {"ExamName", exam}, {"VerifiedDate", verified}});
    }

    void setRights(const QString &rights)
    {
        t.db().execute(QStringLiteral("DELETE FROM STATION.tbNurseUserRights WHERE EmployeeID = '2001'"));
        t.database().insert(QStringLiteral("STATION.tbNurseUserRights"), {{"EmployeeID", "2001"}, {"EmployeeRights", rights}});
    }

    QStringList componentCalls(const QString &member) const
    {
        return t.ws().componentFactory().faults().calls().filter(member);
    }
    std::vector<TextRun> viewStay(int row)
    {
        page.Get_ConfinementHistory();
        testui::clickCell(*page.mshflexClin, row, 1);
        page.cmdClinical[0]->click();
        return runsOf(*page.rtbClinical->document());
    }
    QStringList lines() const { return page.rtbClinical->toPlainText().split(u'\n'); }

    ScriptedDialogs dialogs;
    mutable TestWorkstation t{TestDatabase::Contents::Empty};
    FakeChart chart;
    ClinicalSummaryPage page{t.ws(), chart};
};

TEST(PadText, FillsTrimmedTextToTheWidthInModeOneAndGivesNothingOtherwise)
{
    const struct { const char *text; int width, mode; const char *padded; } cases[] = {
        {" abc ", 6, 1, "abc   "},
        {"abcdefgh", 5, 1, "abcdefgh"}, // longer: whole, not cut
        {" ab ", 2, 1, " ab "},         // trimmed not shorter: as given, blanks and all
        {"abcde", 5, 1, "abcde"},
        {"", 3, 1, "   "},
        {"abc", 6, 2, ""},
        {"abc", 6, 0, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Pad_Text(QString::fromLatin1(c.text), c.width, c.mode), QString::fromLatin1(c.padded))
            << '"' << c.text << "\" " << c.width << ' ' << c.mode;
}

TEST_F(ClinicalSummary, SuccessiveRunsKeepTheirOwnFormatsInTheOrderWritten)
{
    page.Add_ClinicalText(QStringLiteral("Heading\r\n"), 14, QStringLiteral("Arial"), kBlue, false);
    page.Add_ClinicalText(QStringLiteral("body"), 10, QStringLiteral("Courier New"), kBlack, true);
    const auto runs = runsOf(*page.rtbClinical->document());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, QStringLiteral("Heading\n"));
    expectFormat(runs, QStringLiteral("Heading"), "Arial", 14, kBlue, false);
    EXPECT_EQ(runs[1].text, QStringLiteral("body"));
    expectFormat(runs, QStringLiteral("body"), "Courier New", 10, kBlack, true);
}

TEST_F(ClinicalSummary, ARunGoesAfterTheSelectionOrBeforeItAndTheSelectionTakesItsFormat)
{
    const struct { bool before; const char *text; } cases[] = {{false, "one two+"}, {true, "+one two"}};
    for (const auto &c : cases) {
        page.rtbClinical->setCurrentCharFormat(QTextCharFormat());
        page.rtbClinical->setPlainText(QStringLiteral("one two"));
        QTextCursor cursor = page.rtbClinical->textCursor();
        cursor.setPosition(0);
        cursor.setPosition(3, QTextCursor::KeepAnchor); // "one"
        page.rtbClinical->setTextCursor(cursor);
        page.Add_ClinicalText(QStringLiteral("+"), 14, QStringLiteral("Courier New"), kBlue, true, c.before);
        EXPECT_EQ(page.rtbClinical->toPlainText(), c.before ? QStringLiteral("+one two") : QStringLiteral("one+ two"));
        const auto runs = runsOf(*page.rtbClinical->document());
        EXPECT_EQ(runs.front().text, c.before ? QStringLiteral("+one") : QStringLiteral("one+"));
        expectFormat(runs, QStringLiteral("+"), "Courier New", 14, kBlue, true);
        EXPECT_FALSE(page.rtbClinical->textCursor().hasSelection());
        EXPECT_EQ(page.rtbClinical->textCursor().position(), 4);
    }
}

TEST_F(ClinicalSummary, TheListShowsTheStaysLatestFirstWithTheCurrentStayOnTopAndEmptiesTheSummary)
{
    page.rtbClinical->setPlainText(QStringLiteral("an earlier summary"));
    ASSERT_TRUE(page.Get_ConfinementHistory());
    FlexGrid &grid = *page.mshflexClin;
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("Admision No. "));
    EXPECT_EQ(grid.textMatrix(0, 2), QStringLiteral("Admision Date/Time     "));
    const struct { const char *id, *admitted, *discharged, *room; } rows[] = {
        {"260100", "12/28/2026 10:00:00 AM", "", "305"},
        {"880001B", "03/10/2026 08:00:00 AM", "03/10/2026 11:00:00 AM", "ER/OPD"},
        {"250001", "06/01/2025 09:30:00 AM", "06/05/2025 02:00:00 PM", "2N-201"},
    };
    ASSERT_EQ(grid.rows(), 4);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(grid.textMatrix(r + 1, 1), QString::fromLatin1(rows[r].id));
        EXPECT_EQ(grid.textMatrix(r + 1, 2), QString::fromLatin1(rows[r].admitted));
        EXPECT_EQ(grid.textMatrix(r + 1, 3), QString::fromLatin1(rows[r].discharged));
        EXPECT_EQ(grid.textMatrix(r + 1, 4), QString::fromLatin1(rows[r].room));
    }
    const int widths[] = {1, 2500, 4000, 4000, 1000};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(grid.colWidth(c), widths[c]);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_TRUE(grid.isEnabled());
    EXPECT_TRUE(page.cmdClinical[0]->isEnabled());
    EXPECT_TRUE(page.rtbClinical->toPlainText().isEmpty());
}

TEST_F(ClinicalSummary, APatientWithoutStaysGetsOneEmptyRowAndNoView)
{
    chart.pno = QStringLiteral("0009999");
    ASSERT_TRUE(page.Get_ConfinementHistory());
    EXPECT_EQ(page.mshflexClin->rows(), 2);
    EXPECT_TRUE(page.mshflexClin->textMatrix(1, 1).isEmpty());
    EXPECT_FALSE(page.mshflexClin->isEnabled());
    EXPECT_FALSE(page.cmdClinical[0]->isEnabled());
    EXPECT_TRUE(page.rtbClinical->toPlainText().isEmpty());
}

TEST_F(ClinicalSummary, StaysThatBeganAfterTheChartsStayAreNotListed)
{
    ASSERT_TRUE(t.ws().PatientSearch().ValidateAdmission(QStringLiteral("250001")));
    chart.id = QStringLiteral("250001");
    ASSERT_TRUE(page.Get_ConfinementHistory());
    EXPECT_EQ(page.mshflexClin->rows(), 2);
    EXPECT_EQ(page.mshflexClin->textMatrix(1, 1), QStringLiteral("250001"));
}

TEST_F(ClinicalSummary, TheListLoadsOncePerOpeningOfTheChart)
{
    t.ws().componentFactory().faults().setRecording(true);
    page.tabEntered();
    page.tabEntered();
    EXPECT_EQ(componentCalls(QStringLiteral("GetConfinementPeriod")).size(), 1);
    EXPECT_FALSE(t.ws().ChartReloadFlags.ReloadClinicalSummary);
    t.ws().ChartReloadFlags.ReloadClinicalSummary = true; // the chart opened again
    page.tabEntered();
    EXPECT_EQ(componentCalls(QStringLiteral("GetConfinementPeriod")).size(), 2);
}

TEST_F(ClinicalSummary, AFailingListLoadIsToldAndTriedAgainOnTheNextVisit)
{
    t.ws().ConfinementService().Class_Terminate();
    dialogs.expectMessageStartingWith(QStringLiteral("Error While Loading Confinement List  "), QString(),
                                      Dialogs::Icon::None);
    page.tabEntered();
    dialogs.verifyAllShown();
    EXPECT_TRUE(t.ws().ChartReloadFlags.ReloadClinicalSummary);
    EXPECT_FALSE(page.cmdClinical[0]->isEnabled());
}

TEST_F(ClinicalSummary, TheLetterheadCentresTheHospitalAndNamesTheDocument)
{
    const auto runs = viewStay(3);
    const QStringList l = lines();
    ASSERT_GE(l.size(), 6);
    EXPECT_EQ(l[0], QString());
    EXPECT_EQ(l[1], QString(26, u' ') + QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"));
    EXPECT_EQ(l[2], QString(28, u' ') + QStringLiteral("214 Rizal Ave, San Isidro"));
    EXPECT_EQ(l[3], QString(62, u' ') + QStringLiteral("Clinical Summary"));
    EXPECT_EQ(l[4], QString());
    EXPECT_EQ(runs[0].text, QStringLiteral("\n"));
    expectFormat(runs, QStringLiteral("\n"), "Arial", 14, kBlue, false);
    expectFormat(runs, QStringLiteral("SAN ISIDRO GENERAL HOSPITAL"), "Courier New", 10, kBlack, false);
    expectFormat(runs, QStringLiteral("Clinical Summary"), "Monotype Corsiva", 14, kBlue, false);
}

TEST_F(ClinicalSummary, AnEarlierAdmissionIsSummarisedFromItsAdmissionAndItsResults)
{
    const auto runs = viewStay(3);
    const QStringList l = lines();
    EXPECT_TRUE(l.contains(identityLine("Lastname   :", "DELA CRUZ", "Age         :", "55", "Admission Number :", "250001")))
        << l.join(u'\n').toStdString();
    EXPECT_TRUE(l.contains(identityLine("Firstname  :", "JUAN", "Sex         :", "Male", "Hospital Number  :", "0001234")));
    EXPECT_TRUE(l.contains(identityLine("Middlename :", "SANTOS", "Civil Status:", "MARRIED", "Room/Ward Number :", "2N-201")));
    EXPECT_TRUE(l.contains(QStringLiteral("Birthdate  : 03/15/1970")));
    expectFormat(runs, QStringLiteral("Lastname   :"), "Courier New", 10, kBlue, false);
    expectFormat(runs, QStringLiteral(" DELA CRUZ      "), "Courier New", 10, kBlack, false);
    expectFormat(runs, QString(57, u'_'), "Arial", 14, kBlack, false);

    const struct { const char *label, *value; } admission[] = {
        {"Date Admitted        :", "06/01/2025"},           {"Date Discharged      :", "06/05/2025"},
        {"Attending Physician  :", "REYES, ANA L."},        {"Admitting Doctor     :", "TAN, JOSE C."},
        {"Admitting Diagnosis  :", "PNEUMONIA"},            {"Chief Complaints     :", "COUGH AND FEVER"},
        {"Final Diagnosis      :", "PNEUMONIA, RESOLVED"},
    };
    for (const auto &a : admission) {
        EXPECT_TRUE(l.contains(QString::fromLatin1(a.label) + QStringLiteral("     ") + QString::fromLatin1(a.value)))
            << a.label;
        expectFormat(runs, QString::fromLatin1(a.label), "Courier New", 10, kBlue, true);
    }
    expectFormat(runs, QStringLiteral("     REYES, ANA L."), "Arial", 8, kBlack, false);

    // Medicines: the posted one in its columns; the waiting and the cancelled ones not.
    expectFormat(runs, QStringLiteral("Medications :"), "Arial", 10, kBlue, true);
    const QString caption = QString(7, u' ') + QStringLiteral("Rx Date").leftJustified(13)
                            + QStringLiteral("Brand Name").leftJustified(35) + QStringLiteral("Dosage").leftJustified(25)
                            + QStringLiteral("Qty  ");
    EXPECT_TRUE(l.contains(caption)) << l.join(u'\n').toStdString();
    const QString row = QStringLiteral("06/01/2025   ") + QStringLiteral("CEFTRIAXONE 1G VIAL").leftJustified(30)
                        + QStringLiteral("     ") + QStringLiteral("1G IV OD").leftJustified(20)
                        + QStringLiteral("     3    ");
    EXPECT_TRUE(l.contains(row)) << l.join(u'\n').toStdString();
    // Each caption stands seven places right of its column.
    const char *const columns[][2] = {{"06/01", "Rx Date"}, {"CEFTR", "Brand Name"}, {"1G IV", "Dosage"}, {"3 ", "Qty"}};
    const int starts[] = {0, 13, 48, 73};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(row.indexOf(QString::fromLatin1(columns[i][0]), starts[i]), starts[i]) << columns[i][0];
        EXPECT_EQ(caption.indexOf(QString::fromLatin1(columns[i][1])), starts[i] + 7) << columns[i][1];
    }
    expectFormat(runs, QStringLiteral("CEFTRIAXONE"), "Courier New", 8, kBlack, false);
    EXPECT_FALSE(page.rtbClinical->toPlainText().contains(QStringLiteral("PARACETAMOL")));
    EXPECT_FALSE(page.rtbClinical->toPlainText().contains(QStringLiteral("KETOROLAC")));

    // Examinations: a heading per kind that has results, each entry with its reading.
    expectFormat(runs, QStringLiteral("Xray Examinations :"), "Arial", 10, kBlue, true);
    EXPECT_TRUE(l.contains(QString(10, u' ') + QStringLiteral("CHEST PA 06/02/2025")));
    expectFormat(runs, QStringLiteral("CHEST PA 06/02/2025"), "Arial", 8, kBlue, false);
    expectFormat(runs, QStringLiteral("IMPRESSION: Pneumonia."), "Arial", 8, kBlack, false);
    EXPECT_FALSE(page.rtbClinical->toPlainText().contains(QStringLiteral("Ultrasound Examinations")));
    EXPECT_TRUE(l.contains(QString(10, u' ') + QStringLiteral("CT SCAN, CRANIAL PLAIN 06/03/2025")));
    // Nothing follows the CT-scan section but its entry's empty line.
    EXPECT_EQ(l.mid(l.size() - 3), (QStringList{QString(), QString(), QString()}));
}

TEST_F(ClinicalSummary, TheReadingsAreShownOnlyToAUserWhoMayViewResults)
{
    const struct
    {
        const char *rights;
        bool readings;
    } cases[] = {
        {"|1|10", true},
        {"|1|2|3|11", false},
        {"|100", false}, // another code that begins with 10
        {"", false},
    };
    t.ws().componentFactory().faults().setRecording(true);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.rights);
        setRights(QString::fromLatin1(c.rights));
        viewStay(3);
        const QString text = page.rtbClinical->toPlainText();
        // The stay and its medicines are for every nurse.
        EXPECT_TRUE(text.contains(QStringLiteral("Admission Number : 250001")));
        EXPECT_TRUE(text.contains(QStringLiteral("Final Diagnosis      :     PNEUMONIA, RESOLVED")));
        EXPECT_TRUE(text.contains(QStringLiteral("CEFTRIAXONE 1G VIAL")));
        for (const char *reading : {"Xray Examinations :", "CHEST PA", "IMPRESSION: Pneumonia.", "CT-Scan Examinations :",
                                    "CT SCAN, CRANIAL PLAIN"})
            EXPECT_EQ(text.contains(QString::fromLatin1(reading)), c.readings) << reading;
        EXPECT_EQ(componentCalls(QStringLiteral("GetConfinementResults")).size(), c.readings ? 4 : 1)
            << "without the right no reading is even fetched";
        t.ws().componentFactory().faults().clearCalls();
    }
}

TEST_F(ClinicalSummary, AnOutPatientVisitTakesTheRegistrationsSources)
{
    viewStay(2);
    const QStringList l = lines();
    EXPECT_TRUE(l.contains(identityLine("Middlename :", "SANTOS", "Civil Status:", "MARRIED", "Room/Ward Number :", "ER/OPD")))
        << l.join(u'\n').toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("Attending Physician  :     REYES, ANA L.")));
    EXPECT_TRUE(l.contains(QStringLiteral("Admitting Doctor     :     ")));
    EXPECT_TRUE(l.contains(QStringLiteral("Admitting Diagnosis  :     ")));
    EXPECT_TRUE(l.contains(QStringLiteral("Chief Complaints     :     FEVER")));
    EXPECT_TRUE(l.contains(QStringLiteral("Final Diagnosis      :     ACUTE VIRAL SYNDROME")));
    EXPECT_TRUE(l.contains(QStringLiteral("Date Discharged      :     03/10/2026")));
}

TEST_F(ClinicalSummary, AStayWithoutResultsEndsWithThreeEmptyLinesAfterThePatientBlock)
{
    viewStay(1);
    const QString text = page.rtbClinical->toPlainText();
    EXPECT_FALSE(text.contains(QStringLiteral("Medications :")));
    // The block's own line end and empty line, then one empty line after
    // each of the medicines, x-ray and ultrasound sections.
    EXPECT_TRUE(text.endsWith(QStringLiteral("Final Diagnosis      :     \n\n\n\n\n"))) << text.toStdString();
    EXPECT_TRUE(lines().contains(QStringLiteral("Date Discharged      :     ")));
}

TEST_F(ClinicalSummary, SexIsWrittenInWordsAndLeftEmptyWhenUnknown)
{
    const struct { Value sex; const char *written; } cases[] = {
        {"M", "Male"}, {"m", "Male"}, {"F", "Female"}, {"f", "Female"}, {"", ""}, {Value(), ""}, {"X", ""}};
    for (const auto &c : cases) {
        t.db().execute(QStringLiteral("UPDATE PATIENT_DATA.tbMaster SET Sex = ?"), {c.sex});
        viewStay(3);
        EXPECT_TRUE(lines().contains(
            identityLine("Firstname  :", "JUAN", "Sex         :", c.written, "Hospital Number  :", "0001234")))
            << c.sex.toString().toStdString();
    }
}

TEST_F(ClinicalSummary, AStayTheComponentDoesNotOpenGivesTheLetterheadAndTheResultsOnly)
{
    page.Get_ConfinementHistory();
    page.mshflexClin->setTextMatrix(3, 1, QStringLiteral("250001 ")); // untrimmed, as a grid cell may be
    t.db().execute(QStringLiteral("DELETE FROM PATIENT_DATA.tbPatient WHERE IDNum = '250001'"));
    testui::clickCell(*page.mshflexClin, 3, 1);
    page.cmdClinical[0]->click();
    const QString text = page.rtbClinical->toPlainText();
    EXPECT_FALSE(text.contains(QStringLiteral("Lastname")));
    EXPECT_TRUE(text.contains(QStringLiteral("Clinical Summary")));
    EXPECT_TRUE(text.contains(QStringLiteral("CEFTRIAXONE 1G VIAL")));
}

TEST_F(ClinicalSummary, AfterAnEarlierStayTheComponentHoldsTheChartsAdmissionAgain)
{
    t.db().faults().setRecording(true);
    viewStay(3);
    EXPECT_EQ(t.ws().PatientSearch().Admission.IDNum, QStringLiteral("260100"));
    // The posted-medicines read goes with the chart's admission.
    const auto calls = t.db().faults().callsOf(QStringLiteral("STATION..Nurse_GetPostedMedicines"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0], (ValueList{Value("260100")}));
    EXPECT_TRUE(chart.boxes.isEmpty());
}

TEST_F(ClinicalSummary, AnOutPatientChartGetsItsRegistrationAndHeaderBackAfterASummary)
{
    t.database().insert(QStringLiteral("PATIENT_DATA.tbOutPatient"),
                        {{"IDNum", "880002B"}, {"HospNum", "0001234"}, {"AdmDate", makeDateTime(2026, 12, 31, 7, 45)},
                         {"Doctor1", "1002"}, {"ChiefComplaint", "WOUND DRESSING"}, {"HowAdmittedID", "1"}});
    chart.id = QStringLiteral("880002B");
    chart.listSaysInPatient = true; // the list was switched back to in-patients meanwhile
    ASSERT_TRUE(t.ws().PatientSearch().PatientClass.clsOutPatient.OpenOutPatient(chart.id, chart.pno));
    t.ws().SelectedPatient.PatientRoomClass = QStringLiteral("D"); // the patient list moved on meanwhile
    t.ws().SelectedPatient.PatientRoomID = QStringLiteral("305");
    ASSERT_TRUE(page.Get_ConfinementHistory());
    ASSERT_EQ(page.mshflexClin->textMatrix(1, 1), QStringLiteral("880002B"));
    testui::clickCell(*page.mshflexClin, 2, 1); // the in-patient stay
    page.cmdClinical[0]->click();

    EXPECT_TRUE(page.rtbClinical->toPlainText().contains(QStringLiteral("Admission Number : 260100")));
    EXPECT_EQ(t.ws().PatientSearch().PatientClass.clsOutPatient.IDNum, QStringLiteral("880002B"));
    EXPECT_EQ(t.ws().SelectedPatient.PatientRoomClass, QStringLiteral("A"));
    EXPECT_EQ(t.ws().SelectedPatient.PatientRoomID, QStringLiteral("OPD"));
    EXPECT_EQ(t.ws().SelectedPatient.PatientAdmissionDate, QStringLiteral("12/31/2026 07:45:00 AM"));
    EXPECT_EQ(t.ws().SelectedPatient.PatientDischargeDate, QString());
    const QMap<QString, QString> boxes{
        {"txtPatient", "DELA CRUZ ,JUAN SANTOS"}, {"txtSex", "M"}, {"txtStatus", "MARRIED"},
        {"txtDob", "03/15/1970"}, {"txtAge", "56"}, {"txtRoom", "ER/OPD"},
        {"txtChiefComplaints", "WOUND DRESSING"}, {"txtMannerOfAdmission", "WALK-IN"}, {"txtDateAdmitted", "12/31/2026"}};
    EXPECT_EQ(chart.boxes, boxes);
}

TEST_F(ClinicalSummary, AFailingResultServiceIsToldAndTheChartsPatientIsStillOpenedAgain)
{
    page.Get_ConfinementHistory();
    t.ws().ConfinementResultService().Class_Terminate();
    dialogs.expectMessageStartingWith(QStringLiteral("Error While Viewing Clinical Summary  "), QString(),
                                      Dialogs::Icon::None);
    testui::clickCell(*page.mshflexClin, 3, 1);
    page.cmdClinical[0]->click();
    dialogs.verifyAllShown();
    EXPECT_TRUE(page.rtbClinical->toPlainText().contains(QStringLiteral("Lastname   : DELA CRUZ")));
    EXPECT_EQ(t.ws().PatientSearch().Admission.IDNum, QStringLiteral("260100"));
    EXPECT_TRUE(page.cmdClinical[0]->isEnabled());
}

TEST_F(ClinicalSummary, ViewAgainRewritesTheSameDocumentAndExitClosesTheChart)
{
    viewStay(3);
    const QString first = page.rtbClinical->toPlainText();
    page.cmdClinical[0]->click();
    EXPECT_EQ(page.rtbClinical->toPlainText(), first);
    page.cmdClinical[1]->click();
    EXPECT_EQ(chart.closes, 1);
}

// The demo's patient with three stays, as a nurse sees the tab.
TEST(ClinicalSummaryDemo, ThePatientWithThreeStaysHasAReadableSummaryOfEach)
{
    ScriptedDialogs dialogs;
    TestWorkstation t;
    FakeChart chart;
    // The demo gives this patient two earlier admissions.
    chart.pno = t.database().scalar(QStringLiteral("SELECT HospNum FROM PATIENT_DATA.tbPatient WHERE IDNum = '259001'")).toString();
    chart.id = t.database().scalar(QStringLiteral("SELECT IDNum FROM PATIENT_DATA.tbPatient WHERE HospNum = ? AND DischDate IS NULL"),
                                   {Value(chart.pno)}).toString();
    ASSERT_TRUE(t.ws().PatientSearch().ValidateAdmission(chart.id));
    t.ws().ChartReloadFlags.ReloadClinicalSummary = true;
    ClinicalSummaryPage page(t.ws(), chart);
    page.tabEntered();
    ASSERT_EQ(page.mshflexClin->rows(), 4);
    for (int row = 3; row >= 1; --row) {
        testui::clickCell(*page.mshflexClin, row, 1);
        page.cmdClinical[0]->click();
        const QString text = page.rtbClinical->toPlainText();
        EXPECT_TRUE(text.contains(QStringLiteral("Admission Number : ") + page.mshflexClin->textMatrix(row, 1)));
        EXPECT_TRUE(text.contains(QStringLiteral("Medications :"))) << row;
        EXPECT_TRUE(text.contains(QStringLiteral("Xray Examinations :"))) << row;
        EXPECT_TRUE(text.contains(QStringLiteral("IMPRESSION:"))) << row;
    }
    testui::clickCell(*page.mshflexClin, 2, 1);
    page.cmdClinical[0]->click();
    testui::showActive(page);
    testui::saveScreenshot(page, QStringLiteral("clinicalsummary_tab"));

    // The whole document at the box's width.
    QTextEdit whole;
    whole.setDocument(page.rtbClinical->document()->clone(&whole));
    whole.resize(page.rtbClinical->width() + 30, int(whole.document()->size().height()) + 40);
    whole.show();
    testui::saveScreenshot(whole, QStringLiteral("clinicalsummary_document"));
}


// The same patient in the chart itself, opened from the patient list on
// the Clinical Summary tab.
TEST(ClinicalSummaryDemo, TheChartListsTheStaysOnItsTabAndHoldsItsOwnPatientAfterAnEarlierOne)
{
    ScriptedDialogs dialogs;
    TestWorkstation t;
    Workstation &ws = t.ws();
    const QString hospNum =
        t.database().scalar(QStringLiteral("SELECT HospNum FROM PATIENT_DATA.tbPatient WHERE IDNum = '259001'")).toString();
    const QString idNum = t.database()
                              .scalar(QStringLiteral("SELECT IDNum FROM PATIENT_DATA.tbPatient WHERE HospNum = ? AND DischDate IS NULL"),
                                      {Value(hospNum)})
                              .toString();
    // The patient list's part: the row's patient validated, the flags set.
    ws.SelectedPatient.SelectedHospNum = hospNum;
    ws.SelectedPatient.SelectedIDNum = idNum;
    ws.SelectedPatient.PatientType = QStringLiteral("I");
    ASSERT_TRUE(ws.PatientSearch().ValidateAdmission(idNum));
    ws.ChartReloadFlags.ReloadClinicalSummary = true;
    frmFinal &chart = frmFinal::Open_Chart(ws, hospNum, idNum, frmFinal::kClinicalSummary);
    chart.Timer1->tick();

    ClinicalSummaryPage &page = *chart.clinicalSummaryPage;
    ASSERT_EQ(page.mshflexClin->rows(), 4);
    EXPECT_EQ(page.mshflexClin->textMatrix(1, 1), idNum);
    EXPECT_EQ(page.mshflexClin->textMatrix(3, 1), QStringLiteral("259001"));
    testui::clickCell(*page.mshflexClin, 3, 1);
    page.cmdClinical[0]->click();
    const QString text = page.rtbClinical->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Admission Number : 259001")));
    EXPECT_TRUE(text.contains(QStringLiteral("IMPRESSION: Pneumonia, right lower lobe")));
    EXPECT_EQ(ws.PatientSearch().Admission.IDNum, idNum);
    chart.showNormal(); // as large as on a desk, not the offscreen screen's size
    chart.resize(1100, 720);
    testui::saveScreenshot(chart, QStringLiteral("chart-clinical-summary"));
}

} // namespace
