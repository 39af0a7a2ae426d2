// The list of verified results for printing: the four lists loaded for the
// unit, the tabs that have rows, Print Tagged and Print All printing each
// result for its own patient (to PDF files through the report service's
// printer) and marking it printed, a result that could not be printed
// staying listed, and the list with nothing to print.
#include "kestrova/results/frmautoprint.h"
#include "kestrova/results/resultshooks.h"

#include "labresults.h"

#include "kestrova/common/printers.h"
#include "kestrova/common/reportconnection.h"
#include "kestrova/common/reportservice.h"
#include "kestrova/common/reportviewers.h"
#include "kestrova/common/testworkstation.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/tabstrip.h"
#include "platform/values/datetimes.h"
#include "support/forms/controls.h"
#include "support/forms/looks.h"
#include "support/forms/scripteddialogs.h"

#include <QApplication>
#include <QLabel>
#include <QPdfDocument>
#include <QPrinter>
#include <QProgressBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using values::makeDateTime;

// Caption shared by the boxes these tests expect: the notice that nothing is left and the warning
// that a result could not be printed.
const QString kMessage = QStringLiteral("Message");
// Expected in two situations: when the list is opened with nothing to show, and when Print All has
// just emptied the last list.
const QString kNothing = QStringLiteral("No Results are available for printing.");

struct Patient
{
    const char *hospNum, *idNum, *last, *first, *room;
};
const Patient kBautista{"0100001", "260400", "BAUTISTA", "CARMELITA", "301"};
const Patient kGarcia{"0100002", "260401", "GARCIA", "ROMEO", "302"};

// One row drives a whole pass for one department: what release() inserts, which tab should light
// up and which heading the PDF should carry.
struct TabCase
{
    int tab;
    const char *dept;       // the released result's department and printed mark
    const char *table;      // the radiology result table; nullptr for the laboratory
    const char *printedAs;  // what the printed page names the department by
};

// The rows must stay in the order of the tab numbers, because tests also index this array by them,
// as in kTabs[frmAutoPrint::Xray]. A row out of place would release results for the wrong
// department.
const TabCase kTabs[] = {
    {frmAutoPrint::Laboratory, "LB", nullptr, "COMPLETE BLOOD COUNT"},
    {frmAutoPrint::Xray, "XR", "tbXRResult", "X-RAY SECTION"},
    {frmAutoPrint::CTScan, "CT", "tbCTResult", "C.T. SCAN SECTION"},
    {frmAutoPrint::Ultrasound, "UL", "tbULResult", "ULTRASOUND SECTION"},
};

// Each test gets its own database, workstation and PDF folder. A test calls release() to fill the
// list, open() to work the window, then printout(), isMarked() and marks() to see what came of it.
class AutoPrint : public ::testing::Test
{
protected:
    AutoPrint() : lab(t.database())
    {
        TestDatabase &d = t.database();
        d.insert(QStringLiteral("PATIENT_DATA.tbHospitalInfo"),
                 {{"Company", Value("SAN ISIDRO GENERAL HOSPITAL")}, {"Address1", Value("214 Rizal Avenue")}});
        d.insert(QStringLiteral("BUILD_FILE.tbCoDoctor"), {{"DoctorID", Value("1201")}, {"LastName", Value("VILLANUEVA")},
                                                           {"FirstName", Value("RAMON")}, {"MiddleName", Value("ESTRADA")}});
        for (const Patient &p : {kBautista, kGarcia}) {
            d.insert(QStringLiteral("PATIENT_DATA.tbMaster"),
                     {{"HospNum", Value(p.hospNum)}, {"LastName", Value(p.last)}, {"FirstName", Value(p.first)},
                      {"MiddleName", Value("")}, {"Sex", Value("F")}, {"BirthDate", Value(makeDateTime(1980, 5, 14))}});
            d.insert(QStringLiteral("PATIENT_DATA.tbPatient"),
                     {{"IDNum", Value(p.idNum)}, {"HospNum", Value(p.hospNum)}, {"AdmDate", Value(makeDateTime(2026, 12, 28))},
                      {"RoomID", Value(p.room)}, {"Age", Value("46")}});
        }
        // Runs after the hospital row is inserted, so that row is already there when the settings
        // are read.
        t.ws().Read_HospitalSettings();
        // The chart last showed someone else.
        t.ws().SelectedPatient.SelectedHospNum = QStringLiteral("0999999");

        ReportServiceSetup setup = reportServiceSetup(t.ws(), nullptr, QStringLiteral(KESTROVA_REPORTS_DIR));
        // The counter is raised before the name is built, so the first printer writes
        // printed-1.pdf, and printouts is both the number of printers made and the number of the
        // newest file. The lambda holds this fixture's address, so the service must not outlive
        // the fixture.
        setup.makePrinter = [this] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(printed.filePath(QStringLiteral("printed-%1.pdf").arg(++printouts)));
            return printer;
        };
        t.ws().setReports(std::make_unique<ReportService>(t.ws().CurrentReport, std::move(setup)));
        registerResultsHooks(t.ws());
        // Switched on last, so the recorded calls start with the test's own work and not with this
        // setup.
        t.db().faults().setRecording(true);
    }
    ~AutoPrint() override
    {
        // Viewers are closed and pending events run while the report service still exists. The
        // service goes last, but still before the members, since its printer factory uses printed
        // and printouts, which are destroyed before the workstation is.
        reportviewers::closeViewers();
        QApplication::processEvents();
        t.ws().setReports(nullptr);
    }

    // A result of the department released to the unit, with its result row
    // unless told otherwise.
    void release(const TabCase &k, const char *request, const Patient &p, int minute, bool stored = true)
    {
        // The minute sets the date text expected in the list: 10 gives 09:10 on 31 December 2026.
        // Tests give later results later minutes and expect the rows in that order.
        const QDateTime verified = makeDateTime(2026, 12, 31, 9, minute);
        if (!k.table) {
            // Without the stored result the list row below is still inserted, which gives a result
            // that is listed but has nothing to print.
            if (stored) {
                LabResults::Result how;
                how.idNum = p.idNum;
                // The same slip number goes into CSNumber in the list row below, so the stored
                // result and its listing agree.
                how.slip = "Z10001T";
                lab.result(request, "CBC", verified.addSecs(-600), {{"HGB", "HEMOGLOBIN", 13.2, "g/dL", "12.0 - 15.5", 12, 15.5}},
                           how);
            }
            // PrintedDate is left out, so the row starts as not yet printed, which is the null
            // that isMarked() looks for.
            t.database().insert(QStringLiteral("STATION.tbCommMasterFile"),
                                {{"RequestNum", Value(request)}, {"DeptCode", Value("LB")}, {"StationID", Value("ZTK")},
                                 {"HospNum", Value(p.hospNum)}, {"IDNum", Value(p.idNum)}, {"CSNumber", Value("Z10001T")},
                                 {"ExamID", Value("CBC")}, {"ExamName", Value("COMPLETE BLOOD COUNT")},
                                 {"VerifiedDate", Value(verified)}});
            return;
        }
        // Times are derived from the verified time: for minute 10 the transaction is at 08:10 and
        // the result at 09:10. RadCode 1201 is the doctor inserted by the constructor.
        if (stored)
            t.database().insert(QStringLiteral("RADIOLOGY.%1").arg(QLatin1StringView(k.table)),
                                {{"RequestNum", Value(request)}, {"HospNum", Value(p.hospNum)}, {"IDNum", Value(p.idNum)},
                                 {"TransDate", Value(verified.addSecs(-3600))}, {"ResultDate", Value(verified)},
                                 {"Interpretation", Value("No active lung lesion.")}, {"XrayNum", Value("F-5001")},
                                 {"RadCode", Value("1201")}});
        // The exam name is CHEST PA for all three radiology departments, so it can't tell their
        // printouts apart; the section heading in printedAs does that.
        t.database().insert(QStringLiteral("STATION.tbCommMasterFile"),
                            {{"RequestNum", Value(request)}, {"DeptCode", Value(k.dept)}, {"StationID", Value("ZTK")},
                             {"HospNum", Value(p.hospNum)}, {"IDNum", Value(p.idNum)}, {"CSNumber", Value("R20001")},
                             {"ExamName", Value("CHEST PA")}, {"VerifiedDate", Value(verified)}});
    }

    // Looks at the stored row itself, whereas marks() looks at the calls made. A null PrintedDate
    // means not printed.
    bool isMarked(const char *request, const char *dept)
    {
        return !t.database()
                    .scalar(QStringLiteral("SELECT PrintedDate FROM STATION.tbCommMasterFile WHERE RequestNum = '%1' AND DeptCode = '%2'")
                                .arg(QLatin1StringView(request), QLatin1StringView(dept)))
                    .isNull();
    }
    // Argument lists of the recorded marking calls, in call order, since recording began or was
    // last cleared. Each holds the request number and then the department.
    QList<ValueList> marks() { return t.db().faults().callsOf(QStringLiteral("STATION..sp_Comm_UpdateMasterFile")); }

    // The text of the n-th printout (from 1).
    QString printout(int n) const
    {
        QPdfDocument pdf;
        // A missing or unreadable file gives a visible placeholder instead of an empty string, so
        // a failed text check shows the reason in its message.
        if (pdf.load(printed.filePath(QStringLiteral("printed-%1.pdf").arg(n))) != QPdfDocument::Error::None)
            return QStringLiteral("<nothing printed>");
        QString text;
        for (int p = 0; p < pdf.pageCount(); ++p)
            text += pdf.getAllText(p).text() + u'\n';
        // Runs of spaces and line breaks become single spaces, so a heading such as X-RAY SECTION
        // is found even if the PDF text splits it over two lines.
        return text.simplified();
    }

    // Opens the list as the results button does and runs the script while it is shown.
    void open(std::function<void(frmAutoPrint &)> script)
    {
        // The script has to be queued before the hook is called, because the modal window holds up
        // that call until it closes.
        dialogs.expectModal<frmAutoPrint>([script = std::move(script)](frmAutoPrint &w) {
            script(w);
            // A script may already have closed the window, by a button, by Esc or by emptying the
            // lists. Otherwise it is closed here, or the modal call would not return.
            if (w.isVisible()) {
                // In tab order, so the current tab's index picks the close button that lies on
                // that tab.
                QPushButton *const closes[] = {w.cmdClose, w.cmdXrayExit, w.cmdCTExit, w.cmdUltraExit};
                testui::click(*closes[w.tabViewResults->currentIndex()]);
            }
        });
        t.ws().hooks().openVerifiedResults();
        // Catches a window or message that was expected but never appeared, including those the
        // script queued itself.
        EXPECT_EQ(dialogs.pending(), 0);
    }

    static std::vector<bool> enabledTabs(const frmAutoPrint &w)
    {
        std::vector<bool> on;
        for (int tab = 0; tab < 4; ++tab)
            on.push_back(w.tabViewResults->isTabEnabled(tab));
        return on;
    }

    ScriptedDialogs dialogs;
    // Must stay declared before lab, which is built from this workstation's database; members are
    // initialised in declaration order.
    TestWorkstation t{TestDatabase::Contents::Empty, QStringLiteral("3001")};
    LabResults lab;
    QTemporaryDir printed;
    int printouts = 0;
};

TEST_F(AutoPrint, PrintAllOnEachTabPrintsEveryResultForItsOwnPatientAndMarksIt)
{
    for (const TabCase &k : kTabs) {
        SCOPED_TRACE(k.dept);
        // Restarts the file numbers for each tab, so printout(1) and printout(2) read this pass's
        // files, which replace those of the pass before.
        printouts = 0;
        const QByteArray first = QByteArray(k.dept) + "7001", second = QByteArray(k.dept) + "7002";
        release(k, first.constData(), kBautista, 10);
        release(k, second.constData(), kGarcia, 20);
        open([&](frmAutoPrint &w) {
            // Results of earlier passes are already marked printed, so just the current department
            // has rows. In the x-ray pass the expected list is false, true, false, false.
            std::vector<bool> expected(4, false);
            expected[size_t(k.tab)] = true;
            EXPECT_EQ(enabledTabs(w), expected);
            EXPECT_EQ(w.tabViewResults->currentIndex(), k.tab);
            FlexGrid &grid = w.gridOf(k.tab);
            // A heading row plus the two results; data rows therefore start at 1.
            ASSERT_EQ(grid.rows(), 3);
            EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("BAUTISTA, CARMELITA"));
            EXPECT_EQ(grid.textMatrix(1, 3), QStringLiteral("12/31/2026 09:10:00 AM"));
            EXPECT_EQ(grid.textMatrix(2, 5), QString::fromLatin1(second));
            EXPECT_FALSE(w.printTaggedOf(k.tab).isEnabled());
            // Queued before the click, because the message comes up while the click is still being
            // handled.
            dialogs.expectMessage(kNothing, kMessage, Dialogs::Icon::Information);
            testui::click(w.printAllOf(k.tab));
            // Every list is empty now: the window has said so and closed itself.
            EXPECT_FALSE(w.isVisible());
        });
        ASSERT_EQ(printouts, 2);
        for (int n : {1, 2}) {
            const Patient &p = n == 1 ? kBautista : kGarcia;
            const QString text = printout(n);
            EXPECT_TRUE(text.contains(QLatin1StringView(p.last))) << text.toStdString();
            // Either number will do, as the laboratory and radiology pages need not print the same
            // one.
            EXPECT_TRUE(text.contains(QLatin1StringView(p.hospNum)) || text.contains(QLatin1StringView(p.idNum))) << text.toStdString();
            EXPECT_TRUE(text.contains(QLatin1StringView(k.printedAs))) << text.toStdString();
            // This is the patient number the constructor left selected. Finding it on a page would
            // mean the print used the old selection instead of the row's own patient.
            EXPECT_FALSE(text.contains(QStringLiteral("0999999"))) << text.toStdString();
        }
        EXPECT_TRUE(isMarked(first.constData(), k.dept));
        EXPECT_TRUE(isMarked(second.constData(), k.dept));
        // Compares the whole list, so a missing, repeated or out-of-order marking call fails, as
        // does a wrong department.
        EXPECT_EQ(marks(), (QList<ValueList>{{Value(QString::fromLatin1(first)), Value(QString::fromLatin1(k.dept))},
                                             {Value(QString::fromLatin1(second)), Value(QString::fromLatin1(k.dept))}}));
        // Empties the record so that the next department's comparison sees its own two calls
        // alone.
        t.db().faults().clearRecorded();
    }
}

TEST_F(AutoPrint, PrintTaggedPrintsOnlyTheRowClickedInItsOwnList)
{
    release(kTabs[frmAutoPrint::Laboratory], "LB7001", kBautista, 5);
    release(kTabs[frmAutoPrint::Xray], "XR7001", kBautista, 10);
    release(kTabs[frmAutoPrint::Xray], "XR7002", kGarcia, 20);
    open([&](frmAutoPrint &w) {
        EXPECT_EQ(w.tabViewResults->currentIndex(), int(frmAutoPrint::Laboratory));
        testui::saveScreenshot(w, QStringLiteral("autoprint-laboratory"));
        EXPECT_TRUE(testui::looksWhole(w));
        testui::clickTab(*w.tabViewResults, frmAutoPrint::Xray);
        testui::saveScreenshot(w, QStringLiteral("autoprint-xray"));
        // A click in another tab's list does not enable this one.
        testui::clickCell(*w.grdResults, 1, 2);
        EXPECT_FALSE(w.cmdPrintTag->isEnabled());
        // Row 2 is GARCIA, verified at 09:20, after BAUTISTA at 09:10. Choosing the second row
        // shows that the clicked row is printed and not simply the first.
        testui::clickCell(*w.mshflexRadiology[0], 2, 2);
        ASSERT_TRUE(w.cmdPrintTag->isEnabled());
        testui::click(*w.cmdPrintTag);
        EXPECT_FALSE(w.cmdPrintTag->isEnabled());
        // Only the x-ray list reloaded: the tab stays selected.
        EXPECT_EQ(w.tabViewResults->currentIndex(), int(frmAutoPrint::Xray));
        ASSERT_EQ(w.mshflexRadiology[0]->rows(), 2);
        EXPECT_EQ(w.mshflexRadiology[0]->textMatrix(1, 5), QStringLiteral("XR7001"));
        testui::clickCell(*w.mshflexRadiology[0], 1, 2);
        testui::click(*w.cmdPrintTag);
        EXPECT_FALSE(w.tabViewResults->isTabEnabled(frmAutoPrint::Xray));
        EXPECT_EQ(w.tabViewResults->currentIndex(), int(frmAutoPrint::Xray)) << "disabled but still selected";
        EXPECT_FALSE(w.cmdPrintTag->isEnabled());
        // The emptied list prints nothing.
        testui::click(*w.cmdPrintTag);
        EXPECT_TRUE(w.isVisible());
    });
    // The last click, on the emptied list, would have made this 3. File 1 is GARCIA because that
    // row was tagged first.
    ASSERT_EQ(printouts, 2);
    EXPECT_TRUE(printout(1).contains(QStringLiteral("GARCIA")));
    EXPECT_TRUE(printout(2).contains(QStringLiteral("BAUTISTA")));
    // The laboratory row was clicked too, but in its own list, so the x-ray button must leave it
    // unmarked.
    EXPECT_FALSE(isMarked("LB7001", "LB"));
    EXPECT_TRUE(isMarked("XR7002", "XR"));
}

TEST_F(AutoPrint, ALaboratoryPrintTaggedReloadsEveryListAndSelectsTheFirstWithRows)
{
    release(kTabs[frmAutoPrint::Laboratory], "LB7001", kGarcia, 5);
    release(kTabs[frmAutoPrint::CTScan], "CT7001", kBautista, 10);
    open([&](frmAutoPrint &w) {
        testui::clickCell(*w.grdResults, 1, 2);
        testui::click(*w.cmdPrint);
        // The laboratory list is now empty and the CT list still has its row, so the selection
        // moves there by itself, unlike after an x-ray print, which leaves the tab where it was.
        EXPECT_EQ(enabledTabs(w), (std::vector<bool>{false, false, true, false}));
        EXPECT_EQ(w.tabViewResults->currentIndex(), int(frmAutoPrint::CTScan));
    });
    // The laboratory result goes through the shared viewer, whose settings remain readable after
    // the window closes; 260401 is GARCIA's number, taken from the printed row.
    EXPECT_EQ(t.ws().LabResultViewer().AutoPrint(), true);
    EXPECT_EQ(t.ws().LabResultViewer().ViewMode(), 1);
    EXPECT_EQ(t.ws().LabResultViewer().IDNumber(), QStringLiteral("260401"));
    ASSERT_EQ(printouts, 1);
    EXPECT_TRUE(printout(1).contains(QStringLiteral("GARCIA"))) << printout(1).toStdString();
    EXPECT_TRUE(isMarked("LB7001", "LB"));
}

TEST_F(AutoPrint, AResultThatCouldNotBePrintedStaysListedAndPrintAllGoesOn)
{
    // An x-ray released without its result row, between two that print.
    release(kTabs[frmAutoPrint::Xray], "XR7001", kBautista, 10);
    release(kTabs[frmAutoPrint::Xray], "XR7002", kGarcia, 20, false);
    release(kTabs[frmAutoPrint::Xray], "XR7003", kBautista, 30);
    open([&](frmAutoPrint &w) {
        dialogs.expectMessage(QStringLiteral("The GARCIA, ROMEO's CHEST PA result could not be printed. It stays in the list."),
                              kMessage, Dialogs::Icon::Exclamation);
        testui::click(*w.cmdXrayPrintAll);
        // The heading and the one failed result remain; the two around it were printed and left
        // the list.
        ASSERT_EQ(w.mshflexRadiology[0]->rows(), 2);
        EXPECT_EQ(w.mshflexRadiology[0]->textMatrix(1, 5), QStringLiteral("XR7002"));
        EXPECT_TRUE(w.tabViewResults->isTabEnabled(frmAutoPrint::Xray));
    });
    // No printer was made for the failed result, so XR7003 is the second file and not the third.
    EXPECT_EQ(printouts, 2);
    EXPECT_TRUE(isMarked("XR7001", "XR"));
    EXPECT_FALSE(isMarked("XR7002", "XR"));
    EXPECT_TRUE(isMarked("XR7003", "XR"));
}

TEST_F(AutoPrint, ALaboratoryResultWithNothingReleasedIsNotMarked)
{
    release(kTabs[frmAutoPrint::Laboratory], "LB7001", kBautista, 10, false);
    open([&](frmAutoPrint &w) {
        dialogs.expectMessage(
            QStringLiteral("The BAUTISTA, CARMELITA's COMPLETE BLOOD COUNT result could not be printed. It stays in the list."),
            kMessage, Dialogs::Icon::Exclamation);
        testui::clickCell(*w.grdResults, 1, 1);
        testui::click(*w.cmdPrint);
        EXPECT_TRUE(w.tabViewResults->isTabEnabled(frmAutoPrint::Laboratory));
    });
    EXPECT_EQ(printouts, 0);
    // Stronger than checking the row: the marking procedure was not called at all.
    EXPECT_TRUE(marks().isEmpty());
}

TEST_F(AutoPrint, WithNothingToPrintTheWindowNeverShows)
{
    // Printed already, another unit's, and a department the list has no tab for.
    release(kTabs[frmAutoPrint::Xray], "XR7001", kBautista, 10);
    // The update has no WHERE clause, so it must run before the next two inserts, or it would mark
    // those rows as printed and they would no longer test the unit and the department.
    t.database().db().execute(QStringLiteral("UPDATE STATION.tbCommMasterFile SET PrintedDate = GETDATE()"));
    t.database().insert(QStringLiteral("STATION.tbCommMasterFile"),
                        {{"RequestNum", Value("LB7009")}, {"DeptCode", Value("LB")}, {"StationID", Value("ER")},
                         {"VerifiedDate", Value(makeDateTime(2026, 12, 31, 9))}});
    // The code here is US, while the ultrasound tab lists UL, so this row belongs to none of the
    // four lists.
    t.database().insert(QStringLiteral("STATION.tbCommMasterFile"),
                        {{"RequestNum", Value("US7009")}, {"DeptCode", Value("US")}, {"StationID", Value("ZTK")},
                         {"VerifiedDate", Value(makeDateTime(2026, 12, 31, 9))}});
    dialogs.expectMessage(kNothing, kMessage, Dialogs::Icon::Information);
    // Called directly and not through open(), which would wait for a window that must not appear.
    t.ws().hooks().openVerifiedResults();
    EXPECT_EQ(dialogs.pending(), 0);
    EXPECT_EQ(printouts, 0);
}

TEST_F(AutoPrint, EscAndEveryCloseLeaveTheWindow)
{
    // One result in each department keeps all four tabs enabled, so each can be selected below.
    for (const TabCase &k : kTabs)
        release(k, (QByteArray(k.dept) + "7001").constData(), kBautista, 10);
    // Rounds 0 to 3 use the close button of that tab and round 4 uses Esc. Nothing is printed, so
    // the same rows serve all five rounds.
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(tab);
        open([&](frmAutoPrint &w) {
            if (tab == 4) {
                testui::showActive(w);
                testui::pressInFocus(Qt::Key_Escape);
            } else {
                QPushButton *const closes[] = {w.cmdClose, w.cmdXrayExit, w.cmdCTExit, w.cmdUltraExit};
                w.tabViewResults->setCurrentIndex(tab);
                testui::click(*closes[tab]);
            }
            // Checked inside the script, before open() could close the window itself and hide a
            // failure.
            EXPECT_FALSE(w.isVisible());
        });
    }
    EXPECT_EQ(printouts, 0);
}

TEST_F(AutoPrint, EscClosesAlsoWhenTheUltrasoundListIsEmpty)
{
    release(kTabs[frmAutoPrint::Laboratory], "LB7001", kBautista, 10);
    open([&](frmAutoPrint &w) {
        EXPECT_FALSE(w.tabViewResults->isTabEnabled(frmAutoPrint::Ultrasound));
        testui::showActive(w);
        testui::pressInFocus(Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
}

TEST(AutoPrintDates, TheFirstNineteenCharactersShowAsADateAndTime)
{
    // The third case is cut after 19 characters, so the expected text ends in a space. In the
    // second, the cut drops the AM, and the remaining 09:05:00 still shows as morning. Text that
    // is no date is shown as cut, and empty text stays empty.
    const struct
    {
        const char *listed, *shown;
    } cases[] = {
        {"2026-12-31 14:05:09.000", "12/31/2026 02:05:09 PM"},
        {"12/31/2026 09:05:00 AM", "12/31/2026 09:05:00 AM"},
        {"not a date at all, really", "not a date at all, "},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(frmAutoPrint::listedDate(QString::fromLatin1(c.listed)), QString::fromLatin1(c.shown)) << c.listed;
}

} // namespace
