// The vital-signs tab: what the boxes take, the Enter checks and their
// questions, the save with its seven arguments in a transaction, and the
// history read back through the request service.
#include "kestrova/chart/vitalsignspage.h"
#include "kestrova/common/testworkstation.h"
#include "platform/forms/flexgrid.h"
#include "platform/forms/textbox.h"
#include "platform/values/datetimes.h"
#include "support/forms/scripteddialogs.h"
#include "testchart.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using values::makeDateTime;

// Works the vital-signs page as a nurse would, by typing, pressing Enter and clicking its buttons,
// against an empty test database with a fixed clock. Each test gets its own VitalSigns fixture,
// which loads the page once before the test body starts. Dialogs are scripted before the key press
// or click that raises them, together with the answer the page is to receive. Results are then
// read from the focus, the boxes and the history grid, or from the recorded arguments of the
// stored procedure that saves a reading.
const QString kQuestion = QStringLiteral("Is this Entry Correct ?");

// The members are built in this order and destroyed in reverse. The page is constructed from the
// workstation and the chart, so it has to stay after them, and the dialogs come first so that they
// exist for the page's whole life.
struct VitalSigns : ::testing::Test
{
    ScriptedDialogs dialogs;
    TestWorkstation t{TestDatabase::Contents::Empty};
    TestChart chart;
    VitalSignsPage page{t.ws(), chart};

    VitalSigns()
    {
        // Fixes the server time that a save reads, so that a reading's time is known to be
        // 12/31/2026 02:05:09 PM.
        t.database().clock().setFixed(makeDateTime(2026, 12, 31, 14, 5, 9));
        showAsTab(page);
        page.Get_VitalSigns();
    }

    // Looks a box up by its object name, the same name that focusName() returns, so the tables
    // below can use one string form both to find a box and to check the focus.
    TextBox &box(const char *name) { return testui::control<TextBox>(&page, QString::fromLatin1(name)); }
    FlexGrid &history() { return *page.mshflexProcessed3; }
    // The order is that of the history grid, respiration before pulse; the save passes pulse
    // first. setText sends no key presses, so what the boxes do with keystrokes is tested with
    // testui::type instead.
    void fill(const char *systolic, const char *diastolic, const char *temperature, const char *respiration,
              const char *pulse)
    {
        box("txtBloodPressure(0)").setText(QString::fromLatin1(systolic));
        box("txtBloodPressure(1)").setText(QString::fromLatin1(diastolic));
        box("txtTemperature").setText(QString::fromLatin1(temperature));
        box("txtRespiratoryrate").setText(QString::fromLatin1(respiration));
        box("txtPulserate").setText(QString::fromLatin1(pulse));
    }
    qint64 readings() { return t.database().scalar(QStringLiteral("SELECT COUNT(*) FROM STATION.tbNurseVitalSigns")).toInteger(); }
    void expectQuestion(Dialogs::Answer answer)
    {
        dialogs.expect({kQuestion, QStringLiteral("Message"), Dialogs::Icon::Question, answer, Dialogs::Buttons::YesNo});
    }
};

TEST_F(VitalSigns, BoxesTakeDigitsPointAndSlashOnly)
{
    // The filter judges single characters, not the number they form, so "2/0" stays as typed. In
    // "3-7,5" the minus is dropped and the comma turns into a point, giving 37.5. "38.25" loses
    // its last digit because the box is full after four characters.
    const struct
    {
        const char *box, *typed, *shown;
    } cases[] = {
        {"txtBloodPressure(0)", "1a2 0", "120"},
        {"txtBloodPressure(1)", "8x0", "80"},
        {"txtTemperature", "37.5", "37.5"},
        {"txtTemperature", "3-7,5", "37.5"}, // the decimal comma meant a point
        {"txtRespiratoryrate", "2/0", "2/0"},
        {"txtPulserate", "7 2bpm", "72"},
        // MaxLength: three characters, four for the temperature.
        {"txtPulserate", "1234", "123"},
        {"txtTemperature", "38.25", "38.2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 typed %2").arg(c.box, c.typed).toStdString());
        TextBox &b = box(c.box);
        b.clear();
        b.setFocus();
        testui::type(b, QString::fromLatin1(c.typed));
        EXPECT_EQ(b.text(), QString::fromLatin1(c.shown));
        // Backspace arrives as a key press as well, so a filter that refused it would leave typing
        // errors standing: "120" has to become "12".
        testui::press(b, Qt::Key_Backspace);
        EXPECT_EQ(b.text(), QString::fromLatin1(c.shown).chopped(1)) << "Backspace passes the filter";
    }
    // Pasted letters are refused as typed ones are.
    box("txtPulserate").clear();
    box("txtPulserate").insert(QStringLiteral("ab"));
    EXPECT_EQ(box("txtPulserate").text(), QString());
}

TEST_F(VitalSigns, EnterAsksOutsideTheUsualRangeAndMovesOnOrStays)
{
    enum Ask { Silent, AskYes, AskNo };
    // The rows sit at and just past the limits. No question comes for systolic 70 to 200,
    // diastolic 50 to 150, temperature 35 to 41, respiration up to 100 and pulse 50 to 110. An
    // empty box is asked about too, except respiration, which may be skipped.
    const struct
    {
        const char *box, *text;
        Ask ask;
        const char *focusAfter;
    } cases[] = {
        {"txtBloodPressure(0)", "", AskNo, "txtBloodPressure(0)"},
        {"txtBloodPressure(0)", "69", AskNo, "txtBloodPressure(0)"},
        {"txtBloodPressure(0)", "69", AskYes, "txtBloodPressure(1)"},
        {"txtBloodPressure(0)", "70", Silent, "txtBloodPressure(1)"},
        {"txtBloodPressure(0)", "200", Silent, "txtBloodPressure(1)"},
        {"txtBloodPressure(0)", "201", AskNo, "txtBloodPressure(0)"},
        // No on the diastolic question goes back to the systolic box.
        {"txtBloodPressure(1)", "", AskNo, "txtBloodPressure(0)"},
        {"txtBloodPressure(1)", "49", AskNo, "txtBloodPressure(0)"},
        {"txtBloodPressure(1)", "50", Silent, "txtTemperature"},
        {"txtBloodPressure(1)", "150", Silent, "txtTemperature"},
        {"txtBloodPressure(1)", "151", AskYes, "txtTemperature"},
        {"txtTemperature", "", AskNo, "txtTemperature"},
        {"txtTemperature", "34.9", AskNo, "txtTemperature"},
        {"txtTemperature", "35", Silent, "txtRespiratoryrate"},
        {"txtTemperature", "41", Silent, "txtRespiratoryrate"},
        {"txtTemperature", "41.1", AskYes, "txtRespiratoryrate"},
        {"txtRespiratoryrate", "", Silent, "txtPulserate"},
        {"txtRespiratoryrate", "100", Silent, "txtPulserate"},
        {"txtRespiratoryrate", "101", AskNo, "txtRespiratoryrate"},
        {"txtPulserate", "", AskNo, "txtPulserate"},
        {"txtPulserate", "49", AskNo, "txtPulserate"},
        {"txtPulserate", "50", Silent, "cmdSaveVitalSign"},
        {"txtPulserate", "110", Silent, "cmdSaveVitalSign"},
        {"txtPulserate", "111", AskYes, "cmdSaveVitalSign"},
        // The leading number counts: "12/5" is 12.
        {"txtPulserate", "72/", Silent, "cmdSaveVitalSign"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 = '%2'").arg(c.box, c.text).toStdString());
        // A systolic value that passes the systolic/diastolic test.
        fill("200", "", "", "", "");
        TextBox &b = box(c.box);
        b.setText(QString::fromLatin1(c.text));
        b.setFocus();
        if (c.ask != Silent)
            expectQuestion(c.ask == AskYes ? Dialogs::Answer::Yes : Dialogs::Answer::No);
        testui::press(b, Qt::Key_Return);
        dialogs.verifyAllShown();
        EXPECT_EQ(focusName(), QString::fromLatin1(c.focusAfter));
        EXPECT_EQ(b.text(), QString::fromLatin1(c.text)) << "the value stands as typed";
    }
}

TEST_F(VitalSigns, SystolicBelowDiastolicIsRefusedOnEnterInTheDiastolicBoxOnly)
{
    fill("120", "120", "", "", "");
    box("txtBloodPressure(1)").setFocus();
    testui::press(box("txtBloodPressure(1)"), Qt::Key_Return);
    EXPECT_EQ(focusName(), QStringLiteral("txtTemperature")) << "equal values pass";

    // Both numbers lie inside their usual ranges, 110 in 70 to 200 and 120 in 50 to 150, so the
    // comparison of the two is what stops Enter. It refuses outright instead of asking.
    fill("110", "120", "", "", "");
    box("txtBloodPressure(1)").setFocus();
    dialogs.expectMessage(QStringLiteral("INVALID ENTRY!"), QString(), Dialogs::Icon::None);
    testui::press(box("txtBloodPressure(1)"), Qt::Key_Return);
    dialogs.verifyAllShown();
    EXPECT_EQ(focusName(), QStringLiteral("txtBloodPressure(0)"));
    EXPECT_EQ(box("txtBloodPressure(0)").text(), QStringLiteral("110"));

    // Enter in the systolic box does not compare, and Save does not either.
    box("txtBloodPressure(0)").setFocus();
    testui::press(box("txtBloodPressure(0)"), Qt::Key_Return);
    // The boxes still hold 110 and 120. A temperature is added because Save requires one, and the
    // reading is then written despite the lower systolic value.
    box("txtTemperature").setText(QStringLiteral("36.8"));
    page.cmdSaveVitalSign->click();
    EXPECT_EQ(readings(), 1);
}

TEST_F(VitalSigns, AnAcceptedPulseEnablesSaveForAnOutPatient)
{
    // The chart disables Save at its load for an out-patient.
    page.cmdSaveVitalSign->setEnabled(false);
    box("txtPulserate").setText(QStringLiteral("130"));
    box("txtPulserate").setFocus();
    expectQuestion(Dialogs::Answer::No);
    testui::press(box("txtPulserate"), Qt::Key_Return);
    EXPECT_FALSE(page.cmdSaveVitalSign->isEnabled()) << "No keeps it as it was";
    expectQuestion(Dialogs::Answer::Yes);
    testui::press(box("txtPulserate"), Qt::Key_Return);
    EXPECT_TRUE(page.cmdSaveVitalSign->isEnabled());
    // A disabled button does not take the focus, so the page has to enable Save before moving to
    // it.
    EXPECT_EQ(focusName(), QStringLiteral("cmdSaveVitalSign"));
}

TEST_F(VitalSigns, SaveSendsTheSevenArgumentsInOrderAndListsTheReading)
{
    t.db().faults().setRecording(true);
    fill("120", "80", "37.5", "18", "72");
    page.cmdSaveVitalSign->click();
    const auto calls = t.db().faults().callsOf(QStringLiteral("STATION..Nurse_UpdateVitalSigns"));
    ASSERT_EQ(calls.size(), 1);
    // Temperature, pulse, then respiration: not the order of the boxes.
    EXPECT_EQ(calls[0], (ValueList{Value("260400"), Value("12/31/2026 02:05:09 PM"), Value("120/80"), Value("37.5"),
                                   Value("72"), Value("18"), Value("2001")}));
    EXPECT_EQ(t.db().transactionDepth(), 0);

    for (const char *name : {"txtBloodPressure(0)", "txtBloodPressure(1)", "txtTemperature", "txtRespiratoryrate",
                             "txtPulserate"})
        EXPECT_EQ(box(name).text(), QString()) << name;
    EXPECT_EQ(focusName(), QStringLiteral("txtBloodPressure(0)"));
    // The grid puts respiration before pulse, 18 then 72, the reverse of the procedure's
    // arguments. User code 2001 is listed as ARD, and the leading column is empty.
    const QStringList row = {QString(), QStringLiteral("12/31/2026 02:05:09 PM"), QStringLiteral("120/80"),
                             QStringLiteral("37.5"), QStringLiteral("18"), QStringLiteral("72"), QStringLiteral("ARD")};
    for (int c = 0; c < row.size(); ++c)
        EXPECT_EQ(history().textMatrix(1, c), row[c]) << "column " << c;
}

TEST_F(VitalSigns, OnlySystolicAndTemperatureAreRequired)
{
    const struct
    {
        const char *systolic, *temperature;
        bool saved;
    } cases[] = {{"", "37", false}, {"120", "", false}, {"120", "37", true}};
    // Stays on for the whole table. Two rows are refused and one is saved, so exactly one recorded
    // call shows that the refusals did not reach the procedure.
    t.db().faults().setRecording(true);
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("systolic '%1', temperature '%2'").arg(c.systolic, c.temperature).toStdString());
        fill(c.systolic, "", c.temperature, "", "");
        if (!c.saved)
            dialogs.expectMessage(QStringLiteral("Can't Save Incomplete Vital Signs"), QString(), Dialogs::Icon::None);
        page.cmdSaveVitalSign->click();
        dialogs.verifyAllShown();
        if (!c.saved) {
            EXPECT_EQ(box("txtBloodPressure(0)").text(), QString::fromLatin1(c.systolic)) << "the boxes keep their contents";
            EXPECT_EQ(box("txtTemperature").text(), QString::fromLatin1(c.temperature));
        }
    }
    const auto calls = t.db().faults().callsOf(QStringLiteral("STATION..Nurse_UpdateVitalSigns"));
    ASSERT_EQ(calls.size(), 1);
    // mid(2, 4) skips the admission number and the time and takes blood pressure, temperature,
    // pulse and respiration. Without a diastolic value the slash stays, giving "120/", and the
    // unfilled boxes go out as empty strings, not as Null.
    EXPECT_EQ(calls[0].mid(2, 4), (ValueList{Value("120/"), Value("37"), Value(""), Value("")}));
}

TEST_F(VitalSigns, AValueThatIsNoNumberIsRefusedAtSaveNamingItsBox)
{
    // These texts consist of characters that the boxes accept, but they form no number. Save
    // judges the whole text where Enter goes by the leading number, so "8/0" is refused here
    // although Enter would read it as 8.
    const struct
    {
        const char *box, *typed, *named;
    } cases[] = {
        {"txtBloodPressure(0)", ".", "Blood Pressure (systolic)"},
        {"txtBloodPressure(1)", "8/0", "Blood Pressure (diastolic)"},
        {"txtTemperature", "3..5", "Temperature"},
        {"txtTemperature", "37/5", "Temperature"},
        {"txtRespiratoryrate", "/", "Respiratory Rate"},
        {"txtPulserate", "8/0", "Pulse Rate"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.box, c.typed).toStdString());
        // Restores five good values first, so that the row's own box is the one at fault and the
        // one the message must name.
        fill("120", "80", "37.5", "18", "72");
        box(c.box).setText(QString::fromLatin1(c.typed));
        dialogs.expectMessage(QStringLiteral("Can't Save: the %1 \"%2\" is not a number.").arg(c.named, c.typed), QString(),
                              Dialogs::Icon::None);
        page.cmdSaveVitalSign->click();
        dialogs.verifyAllShown();
        EXPECT_EQ(readings(), 0);
        EXPECT_EQ(box(c.box).text(), QString::fromLatin1(c.typed)) << "kept for correction";
        EXPECT_EQ(focusName(), QString::fromLatin1(c.box));
    }
    // Numbers as a nurse writes them go through, the blood pressure joined by its "/".
    t.db().faults().setRecording(true);
    fill("120", "80", "37.", "18", "72");
    page.cmdSaveVitalSign->click();
    // A temperature of .5 is far below the usual 35, yet no question is scripted: the range check
    // belongs to Enter, and Save asks whether the text is a number. The text is sent as typed,
    // without a zero added, just like "37." before it.
    fill("95", "", ".5", "", "");
    page.cmdSaveVitalSign->click();
    const auto calls = t.db().faults().callsOf(QStringLiteral("STATION..Nurse_UpdateVitalSigns"));
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].mid(2, 4), (ValueList{Value("120/80"), Value("37."), Value("72"), Value("18")}));
    EXPECT_EQ(calls[1].mid(2, 4), (ValueList{Value("95/"), Value(".5"), Value(""), Value("")}));
}

TEST_F(VitalSigns, ATemperatureTypedWithADecimalCommaIsSavedWithThePointItMeant)
{
    t.db().faults().setRecording(true);
    fill("120", "80", "", "18", "72");
    // The comma is turned into a point as the keys are typed, so this value comes through
    // testui::type and not through fill(). Dropping the comma would give 375, which is a number
    // too and so would not be refused as one that is malformed.
    box("txtTemperature").setFocus();
    testui::type(box("txtTemperature"), QStringLiteral("37,5"));
    page.cmdSaveVitalSign->click();
    const auto calls = t.db().faults().callsOf(QStringLiteral("STATION..Nurse_UpdateVitalSigns"));
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0][3], Value("37.5")) << "never 375";
}

TEST_F(VitalSigns, ASaveWithNoPatientInTheHeaderWritesNothing)
{
    // An admission number of one blank has to count as missing just as an empty one does, or a
    // reading would be stored that no patient's history shows.
    for (const char *id : {" ", ""}) {
        SCOPED_TRACE(std::string("admission number '") + id + "'");
        chart.name = QStringLiteral(" ");
        chart.idNum = QString::fromLatin1(id);
        fill("120", "80", "37.5", "18", "72");
        dialogs.expectMessage(QStringLiteral("No patient is shown in the chart: nothing was saved."), QString(),
                              Dialogs::Icon::None);
        page.cmdSaveVitalSign->click();
        dialogs.verifyAllShown();
        EXPECT_EQ(readings(), 0);
        EXPECT_EQ(box("txtTemperature").text(), QStringLiteral("37.5"));
    }
}

TEST_F(VitalSigns, AFailedSaveRollsBackReportsAndKeepsWhatWasTyped)
{
    // The server time is read first, the reading second.
    fill("130", "85", "38.2", "22", "96");
    t.db().faults().failAt(2, QStringLiteral("The disk is full."));
    dialogs.expectMessage(QStringLiteral("Error While Saving Vital Signs  The disk is full."), QString(), Dialogs::Icon::None);
    page.cmdSaveVitalSign->click();
    dialogs.verifyAllShown();
    EXPECT_EQ(readings(), 0);
    // A depth of 0 shows that the failed save ended its transaction; one left open would still be
    // there for the retry below.
    EXPECT_EQ(t.db().transactionDepth(), 0);
    EXPECT_EQ(box("txtBloodPressure(0)").text(), QStringLiteral("130"));
    EXPECT_EQ(box("txtPulserate").text(), QStringLiteral("96"));

    // The same reading goes through on the next try.
    page.cmdSaveVitalSign->click();
    EXPECT_EQ(readings(), 1);
}

TEST_F(VitalSigns, TheHistoryListsTheAdmissionsReadingsNewestFirstInItsLayout)
{
    // PulseRate is Null in every row made here, for the check that a Null shows as an empty cell.
    // The encoder is a parameter, so that one row can carry a code the directory does not have.
    auto reading = [&](const char *idNum, const QDateTime &at, const char *bp, const Value &encoder) {
        t.database().insert(QStringLiteral("STATION.tbNurseVitalSigns"),
                            {{"IDNum", Value(idNum)}, {"TransDate", Value(at)}, {"BloodPressure", Value(bp)},
                             {"Temperature", Value("36.9")}, {"PulseRate", Value()}, {"RespiratoryRate", Value("20")},
                             {"UserID", encoder}});
    };
    // Inserted oldest first, so a grid that merely kept the order of insertion would fail. The
    // last of the three belongs to admission 260401 and must not be listed.
    reading("260400", makeDateTime(2026, 12, 30, 8, 0, 0), "110/70", Value("2001"));
    reading("260400", makeDateTime(2026, 12, 31, 8, 0, 0), "120/80", Value("9999"));
    reading("260401", makeDateTime(2026, 12, 31, 9, 0, 0), "140/90", Value("2001"));
    box("txtTemperature").setText(QStringLiteral("37"));
    page.cmdVitalExit[1]->click(); // Refresh

    EXPECT_EQ(box("txtTemperature").text(), QString()) << "Refresh discards what was typed";
    FlexGrid &g = history();
    ASSERT_EQ(g.rows(), 3);
    EXPECT_EQ(g.cols(), 7);
    EXPECT_EQ(g.textMatrix(1, 2), QStringLiteral("120/80"));
    EXPECT_EQ(g.textMatrix(1, 5), QString()) << "a Null shows as empty";
    EXPECT_EQ(g.textMatrix(1, 6), QStringLiteral("9999")) << "an encoder missing from the directory shows by code";
    EXPECT_EQ(g.textMatrix(2, 2), QStringLiteral("110/70"));
    EXPECT_EQ(g.textMatrix(2, 6), QStringLiteral("ARD"));
    const QStringList headings = {QStringLiteral("  "), QStringLiteral("Date / Time         "),
                                  QStringLiteral("Blood Pressure        "), QStringLiteral("Temperature "),
                                  QStringLiteral("Respiratory Rate"), QStringLiteral("Pulse Rate "),
                                  QStringLiteral("Encoder")};
    const int widths[] = {1, 1901, 1201, 1051, 1251, 951, 751};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(g.textMatrix(0, c), headings[c]);
        EXPECT_EQ(g.colWidth(c), widths[c]) << "column " << c;
    }

    // An admission without readings: the rows listed for 260400 have to go, which takes the grid
    // from three rows to two.
    chart.idNum = QStringLiteral("260499");
    page.Get_VitalSigns();
    EXPECT_EQ(g.rows(), 2) << "no readings: the heading row and one empty row";
    EXPECT_EQ(g.textMatrix(1, 1), QString());
}

TEST_F(VitalSigns, AFailingRequestServiceIsReportedAndTheTabStaysUsable)
{
    // Shuts the request service down so that the next load fails. The page has to catch that, show
    // the message and finish as after a normal load, with an empty grid and the focus in the
    // systolic box.
    t.ws().RequestService().Class_Terminate();
    dialogs.expectMessageStartingWith(QStringLiteral("Error While Loading Vital Signs  Ostrelia_activity.clsRequest"),
                                      QString(), Dialogs::Icon::None);
    page.Get_VitalSigns();
    dialogs.verifyAllShown();
    EXPECT_EQ(history().rows(), 2);
    EXPECT_EQ(focusName(), QStringLiteral("txtBloodPressure(0)"));
}

TEST_F(VitalSigns, ExitClosesTheChartEvenWithNoPatientShown)
{
    chart.name = QStringLiteral(" ");
    // Button 0 is Exit and button 1 is Refresh. A blank name goes with a refused save, but it must
    // not keep the chart from closing.
    page.cmdVitalExit[0]->click();
    EXPECT_EQ(chart.closed, 1);
}

} // namespace
