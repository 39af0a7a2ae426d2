// The laboratory request form after a save and its reprint: the rows kept
// for the form, the eighteen values each report gets, the pages they lay
// out, a failure after the save's commit, and the list of posted exams.
#include "savefixture.h"

#include "kestrova/orders/frmreprintlabform.h"
#include "kestrova/orders/labrequestform.h"
#include "kestrova/common/reportconnection.h"
#include "kestrova/common/reportservice.h"
#include "platform/forms/flexgrid.h"
#include "platform/reports/reportdocument.h"
#include "platform/reports/reportpainter.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"

#include <QDir>
#include <QPdfDocument>
#include <QPushButton>
#include <gtest/gtest.h>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload has to sit in QString's
// own namespace, also where Qt is built inside one. A failed comparison then shows the text in
// quotes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os) { *os << '"' << text.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

const QString kTitle = QStringLiteral("Message");

// Gives one entry per page. A file that cannot be loaded gives an empty list, so callers that take
// value(0) or join the pages get an empty text, and their checks for expected words fail instead
// of crashing.
QStringList pdfText(const QString &path)
{
    QPdfDocument pdf;
    if (pdf.load(path) != QPdfDocument::Error::None)
        return {};
    QStringList pages;
    for (int p = 0; p < pdf.pageCount(); ++p)
        pages << pdf.getAllText(p).text();
    return pages;
}

} // namespace

// Runs one save for an in-patient and one for an out-patient and follows the data all the way: the
// calls that store the form's rows, the values handed to the report, the laid-out page, and the
// text read back from a PDF.
TEST(LabRequestForm, TheFormOfASaveTakesItsLinesAndTheEighteenValues)
{
    const struct
    {
        // Names the case in failure messages and in the PDF's file name, so the second case does
        // not overwrite the first one's file.
        const char *what;
        SaveFixture::Patient patient;
        const char *admission, *accommodation, *patientClass;
    } cases[] = {
        {"in-patient", SaveFixture::Patient::In, "260400", "SEMI-PRIVATE", "In-Patient"},
        {"out-patient", SaveFixture::Patient::Out, "260400B", "OPD/HEMODIALYSIS", "Out-Patient"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        SaveFixture f(c.patient);
        f.setDirectCharging({"LB"});
        // Transplant code 1 and dialysis code 2 must come out as Transplant and Post-Dialysis, the
        // values at index 12 and 13 of the form.
        f.ws().RemarksResult.TransplantCode = QStringLiteral("1");
        f.ws().RemarksResult.DialysisCode = QStringLiteral("2");
        // The order of the lines matters. K is the last one and the only one with Y, so STAT on
        // the form can come from no other line. CXPA stands between the laboratory lines to show
        // that it is passed over without ending the run.
        f.addLine("LB", "CBC", "N", "HEM");
        f.addLine("LB", "GLU", "N", "CHM");
        f.addLine("XR", "CXPA");
        f.addLine("LB", "K", "Y", "CHM");
        f.expectSave("2001");
        f.save();
        f.dialogs.verifyAllShown();

        // Each entry holds the arguments of one recorded call. Four lines were added but the XR
        // line gets no call, which leaves three. The size is asserted because the loop below
        // indexes the list.
        const QList<ValueList> rows = f.db().faults().callsOf(QStringLiteral("LABORATORY..Lab_SaveRequestForm"));
        ASSERT_EQ(rows.size(), 3);
        // One call for the whole save, by the user's ID, not one for each line.
        EXPECT_EQ(f.db().faults().callsOf(QStringLiteral("LABORATORY..Lab_CleanUp_tbLabRequestForm")),
                  (QList<ValueList>{{Value("2001")}}));
        // Exam, section and type are what differs between the calls; they fill arguments 1, 4 and
        // 6, counted from 0. The calls must come in the order in which the lines were added.
        const char *const exams[][3] = {{"CBC", "HEM", "N"}, {"GLU", "CHM", "N"}, {"K", "CHM", "Y"}};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(rows[i], (ValueList{Value("NS"), Value(exams[i][0]), Value("S1"), Value("2001"), Value(exams[i][1]),
                                          Value("2001"), Value(exams[i][2]), Value("ACC-77"), Value("510001"), Value("1005"),
                                          Value("03/14/2026 03:04:05 PM"), Value("2001")}));

        // Comparing the whole list fixes the number of values as well as their positions. The two
        // patients differ at index 3, 7, 8 and 15: admission, room, accommodation and patient
        // class.
        EXPECT_EQ(f.formValues(),
                  (QStringList{"214 Rizal Avenue, San Isidro City", "(044) 940-1188", "H0101", c.admission,
                               "VILLANUEVA, ROSA", "54", "F", c.patient == SaveFixture::Patient::In ? "305" : "ER/OPD",
                               c.accommodation, "Z10001T", "", "STAT", "Transplant", "Post-Dialysis",
                               "SANTOS ,MARIA", c.patientClass, "2001", "CHM"}))
            << "priority and section from the last line";

        const ReportDocument &doc = f.shownForm();
        ASSERT_EQ(doc.pageCount(), 1);
        const QStringList texts = doc.texts(0);
        for (const char *shown : {"SAN ISIDRO GENERAL HOSPITAL", "LABORATORY REQUEST FORM", "VILLANUEVA, ROSA", "Z10001T",
                                  "STAT", "LAB EXAM CBC", "LAB EXAM GLU", "LAB EXAM K", "BLOOD", "510001", "ACC-77"})
            EXPECT_TRUE(texts.join(u'|').contains(QLatin1String(shown))) << shown << " in " << texts.join(u'|').toStdString();
        EXPECT_FALSE(texts.join(u'|').contains(QStringLiteral("CXPA"))) << "the form holds laboratory exams only";
        // The page is also written out and read back, so the check covers the PDF's text and not
        // just the document in memory.
        const QString pdf = QDir(testui::screenshotFolder(QStringLiteral("reports"))).filePath(QStringLiteral("LabRequestForm_%1.pdf").arg(QLatin1String(c.what)));
        reports::writePdf(doc, pdf);
        EXPECT_TRUE(pdfText(pdf).value(0).contains(QStringLiteral("LAB EXAM GLU")));
    }
}

// Both texts are filled beforehand so that the two outcomes can be told apart. Code 7 is unknown
// and leaves Transplant standing, while " 0 " is trimmed to a known code and replaces Pre-Dialysis
// with None.
TEST(LabRequestForm, ACodeOtherThanTheKnownOnesPrintsTheTextLeftBefore)
{
    SaveFixture f;
    RemarksResultRecord &answers = f.ws().RemarksResult;
    answers.TransplantText = QStringLiteral("Transplant");
    answers.DialysisText = QStringLiteral("Pre-Dialysis");
    answers.TransplantCode = QStringLiteral("7");
    answers.DialysisCode = QStringLiteral(" 0 ");
    f.addLine("LB", "CBC");
    f.expectSave("2001");
    f.save();
    f.dialogs.verifyAllShown();
    const QStringList values = f.formValues();
    EXPECT_EQ(values.at(12), QStringLiteral("Transplant"));
    EXPECT_EQ(values.at(13), QStringLiteral("None")) << "a known code, trimmed";
}

// Calls the preparation directly, without a save. The OLD row belongs to the same user, 2001, so a
// clean-up that ran before the lines were read would remove it; a count of 1 shows that it did
// not. Having nothing to print still returns true, and no window opens.
TEST(LabRequestForm, AReadBackWithoutLinesPrintsAndDeletesNothing)
{
    SaveFixture f;
    f.database().insert(QStringLiteral("LABORATORY.tbLabRequestForm"), {{"UserID", Value("2001")}, {"ExamID", Value("OLD")}});
    ChartPatient chart = f.tab.chart.chartPatient();
    chart.admissionNumber = QStringLiteral("999999"); // no lines staged for it
    EXPECT_TRUE(Prepare_LabRequestForm(f.ws(), chart));
    EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT COUNT(*) FROM LABORATORY.tbLabRequestForm")).toInteger(), 1);
    EXPECT_TRUE(f.area.subWindowList().isEmpty());
}

// Covers two places where printing can fail once the requests are committed: storing the form's
// rows and opening the report. In both, the log book must keep its rows and the user must be told
// that the requests were saved.
TEST(LabRequestForm, AFailureAfterTheCommitKeepsTheSaveAndSaysSo)
{
    const QString saved = QStringLiteral("The request(s) were saved, but the Laboratory Request Form could not be printed.");
    {
        SCOPED_TRACE("the form's rows cannot be saved");
        SaveFixture f;
        // A row of the same user's earlier form. It shows whether the clean-up is undone together
        // with the rows when storing them fails.
        f.database().insert(QStringLiteral("LABORATORY.tbLabRequestForm"),
                            {{"UserID", Value("2001")}, {"ExamID", Value("EARLIER")}});
        f.addLine("LB", "CBC");
        f.addLine("LB", "GLU");
        f.db().faults().failOnCall(QStringLiteral("LABORATORY..Lab_SaveRequestForm"), QStringLiteral("Disk full"), 2);
        f.expectSave("2001");
        // The database error follows the fixed sentence after two spaces. In the second case below
        // the sentence stands alone, because the report service has already shown its own message.
        f.dialogs.expectMessage(saved + QStringLiteral("  Disk full"), kTitle, Dialogs::Icon::Exclamation);
        f.save();
        f.dialogs.verifyAllShown();
        // One log row for each of the two lines: the failure did not undo the save.
        EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseLogBook")).toInteger(), 2);
        // Joining the IDs into one text catches both mistakes at once: a lost EARLIER and a
        // left-over CBC or GLU would each change it.
        EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT GROUP_CONCAT(ExamID) FROM LABORATORY.tbLabRequestForm")).toString(),
                  QStringLiteral("EARLIER"))
            << "the form printed before stays whole";
        // The lines count as sent although the form failed, so they are not waiting to be saved a
        // second time.
        EXPECT_FALSE(f.page().hasUnsentLines());
    }
    {
        SCOPED_TRACE("the report file is missing");
        SaveFixture f;
        QTemporaryDir empty;
        // Replaces the report service with one that looks in an empty folder, so the rows can be
        // stored but the report cannot be opened. This has to happen before the save.
        f.ws().setReports(std::make_unique<ReportService>(f.ws().CurrentReport,
                                                          reportServiceSetup(f.ws(), &f.area, empty.path())));
        f.addLine("LB", "CBC");
        f.expectSave("2001");
        f.dialogs.expectMessageStartingWith(QString(), QString(), Dialogs::Icon::Exclamation); // the report service's own
        f.dialogs.expectMessage(saved, kTitle, Dialogs::Icon::Exclamation);
        f.save();
        f.dialogs.verifyAllShown();
        EXPECT_EQ(f.database().scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseLogBook")).toInteger(), 1);
    }
}

namespace {

// Posted laboratory exams of the fixture's admission on two slips, and one
// of another station.
void postExams(SaveFixture &f)
{
    struct Posted
    {
        const char *slip, *exam, *section, *type, *specimen, *transplant, *dialysis, *station;
        // Sets the time of the request and of the charge, and ends the request number: 10 gives
        // 09:10 and 510010. Keep it at two digits, or the number changes length.
        int minute;
    };
    // The first slip opens with an N line and goes on with a Y line, and their remark codes differ
    // too, so a test can tell whose values were used. The 2N row must stay out of the list of
    // station ZTK.
    const Posted posted[] = {
        {"Z10007T", "CBC", "HEM", "N", "S1", "1", "1", "ZTK", 10},
        {"Z10007T", "K", "CHM", "Y", "S2", "0", "0", "ZTK", 10},
        {"Z10009T", "GLU", "CHM", "Y", "S1", "0", "0", "ZTK", 40},
        {"Z20001T", "FBS", "CHM", "N", "S1", "0", "0", "2N", 50},
    };
    for (const Posted &p : posted) {
        f.tab.catalogue.lab(QLatin1String(p.exam), QStringLiteral("LAB EXAM ") + QLatin1String(p.exam), QLatin1String(p.section));
        f.database().insert(QStringLiteral("STATION.tbNurseLogBook"),
                            {{"IDNum", Value("260400")}, {"ItemID", Value(p.exam)}, {"RevenueID", Value("LB")},
                             {"RequestDate", Value(values::makeDateTime(2026, 3, 14, 9, p.minute, 0))}});
        // The request row needs the ID of the log row just inserted. The highest ID is the right
        // one because nothing else writes to the log book in between.
        const qint64 logId = f.database().scalar(QStringLiteral("SELECT MAX(LogID) FROM STATION.tbNurseLogBook")).toInteger();
        f.database().insert(QStringLiteral("LABORATORY.tbLabRequest"),
                            {{"RequestNum", Value(QStringLiteral("5100%1").arg(p.minute))}, {"ChargeSlip", Value(p.slip)},
                             {"LogID", Value(logId)}, {"IDNum", Value("260400")}, {"ExamID", Value(p.exam)},
                             {"Description", Value(QStringLiteral("LAB EXAM ") + QLatin1String(p.exam))},
                             {"SectionID", Value(p.section)}, {"SpecimenID", Value(p.specimen)}, {"IsStat", Value(p.type)},
                             {"TransplantID", Value(p.transplant)}, {"DialysisID", Value(p.dialysis)},
                             {"ChargeDate", Value(values::makeDateTime(2026, 3, 14, 9, p.minute, 0))},
                             {"StationID", Value(p.station)}, {"UserID", Value("2002")}, {"NurseName", Value("BAUTISTA, LEA")}});
    }
}

} // namespace

// An empty list still has two rows, the header and a blank one, so the row count alone does not
// show that it is empty; the blank charge slip and the disabled controls do.
TEST(frmReprintLabForm, WithoutPostedExamsOffersNothingToPrint)
{
    SaveFixture f;
    frmReprintLabForm w(f.ws(), f.tab.chart);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("List of Posted Laboratory Exams"));
    EXPECT_EQ(w.mshflexLabList->rows(), 2);
    EXPECT_EQ(w.mshflexLabList->cols(), 13);
    EXPECT_TRUE(w.mshflexLabList->textMatrix(1, frmReprintLabForm::kChargeSlip).isEmpty());
    EXPECT_FALSE(w.mshflexLabList->isEnabled());
    EXPECT_FALSE(w.cmdOption[0]->isEnabled());
    EXPECT_EQ(w.cmdOption[0]->text(), QStringLiteral("Re-print Request Form"));
    testui::click(*w.cmdOption[1]);
    EXPECT_FALSE(w.isVisible());
}

TEST(frmReprintLabForm, PrintsTheChosenSlipAgainWithItsFirstLinesPriority)
{
    SaveFixture f;
    postExams(f);
    frmReprintLabForm w(f.ws(), f.tab.chart);
    testui::showActive(w);
    FlexGrid &list = *w.mshflexLabList;
    // The header and the three exams of ZTK; the exam of 2N is left out.
    ASSERT_EQ(list.rows(), 4) << "the station's three exams";
    // Z10009T was charged at 09:40 and Z10007T at 09:10.
    EXPECT_EQ(list.textMatrix(1, frmReprintLabForm::kChargeSlip), QStringLiteral("Z10009T")) << "newest slip first";
    EXPECT_EQ(list.textMatrix(0, 2), QStringLiteral("DESCRIPTION"));
    EXPECT_TRUE(list.isEnabled());
    EXPECT_FALSE(w.cmdOption[0]->isEnabled()) << "until a click in the list";
    testui::saveScreenshot(w, QStringLiteral("frmReprintLabForm"));

    // The click lands on the slip's second line, whose type is Y. The whole slip must still be
    // printed, with the N of its first line, so the priority does not follow the clicked row.
    testui::clickCell(list, 3, 2); // K of slip Z10007T
    EXPECT_TRUE(w.cmdOption[0]->isEnabled());
    // Forgets the calls made so far, so the counts below belong to the reprint alone.
    f.db().faults().clearRecorded();
    testui::click(*w.cmdOption[0]);
    f.dialogs.verifyAllShown();

    EXPECT_EQ(f.db().faults().callsOf(QStringLiteral("STATION..sp_Nurse_Get_LaboratoryExamPosted")),
              (QList<ValueList>{{Value("260400"), Value("ZTK"), Value("Z10007T"), Value("1")}}));
    const QList<ValueList> rows = f.db().faults().callsOf(QStringLiteral("LABORATORY..Lab_SaveRequestForm"));
    ASSERT_EQ(rows.size(), 2);
    // The nurse's name, the request number and the charge time come from the posted row. The user
    // is 2001, who prints, and not 2002, who posted the exam.
    EXPECT_EQ(rows[0], (ValueList{Value("NS"), Value("CBC"), Value("S1"), Value("2001"), Value("HEM"), Value("BAUTISTA, LEA"),
                                  Value("N"), Value("ACC-77"), Value("510010"), Value("1005"),
                                  Value("03/14/2026 09:10:00 AM"), Value("2001")}));
    EXPECT_EQ(rows[1][6], Value("N")) << "the first line's type stands for every line";
    EXPECT_EQ(rows[1][4], Value("CHM"));
    // Codes 1 and 1 of the CBC line; the K line of the same slip has 0 and 0.
    EXPECT_EQ(f.ws().RemarksResult.TransplantText, QStringLiteral("Transplant"));
    EXPECT_EQ(f.ws().RemarksResult.DialysisText, QStringLiteral("Pre-Dialysis"));

    // Printed at once, without a viewer.
    EXPECT_TRUE(f.area.subWindowList().isEmpty());
    // The pages are joined, so a text may stand on any of them. ROUTINE is the printed form of
    // type N.
    const QString text = pdfText(f.printedPdf()).join(u'\n');
    for (const char *shown : {"RE-PRINT", "ROUTINE", "Z10007T", "LAB EXAM CBC", "LAB EXAM K", "SANTOS ,MARIA", "In-Patient"})
        EXPECT_TRUE(text.contains(QLatin1String(shown))) << shown;
    // QFile::copy does not overwrite, so a copy left by an earlier run has to be removed first.
    const QString copy = QDir(testui::screenshotFolder(QStringLiteral("reports"))).filePath(QStringLiteral("LabRequestForm_Reprint.pdf"));
    QFile::remove(copy);
    QFile::copy(f.printedPdf(), copy);
}

// Unlike a save, where an unknown code keeps the text left before, a reprint must clear it. One
// code is set to NULL and the other to an empty text, so both forms of a missing code are covered.
TEST(frmReprintLabForm, ASlipWithoutKnownCodesPrintsNoEarlierPatientsTexts)
{
    SaveFixture f;
    postExams(f);
    f.db().execute(QStringLiteral("UPDATE LABORATORY.tbLabRequest SET TransplantID = NULL, DialysisID = '' "
                                  "WHERE ChargeSlip = 'Z10009T'"));
    // What the last remarks dialog of another chart left behind.
    f.ws().RemarksResult.TransplantText = QStringLiteral("Transplant");
    f.ws().RemarksResult.DialysisText = QStringLiteral("Post-Dialysis");

    frmReprintLabForm w(f.ws(), f.tab.chart);
    testui::showActive(w);
    testui::clickCell(*w.mshflexLabList, 1, 2); // GLU of slip Z10009T
    testui::click(*w.cmdOption[0]);
    f.dialogs.verifyAllShown();

    EXPECT_TRUE(f.ws().RemarksResult.TransplantText.isEmpty());
    EXPECT_TRUE(f.ws().RemarksResult.DialysisText.isEmpty());
    const QString text = pdfText(f.printedPdf()).join(u'\n');
    EXPECT_TRUE(text.contains(QLatin1String("LAB EXAM GLU")));
    // This would also hold for a PDF that could not be read; the check for GLU before it rules
    // that out.
    EXPECT_FALSE(text.contains(QLatin1String("Post-Dialysis")));
}
