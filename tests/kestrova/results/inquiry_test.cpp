// The result inquiry window frmXray as the main window's openers show it:
// the kind chooses the procedure, which lists the chosen patient's
// examinations with results over all the stays; a row click shows the
// reading; each opening loads anew.
#include "kestrova/results/frmxray.h"
#include "kestrova/results/resultshooks.h"

#include "kestrova/common/printers.h"
#include "kestrova/common/subsystemhooks.h"
#include "kestrova/common/testworkstation.h"
#include "platform/data/connection.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textarea.h"
#include "platform/forms/twips.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/scripteddialogs.h"

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using values::makeDateTime;

// Seeds one small data set for every test: patient 0100001 with results from two stays, and
// patient 0100002 with one X-ray result that must stay out of the first patient's lists.
// GoogleTest builds a new fixture for each test, so rows or selections a test adds don't reach the
// next one.
class ResultInquiry : public ::testing::Test
{
protected:
    ResultInquiry()
    {
        TestDatabase &d = t.database();
        d.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"), {{"DoctorID", Value("1201")}, {"LastName", Value("VILLANUEVA")},
                                                           {"FirstName", Value("RAMON")}, {"MiddleName", Value("ESTRADA")}});
        // All seeded results carry the item UWAB, whichever table they go to; the tests tell
        // results apart by request number and reading, not by exam name.
        d.insert(QStringLiteral("BUILD_FILE.tbCoUltraExam"), {{"UltraExamID", Value("UWAB")}, {"UltraExam", Value("WHOLE ABDOMEN")}});
        // Two stays of one patient, and another patient.
        result("tbXRResult", "710001", "0100001", "259001", "CHEST PA (EARLIER STAY)", makeDateTime(2026, 10, 2, 9));
        // Resulted later than 710001 but inserted after it, so a list in insertion order would
        // fail the latest-first check.
        result("tbXRResult", "710002", "0100001", "260400", "CHEST PA, FOLLOW-UP", makeDateTime(2026, 12, 30, 9));
        result("tbXRResult", "710003", "0100002", "260500", "ANOTHER PATIENT'S", makeDateTime(2026, 12, 30, 10));
        result("tbULResult", "710004", "0100001", "260400", "WHOLE ABDOMEN", makeDateTime(2026, 12, 30, 11));
        result("tbCTResult", "710005", "0100001", "260400", "CT SCAN, HEAD PLAIN", makeDateTime(2026, 12, 31, 7));
        // Must come before any open(), which reaches the window only through the workstation's
        // hooks.
        registerResultsHooks(t.ws());
        t.ws().SelectedPatient.SelectedHospNum = QStringLiteral("0100001");
        // callsOf() and recorded() depend on this: with recording off, the call counts below would
        // have nothing to count.
        t.db().faults().setRecording(true);
    }

    // Writes one result as two rows sharing the request number: the master row and the
    // department's own row.
    void result(const char *table, const char *request, const char *hospNum, const char *idNum, const char *exam,
                const QDateTime &resulted)
    {
        // The department code is cut from the table name, characters 2 and 3: tbXRResult gives XR,
        // tbULResult gives UL. A table passed here must keep that naming pattern.
        t.database().insert(QStringLiteral("STATION.tbCommMasterFile"),
                            {{"RequestNum", Value(request)},
                             {"DeptCode", Value(QString::fromLatin1(table).mid(2, 2))},
                             {"StationID", Value("ZTK")}, {"HospNum", Value(hospNum)}, {"IDNum", Value(idNum)},
                             {"ExamName", Value(exam)}, {"VerifiedDate", Value(resulted)}});
        // The ultrasound table names its item column ItemCode where the others have ExamID.
        // TransDate falls an hour before the result, so 09:00 gives 08:00. The reading contains
        // the request number, which lets a test prove which row's text is on show.
        t.database().insert(QStringLiteral("RADIOLOGY.%1").arg(QLatin1StringView(table)),
                            {{"RequestNum", Value(request)}, {"HospNum", Value(hospNum)}, {"IDNum", Value(idNum)},
                             {QLatin1StringView(table) == QLatin1StringView("tbULResult") ? "ItemCode" : "ExamID", Value("UWAB")},
                             {"TransDate", Value(resulted.addSecs(-3600))}, {"ResultDate", Value(resulted)},
                             {"Interpretation", Value(QStringLiteral("IMPRESSION: reading of %1.").arg(QLatin1StringView(request)))},
                             {"XrayNum", Value("F-1")}, {"RadCode", Value("1201")}});
    }

    // Opens the window as the main window's opener does; script runs while it is shown.
    void open(const QString &kind, const QString &caption, std::function<void(frmXray &)> script)
    {
        // The hook receives only the caption, so the kind has to be on the workstation before the
        // call.
        t.ws().ResultInquiryKind = kind;
        // Queued before the window opens, because the script has to run while the modal call is
        // still in progress. A failed ASSERT in a script returns from that lambda only, so the
        // Exit click still follows and the window doesn't stay up.
        dialogs.expectModal<frmXray>([script = std::move(script)](frmXray &w) {
            script(w);
            w.cmdOption[1]->click();
        });
        t.ws().hooks().openResultInquiry(caption);
        dialogs.verifyAllShown();
        QApplication::processEvents();
    }

    // Counts since the last clearRecorded(), or since the fixture was built if the test never
    // clears.
    int callsOf(const char *procedure) { return int(t.db().faults().callsOf(QString::fromLatin1(procedure)).size()); }

    // Declared before the workstation, so it is destroyed after it.
    ScriptedDialogs dialogs;
    TestWorkstation t{TestDatabase::Contents::Empty, QStringLiteral("3001")};
};

TEST_F(ResultInquiry, EachKindRunsItsProcedureForThePatientChosenInTheList)
{
    const struct
    {
        const char *kind, *caption, *procedure;
        std::vector<const char *> requests; // latest result first
    } cases[] = {
        {"XR", "Xray Examination Inquiry", "Nurse_GetXray", {"710002", "710001"}},
        {"US", "Ultrasound Examination Inquiry", "Nurse_GetUltra", {"710004"}},
        {"CT", "Ct-Scan Examination Inquiry", "Nurse_GetCT", {"710005"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        t.db().faults().clearRecorded();
        open(QString::fromLatin1(c.kind), QString::fromLatin1(c.caption), [&](frmXray &w) {
            EXPECT_EQ(w.windowTitle(), QString::fromLatin1(c.caption));
            FlexGrid &grid = *w.mshflexXray;
            // An ASSERT, because the loop below indexes these rows. Row 0 holds the headings: two
            // X-ray requests make three rows.
            ASSERT_EQ(grid.rows(), int(c.requests.size()) + 1);
            EXPECT_EQ(grid.cols(), 9);
            EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("Request No."));
            EXPECT_EQ(grid.textMatrix(0, 8), QStringLiteral("Interpretation"));
            EXPECT_EQ(grid.colWidth(0), 1);
            EXPECT_EQ(grid.colWidth(2), 1 + 3000);
            for (size_t i = 0; i < c.requests.size(); ++i) {
                const int row = int(i) + 1;
                EXPECT_EQ(grid.textMatrix(row, 1), QString::fromLatin1(c.requests[i]));
                testui::clickCell(grid, row, 2);
                EXPECT_EQ(w.txtXrayInterp->text(),
                          QStringLiteral("IMPRESSION: reading of %1.").arg(QLatin1StringView(c.requests[i])));
                // The text box must show the clicked row's own Interpretation column.
                EXPECT_EQ(w.txtXrayInterp->text(), grid.textMatrix(row, 8));
            }
        });
        // One opening makes one call, and its sole argument is the hospital number. No stay is
        // passed, which is why 710001 from stay 259001 is listed beside 710002 from stay 260400.
        const QList<ValueList> calls = t.db().faults().callsOf(QString::fromLatin1(c.procedure));
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls.first(), (ValueList{Value("0100001")}));
    }
}

// The kind is matched exactly: lower case, mixed case, a trailing blank and the empty string all
// count as unknown, as does a code outside the three.
TEST_F(ResultInquiry, AnyOtherKindReadsNothingAndLeavesTwoEmptyRows)
{
    for (const char *kind : {"xr", "Us", "ct ", "", "MR"}) {
        SCOPED_TRACE(kind);
        t.db().faults().clearRecorded();
        open(QString::fromLatin1(kind), QStringLiteral("Xray Examination Inquiry"), [](frmXray &w) {
            FlexGrid &grid = *w.mshflexXray;
            EXPECT_EQ(grid.rows(), 2);
            EXPECT_EQ(grid.cols(), 9);
            for (int c = 0; c < 9; ++c)
                EXPECT_EQ(grid.textMatrix(0, c), QString()) << c;
            // Row 1 exists but is blank, so clicking it must leave the reading empty.
            testui::clickCell(grid, 1, 2);
            EXPECT_EQ(w.txtXrayInterp->text(), QString());
        });
        // Checks everything recorded, not just the three procedures, so a read under another name
        // would fail too.
        EXPECT_TRUE(t.db().faults().recorded().isEmpty());
    }
}

TEST_F(ResultInquiry, APatientWithoutResultsShowsNoResultRow)
{
    // No seeded row has this number, so the procedure finds nothing. The grid is then left with
    // its heading row alone, unlike the two blank rows of an unknown kind.
    t.ws().SelectedPatient.SelectedHospNum = QStringLiteral("0100009");
    open(QStringLiteral("CT"), QStringLiteral("Ct-Scan Examination Inquiry"), [](frmXray &w) {
        EXPECT_EQ(w.mshflexXray->rows(), 1);
        // A click on a grid without result rows must not bring up a reading.
        testui::click(*w.mshflexXray);
        EXPECT_EQ(w.txtXrayInterp->text(), QString());
    });
}

TEST_F(ResultInquiry, EachOpeningLoadsTheListAnew)
{
    open(QStringLiteral("US"), QStringLiteral("Ultrasound Examination Inquiry"),
         [](frmXray &w) { EXPECT_EQ(w.mshflexXray->rows(), 2); });
    // Added between the openings and dated after 710004, so the second list must grow from two
    // rows to three with 710006 on top.
    result("tbULResult", "710006", "0100001", "260400", "PELVIC", makeDateTime(2026, 12, 31, 9));
    open(QStringLiteral("US"), QStringLiteral("Ultrasound Examination Inquiry"), [](frmXray &w) {
        EXPECT_EQ(w.mshflexXray->rows(), 3);
        EXPECT_EQ(w.mshflexXray->textMatrix(1, 1), QStringLiteral("710006"));
        EXPECT_EQ(w.txtXrayInterp->text(), QString());
    });
    // Nothing is cleared in this test, so the count covers both openings.
    EXPECT_EQ(callsOf("Nurse_GetUltra"), 2);
    // Closing unloads the window, while the chosen kind stays on the workstation.
    EXPECT_FALSE(t.ws().forms().isLoaded<frmXray>());
    EXPECT_EQ(t.ws().ResultInquiryKind, QStringLiteral("US"));
}

TEST_F(ResultInquiry, TheWindowHasTheLayoutOfItsDesign)
{
    open(QStringLiteral("XR"), QStringLiteral("Xray Examination Inquiry"), [](frmXray &w) {
        EXPECT_EQ(w.fraXrayList->title(), QStringLiteral("List of Examinations with Results"));
        EXPECT_EQ(w.fraXray->title(), QStringLiteral("INTERPRETATIONS"));
        EXPECT_EQ(w.cmdOption[1]->text(), QStringLiteral("&Exit"));
        EXPECT_TRUE(w.txtXrayInterp->isReadOnly());
        // Equal minimum and maximum sizes mean the user can't resize the window.
        EXPECT_EQ(w.minimumSize(), w.maximumSize());
        EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(w.font().family(), QStringLiteral("Arial"));
        // The list frame lies wholly above the reading frame, and the Exit button starts in the
        // right half.
        EXPECT_LT(w.fraXrayList->geometry().bottom(), w.fraXray->geometry().top());
        EXPECT_GT(w.cmdOption[1]->geometry().left(), w.width() / 2);
        testui::saveScreenshot(w, QStringLiteral("frmXray"));
    });
}

} // namespace
